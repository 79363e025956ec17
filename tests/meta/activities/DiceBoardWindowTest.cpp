// The dice board over the main window against the sample server's board: the binding (throws
// available, the buttons, the icon's cell, the cells by id, the texts), one throw end to end (die,
// move with the lap toast and box and the passed cells refilled, popup, rebinding), the six
// reward, ten throws with their merged rewards and floating values, the guards against double
// throws, and the lap box claim.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EventWindowFixture.h"
#include "core/SysDelegate.h"
#include "meta/activities/NimblyBoxRewardProp.h"
#include "meta/activities/bigMillionaireNimblyUIManager.h"
#include "net/NimblyBigMillionaireCache.h"
#include "records/BossForgeWiseRequests.h"
#include "records/TimedModes.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using W = bigMillionaireNimblyUIManager;

std::shared_ptr<NimblyRewardItem> R(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}
std::shared_ptr<NimblyNimblyDiceItem> D(const std::string& name, int32_t count) {
  auto d = std::make_shared<NimblyNimblyDiceItem>();
  d->itemName = name;
  d->count = count;
  return d;
}

TEST(DiceBoardRules, RewardsDieEffectsAndCells) {
  // Ten throws: a six reward of a name on the board adds to its first entry only; another is
  // appended.
  const auto merged = W::getTenRewardItems({D("item_2", 1), D("item_3", 2), D("item_2", 4)},
                                           {R("item_2", 10), R("item_gold_seal", 1)});
  std::vector<std::string> got;
  for (const auto& r : merged) got.push_back(r->itemName + " x" + std::to_string(r->count));
  EXPECT_EQ(got, (std::vector<std::string>{"item_2 x11", "item_3 x2", "item_2 x4", "item_gold_seal x1"}));
  struct Effect {
    int32_t steps;
    const char* name;
  } const effects[] = {{1, "fx_shaizi1"}, {6, "fx_shaizi6"}, {0, ""}, {7, ""}, {-2, ""}};
  for (const Effect& e : effects) EXPECT_EQ(W::DieEffect(e.steps), e.name) << e.steps;
  // The icon's cell by position and laps (-1: where it stands), and the cells of ids.
  struct Icon {
    int32_t pos, laps, cell;
  } const icons[] = {{0, 0, -1}, {0, 1, 14}, {7, 0, 6}, {3, 2, 2}, {16, 0, 0}};
  for (const Icon& i : icons) EXPECT_EQ(W::IconCell(i.pos, i.laps), i.cell) << i.pos << "/" << i.laps;
  struct Cell {
    int32_t id, cell;
  } const cells[] = {{1, 0}, {14, 13}, {15, 14}, {30, 14}, {16, 0}, {-1, 13}};
  for (const Cell& c : cells) EXPECT_EQ(W::CellOf(c.id), c.cell) << c.id;
}

class DiceBoardWindow : public EventWindowTest {
 protected:
  W* Open(const std::function<void(NimblyDiceResp&)>& shape = nullptr) {
    auto s = sample::RouletteDiceContent::SampleDice();
    if (shape) shape(*s);
    events.PutDice(*s);
    win = OpenFromMain<W>(&mainNimblyUIManager::OnBigMillionaireNimblyClick);
    return win;
  }
  NimblyReceivedItemView* PopupOf(const plat::LiveRef<plat::SceneObject>& obj) const {
    plat::SceneObject* v = obj.get();
    return v && v->activeSelf() ? v->GetComponent<NimblyReceivedItemView>() : nullptr;
  }
  std::vector<std::string> PopupItems(const plat::LiveRef<plat::SceneObject>& obj) const {
    std::vector<std::string> out;
    NimblyReceivedItemView* p = PopupOf(obj);
    if (p && p->itemList && p->itemList->NimblyData())
      for (const auto& r : *p->itemList->NimblyData()) out.push_back(r->itemName + " x" + std::to_string(r->count));
    return out;
  }
  void ClosePopup(const plat::LiveRef<plat::SceneObject>& obj) {
    if (NimblyReceivedItemView* p = PopupOf(obj)) p->OnCloseBtnNimblyClick(nullptr);
  }
  std::string CellName(int32_t cell) const {
    const auto& c = win->items[cell];
    return c && c->item ? c->item->itemName + "#" + std::to_string(c->item->id) : std::string("(empty)");
  }
  // The cell the icon stands on, -1 off every cell.
  int32_t IconAt() const {
    const plat::Vec3 at = win->playerPic->sceneObject()->position();
    for (size_t i = 0; i < win->items.size(); ++i) {
      const plat::Vec3 c = win->items[i]->sceneObject()->position();
      if (std::abs(c.x - at.x) < 0.01f && std::abs(c.y - at.y) < 0.01f) return static_cast<int32_t>(i);
    }
    return -1;
  }
  std::string ToastText() const { return Toast(); }

  W* win = nullptr;
};

TEST_F(DiceBoardWindow, BindsThrowsButtonsIconCellsAndTexts) {
  ASSERT_TRUE(Open([](NimblyDiceResp& s) {
    s.useGold = 250;
    s.diceNeedGold = 100;
    s.diceCount = 1;
    s.laps = 2;
    s.pos = 3;
  }));
  EXPECT_EQ(Holder()->bigMillionaireCache.resp->pos, 3) << "the cache took the state";
  EXPECT_EQ(Text("throws"), "1");
  EXPECT_EQ(Text("steps"), "33");
  EXPECT_EQ(Text("time"), "12-28-01-03");
  EXPECT_EQ(Text("rank"), SysDelegate::Localised("unladder"));
  EXPECT_EQ(IconAt(), 2);
  // One throw: the throw button lit, the ten-throw button greyed but clickable, which explains.
  EXPECT_EQ(SpriteAt("throwBtn")->spriteName(), NimblyButtonHelper::kEnableSprite);
  EXPECT_EQ(SpriteAt("throwTenBtn")->spriteName(), NimblyButtonHelper::kDisableSprite);
  ClearToast();
  ASSERT_TRUE(Tap("throwTenBtn"));
  EXPECT_EQ(ToastText(), SysDelegate::Localised("bigmillionaire_NoThrowCount"));
  EXPECT_EQ(Sent("StartTenDices"), 0u);
  // The cells by id: each cell shows the first entry of its id taken round the lap.
  for (int32_t c = 0; c < 15; ++c) {
    const int32_t first = c + 1 == 15 ? 15 : (c + 1) % 2 == 0 ? c + 1 + 15 : c + 1;
    EXPECT_EQ(win->items[c]->item ? win->items[c]->item->id : -1, first) << c;
  }
  // No price a throw: the throws made count against nothing earned.
  win->curResp->diceNeedGold = 0;
  win->NimblyLoadValue();
  EXPECT_EQ(Text("throws"), "-1");
  // Position 0 before any lap: the icon stays where it stands.
  const plat::Vec3 before = win->playerPic->sceneObject()->position();
  win->curResp->pos = 0;
  win->curResp->laps = 0;
  win->NimblyLoadValue();
  EXPECT_EQ(win->playerPic->sceneObject()->position().x, before.x);
  win->curResp->laps = 1;
  win->NimblyLoadValue();
  EXPECT_EQ(IconAt(), 14);
}

TEST_F(DiceBoardWindow, OneThrowPlaysTheDieMovesRefillsAndRebinds) {
  ASSERT_TRUE(Open([](NimblyDiceResp& s) {
    s.pos = 13;
    s.laps = 0;
  }));
  const auto cached = Holder()->bigMillionaireCache.resp;
  const int32_t cachedPos = cached->pos;
  events.SetDieValues({3});
  ASSERT_TRUE(Tap("throwBtn"));
  ASSERT_TRUE(SentAndAnswered("StartDice", 1));
  ASSERT_TRUE(win->throwing);
  EXPECT_TRUE(On("stretch"));
  // The cells entered, in order, and what the passed cells hold once the icon has left them.
  std::vector<int32_t> entered;
  bool lapToast = false, lapBoxOpen = false;
  ClearToast();
  ASSERT_TRUE(StepUntil([&] {
    const int32_t at = IconAt();
    if (at >= 0 && (entered.empty() || entered.back() != at)) entered.push_back(at);
    if (ToastText() == SysDelegate::Localised("bigmillionaire_finishOneLapTip")) {
      lapToast = true;
      if (win->boxReward->myVal && win->boxReward->myVal->status == 1) lapBoxOpen = true;
    }
    return PopupOf(win->viewObj) != nullptr;
  }));
  EXPECT_EQ(entered, (std::vector<int32_t>{12, 13, 14, 0})) << "from the cell of position 13";
  EXPECT_TRUE(lapToast);
  EXPECT_TRUE(lapBoxOpen) << "the new lap box shown when the lap completes";
  // The reply's board: the entries of the cells entered stand last (13, 14, 0): cells 13 and 14
  // were refilled from C - 3 and C - 2 as the icon left them; the rebinding showed the rest.
  const auto& board = win->curResp->items;
  const size_t C = board.size();
  EXPECT_EQ(CellName(13), board[C - 3]->itemName + "#" + std::to_string(board[C - 3]->id));
  EXPECT_EQ(CellName(14), board[C - 2]->itemName + "#" + std::to_string(board[C - 2]->id));
  EXPECT_EQ(CellName(0), board[C - 1]->itemName + "#" + std::to_string(board[C - 1]->id));
  // The popup shows the landing cell's reward; closing it rebinds and ends the throw.
  EXPECT_EQ(PopupItems(win->viewObj).size(), 1u);
  EXPECT_EQ(win->curResp->pos, 1);
  EXPECT_EQ(win->curResp->laps, 1);
  EXPECT_EQ(Text("steps"), "16");
  ClosePopup(win->viewObj);
  EXPECT_FALSE(win->throwing);
  EXPECT_FALSE(On("stretch"));
  // The window holds the reply's state; the cached board is untouched.
  EXPECT_NE(win->curResp, cached);
  EXPECT_EQ(Holder()->bigMillionaireCache.resp->pos, cachedPos);
}

TEST_F(DiceBoardWindow, ASixPaysItsRewardBeforeTheMoveWhileWithinTheMaximum) {
  struct Case {
    int32_t sixesBefore;
    bool reward;
  } const cases[] = {{2, true}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sixesBefore);
    if (win) {
      win->NimblyReturnBack(win->sceneObject(), nullptr);
      ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
    }
    ASSERT_TRUE(Open([&](NimblyDiceResp& s) {
      s.sixCount = c.sixesBefore;
      s.sixRewardMaxCount = 3;
      s.pos = 2;
    }));
    events.SetDieValues({6});
    const size_t sent = Sent("StartDice");
    win->OnthrowBtnNimblyClick(nullptr);
    ASSERT_TRUE(SentAndAnswered("StartDice", sent + 1));
    // The reply's six count is 3 (within 3) or 4: the six popup first, or straight to the move.
    ASSERT_TRUE(StepUntil([&] { return PopupOf(win->sixRewardViewObj) != nullptr || IconAt() == 2; }));
    if (c.reward) {
      EXPECT_EQ(PopupItems(win->sixRewardViewObj),
                (std::vector<std::string>{std::string(sample::RouletteDiceContent::kSixReward) + " x1"}));
      EXPECT_EQ(IconAt(), 1) << "the icon waits for the six popup";
      ClosePopup(win->sixRewardViewObj);
    } else {
      EXPECT_EQ(PopupOf(win->sixRewardViewObj), nullptr);
    }
    ASSERT_TRUE(StepUntil([&] { return PopupOf(win->viewObj) != nullptr; }));
    EXPECT_EQ(IconAt(), 7);
    ClosePopup(win->viewObj);
  }
}

TEST_F(DiceBoardWindow, TenThrowsRebindAtOnceAndFloatTheirValues) {
  ASSERT_TRUE(Open());
  events.SetDieValues({1, 2, 3, 4, 5, 6, 1, 2, 3, 4});
  ASSERT_TRUE(Tap("throwTenBtn"));
  ASSERT_TRUE(SentAndAnswered("StartTenDices", 1));
  ASSERT_TRUE(StepUntil([&] { return PopupOf(win->viewObj) != nullptr; }));
  // The state of the reply at once, without a move: 4 + 31 steps from lap 1.
  EXPECT_EQ(Text("steps"), std::to_string(15 + 4 + 31));
  EXPECT_EQ(IconAt(), W::IconCell(win->curResp->pos, win->curResp->laps));
  // Ten board rewards and the six reward (merged or appended).
  EXPECT_GE(PopupItems(win->viewObj).size(), 10u);
  // The ten values float up on four labels, 0.3 s apart; the last one shown is the tenth's.
  std::vector<std::string> shown;
  std::map<size_t, std::string> lastOn;
  ASSERT_TRUE(StepUntil([&] {
    for (size_t i = 0; i < win->throwList.size(); ++i) {
      ThrowResultProp* t = win->throwList[i].get();
      if (!t->sceneObject()->activeSelf()) continue;
      const std::string text = t->despLab->text();
      if (lastOn[i] != text) shown.push_back(text);
      lastOn[i] = text;
    }
    return shown.size() >= 10;
  }));
  const std::string prefix = SysDelegate::Localised("bigmillionaire_TenThrowCount");
  EXPECT_EQ(shown.front(), prefix + "1");
  EXPECT_EQ(shown.back(), prefix + "4");
  ClosePopup(win->viewObj);
  EXPECT_FALSE(win->throwing);
}

TEST_F(DiceBoardWindow, OneThrowAtATimeAndARefusedThrowLetsTheNextGo) {
  ASSERT_TRUE(Open());
  win->OnthrowBtnNimblyClick(nullptr);
  win->OnthrowBtnNimblyClick(nullptr);
  ASSERT_TRUE(SentAndAnswered("StartDice", 1));
  // While it plays, neither button sends.
  win->OnthrowBtnNimblyClick(nullptr);
  win->OnthrowTenBtnNimblyClick(nullptr);
  Step(30);
  EXPECT_EQ(Sent("StartDice"), 1u);
  EXPECT_EQ(Sent("StartTenDices"), 0u);
  ASSERT_TRUE(StepUntil([&] { return PopupOf(win->viewObj) != nullptr; }));
  ClosePopup(win->viewObj);
  events.Refuse("StartDice");
  win->OnthrowBtnNimblyClick(nullptr);
  ASSERT_TRUE(SentAndAnswered("StartDice", 2));
  Step(5);
  EXPECT_FALSE(win->throwing);
  events.Refuse("StartDice", false);
  win->OnthrowBtnNimblyClick(nullptr);
  ASSERT_TRUE(SentAndAnswered("StartDice", 3));
  EXPECT_TRUE(win->throwing);
}

TEST_F(DiceBoardWindow, TheLapBoxIsClaimedAndTheBoardFetchedAgainWhenItsPopupCloses) {
  ASSERT_TRUE(Open([](NimblyDiceResp& s) { s.lapRewardItem->status = 0; }));
  win->boxReward->NimblyDoClick(nullptr);
  Step(20);
  EXPECT_EQ(Sent("RewardDiceLap"), 0u) << "a box not open does nothing";
  auto s = events.Dice();
  s->lapRewardItem->status = 1;
  events.PutDice(*s);
  win->curResp->lapRewardItem->status = 1;
  win->NimblyLoadValue();
  win->boxReward->NimblyDoClick(nullptr);
  ASSERT_TRUE(SentAndAnswered("RewardDiceLap", 1));
  ASSERT_TRUE(StepUntil([&] { return PopupOf(win->viewObj) != nullptr; }));
  EXPECT_EQ(PopupItems(win->viewObj), (std::vector<std::string>{"item_gold_seal x3", "box_silver x1"}));
  const size_t inits = Sent("InitDice");
  ClosePopup(win->viewObj);
  ASSERT_TRUE(SentAndAnswered("InitDice", inits + 1));
  ASSERT_TRUE(StepUntil([&] { return win->boxReward->myVal && win->boxReward->myVal->status == 2; }));
}

}  // namespace
