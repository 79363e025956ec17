#pragma once
// Builds the scripts' schema files: one .proto per schema path, written from registered record
// types by the record codec's schema writer in the package named after the path's last segment,
// compiled by protoc into a FileDescriptorSet (with its imports), which is what the scripts' "pb"
// module loads. protoc runs here, at pack time, never in the client.
//
// A schema path is one or more segments of letters, digits and "_" (not starting with a digit)
// joined by "/"; its file lands in the schema bundle's folder as "<last segment>.pb.bytes", so the
// last segments of the paths must differ.
#include <string>
#include <utility>
#include <vector>

namespace pack {

struct SchemaFile {
  std::string path;                  // "script" or "a/b/script"
  std::vector<std::string> records;  // registered record type names
};

struct SchemasResult {
  bool ok = false;
  std::string error;
  // Project path (outputFolder + "/<last segment>.pb.bytes") and the FileDescriptorSet bytes.
  std::vector<std::pair<std::string, std::string>> files;
};

// The protoc found at build time.
std::string DefaultProtoc();

// The .proto text of one schema file; false with error for an unknown record name or a bad path.
bool SchemaText(const SchemaFile& file, std::string& text, std::string& error);

SchemasResult PackSchemas(const std::vector<SchemaFile>& files, const std::string& outputFolder,
                          const std::string& protoc = DefaultProtoc());

}  // namespace pack
