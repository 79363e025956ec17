/*
 * Holds the rules behind the governor screens, apart from any widget: ordering and filtering lists
 * of generals, reading attributes by field name, and composing bonus and count texts. The ordered
 * name lists decide which fields are visited and in what order, and the value functions look each
 * name up in a table of member pointers. The text functions build on both, skip bonuses that are
 * not positive, and take their wording from the caller's callbacks or format. No mutable state is
 * kept between calls; the sort functions change the caller's list in place.
 */
#include "modes/conquest/ConquestGovernorRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/Format.h"
#include "core/MyTween.h"

namespace conquest {
namespace {

// A null record or one without attributes counts as title 0, which lets the comparators below
// order lists with gaps without a check of their own.
int32_t TitleOf(const std::shared_ptr<NimblyWujiangTeamInfo>& r) {
  return r && r->wuJiangTeamAttribute ? r->wuJiangTeamAttribute->titleSid : 0;
}

int32_t IdOf(const std::shared_ptr<NimblyWujiangTeamInfo>& r) {
  return r && r->wuJiangTeamAttribute ? r->wuJiangTeamAttribute->id : 0;
}

// The value of the named field through a table of (name, member) pairs; 0 for an unknown name.
template <typename R, size_t N>
int32_t ValueOf(const R& r, const std::pair<const char*, int32_t R::*> (&table)[N], const std::string& field) {
  // The field is a std::string, so this compares the text and not the pointers. The 0 returned for
  // an unknown name looks like a real zero, and the texts that skip values of 0 or less leave such
  // a field out silently.
  for (const auto& [name, member] : table)
    if (field == name) return r.*member;
  return 0;
}

// The text without white space at either end.
std::string Trimmed(const std::string& text) {
  const char* ws = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(ws);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(ws) - first + 1);
}

bool EmptyName(const std::shared_ptr<NimblyWujiangTeamInfo>& r) {
  return !r || !r->wuJiangTeamAttribute || r->wuJiangTeamAttribute->name.empty();
}

}  // namespace

// Highest title first, then highest id. Entries equal in both keep their order, as the sort is
// stable.
void NimblySortWujiang(GovernorList& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (TitleOf(a) != TitleOf(b)) return TitleOf(a) > TitleOf(b);
    return IdOf(a) > IdOf(b);
  });
}

void NimblySortForAppointment(GovernorList& list, int32_t banCountryId, bool isExitWujiang) {
  std::stable_sort(list.begin(), list.end(), [banCountryId](const auto& a, const auto& b) {
    const bool banA = a && a->countryId == banCountryId;
    const bool banB = b && b->countryId == banCountryId;
    // When exactly one of the two is from the banned country, the other goes first, so banned
    // generals gather at the end. Within each group the lower city id leads, so city 0 comes
    // before city 3, and then the higher title.
    if (banA != banB) return banB;
    const int32_t cityA = a ? a->citySid : 0;
    const int32_t cityB = b ? b->citySid : 0;
    if (cityA != cityB) return cityA < cityB;
    return TitleOf(a) > TitleOf(b);
  });
  // Only the first entry without a name is removed, and this happens before the insert, so a
  // placeholder added here is not the one erased. Inserting after the sort is what keeps it at the
  // front.
  auto empty = std::find_if(list.begin(), list.end(), EmptyName);
  if (empty != list.end()) list.erase(empty);
  if (isExitWujiang) list.insert(list.begin(), CreateEmptyType());
}

std::shared_ptr<NimblyWujiangTeamInfo> CreateEmptyType() {
  auto r = std::make_shared<NimblyWujiangTeamInfo>();
  // NimblyCountryOfTab yields only 0 to 3, so an entry with -2 is not picked by
  // NimblySelectWujiangInCountry. Both attribute records are created so that readers find them
  // present.
  r->countryId = -2;
  r->wuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
  r->nextWuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
  return r;
}

int32_t NimblyCountryOfTab(int32_t pageIndex) {
  // Tabs 3, 4 and 5 give countries 0, 1 and 2; any other index gives country 3.
  return pageIndex >= 3 && pageIndex <= 5 ? pageIndex - 3 : 3;
}

int32_t NimblyFirstCountryTab(const GovernorList& list) {
  if (list.empty()) return 3;
  // Country 0 has priority wherever it stands in the list. Without it the first entry decides: a
  // front entry of country 2 opens tab 5. An empty list or a null front falls back to tab 3.
  for (const auto& r : list)
    if (r && r->countryId == 0) return 3;
  return list.front() ? list.front()->countryId + 3 : 3;
}

GovernorList NimblySelectWujiangInCountry(const GovernorList& list, int32_t pageIndex) {
  const int32_t country = NimblyCountryOfTab(pageIndex);
  GovernorList out;
  for (const auto& r : list)
    if (r && r->countryId == country) out.push_back(r);
  // Sorts the new list, so the caller's order stays as it was; the records themselves are shared
  // by both.
  SortWujiangInfo(out);
  return out;
}

bool NimblyHasEnoughJiangLing(const NimblyWujiangTeamInfo& info) {
  return info.currentJiangLing >= info.neddJiangLing;
}

void SortWujiangInfo(GovernorList& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    const bool enoughA = a && NimblyHasEnoughJiangLing(*a);
    const bool enoughB = b && NimblyHasEnoughJiangLing(*b);
    // Generals with enough come first whatever their title; the title, highest first, decides only
    // within each group.
    if (enoughA != enoughB) return enoughA;
    return TitleOf(a) > TitleOf(b);
  });
}

float NimblyJiangLingBar(const NimblyWujiangTeamInfo& info, int32_t maxTitle) {
  const int32_t title = info.wuJiangTeamAttribute ? info.wuJiangTeamAttribute->titleSid : 0;
  // The order of the checks matters: at the highest title the bar is empty even if the need is 0,
  // and the check for a need of 0 or less keeps the division below from dividing by zero.
  // Otherwise 30 of 120 gives 0.25, and 150 of 120 is cut to 1.
  if (title >= maxTitle) return 0.0f;
  if (info.neddJiangLing <= 0) return 1.0f;
  const double v = static_cast<double>(info.currentJiangLing) / static_cast<double>(info.neddJiangLing);
  return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

std::string NimblyJiangLingText(const NimblyWujiangTeamInfo& info) {
  return std::to_string(info.currentJiangLing) + "/" + std::to_string(info.neddJiangLing);
}

const std::vector<std::string>& NimblyTeamFieldNames() {
  // This order is also the order of the lines in the bonus text and of the entries from
  // NimblyRisenFields. A name added here needs a pair in the table of NimblyTeamFieldValue, or it
  // reads as 0.
  static const std::vector<std::string> names = {
      "teamPhyAtk", "teamMogAtk", "teamHp", "teamHit", "teamDodge", "teamCrit",
      "teamPhyAtkPercent", "teamMogAtkPercent", "teamHpPercent"};
  return names;
}

int32_t NimblyTeamFieldValue(const NimblyWuJiangTeamAttribute& a, const std::string& field) {
  using A = NimblyWuJiangTeamAttribute;
  static const std::pair<const char*, int32_t A::*> kFieldsOf[] = {
      {"teamPhyAtk", &A::teamPhyAtk}, {"teamMogAtk", &A::teamMogAtk}, {"teamHp", &A::teamHp},
      {"teamHit", &A::teamHit}, {"teamDodge", &A::teamDodge}, {"teamCrit", &A::teamCrit},
      {"teamPhyAtkPercent", &A::teamPhyAtkPercent}, {"teamMogAtkPercent", &A::teamMogAtkPercent},
      {"teamHpPercent", &A::teamHpPercent}};
  return ValueOf(a, kFieldsOf, field);
}

std::vector<NimblyAttributeChange> NimblyRisenFields(const NimblyWuJiangTeamAttribute* from,
                                                     const NimblyWuJiangTeamAttribute& to) {
  std::vector<NimblyAttributeChange> out;
  for (const std::string& f : NimblyTeamFieldNames()) {
    // Without an earlier record everything counts from 0, so each positive field is reported as
    // risen. A rise from -5 to 0 is left out, because the new value must be positive as well.
    const int32_t before = from ? NimblyTeamFieldValue(*from, f) : 0;
    const int32_t after = NimblyTeamFieldValue(to, f);
    if (after > 0 && after > before) out.push_back({f, before, after});
  }
  return out;
}

std::string NimblyFloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to 0.0f, so this assignment replaces it with the positive one and
  // the sign is not printed.
  if (value == 0.0f) value = 0.0f;  // no "-0"
  char buf[48];
  // Seven significant digits in general form: 12.5 stays "12.5", while 10000000 becomes "1e+07".
  // The longest such text is far shorter than the buffer, so the result's error code is not
  // examined.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, res.ptr);
}

const std::vector<std::string>& NimblyFactionFieldNames() {
  static const std::vector<std::string> names = {"atkShu", "defShu", "atkWei", "defWei", "atkWu",
                                                 "defWu",  "atkQun", "defQun", "defBao"};
  return names;
}

int32_t NimblyFactionFieldValue(const NimblyStateAttribute& row, const std::string& field) {
  using S = NimblyStateAttribute;
  static const std::pair<const char*, int32_t S::*> kFieldsOf[] = {
      {"atkShu", &S::atkShu}, {"defShu", &S::defShu}, {"atkWei", &S::atkWei},
      {"defWei", &S::defWei}, {"atkWu", &S::atkWu},   {"defWu", &S::defWu},
      {"atkQun", &S::atkQun}, {"defQun", &S::defQun}, {"defBao", &S::defBao}};
  return ValueOf(row, kFieldsOf, field);
}

std::string NimblyFactionBonusText(const std::vector<std::shared_ptr<NimblyStateAttribute>>& rows,
                                   int32_t stateArrtributeSid, const NimblyFactionBonusTexts& texts) {
  const std::vector<std::string>& fields = NimblyFactionFieldNames();
  std::vector<int32_t> current(fields.size(), 0);
  std::string lockedText;
  for (const auto& row : rows) {
    if (!row) continue;
    // A row is in force when its title is at or below the given one. With 3 given, rows of title 1
    // and 3 apply and a row of title 4 is locked.
    const bool locked = row->titleSid > stateArrtributeSid;
    const std::string note = locked && texts.unlockNote ? texts.unlockNote(row->titleSid) + "\n" : std::string();
    for (size_t i = 0; i < fields.size(); ++i) {
      const int32_t v = NimblyFactionFieldValue(*row, fields[i]);
      if (v <= 0) continue;
      if (!locked) {
        // A later row in force replaces the value rather than adding to it: 5 and then 8 gives 8.
        // The result therefore depends on the order of the rows. A value of 0 or less never gets
        // here and leaves the earlier one standing.
        current[i] = v;
      } else {
        // Locked bonuses are written out row by row, without merging, and gathered separately so
        // that they follow all the bonuses in force.
        lockedText += "\n";
        if (texts.locked) lockedText += texts.locked(fields[i], v);
        lockedText += note;
      }
    }
  }
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (current[i] <= 0) continue;
    text += "\n";
    if (texts.inForce) text += texts.inForce(fields[i], current[i]);
    text += "\n";
  }
  text += lockedText;
  // Both kinds of entry begin with a line break, so any text that is not empty is trimmed. Two
  // bonuses A and B in force build "\nA\n\nB\n" and come out as "A\n\nB".
  return text.starts_with("\n") ? Trimmed(text) : text;
}

std::string NimblyWujiangBonusText(const NimblyWujiangTeamInfo& info, const NimblyFactionBonusTexts& texts) {
  if (!info.wuJiangTeamAttribute) return std::string();
  std::string text;
  for (const std::string& f : NimblyTeamFieldNames()) {
    const int32_t v = NimblyTeamFieldValue(*info.wuJiangTeamAttribute, f);
    if (v <= 0) continue;
    if (texts.inForce) text += texts.inForce(f, v);
    text += "\n";
  }
  if (const auto& next = info.nextWuJiangTeamAttribute) {
    const std::string note = texts.unlockNote ? texts.unlockNote(next->titleSid) : std::string();
    // From the next title only the three percent fields are listed, each followed by the unlock
    // note on its own line. The flat fields of that record do not appear.
    for (const char* f : {"teamPhyAtkPercent", "teamMogAtkPercent", "teamHpPercent"}) {
      const int32_t v = NimblyTeamFieldValue(*next, f);
      if (v <= 0) continue;
      if (texts.locked) text += texts.locked(f, v);
      text += "\n" + note + "\n";
    }
  }
  return text.starts_with("\n") || text.ends_with("\n") ? Trimmed(text) : text;
}

const std::vector<std::string>& NimblyTeamPanelFields() {
  static const std::vector<std::string> names = {"teamPhyAtk", "teamMogAtk", "teamHp", "teamHit", "teamDodge",
                                                 "teamCrit",   "atkShu",     "defShu", "atkWei",  "defWei",
                                                 "atkWu",      "defWu",      "atkQun", "defQun",  "defBao"};
  return names;
}

int32_t NimblyZlzyFieldValue(const NimblyZlzyAttribute& a, const std::string& field) {
  using Z = NimblyZlzyAttribute;
  static const std::pair<const char*, int32_t Z::*> kFieldsOf[] = {
      {"teamPhyAtk", &Z::teamPhyAtk}, {"teamMogAtk", &Z::teamMogAtk}, {"teamHp", &Z::teamHp},
      {"teamHit", &Z::teamHit}, {"teamDodge", &Z::teamDodge}, {"teamCrit", &Z::teamCrit},
      {"teamPhyAtkPercent", &Z::teamPhyAtkPercent}, {"teamMogAtkPercent", &Z::teamMogAtkPercent},
      {"teamHpPercent", &Z::teamHpPercent}, {"atkShu", &Z::atkShu}, {"defShu", &Z::defShu},
      {"atkWei", &Z::atkWei}, {"defWei", &Z::defWei}, {"atkWu", &Z::atkWu}, {"defWu", &Z::defWu},
      {"atkQun", &Z::atkQun}, {"defQun", &Z::defQun}, {"defBao", &Z::defBao}};
  return ValueOf(a, kFieldsOf, field);
}

std::string NimblyPercentFieldOf(const std::string& field) {
  // Only these three fields have a percent partner; an empty result tells the callers there is
  // none.
  if (field == "teamPhyAtk" || field == "teamMogAtk" || field == "teamHp") return field + "Percent";
  return std::string();
}

namespace {

bool IsFactionField(const std::string& field) {
  const auto& f = NimblyFactionFieldNames();
  // defBao is in the faction list but is excluded here, so the texts below print it as a bare
  // number and not through the percent format.
  return field != "defBao" && std::find(f.begin(), f.end(), field) != f.end();
}

std::string Formatted(const std::string& format, const std::string& value) { return StringFormatArgs(format, value); }

}  // namespace

std::string NimblyTeamPlainText(const NimblyZlzyAttribute& v, const std::string& field,
                                const std::string& percentFormat) {
  const std::string value = std::to_string(NimblyZlzyFieldValue(v, field));
  if (IsFactionField(field)) return Formatted(percentFormat, value);
  const std::string percent = NimblyPercentFieldOf(field);
  // A pair shows the percent on a second line only when it is positive: teamHp 300 with
  // teamHpPercent 5 gives "300", then "+" and the formatted 5.
  if (!percent.empty() && NimblyZlzyFieldValue(v, percent) > 0)
    return value + "\n+" + Formatted(percentFormat, std::to_string(NimblyZlzyFieldValue(v, percent)));
  return value;
}

std::string NimblyTeamCountText(const NimblyZlzyAttribute& o, const NimblyZlzyAttribute& r, const std::string& field,
                                float t, const std::string& percentFormat) {
  const int32_t from = NimblyZlzyFieldValue(o, field);
  const int32_t to = NimblyZlzyFieldValue(r, field);
  // The progress is clamped first, so a t of 1.2 gives the same text as 1.
  const std::string at = NimblyFloatText(
      LocalUtils::Animations::MyTween::Linear(static_cast<float>(from), static_cast<float>(to), std::clamp(t, 0.0f, 1.0f)));
  if (IsFactionField(field)) return Formatted(percentFormat, at);
  const std::string percent = NimblyPercentFieldOf(field);
  if (percent.empty()) return at;
  // An unchanged value is written from the integer and so avoids the seven-digit limit of the
  // float text.
  std::string text = from != to ? at : std::to_string(to);
  const int32_t pFrom = NimblyZlzyFieldValue(o, percent);
  const int32_t pTo = NimblyZlzyFieldValue(r, percent);
  // The percent is not counted up: the new value appears at once, and only if it changed and is
  // positive. NimblyTeamPlainText, in contrast, also shows an unchanged one.
  if (pTo > 0 && pTo != pFrom) text += "\n+" + Formatted(percentFormat, std::to_string(pTo));
  return text;
}

std::string NimblyPairArrow(const NimblyZlzyAttribute& o, const NimblyZlzyAttribute& r, const std::string& field) {
  const std::string percent = NimblyPercentFieldOf(field);
  if (percent.empty()) return std::string();
  const int32_t f0 = NimblyZlzyFieldValue(o, field), f1 = NimblyZlzyFieldValue(r, field);
  const int32_t p0 = NimblyZlzyFieldValue(o, percent), p1 = NimblyZlzyFieldValue(r, percent);
  // A rise in either value wins over a fall in the other: flat 100 to 90 with percent 5 to 6 still
  // gives the up arrow. Down needs at least one fall and no rise.
  if (f1 > f0 || p1 > p0) return kArrowUp;
  if (f1 < f0 || p1 < p0) return kArrowDown;
  return std::string();
}

}  // namespace conquest
