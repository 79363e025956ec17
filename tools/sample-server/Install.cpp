/*
 * Builds the folder that a client unpacks at its first start. WriteInstall copies the packed
 * content into a staging folder, has ConfigureBundle edit the JSON configuration inside the
 * bundle's zip there, archives the result and writes the list naming the archive. The edit must
 * come after the copy and before the archiving, so that the packed source stays as it was and the
 * archive holds the new settings. Failures travel up as false, with the text that Fail stores.
 */
#include "Install.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "UpdateService.h"
#include "platform/assets/Bundle.h"

namespace fs = std::filesystem;

namespace sample {
namespace {

bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

// The whole entry as bytes, or nullopt when it is absent or unreadable. The buffer takes its size
// from the entry's stat, so a short read counts as a failure instead of leaving a tail of zeros.
std::optional<std::string> Entry(zip_t* z, const std::string& name) {
  zip_stat_t st;
  if (zip_stat(z, name.c_str(), 0, &st) != 0) return std::nullopt;
  zip_file_t* f = zip_fopen(z, name.c_str(), 0);
  if (!f) return std::nullopt;
  std::string data(static_cast<size_t>(st.size), '\0');
  const zip_int64_t n = zip_fread(f, data.data(), data.size());
  zip_fclose(f);
  if (n < 0 || static_cast<size_t>(n) != data.size()) return std::nullopt;
  return data;
}

}  // namespace

bool ConfigureBundle(const std::string& bundleFile, const std::string& loginUrl, int timeoutSeconds,
                     const nlohmann::json& changes, std::string* why) {
  int err = 0;
  zip_t* z = zip_open(bundleFile.c_str(), 0, &err);
  if (!z) return Fail(why, "cannot open the configuration bundle " + bundleFile);
  std::string reason;
  auto indexText = Entry(z, plat::bundle_format::kIndexEntry);
  auto index = indexText ? plat::bundle_format::ParseIndex(*indexText, &reason) : std::nullopt;
  std::string entry;
  if (index)
    for (const auto& a : index->assets)
      if (a.name == "localconfig") entry = a.entry;
  auto text = entry.empty() ? std::nullopt : Entry(z, entry);
  // With exceptions off, broken JSON gives a discarded value, which is no object; so a bad index,
  // a missing entry and unparsable text all end in the one failure below.
  auto config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!config.is_object()) {
    zip_discard(z);
    return Fail(why, "the configuration bundle " + bundleFile + " holds no configuration object");
  }
  if (loginUrl.empty()) config.erase("LoginURL");
  else config["LoginURL"] = loginUrl;
  config["timeout"] = timeoutSeconds;
  if (changes.is_object())
    for (const auto& [key, value] : changes.items()) {
      if (value.is_null()) config.erase(key);
      else config[key] = value;
    }
  const std::string patched = config.dump(2);  // read by zip_close
  zip_source_t* src = zip_source_buffer(z, patched.data(), patched.size(), 0);
  if (!src || zip_file_add(z, entry.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    // libzip owns the source only once zip_file_add succeeds, so after a failed add it has to be
    // freed here.
    if (src) zip_source_free(src);
    zip_discard(z);
    return Fail(why, "cannot rewrite the configuration in " + bundleFile);
  }
  if (zip_close(z) < 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(z);
    return Fail(why, "cannot write " + bundleFile);
  }
  return true;
}


bool WriteInstall(const InstallOptions& o, std::string* why) {
  std::error_code ec;
  fs::create_directories(o.outDir, ec);
  const fs::path staging = fs::path(o.outDir) / ".staging";
  // Leftovers of an earlier run would otherwise be packed into the new archive.
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  fs::copy(o.packedDir, staging, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail(why, "cannot copy the packed content " + o.packedDir + ": " + ec.message());
  const auto changes = o.configChanges.empty() ? nlohmann::json() : nlohmann::json::parse(o.configChanges, nullptr, false);
  if (!o.configChanges.empty() && !changes.is_object()) return Fail(why, "the configuration changes are no JSON object");
  if (!ConfigureBundle((staging / kConfigBundle).string(), o.loginUrl, o.timeoutSeconds, changes, why)) return false;
  const std::string zipName = o.version + "-base.zip";
  std::vector<std::pair<std::string, std::string>> files;
  if (!UpdateService::WriteArchive(staging.string(), (fs::path(o.outDir) / zipName).string(), files, why)) return false;
  fs::remove_all(staging, ec);
  std::ofstream list(fs::path(o.outDir) / "localFiles.txt");
  list << zipName << "\n";
  if (!list) return Fail(why, "cannot write localFiles.txt in " + o.outDir);
  return true;
}

}  // namespace sample
