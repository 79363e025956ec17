/*
 * Turns JSON text into the bytes of a typed data file: the type name picks a schema from a fixed
 * table, the schema creates a record, the JSON fills it, and MyPBFileHelper makes the bytes.
 * WriteDataFile puts reading the source and writing the result around that step, and adds the file
 * name to the reason when one of them fails.
 */
#include "pack/DataFiles.h"

#include <filesystem>

#include "platform/io/Files.h"
#include "platform/proto/Record.h"
#include "records/BattleUnit.h"
#include "records/LevelInfo.h"
#include "resources/LightmapInfos.h"
#include "resources/MyPBFileHelper.h"
#include "resources/ResTableRecords.h"

namespace pack {

const std::vector<DataFileType>& DataFileTypes() {
  // The rows hold the schema functions, not their results, so a schema is fetched only when a file
  // of its type is made.
  static const std::vector<DataFileType> types = {
      {"ResRoot", &ResRoot::Schema},
      {"LightmapInfos", &LightmapInfos::Schema},
      {"WarriorDataDict", &WarriorDataDict::Schema},
      {"PBLevelInfo", &PBLevelInfo::Schema},
  };
  return types;
}

bool MakeDataFile(const std::string& typeName, const std::string& jsonText, bool encipher, std::string& bytes,
                  std::string* error) {
  const DataFileType* type = nullptr;
  // The name must match exactly, case included.
  for (const auto& t : DataFileTypes())
    if (t.name == typeName) type = &t;
  if (!type) {
    if (error) {
      *error = "no data file type '" + typeName + "'; known:";
      for (const auto& t : DataFileTypes()) *error += " " + t.name;
    }
    return false;
  }
  std::shared_ptr<plat::proto::Record> record = type->schema().create();
  std::string why;
  if (!plat::proto::FromJsonText(*record, jsonText, &why)) {
    if (error) *error = "not the JSON form of a " + typeName + ": " + why;
    return false;
  }
  plat::Bytes b = MyPBFileHelper::FileBytes(*record, encipher);
  // Assigned only after the steps that can return false, so a refused text leaves the caller's
  // bytes as they were.
  bytes.assign(b.begin(), b.end());
  return true;
}

bool WriteDataFile(const std::string& typeName, const std::string& jsonFile, const std::string& outFile, bool encipher,
                   std::string* error) {
  std::string why;
  auto text = plat::Files::ReadAll(jsonFile, &why);
  if (!text) {
    if (error) *error = jsonFile + ": " + why;
    return false;
  }
  std::string bytes;
  // The conversion comes before the output is touched: bad JSON creates no folder and leaves an
  // existing outFile alone.
  if (!MakeDataFile(typeName, *text, encipher, bytes, &why)) {
    if (error) *error = jsonFile + ": " + why;
    return false;
  }
  std::filesystem::path parent = std::filesystem::path(outFile).parent_path();
  if ((!parent.empty() && !plat::Files::CreateDirectories(parent.string(), &why)) || !plat::Files::WriteAll(outFile, bytes, &why)) {
    if (error) *error = "cannot write " + outFile + ": " + why;
    return false;
  }
  return true;
}

}  // namespace pack
