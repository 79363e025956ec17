// The main window's event-stage button as the client wires it, against the sample server: the
// event state is asked for without a general; a reply with a stage group opens the event stage
// window on it, a reply without one says the event is over and leaves the main window current.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventStageFixture.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyWuJiangCache.h"

namespace {

class MainWindowEventStage : public EventStageTest {
 protected:
  void TapEventButton() {
    plat::SceneObject* button = ui->Find("root/ui_win_main/entries/Activitypve");
    ASSERT_NE(button, nullptr);
    button->SetActive(true);  // shown while the week's event runs
    TapObj(button);
  }
};

TEST_F(MainWindowEventStage, TheButtonOpensTheEventStageWindowOrSaysTheEventIsOver) {
  const std::string g = "wujiang_sample_0";
  event.generals = {g, "wujiang_sample_1"};
  event.stages[g] = {Stage(g, 1, 2, false), Stage(g, 2, 0, false)};
  ASSERT_TRUE(Open());
  ASSERT_TRUE(MainWindowSeams::Current().activityPve) << "filled by the start-up wiring";

  TapEventButton();
  ASSERT_TRUE(WaitFor(Window::kWindowName)) << Current();
  ASSERT_TRUE(StepUntil([this] { return EventWindow() && EventWindow()->ActivityResp && Settled(); }));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), "") << "the first request names no general";
  EXPECT_EQ(Holder()->wuJCache.activityPveInitResp, EventWindow()->ActivityResp);
  ASSERT_TRUE(EventWindow()->ActivityResp->detail);
  EXPECT_EQ(EventWindow()->ActivityResp->detail->wuJiang, g);

  // Back on the main window, an event without stages has ended: a toast, no window.
  Ctrl()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
  ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
  event.stages.clear();
  Holder()->wuJCache.activityPveInitResp = nullptr;
  asked.clear();
  ClearToast();
  TapEventButton();
  EXPECT_EQ(NextToast(), "L(huodongjieshu)");
  EXPECT_EQ(asked, std::vector<std::string>{""});
  Step(10);
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
}

}  // namespace
