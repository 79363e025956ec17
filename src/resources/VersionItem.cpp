/*
 * Turns a version text into three numbers and orders two such versions. createVersion parses into
 * a local array and assigns the members after the last piece has parsed, so a bad text leaves the
 * old numbers whole.
 */
#include "resources/VersionItem.h"

#include <optional>
#include <string>
#include <vector>

#include "core/DataUtils.h"
#include "platform/engine/Log.h"
#include "resources/detail/VersionOrder.h"

using version_detail::Compare;

namespace {

// The second argument of TryParse is the result for a text that does not parse, so one 0 is
// ambiguous: "0" gives 0 twice and is accepted, "x" gives 0 and then 1 and is refused.
std::optional<int32_t> ParseNumber(std::string_view s) {
  const int32_t a = LocalUtils::Utils::TryParse(s, int32_t{0});
  if (a == 0 && LocalUtils::Utils::TryParse(s, int32_t{1}) != 0) return std::nullopt;
  return a;
}

}  // namespace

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
