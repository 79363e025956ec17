// The exclusive forge window against the items content's forge state: its two openings and the
// state fetched once per session, the weapon order and rows, the chosen weapon kept or returned to
// the first, the panels by state, the attribute rows, the merge that keeps the attribute list, a
// refused reply without a weapon, a forge that ends while no window is open, and bad states; the
// countdown text and the fast-forge price.
#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "generals/DetailSteps.h"
#include "platform/media/Camera.h"

namespace {

using forge_test::FW;

class ExclusiveForgeWindow : public forge_test::ForgeTest {};

TEST_F(ExclusiveForgeWindow, TheFeatureBarOpensTheFirstWeaponAndTheStateIsFetchedOncePerSession) {
  EnterForge();
  ASSERT_FALSE(HasFatalFailure());
  FW* w = OpenForge();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(server.Sent("ExclusiveForge"), 1u);
  // States 4, 3, 2, 0 with experience, 1, 0 without, -1, -2.
  EXPECT_EQ(Listed(w), (std::vector<std::string>{"wujiang_sample_4", "wujiang_sample_3", "wujiang_sample_2",
                                                 "wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_7",
                                                 "wujiang_sample_5", "wujiang_sample_6"}));
  ASSERT_TRUE(w->_currentWeapon);
  EXPECT_EQ(w->_currentWeapon, Cached("wujiang_sample_4")) << "the cached record itself";
  EXPECT_EQ(w->weaponList->NimblyCheckedValue(), w->_currentWeapon);
  EXPECT_EQ(FText("header/name"), "local_equip_exclusive_fangtian");
  EXPECT_TRUE(FText("header/owner").starts_with("e_tips_belong")) << FText("header/owner");
  EXPECT_EQ(Panels(), "attributes") << "nothing to do at the top level";
  EXPECT_EQ(w->_limitNum, 50);
  EXPECT_EQ(w->_maxQuenchingExp, 3000);
  EXPECT_EQ(w->_maxForgeLevel, 5);
  EXPECT_EQ(w->_forgeTotalTime, 7200000);
  // The two cameras of a current window.
  ASSERT_TRUE(w->weaponCam && w->selectedCam);
  auto* weaponCam = w->weaponCam->GetComponent<plat::Camera>();
  ASSERT_NE(weaponCam, nullptr);
  EXPECT_FALSE(weaponCam->orthographic);
  EXPECT_EQ(weaponCam->fieldOfView, 32);
  EXPECT_TRUE(w->selectedCam->GetComponent<plat::Camera>()->orthographic);
  EXPECT_TRUE(w->selectedCam->activeSelf());
  // The weapon display object by the player's level.
  EXPECT_TRUE(FShown("display"));
  Sys().unLockWeaponDisplayLevel = Player().Level + 1;
  w->NimblyDoShowUI();
  EXPECT_FALSE(FShown("display"));
  Sys().unLockWeaponDisplayLevel = 0;
  w->NimblyDoShowUI();
  // At the top forge level the rows show one value; the crit damage is a percentage.
  auto rows = w->attributeList->NimblyItems();
  ASSERT_EQ(rows.size(), 3u);
  auto* life = rows[0]->GetComponent<NimblyExclusiveForgeAttributeItem>();
  EXPECT_TRUE(life->singleLayout->activeSelf());
  EXPECT_FALSE(life->doubleLayout->activeSelf());
  EXPECT_EQ(life->nameLabel->text(), "life");
  EXPECT_EQ(life->singleValue->text(), "600");
  EXPECT_EQ(rows[2]->GetComponent<NimblyExclusiveForgeAttributeItem>()->singleValue->text(), "30%");
  // A tap on another weapon; the window opened without a general returns to the first at the next
  // show step.
  TapWeapon(w, "wujiang_sample_3");
  EXPECT_EQ(w->_currentWeapon, Cached("wujiang_sample_3"));
  EXPECT_EQ(Panels(), "attributes complete");
  w->NimblyDoShowUI();
  EXPECT_EQ(w->_currentWeapon, Cached("wujiang_sample_4"));
  // Opened again: answered from the cache.
  ASSERT_NE(OpenForge(), nullptr);
  EXPECT_EQ(server.Sent("ExclusiveForge"), 1u);
  // After logout the state is fetched again.
  Holder().NimblyClearForLogout();
  EXPECT_TRUE(Holder().NimblyGetExclusiveWeaponList().empty());
  ASSERT_NE(OpenForge(), nullptr);
  EXPECT_EQ(server.Sent("ExclusiveForge"), 2u);
}

TEST_F(ExclusiveForgeWindow, TheDetailWindowsGeneralIsChosenWhereverItStandsAndKept) {
  EnterForge();
  ASSERT_FALSE(HasFatalFailure());
  // The fifth weapon of the sorted list.
  FW* w = OpenForge("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->initWujiangName, "wujiang_sample_1");
  ASSERT_EQ(w->_currentWeapon, Cached("wujiang_sample_1"));
  EXPECT_EQ(w->weaponList->NimblyCheckedValue(), w->_currentWeapon);
  EXPECT_TRUE(w->weaponList->NimblyIsVisible(w->_currentWeapon)) << "scrolled into view";
  EXPECT_EQ(Panels(), "attributes forge");
  EXPECT_TRUE(FShown("forge/ForgeBtn"));
  // Two-value rows below the top level.
  auto* life = w->attributeList->NimblyItems()[0]->GetComponent<NimblyExclusiveForgeAttributeItem>();
  EXPECT_FALSE(life->singleLayout->activeSelf());
  EXPECT_EQ(life->formerValue->text(), "200");
  EXPECT_EQ(life->laterValue->text(), "300");
  // The rows: names with the forge level, and the hint of each state.
  struct Row {
    std::string general, name;
    bool notOpen, notGet, quenching, forging, complete;
  };
  const Row expected[] = {
      {"wujiang_sample_4", "[e2c9b7]local_equip_exclusive_fangtian[-][ffdf7f]+5[-]", false, false, false, false, false},
      {"wujiang_sample_3", "[e2c9b7]local_equip_exclusive_shuanggu[-][ffdf7f]+2[-]", false, false, false, false, true},
      {"wujiang_sample_2", "[e2c9b7]local_equip_exclusive_qinggang[-][ffdf7f]+1[-]", false, false, false, true, false},
      {"wujiang_sample_0", "[e2c9b7]local_equip_exclusive_qinglong[-]", false, false, true, false, false},
      {"wujiang_sample_7", "[e2c9b7]local_equip_exclusive_shuanggu[-]", false, false, false, false, false},
      {"wujiang_sample_5", "[e2c9b7]local_equip_exclusive_yitian[-]", false, true, false, false, false},
      {"wujiang_sample_6", "[e2c9b7]local_equip_exclusive_qinggang[-]", true, false, false, false, false},
  };
  size_t drawn = 0;
  for (const Row& r : expected) {
    SCOPED_TRACE(r.general);
    auto wpn = Cached(r.general);
    ASSERT_TRUE(wpn);
    EXPECT_EQ(NimblyExclusiveWeaponItem::NameText(*wpn), r.name);
    plat::SceneObject* o = w->weaponList->NimblyFindObjOfVal(wpn);
    if (!o) continue;  // a row out of the panel
    ++drawn;
    auto* row = o->GetComponent<NimblyExclusiveWeaponItem>();
    EXPECT_EQ(row->nameLabel->text(), r.name);
    EXPECT_EQ(row->notOpen->activeSelf(), r.notOpen);
    EXPECT_EQ(row->notGet->activeSelf(), r.notGet);
    EXPECT_EQ(row->quenching->activeSelf(), r.quenching);
    EXPECT_EQ(row->forging->activeSelf(), r.forging);
    EXPECT_EQ(row->forgeComplete->activeSelf(), r.complete);
  }
  EXPECT_GE(drawn, 4u);
  // A window opened with a general keeps its chosen weapon across show steps.
  TapWeapon(w, "wujiang_sample_0");
  ASSERT_EQ(w->_currentWeapon, Cached("wujiang_sample_0"));
  EXPECT_EQ(Panels(), "attributes quenching");
  w->NimblyDoShowUI();
  EXPECT_EQ(w->_currentWeapon, Cached("wujiang_sample_0"));
}

TEST_F(ExclusiveForgeWindow, AClaimMergesIntoTheSameAttributeListAndARefusalWithoutAWeaponKeepsIt) {
  EnterForge();
  ASSERT_FALSE(HasFatalFailure());
  FW* w = OpenForge("wujiang_sample_3");
  ASSERT_NE(w, nullptr);
  auto cached = Cached("wujiang_sample_3");
  const auto* list = &cached->exclusiveAttributes;
  const int32_t fightBefore = Holder().NimblyGetWuJiang("wujiang_sample_3")->fight;
  FClick("complete/ForgeCompleteBtn");
  ASSERT_TRUE(Replied("ForgeComplete"));
  EXPECT_EQ(&Cached("wujiang_sample_3")->exclusiveAttributes, list);
  ASSERT_EQ(cached->exclusiveAttributes.size(), 3u);
  EXPECT_EQ(cached->exclusiveAttributes[0]->formerAttribute, 400);
  EXPECT_EQ(cached->forgeLevel, 3);
  EXPECT_EQ(cached->weaponState, 0);
  EXPECT_EQ(Panels(), "attributes quenching");
  auto* row = w->attributeList->NimblyItems()[0]->GetComponent<NimblyExclusiveForgeAttributeItem>();
  EXPECT_EQ(row->formerValue->text(), "400");
  // The claim shows the fight gain of the general for a second of real time.
  EXPECT_TRUE(FShown("success"));
  EXPECT_EQ(FText("success/text"), "e_tips_forgeSuccess");
  EXPECT_TRUE(FShown("success/gain"));
  EXPECT_EQ(Holder().NimblyGetWuJiang("wujiang_sample_3")->fight, fightBefore + 200);
  EXPECT_EQ(FText("success/gain/label"), "+200");
  // It rises while shown, then hides.
  float highest = 0;
  ASSERT_TRUE(StepUntil([&] {
    if (w->successPanel->activeSelf()) highest = std::max(highest, w->successPanel->localPosition().y);
    return !FShown("success");
  }));
  EXPECT_GT(highest, 40.0f);

  // A refused quench carries no weapon: the cached weapon stays as it was, the key is passed on.
  items.ForceTips("Quenching", "e_tips_someRefusal");
  auto w0 = Cached("wujiang_sample_0");
  const auto before = plat::proto::Clone(*w0);
  std::string tips;
  auto req = std::make_shared<QuenchingReq>();
  req->wuJiangName = "wujiang_sample_0";
  Holder().NimblySendQuenchingReq(req, [&](std::string t) { tips = t; });
  ASSERT_TRUE(Replied("Quenching"));
  EXPECT_EQ(tips, "e_tips_someRefusal");
  EXPECT_TRUE(plat::proto::Equal(*w0, *before));
}

TEST_F(ExclusiveForgeWindow, AForgeThatEndsWhileNoWindowIsOpenShowsAsCompleteAndSwitchingAwayStopsTheCountdown) {
  EnterForge([](ExclusiveForgeResp& f) { f.exclusiveWeapons[2]->forgeRestTime = 3000; });
  ASSERT_FALSE(HasFatalFailure());
  bool fetched = false;
  Holder().NimblySendExclusiveForgeReq([&](std::shared_ptr<ExclusiveForgeResp>) { fetched = true; });
  ASSERT_TRUE(StepUntil([&] { return fetched; }));
  auto forging = Cached("wujiang_sample_2");
  ASSERT_EQ(forging->weaponState, 2);
  ASSERT_TRUE(StepUntil([&] { return forging->weaponState == 3; }, 20000)) << "the session's countdown";
  FW* w = OpenForge("wujiang_sample_2");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Panels(), "attributes complete");
  EXPECT_FALSE(w->countingDown);
  // A running forge counts down; switching to a quenching weapon stops it.
  auto other = Cached("wujiang_sample_3");
  other->weaponState = 2;
  other->forgeRestTime = 3725000;
  TapWeapon(w, "wujiang_sample_3");
  EXPECT_TRUE(w->countingDown);
  EXPECT_EQ(FText("forging/time"), "01:02:05");
  TapWeapon(w, "wujiang_sample_0");
  EXPECT_FALSE(w->countingDown);
  EXPECT_EQ(Panels(), "attributes quenching");
  // A forging weapon with no time left shows 00:00:00 until the session moves it on.
  other->forgeRestTime = 0;
  TapWeapon(w, "wujiang_sample_3");
  EXPECT_EQ(other->forgeRestTime, 1);
  EXPECT_EQ(FText("forging/time"), "00:00:00");
  ASSERT_TRUE(StepUntil([&] { return FShown("complete"); }, 20000));
  EXPECT_EQ(other->weaponState, 3);
}

TEST_F(ExclusiveForgeWindow, UnknownStatesAndMissingWeaponsShowNoPanelAndNeverCrash) {
  EnterForge([](ExclusiveForgeResp& f) {
    f.exclusiveWeapons.resize(2);
    f.exclusiveWeapons[0]->weaponState = 7;
    f.exclusiveWeapons[1]->weaponState = -5;
    f.exclusiveWeapons[1]->weaponName = "no_such_weapon";
  });
  ASSERT_FALSE(HasFatalFailure());
  FW* w = OpenForge("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->_currentWeapon, Cached("wujiang_sample_0"));
  EXPECT_EQ(Panels(), "") << "an unknown state shows no panel";
  EXPECT_FALSE(w->countingDown);
  // A weapon the tables lack: no title.
  TapWeapon(w, "wujiang_sample_1");
  EXPECT_EQ(w->_currentWeapon, Cached("wujiang_sample_1"));
  EXPECT_EQ(FText("header/name"), "");
  EXPECT_EQ(Panels(), "");
  // A general without a weapon: the warning and no detail.
  w->initWujiangName = "wujiang_sample_9";
  w->_currentWeapon = nullptr;
  log().Clear();
  w->NimblyDoShowUI();
  EXPECT_EQ(w->_currentWeapon, nullptr);
  EXPECT_TRUE(log().Contains(FW::kNoWeaponWarning)) << testing::PrintToString(log().texts());
  // An empty weapon list.
  Holder().NimblyGetExclusiveForgeInfo()->exclusiveWeapons.clear();
  w->initWujiangName.clear();
  log().Clear();
  w->NimblyDoShowUI();
  EXPECT_EQ(w->_currentWeapon, nullptr);
  EXPECT_TRUE(log().Contains(FW::kNoWeaponWarning));
  ASSERT_TRUE(w->weaponList->NimblyData());
  EXPECT_TRUE(w->weaponList->NimblyData()->empty());
}

// ---- the countdown text and the fast-forge price ----

TEST(ForgeCountdown, TheTimeLeftIsWrittenAsHoursMinutesAndSeconds) {
  const std::pair<int64_t, const char*> cases[] = {
      {3725000, "01:02:05"}, {36000000, "10:00:00"},   {59000, "00:00:59"}, {999, "00:00:00"},
      {1, "00:00:00"},       {360000000, "100:00:00"}, {600000, "00:10:00"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(FW::CountdownText(ms), text) << ms;
}

TEST(ForgeCountdown, TheFastForgePriceIsPerStartedMinuteAndNeverWraps) {
  struct Case {
    int64_t ms;
    int32_t perMinute;
    int32_t price;
  };
  const int64_t beyond = (int64_t{1} << 31) + 100;  // seconds past the 32-bit range (about 24.8 days)
  const Case cases[] = {
      {61000, 5, 10}, {60000, 5, 5}, {59000, 5, 5}, {900, 5, 0}, {0, 5, 0}, {3725000, 5, 315},
      // The seconds stop at the 32-bit limit: 35791394 whole minutes and 7 seconds.
      {beyond * 1000, 1, 35791395},
      // The product stops at the limit too.
      {beyond * 1000, 1000, 2147483647},
      {36000000, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FW::FastForgeCost(c.ms, c.perMinute), c.price) << c.ms << " x " << c.perMinute;
}

}  // namespace
