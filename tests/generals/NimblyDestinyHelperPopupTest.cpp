// The unlock popup of the destinies that newly gained generals complete, opened on the window stack
// over the packed sample content; the popup is stood in by a recording window here, its own suite
// opens the real one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "UiFixture.h"
#include "generals/NimblyDestinyHelper.h"
#include "platform/engine/TypeRegistry.h"

namespace {

using generals_test::GeneralsWorld;
using H = NimblyDestinyHelper;

constexpr const char* kPopupClass = "destinyunlockNimblyUIManager";

class NimblyDestinyHelperPopupTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    plat::TypeRegistry::Instance().Register<RecordingWindow>(kPopupClass);
    world.Start();
    StartController();
    for (const char* n : {"A", "B", "C"}) world.General(n);
  }
  void TearDown() override {
    world.Stop();
    UiTest::TearDown();
    plat::TypeRegistry::Instance().Unregister(kPopupClass);
  }
  // The ids of the destinies the popup was opened with; nothing when it was not opened.
  std::vector<int32_t> Shown() {
    EXPECT_TRUE(StepUntilIdle());
    if (ctrl->currentWindow != H::kUnlockWindow) return {};
    RecordingWindow* popup = Recording(H::kUnlockWindow);
    EXPECT_NE(popup, nullptr);
    if (!popup || !popup->lastPars || popup->lastPars->size() != 1 || !(*popup->lastPars)[0].IsArray()) {
      ADD_FAILURE() << "the popup's one parameter is the list";
      return {};
    }
    std::vector<int32_t> ids;
    for (const plat::Value& v : (*popup->lastPars)[0].AsArray()) {
      auto d = v.As<NimblyDestiny>();
      ids.push_back(d ? d->id : -1);
    }
    return ids;
  }
  GeneralsWorld world;
};

TEST_F(NimblyDestinyHelperPopupTest, DestiniesOfOneMemberSetAreShownOnceAndALargerSetApart) {
  world.Destiny(1, "A", {"A", "B"});
  world.Destiny(2, "B", {"B", "A"});
  world.Destiny(3, "C", {"A", "B", "C"});
  H::NimblyShowUnlockedDestines({"B"});
  EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_win_main"}));
}

TEST_F(NimblyDestinyHelperPopupTest, NothingOpensWithoutNamesOrACompletedDestiny) {
  world.General("U", false);
  world.Destiny(1, "A", {"A", "U"});
  for (const std::vector<std::string>& names : {std::vector<std::string>{}, std::vector<std::string>{"A"},
                                                 std::vector<std::string>{"Z"}}) {
    SCOPED_TRACE(names.empty() ? std::string("no names") : names[0]);
    H::NimblyShowUnlockedDestines(names);
    EXPECT_FALSE(ctrl->isShowingWindow);
    EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
  }
}

}  // namespace
