#pragma once
// Three-part versions: Version for the client's version numbers (packaged and remembered),
// VersionItem for version texts such as the resource versions of the hot update.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/proto/Record.h"

class Version {
 public:
  Version(int32_t mainVersion, int32_t subVersion, int32_t macroVersion)
      : mainVersion(mainVersion), subVersion(subVersion), macroVersion(macroVersion) {}

  int32_t mainVersion;
  int32_t subVersion;
  int32_t macroVersion;

  // Compared by main, then sub, then macro number.
  bool isGreaterThan(const Version& other) const;
  void copyFrom(const Version& other);
  // "main.sub.macro"
  std::string ToString() const;
  bool operator==(const Version& o) const = default;
};

class VersionItem {
 public:
  int32_t mainVersion = 0;
  int32_t subVersion = 0;
  int32_t macroVersion = 0;

  // Splits the text at "." and reads the first three pieces as decimal numbers into main, sub and
  // macro; missing pieces leave 0, further pieces are ignored. A piece that is no number (the empty
  // text included) fails: false, logged, and the numbers stay as they were.
  bool createVersion(std::string_view version);
  // 1 when this is newer, -1 when older, 0 when equal.
  int32_t compareTo(const VersionItem& other) const;
};

// Declared records without users.
class ItemVersion {
 public:
  ItemVersion(std::string itemId, int64_t version) : itemId(std::move(itemId)), version(version) {}
  std::string itemId;
  int64_t version;
};

struct Updata : plat::proto::Record {
  NIMBLY_RECORD(Updata);
  int32_t yinbi = 0;
  int32_t guanqia = 0;
  std::string bossname;
  static constexpr auto kFields = Fields(PBF(1, yinbi), PBF(2, guanqia), PBF(3, bossname));
};
