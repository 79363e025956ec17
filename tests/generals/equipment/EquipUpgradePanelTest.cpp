// The equipment level-up panel "ui_win_equipupgrade" opened from the general detail window on the
// window stack, against the sample server's equipment commands: the opening without a gate over
// the window's own object, closing and another general; the piece now and after its next level and
// the highest-level layout; the refusals, the silver checks and the all-slot command that leaves
// its checks to the server; the forging sequence after each command's statuses with its sounds and
// effects on simulated time; a tab change during it; and a reply while the panel is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WeaponPanelFixture.h"
#include "generals/equipment/EquipUpgradeNimblyUIManager.h"
#include "generals/equipment/NimblyEquipRecords.h"
#include "platform/physics/Collider.h"
#include "ui/UI3DFX.h"

namespace {

// Every test here drives one panel, reached through equip, which stays null until a test has
// opened the panel. OpenEquipPanel does that for the tests that need the recording hooks; the
// opening test goes its own way because it must lock the level-up before the click.
class EquipUpgradePanel : public equipment_test::WeaponPanelTest {
 protected:
  using Equip = EquipUpgradeNimblyUIManager;
  static constexpr const char* kLevelup = "Main/LevelupBtn";
  static constexpr const char* kAutoLevelup = "Main/AutoLevelupBtn";
  static constexpr const char* kAutoAll = "Main/AutoLevelupAllBtn";

  // The window with the panel opened from its equip-up button, on the weapon; the weapon's next
  // level gives life 120, hurt 55 and defences 33 and 23. Effects are recorded by name.
  void OpenEquipPanel() {
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    // The replacement only notes the effect's name and returns an empty reference, so the panel
    // runs its sequence here without any effect object.
    SysDelegate::playLocalFx = [this](const std::string& name, plat::SceneObject*, auto, auto, SysDelegate::Action) {
      fxPlays.push_back(name);
      return plat::LiveRef<plat::SceneObject>();
    };
    // Sounds with the game time they played at.
    SysDelegate::playUISound = [this](const std::string& name) {
      sounds.push_back(name);
      soundTimes.push_back(GameNow());
    };
    // Both next-level records are in place before the click, so the panel's first binding already
    // shows them and no test has to load the values again first.
    g->nextLevelWeapon = Attr(21, 120, 55, 33, 23);
    g->nextLevelCloth = Attr(23, 120, 55, 33, 23);
    PushToServer();
    Click("btnWindow/Equipup");
    // The panel may not exist yet on the first frames, hence the null check before asking whether
    // it is active.
    ASSERT_TRUE(StepUntil([&] { return w->equipUpObj && w->equipUpObj->activeInHierarchy(); }));
    equip = w->equipUpObj->GetComponent<Equip>();
    ASSERT_NE(equip, nullptr);
    // The toast and the server log are emptied last, so what a test counts afterwards comes from
    // its own clicks and not from the opening.
    ClearToast();
    server.game().ClearLog();
  }
  // The arguments after the level run in the order that Values reads the labels: Attr(21, 120, 55,
  // 33, 23) is expected on screen as "120", "55", "33", "23".
  static std::shared_ptr<NimblyEquipAttrDetail> Attr(int32_t level, int32_t life, int32_t hurt, int32_t nd, int32_t md) {
    auto a = std::make_shared<NimblyEquipAttrDetail>();
    a->level = level;
    a->breakLevel = 1;
    a->life = life;
    a->hurt = hurt;
    a->normalDefense = nd;
    a->magicDefense = md;
    return a;
  }
  // The panel hangs under the window's own object, so its paths need the asset name in front:
  // "Main/cloth" becomes kAsset + "/Main/cloth". The button constants above are relative to the
  // panel as well and must pass through here or through a helper that does.
  std::string E(const std::string& p) const { return std::string(Equip::kAsset) + "/" + p; }
  std::string EquipText(const std::string& p) { return Text(E(p)); }
  bool EquipShown(const std::string& p) { return Shown(E(p)); }
  // Steps on after the click, so the effects of the click have settled. A check on the click's own
  // frame has to use Click(E(p)) instead, as the tab change test does.
  void EquipClick(const std::string& p) {
    Click(E(p));
    Step(4);
  }
  std::string EquipSprite(const std::string& p) { return SpriteAt(E(p)); }
  // The path must name an existing object, since the found pointer is used without a check.
  float X(const std::string& p) { return ui->Find(Path(E(p)))->localPosition().x; }
  std::vector<std::string> Values(const char* column) {
    std::vector<std::string> v;
    for (const char* a : {"life", "hurt", "normalDefense", "magicDefense"})
      v.push_back(EquipText(std::string("Main/") + column + "/" + a));
    return v;
  }
  // Two clocks are needed: the forging delay is measured in game time, through the recorded sound
  // times, while the growth and the hold of the success are measured in real time.
  float RealNow() { return clock().realtimeSinceStartup(); }
  float GameNow() { return clock().time(); }
  size_t Count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<size_t>(std::count(v.begin(), v.end(), s));
  }

  Equip* equip = nullptr;
  std::vector<std::string> fxPlays;
  std::vector<float> soundTimes;
};

using Strings = std::vector<std::string>;

// ---- opening and closing ----

TEST_F(EquipUpgradePanel, OpensWithoutAGateOverTheWindowAndClosingRebindsAndRefreshesTheWindowFirst) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  Sys().equipupLevel = 41;  // the level-up is locked for the player: the panel opens all the same
  Click("btnWindow/Equipup");
  ASSERT_TRUE(StepUntil([&] { return w->equipUpObj && w->equipUpObj->activeInHierarchy(); }));
  // Kept as a plain pointer to compare with later: the second opening has to show this very
  // object, not a new one.
  plat::SceneObject* o = w->equipUpObj.get();
  equip = o->GetComponent<Equip>();
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(o->parent(), w->sceneObject());
  EXPECT_EQ(equip->wuJiang, g);
  EXPECT_EQ(equip->equipType, 0);
  EXPECT_EQ(equip->before_item->itemName, "sword_double");
  EXPECT_FALSE(w->detailObj->activeSelf()) << "the window's value panel gives way";
  for (const char* hidden : {"Success/success", "Success/successShadow", "Success/stretch"})
    EXPECT_FALSE(EquipShown(hidden)) << hidden;

  // Changes the panel has not shown yet: the close binds them, and the window's refresh draws its
  // values again, before the panel goes.
  EquipClick("Main/cloth");
  // The records are changed directly, without loading the values again, so the panel still shows
  // the old level. The 25 read after the close can therefore only come from a binding made by the
  // close itself.
  g->cloth->detail->level = 25;
  g->detail->life = 9999;
  EquipClick("Main/CloseBtn");
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(EquipText("Main/before_item/level"), "equipupgrade_level 25");
  EXPECT_TRUE(w->detailObj->activeSelf());
  EXPECT_EQ(Text("detailObj/detail_life"), "9999");

  // The next opening takes the same object, on the weapon again; another general shown is handed on.
  Click("btnWindow/Equipup");
  ASSERT_TRUE(StepUntil([&] { return o->activeSelf(); }));
  EXPECT_EQ(w->equipUpObj.get(), o);
  EXPECT_EQ(equip->equipType, 0);
  EXPECT_FALSE(w->detailObj->activeSelf());
  ASSERT_TRUE(ui->Drag(Path("SwipeArea"), {-60, 0}));
  ASSERT_TRUE(StepUntil([&] { return w->Current() != g; }));
  EXPECT_EQ(equip->wuJiang, w->Current());
  // The expected key is worked out from the new general's own weapon. The check after it makes
  // sure that this key differs from the first general's, since otherwise a panel that was never
  // bound again would pass too.
  EXPECT_EQ(equip->before_item->itemName, equipment::EquipKey(w->Current()->weapon.get(), 0));
  EXPECT_NE(equip->before_item->itemName, "sword_double");
}

// ---- binding ----

TEST_F(EquipUpgradePanel, BindingShowsThePieceNowAndAfterItsNextLevelAndTheHighestLevelLayout) {
  OpenEquipPanel();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Values("beforeVal"), (Strings{"100", "50", "30", "20"}));
  // The next level's figures are shown as they stand and are not added to the current ones: life
  // reads 120, not 100 + 120.
  EXPECT_EQ(Values("afterProp"), (Strings{"120", "55", "33", "23"})) << "the next level's own values";
  EXPECT_EQ(equip->before_item->title->text(), "level 20");
  EXPECT_EQ(equip->after_item->title->text(), "level 21");
  EXPECT_EQ(equip->after_item->itemName, "sword_double");
  EXPECT_EQ(EquipText("Main/silverObj/silver"), "1000");
  EXPECT_TRUE(EquipShown("Main/weapon/selected"));
  EXPECT_FALSE(EquipShown("Main/cloth/selected"));

  struct Case {
    const char* name;
    int32_t level;
    bool max;
  };
  const Case cases[] = {{"below the highest level", 29, false}, {"at the highest level", 60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->weapon->detail->level = c.level;
    // With the general at 60, a piece at 29 is held back by nothing, and a piece at 60 has reached
    // the highest level. Only the second may switch the layout.
    g->detail->level = 60;
    equip->NimblyLoadValue();
    // At the highest level there is no next side, so the current item moves from -88 to the middle
    // at 0, and the descriptions and values move right by 55 and 90.
    EXPECT_EQ(X("Main/before_item"), c.max ? 0 : -88);
    EXPECT_EQ(X("Main/beforeDesp"), c.max ? 55 : 0);
    EXPECT_EQ(X("Main/beforeVal"), c.max ? 135 : 45);
    for (const char* next : {"Main/after_item", "Main/afterProp", "Main/silverObj", kLevelup, kAutoLevelup})
      EXPECT_EQ(EquipShown(next), !c.max) << next;
    EXPECT_EQ(EquipShown("Main/hint"), c.max);
    EXPECT_TRUE(EquipShown(kAutoAll)) << "the all-slot button stays";
  }

  // Without the next level's record the next side is blank; without the piece the current one.
  g->weapon->detail->level = 20;
  // The loop left the piece and the general at 60. Both go back first, because the highest-level
  // layout would hide the next side that is checked here.
  g->detail->level = 30;
  g->nextLevelWeapon = nullptr;
  equip->NimblyLoadValue();
  EXPECT_TRUE(equip->after_item->isNull);
  EXPECT_EQ(Values("afterProp"), (Strings{"", "", "", ""}));
  // The weapon's tab is still selected, so the missing accessory is only bound by the tab click
  // that follows.
  g->accessory = nullptr;
  EquipClick("Main/accessory");
  EXPECT_TRUE(equip->before_item->isNull);
  EXPECT_EQ(Values("beforeVal"), (Strings{"", "", "", ""}));
  EXPECT_EQ(EquipText("Main/silverObj/silver"), "");
  EquipClick(kLevelup);
  EXPECT_EQ(Toast(), "") << "nothing to raise";

  // A piece at the general's level: both buttons look disabled, still take clicks, and tell why.
  EquipClick("Main/weapon");
  // The general is at 30 since the reset above, so the piece has caught up with it without being
  // at the highest level: the buttons stay visible and only look disabled.
  g->weapon->detail->level = 30;
  equip->NimblyLoadValue();
  for (const char* button : {kLevelup, kAutoLevelup}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(EquipSprite(button), "ui_com_anniu2");
    plat::SceneObject* b = ui->Find(Path(E(button)));
    ASSERT_NE(b, nullptr);
    // The collider has to stay enabled, or the click would never reach the button and the toast
    // could not give the reason.
    EXPECT_TRUE(b->GetComponent<plat::BoxCollider>()->enabled());
    ClearToast();
    EquipClick(button);
    EXPECT_EQ(Toast(), "equipupmaxlevel");
  }
  g->weapon->detail->level = 20;
  equip->NimblyLoadValue();
  EXPECT_EQ(EquipSprite(kLevelup), "ui_com_anniu1");
  EXPECT_EQ(EquipSprite(kAutoLevelup), "ui_com_anniu1");
  // A few more steps let a request sent late show up in the log. The sum then covers all one-slot
  // clicks of this test, as the log was last cleared at the opening.
  Step(3);
  EXPECT_EQ(server.Sent("LevelupEquip") + server.Sent("AutoLevelupEquip"), 0u);
}

// ---- refusals and silver ----

TEST_F(EquipUpgradePanel, TheOneSlotButtonsCheckFirstTheAllSlotButtonOnlyTheSilver) {
  OpenEquipPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* button;
    const char* command;
    std::string toast;  // after the click, or after the reply when sent
    bool sent;
    bool buyDialog;
  };
  host->ClearCalls();
  // The rows also fix the order of the checks. The first one fails both level and stage and must
  // tell of the level. For silver the limits are exact: 999 is one short of the weapon's 1000,
  // while for all slots 800 is enough to send and 799 is not.
  const Case cases[] = {
      {"below the level", [&] { Sys().equipupLevel = 41, Sys().equipupLevelId = 99999; }, kLevelup, "LevelupEquip",
       "equipupUnlock 41", false, false},
      {"below the level, automatic", [&] { Sys().equipupLevel = 41; }, kAutoLevelup, "AutoLevelupEquip",
       "equipupUnlock 41", false, false},
      {"short of the stage", [&] { Sys().equipupLevelId = 99999; }, kLevelup, "LevelupEquip",
       "equipupUnlockLevelId stage 99999", false, false},
      {"short of silver for one level", [&] { Player().silver = 999; }, kAutoLevelup, "AutoLevelupEquip", "", false,
       true},
      {"all slots while locked: sent, the server refuses", [&] {
         Sys().equipupLevel = 41, Sys().equipupLevelId = 99999;
         items.ForceStatus("AutoLevelupAllEquip", 4);
       },
       kAutoAll, "AutoLevelupAllEquip", "autoLevelupAllEquipStatus_4", true, false},
      {"all slots with silver for the cheapest piece only", [&] { Player().silver = 800; }, kAutoAll,
       "AutoLevelupAllEquip", "", true, false},
      {"all slots short of the cheapest piece", [&] { Player().silver = 799; }, kAutoAll, "AutoLevelupAllEquip", "",
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts unlocked, with ample silver and all pieces at 20, because an earlier case
    // may have locked the level-up or raised a piece. The case's own change must come after this,
    // and before the push and the binding that take it up.
    Sys().equipupLevel = 10, Sys().equipupLevelId = 0;
    Player().silver = 100000;
    for (auto* e : {&g->weapon, &g->cloth, &g->accessory}) (*e)->detail->level = 20;
    c.change();
    PushToServer();
    equip->NimblyLoadValue();
    server.game().ClearLog();
    alerts.clear();
    ClearToast();
    EquipClick(c.button);
    // Only a case that sends has a reply to wait for; the others are judged right after the click.
    if (c.sent) {
      ASSERT_TRUE(Answered(c.command));
      Step(2);
    }
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(server.Sent(c.command), c.sent ? 1u : 0u);
    EXPECT_EQ(alerts, c.buyDialog ? Strings{"BuyTitle/buy_silver"} : Strings{});
    items.ForceStatus("AutoLevelupAllEquip", std::nullopt);
    // An accepted command starts the forging sequence, which outlasts the checks. It has to end
    // here so that it does not run into the next case.
    ASSERT_TRUE(StepUntil([&] { return !EquipShown("Success/stretch"); }));
  }
  EXPECT_TRUE(host->calls().empty()) << "the silver spent is reported to nobody";
}

// ---- the forging sequence ----

TEST_F(EquipUpgradePanel, ASuccessForgesThenGrowsTheSuccessInAndBindsAgainOnlyWhenItEnds) {
  OpenEquipPanel();
  ASSERT_FALSE(HasFatalFailure());
  sounds.clear();
  EquipClick(kLevelup);
  ASSERT_TRUE(Answered("LevelupEquip"));
  ASSERT_TRUE(StepUntil([&] { return EquipShown("Success/stretch"); }));
  EXPECT_EQ(sounds, (Strings{"sound_forge", "sound_forge"})) << "the sequence's and the reply's";
  const float forgeAt = soundTimes.front();
  EXPECT_EQ(g->weapon->detail->level, 21) << "the caches hold the reply";
  EXPECT_EQ(equip->before_item->level->text(), "equipupgrade_level 20") << "not bound yet";
  EXPECT_EQ(Toast(), "") << "no success toast";
  ASSERT_TRUE(StepUntil([&] { return EquipShown("Success/success"); }));
  EXPECT_EQ(sounds.back(), "music_succeed");
  // The lower bound allows for float rounding, the upper one for the frames that pass before the
  // delay is noticed.
  EXPECT_GE(soundTimes.back() - forgeAt, Equip::kForgeSeconds - 1e-3f);
  EXPECT_LT(soundTimes.back() - forgeAt, Equip::kForgeSeconds + 0.1f);
  const float grownFrom = RealNow();
  std::vector<float> scales;
  // Sampling stops 0.05 seconds before the growth ends, so every scale taken belongs to the growth
  // and none to the hold.
  while (RealNow() - grownFrom < Equip::kGrowSeconds - 0.05f) {
    scales.push_back(equip->success->localScale().x);
    Step();
  }
  ASSERT_GE(scales.size(), 2u);
  EXPECT_LT(scales.front(), 0.5f) << "from a tenth";
  // The scale has to pass its final 1.2 before it settles there, so a plain growth from a tenth up
  // to 1.2 would fail.
  EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.2f) << "overshooting on the way";
  ASSERT_TRUE(StepUntil([&] { return RealNow() - grownFrom >= Equip::kGrowSeconds + 0.05f; }));
  EXPECT_FLOAT_EQ(equip->success->localScale().x, 1.2f);
  EXPECT_TRUE(EquipShown("Success/success")) << "held";
  ASSERT_TRUE(StepUntil([&] { return !EquipShown("Success/stretch"); }));
  // The start was noted only once the success was seen, possibly a little after it appeared, so
  // the lower bound gives 0.05 seconds away.
  EXPECT_GE(RealNow() - grownFrom, Equip::kGrowSeconds + Equip::kHoldSeconds - 0.05f);
  EXPECT_FALSE(EquipShown("Success/success"));
  EXPECT_EQ(equip->before_item->level->text(), "equipupgrade_level 21") << "bound when it ends";
  // These counts must come before the cases below, which run further sequences and would add to
  // them.
  for (const char* fx : {"fx_ui_zb_duanzao", "fx_ui_zb_duanzao_end", "fx_ui_zb_chenggong"})
    EXPECT_EQ(Count(fxPlays, fx), 1u) << fx << " " << testing::PrintToString(fxPlays);

  // Each command's outcomes: the sounds heard up to the reply's frame, the toast, the sequence.
  struct Case {
    const char* button;
    const char* command;
    int32_t status;
    Strings sounds;
    std::string toast;
    bool sequence;
  };
  // The same number means different things per command: 0 is a refusal for the one-slot commands
  // and a success for all slots. The one-level command is heard once more than the others whatever
  // its status, so it gives two sounds on success and still one when refused.
  const Case cases[] = {
      {kLevelup, "LevelupEquip", 3, {"sound_forge", "sound_forge"}, "", true},
      {kLevelup, "LevelupEquip", 6, {"sound_forge"}, "equipLevelupStatus_6", false},
      {kAutoLevelup, "AutoLevelupEquip", 9, {"sound_forge"}, "", true},
      {kAutoLevelup, "AutoLevelupEquip", 0, {}, "equipLevelupStatus_0", false},
      {kAutoAll, "AutoLevelupAllEquip", 0, {"sound_forge"}, "", true},
      {kAutoAll, "AutoLevelupAllEquip", 2, {}, "autoLevelupAllEquipStatus_2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.status));
    for (auto* e : {&g->weapon, &g->cloth, &g->accessory}) (*e)->detail->level = 20;
    PushToServer();
    equip->NimblyLoadValue();
    items.ForceStatus(c.command, c.status);
    server.game().ClearLog();
    sounds.clear();
    ClearToast();
    EquipClick(c.button);
    ASSERT_TRUE(Answered(c.command));
    // One step after the reply lets the panel act on it before the sounds, the toast and the
    // sequence are compared.
    Step();
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(EquipShown("Success/stretch"), c.sequence);
    ASSERT_TRUE(StepUntil([&] { return !EquipShown("Success/stretch"); }));
    items.ForceStatus(c.command, std::nullopt);
  }

  // A reply while the panel is closed: the caches change, nothing plays, the next opening binds.
  for (auto* e : {&g->weapon, &g->cloth, &g->accessory}) (*e)->detail->level = 20;
  PushToServer();
  equip->NimblyLoadValue();
  sounds.clear();
  // The handler is called directly because EquipClick would step on, and the reply could then
  // arrive before the panel is closed.
  equip->OnLevelupNimblyClick(nullptr);
  equip->sceneObject()->SetActive(false);
  ASSERT_TRUE(Answered("LevelupEquip"));
  Step(2);
  EXPECT_EQ(g->weapon->detail->level, 21);
  EXPECT_EQ(sounds, Strings{"sound_forge"});
  // A closed panel must not be left with a sequence waiting to go on at its next opening.
  EXPECT_EQ(equip->RunningRoutineCount(), 0u);
  Click("btnWindow/Equipup");
  ASSERT_TRUE(StepUntil([&] { return equip->sceneObject()->activeSelf(); }));
  EXPECT_EQ(equip->before_item->level->text(), "equipupgrade_level 21");
  EXPECT_FALSE(EquipShown("Success/stretch"));
}

TEST_F(EquipUpgradePanel, ATabChangeDuringTheSequenceCancelsItAtOnceAndBindsTheNewSlot) {
  OpenEquipPanel();
  ASSERT_FALSE(HasFatalFailure());
  EquipClick(kLevelup);
  ASSERT_TRUE(StepUntil([&] { return EquipShown("Success/stretch"); }));
  // Clicked without stepping, since the sequence has to be gone at once and not some frames later.
  Click(E("Main/cloth"));
  EXPECT_FALSE(EquipShown("Success/stretch")) << "in the click's frame";
  EXPECT_FALSE(EquipShown("Success/success"));
  EXPECT_EQ(equip->equipType, 1);
  EXPECT_EQ(equip->before_item->itemName, "armour_iron");
  EXPECT_EQ(Values("beforeVal"), (Strings{"100", "50", "30", "20"}));
  EXPECT_EQ(EquipText("Main/silverObj/silver"), "800");
  // Cleared after the cancel, so any sound found after the two seconds would come from a sequence
  // that kept running.
  sounds.clear();
  const float from = RealNow();
  ASSERT_TRUE(StepUntil([&] { return RealNow() - from > 2.0f; }));
  EXPECT_TRUE(sounds.empty()) << "the sequence did not go on: " << testing::PrintToString(sounds);
  EXPECT_FALSE(EquipShown("Success/success"));
  EXPECT_EQ(Count(fxPlays, "fx_ui_zb_chenggong"), 0u);
}

}  // namespace
