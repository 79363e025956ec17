// The activity guide opened by the main window's gold-guide button over the sample server: the rows
// of table "huodongguide" with their states and order, the footer, the refusals of locked and
// finished rows, and an open row's jump after the guide has closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "meta/guides/RewardHubSeam.h"
#include "net/NimblyPayCache.h"
#include "records/Payment.h"
#include "meta/guides/huodongguideNimblyUIManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace {

using W = huodongguideNimblyUIManager;
using Prop = NimblyHuoDongGuideItemProp;

class HuoDongGuideWindow : public TasksTest {
 protected:
  // Windows with classes of their own that would ask their server first; recorders take their place.
  static constexpr const char* kRecorded[] = {"jiangliNimblyUIManager", "pvpNimblyUIManager", "goaltaskNimblyUIManager"};
  void TearDown() override {
    for (const char* c : kRecorded) plat::TypeRegistry::Instance().Unregister(c);
    RewardHubSeam::Reset();
    TasksTest::TearDown();
  }
  bool OpenGuide() {
    if (!Holder() && !Ready()) return false;
    for (const char* c : kRecorded) plat::TypeRegistry::Instance().Register<ParsWindow>(c);
    if (Current() != mainNimblyUIManager::kWindowName && !ShowMain()) return false;
    Main()->Invoke(Main()->sceneObject(), "OnhailiangyuanbaoNimblyClick");
    return WaitFor(W::kWindowName);
  }
  W* Win() const { return Window<W>(); }
  std::vector<int32_t> Order() const {
    std::vector<int32_t> out;
    if (W* w = Win(); w && w->list && w->list->dataValues)
      for (const auto& r : *w->list->dataValues) out.push_back(r->id);
    return out;
  }
  W::Item RowOf(int32_t id) const {
    if (W* w = Win(); w && w->list && w->list->dataValues)
      for (const auto& r : *w->list->dataValues)
        if (r->id == id) return r;
    return nullptr;
  }
  Prop* PropOf(int32_t id) const {
    W* w = Win();
    if (!w || !w->list) return nullptr;
    for (plat::SceneObject* o : w->list->items)
      if (Prop* p = o ? o->GetComponent<Prop>() : nullptr; p && p->val && p->val->id == id) return p;
    return nullptr;
  }
  // Goal tasks hidden, the money tree over and the arena locked, or everything open.
  void Shape(bool allOpen) {
    Holder()->NimblyShowGoalTask = allOpen;
    Holder()->NimblySysInfo()->unlockPvpLadderLevel = allOpen ? 1 : 999;
    Holder()->NimblySysInfo()->unlockPvpLadderLevelId = -1;
    if (allOpen) {
      Holder()->payCache.caiShenResp = std::make_shared<NimblyCaiShenResp>();
      Holder()->payCache.caiShenResp->timesup = true;
    } else {
      Holder()->payCache.caiShenResp = nullptr;
    }
  }
};

// Open rows first in type order, then the locked arena, then the over rows; the footer sums every
// row; the texts and sprites follow the status.
TEST_F(HuoDongGuideWindow, RowsGoByStatusThenTypeAndTheFooterSumsAll) {
  ASSERT_TRUE(Ready());
  struct Case {
    bool allOpen;
    std::vector<int32_t> order;
  };
  const Case cases[] = {
      {false, {1, 2, 3, 5, 8, 9, 10, 6, 4, 7}},
      {true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allOpen);
    Shape(c.allOpen);
    ASSERT_TRUE(OpenGuide());
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(Win()->totalgoldslable->text(), "390");
    Prop* sign = PropOf(1);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->title->text(), "Sign in");
    EXPECT_EQ(sign->detailed->text(), "Sign in every day");
    EXPECT_EQ(sign->btnLable->text(), "L(dropguide_go)");
    EXPECT_EQ(sign->sprite->spriteName(), Prop::kOpenSprite);
    ASSERT_TRUE(Tap(ui->Find(std::string("root/") + W::kWindowName + "/CloseBtn")));
    ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
  }
}

// A locked row floats "explorelocked", an over row "caishen_end"; the guide stays.
TEST_F(HuoDongGuideWindow, LockedAndFinishedRowsRefuse) {
  ASSERT_TRUE(Ready());
  Shape(false);
  ASSERT_TRUE(OpenGuide());
  ClearToast();
  Win()->OnBtnNimblyClick(RowOf(6));
  EXPECT_EQ(NextToast(), "L(explorelocked)");
  Win()->OnBtnNimblyClick(RowOf(4));
  EXPECT_EQ(NextToast(), "L(caishen_end)");
  Step(5);
  EXPECT_EQ(Current(), W::kWindowName);
}

// An open row closes the guide, then opens its target: the main window's buttons from the main
// window, the reward hub with its entry selected, the arena.
TEST_F(HuoDongGuideWindow, AnOpenRowClosesTheGuideThenOpensItsTarget) {
  ASSERT_TRUE(Ready());
  Shape(true);
  std::vector<int32_t> selected;
  RewardHubSeam::Current().select = [&](plat::SceneObject* hub, int32_t id) {
    EXPECT_EQ(hub, Ctrl()->CurrentWindowObject());
    selected.push_back(id);
  };
  struct Case {
    int32_t type;
    const char* window;
    std::vector<int32_t> entries;
  };
  const Case cases[] = {
      {1, "ui_win_sign", {}},          {2, "ui_win_jiangli", {3}}, {4, "ui_win_jiangli", {10}},
      {6, "ui_win_pvp", {}},           {7, "ui_win_goaltask", {}}, {10, "ui_win_dailyTask", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    selected.clear();
    ASSERT_TRUE(OpenGuide());
    Prop* row = PropOf(c.type);
    if (row && c.type <= 2)
      ASSERT_TRUE(Tap(row->onBtnNimblyClick->sceneObject()));  // a row in view, tapped
    else
      Win()->OnBtnNimblyClick(RowOf(c.type));
    ASSERT_TRUE(WaitFor(c.window));
    EXPECT_EQ(Window<W>(), nullptr) << "the guide has closed";
    EXPECT_EQ(selected, c.entries);
  }
}

}  // namespace
