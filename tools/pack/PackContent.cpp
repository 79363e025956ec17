/*
 * Turns a content folder into bundle files by reading content.json and working through its parts
 * in a fixed order: tables, data files, schemas, then the bundles. The first three parts hand over
 * their output in memory, as pairs of path and bytes appended to bundles.extraFiles, so
 * PackBundles has to come last to find them there. outDir is passed to PackBundles alone. The
 * first failure ends the run with ok still false and a message in error; names gathered up to that
 * point stay in the result.
 */
#include "pack/PackContent.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "pack/DataFiles.h"
#include "pack/PackBundles.h"
#include "pack/PackSchemas.h"
#include "pack/PackTables.h"
#include "platform/io/Files.h"

namespace pack {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
constexpr const char* kSettings = "content.json";

// The contains test has to come before the lookup, because j is const and reading a missing key of
// a const JSON object with [] is undefined. On failure out keeps its value. error is written on
// failure only, which lets callers tell this failure from their own checks.
bool TextMember(const Json& j, const char* key, std::string& out, std::string& error, const std::string& where) {
  if (!j.contains(key) || !j[key].is_string()) {
    error = where + ": \"" + key + "\" must be a text";
    return false;
  }
  out = j[key].get<std::string>();
  return true;
}
}  // namespace

ContentResult PackContent(const std::string& contentDir, const std::string& outDir) {
  ContentResult r;
  const std::string settingsPath = (fs::path(contentDir) / kSettings).string();
  auto text = plat::Files::ReadAll(settingsPath);
  if (!text) {
    r.error = settingsPath + ": cannot be read";
    return r;
  }
  // With exceptions switched off, broken input gives a discarded value instead of a throw, so it
  // ends in the same error as a file that holds, say, a list.
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    r.error = settingsPath + ": not a JSON object";
    return r;
  }

  BundlesOptions bundles;
  bundles.outDir = outDir;
  std::string bundleDir = "bundles";
  // A missing key keeps the default folder name, while a key holding something other than a text
  // is an error rather than a fallback.
  if (j.contains("bundles") && !TextMember(j, "bundles", bundleDir, r.error, kSettings)) return r;
  bundles.sourceDir = (fs::path(contentDir) / bundleDir).string();

  if (j.contains("tables")) {
    const Json& t = j["tables"];
    std::string source, output;
    if (!t.is_object() || !TextMember(t, "source", source, r.error, std::string(kSettings) + " tables") ||
        !TextMember(t, "output", output, r.error, std::string(kSettings) + " tables")) {
      // An error still empty here means the is_object test failed and TextMember never ran;
      // otherwise its more exact message is kept.
      if (r.error.empty()) r.error = std::string(kSettings) + ": \"tables\" must be an object";
      return r;
    }
    TablesResult tables = PackTables((fs::path(contentDir) / source).string());
    if (!tables.ok) {
      r.error = tables.error;
      return r;
    }
    r.tableNames = tables.tableNames;
    bundles.extraFiles.emplace_back(output, std::move(tables.fileBytes));
  }

  if (j.contains("dataFiles")) {
    if (!j["dataFiles"].is_array()) {
      r.error = std::string(kSettings) + ": \"dataFiles\" must be a list";
      return r;
    }
    for (const Json& d : j["dataFiles"]) {
      std::string source, type, output;
      const std::string where = std::string(kSettings) + " dataFiles";
      if (!d.is_object() || !TextMember(d, "source", source, r.error, where) || !TextMember(d, "type", type, r.error, where) ||
          !TextMember(d, "output", output, r.error, where)) {
        if (r.error.empty()) r.error = where + ": each entry is an object";
        return r;
      }
      bool encipher = true;
      if (d.contains("encipher")) {
        if (!d["encipher"].is_boolean()) {
          r.error = where + ": \"encipher\" must be true or false";
          return r;
        }
        encipher = d["encipher"].get<bool>();
      }
      const std::string sourcePath = (fs::path(contentDir) / source).string();
      auto json = plat::Files::ReadAll(sourcePath);
      if (!json) {
        r.error = sourcePath + ": cannot be read";
        return r;
      }
      std::string bytes, why;
      if (!MakeDataFile(type, *json, encipher, bytes, &why)) {
        r.error = sourcePath + ": " + why;
        return r;
      }
      r.dataFiles.push_back(output);
      bundles.extraFiles.emplace_back(output, std::move(bytes));
    }
  }

  if (j.contains("schemas")) {
    const Json& s = j["schemas"];
    const std::string where = std::string(kSettings) + " schemas";
    std::string output;
    if (!s.is_object() || !TextMember(s, "output", output, r.error, where)) {
      if (r.error.empty()) r.error = std::string(kSettings) + ": \"schemas\" must be an object";
      return r;
    }
    if (!s.contains("files") || !s["files"].is_object()) {
      r.error = where + ": \"files\" must be an object of schema path -> record type names";
      return r;
    }
    std::vector<SchemaFile> files;
    // The JSON object keeps its keys sorted, so the schemas are built in path order, not in the
    // order they are written in content.json.
    for (auto it = s["files"].begin(); it != s["files"].end(); ++it) {
      SchemaFile f;
      f.path = it.key();
      if (!it->is_array()) {
        r.error = where + ": the record types of '" + f.path + "' must be a list of texts";
        return r;
      }
      for (const Json& name : *it) {
        if (!name.is_string()) {
          r.error = where + ": the record types of '" + f.path + "' must be a list of texts";
          return r;
        }
        f.records.push_back(name.get<std::string>());
      }
      files.push_back(std::move(f));
    }
    SchemasResult schemas = PackSchemas(files, output);
    if (!schemas.ok) {
      r.error = where + ": " + schemas.error;
      return r;
    }
    for (auto& [path, bytes] : schemas.files) {
      r.schemaFiles.push_back(path);
      bundles.extraFiles.emplace_back(path, std::move(bytes));
    }
  }

  BundlesResult packed = PackBundles(bundles);
  // Warnings are taken before the ok test so that a failed pack still reports them.
  r.warnings = std::move(packed.warnings);
  if (!packed.ok) {
    r.error = packed.error;
    return r;
  }
  r.bundles = std::move(packed.bundles);
  r.assetCount = packed.assetCount;
  r.ok = true;
  return r;
}

}  // namespace pack
