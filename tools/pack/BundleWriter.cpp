/*
 * Assets, index lines and entries pile up in memory in the order they are added, and nothing
 * touches the disk until Write. Write puts the index into the archive first, then the entries, and
 * libzip does the real writing when the archive is closed. The collected data stays unchanged, so
 * Write can be called again for another path.
 */
#include "pack/BundleWriter.h"

#include <zip.h>

#include <exception>
#include <filesystem>
#include <set>

namespace pack {

namespace {
// 2020-01-01 00:00:00 UTC: every entry carries it, so output does not depend on the clock.
constexpr time_t kEntryTime = 1577836800;
}  // namespace

void BundleWriter::AddAsset(std::string name, plat::AssetKind kind, std::string entry, std::string data) {
  AddIndexLine(std::move(name), kind, entry);
  AddEntry(std::move(entry), std::move(data));
}

void BundleWriter::AddIndexLine(std::string name, plat::AssetKind kind, std::string entry) {
  index_.assets.push_back(plat::BundleIndexEntry{std::move(name), kind, std::move(entry)});
}

void BundleWriter::AddEntry(std::string entry, std::string data) { entries_.emplace_back(std::move(entry), std::move(data)); }

bool BundleWriter::Write(const std::string& path, std::string* error) const {
  auto fail = [&](const std::string& why) {
    if (error) *error = "bundle file '" + path + "': " + why;
    return false;
  };
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) return fail("cannot create its folder: " + ec.message());
  std::filesystem::remove(path, ec);

  int code = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    std::string why = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return fail(why);
  }
  // the buffers must live until zip_close has written them
  std::vector<std::pair<std::string, std::string>> all;
  try {
    // An empty set text counts as none: the index is then made from the lines.
    all.emplace_back(plat::bundle_format::kIndexEntry,
                     indexText_.empty() ? plat::bundle_format::WriteIndex(index_) : indexText_);
  } catch (const std::exception& e) {  // a name that is not UTF-8
    zip_discard(za);
    return fail(std::string("the index cannot be written: ") + e.what());
  }
  // The index name counts as seen from the start, so an added entry cannot replace the index. Of
  // two entries with one name the first is kept.
  std::set<std::string> seen{plat::bundle_format::kIndexEntry};
  for (const auto& e : entries_)
    if (seen.insert(e.first).second) all.push_back(e);
  for (const auto& [name, data] : all) {
    // The last argument, 0, means libzip neither copies nor frees these bytes, so the list must
    // not change from here on.
    zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
    if (!src) {
      std::string why = zip_strerror(za);
      zip_discard(za);
      return fail(why);
    }
    zip_int64_t at = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (at < 0) {
      // The archive owns a source only once zip_file_add has succeeded; here it is still ours to
      // free.
      zip_source_free(src);
      std::string why = "entry '" + name + "': " + zip_strerror(za);
      zip_discard(za);
      return fail(why);
    }
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(at), kEntryTime, 0);
  }
  if (zip_close(za) != 0) {
    // A failed zip_close leaves the archive open. The message is copied before zip_discard frees
    // it.
    std::string why = zip_strerror(za);
    zip_discard(za);
    return fail(why);
  }
  return true;
}

}  // namespace pack
