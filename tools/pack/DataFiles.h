#pragma once
// Writes typed data files from the JSON form of their records (the field names as keys, see
// platform/proto/Record.h): enciphered under the table key of the build, or plain.
#include <string>
#include <vector>

#include "platform/proto/Schema.h"

namespace pack {

struct DataFileType {
  // The name the command line and content.json use.
  std::string name;
  const plat::proto::RecordInfo& (*schema)();
};

// The record types of the data files the client reads.
const std::vector<DataFileType>& DataFileTypes();

// The bytes of a data file of the named type from its JSON text. False, with the reason.
bool MakeDataFile(const std::string& typeName, const std::string& jsonText, bool encipher, std::string& bytes,
                  std::string* error);
// The same from a JSON file into a file (its folders created).
bool WriteDataFile(const std::string& typeName, const std::string& jsonFile, const std::string& outFile, bool encipher,
                   std::string* error);

}  // namespace pack
