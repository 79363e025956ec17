#pragma once
// Builds the client's data from a content folder in readable form: the tables become the table
// file, the JSON data files become typed data files, and both are packed with the folder of bundle
// sources into the bundle files (into outDir, the client's persistent data folder).
//
// The folder's "content.json" says where each part is:
//   {"bundles": "bundles",
//    "tables": {"source": "tables", "output": "Sources/Product/LocalResource/ResTable/resRoot.bytes"},
//    "dataFiles": [{"source": "data/lmInfo.json", "type": "LightmapInfos",
//                   "output": "Sources/Product/LocalResource/Data/lmInfo.bytes", "encipher": false}]}
//    "schemas": {"output": "Sources/Product/Pb", "files": {"script": ["IntInfo"]}}}
// "output" paths are project paths inside the bundle sources; "encipher" defaults to true. Each
// schema path becomes "<output>/<last segment>.pb.bytes", the FileDescriptorSet of the named record
// types (PackSchemas.h).
#include <string>
#include <vector>

namespace pack {

struct ContentResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> warnings;
  std::vector<std::string> tableNames;
  std::vector<std::string> dataFiles;
  std::vector<std::string> schemaFiles;
  // The bundle names written, the manifest bundle last.
  std::vector<std::string> bundles;
  size_t assetCount = 0;
};

ContentResult PackContent(const std::string& contentDir, const std::string& outDir);

}  // namespace pack
