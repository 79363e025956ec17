// The governor records on the wire and in their copies, and the orderings and readings the governor
// centre and the appointment window make of them: list orders with their ties, the remove row, the
// faction tabs, the token bar, the risen fields of a title rise and the text of a count.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modes/conquest/ConquestGovernorRules.h"
#include "platform/proto/Record.h"
#include "records/Conquest.h"
#include "records/ConquestTavern.h"

namespace {

// Keyed by tag, so comparing two of these maps ignores the order in which the schema declares its
// fields. Two fields sharing a tag collapse into one entry, which leaves the map short and fails
// the size or equality checks below.
std::map<int, std::string> Tags(const plat::proto::RecordInfo& info) {
  std::map<int, std::string> out;
  for (const auto& f : info.fields) out[f.number] = f.name;
  return out;
}

// A governor record: name, faction, city, title, record id, tokens held and needed.
std::shared_ptr<NimblyWujiangTeamInfo> Gov(const std::string& name, int32_t country, int32_t city, int32_t title,
                                           int32_t id = 0, int32_t have = 0, int32_t need = 1) {
  auto r = std::make_shared<NimblyWujiangTeamInfo>();
  r->countryId = country;
  r->citySid = city;
  r->currentJiangLing = have;
  r->neddJiangLing = need;
  // The attribute record is created even for an empty name, so a test that needs a record without
  // one must build it directly instead of calling this helper.
  r->wuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
  r->wuJiangTeamAttribute->name = name;
  r->wuJiangTeamAttribute->titleSid = title;
  r->wuJiangTeamAttribute->id = id;
  return r;
}

// Turns a list into comparable text, with markers for entries that have no usable name. The
// faction -2 check must come before the name, because the remove row carries an attribute record
// with an empty name and would otherwise read as a placeholder.
std::vector<std::string> Names(const conquest::GovernorList& list) {
  std::vector<std::string> out;
  for (const auto& r : list)
    out.push_back(!r ? "<null>" : r->countryId == -2 ? "<remove>"
                                  : r->wuJiangTeamAttribute ? r->wuJiangTeamAttribute->name : "<none>");
  return out;
}

TEST(ConquestGovernorRecords, TheRecordsKeepTheServersTags) {
  const auto attr = Tags(NimblyWuJiangTeamAttribute::Schema());
  // Fatal, since the lookups below use at(), which throws on a missing tag. Only ten of the tags
  // are compared by name; the count covers the rest against additions and removals.
  ASSERT_EQ(attr.size(), 21u);
  const std::map<int, std::string> someAttr = {{1, "id"},          {2, "name"},   {3, "titleSid"},
                                               {4, "teamPhyAtk"},  {9, "teamCrit"}, {10, "teamPhyAtkPercent"},
                                               {12, "teamHpPercent"}, {13, "atkShu"}, {20, "defQun"},
                                               {21, "defBao"}};
  for (const auto& [tag, name] : someAttr) EXPECT_EQ(attr.at(tag), name) << tag;
  EXPECT_EQ(Tags(NimblyWujiangTeamInfo::Schema()),
            (std::map<int, std::string>{{1, "citySid"},
                                        {2, "countryId"},
                                        {3, "wuJiangTeamAttribute"},
                                        {4, "currentJiangLing"},
                                        {5, "neddJiangLing"},
                                        {6, "nextWuJiangTeamAttribute"}}));
  EXPECT_EQ(Tags(NimblyReqAppointedManager::Schema()),
            (std::map<int, std::string>{{1, "stateSid"}, {2, "citySid"}, {3, "wujiangName"}}));
  EXPECT_EQ(Tags(NimblyReqWujiangUpTitle::Schema()), (std::map<int, std::string>{{1, "wujiangName"}}));
  EXPECT_EQ(Tags(NimblyRespWujiangUpTitle::Schema()),
            (std::map<int, std::string>{{1, "success"}, {2, "wujiangTeamInfo"}, {3, "wujiangs"}, {4, "wujiangdetial"}}));
  EXPECT_EQ(Tags(NimblyWujiangTeamInfoResp::Schema()), (std::map<int, std::string>{{1, "WujiangTeamInfos"}}));
}

TEST(ConquestGovernorRecords, AGovernorListCrossesTheCodecWithItsAbsentNextTitle) {
  NimblyWujiangTeamInfoResp resp;
  auto top = Gov("GuanYu", 0, 12, 9, 4, -3, 2000000000);
  top->wuJiangTeamAttribute->atkShu = -5;  // negative values are carried as sent
  top->wuJiangTeamAttribute->defBao = 77;
  auto next = Gov("ZhangFei", 1, 0, 2);
  next->nextWuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
  next->nextWuJiangTeamAttribute->teamHpPercent = 15;
  // The third record leaves name, title and id at their defaults. Its attribute record must still
  // come back as a record and not as null, because the name check below dereferences it.
  resp.WujiangTeamInfos = {top, next, Gov("", 3, 0, 0)};
  auto back = plat::proto::Decode<NimblyWujiangTeamInfoResp>(plat::proto::Encode(resp));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->WujiangTeamInfos.size(), 3u);
  const NimblyWujiangTeamInfo& a = *back->WujiangTeamInfos[0];
  EXPECT_EQ(a.citySid, 12);
  EXPECT_EQ(a.currentJiangLing, -3);
  EXPECT_EQ(a.neddJiangLing, 2000000000);
  EXPECT_EQ(a.wuJiangTeamAttribute->atkShu, -5);
  EXPECT_EQ(a.wuJiangTeamAttribute->defBao, 77);
  // The first record never had a next title, and the decoder must leave that null instead of
  // making an empty record, since null is what tells an absent title from one full of zeros.
  EXPECT_EQ(a.nextWuJiangTeamAttribute, nullptr);
  ASSERT_NE(back->WujiangTeamInfos[1]->nextWuJiangTeamAttribute, nullptr);
  EXPECT_EQ(back->WujiangTeamInfos[1]->nextWuJiangTeamAttribute->teamHpPercent, 15);
  EXPECT_EQ(back->WujiangTeamInfos[2]->wuJiangTeamAttribute->name, "");
  EXPECT_TRUE(NimblyWujiangTeamInfoResp().WujiangTeamInfos.empty());
}

TEST(ConquestGovernorRecords, ACopySharesBothAttributeRecordsAndClearsAnAbsentNextTitle) {
  auto from = Gov("GuanYu", 2, 7, 5, 1, 10, 20);
  from->nextWuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
  NimblyWujiangTeamInfo to = *Gov("Old", 0, 1, 1);
  // Filled beforehand so that the copy has something to replace. With a null here, the second
  // copy's clearing would still be covered, but the first could not show an old next title giving
  // way to the new one.
  to.nextWuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
  to.CopyFrom(*from);
  EXPECT_EQ(to.countryId, 2);
  EXPECT_EQ(to.citySid, 7);
  EXPECT_EQ(to.currentJiangLing, 10);
  EXPECT_EQ(to.neddJiangLing, 20);
  // Compares pointers, not contents: after a copy both records refer to the same attributes, so a
  // change made through one is seen through the other.
  EXPECT_EQ(to.wuJiangTeamAttribute, from->wuJiangTeamAttribute);
  EXPECT_EQ(to.nextWuJiangTeamAttribute, from->nextWuJiangTeamAttribute);
  from->nextWuJiangTeamAttribute = nullptr;  // the last title: the copy loses its next title too
  to.CopyFrom(*from);
  EXPECT_EQ(to.nextWuJiangTeamAttribute, nullptr);
}

TEST(ConquestGovernorRecords, TheCentreOrdersByTitleThenRecordIdKeepingTiesInServerOrder) {
  // Higher titles come first, then higher record ids: e (3, 2) leads b and d (both 3, 1), which
  // keep their input order, then c (1, 9) and a (1, 5). The null entry is kept, not dropped, and
  // ends up behind every titled record.
  conquest::GovernorList list = {Gov("a", 0, 0, 1, 5), Gov("b", 0, 0, 3, 1), Gov("c", 0, 0, 1, 9),
                                 Gov("d", 0, 0, 3, 1), nullptr, Gov("e", 0, 0, 3, 2)};
  list.push_back(std::make_shared<NimblyWujiangTeamInfo>());  // no attribute record: title 0, id 0
  conquest::NimblySortWujiang(list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"e", "b", "d", "c", "a", "<null>", "<none>"}));
}

TEST(ConquestGovernorRecords, TheAppointmentOrderPutsTheBannedLastAndTheRemoveRowOnTop) {
  struct Case {
    const char* what;
    int32_t ban;
    bool hasGovernor;
    std::vector<std::string> want;
  };
  // City -1 sorts ahead of city 0, so free-lo leads throughout. The ban outranks the city:
  // ban-free has city 0 yet falls behind gov-8 when faction 1 is banned, and returns to second
  // place, its title 9 ahead of free-hi's 4, when the ban is -1.
  const std::vector<Case> cases = {
      {"banned faction 1 last, then city ascending, then title", 1, false,
       {"free-lo", "free-hi", "gov-3", "gov-8", "ban-free"}},
      {"a city with a governor gets the remove row", 1, true,
       {"<remove>", "free-lo", "free-hi", "gov-3", "gov-8", "ban-free"}},
      {"no faction banned: equal keys keep the server's order", -1, false,
       {"free-lo", "ban-free", "free-hi", "gov-3", "gov-8"}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, because the sort changes the list in place by removing a
    // placeholder and perhaps adding the remove row.
    conquest::GovernorList list = {Gov("gov-8", 0, 8, 9), Gov("ban-free", 1, 0, 9), Gov("", 2, 0, 9),
                                   Gov("free-lo", 2, -1, 1), Gov("gov-3", 3, 3, 1), Gov("free-hi", 0, 0, 4),
                                   Gov("", 0, 0, 0)};
    conquest::NimblySortForAppointment(list, c.ban, c.hasGovernor);
    std::vector<std::string> want = c.want;
    // only the first empty-name placeholder is removed; the second stays where it sorted
    auto names = Names(list);
    // Exactly one empty name must be left. None at all stops the test before erase() gets the end
    // iterator, and a second would survive the erase and break the comparison. Where the
    // placeholder sorted is not checked.
    auto it = std::find(names.begin(), names.end(), "");
    ASSERT_NE(it, names.end()) << c.what;
    names.erase(it);
    EXPECT_EQ(names, want) << c.what;
  }
  auto row = conquest::CreateEmptyType();
  EXPECT_EQ(row->countryId, -2);
  EXPECT_EQ(row->citySid, 0);
  ASSERT_NE(row->wuJiangTeamAttribute, nullptr);
  ASSERT_NE(row->nextWuJiangTeamAttribute, nullptr);
  // The two attribute records must be separate objects, or writing to one would change the other.
  EXPECT_NE(row->wuJiangTeamAttribute, row->nextWuJiangTeamAttribute);
  EXPECT_EQ(row->wuJiangTeamAttribute->name, "");
}

TEST(ConquestGovernorRecords, FactionTabsPickTheirGeneralsWithEnoughTokensFirst) {
  // Pages 3 to 6 map to factions 0 to 3, that is page minus 3. The pages below that range, 2 and
  // -1, fall back to faction 3.
  const std::vector<std::pair<int32_t, int32_t>> tabs = {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {2, 3}, {-1, 3}};
  for (const auto& [page, country] : tabs) EXPECT_EQ(conquest::NimblyCountryOfTab(page), country) << page;

  // Tab 4 selects faction 1, so "other" and the null entry drop out. "ready" holds 5 of 5 tokens
  // and leads despite its title 1. The rest follow by title, and hi (0 of 5) stays before hi2 (4
  // of 5), since a partial count earns no rank.
  conquest::GovernorList list = {Gov("lo", 1, 0, 1, 0, 0, 5), Gov("hi", 1, 0, 6, 0, 0, 5),
                                 Gov("other", 2, 0, 9, 0, 9, 1), Gov("ready", 1, 0, 1, 0, 5, 5),
                                 nullptr, Gov("hi2", 1, 0, 6, 0, 4, 5)};
  EXPECT_EQ(Names(conquest::NimblySelectWujiangInCountry(list, 4)),
            (std::vector<std::string>{"ready", "hi", "hi2", "lo"}));
  EXPECT_TRUE(conquest::NimblySelectWujiangInCountry(list, 3).empty());

  EXPECT_EQ(conquest::NimblyFirstCountryTab({}), 3);
  EXPECT_EQ(conquest::NimblyFirstCountryTab(list), 4);  // no faction 0: the first record's faction
  // Appended last on purpose: a faction 0 record anywhere in the list brings the first tab back to
  // 3, even though the first record still belongs to faction 1.
  list.push_back(Gov("shu", 0, 0, 0));
  EXPECT_EQ(conquest::NimblyFirstCountryTab(list), 3);
}

TEST(ConquestGovernorRecords, TheTokenBarAndTheMark) {
  struct Case {
    int32_t title, have, need;
    float bar;
    bool enough;
  };
  const int32_t maxTitle = 10;
  // The bar is have / need held within 0 to 1: 5/10 gives 0.5, 30/10 gives 1 and -4/10 gives 0. A
  // need of 0 or less gives a full bar without dividing. A title at or above the maximum gives 0
  // before the need is looked at, as 12 with 0/0 shows. The mark ignores the title and asks only
  // whether have reaches need.
  const std::vector<Case> cases = {
      {1, 5, 10, 0.5f, false}, {1, 10, 10, 1.0f, true},  {1, 30, 10, 1.0f, true},   {1, -4, 10, 0.0f, false},
      {1, 3, 0, 1.0f, true},   {1, 3, -2, 1.0f, true},   {10, 99, 10, 0.0f, true},  {12, 0, 0, 0.0f, true},
      {1, 2147483647, 1, 1.0f, true},
  };
  for (const Case& c : cases) {
    auto r = Gov("g", 0, 0, c.title, 0, c.have, c.need);
    EXPECT_FLOAT_EQ(conquest::NimblyJiangLingBar(*r, maxTitle), c.bar) << c.title << " " << c.have << "/" << c.need;
    EXPECT_EQ(conquest::NimblyHasEnoughJiangLing(*r), c.enough) << c.have << "/" << c.need;
  }
}

TEST(ConquestGovernorRecords, TheRisenFieldsFollowTheFieldOrderAndSkipFallsAndZeros) {
  NimblyWuJiangTeamAttribute from, to;
  from.teamPhyAtk = 10;
  to.teamPhyAtk = 20;
  from.teamHp = 50;
  to.teamHp = 40;  // fell
  to.teamHit = 0;  // unchanged zero
  from.teamCrit = -6;
  to.teamCrit = -1;  // rose but not above 0
  to.teamDodge = 3;
  to.teamHpPercent = 7;
  to.teamMogAtkPercent = 2;
  to.atkShu = 99;  // not one of the nine
  // A field is listed when its new value is both above the old one and above 0. The percent fields
  // were set in the opposite order above, so the result shows that the order is the function's
  // own.
  EXPECT_EQ(conquest::NimblyRisenFields(&from, to),
            (std::vector<NimblyAttributeChange>{{"teamPhyAtk", 10, 20},
                                                {"teamDodge", 0, 3},
                                                {"teamMogAtkPercent", 0, 2},
                                                {"teamHpPercent", 0, 7}}));
  // Without an old record each field starts from 0, so teamHp at 40 now counts as a rise and joins
  // the four above. teamCrit at -1 and teamHit at 0 still stay out.
  EXPECT_EQ(conquest::NimblyRisenFields(nullptr, to).size(), 5u);  // teamHp counts from 0
  EXPECT_TRUE(conquest::NimblyRisenFields(&to, to).empty());
}

TEST(ConquestGovernorRecords, ACountReadsAsAtMostSevenSignificantDigits) {
  // Trailing zeros and the sign of negative zero are dropped, and a seven-digit whole number is
  // written without an exponent. 33.333332 is cut to 33.33333, seven digits counted across the
  // decimal point.
  const std::vector<std::pair<float, std::string>> cases = {
      {12.5f, "12.5"}, {100.0f, "100"},   {0.1f, "0.1"},          {0.0f, "0"},        {-0.0f, "0"},
      {-3.25f, "-3.25"}, {1234567.0f, "1234567"}, {33.333332f, "33.33333"}, {1.0f / 3.0f, "0.3333333"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(conquest::NimblyFloatText(v), text) << v;
}

// Fields left at 0 show nothing in the text, so each row contributes only the values it names.
std::shared_ptr<NimblyStateAttribute> Row(int32_t title, int32_t atkShu, int32_t defBao = 0, int32_t atkWei = 0) {
  auto r = std::make_shared<NimblyStateAttribute>();
  r->titleSid = title;
  r->atkShu = atkShu;
  r->defBao = defBao;
  r->atkWei = atkWei;
  return r;
}

TEST(ConquestFactionBonusText, LaterRowsInForceReplaceAndLockedRowsFollowWithTheirNotes) {
  conquest::NimblyFactionBonusTexts texts;
  // The brackets and the note give each kind of text its own look, so the expected strings below
  // show which formatter handled a value.
  texts.inForce = [](const std::string& f, int32_t v) { return f + "+" + std::to_string(v); };
  texts.locked = [](const std::string& f, int32_t v) { return "(" + f + "+" + std::to_string(v) + ")"; };
  texts.unlockNote = [](int32_t title) { return "at title " + std::to_string(title); };
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<NimblyStateAttribute>> rows;
    int32_t stateTitle;
    std::string want;
  };
  // A row is in force when its title is at most the state's title. For one field a later row
  // replaces the earlier value, so 5 then 8 reads +8 and not +13, while a 0 leaves the earlier
  // value alone. Entries are separated by a blank line, with none left over at either end.
  const std::vector<Case> cases = {
      {"two rows in force setting atkShu: the later value only, trimmed", {Row(1, 5), Row(2, 8)}, 3, "atkShu+8"},
      {"a later row in force without atkShu keeps the earlier value", {Row(1, 5), Row(2, 0, 4)}, 2,
       "atkShu+5\n\ndefBao+4"},
      {"fields in field order, not row order", {Row(1, 0, 4), Row(1, 6, 0, 2)}, 1,
       "atkShu+6\n\natkWei+2\n\ndefBao+4"},
      {"locked rows after the rows in force, each field with its note", {Row(5, 9, 3), Row(1, 5)}, 1,
       "atkShu+5\n\n(atkShu+9)at title 5\n\n(defBao+3)at title 5"},
      {"nothing in force: the locked text, trimmed", {Row(4, 1)}, 0, "(atkShu+1)at title 4"},
      {"negative and zero values and null rows show nothing", {Row(1, -3), nullptr, Row(9, 0)}, 1, ""},
      {"no rows", {}, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(conquest::NimblyFactionBonusText(c.rows, c.stateTitle, texts), c.want) << c.what;
  // The row is in force and has a value to show, but with no formatters set the result is empty
  // text instead of a failed call.
  EXPECT_EQ(conquest::NimblyFactionBonusText({Row(1, 5)}, 1, conquest::NimblyFactionBonusTexts()), "");
}

}  // namespace
