#pragma once
// Three-part versions: Version for the client's version numbers (packaged and remembered); the
// version texts such as the resource versions of the hot update are read as VersionItem.
#include <cstdint>
#include <string>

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
