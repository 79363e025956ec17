/*
 * Turns an update folder into finished ZIP archives once, then answers resource checks from the
 * names, sizes and MD5 sums kept in memory. Load does the disk work: it stages a copy when an
 * archive changes the configuration, zips the folder and records the sums. Answer only reads what
 * Load left, so Load has to succeed before requests are served.
 */
#include "UpdateService.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Install.h"
#include "platform/crypto/Md5.h"

namespace fs = std::filesystem;

namespace sample {
namespace {

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares number by number, so "1.0.10" is newer than "1.0.9", which a text comparison would get
// wrong. A part that does not start with a number counts as 0.
bool NewerVersion(const std::string& a, const std::string& b) {
  auto nums = [](const std::string& v) {
    std::vector<long long> out;
    std::stringstream ss(v);
    std::string part;
    while (std::getline(ss, part, '.')) {
      try {
        out.push_back(std::stoll(part));
      } catch (...) {
        out.push_back(0);
      }
    }
    return out;
  };
  auto x = nums(a), y = nums(b);
  size_t n = std::max(x.size(), y.size());
  // A longer vector compares greater than its own prefix: without the padding "1.0.0" would count
  // as newer than "1.0".
  x.resize(n, 0);
  y.resize(n, 0);
  return x > y;
}

}  // namespace

// Reads every file before opening the archive, so an unreadable one leaves an existing ZIP at
// zipPath untouched. Sums are appended to files without clearing it and are complete only when
// this returns true.
bool UpdateService::WriteArchive(const std::string& dir, const std::string& zipPath,
                                 std::vector<std::pair<std::string, std::string>>& files, std::string* why) {
  // Must stay alive and unchanged until zip_close: libzip gets pointers into these strings and
  // reads them only then.
  std::vector<std::pair<std::string, std::string>> contents;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    auto content = ReadFile(it->path());
    if (!content) {
      if (why) *why = "cannot read " + it->path().string();
      return false;
    }
    contents.emplace_back(fs::relative(it->path(), dir).generic_string(), std::move(*content));
  }
  if (ec) {
    if (why) *why = "cannot list " + dir + ": " + ec.message();
    return false;
  }
  // Directory order is unspecified; sorting by name keeps the order of entries and sums the same
  // on each run.
  std::sort(contents.begin(), contents.end());
  int err = 0;
  zip_t* z = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) {
    if (why) *why = "cannot create " + zipPath;
    return false;
  }
  for (const auto& [name, content] : contents) {
    zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
    if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // zip_file_add takes over the source only on success, so after a failure it still has to be
      // freed here.
      if (src) zip_source_free(src);
      if (why) *why = std::string("cannot add ") + name + ": " + zip_strerror(z);
      zip_discard(z);
      return false;
    }
    files.emplace_back(name, plat::crypto::Md5Hex(std::string_view(content)));
  }
  // The data is written here, so errors such as a full disk can show up this late. A failed close
  // leaves the handle open, hence the discard.
  if (zip_close(z) < 0) {
    if (why) *why = std::string("cannot write ") + zipPath + ": " + zip_strerror(z);
    zip_discard(z);
    return false;
  }
  return true;
}

bool UpdateService::Load(const std::string& contentDir, const std::string& fileRoot, std::string* why) {
  auto text = ReadFile(fs::path(contentDir) / "update.json");
  if (!text) {
    if (why) *why = "no update.json in " + contentDir;
    return false;
  }
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object() || !j.contains("version") || !j["version"].is_string()) {
    if (why) *why = contentDir + "/update.json is not an update description";
    return false;
  }
  version = j["version"].get<std::string>();
  noHintSize = j.value("noHintSize", int64_t{0});
  storeUrl = j.value("storeUrl", std::string());
  bundleUrl = j.value("bundleUrl", std::string());
  const fs::path out = fs::path(fileRoot) / "update";
  std::error_code ec;
  fs::create_directories(out, ec);
  for (const char* kind : {"foreground", "background"}) {
    auto& list = std::string(kind) == "foreground" ? foreground : background;
    list.clear();
    // A kind that is not in the file keeps an empty list, which makes Answer skip it.
    if (!j.contains(kind)) continue;
    for (const auto& a : j[kind]) {
      Archive archive;
      archive.name = a.value("name", std::string());
      const std::string dir = a.value("dir", std::string());
      // The name becomes both a file directly under "update" and the end of the URL, so it has to
      // be a single path segment. A missing name or dir arrives here as an empty string.
      if (archive.name.empty() || archive.name.find('/') != std::string::npos || dir.empty()) {
        if (why) *why = "an archive of " + std::string(kind) + " needs a plain name and a folder";
        return false;
      }
      const std::string zipPath = (out / archive.name).string();
      fs::path source = fs::path(contentDir) / dir;
      const fs::path staging = out / (".staging-" + archive.name);
      if (a.contains("config")) {
        if (packedDir.empty()) {
          if (why) *why = archive.name + " changes the configuration: the server needs the packed content";
          return false;
        }
        fs::remove_all(staging, ec);
        // Creates the bundle's whole path as folders, then removes the last one: the parents stay,
        // and copy_file can put the file in its place.
        fs::create_directories(staging / kConfigBundle, ec);
        fs::remove(staging / kConfigBundle, ec);
        fs::copy(source, staging, fs::copy_options::recursive, ec);
        // With no overwrite option this fails when the update folder brought its own bundle, and
        // the load stops.
        if (!ec) fs::copy_file(fs::path(packedDir) / kConfigBundle, staging / kConfigBundle, ec);
        if (ec) {
          if (why) *why = "cannot stage " + archive.name + ": " + ec.message();
          return false;
        }
        nlohmann::json changes = a["config"];
        if (!textConfig.empty() || !numberConfig.empty()) {
          if (!changes.is_object()) changes = nlohmann::json::object();
          // These keys go in last and win over the same key in the archive's "config"; a key in
          // both maps ends up with the number.
          for (const auto& [key, value] : textConfig) changes[key] = value;
          for (const auto& [key, value] : numberConfig) changes[key] = value;
        }
        if (!ConfigureBundle((staging / kConfigBundle).string(), loginUrl, timeoutSeconds, changes, why))
          return false;
        source = staging;
      }
      const bool written = WriteArchive(source.string(), zipPath, archive.files, why);
      // Runs before the result is checked, so a failed write leaves no staging folder either.
      fs::remove_all(staging, ec);
      if (!written) return false;
      archive.size = static_cast<int64_t>(fs::file_size(zipPath, ec));
      list.push_back(std::move(archive));
    }
  }
  return true;
}

std::shared_ptr<CheckResourceResp> UpdateService::Answer(const CheckResourceReq& req, const std::string& baseUrl) const {
  auto resp = std::make_shared<CheckResourceResp>();
  // Adds one URL per archive but one sum per packed file, in a flat list across the archives.
  auto add = [&](const std::vector<Archive>& from, std::vector<std::shared_ptr<UrlInfoRecord>>& urls,
                 std::vector<std::shared_ptr<SavedFileInfo>>& sums) {
    for (const auto& a : from) {
      auto u = std::make_shared<UrlInfoRecord>();
      u->url = baseUrl + "/update/" + a.name;
      u->size = a.size;
      urls.push_back(u);
      for (const auto& [path, md5] : a.files) {
        auto s = std::make_shared<SavedFileInfo>();
        s->filePath = path;
        s->md5 = md5;
        sums.push_back(s);
      }
    }
  };
  resp->version = version;
  resp->noHintSize = noHintSize;
  resp->storeUrl = storeUrl;
  resp->bundleUrl = bundleUrl;
  // With version "1.0.1" a client at "1.0.0" gets the foreground archives, one at "1.0.1" or later
  // does not. The background check below ignores versions, so both bits can be set.
  if (!foreground.empty() && NewerVersion(version, req.version)) {
    resp->status |= CheckResourceStatus::update;
    add(foreground, resp->updateFiles, resp->updateSavedFiles);
  }
  if (!background.empty() && !req.hasBackUpdated) {
    resp->status |= CheckResourceStatus::backUpdate;
    add(background, resp->backUpdateFiles, resp->backUpdateSavedFiles);
  }
  // Runs last, on the complete answer, so it can override any field, also for direct callers of
  // Answer.
  if (adjust) adjust(req, *resp);
  return resp;
}

void UpdateService::Install(GameServer& game, SampleServer& server) {
  // The handler keeps this and a reference to server, so both must outlive it. The base URL is
  // asked for at each request.
  game.Handle("CheckResource", [this, &server](const GameServer::Command& cmd) {
    auto req = cmd.Decode<CheckResourceReq>();
    if (!req) return GameServer::Answer::Code(908);
    return GameServer::Answer::Ok(*Answer(*req, server.BaseUrl()));
  });
}

}  // namespace sample
