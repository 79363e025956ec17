// The weapon upgrade panel "ui_win_weaponupgrade" opened from the general detail window on the
// window stack, against the sample server's equipment commands: the opening behind the window's
// gate, depths, reuse, closing and another general; the binding of the selected piece, its needs
// and the layouts at the two caps; a missing piece; the button looks of both sides, which still
// take clicks; the level-up refusals in their order; the silver checks; the statuses of the three
// level-up commands with the forge sound; the count-up on real time; a reply while the panel is
// closed; the tabs; and the item-source window of a material.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WeaponPanelFixture.h"
#include "core/BoxedAction.h"
#include "generals/GeneralTables.h"
#include "generals/WuJiangDetailWuJiangItem.h"
#include "generals/WuJiangDetailWuJiangList.h"
#include "platform/physics/Collider.h"
#include "records/GeneralRequests.h"
#include "ui/UI3DFX.h"

namespace {

using equipment_test::Need;

// Each test starts from the general window and, after a successful OpenPanel, works through the
// inherited panel pointer. The five button paths are relative to the panel, so one constant serves
// a click, a sprite lookup and a collider lookup alike.
class WeaponUpgradePanel : public equipment_test::WeaponPanelTest {
 protected:
  static constexpr const char* kLevelup = "Main/equipUpObj/LevelupBtn";
  static constexpr const char* kAutoLevelup = "Main/equipUpObj/AutoLevelupBtn";
  static constexpr const char* kAllLevelup = "Main/AllLevelupBtn";
  static constexpr const char* kBreakup = "Main/BreakupBtn";
  static constexpr const char* kAllBreakup = "Main/AllBreakUpBtn";

  // The pieces as the fixture set them, in the caches and on the server.
  void ResetPieces() {
    // The last two numbers are the piece's level and the silver its next level costs. The three
    // prices differ on purpose for the silver test: 1000 for the weapon, 800 for the cloth, 1200
    // for the accessory, which makes the cloth the cheapest.
    SetPiece(0, "equip_weapon", "sword_double", 20, 1000);
    SetPiece(1, "armour_iron", "", 22, 800);
    SetPiece(2, "ring_jade", "", 24, 1200);
    // The server must hold the same levels as the caches before the next command, otherwise its
    // reply would count on from the level that the previous case left behind.
    PushToServer();
    // Binding comes last so that the labels show the reset pieces. It goes through the panel
    // pointer, so ResetPieces may only be called once the panel is open.
    panel->NimblyLoadValue();
  }
  // A missing object or a missing collider counts as off, so a mistyped path fails the expectation
  // instead of dereferencing null.
  bool ColliderOn(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(P(p)));
    auto* c = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  // std::stoi throws on an empty text, so this may only be read while a piece is bound and its
  // life label holds a number.
  int32_t Life() { return std::stoi(PanelText("Main/beforeVal/life")); }
  float RealNow() { return clock().realtimeSinceStartup(); }
};

// ---- opening ----

TEST_F(WeaponUpgradePanel, OpensOnTheWeaponBehindTheWindowsGateAndIsKeptForTheNextOpening) {
  OpenWindow();
  // A fatal assertion inside a helper returns from that helper only. This check stops the test
  // itself before it uses a window that was not opened.
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    int32_t level, levelId;
    std::string toast;
  };
  // Each row fails one gate only. Level 41 with stage 0 is stopped by the level, while level 10
  // passes that gate and leaves the refusal to stage 99999.
  const Case cases[] = {
      {"below the level", 41, 0, "wujiangEquipUnlock 41"},
      {"short of the stage", 10, 99999, "wujiangEquipUnlockLevelId stage 99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sys().equipupLevel = c.level;
    Sys().equipupLevelId = c.levelId;
    ClearToast();
    Click("btnWindow/Breakup");
    // The extra frames give a panel the chance to appear if the gate let the click through;
    // without them the empty pointer would prove little.
    Step(3);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_FALSE(w->weaponUpObj);
  }
  Sys().equipupLevel = 10;
  Sys().equipupLevelId = 0;
  // Set to true beforehand, so that finding it false after the opening shows that the opening
  // cleared it and not that it was never set.
  Panel::statics().showFinished = true;
  Click("btnWindow/Breakup");
  // The object can exist before it is shown, and the pointer is empty until it is created, so the
  // wait tests both and then goes on to its component.
  ASSERT_TRUE(StepUntil([&] { return w->weaponUpObj && w->weaponUpObj->activeInHierarchy(); }));
  plat::SceneObject* o = w->weaponUpObj.get();
  panel = o->GetComponent<Panel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(o->parent(), w->windows.get());
  EXPECT_EQ(panel->wuJiang, g) << "the window's own record";
  EXPECT_EQ(panel->equipType, 0);
  EXPECT_FALSE(Panel::statics().showFinished) << "every opening clears it";
  // The three depths rise in steps above the window, so the success view draws over the main view
  // and the effect over both. With a window at depth 10 they are 29, 30 and 32.
  EXPECT_EQ(panel->panel->depth, w->depth + 19);
  EXPECT_EQ(panel->successPanel->depth, w->depth + 20);
  EXPECT_EQ(panel->successFx->sceneObject()->GetComponent<plat::ui::Panel>()->depth, w->depth + 22);
  EXPECT_FALSE(PanelShown("Success/success"));
  EXPECT_TRUE(PanelShown("Main/weapon/selected"));
  EXPECT_FALSE(PanelShown("Main/cloth/selected"));

  // Both close controls hide the object, which the next opening takes again, on the weapon.
  for (const char* close : {"Main/CloseBtn", "Main/Back"}) {
    SCOPED_TRACE(close);
    // The cloth is selected before closing. If the panel were closed on the weapon, the later
    // check for slot 0 would also pass with an opening that kept the old slot.
    PanelClick("Main/cloth");
    ASSERT_EQ(panel->equipType, 1);
    PanelClick(close);
    EXPECT_FALSE(o->activeSelf());
    Click("btnWindow/Breakup");
    ASSERT_TRUE(StepUntil([&] { return o->activeSelf(); }));
    // The same pointer and a single child under the windows node together show that the hidden
    // object was shown again and not replaced or doubled.
    EXPECT_EQ(w->weaponUpObj.get(), o);
    EXPECT_EQ(w->windows->children().size(), 1u) << "no second panel";
    EXPECT_EQ(panel->equipType, 0);
  }

  // Another general shown: the open panel takes the window's new record and keeps its slot.
  PanelClick("Main/cloth");
  ASSERT_TRUE(ui->Drag(Path("SwipeArea"), {-60, 0}));
  ASSERT_TRUE(StepUntil([&] { return w->Current() != g; }));
  EXPECT_EQ(panel->wuJiang, w->Current());
  // Changing the general keeps slot 1, unlike a new opening, which goes back to slot 0. The next
  // line checks that the piece shown is the new general's cloth.
  EXPECT_EQ(panel->equipType, 1);
  EXPECT_EQ(panel->before_item->itemName, w->Current()->cloth->name);

  // The window's hooks: the break-up effect plays on the selected row of its list.
  ASSERT_TRUE(panel->afterWeaponUp && panel->playWuJiangBreakUpFx);
  WuJiangDetailWuJiangItem* row = nullptr;
  // The loop looks for the checked row among the list's objects and skips those without the item
  // component. The assertion after it stops the test if none was checked or the row has no effect.
  for (plat::SceneObject* r : w->wuJiangList->NimblyItems())
    if (auto* item = r->GetComponent<WuJiangDetailWuJiangItem>(); item && item->NimblyChecked()) row = item;
  ASSERT_TRUE(row && row->fx);
  // The break level is changed in the row's own record before the hook is called, because the
  // effect name expected below is the one for break level 4.
  row->NimblyValue()->breakLevel = 4;
  panel->playWuJiangBreakUpFx();
  EXPECT_EQ(row->fx->fxName, "fx_ui_touxiang_jj_2");

  // Destroying the panel releases the group its asset was cached in, the sub-panels' group.
  cache->waitClearGroup.clear();
  // The release list was emptied just before, so what it holds after the next frame comes from
  // this destruction. The two group names searched for differ in case only, and the comparison is
  // case-sensitive: the lower-case one must be there, the mixed-case one must not.
  plat::Destroy(o);
  Step();
  const auto& released = cache->waitClearGroup;
  EXPECT_NE(std::find(released.begin(), released.end(), "wujiangdetail"), released.end());
  EXPECT_EQ(std::find(released.begin(), released.end(), "WuJiangDetail"), released.end())
      << "the detail window's own group stays: " << testing::PrintToString(released);
}

// ---- binding ----

TEST_F(WeaponUpgradePanel, BindingShowsTheSelectedPieceItsNeedsAndTheLayoutOfItsCaps) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // The "equip" cells as the table store gives them (translated).
  auto cell = [](const char* key, const char* column) { return generals::TableCell("equip", key, column).value_or("?"); };
  NimblyEquipItem* item = panel->before_item.get();
  EXPECT_EQ(item->itemName, "sword_double") << "the weapon by its model";
  EXPECT_EQ(item->breakLevel, 1);
  EXPECT_EQ(item->title->text(), cell("sword_double", "title"));
  EXPECT_EQ(item->level->text(), "equipupgrade_level 20");
  EXPECT_EQ(item->effice->text(), "equipupgrade_effect " + cell("sword_double", "desp"));
  const char* attributes[] = {"life", "hurt", "normalDefense", "magicDefense"};
  // These are the values at level 20. Later tests build on them: each level adds 20 life, 5 hurt
  // and 3 to both defences, so level 21 shows 120 life.
  const char* values[] = {"100", "50", "30", "20"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(attributes[i]);
    EXPECT_EQ(PanelText(std::string("Main/beforeVal/") + attributes[i]), values[i]);
    EXPECT_EQ(PanelText(std::string("Main/afterProp/") + attributes[i]), "");
  }
  EXPECT_EQ(PanelText("Main/equipUpObj/curLevel"), "equipupgrade_level 20");
  EXPECT_EQ(PanelText("Main/equipUpObj/needSilver"), "1000");
  // The label reads held over needed, with the held count in its own colour. Six of two and, on
  // the next line, one of one both use the colour for enough, so an exact match counts as held.
  EXPECT_EQ(PanelText("Main/matWindow/mat1/num"), "[86c23d]6[e2c9b7]/2[-]");
  EXPECT_EQ(PanelText("Main/matWindow/mat2/num"), "[86c23d]1[e2c9b7]/1[-]");
  EXPECT_EQ(panel->materials[1]->itemName, "weapon_stone");
  // The tabs: the break level's colour format with the row's title, the level, the head frame.
  EXPECT_EQ(PanelText("Main/weapon/equipName"), "breakcolorwhite_1 " + cell("sword_double", "title"));
  EXPECT_EQ(PanelText("Main/weapon/level"), "level 20");
  EXPECT_EQ(PanelText("Main/cloth/equipName"), "breakcolorwhite_1 " + cell("armour_iron", "title"));
  EXPECT_EQ(PanelText("Main/accessory/level"), "level 24");
  EXPECT_EQ(SpriteOf("Main/weapon/frame"), NimblyStarHelper::NimblyGetHeadFrameName(1));
  // A press on the piece shows the equipment tooltip with the frame of its break level.
  DescProp* tip = MakeTooltip();
  ASSERT_NE(tip, nullptr);
  // The centre is optional because the object may have no place on the screen; it is asserted
  // before it is dereferenced for the press.
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(item->sceneObject());
  ASSERT_TRUE(at);
  ui->PressAt(*at);
  Step(2);
  EXPECT_TRUE(tip->detailPanel->sceneObject()->activeSelf());
  EXPECT_EQ(tip->_itemName, "sword_double");
  EXPECT_EQ(tip->frame->spriteName(), NimblyStarHelper::NimblyGetHeadFrameName(1));
  // The pointer leaves the piece before the release, so the gesture ends elsewhere and is not
  // completed as a click on the piece.
  ui->MoveTo({at->x, at->y - 300});
  Step();
  ui->Release();
  Step(2);
  // The level-up binding (the equipment level-up panel's) titles the piece with its level.
  item->NimblyBindLevelUp("armour_iron", 2, 7);
  EXPECT_EQ(item->title->text(), "level 7");
  EXPECT_EQ(item->level->text(), "equipupgrade_level 7");
  EXPECT_EQ(item->breakLevel, 2);
  // The direct item binding above put armour_iron into the piece's view only. Binding the whole
  // panel brings the selected weapon back before the layout is checked.
  panel->NimblyLoadValue();
  EXPECT_EQ(ui->Find(Path(P("Main/beforeDesp")))->localPosition().x, -113);
  EXPECT_EQ(ui->Find(Path(P("Main/beforeVal")))->localPosition().x, 43);

  struct Case {
    const char* name;
    int32_t breakLevel, level;
    bool materials, maxBreakNote, levelUpControls;
  };
  // The two caps work independently. Break level 5 hides the materials and the gain column and
  // shows the note, while level 60 swaps the level-up controls for the maximum-level text. The
  // fourth row shows that both apply together.
  const Case cases[] = {
      {"below both caps", 1, 20, true, false, true},
      {"at the highest break level", 5, 20, false, true, true},
      {"at the highest level", 1, 60, true, false, false},
      {"at both", 5, 60, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The slots show the iron ore; at the highest break level they keep it.
    g->weapon->detail->breakLevel = 1;
    g->weaponMat1 = Need("iron_ore", 2);
    panel->NimblyLoadValue();
    g->weapon->detail->breakLevel = c.breakLevel;
    g->weapon->detail->level = c.level;
    // The need is swapped between the two bindings. Below the break cap the slot must then show
    // jade_stone, while at the cap a slot still on iron_ore shows that its binding was skipped and
    // not merely hidden.
    g->weaponMat1 = Need("jade_stone", 1);
    panel->NimblyLoadValue();
    EXPECT_EQ(panel->materials[0]->itemName, c.materials ? "jade_stone" : "iron_ore");
    EXPECT_EQ(PanelShown("Main/matWindow"), c.materials);
    EXPECT_EQ(PanelShown("Main/afterProp"), c.materials);
    EXPECT_EQ(PanelShown("Main/hint"), c.maxBreakNote);
    EXPECT_EQ(PanelShown("Main/equipUpObj"), c.levelUpControls);
    EXPECT_EQ(PanelShown("Main/maxlevelUp"), !c.levelUpControls);
  }
}

TEST_F(WeaponUpgradePanel, AMissingPieceShowsTheBlankLookAndAMissingRowEmptyTexts) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // A piece whose "equip" row is missing: its titles and effect are empty.
  g->accessory->name = "no_such_equip";
  // The record is changed before its tab is clicked, and the tab is one not yet selected, because
  // clicking the selected tab binds nothing and would leave the old texts.
  PanelClick("Main/accessory");
  EXPECT_EQ(panel->before_item->title->text(), "");
  EXPECT_EQ(panel->before_item->effice->text(), "");
  // The tab's format still runs when the title is empty, so the label keeps the colour key and its
  // trailing space. A slot with no piece at all, checked further down, shows an empty label
  // instead.
  EXPECT_EQ(PanelText("Main/accessory/equipName"), "breakcolorwhite_1 ");
  // A slot without its piece or needs: the blank look, and its buttons send nothing.
  g->cloth = nullptr;
  g->clothMat1 = nullptr;
  g->clothMat2 = nullptr;
  PanelClick("Main/cloth");
  EXPECT_TRUE(panel->before_item->isNull);
  EXPECT_EQ(PanelText("Main/beforeVal/life"), "");
  EXPECT_EQ(PanelText("Main/equipUpObj/curLevel"), "");
  EXPECT_EQ(PanelText("Main/cloth/equipName"), "");
  EXPECT_FALSE(PanelShown("Main/cloth/hint"));
  EXPECT_TRUE(panel->materials[0]->isNull);
  EXPECT_TRUE(panel->materials[1]->isNull);
  // The cloth tab is still selected here, so both clicks act on a slot whose piece is null. They
  // must return before reading its level, and neither command may leave.
  PanelClick(kLevelup);
  PanelClick(kAutoLevelup);
  Step(3);
  EXPECT_EQ(server.Sent("LevelupEquip") + server.Sent("AutoLevelupEquip"), 0u);
}

TEST_F(WeaponUpgradePanel, ButtonsAndTabDotsLookByTheirPredicatesAndAlwaysTakeClicks) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // One flag covers both the single and the automatic level-up button, since they share a
  // condition. In each row the weapon's dot equals levelup or breakup: it goes out only when
  // neither can be done on the weapon.
  struct Case {
    const char* name;
    std::function<void()> change;
    bool levelup, allLevelup, breakup, allBreakup, weaponDot;
  };
  // The single buttons look at the selected weapon, the buttons for all at the three slots. A
  // missing weapon_stone therefore greys the weapon's break-up only, whereas one iron_ore against
  // a need of two leaves no slot to break up and greys both.
  const Case cases[] = {
      {"every gate passes", [] {}, true, true, true, true, true},
      {"below the level-up level", [&] { Sys().equipupLevel = 41; }, false, false, true, true, true},
      {"short of the level-up stage", [&] { Sys().equipupLevelId = 99999; }, false, false, true, true, true},
      {"the weapon at the general's level", [&] { g->weapon->detail->level = 30; }, false, true, true, true, true},
      {"below the break-up level", [&] { Sys().weaponupLevel = 41; }, true, true, false, false, true},
      {"short of the break-up stage", [&] { Sys().weaponupLevelId = 99999; }, true, true, false, false, true},
      {"the weapon's stone missing", [&] { Bag("weapon_stone", 0); }, true, true, false, true, true},
      {"the weapon's need without a name", [&] { g->weaponMat2 = Need("", 0); }, true, true, false, true, true},
      {"the weapon ahead of the general's break level", [&] { g->weapon->detail->breakLevel = 2; }, true, true, false,
       true, true},
      {"the general below the weapon's next break-up", [&] { g->nextBreakWeaponLevel = 31; }, true, true, false, true,
       true},
      {"the general below every slot's next break-up",
       [&] { g->nextBreakWeaponLevel = g->nextBreakClothLevel = g->nextBreakAccLevel = 31; }, true, true, false, false,
       true},
      {"no slot with both needs held", [&] { Bag("iron_ore", 1); }, true, true, false, false, true},
      {"nothing to do on the weapon",
       [&] {
         // Level 30 equals the general's level, which rules out a level-up, and the missing stone
         // rules out a break-up. The other two slots can still do both, so the buttons for all
         // stay lit while the weapon's dot disappears.
         g->weapon->detail->level = 30;
         Bag("weapon_stone", 0);
       },
       false, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The changes of a case stay in shared records, so the gates, levels, needs and bag counts are
    // put back before each one. A field newly changed by a case has to be added to this reset, or
    // it leaks into the following rows.
    Sys().equipupLevel = 10, Sys().equipupLevelId = 0, Sys().weaponupLevel = 10, Sys().weaponupLevelId = 0;
    g->weapon->detail->level = 20, g->weapon->detail->breakLevel = 1;
    g->weaponMat2 = Need("weapon_stone", 1);
    g->nextBreakWeaponLevel = g->nextBreakClothLevel = g->nextBreakAccLevel = 30;
    Bag("weapon_stone", 1), Bag("iron_ore", 6);
    c.change();
    // The looks are taken from the state at binding time, so the panel is bound after the change
    // and before any sprite is read.
    panel->NimblyLoadValue();
    // A refused button has the same sprite whatever its kind. Only the enabled look differs:
    // anniu1 for the automatic and the two buttons for all, anniu4 for the single level-up and
    // break-up.
    auto look = [](bool on, bool orange) { return on ? (orange ? "ui_com_anniu1" : "ui_com_anniu4") : "ui_com_anniu2"; };
    EXPECT_EQ(SpriteOf(kLevelup), look(c.levelup, false));
    EXPECT_EQ(SpriteOf(kAutoLevelup), look(c.levelup, true));
    EXPECT_EQ(SpriteOf(kAllLevelup), look(c.allLevelup, true));
    EXPECT_EQ(SpriteOf(kBreakup), look(c.breakup, false));
    EXPECT_EQ(SpriteOf(kAllBreakup), look(c.allBreakup, true));
    EXPECT_EQ(PanelShown("Main/weapon/hint"), c.weaponDot);
    for (const char* button : {kLevelup, kAutoLevelup, kAllLevelup, kBreakup, kAllBreakup})
      EXPECT_TRUE(ColliderOn(button)) << button << " looks disabled but keeps taking clicks";
  }
}

// ---- levelling up ----

TEST_F(WeaponUpgradePanel, LevelUpRefusalsComeInTheirOrderAndSendNothing) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // Sets the general and the three pieces together, because the refusals compare them: pieces at
  // 30 under a general at 30 are stopped by the general, while 60 is the highest level there is.
  auto atLevel = [&](int32_t pieces, int32_t general) {
    g->detail->level = general;
    for (auto* e : {&g->weapon, &g->cloth, &g->accessory}) (*e)->detail->level = pieces;
  };
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<const char*> buttons;
    std::string toast;
  };
  // The first row fails both gates at once and expects the level's toast, which fixes the order.
  // The row for the weapon alone leaves out the button for all, since the cloth and accessory at
  // level 20 could still be raised.
  const Case cases[] = {
      {"below the level (the stage short too)", [&] { Sys().equipupLevel = 41, Sys().equipupLevelId = 99999; },
       {kLevelup, kAutoLevelup, kAllLevelup}, "equipupUnlock 41"},
      {"short of the stage", [&] { Sys().equipupLevelId = 99999; }, {kLevelup, kAutoLevelup, kAllLevelup},
       "equipupUnlockLevelId stage 99999"},
      {"the weapon at the general's level", [&] { g->weapon->detail->level = 30; }, {kLevelup, kAutoLevelup},
       "equipupmaxlevel"},
      {"every piece at the general's level, below the highest", [&] { atLevel(30, 30); }, {kAllLevelup},
       "equipupmaxlevel"},
      {"every piece at the highest level", [&] { atLevel(60, 60); }, {kAllLevelup}, "equipupallmaxlevel"},
  };
  for (const Case& c : cases) {
    Sys().equipupLevel = 10, Sys().equipupLevelId = 0;
    atLevel(20, 30);
    c.change();
    panel->NimblyLoadValue();
    for (const char* button : c.buttons) {
      SCOPED_TRACE(std::string(c.name) + ": " + button);
      // Several buttons of a case expect the same toast, so it is cleared before each click;
      // otherwise the second button would pass on the toast of the first.
      ClearToast();
      PanelClick(button);
      EXPECT_EQ(Toast(), c.toast);
    }
  }
  Step(3);
  for (const char* command : {"LevelupEquip", "AutoLevelupEquip", "LevelUpAllEquip"})
    EXPECT_EQ(server.Sent(command), 0u) << command;
  // An empty dialog list shows that these refusals end the click before any offer to buy silver is
  // made.
  EXPECT_TRUE(buyDialogs.empty() && alerts.empty());
}

TEST_F(WeaponUpgradePanel, TheSilverCheckAsksForOneLevelAndForTheCheapestPieceOfAll) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* button;
    const char* command;
    int64_t silver;
    bool sent;
  };
  // The rows come in pairs on both sides of the limit. Exactly 1000 is enough for one weapon level
  // and 999 is not; the automatic command asks for that one level only. The command for all needs
  // just the cheapest piece, the cloth at 800.
  const Case cases[] = {
      {kLevelup, "LevelupEquip", 1000, true},        {kLevelup, "LevelupEquip", 999, false},
      {kAutoLevelup, "AutoLevelupEquip", 1000, true}, {kAutoLevelup, "AutoLevelupEquip", 999, false},
      {kAllLevelup, "LevelUpAllEquip", 800, true},   {kAllLevelup, "LevelUpAllEquip", 799, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " with " + std::to_string(c.silver));
    Player().silver = c.silver;
    ResetPieces();
    alerts.clear();
    // Clearing the server's log makes the count below belong to this case alone, so it is one or
    // zero and not a running total.
    server.game().ClearLog();
    host->ClearCalls();
    PanelClick(c.button);
    // The wait applies to accepted clicks only. A refused click sends nothing, so waiting for its
    // answer could not succeed.
    if (c.sent) {
      ASSERT_TRUE(Answered(c.command));
    }
    Step(3);
    EXPECT_EQ(server.Sent(c.command), c.sent ? 1u : 0u);
    EXPECT_EQ(alerts, c.sent ? std::vector<std::string>{} : std::vector<std::string>{"BuyTitle/buy_silver"});
    EXPECT_TRUE(host->calls().empty()) << "the silver spent is reported to nobody";
  }
}

TEST_F(WeaponUpgradePanel, LevelUpStatusesToastTheirKeysAndOnlyTheOneLevelCommandSoundsTheForge) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* button;
    const char* command;
    int32_t status;
    int32_t levelAfter;  // 0: refused, the panel not bound again
    bool forge;
  };
  // Statuses 9, 1, 3, 5 and 12 count as successes for the single command. Starting from level 20,
  // status 3 ends at 23 and status 5 at 25, while 12 ends at 21 like 9 and 1. The other two
  // commands take the weapon up to the general's level, 30.
  const Case cases[] = {
      {kLevelup, "LevelupEquip", 9, 21, true},  {kLevelup, "LevelupEquip", 1, 21, true},
      {kLevelup, "LevelupEquip", 3, 23, true},  {kLevelup, "LevelupEquip", 5, 25, true},
      {kLevelup, "LevelupEquip", 12, 21, true}, {kLevelup, "LevelupEquip", 0, 0, true},
      {kLevelup, "LevelupEquip", 6, 0, true},   {kLevelup, "LevelupEquip", 7, 0, true},
      {kLevelup, "LevelupEquip", 8, 0, true},   {kAutoLevelup, "AutoLevelupEquip", 9, 30, false},
      {kAutoLevelup, "AutoLevelupEquip", 6, 0, false}, {kAllLevelup, "LevelUpAllEquip", 9, 30, false},
      {kAllLevelup, "LevelUpAllEquip", 8, 0, false},
  };
  size_t sent = 0;
  std::string last;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.status));
    // The log is not cleared here, so Answered is given a running count per command. It restarts
    // when the command changes, which works only while the rows of one command stand together in
    // the table.
    if (last != c.command) sent = 0;
    last = c.command;
    ResetPieces();
    items.ForceStatus(c.command, c.status);
    // A marker no binding would write. A success has to overwrite it with the next price, and a
    // refusal has to leave it, which shows that the panel was not bound again.
    panel->needSilver->SetText("unbound");
    sounds.clear();
    ClearToast();
    PanelClick(c.button);
    ASSERT_TRUE(Answered(c.command, ++sent));
    const bool success = c.levelAfter != 0;
    // Successes share one toast key whatever their status: status 5 raises the weapon to 25 and
    // still toasts equipLevelupStatus_9. A refusal uses its own number, so status 6 toasts
    // equipLevelupStatus_6.
    EXPECT_EQ(Toast(), "equipLevelupStatus_" + std::to_string(success ? 9 : c.status));
    if (success) {
      EXPECT_EQ(PanelText("Main/equipUpObj/curLevel"), "equipupgrade_level " + std::to_string(c.levelAfter));
      EXPECT_NE(PanelText("Main/equipUpObj/needSilver"), "unbound");
    } else {
      EXPECT_EQ(PanelText("Main/equipUpObj/needSilver"), "unbound");
    }
    EXPECT_EQ(sounds, c.forge ? std::vector<std::string>{"sound_forge"} : std::vector<std::string>{});
    // The forced status is lifted again, so it cannot outlast its row.
    items.ForceStatus(c.command, std::nullopt);
  }
}

TEST_F(WeaponUpgradePanel, AfterASuccessTheAttributesCountUpOnRealTimeThenTheGainsShowForTwoSeconds) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  items.ForceStatus("LevelupEquip", 3);  // three levels: life +60, hurt +15, defences +9
  // The click is sent in the frame of its release; its reply is handled in a later frame, the
  // one after which the toast shows.
  Click(P(kLevelup));
  ASSERT_TRUE(StepUntil([&] { return Toast() == "equipLevelupStatus_9"; }));
  const float start = RealNow();
  std::vector<int32_t> lives;
  bool gainsDuring = false;
  // The margin of a tenth of a second makes the last sample fall after the end of the count, so it
  // can be compared with the final value exactly.
  while (RealNow() - start < Panel::kCountUpSeconds + 0.1f) {
    Step();
    lives.push_back(Life());
    // Only frames with life still below 160 are judged, because the gains may appear as soon as
    // the count has reached its end.
    if (lives.back() < 160 && !PanelText("Main/afterProp/life").empty()) gainsDuring = true;
  }
  // With fewer than two samples the sorted check below would pass without having seen any
  // counting.
  ASSERT_GE(lives.size(), 2u);
  EXPECT_GE(lives.front(), 100);
  EXPECT_LT(lives.front(), 160) << "the count starts again from the old value";
  EXPECT_TRUE(std::is_sorted(lives.begin(), lives.end())) << testing::PrintToString(lives);
  EXPECT_EQ(lives.back(), 160);
  EXPECT_FALSE(gainsDuring) << "no gains while the values count";
  const char* attributes[] = {"life", "hurt", "normalDefense", "magicDefense"};
  // The level 20 values plus three levels: 100 + 60 life, 50 + 15 hurt, 30 + 9 and 20 + 9 for the
  // defences.
  const char* after[] = {"160", "65", "39", "29"};
  const char* gains[] = {"+60", "+15", "+9", "+9"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(attributes[i]);
    EXPECT_EQ(PanelText(std::string("Main/beforeVal/") + attributes[i]), after[i]);
    EXPECT_EQ(PanelText(std::string("Main/afterProp/") + attributes[i]), gains[i]);
  }
  // The two seconds are timed afresh from here, after the count has ended, and again with a small
  // margin before the gains must be gone.
  const float shown = RealNow();
  ASSERT_TRUE(StepUntil([&] { return RealNow() - shown >= Panel::kGainSeconds + 0.1f; }));
  for (const char* a : attributes) EXPECT_EQ(PanelText(std::string("Main/afterProp/") + a), "") << a;
}

TEST_F(WeaponUpgradePanel, AReplyWhileThePanelIsClosedChangesTheCachesOnlyAndTheNextOpeningShowsIt) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // The click's handler sends at once; the panel is closed in the same frame, before any reply
  // can be handled.
  panel->OnLevelupNimblyClick(nullptr);
  // Hiding the object does not withdraw the command already sent. The reply still reaches the
  // cached record and the forge sound, but the toast, the count-up and the binding are left out.
  panel->sceneObject()->SetActive(false);
  ASSERT_TRUE(Answered("LevelupEquip"));
  EXPECT_EQ(g->weapon->detail->level, 21) << "the cached record holds the reply";
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(panel->RunningRoutineCount(), 0u) << "no count-up";
  EXPECT_EQ(PanelText("Main/equipUpObj/curLevel"), "equipupgrade_level 20") << "not bound again";
  EXPECT_EQ(sounds, std::vector<std::string>{"sound_forge"});
  Click("btnWindow/Breakup");
  ASSERT_TRUE(StepUntil([&] { return panel->sceneObject()->activeSelf(); }));
  EXPECT_EQ(PanelText("Main/equipUpObj/curLevel"), "equipupgrade_level 21");
  // One level adds 20 life, so 100 becomes 120. The value stands there at once and the gain column
  // stays empty, because an opening binds without counting.
  EXPECT_EQ(PanelText("Main/beforeVal/life"), "120");
  EXPECT_EQ(PanelText("Main/afterProp/life"), "");
}

// ---- tabs and materials ----

TEST_F(WeaponUpgradePanel, ATabSelectsItsSlotAndTheSelectedTabDoesNothing) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  PanelClick("Main/cloth");
  EXPECT_EQ(panel->equipType, 1);
  EXPECT_EQ(panel->before_item->itemName, "armour_iron");
  EXPECT_EQ(PanelText("Main/equipUpObj/curLevel"), "equipupgrade_level 22");
  EXPECT_EQ(panel->materials[1]->itemName, "cloth_stone");
  EXPECT_TRUE(PanelShown("Main/cloth/selected"));
  EXPECT_FALSE(PanelShown("Main/weapon/selected"));
  // The marker shows whether a click binds. The second click on the cloth must leave it, and the
  // accessory's click must replace it with that piece's price, 1200.
  panel->needSilver->SetText("unbound");
  PanelClick("Main/cloth");
  EXPECT_EQ(PanelText("Main/equipUpObj/needSilver"), "unbound") << "the selected tab binds nothing";
  PanelClick("Main/accessory");
  EXPECT_EQ(PanelText("Main/equipUpObj/needSilver"), "1200");
  // The level-up names the selected slot and its piece's level before the level-up.
  PanelClick(kLevelup);
  ASSERT_TRUE(Answered("LevelupEquip"));
  auto req = OnlyRequest<NimblyNimblyEquipLevelupReq>("LevelupEquip");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->owner, g->name);
  EXPECT_EQ(req->equipType, 2);
  // The request carries level 24, from before the raise, and the cached piece reads 25 once the
  // reply is in. Reading the level after raising the cache would send the wrong number.
  EXPECT_EQ(req->level, 24);
  EXPECT_EQ(g->accessory->detail->level, 25);
}

TEST_F(WeaponUpgradePanel, AMaterialOpensTheItemSourceWindowWhoseRefreshBindsThePanelAgain) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  PanelClick("Main/matWindow/mat1");
  // The window's name alone is not enough, because it can already be current while the window is
  // still being shown; its parameters are read only after that has finished.
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_dropguide" && !ctrl->isShowingWindow; }));
  RecordingWindow* guide = Recording("ui_win_dropguide");
  ASSERT_TRUE(guide && guide->lastPars && guide->lastPars->size() == 4u);
  const auto& pars = *guide->lastPars;
  EXPECT_EQ(pars[0].AsText(), "iron_ore");
  EXPECT_EQ(pars[1].ToInt64(), 2);
  EXPECT_EQ(pars[3].AsText(), g->name);
  // The third parameter is a boxed callback. It is unboxed and checked before the call, since
  // calling an empty std::function throws.
  std::function<void()> refresh = BoxedAction::From(pars[2]);
  ASSERT_TRUE(refresh);
  // Materials spent elsewhere: the refresh shows the shortfall and greys the break-up.
  Bag("iron_ore", 1);
  panel->needSilver->SetText("unbound");
  refresh();
  // One held of two needed. The shortfall has its own colour and closes it before the needed
  // count, so the markup differs from the label for enough by more than the colour value.
  EXPECT_EQ(PanelText("Main/matWindow/mat1/num"), "[e52c2c]1[-][e2c9b7]/2[-]");
  EXPECT_EQ(PanelText("Main/equipUpObj/needSilver"), "1000");
  EXPECT_EQ(SpriteOf(kBreakup), "ui_com_anniu2");
}

}  // namespace
