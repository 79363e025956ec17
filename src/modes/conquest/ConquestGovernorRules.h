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
#include "records/TimedModes.h"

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

// The token count "held/needed".
std::string NimblyJiangLingText(const NimblyWujiangTeamInfo& info);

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

// A general's bonus text in the governor detail: the "des" line of each of the nine team fields
// above 0, then for each percentage of the next title above 0 its "des1" line and the next title's
// unlock note; trimmed of white space at both ends when it starts or ends with a line break. Empty
// without an attribute record.
std::string NimblyWujiangBonusText(const NimblyWujiangTeamInfo& info, const NimblyFactionBonusTexts& texts);

// ---- the team-bonus panel ----

// The fifteen value labels of the team-bonus panel, in their order: the six flat team fields, the
// eight faction fields and defBao. The first three also carry their percentage.
const std::vector<std::string>& NimblyTeamPanelFields();
int32_t NimblyZlzyFieldValue(const NimblyZlzyAttribute& a, const std::string& field);
// The percentage field shown inside a panel label (only for the first three), else empty.
std::string NimblyPercentFieldOf(const std::string& field);

// A panel label's text for the record V: the integer; the first three followed by "\n+" and the
// percentage formatted by percentFormat when it is above 0; the faction fields formatted by it.
std::string NimblyTeamPlainText(const NimblyZlzyAttribute& v, const std::string& field,
                                const std::string& percentFormat);
// A panel label's text while counting from O to R at t (0 to 1): the linear value as the text of a
// single-precision number; the first three show R's value when O's equals it, followed by one line
// of R's percentage only when it is above 0 and differs from O's.
std::string NimblyTeamCountText(const NimblyZlzyAttribute& o, const NimblyZlzyAttribute& r, const std::string& field,
                                float t, const std::string& percentFormat);

// The arrow beside one of the first three labels going from O to R: kArrowUp when the flat value
// or its percentage rose, else kArrowDown when either fell, else empty (the arrow hidden).
inline constexpr const char* kArrowUp = "ui_zlzy_shangsheng";
inline constexpr const char* kArrowDown = "ui_zlzy_xiajiang";
std::string NimblyPairArrow(const NimblyZlzyAttribute& o, const NimblyZlzyAttribute& r, const std::string& field);

}  // namespace conquest
