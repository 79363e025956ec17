#pragma once
// Builds ZIP archives for tests through libzip's writer.
#include <sys/stat.h>
#include <zip.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ZipBuilder {
 public:
  enum class Names { Utf8Flag, Unmarked };

  // A file entry; Unmarked stores the name's bytes as they are, without the UTF-8 flag.
  ZipBuilder& File(std::string name, std::string content, Names names = Names::Utf8Flag, bool store = false) {
    items_.push_back({Kind::File, std::move(name), std::move(content), names, store});
    return *this;
  }
  ZipBuilder& Dir(std::string name) {
    items_.push_back({Kind::Dir, std::move(name), std::string(), Names::Utf8Flag, false});
    return *this;
  }
  // A Unix symbolic-link entry pointing at target.
  ZipBuilder& Symlink(std::string name, std::string target) {
    items_.push_back({Kind::Link, std::move(name), std::move(target), Names::Utf8Flag, false});
    return *this;
  }
  // Writes the archive; the reason on failure.
  std::string WriteTo(const std::string& path) const {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return "zip_open failed";
    // libzip refuses to store a UTF-8 name unmarked: such names are written as ASCII stand-ins of
    // the same length and patched in afterwards.
    std::vector<std::pair<std::string, std::string>> patches;
    for (const auto& item : items_) {
      Item it = item;
      if (it.names == Names::Unmarked) {
        std::string standIn(it.name.size(), 'a');
        std::string tag = "Q" + std::to_string(patches.size()) + "Z";
        standIn.replace(0, std::min(tag.size(), standIn.size()), tag.substr(0, standIn.size()));
        patches.push_back({standIn, it.name});
        it.name = standIn;
      }
      zip_flags_t enc = it.names == Names::Utf8Flag ? ZIP_FL_ENC_UTF_8 : ZIP_FL_ENC_CP437;
      if (it.kind == Kind::Dir) {
        if (zip_dir_add(z, it.name.c_str(), enc) < 0) return Fail(z);
        continue;
      }
      zip_source_t* src = zip_source_buffer(z, item.content.data(), item.content.size(), 0);
      if (!src) return Fail(z);
      zip_int64_t idx = zip_file_add(z, it.name.c_str(), src, enc | ZIP_FL_OVERWRITE);
      if (idx < 0) {
        zip_source_free(src);
        return Fail(z);
      }
      if (it.store) zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
      if (it.kind == Kind::Link)
        zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    if (zip_close(z) != 0) return Fail(z);
    if (!patches.empty()) {
      std::string bytes;
      {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      for (const auto& [standIn, real] : patches)
        for (size_t at = bytes.find(standIn); at != std::string::npos; at = bytes.find(standIn, at + real.size()))
          bytes.replace(at, standIn.size(), real);
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return std::string();
  }

 private:
  enum class Kind { File, Dir, Link };
  struct Item {
    Kind kind;
    std::string name;
    std::string content;
    Names names;
    bool store;
  };
  static std::string Fail(zip_t* z) {
    std::string why = zip_strerror(z);
    zip_discard(z);
    return why;
  }
  // deque: libzip reads the contents at zip_close, so they must not move
  std::deque<Item> items_;
};
