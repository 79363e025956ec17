/*
 * Holds the rules for zones that need no widgets: grouping, titles, status sprites, and checks on
 * URLs and database names. The grouping, URL and number functions work from their arguments alone,
 * while the last two functions consult the SDK helper, the configuration and the UI controller.
 * SchemeWithHost does the parsing behind NimblyZoneUrlAcceptable, with an empty result standing
 * for a refused URL.
 */
#include "login/ZoneRules.h"

#include <charconv>

#include "core/Format.h"
#include "core/NimblySceneType.h"
#include "core/ResDelegate.h"
#include "login/GenSDKHelper.h"
#include "ui/UIController.h"

// Returns the own-zones group first, then groups cut by position in the input, not by zoneId. For
// 23 zones there are 3 groups and r is 3: group 1 takes positions 0 to 2 with range 21 to 30,
// group 2 takes 3 to 12 with 11 to 20, and group 3 takes 13 to 22 with 1 to 10. The short group
// comes first, so the input is expected newest first.
std::vector<ZoonLeftItem> NimblyZoneGroups(const std::vector<std::shared_ptr<ZoneStatus>>& input) {
  std::vector<std::shared_ptr<ZoneStatus>> zones;
  // Null entries go before counting, since one left in would shift the group borders and be
  // dereferenced below.
  for (const auto& z : input)
    if (z) zones.push_back(z);
  std::vector<ZoonLeftItem> out;
  ZoonLeftItem own;
  own.id = 0;
  for (const auto& z : zones)
    if (!z->nickName.empty()) own.zoneStatus.push_back(z);
  // Added even when empty, because callers rely on index 0 being this group. With no zones at all
  // it is the only one returned.
  out.push_back(std::move(own));
  const size_t n = zones.size();
  // Rounds up: 20 zones give 2 groups, 21 give 3.
  const size_t groups = (n + 9) / 10;
  const size_t r = n % 10;
  for (size_t i = 0; i < groups; ++i) {
    ZoonLeftItem g;
    g.id = static_cast<int32_t>(i + 1);
    g.maxZoonId = static_cast<int32_t>((groups - i) * 10);
    g.minZoonId = g.maxZoonId - 9;
    size_t from = 0, to = 0;  // [from, to)
    if (r == 0) {
      from = 10 * i;
      to = from + 10;
    } else if (i == 0) {
      to = r;
    } else {
      // Skips the r zones of the first group and then i - 1 full tens; with r = 3 and i = 2 this
      // is 13.
      from = r + 10 * (i - 1);
      to = from + 10;
    }
    for (size_t k = from; k < to && k < n; ++k) g.zoneStatus.push_back(zones[k]);
    out.push_back(std::move(g));
  }
  return out;
}

// Appends a dash and the zone's chName to the format, then fills in zoneId as the only argument.
std::string NimblyZoneTitle(std::string_view format, const ZoneStatus& zone) {
  std::string text(format);
  text += "-";
  text += zone.chName;
  return StringFormatArgs(text, zone.zoneId);
}

const char* NimblyZoneStatusSprite(int32_t status) {
  switch (status) {
    case 1:
    case 5:
      return "ui_dl_tishi03";
    case 2:
      return "ui_dl_tishi02";
    case 3:
      return "ui_dl_tishi04";
    case 4:
      return "ui_dl_tishi01";
    // nullptr tells the caller that there is no sprite for this status.
    default:
      return nullptr;
  }
}

namespace {

// The scheme ("http" or "https", lower-cased) of an absolute URL with a non-empty host; empty otherwise.
std::string SchemeWithHost(std::string_view url) {
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) return {};
  std::string scheme;
  for (char c : url.substr(0, sep)) scheme += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  if (scheme != "http" && scheme != "https") return {};
  std::string_view rest = url.substr(sep + 3);
  // The host part ends at the first slash, question mark or hash. If there is none, npos makes the
  // substr below take all the rest.
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  // Drops user information before the host: "user@example" becomes "example". The last @ counts,
  // so an earlier one stays in the part removed.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  std::string_view host = authority;
  // A bracketed IPv6 host has colons of its own, so it is not cut at the first one as a port would
  // be. "[::1]:80" passes; "[]" and a missing closing bracket do not.
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos || close == 1) return {};
  } else {
    host = host.substr(0, host.find(':'));
    if (host.empty()) return {};
  }
  // Spaces, control characters and DEL anywhere in the URL refuse it, including in the path and
  // query. The unsigned cast keeps bytes from 0x80 up from comparing as negative.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return {};
  return scheme;
}

}  // namespace

bool NimblyZoneUrlAcceptable(std::string_view url, std::string_view loginUrl) {
  const std::string scheme = SchemeWithHost(url);
  if (scheme.empty()) return false;
  // A zone may not step down from an https login to http. An https zone is accepted whatever the
  // login URL uses.
  if (scheme == "http" && SchemeWithHost(loginUrl) == "https") return false;
  return true;
}

std::optional<int32_t> NimblyZoneDbNumber(std::string_view name) {
  int32_t v = 0;
  if (name.empty()) return std::nullopt;
  const char* b = name.data();
  const char* e = b + name.size();
  if (*b == '+') return std::nullopt;
  auto [p, ec] = std::from_chars(b, e, v);
  // Both tests are needed: "12a" parses as 12 but stops before the end, and 2147483648 sets an
  // out-of-range error. "-5" is accepted and gives -5.
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

bool NimblyIsReviewZone(std::string_view zoneDbName) {
  GenSDKHelper* sdk = GenSDKHelper::instance();
  // All four conditions must hold, and evaluation stops at the first that fails, so a missing SDK
  // helper gives false without being dereferenced.
  return sdk && sdk->IsTest() && zoneDbName.find('-') != std::string_view::npos && sdk->sdkHideSubmit();
}

void NimblyResetToReviewMain() {
  UIController* c = UIController::instance();
  if (!c) return;
  auto config = ResDelegate::Config();
  // A setting that yields no value falls back to an empty window name, and the flag below to
  // false, so ResetMain is still called.
  const std::string window =
      NimblySceneType::loadValue<std::string>(config.get(), "mainWindow", std::string()).value_or(std::string());
  const bool before3d = NimblySceneType::loadValue<bool>(config.get(), "mainWindowBefore3d", false).value_or(false);
  c->ResetMain(window, before3d, nullptr);
}
