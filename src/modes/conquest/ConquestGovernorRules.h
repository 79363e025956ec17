#pragma once
// The governor centre's and the appointment window's orderings and readings of governor records:
// the list orders, the faction tabs, the remove row, the token bar, the risen fields of a title
// rise and the text of a single-precision count. Null attribute records read as title 0 and id 0;
// every sort is stable, so records equal in all keys keep the server's order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/Conquest.h"

namespace conquest {

using GovernorList = std::vector<std::shared_ptr<NimblyWujiangTeamInfo>>;

// The governor centre's order: title id descending, then the attribute record's id descending.
void NimblySortWujiang(GovernorList& list);

// The appointment window's order: the banned faction last, then citySid ascending (generals that
// govern nothing first), then title descending; the first record with an empty name removed; the
// remove row on top when the city has a governor.
void NimblySortForAppointment(GovernorList& list, int32_t banCountryId, bool isExitWujiang);

// The remove row: faction -2, no city, no tokens, two empty attribute records.
std::shared_ptr<NimblyWujiangTeamInfo> CreateEmptyType();

// The faction shown by a faction tab: pages 3, 4 and 5 show factions 0, 1 and 2; any other page 3.
int32_t NimblyCountryOfTab(int32_t pageIndex);

// The faction tab the generals tab opens on: 3 when some record is of faction 0, else the first
// record's faction + 3; 3 for an empty list.
int32_t NimblyFirstCountryTab(const GovernorList& list);

// The records of one tab's faction (null records skipped), ordered by SortWujiangInfo.
GovernorList NimblySelectWujiangInCountry(const GovernorList& list, int32_t pageIndex);

// Records holding enough tokens first, then title descending.
void SortWujiangInfo(GovernorList& list);

// Enough tokens for the next title: the mark and the level-up rule.
bool NimblyHasEnoughJiangLing(const NimblyWujiangTeamInfo& info);

// The token bar, 0 to 1: 0 at or above the top title; full when the need is 0 or below.
float NimblyJiangLingBar(const NimblyWujiangTeamInfo& info, int32_t maxTitle);

// The nine team fields in the order the detail and the popup show them.
const std::vector<std::string>& NimblyTeamFieldNames();
int32_t NimblyTeamFieldValue(const NimblyWuJiangTeamAttribute& a, const std::string& field);

// The fields of the nine whose new value is above 0 and above the old one, in field order.
std::vector<NimblyAttributeChange> NimblyRisenFields(const NimblyWuJiangTeamAttribute* from,
                                                     const NimblyWuJiangTeamAttribute& to);

// A single-precision number as text: at most seven significant digits, no trailing zeros
// ("12.5", "100", "0.1"), the same on every build and locale.
std::string NimblyFloatText(float value);

// The texts a state's faction bonus text is made of, from the tables: a field's format of a value in
// force ("des") and of a locked value ("des1"), each already formatted with the value, and the
// unlock note of a title.
struct NimblyFactionBonusTexts {
  std::function<std::string(const std::string& field, int32_t value)> inForce;
  std::function<std::string(const std::string& field, int32_t value)> locked;
  std::function<std::string(int32_t titleSid)> unlockNote;
};

// The nine faction fields of a state's bonus rows, in the order the text lists them.
const std::vector<std::string>& NimblyFactionFieldNames();
int32_t NimblyFactionFieldValue(const NimblyStateAttribute& row, const std::string& field);

// A state's faction bonus text: rows whose title is above the state's attribute title are locked;
// a later row in force replaces an earlier one's value of a field; the lines of the values in force
// come first, then the locked rows' lines each with its unlock note. A text that starts with a line
// break is trimmed of white space at both ends. Null rows are skipped.
std::string NimblyFactionBonusText(const std::vector<std::shared_ptr<NimblyStateAttribute>>& rows,
                                   int32_t stateArrtributeSid, const NimblyFactionBonusTexts& texts);

}  // namespace conquest
