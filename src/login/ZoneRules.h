#pragma once
// The rules of the zone list and zone entry that need no window: the left column's groups, the
// zone title, the status icon, the check of the zone's game-server address, the reading of a
// zone's database name as a number, and the review build's main window (the login window's and
// the nickname window's entry into the game).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Session.h"

// One row of the zone list's left column: id 0 is the group of the player's own zones, 1 and up
// the number groups (newest first), -2 an empty placeholder.
struct ZoonLeftItem {
  int32_t id = 0;
  int32_t minZoonId = 0;
  int32_t maxZoonId = 0;
  std::vector<std::shared_ptr<ZoneStatus>> zoneStatus;
};

// The left column for zones sorted highest zoneId first: the own-zones group (every zone with a
// character, in list order), then ceil(N / 10) number groups titled in whole tens; with N mod 10
// = r not 0 the newest group holds only the first r zones. Null entries are skipped.
std::vector<ZoonLeftItem> NimblyZoneGroups(const std::vector<std::shared_ptr<ZoneStatus>>& zones);

// The zone title: `format` (the localised "start_zoneformat") + "-" + chName, the whole text used
// as a format with {0} = zoneId. Braces in a zone name never break it: a malformed format comes
// back as text.
std::string NimblyZoneTitle(std::string_view format, const ZoneStatus& zone);

// The status icon's sprite, or null for a status that leaves the icon as it was.
const char* NimblyZoneStatusSprite(int32_t status);

// Whether the zone's game-server address may become the transport's address: an http or https
// URL with a host, and never plain http while the login address is https.
bool NimblyZoneUrlAcceptable(std::string_view url, std::string_view loginUrl);

// A zone's database name as the integer stored in "LASTZONE"; empty for a name that is not a
// whole 32-bit number (a review zone's name carries "-").
std::optional<int32_t> NimblyZoneDbNumber(std::string_view name);

// Whether entering the zone opens the review build's main window: the host's test flag and hidden
// payment, and a review zone (its database name carries "-").
bool NimblyIsReviewZone(std::string_view zoneDbName);

// Resets the window stack to the review build's main window: the configuration's "mainWindow",
// before the 3D layer when "mainWindowBefore3d" is true.
void NimblyResetToReviewMain();
