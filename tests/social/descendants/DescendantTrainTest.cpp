// The training stage window inside the real descendant window against the sample family's training
// counters and books: the view, the books and their refusals, training up to the marriage stage,
// the refill countdown and the count purchases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DescendantsFixture.h"
#include "social/descendants/DescendantTrainUIManager.h"

namespace {

using descendants_test::DescendantsTest;
using sample::DescendantContent;

std::string Text(plat::ui::Label* l) { return l ? l->text() : std::string("<none>"); }

class DescendantTrain : public DescendantsTest {
 protected:
  void SetUp() override {
    testStage = false;
    DescendantsTest::SetUp();
  }
  // The window open, the descendant selected and its training content shown (the summary view's
  // button opens it).
  DescendantTrainUIManager* OpenOn(const char* id) {
    W* w = Open();
    if (!w) return nullptr;
    auto d = Stored(id);
    w->OnDescendantClick(d);
    DescendantTrainUIManager* t = nullptr;
    // The stage object appears some frames after the click, so each poll looks it up again by its
    // asset name. It is ready only when its component shows this very descendant and everything
    // has settled; a component that still holds another descendant does not count.
    auto found = [&] {
      auto it = w->windowsItem.find(descendant::kTrainWindow);
      plat::SceneObject* o = it == w->windowsItem.end() ? nullptr : it->second.get();
      t = o ? o->GetComponent<DescendantTrainUIManager>() : nullptr;
      return t && t->descendant == d && Settled();
    };
    EXPECT_TRUE(Wall(found)) << id;
    if (!t) return nullptr;
    EXPECT_TRUE(w->summaryView->activeSelf()) << "closed at first: the summary view shows";
    Tap("stagePanel/summary/ViewBtn");
    EXPECT_TRUE(Wall([&] { return t->windowNeedShow && t->objs[0]->activeSelf(); }));
    // The alert is replaced once the window is open. The replacement joins title, text and button
    // into one string and keeps the confirm action, so that a test decides itself when the player
    // "presses" it.
    SysDelegate::showWarning = [this](const std::string& title, const std::string& c, const std::string& b,
                                      SysDelegate::Action onSure, bool) {
      warnings.push_back(title + "/" + c + "/" + b);
      warningAction = onSure;
    };
    return t;
  }
  std::vector<std::string> warnings;
  SysDelegate::Action warningAction;
};

TEST_F(DescendantTrain, TrainingRaisesTheProgressKeepsTheBookAndGrowsUpToTheMarriageStage) {
  DescendantTrainUIManager* t = OpenOn(DescendantContent::kTraining);
  ASSERT_NE(t, nullptr);
  W* w = Window();
  auto training = Stored(DescendantContent::kTraining);
  // The sample starts at 3 of 10, which gives the 30% and the bar value 0.3. After one training
  // curValue is 8 and the label reads 80%.
  EXPECT_EQ(Text(t->uilabels[7].get()), "30%");
  EXPECT_FLOAT_EQ(t->progress->value(), 0.3f);
  ASSERT_TRUE(t->bookList->NimblyData().has_value());
  EXPECT_EQ(t->bookList->NimblyData()->size(), 4u);
  ASSERT_NE(t->currentBook, nullptr);
  EXPECT_EQ(t->currentBook->bookID, DescendantContent::kGoldBook);
  EXPECT_EQ(Text(t->uilabels[8].get()), "50");

  t->OnTrainBtnClick();
  // The stored value alone is not enough to wait for: the view is read only after everything has
  // settled, since the labels and the book list are drawn from the reply as well.
  ASSERT_TRUE(Wall([&] { return training->stageInfo->curValue == 8 && Settled(); }));
  EXPECT_EQ(Text(t->uilabels[7].get()), "80%");
  EXPECT_EQ(Text(t->uilabels[16].get()), "+3");
  EXPECT_EQ(t->trainBookInfo->trainCount, DescendantContent::kTrainCount - 1);
  ASSERT_NE(t->currentBook, nullptr);
  EXPECT_EQ(t->currentBook->bookID, DescendantContent::kGoldBook) << "the same book, a new object";
  EXPECT_FALSE(t->panels[4]->sceneObject()->activeSelf()) << "the master's fight value did not change";

  // Once grown up: the alert, then the marriage stage window is asked for. (The fight value as noted
  // before is made higher, so the gain shows as a drop, without "+".)
  Logs().Clear();
  // The panel shows the new fight value minus the noted one. With the noted value 100 above the
  // current one the result is -100, which also makes the panel appear, while the unchanged value
  // above kept it hidden.
  t->oldFightVal = t->MasterFight() + 100;
  t->OnTrainBtnClick();
  ASSERT_TRUE(Wall([&] { return t->panels[4]->sceneObject()->activeSelf(); }));
  EXPECT_EQ(Text(t->uilabels[20].get()), "-100");
  ASSERT_TRUE(Wall([&] { return !warnings.empty(); }));
  EXPECT_EQ(training->stageInfo->stage, 3);
  EXPECT_EQ(warnings.back(), L("Descendant_congratulation") + "/" + L("Descendant_TrainSuccess") + "/" +
                                 L("Descendant_openMarriage"));
  // Calling the kept action stands for the confirm button. The window moves on to the marriage
  // stage from here, with the same descendant still selected.
  warningAction();
  ASSERT_TRUE(Wall([&] { return w->currentWindow == descendant::kMarrageWindow && Settled(); }));
  EXPECT_EQ(w->currentDescendant, training);
}

TEST_F(DescendantTrain, RefusalsBeforeTheRequest) {
  DescendantTrainUIManager* t = OpenOn(DescendantContent::kTraining);
  ASSERT_NE(t, nullptr);
  // The book is looked up by id in the current trainBookInfo at each call, so the test always
  // works on the object the window holds. An unknown id gives an empty pointer.
  auto book = [&](const char* id) {
    for (const auto& b : t->trainBookInfo->trainBook)
      if (b->bookID == id) return b;
    return TrainBookPtr();
  };
  struct Case {
    const char* book;
    const char* toast;  // "" for nothing at all
  };
  const Case cases[] = {{DescendantContent::kVipBook, "Descendant__trainStatus3"},
                        {DescendantContent::kMaterialBook, "Descendant_trainMatNone"}};
  for (const Case& c : cases) {
    ClearToast();
    // Choosing goes through the list's checked value, as a tap on a book would, and the next line
    // makes sure that currentBook followed before the refusal is tested.
    t->bookList->NimblyCheckedValue(book(c.book));
    ASSERT_EQ(t->currentBook, book(c.book));
    t->OnTrainBtnClick();
    EXPECT_EQ(Toast(), L(c.toast)) << c.book;
  }
  // A material book asking for nothing: no hint, no request.
  ClearToast();
  book(DescendantContent::kMaterialBook)->useMat->needCount = 0;
  t->OnTrainBtnClick();
  EXPECT_EQ(Toast(), "");
  // No book at all.
  t->currentBook = nullptr;
  t->OnTrainBtnClick();
  EXPECT_EQ(Toast(), L("Descendant_trainSelect"));
  // Progress full.
  t->currentBook = book(DescendantContent::kGoldBook);
  // The gold book is one that can be trained with, as the other test shows. The refusal can
  // therefore only come from the full progress of 10 of 10.
  Stored(DescendantContent::kTraining)->stageInfo->curValue = 10;
  t->OnTrainBtnClick();
  EXPECT_EQ(Toast(), L("Descendant__trainStatus4"));
  // A second of frames gives a request time to arrive at the test server. The count of zero then
  // covers all the clicks above, including the one that showed no hint.
  Seconds(1);
  EXPECT_EQ(Sent("TrainChild"), 0u);
  EXPECT_EQ(descendant::GetNeedCount(*book(DescendantContent::kSilverBook)), 1000);
}

class TrainBuyCount : public DescendantTrain {};

TEST_F(TrainBuyCount, TheRefillCountdownRunsOnceAndPurchasesFollowTheRows) {
  DescendantTrainUIManager* t = OpenOn(DescendantContent::kTraining);
  ASSERT_NE(t, nullptr);
  t->trainBookInfo->trainCount = 0;
  // The time is in milliseconds: 90061 s are one day of 86400 s plus 3661 s, which is 1 hour, 1
  // minute and 1 second. The label shows just that rest.
  t->trainBookInfo->leaveRecoverTime = 90061000;
  for (int i = 0; i < 3; ++i) t->BindValue();
  EXPECT_TRUE(t->objs[2]->activeSelf());
  EXPECT_EQ(Text(t->uilabels[11].get()), "01:01:01") << "whole days dropped";
  EXPECT_EQ(t->RunningRoutineCount(), 1u) << "one countdown however often the view is drawn";

  struct Case {
    int32_t missing, bought, vip, count, gold;
  };
  // Each purchase costs 10 more than the one before. Three from the start cost 10 + 20 + 30 = 60,
  // two after three bought cost 40 + 50 = 90, and four from the start cost 100. The count is the
  // smaller of the missing trainings and the purchases the VIP level still allows: VIP 3 stops at
  // four though five are missing.
  const Case cases[] = {{3, 0, 5, 3, 60}, {3, 3, 5, 2, 90}, {5, 0, 3, 4, 100}};
  for (const Case& c : cases) {
    t->trainBookInfo->trainCount = t->trainBookInfo->maxTrainCount - c.missing;
    t->trainBookInfo->buyTrainCount = c.bought;
    Holder()->playerInfo->VipLevel = c.vip;
    EXPECT_EQ(t->GetCanBuyMaxCount(), c.count) << c.missing << " " << c.bought;
    EXPECT_EQ(t->GetBuyMaxCountGold(), c.gold) << c.missing << " " << c.bought;
  }
  t->trainBookInfo->trainCount = 0;
  struct Refusal {
    int32_t bought, vip;
    const char* toast;
  };
  // The two refusals differ in what would help. After five purchases even VIP 9 gets no more,
  // while after four at VIP 3 the hint is about the VIP level.
  const Refusal refusals[] = {{5, 9, "Descendant_trainBuyStatus1"}, {4, 3, "Descendant_trainBuyStatus2"}};
  for (const Refusal& r : refusals) {
    ClearToast();
    t->trainBookInfo->buyTrainCount = r.bought;
    Holder()->playerInfo->VipLevel = r.vip;
    t->OnRecoveringBtnClick();
    EXPECT_EQ(Toast(), L(r.toast));
  }
  // One purchase: the panel, then "BuyTrainTimes" and the training view again.
  t->trainBookInfo->buyTrainCount = 0;
  Holder()->playerInfo->VipLevel = 3;
  t->OnRecoveringBtnClick();
  ASSERT_TRUE(t->panels[3]->sceneObject()->activeSelf());
  EXPECT_EQ(Text(t->uilabels[12].get()), "10");
  // The wrapper's click confirms the purchase in the open panel. The wait ends once the count is
  // at least 1 and the training view is back, so the single request has been answered and drawn.
  t->onClickWrappers[4]->onClick(nullptr);
  ASSERT_TRUE(Wall([&] { return t->trainBookInfo->trainCount >= 1 && t->objs[1]->activeSelf() && Settled(); }));
  EXPECT_EQ(Sent("BuyTrainTimes"), 1u);
}

}  // namespace
