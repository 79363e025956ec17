// The break-up side of the weapon upgrade panel inside the general detail window, against the
// sample server's equipment commands: the precheck's refusals in their order (one slot and all
// slots), the requests, the replies by status, the sequences after a success on the weapon and on
// the other slots, the sound when the three pieces match; and the general break-up popup: its
// backdrop's collider during the entrance and the effect, the contents, the effect of each break
// level, and the hint queries of the panel and the detail window across openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WeaponPanelFixture.h"
#include "generals/GeneralTables.h"
#include "generals/SkillUpgradeNimblyUIManager.h"
#include "generals/WuJiangDetailWuJiangItem.h"
#include "generals/WuJiangDetailWuJiangList.h"
#include "generals/WuJiangFight.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/GeneralRequests.h"
#include "ui/UI3DFX.h"

namespace {

class WeaponBreakup : public equipment_test::WeaponPanelTest {
 protected:
  static constexpr const char* kBreakup = "Main/BreakupBtn";
  static constexpr const char* kAllBreakup = "Main/AllBreakUpBtn";

  // The weapon at break level `weapon`, the cloth and accessory at `others`; every need held twice
  // over, the general's level enough for every slot; in the caches and on the server.
  void SetBreakLevels(int32_t weapon, int32_t others) {
    g->weapon->detail->breakLevel = weapon;
    g->cloth->detail->breakLevel = g->accessory->detail->breakLevel = others;
    SetNeeds();
    Bag("iron_ore", 12);
    for (const char* stone : {"weapon_stone", "cloth_stone", "jade_stone"}) Bag(stone, 2);
    PushToServer();
    panel->NimblyLoadValue();
  }
  plat::BoxCollider* ShadowCollider() {
    plat::SceneObject* o = panel->shadow.get();
    return o ? o->GetComponent<plat::BoxCollider>() : nullptr;
  }
  float GameNow() { return clock().time(); }
  float RealNow() { return clock().realtimeSinceStartup(); }
  // The window's hooks the panel runs, counted (and still run); the real time of each UI sound.
  void CountHooks() {
    SysDelegate::playUISound = [this](const std::string& name) {
      sounds.push_back(name);
      soundTimes.push_back(RealNow());
    };
    auto weaponUp = panel->afterWeaponUp;
    panel->afterWeaponUp = [this, weaponUp] {
      ++weaponUps;
      weaponUpAt = GameNow();
      if (weaponUp) weaponUp();
    };
    auto refresh = panel->onPropUpdate;
    panel->onPropUpdate = [this, refresh] {
      ++refreshes;
      if (refresh) refresh();
    };
  }
  bool PopupShown() { return PanelShown("Success/success"); }
  // Waits until a success sequence has ended, closing its popup once the popup takes the click.
  void FinishSequence() {
    ASSERT_TRUE(
        StepUntil([&] { return !PanelShown("Success/stretch") || (PopupShown() && ShadowCollider()->enabled()); }));
    if (PopupShown()) PanelClick("Success/shadow");
    EXPECT_FALSE(PanelShown("Success/stretch"));
  }
  bool Condition(const char* name) { return w->Handlers().Holds(*w, name, nullptr); }

  int weaponUps = 0;
  int refreshes = 0;
  float weaponUpAt = 0;
  std::vector<float> soundTimes;
};

// ---- the precheck ----

TEST_F(WeaponBreakup, RefusalsComeInTheirOrderAndSendNothing) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* button;
    std::string toast;  // empty: sent
  };
  const Case cases[] = {
      {"below the level (the stage short too)", [&] { Sys().weaponupLevel = 41, Sys().weaponupLevelId = 99999; },
       kBreakup, "weaponupUnlock 41"},
      {"below the level, all slots", [&] { Sys().weaponupLevel = 41; }, kAllBreakup, "weaponupUnlock 41"},
      {"short of the stage", [&] { Sys().weaponupLevelId = 99999; }, kBreakup, "weaponupUnlockLevelId stage 99999"},
      {"short of the stage, all slots", [&] { Sys().weaponupLevelId = 99999; }, kAllBreakup,
       "weaponupUnlockLevelId stage 99999"},
      {"the weapon at the highest break level (the general's level short too)",
       [&] { g->weapon->detail->breakLevel = 5, g->nextBreakWeaponLevel = 31; }, kBreakup, "breakupmaxlevel"},
      {"every piece at the highest break level", [&] { SetBreakLevels(5, 5); }, kAllBreakup, "breakupmaxlevel"},
      {"the general below the weapon's next break-up (and behind the weapon)",
       [&] { g->weapon->detail->breakLevel = 2, g->nextBreakWeaponLevel = 31; }, kBreakup, "unlockBreakupLevel 31"},
      {"the general below every slot's next break-up, the lowest named",
       [&] { g->nextBreakWeaponLevel = 35, g->nextBreakClothLevel = 31, g->nextBreakAccLevel = 40; }, kAllBreakup,
       "unlockBreakupLevel 31"},
      {"the weapon ahead of the general's break level", [&] { SetBreakLevels(2, 1); }, kBreakup,
       "breakupbreakleveltoohigh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sys().weaponupLevel = 10, Sys().weaponupLevelId = 0;
    SetBreakLevels(1, 1);
    c.change();
    panel->NimblyLoadValue();
    ClearToast();
    PanelClick(c.button);
    EXPECT_EQ(Toast(), c.toast);
  }
  Step(3);
  EXPECT_EQ(server.Sent("EquipBreakup") + server.Sent("BreakUpAllEquip"), 0u);

  // What the precheck leaves to the server: a piece ahead of the general's break level for all
  // slots, and the materials (a shortage comes back as status 2).
  struct Sent {
    const char* name;
    std::function<void()> change;
    const char* button;
    const char* command;
    std::string toast;
  };
  const Sent sent[] = {
      {"the weapon ahead of the general's break level, all slots", [&] { SetBreakLevels(2, 1); }, kAllBreakup,
       "BreakUpAllEquip", ""},
      {"the weapon's stone missing", [&] { Bag("weapon_stone", 0), PushToServer(); }, kBreakup, "EquipBreakup",
       "WeaponBreak_2"},
  };
  for (const Sent& c : sent) {
    SCOPED_TRACE(c.name);
    SetBreakLevels(1, 1);
    c.change();
    panel->NimblyLoadValue();
    ClearToast();
    server.game().ClearLog();
    PanelClick(c.button);
    ASSERT_TRUE(Answered(c.command));
    EXPECT_EQ(Toast(), c.toast);
    FinishSequence();
  }
}

// ---- requests and replies ----

TEST_F(WeaponBreakup, TheRequestsNameTheSlotAndItsBreakLevelAndRefusalsToastTheirStatus) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  PanelClick("Main/cloth");
  // A level other than the field's default, so that the level sent is seen to be the piece's.
  SetBreakLevels(1, 1);
  PanelClick(kBreakup);
  ASSERT_TRUE(Answered("EquipBreakup"));
  auto req = OnlyRequest<NimblyEquipBreakupReq>("EquipBreakup");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->owner, g->name);
  EXPECT_EQ(req->equipType, 1);
  EXPECT_EQ(req->breakLevel, 1) << "the piece's break level before the break-up";
  EXPECT_EQ(g->cloth->detail->breakLevel, 2) << "the window's record holds the reply";
  FinishSequence();
  SetBreakLevels(1, 1);
  PanelClick(kAllBreakup);
  ASSERT_TRUE(Answered("BreakUpAllEquip"));
  auto all = OnlyRequest<NimblyEquipBreakupReq>("BreakUpAllEquip");
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->owner, g->name);
  FinishSequence();
  server.game().ClearLog();

  // Refusals: a toast, the caches as the reply left them, no sequence. Status 4 names the level
  // the selected slot needs, also after the all-slot command; other statuses their raw number.
  struct Case {
    const char* button;
    const char* command;
    int32_t status;
    std::string toast;
  };
  const Case cases[] = {
      {kBreakup, "EquipBreakup", 1, "WeaponBreak_1"},      {kBreakup, "EquipBreakup", 2, "WeaponBreak_2"},
      {kBreakup, "EquipBreakup", 4, "unlockBreakupLevel 30"}, {kAllBreakup, "BreakUpAllEquip", 4, "unlockBreakupLevel 30"},
      {kBreakup, "EquipBreakup", 7, "WeaponBreak_7"},      {kAllBreakup, "BreakUpAllEquip", -1, "WeaponBreak_-1"},
  };
  size_t singles = 0, alls = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.status));
    SetBreakLevels(1, 1);
    items.ForceStatus(c.command, c.status);
    ClearToast();
    sounds.clear();
    PanelClick(c.button);
    ASSERT_TRUE(Answered(c.command, std::string(c.command) == "EquipBreakup" ? ++singles : ++alls));
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(g->weapon->detail->breakLevel, 1);
    EXPECT_FALSE(PanelShown("Success/stretch"));
    EXPECT_TRUE(sounds.empty());
    items.ForceStatus(c.command, std::nullopt);
  }

  // A success while the panel is closed (the click's handler sends at once; the panel goes in the
  // same frame): the caches change, nothing plays, the next opening binds the new break level.
  ASSERT_EQ(panel->equipType, 1);
  SetBreakLevels(1, 1);
  panel->OnBreakupNimblyClick(nullptr);
  panel->sceneObject()->SetActive(false);
  ASSERT_TRUE(Answered("EquipBreakup", ++singles));
  Step(2);
  EXPECT_EQ(g->cloth->detail->breakLevel, 2);
  EXPECT_EQ(panel->RunningRoutineCount(), 0u);
  EXPECT_TRUE(sounds.empty());
  Click("btnWindow/Breakup");
  ASSERT_TRUE(StepUntil([&] { return panel->sceneObject()->activeSelf(); }));
  EXPECT_FALSE(PanelShown("Success/stretch"));
  PanelClick("Main/cloth");
  EXPECT_EQ(panel->before_item->breakLevel, 2);
}

TEST_F(WeaponBreakup, TheWeaponShowsTheWindowsWeaponUpAndThePopupAfterAFifthOfASecondTheClothOnlyItsSound) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  CountHooks();
  // The weapon behind the other two: its break-up raises the general's break level (status 3).
  SetBreakLevels(1, 2);
  PanelClick(kBreakup);
  ASSERT_TRUE(StepUntil([&] { return weaponUps == 1; }));
  EXPECT_EQ(g->CurBreakLevel(), 2);
  EXPECT_EQ(refreshes, 2) << "the panel's rebinding, then the weapon sequence's";
  EXPECT_TRUE(PanelShown("Success/stretch"));
  EXPECT_FALSE(panel->hintable);
  EXPECT_FALSE(PopupShown());
  ASSERT_TRUE(StepUntil([&] { return PopupShown(); }));
  const float wait = GameNow() - weaponUpAt;
  EXPECT_GE(wait, Panel::kWeaponSuccessSeconds - 1e-4f);
  EXPECT_LT(wait, Panel::kWeaponSuccessSeconds + 0.1f) << "the popup follows the wait";
  EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "music_succeed") == sounds.end());
  ASSERT_TRUE(StepUntil([&] { return ShadowCollider()->enabled(); }));
  // The count-up ran meanwhile: the new values with their gains.
  EXPECT_EQ(PanelText("Main/beforeVal/life"), "200");
  EXPECT_EQ(PanelText("Main/afterProp/life"), "+100");
  PanelClick("Success/shadow");
  EXPECT_FALSE(PopupShown());

  // The cloth at the general's break level (status 0): the success sound, the cover for half a
  // second of real time, no popup, no weapon-up display. The same after breaking up all slots
  // with the cloth tab selected, where the general rises too: then the popup follows.
  struct Case {
    const char* name;
    const char* button;
    int32_t weapon, others;
    bool popup;
  };
  const Case cases[] = {
      {"the cloth alone", kBreakup, 2, 2, false},
      {"all slots from the cloth tab", kAllBreakup, 3, 3, true},
  };
  PanelClick("Main/cloth");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBreakLevels(c.weapon, c.others);
    weaponUps = 0;
    sounds.clear();
    soundTimes.clear();
    PanelClick(c.button);
    ASSERT_TRUE(StepUntil([&] { return PanelShown("Success/stretch"); }));
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "music_succeed");
    // The sequence began with its sound (perhaps in a frame of the click's own steps).
    const float start = soundTimes.front();
    bool popupEarly = false;
    ASSERT_TRUE(StepUntil([&] {
      if (PopupShown() && RealNow() - start < Panel::kEquipSuccessSeconds - 1e-4f) popupEarly = true;
      return c.popup ? PopupShown() : !PanelShown("Success/stretch");
    }));
    EXPECT_FALSE(popupEarly);
    EXPECT_GE(RealNow() - start, Panel::kEquipSuccessSeconds - 1e-4f);
    EXPECT_EQ(PopupShown(), c.popup);
    EXPECT_EQ(weaponUps, 0);
    FinishSequence();
  }
}

TEST_F(WeaponBreakup, TheCongratulationPlaysOnceTheThreePiecesShareABreakLevel) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    int32_t weapon, others;
    bool sound;
  };
  const Case cases[] = {
      {"the weapon catches up", 1, 2, true},
      {"the weapon moves ahead", 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBreakLevels(c.weapon, c.others);
    sounds.clear();
    PanelClick(kBreakup);
    ASSERT_TRUE(Answered("EquipBreakup", &c - cases + 1));
    // The sound is loaded into the sub-panels' group first; wait well past that.
    const float start = RealNow();
    ASSERT_TRUE(StepUntil([&] { return RealNow() - start > 1.0f; }));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound_gongxi_shengjie"), c.sound ? 1 : 0);
    FinishSequence();
  }
  // Loaded into the sub-panels' group, released with it: never into the detail window's own.
  const auto* records = cache->Records(Panel::kBreakUpSound);
  ASSERT_TRUE(records && !records->empty());
  const std::set<std::string>& groups = records->front().ModuleNames;
  EXPECT_EQ(groups.count("wujiangdetail"), 1u) << testing::PrintToString(groups);
  EXPECT_EQ(groups.count("WuJiangDetail"), 0u);
}

// ---- the general break-up popup ----

using WuJiangBreakupPopup = WeaponBreakup;

TEST_F(WuJiangBreakupPopup, TheBackdropTakesNoClickDuringTheEntranceAndTheEffectThenClosesThePopup) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  WuJiangDetailWuJiangItem* row = nullptr;
  for (plat::SceneObject* r : w->wuJiangList->NimblyItems())
    if (auto* item = r->GetComponent<WuJiangDetailWuJiangItem>(); item && item->NimblyChecked()) row = item;
  ASSERT_TRUE(row && row->fx);
  row->fx->fxName.clear();
  row->NimblyValue()->breakLevel = 4;
  SetBreakLevels(3, 4);
  PanelClick(kBreakup);
  ASSERT_TRUE(StepUntil([&] { return PopupShown(); }));
  const float shown = RealNow();
  std::vector<float> scales;
  bool clickedThrough = false;
  while (RealNow() - shown < Panel::kEntranceSeconds + Panel::kBreakEffectSeconds - 0.1f) {
    EXPECT_FALSE(ShadowCollider()->enabled()) << "at " << RealNow() - shown;
    if (RealNow() - shown < Panel::kEntranceSeconds - 0.05f) scales.push_back(panel->success->localScale().x);
    // A click on the backdrop now lands on the cover and closes nothing.
    if (!clickedThrough && RealNow() - shown > 1.0f) {
      EXPECT_EQ(ui->Click(Path(P("Success/shadow"))), panel->stretch.get());
      clickedThrough = true;
    }
    Step();
  }
  EXPECT_TRUE(clickedThrough);
  EXPECT_TRUE(PopupShown());
  ASSERT_GE(scales.size(), 2u);
  EXPECT_NEAR(scales.front(), 0.1f, 0.2f) << "it grows in from a tenth";
  EXPECT_FLOAT_EQ(panel->success->localScale().x, 1.0f);
  // After the entrance: the animation once, the window list's break-up effect, the break-level
  // effect; after the effect the new level's frame and the collider.
  EXPECT_EQ(panel->successFx->PlayCount(SkillUpgradeNimblyUIManager::kSuccessAnimation), 1);
  EXPECT_FALSE(panel->successFx->Loops(0));
  EXPECT_TRUE(panel->successFx->sceneObject()->activeSelf());
  EXPECT_EQ(row->fx->fxName, "fx_ui_touxiang_jj_2") << "the list row of break level 4";
  EXPECT_EQ(panel->breakUpFx->fxName, "fx_ui_zb_jj2");
  EXPECT_TRUE(panel->hintable);
  ASSERT_TRUE(StepUntil([&] { return ShadowCollider()->enabled(); }));
  EXPECT_GE(RealNow() - shown, Panel::kEntranceSeconds + Panel::kBreakEffectSeconds - 0.05f);
  EXPECT_EQ(SpriteOf("Success/success/toFrame"), NimblyStarHelper::NimblyGetHeadFrameName(4));
  EXPECT_EQ(SpriteOf("Success/success/fromFrame"), NimblyStarHelper::NimblyGetHeadFrameName(3));
  EXPECT_FALSE(Panel::ShowHint());
  EXPECT_EQ(ui->Click(Path(P("Success/shadow"))), panel->shadow.get());
  Step(2);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(PanelShown("Success/stretch"));
  EXPECT_FALSE(PanelShown("Success/shadow"));
  EXPECT_TRUE(Panel::ShowHint());
}

TEST_F(WuJiangBreakupPopup, TheEffectFollowsTheBandOfTheNewBreakLevel) {
  const std::pair<int32_t, const char*> cases[] = {{-1, ""}, {0, ""},   {1, "fx_ui_zb_jj1"},  {3, "fx_ui_zb_jj1"},
                                                   {4, "fx_ui_zb_jj2"}, {7, "fx_ui_zb_jj2"}, {8, "fx_ui_zb_jj3"},
                                                   {12, "fx_ui_zb_jj3"}, {13, "fx_ui_zb_jj4"}, {20, "fx_ui_zb_jj4"}};
  for (const auto& [level, fx] : cases) EXPECT_EQ(Panel::BreakFxName(level), fx) << level;
}

TEST_F(WuJiangBreakupPopup, ThePopupShowsTheFightValuesAndTheSkillTheNewBreakLevelUnlocks) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  Sys().unlockSkill0 = 2;
  Sys().unlockSkill1 = 3;
  Sys().unlockSkill2 = 4;
  Sys().maxEquipStar = 10;
  items.SetLimits({60, 10});
  auto skill = [](const std::string& resName) {
    auto s = std::make_shared<NimblySkill>();
    s->detail = std::make_shared<NimblySkillAttr>();
    s->detail->resName = resName;
    return s;
  };
  struct Case {
    const char* name;
    int32_t breakLevel;  // the general's after the break-up
    std::function<void()> skills;
    std::string skillRow;  // empty: the short popup
  };
  const auto all = [&] {
    g->activeSkill = skill("rende");
    g->autoSkill1 = skill("wusheng");
    g->autoSkill2 = skill("skill_def_slash");
  };
  const Case cases[] = {
      {"the active skill", 2, all, "rende"},
      {"the first automatic skill", 3, all, "wusheng"},
      {"the second automatic skill", 4, all, "skill_def_slash"},
      {"a break level that unlocks nothing", 5, all, ""},
      {"no skill of the unlocked kind", 3, [&] { all(), g->autoSkill1 = nullptr; }, ""},
      {"a skill without a resource name", 2, [&] { all(), g->activeSkill = skill(""); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.skills();
    SetBreakLevels(c.breakLevel - 1, c.breakLevel);
    // The server's record fights harder than the cached one: the popup shows both.
    const int32_t before = generals::Fight(*g);
    g->detail->fight += 1000;
    PushToServer();
    g->detail->fight -= 1000;
    PanelClick(kBreakup);
    ASSERT_TRUE(StepUntil([&] { return PopupShown(); }));
    EXPECT_EQ(PanelText("Success/success/beforFight"), std::to_string(before));
    EXPECT_EQ(PanelText("Success/success/afterFight"), std::to_string(generals::Fight(*g)));
    EXPECT_GT(generals::Fight(*g), before);
    const bool withSkill = !c.skillRow.empty();
    EXPECT_EQ(PanelShown("Success/success/skillObj"), withSkill);
    EXPECT_EQ(panel->successBackground->height(), withSkill ? 390 : 284);
    EXPECT_EQ(panel->tip->localPosition().y, withSkill ? -235 : -123);
    if (withSkill) {
      EXPECT_EQ(PanelText("Success/success/skillObj/skillName"), generals::TableCell("skill", c.skillRow, "title").value_or("?"));
      EXPECT_EQ(PanelText("Success/success/skillObj/skillDesp"), generals::TableCell("skill", c.skillRow, "desp1").value_or("?"));
    }
    EXPECT_EQ(SpriteOf("Success/success/fromFrame"), NimblyStarHelper::NimblyGetHeadFrameName(c.breakLevel - 1));
    FinishSequence();
  }
}

TEST_F(WuJiangBreakupPopup, AGeneralLeftAtBreakLevelZeroShowsTheFrameOfLevelZeroAndNoEffect) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // A reply that says the general rose while it stays at break level 0 (the weapon alone rises).
  SetBreakLevels(0, 0);
  panel->breakUpFx->fxName.clear();
  items.ForceStatus("EquipBreakup", 3);
  PanelClick(kBreakup);
  ASSERT_TRUE(StepUntil([&] { return PopupShown(); }));
  EXPECT_EQ(g->CurBreakLevel(), 0);
  EXPECT_EQ(SpriteOf("Success/success/fromFrame"), NimblyStarHelper::NimblyGetHeadFrameName(0));
  ASSERT_TRUE(StepUntil([&] { return ShadowCollider()->enabled(); }));
  EXPECT_EQ(panel->breakUpFx->fxName, "") << "no effect below break level 1";
  EXPECT_EQ(SpriteOf("Success/success/toFrame"), NimblyStarHelper::NimblyGetHeadFrameName(0));
  items.ForceStatus("EquipBreakup", std::nullopt);
}

TEST_F(WuJiangBreakupPopup, TheHintQueriesFollowThePopupAcrossOpenings) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  auto queries = [&] {
    return std::vector<bool>{panel->NimblyisShow(), Panel::ShowHint(), Condition("NimblyShowBreakHint"),
                             Condition("ShowHintWeaponUp")};
  };
  using Q = std::vector<bool>;
  EXPECT_EQ(queries(), (Q{false, false, false, false})) << "before any popup";
  SetBreakLevels(1, 2);
  PanelClick(kBreakup);
  ASSERT_TRUE(StepUntil([&] { return PopupShown(); }));
  ASSERT_TRUE(StepUntil([&] { return panel->hintable; }));
  EXPECT_EQ(queries(), (Q{false, false, false, false})) << "the popup shows";
  ASSERT_TRUE(StepUntil([&] { return ShadowCollider()->enabled(); }));
  PanelClick("Success/shadow");
  EXPECT_EQ(queries(), (Q{true, true, true, true})) << "the popup closed";
  // Another opening clears the class-wide flag; the panel object keeps its own.
  PanelClick("Main/Back");
  EXPECT_EQ(queries(), (Q{false, true, false, true})) << "closed: the window answers only the flag";
  Click("btnWindow/Breakup");
  ASSERT_TRUE(StepUntil([&] { return panel->sceneObject()->activeSelf(); }));
  EXPECT_EQ(queries(), (Q{true, false, true, false})) << "opened again";
  // A cloth or accessory success without a popup leaves hintable; a weapon sequence clears it.
  PanelClick("Main/cloth");
  SetBreakLevels(2, 2);
  PanelClick(kBreakup);
  ASSERT_TRUE(StepUntil([&] { return PanelShown("Success/stretch"); }));
  ASSERT_TRUE(StepUntil([&] { return !PanelShown("Success/stretch"); }));
  EXPECT_TRUE(panel->hintable);
  PanelClick("Main/weapon");
  SetBreakLevels(2, 2);
  PanelClick(kBreakup);
  ASSERT_TRUE(StepUntil([&] { return !panel->hintable; })) << "the weapon sequence clears it";
  EXPECT_FALSE(Condition("NimblyShowBreakHint"));
  FinishSequence();
  EXPECT_FALSE(panel->hintable) << "and no popup set it again";
}

}  // namespace
