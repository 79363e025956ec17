// The wise-skill window "ui_win_WiseSkill" over the sample server's wise skills (the fixture of
// WiseSkillWindowFixture.h): opening over the cached states in rank order, the list and its cells,
// activation at the activation count and one below, the success views with their animations
// played once, the fight gain, intensifying, advancing, the item-source and rule buttons and the
// tutorial's locator.
#include <gtest/gtest.h>

#include "WiseSkillWindowFixture.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblySelectedWiseSkillPanel.h"
#include "ui/NimblyWiseSkillIntesifyItem.h"
#include "ui/NimblyWiseSkillItem.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/WiseSkillList.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using namespace wiseskill_test;

using WiseSkillWindow = WiseSkillWindowTest;

// The fixture's server answers in the order stone, wind, fire, so the expected fire, wind, stone
// can only come from sorting on the client. Fire is then first and current, at the level 3 the
// server gave it.
TEST_F(WiseSkillWindow, OpensOverTheCachedStatesInRankOrderWithTheFirstCurrent) {
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  const auto& datas = server.holder->NimblyCheckWiseSkillResp()->wiseSkillDatas;
  // Compares addresses, not contents. The window must work on the cache's own vector, because
  // later replies change the cached states in place and the window has to see those changes
  // without being handed a new list.
  ASSERT_EQ(w->_wiseSkillDatas, &datas) << "the window shows the cached list itself";
  std::vector<std::string> order;
  for (const auto& d : datas) order.push_back(d->skillId);
  EXPECT_EQ(order, (std::vector<std::string>{"wiseskill_fire", "wiseskill_wind", "wiseskill_stone"}));
  ASSERT_NE(w->CurrentWiseSkill(), nullptr);
  EXPECT_EQ(w->CurrentWiseSkill()->skillId, "wiseskill_fire");
  // oldLevel holds the level of the current skill. A later intensify reply is a level-up only if
  // it exceeds this value, so it has to be right from the moment the window opens.
  EXPECT_EQ(w->oldLevel, 3);
  // No passive information in the cache: the skill is current without it.
  EXPECT_EQ(w->_curWiseSkillInfo.skillPassiveInfo, nullptr);
  EXPECT_FALSE(Find("Window/IntensifyWindow")->activeSelf());
  EXPECT_FALSE(Find("Window/ActiveSuccessPanel")->activeSelf());
}

TEST_F(WiseSkillWindow, ActivationSendsAtExactlyTheCountAndRefusesOneFewer) {
  // The refused case has to run first: a successful activation sets the cached state of wind to 1,
  // after which there is no activate button left to click. With kSeals at 3 the two bag counts are
  // 2 and 3, the two sides of the limit.
  const struct {
    int32_t seals;
    bool sends;
  } cases[] = {{kSeals - 1, false}, {kSeals, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seals);
    server.holder->wuJCache.NimblyUpdatePackageItems({Item("wiseskill_wind_seal", c.seals)});
    WiseSkillNimblyUIManager* w = Open();
    ASSERT_NE(w, nullptr);
    // Selects wind through the list's click handler, since the window opens on fire. The activate
    // button and the check below both act on the current skill.
    w->OnWiseSkillItemNimblyClick(server.holder->NimblyGetWiseskillData("wiseskill_wind"));
    EXPECT_EQ(WiseSkillNimblyUIManager::CheckWiseSkillIsCanActive(*w->CurrentWiseSkill()), c.sends);
    auto* skeleton = Find("Window/ActiveSuccessPanel/Window/content/Activelog/Activelog")
                         ->GetComponent<plat::ui::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // Sent is a running total over the whole test, so each pass compares against the number taken
    // just before its click.
    const size_t before = server.Sent("ActivateWiseSkill");
    // Toast() empties the label as it reads it. Calling it here drops any older message, so the
    // text read after the click belongs to that click.
    Toast();
    Click("Window/Selected/ActiveBtn");
    if (!c.sends) {
      EXPECT_EQ(Toast(), "<e_tips_materialLack>");
      // A missing request can't be waited for, so some frames are run to let one that was wrongly
      // sent show up before the total is compared.
      Step(30);
      EXPECT_EQ(server.Sent("ActivateWiseSkill"), before);
      EXPECT_FALSE(Find("Window/ActiveSuccessPanel")->activeSelf());
      continue;
    }
    // The success view appears only once the server's reply has been applied, so waiting for it
    // also makes the state checks below meaningful.
    ASSERT_TRUE(StepUntil([&] { return Find("Window/ActiveSuccessPanel")->activeSelf(); }));
    EXPECT_EQ(server.Sent("ActivateWiseSkill"), before + 1);
    EXPECT_EQ(Toast(), "");
    // The cached state changed in place and stays current; the view shows the skill.
    auto state = server.holder->NimblyGetWiseskillData("wiseskill_wind");
    EXPECT_EQ(state->state, 1);
    EXPECT_EQ(w->CurrentWiseSkill(), state);
    // The server answers an activation with state 1 and level 1, and oldLevel has to follow from 0
    // to 1. Otherwise the first intensify at level 1 would look like a level-up.
    EXPECT_EQ(w->oldLevel, 1);
    // The list shows it again: no shade, its level.
    plat::SceneObject* cell = CellOf(w, "wiseskill_wind");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->GetComponent<NimblyWiseSkillItem>()->_shade->activeSelf());
    EXPECT_EQ(cell->GetComponent<NimblyWiseSkillItem>()->_level->text(), "1");
    // The selected panel shows the activated skill: intensify instead of activate.
    EXPECT_FALSE(Find("Window/Selected/ActiveBtn")->activeSelf());
    EXPECT_TRUE(Find("Window/Selected/IntensifyBtn")->activeSelf());
    EXPECT_EQ(ui->LabelText(std::string("root/") + kWindow + "/Window/ActiveSuccessPanel/Name"),
              NimblyWiseSkillTbl::getName("wiseskill_wind"));
    // The reply's passive information is cached for the skill and is the current one.
    ASSERT_NE(w->_curWiseSkillInfo.skillPassiveInfo, nullptr);
    EXPECT_EQ(w->_curWiseSkillInfo.skillPassiveInfo->skillId, "wiseskill_wind");
    // The whole log is compared rather than searched, so a second play or another animation on
    // this skeleton would fail too. The refused pass before it must have left the log empty.
    EXPECT_EQ(skeleton->playLog(),
              (std::vector<plat::ui::SkeletonAnimation::Play>{{0, WiseSkillNimblyUIManager::kSuccessAnimation, false}}));
    // The top fight did not rise: no gain is shown.
    EXPECT_FALSE(Find("Window/FightAddPanel")->activeSelf());
    Click("Window/ActiveSuccessPanel/ConfirmBtn");
    EXPECT_FALSE(Find("Window/ActiveSuccessPanel")->activeSelf());
  }
}

TEST_F(WiseSkillWindow, ARisenTopFightShowsItsGainRisingOnRealTimeAndThenHides) {
  // The activation handler adds raiseBy to fightBoost, and the fixture's wuJiangFight hook adds
  // fightBoost to each general's fight. It has to be set before the click, as the server reads it
  // while answering.
  raiseBy = 7;
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("wiseskill_wind_seal", kSeals)});
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnWiseSkillItemNimblyClick(server.holder->NimblyGetWiseskillData("wiseskill_wind"));
  // Taken before the activation, while the boost is still 0, as the base from which the gain is
  // worked out.
  const int64_t before = server.holder->NimblyTopFight();
  ASSERT_GT(before, 0) << "the sample player has generals";
  engine().clock().SetTimeScale(0);  // the gain rises on real time, also while the game is paused
  Click("Window/Selected/ActiveBtn");
  plat::SceneObject* panel = Find("Window/FightAddPanel");
  ASSERT_TRUE(StepUntil([&] { return panel->activeSelf(); }));
  // The boost of 7 goes to each general, not to the top fight directly, so the gain is measured as
  // a difference instead of being assumed to be 7.
  const int64_t gain = server.holder->NimblyTopFight() - before;
  ASSERT_GT(gain, 0);
  EXPECT_EQ(ui->LabelText(std::string("root/") + kWindow + "/Window/FightAddPanel/fightAdd"), "+" + std::to_string(gain));
  EXPECT_EQ(w->newFight - w->oldFight, gain);
  float highest = 0;
  // The predicate also samples the panel's height after each step. The peak is passed in the
  // middle of the animation and can't be read from the panel's final position.
  EXPECT_TRUE(StepUntil([&] {
    highest = std::max(highest, panel->localPosition().y);
    return !panel->activeSelf();
  })) << "the view stays after its second";
  EXPECT_GT(highest, 80.0f) << "the rise overshoots its height before settling";
  // The movement is vertical only; x has to be where it started.
  EXPECT_EQ(panel->localPosition().x, 0.0f);
  engine().clock().SetTimeScale(1);
}

TEST_F(WiseSkillWindow, TheIntensifyCellsShowThePieceThenTheItemsAndHideTheCellsBeyond) {
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("pill_small", 2)});
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->_wiseSkillIntesifyItems.size(), 8u);
  Click("Window/Selected/IntensifyBtn");
  EXPECT_TRUE(Find("Window/IntensifyWindow")->activeSelf());
  // The server lists pill_big before pill_small, yet pill_small is expected ahead of it, so the
  // cells don't follow the reply's order. The skill's own piece comes before both, even with none
  // in the bag.
  const struct {
    const char* item;
    const char* exp;
    const char* own;  // empty: hidden
    bool shade, piece;
    plat::Vec3 at;
  } cells[] = {{"wiseskillChip_wiseskill_fire", "【Exp+5】", "", true, true, {-160, 170, 0}},
               {"pill_small", "【Exp+10】", "x2", false, false, {0, 170, 0}},
               {"pill_big", "【Exp+30】", "", true, false, {160, 170, 0}}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cells[i].item);
    NimblyWiseSkillIntesifyItem* c = w->_wiseSkillIntesifyItems[i].get();
    EXPECT_TRUE(c->sceneObject()->activeSelf());
    EXPECT_EQ(c->_itemId, cells[i].item);
    EXPECT_EQ(c->_exp->text(), cells[i].exp);
    // An empty string has the terminator as its first character, so this expects the count label
    // to be hidden for an item with none in the bag. The text is compared only where the label is
    // shown.
    EXPECT_EQ(c->_own->sceneObject()->activeSelf(), *cells[i].own != 0);
    if (*cells[i].own) { EXPECT_EQ(c->_own->text(), cells[i].own); }
    EXPECT_EQ(c->_shade->activeSelf(), cells[i].shade);
    // The add button goes with the shade: both appear on an item the bag lacks, and neither on
    // pill_small with its two.
    EXPECT_EQ(c->_addBtn->activeSelf(), cells[i].shade);
    EXPECT_EQ(c->_hint->activeSelf(), cells[i].piece);
    EXPECT_EQ(c->sceneObject()->localPosition(), cells[i].at);
  }
  for (size_t i = 3; i < 8; ++i) { EXPECT_FALSE(w->_wiseSkillIntesifyItems[i]->sceneObject()->activeSelf()) << i; }
  // Hidden cells are laid out as well. The positions fit three columns 160 apart and rows 140
  // apart: index 7 is column 1 of row 2, so x is 0 and y is 170 - 2 * 140 = -110.
  EXPECT_EQ(w->_wiseSkillIntesifyItems[7]->sceneObject()->localPosition(), (plat::Vec3{0, -110, 0}));

  // An item the bag lacks is refused without a request.
  Toast();
  // Cell 2 is pill_big, which was given no count in the bag.
  w->_wiseSkillIntesifyItems[2]->OnIntensifyItemNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "<wiseSkill_materialLack>");
  Step(30);
  EXPECT_EQ(server.Sent("IntensifyWiseSkill"), 0u);
  Click("Window/IntensifyWindow/CloseIntesifyWindowBtn");
  EXPECT_FALSE(Find("Window/IntensifyWindow")->activeSelf());
}

TEST_F(WiseSkillWindow, AnIntensifyToastsItsExpShowsALevelUpOnlyWhenTheLevelRoseAndClosesOnceNotIntensify) {
  // The passes build on each other, all on fire: level 3 stays 3, then rises to 4, then to 5. The
  // one that reaches state 2 must be last, because the panel then offers advance in place of the
  // intensify button that each pass clicks.
  const struct {
    const char* what;
    int32_t state, level;
    bool levelUp, windowStays;
  } cases[] = {{"below a new level", 1, 3, false, true},
               {"a new level, still intensifying", 1, 4, true, true},
               {"reaching advance", 2, 5, true, false}};
  // Nine pills are more than the three passes can use up at one each, so none of them can be
  // refused for lack of material.
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("pill_small", 9)});
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  auto* skeleton = Find("Window/IntensifySuccessPanel/success/content/LevelUp/Uplog")
                       ->GetComponent<plat::ui::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  plat::SceneObject* levelUp = Find("Window/IntensifySuccessPanel");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The server's handler reads these two values when it answers, so they have to be set before
    // the request goes out.
    nextState = c.state;
    nextLevel = c.level;
    // Without clearing, the play of the second pass would still be counted in the third.
    skeleton->ClearLog();
    Click("Window/Selected/IntensifyBtn");
    ASSERT_TRUE(Find("Window/IntensifyWindow")->activeSelf());
    const size_t sent = server.Sent("IntensifyWiseSkill");
    Toast();
    w->_wiseSkillIntesifyItems[1]->OnIntensifyItemNimblyClick(nullptr);
    // Waits for the request and for a toast. The toast carries the experience from the reply, so
    // once it is there the reply has arrived and the new state can be checked.
    ASSERT_TRUE(StepUntil([&] { return server.Sent("IntensifyWiseSkill") == sent + 1 && !toast->content->text().empty(); }));
    // The fixture's text for this message is "exp +{0}" and the server reports a totalAddExp of
    // 10.
    EXPECT_EQ(Toast(), "exp +10");
    const NimblyIntensifyWiseSkillReq req = LastIntensify();
    EXPECT_EQ(req.skillId, "wiseskill_fire");
    ASSERT_NE(req.item, nullptr);
    EXPECT_EQ(req.item->itemId, "pill_small");
    // Type 0 goes with a single item named by the client. The two buttons that leave the choice to
    // the server send 1 and 2.
    EXPECT_EQ(req.levelUpType, 0);
    EXPECT_EQ(levelUp->activeSelf(), c.levelUp);
    EXPECT_EQ(skeleton->PlayCount(WiseSkillNimblyUIManager::kSuccessAnimation), c.levelUp ? 1 : 0);
    if (c.levelUp) {
      EXPECT_EQ(ui->LabelText(std::string("root/") + kWindow + "/Window/IntensifySuccessPanel/Level"),
                std::to_string(c.level));
    }
    // oldLevel moves up with each reply, so the next pass is judged against the level reached here
    // and not against the level at opening.
    EXPECT_EQ(w->oldLevel, c.level);
    EXPECT_EQ(Find("Window/IntensifyWindow")->activeSelf(), c.windowStays);
    EXPECT_EQ(Find("Window/Selected/AdvancePanel")->activeSelf(), !c.windowStays) << "the panel shows the new state";
    if (c.levelUp) Click("Window/IntensifySuccessPanel/LevelupClose");
    EXPECT_FALSE(levelUp->activeSelf());
  }
}

TEST_F(WiseSkillWindow, LevelUpOnceAndOneKeySendNoItemAndAskFirstWithoutPieces) {
  struct Alert {
    std::string title, content;
    UIManager::Action cancel, sure;
  };
  std::optional<Alert> alert;
  // Records the alert instead of showing it, keeping both callbacks so that the test can answer as
  // the player would.
  SysDelegate::showAlertView = [&](const std::string& title, const std::string& content, const std::string&,
                                   UIManager::Action cancel, const std::string&, UIManager::Action sure, bool, bool,
                                   bool, UIManager::Action) { alert = Alert{title, content, cancel, sure}; };
  const struct {
    const char* what;
    const char* button;
    int32_t type;
    int32_t pieces, pills;
    const char* tips;  // empty: sent at once (or refused without pieces and pills)
  } cases[] = {
      {"nothing in the bag", "OneKeyIntensifyBtn", 2, 0, 0, ""},
      {"pieces: one-key at once", "OneKeyIntensifyBtn", 2, 1, 0, ""},
      {"pieces: up to the next level at once", "LevelUpOnceBtn", 1, 2, 3, ""},
      {"only other items: one-key asks", "OneKeyIntensifyBtn", 2, 0, 3, "<wiseSkill_oneKeyIntensifyTips>"},
      {"only other items: level up once asks", "LevelUpOnceBtn", 1, 0, 3, "<wiseSkill_levelUpOnceTips>"},
  };
  // nextState and nextLevel keep their defaults, 1 and 3, so the replies leave fire as it was. No
  // level-up view gets in the way and each pass starts from the same skill.
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All three counts are set on each pass, zeros included, so that nothing is left over from the
    // case before.
    server.holder->wuJCache.NimblyUpdatePackageItems(
        {Item("wiseskillChip_wiseskill_fire", c.pieces), Item("pill_small", c.pills), Item("pill_big", 0)});
    alert.reset();
    Toast();
    Click("Window/Selected/IntensifyBtn");
    const size_t sent = server.Sent("IntensifyWiseSkill");
    Click(std::string("Window/IntensifyWindow/") + c.button);
    if (c.pieces == 0 && c.pills == 0) {
      EXPECT_EQ(Toast(), "<wiseSkill_materialLack>");
      EXPECT_FALSE(alert.has_value());
      Step(30);
      EXPECT_EQ(server.Sent("IntensifyWiseSkill"), sent);
      continue;
    }
    if (*c.tips) {
      ASSERT_TRUE(alert.has_value());
      EXPECT_EQ(alert->title, "<wiseSkill_tips>");
      EXPECT_EQ(alert->content, c.tips);
      // Cancelling closes the intensify window and sends nothing.
      alert->cancel();
      EXPECT_FALSE(Find("Window/IntensifyWindow")->activeSelf());
      Step(30);
      EXPECT_EQ(server.Sent("IntensifyWiseSkill"), sent);
      // The recorded confirm is still callable after the cancel. Running both on one alert shows
      // that cancelling sends nothing and that confirming sends exactly one request, which the
      // wait below counts.
      alert->sure();
    } else {
      EXPECT_FALSE(alert.has_value());
    }
    ASSERT_TRUE(StepUntil([&] { return server.Sent("IntensifyWiseSkill") == sent + 1; }));
    const NimblyIntensifyWiseSkillReq req = LastIntensify();
    EXPECT_EQ(req.levelUpType, c.type);
    // Either form counts as no item: a null pointer or an item with an empty id.
    EXPECT_TRUE(!req.item || req.item->itemId.empty()) << "the server chooses the items";
    // Lets the reply's toast arrive before the pass ends; a late one would land in the next case
    // and be read as its message.
    ASSERT_TRUE(StepUntil([&] { return !toast->content->text().empty(); }));
    // Cancelling has already closed the window in the cases that ask. In the others it is still
    // open, as the skill remains in state 1.
    if (Find("Window/IntensifyWindow")->activeSelf()) Click("Window/IntensifyWindow/CloseIntesifyWindowBtn");
  }
  // The stub writes to the local alert, so it is taken off before that variable goes out of scope.
  SysDelegate::showAlertView = nullptr;
}

TEST_F(WiseSkillWindow, AdvanceNeedsBothMaterialsShowsTenTimesTheLevelPlusTenAndStopsAtTheLast) {
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  ClickCell(w, "wiseskill_stone");
  ASSERT_EQ(w->CurrentWiseSkill()->skillId, "wiseskill_stone");
  auto* skeleton = Find("Window/AdvanceSuccessPanel/Window/Upgradelog/Upgradelog")->GetComponent<plat::ui::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  // One material short: refused.
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("book", 2), Item("scroll", 0)});
  Toast();
  Click("Window/Selected/AdvancePanel/AdvanceBtn");
  EXPECT_EQ(Toast(), "<e_tips_materialLack>");
  Step(30);
  EXPECT_EQ(server.Sent("AdvanceWiseSkill"), 0u);

  // Only the scroll is named here, so the update must leave the two books from before in place.
  // With 2 books and 1 scroll the cost of advance level 0 is met exactly.
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("scroll", 1)});
  Click("Window/Selected/AdvancePanel/AdvanceBtn");
  plat::SceneObject* view = Find("Window/AdvanceSuccessPanel");
  ASSERT_TRUE(StepUntil([&] { return view->activeSelf(); }));
  EXPECT_EQ(server.Sent("AdvanceWiseSkill"), 1u);
  const std::string at = std::string("root/") + kWindow + "/Window/AdvanceSuccessPanel/";
  // Advance level 0 gives 0 * 10 + 10 = 10 and level 1 gives 1 * 10 + 10 = 20.
  EXPECT_EQ(ui->LabelText(at + "LevelPre"), "10");
  EXPECT_EQ(ui->LabelText(at + "LevelLater"), "20");
  EXPECT_EQ(ui->LabelText(at + "Later/levelObj/Label_level"), "5");
  EXPECT_EQ(ui->LabelText(at + "Pre/Label_wiseskillName"), NimblyWiseSkillTbl::getName("wiseskill_stone"));
  EXPECT_EQ(skeleton->PlayCount(WiseSkillNimblyUIManager::kSuccessAnimation), 1);
  EXPECT_FALSE(Find("Window/FightAddPanel")->activeSelf());
  EXPECT_EQ(w->CurrentWiseSkill()->advanceLevel, 1);
  w->OnConfirmBtnNimblyClick(nullptr);
  EXPECT_FALSE(view->activeSelf());

  // Advance level 1 has no cost: only the log line.
  log().Clear();
  // The reply left the skill in state 2, so the button is still there to click although no cost
  // exists for advance level 1.
  Click("Window/Selected/AdvancePanel/AdvanceBtn");
  EXPECT_EQ(log().Count("Max advance level"), 1u);
  Step(30);
  EXPECT_EQ(server.Sent("AdvanceWiseSkill"), 1u);
  EXPECT_FALSE(view->activeSelf());
}

TEST_F(WiseSkillWindow, TheListCellsShowEachStateAndAClickChoosesTheSkill) {
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("wiseskill_wind_seal", kSeals)});
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  WiseSkillList* list = w->_wiseSkillList.get();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->NimblyData().has_value());
  // The elements are shared pointers, so equality means the same state objects in the same order,
  // not merely equal values.
  EXPECT_EQ(*list->NimblyData(), server.holder->NimblyCheckWiseSkillResp()->wiseSkillDatas) << "the sorted cached states";
  // Wind, in state 0, is shaded and shows no level; its hint is lit because the bag holds the 3
  // seals it takes. Fire carries the check mark as the skill current at opening.
  const struct {
    const char* id;
    bool shade, levelShown;
    const char* level;
    bool hint, checked;
  } cells[] = {{"wiseskill_fire", false, true, "3", false, true},
               {"wiseskill_wind", true, false, "", true, false},
               {"wiseskill_stone", false, true, "5", false, false}};
  for (const auto& c : cells) {
    SCOPED_TRACE(c.id);
    plat::SceneObject* o = CellOf(w, c.id);
    ASSERT_NE(o, nullptr);
    auto* cell = o->GetComponent<NimblyWiseSkillItem>();
    EXPECT_EQ(cell->_name->text(), NimblyWiseSkillTbl::getName(c.id));
    EXPECT_EQ(cell->_shade->activeSelf(), c.shade);
    EXPECT_EQ(cell->_levelObj->activeSelf(), c.levelShown);
    if (c.levelShown) { EXPECT_EQ(cell->_level->text(), c.level); }
    EXPECT_EQ(cell->_hint->activeSelf(), c.hint);
    EXPECT_EQ(cell->_checkedObj->activeSelf(), c.checked);
  }
  auto* panel = w->_selectedWiseSkillPanel.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_wiseSkillInfo.skillData, w->CurrentWiseSkill()) << "the panel shows the first skill";

  // A click on a cell makes its skill current: the check mark moves and the panel shows it.
  ClickCell(w, "wiseskill_wind");
  auto wind = server.holder->NimblyGetWiseskillData("wiseskill_wind");
  EXPECT_EQ(w->CurrentWiseSkill(), wind);
  EXPECT_EQ(w->oldLevel, 0);
  EXPECT_EQ(list->NimblyCheckedValue(), wind);
  EXPECT_TRUE(CellOf(w, "wiseskill_wind")->GetComponent<NimblyWiseSkillItem>()->_checkedObj->activeSelf());
  EXPECT_FALSE(CellOf(w, "wiseskill_fire")->GetComponent<NimblyWiseSkillItem>()->_checkedObj->activeSelf());
  EXPECT_EQ(panel->_wiseSkillInfo.skillData, wind);
  EXPECT_TRUE(Find("Window/Selected/ActiveBtn")->activeSelf());
  EXPECT_FALSE(Find("Window/Selected/IntensifyBtn")->activeSelf());
}

TEST_F(WiseSkillWindow, TheTutorialLocatorFindsTheCellThatCanBeActivatedElseTheFirst) {
  // Wind is second in the list, so finding it with 3 seals shows that the locator looks for a
  // skill that can be activated. With 2 seals none qualifies and it falls back to the first cell,
  // fire. The window stays open throughout, so the bag is read at the time of the call.
  const struct {
    int32_t seals;
    const char* want;
  } cases[] = {{kSeals, "wiseskill_wind"}, {kSeals - 1, "wiseskill_fire"}};
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seals);
    server.holder->wuJCache.NimblyUpdatePackageItems({Item("wiseskill_wind_seal", c.seals)});
    plat::SceneObject* want = CellOf(w, c.want);
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(w->CheckWiseSkillObj(), want);
  }
}

TEST_F(WiseSkillWindow, TheAddButtonsOpenTheItemSourcesOverTheWindowWithTheItemAndCount) {
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  // Clicks the button at its place (cells share their names) and reads what the item sources got.
  const auto opened = [&](plat::SceneObject* button) -> std::optional<plat::ValueArray> {
    Step(4);
    const std::optional<plat::Vec2> at = button ? ui->ScreenCentreOf(button) : std::nullopt;
    // Clicking by position also proves that nothing covers the button. Failures are added by hand
    // because the ASSERT macros return without a value and can't be used in a lambda that returns
    // one.
    if (!at || ui->ClickAt(*at) != button) ADD_FAILURE() << "the button did not take the click";
    if (!StepUntil([&] { return ctrl->currentWindow == kDropGuide && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the item sources did not open";
      return std::nullopt;
    }
    // The stack holds the windows beneath the current one, so its last entry must be the skill
    // window for a return to lead back to it.
    EXPECT_EQ(Stack().empty() ? std::string() : Stack().back(), kWindow) << "opened on top";
    RecordingWindow* guide = Recording(kDropGuide);
    std::optional<plat::ValueArray> pars = guide ? guide->lastPars : std::nullopt;
    // Returns to the skill window so that the next call can click in it. The parameters have been
    // copied out by now and don't depend on the recording window any more.
    ctrl->ReturnBack(ctrl->CurrentWindowObject(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWindow && !ctrl->isShowingWindow; }));
    return pars;
  };
  // Before activation: the activation item, nothing needed.
  ClickCell(w, "wiseskill_wind");
  auto pars = opened(Find("Window/Selected/Manager/Chip/AddBtn"));
  ASSERT_TRUE(pars.has_value());
  ASSERT_EQ(pars->size(), 2u);
  EXPECT_EQ((*pars)[0].AsText(), "wiseskill_wind_seal");
  EXPECT_EQ((*pars)[1], plat::Value(int32_t{0}));

  // An intensify item the bag lacks: the item, the cell's experience and no refresh.
  ClickCell(w, "wiseskill_fire");
  Click("Window/Selected/IntensifyBtn");
  // pill_big is third here too, although neither pill was put in the bag.
  NimblyWiseSkillIntesifyItem* big = w->_wiseSkillIntesifyItems[2].get();
  ASSERT_EQ(big->_itemId, "pill_big");
  ASSERT_TRUE(big->_addBtn->activeSelf());
  pars = opened(big->_addBtn.get());
  ASSERT_TRUE(pars.has_value());
  ASSERT_EQ(pars->size(), 3u);
  EXPECT_EQ((*pars)[0].AsText(), "pill_big");
  EXPECT_EQ((*pars)[1], plat::Value(int32_t{30}));
  EXPECT_TRUE((*pars)[2].IsNull());
}

TEST_F(WiseSkillWindow, TheRuleButtonShowsTheWiseSkillRulesAndReusesTheView) {
  WiseSkillNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  Click("Window/RuleBtn");
  // The view isn't there right after the click; _ruleObj stays null until it has been created.
  ASSERT_TRUE(StepUntil([&] { return w->_ruleObj.get() != nullptr; }));
  plat::SceneObject* view = w->_ruleObj.get();
  EXPECT_EQ(view->parent(), w->sceneObject());
  EXPECT_TRUE(view->activeSelf());
  ASSERT_NE(view->GetComponent<NimblyRuleView>(), nullptr);
  view->GetComponent<NimblyRuleView>()->Hide();
  Click("Window/RuleBtn");
  // Gives a second view, if one were being created, the time to appear before the checks below.
  Step(30);
  EXPECT_EQ(w->_ruleObj.get(), view) << "the kept view is shown again";
  EXPECT_TRUE(view->activeSelf());
  int views = 0;
  // An unchanged _ruleObj alone wouldn't reveal an extra view left under the window, so the
  // children holding a rule view are counted; each comparison adds 1 or 0.
  for (plat::SceneObject* c : w->sceneObject()->children()) views += c->GetComponent<NimblyRuleView>() != nullptr;
  EXPECT_EQ(views, 1);
}

}  // namespace
