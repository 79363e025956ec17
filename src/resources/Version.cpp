#include "resources/Version.h"

#include <optional>
#include <vector>

#include "core/DataUtils.h"
#include "core/Format.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(Updata);

namespace {

// The three numbers as main, sub, macro.
template <class V>
int32_t Compare(const V& a, const V& b) {
  if (a.mainVersion != b.mainVersion) return a.mainVersion > b.mainVersion ? 1 : -1;
  if (a.subVersion != b.subVersion) return a.subVersion > b.subVersion ? 1 : -1;
  if (a.macroVersion != b.macroVersion) return a.macroVersion > b.macroVersion ? 1 : -1;
  return 0;
}

std::optional<int32_t> ParseNumber(std::string_view s) {
  const int32_t a = LocalUtils::Utils::TryParse(s, int32_t{0});
  if (a == 0 && LocalUtils::Utils::TryParse(s, int32_t{1}) != 0) return std::nullopt;
  return a;
}

}  // namespace

bool Version::isGreaterThan(const Version& other) const { return Compare(*this, other) > 0; }

void Version::copyFrom(const Version& other) {
  mainVersion = other.mainVersion;
  subVersion = other.subVersion;
  macroVersion = other.macroVersion;
}

std::string Version::ToString() const { return StringFormatArgs("{0}.{1}.{2}", mainVersion, subVersion, macroVersion); }

bool VersionItem::createVersion(std::string_view version) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (pieces.size() < 3) {
    size_t dot = version.find('.', start);
    pieces.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  int32_t numbers[3] = {0, 0, 0};
  for (size_t i = 0; i < pieces.size(); ++i) {
    auto n = ParseNumber(pieces[i]);
    if (!n) {
      plat::EngineLog::Error("version text '" + std::string(version) + "' has a piece that is no number: '" +
                             std::string(pieces[i]) + "'");
      return false;
    }
    numbers[i] = *n;
  }
  mainVersion = numbers[0];
  subVersion = numbers[1];
  macroVersion = numbers[2];
  return true;
}

int32_t VersionItem::compareTo(const VersionItem& other) const { return Compare(*this, other); }

namespace resources {
NIMBLY_RECORD_UNIT(VersionRecords);
}  // namespace resources
