// The relation rules of a bond and the bond records: levels to relation levels, favour stages,
// relation titles, the named attribute texts, the records on the wire and their copy rules.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "BondsFixture.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/ConquestTavern.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/Oracle.h"
#include "social/bonds/SwornHelper.h"

namespace {

// Boundary pairs pin the steps of ten: 9 gives 0 but 10 gives 1, and 39 gives 3 but 40 gives 4.
// Levels 50 and 55 stay at 4, and a negative level counts as 0.
TEST(SwornHelper, BondLevelsGiveRelationLevelsUpToFour) {
  const struct {
    int32_t level, relation;
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {39, 3}, {40, 4}, {50, 4}, {55, 4}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(SwornHelper::GetRelateLevel(c.level), c.relation) << c.level;
  // from a later index the count goes on from there
  EXPECT_EQ(SwornHelper::GetRelateLevel(5, 2), 2);
  // The second argument is a starting point, not an amount added: 35 from index 2 gives 3, the
  // same as from the beginning, while level 5 above could not fall below its start.
  EXPECT_EQ(SwornHelper::GetRelateLevel(35, 2), 3);
}

TEST(SwornHelper, FavourStagesUseIntegerFifthsAndFullFavourIsFive) {
  // Reaching the maximum exactly is what gives 5, so 0 of 0 counts as full, while 120 of 100
  // overshoots and drops to 0. One short of full, 99 of 100, is still stage 4.
  const struct {
    int32_t cur, max, stage;
  } cases[] = {{0, 100, 0}, {19, 100, 0}, {20, 100, 1}, {99, 100, 4}, {100, 100, 5}, {120, 100, 0},
               // integer division: with 7 needed the fifths start at 0, 1, 2, 4, 5
               {1, 7, 1}, {3, 7, 2}, {4, 7, 3}, {6, 7, 4}, {-1, 100, 0}, {0, 0, 5}};
  for (const auto& c : cases) {
    auto f = std::make_shared<NimblyFavorInfo>();
    f->curDegree = c.cur;
    f->maxDegree = c.max;
    EXPECT_EQ(SwornHelper::GetBeforeSwornResultInfo(f), c.stage) << c.cur << "/" << c.max;
  }
  // A missing favour record reads as stage 0, the same as no favour gained.
  EXPECT_EQ(SwornHelper::GetBeforeSwornResultInfo(nullptr), 0);
  // The result matches 3 * 100 / 7 = 42.86 with the fraction dropped.
  EXPECT_EQ(SwornHelper::GetFavorValue(3, 100, 7), 42);
  EXPECT_EQ(SwornHelper::GetFavorValue(-3, 100, 7), -42);  // truncated towards zero
  // A zero last argument gives 0 instead of a division by zero.
  EXPECT_EQ(SwornHelper::GetFavorValue(3, 100, 0), 0);
}

TEST(SwornHelper, RelationTitlesFollowTheSexAndAnyOtherSexHasNone) {
  SysDelegate::getLocalStr = [](const std::string& key) { return "<" + key + ">"; };
  EXPECT_EQ(SwornHelper::GetRelationTxt(9, 0), "<MaleRelation_0>");
  // Bond level 25 is first turned into relation level 2, which becomes the key's suffix.
  EXPECT_EQ(SwornHelper::GetRelationTxt(25, 1), "<FemaleRelation_2>");
  // The bracketing lookup would turn even an empty key into "<>", so a plain empty string means no
  // looked-up text was returned.
  EXPECT_EQ(SwornHelper::GetRelationTxt(45, 2), "");
  EXPECT_EQ(SwornHelper::GetRelationTxt(45, -1), "");
  // The hook is static and outlives this test, so it is cleared before another test can see it.
  SysDelegate::getLocalStr = nullptr;
}

TEST(BondRecords, TheBondRecordsReadAndWriteAsTheServerDoes) {
  records_test::Oracle& oracle = records_test::Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  // The second argument is a null pointer that only carries the record type for decltype; it is
  // never dereferenced. A failed ASSERT inside the lambda leaves just that call, so the remaining
  // records are still checked.
  auto check = [&](const plat::proto::RecordInfo& info, auto* tag) {
    using R = std::remove_pointer_t<decltype(tag)>;
    SCOPED_TRACE(info.name);
    const plat::Bytes theirs = records_test::Oracle::Serialize(*oracle.Filled(info));
    auto ours = plat::proto::Decode<R>(theirs);
    ASSERT_TRUE(ours);
    // The round trip is judged by field: the oracle names those that differ between our re-encoded
    // bytes and its own, and an empty set means nothing was lost or altered.
    EXPECT_EQ(oracle.DifferingFields(info, plat::proto::Encode(*ours), theirs), std::set<std::string>{});
  };
  check(InitSwornResp::Schema(), static_cast<InitSwornResp*>(nullptr));
  check(SwornResp::Schema(), static_cast<SwornResp*>(nullptr));
  check(SwornTalkResp::Schema(), static_cast<SwornTalkResp*>(nullptr));
  check(SwornDrinkOrSleepReq::Schema(), static_cast<SwornDrinkOrSleepReq*>(nullptr));
  check(SwornDrinkOrSleepResp::Schema(), static_cast<SwornDrinkOrSleepResp*>(nullptr));
  check(PrestigeLevelUpResp::Schema(), static_cast<PrestigeLevelUpResp*>(nullptr));
  check(BiographyReq::Schema(), static_cast<BiographyReq*>(nullptr));
  check(BiographyResp::Schema(), static_cast<BiographyResp*>(nullptr));
  check(SwornTeamAddValue::Schema(), static_cast<SwornTeamAddValue*>(nullptr));
  check(AfterSwornInfo::Schema(), static_cast<AfterSwornInfo*>(nullptr));
  check(AttributeItems::Schema(), static_cast<AttributeItems*>(nullptr));
}

TEST(BondRecords, ACopyRebuildsTheListsKeepsThePreferencesObjectAndAnAbsentPrestigeChangesNothing) {
  AfterSwornInfo into;
  // Keeps the original pointer so that the test can tell an update in place from a replaced
  // object.
  auto prefer = into.prefer;
  auto oldProperty = std::make_shared<AddProperty>();
  // The target starts with an entry of its own, so a copy that appended would leave two properties
  // instead of one.
  into.addProperties = {oldProperty};
  AfterSwornInfo from;
  from.curSwornLevel = 12;
  from.maxSwornLevel = 50;
  from.curSwornExp = 30;
  from.nextSwornExp = 100;
  from.maxDailyDrinkOrSleepCount = 10;
  from.curDailyDrinkOrSleepCount = 4;
  auto p = std::make_shared<AddProperty>();
  p->type = 8;
  p->addValue = 0.25f;
  from.addProperties = {p};
  auto chapter = std::make_shared<BiographyInfo>();
  chapter->id = 3;
  chapter->status = 1;
  // A reward nested in the chapter shows whether the copy goes below the first level of lists.
  chapter->rewards = {std::make_shared<NimblyRewardItem>()};
  from.biographies = {chapter};
  auto like = std::make_shared<Preference>();
  like->itemOrTypeID = "gift_1";
  like->status = true;
  from.prefer->likeItems = {like};
  into.CopyFrom(from);
  EXPECT_EQ(into.curSwornLevel, 12);
  EXPECT_EQ(into.maxSwornLevel, 50);
  EXPECT_EQ(into.curSwornExp, 30);
  EXPECT_EQ(into.nextSwornExp, 100);
  EXPECT_EQ(into.maxDailyDrinkOrSleepCount, 10);
  EXPECT_EQ(into.curDailyDrinkOrSleepCount, 4);
  ASSERT_EQ(into.addProperties.size(), 1u);
  EXPECT_NE(into.addProperties[0], p);  // copies, not the source's objects
  EXPECT_NE(into.addProperties[0], oldProperty);
  EXPECT_EQ(into.addProperties[0]->type, 8);
  ASSERT_EQ(into.biographies.size(), 1u);
  EXPECT_NE(into.biographies[0], chapter);
  EXPECT_EQ(into.biographies[0]->id, 3);
  ASSERT_EQ(into.biographies[0]->rewards.size(), 1u);
  EXPECT_NE(into.biographies[0]->rewards[0], chapter->rewards[0]);
  EXPECT_EQ(into.prefer, prefer);  // copied in place
  ASSERT_EQ(prefer->likeItems.size(), 1u);
  EXPECT_NE(prefer->likeItems[0], like);
  EXPECT_EQ(prefer->likeItems[0]->itemOrTypeID, "gift_1");
  EXPECT_TRUE(prefer->likeItems[0]->status);

  PrestigeInfo prestige;
  prestige.prestige = 4;
  prestige.crit = 40;
  prestige.defCrit = 20;
  // The fields hold non-zero values beforehand, so a copy that reset them on null would be
  // noticed.
  prestige.CopyFrom(std::shared_ptr<PrestigeInfo>());
  EXPECT_EQ(prestige.prestige, 4);
  EXPECT_EQ(prestige.crit, 40);
  EXPECT_EQ(prestige.defCrit, 20);
}

// The named attribute texts read "descendant_addValue" from the packed sample tables.
using SwornHelperTables = bonds_test::BondsTest;

TEST_F(SwornHelperTables, TheRowsFormatTheValueTruncatedTowardsZero) {
  ASSERT_TRUE(Boot());
  // The plus sign is put before the number whatever its sign, hence "+-2" for -2.9, and 0.4 still
  // prints "+0". The life row's short column and an unknown name both give an empty text.
  const struct {
    const char* name;
    float value;
    const char* column;
    const char* text;
  } cases[] = {{"attack", 2.9f, "name", "Attack +2"},  {"attack", -2.9f, "name", "Attack +-2"},
               {"attack", 0.4f, "short", "+0"},        {"life", 7.0f, "short", ""},
               {"unknown", 3.0f, "name", ""}};
  for (const auto& c : cases) {
    AttributeItems item;
    item.name = c.name;
    item.value = c.value;
    // The "name" rows go through AddValueLog, the others through AddValue with their column. The
    // std::string wrapper makes this compare characters rather than pointers.
    EXPECT_EQ(std::string(c.column) == "name" ? attribute_items::AddValueLog(item) : attribute_items::AddValue(item, c.column),
              c.text)
        << c.name << " " << c.value << " " << c.column;
  }
}

}  // namespace
