// The inheritance window on the window stack against the sample server: the opening takes the
// given general as the left one, reads both opening requests and the settings' cost list, and
// shows both sides empty of differences; a failed opening request brings the player back to the
// window before; the animation flag does not outlive the window leaving the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecruitFixture.h"
#include "generals/growth/WuJiangInheritNimblyUIManager.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace growth_test {
namespace {

using W = WuJiangInheritNimblyUIManager;

class WuJiangInheritWindow : public RecruitTest {
 protected:
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister(W::kClassName);
    RecruitTest::TearDown();
  }
  W* Win() const {
    plat::SceneObject* o = Window(W::kWindowName);
    return o ? o->GetComponent<W>() : nullptr;
  }
};

TEST_F(WuJiangInheritWindow, OpeningTakesTheLeftGeneralAfterBothRequests) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  server.holder->sysInfo->wuJiangInheritCostArr = {1, 2, 3, 4, 5, 6};
  server.holder->sysInfo->inheritItemId = "inherite_stone";
  auto left = server.holder->NimblyGetWuJiang("wujiang_sample_0");
  ASSERT_NE(left, nullptr);
  ASSERT_TRUE(OpenWindow(W::kWindowName, plat::ValueArray{plat::Value(left)}));
  W* w = Win();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(server.Sent("WuJiangDetailAddAttribute"), 1u);
  EXPECT_EQ(server.Sent("exclusiveWeapons"), 1u);
  EXPECT_EQ(w->_leftWuJiangBase, left);
  EXPECT_EQ(w->_rightWuJiangBase, nullptr);
  EXPECT_EQ(server.Sent("WuJiangInheritInfo"), 0u) << "no preview while the right side is empty";
  ASSERT_NE(w->sources.prestigeInfo, nullptr) << "the extra sources are copied from the reply";
  EXPECT_NE(w->sources.exclusiveWeaponsResp, nullptr);
  EXPECT_FALSE(w->sources.isTempData);
  EXPECT_EQ(w->_wuJiangInheritCostArr, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(w->_inheritItemId, "inherite_stone");
  EXPECT_TRUE(w->hideTopWindow);
  // Every widget position the window uses is bound.
  for (auto* o : {w->choicePanel.get(), w->backgroundPanel.get(), w->scrollView.get(), w->leftAddPanel.get(),
                  w->rightAddPanel.get(), w->leftWuJiangBtn.get(), w->rightWuJiangBtn.get(), w->leftStars.get(),
                  w->rightStars.get(), w->leftNameGroup.get(), w->rightNameGroup.get(), w->costGroup.get()})
    EXPECT_NE(o, nullptr);
  EXPECT_NE(w->leftAddFx.get(), nullptr);
  EXPECT_NE(w->rightAddFx.get(), nullptr);
  for (const auto* side : {&W::kLeftValues, &W::kLeftDiffs, &W::kRightValues, &W::kRightDiffs})
    for (size_t i : *side) EXPECT_NE(w->labels[i].get(), nullptr) << i;
  for (size_t i : {26u, 27u, 28u, 29u, 30u}) EXPECT_NE(w->labels[i].get(), nullptr) << i;
  // Both sides start without differences, the cost hidden and both add panels offered.
  for (const auto* diffs : {&W::kLeftDiffs, &W::kRightDiffs})
    for (size_t i : *diffs) EXPECT_FALSE(w->labels[i]->sceneObject()->activeSelf()) << i;
  EXPECT_FALSE(w->costGroup->activeSelf());
  EXPECT_FALSE(w->choicePanel->activeSelf());
  EXPECT_TRUE(w->leftAddPanel->activeSelf());
  EXPECT_TRUE(w->rightAddPanel->activeSelf());

  // The close button goes back to the window before.
  ui->Click(At(W::kWindowName, "window/CloseBtn"));
  EXPECT_TRUE(StepUntil([&] { return IsCurrent("ui_win_a"); }));
}

TEST_F(WuJiangInheritWindow, AFailedOpeningRequestReturnsToTheWindowBefore) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  const auto left = server.holder->NimblyGetWuJiang("wujiang_sample_0");
  for (const char* refused : {"WuJiangDetailAddAttribute", "exclusiveWeapons"}) {
    SCOPED_TRACE(refused);
    const size_t before = server.Sent(refused);
    auto kept = server.game().Replace(
        refused, [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
    ctrl->ShowWindow(nullptr, W::kWindowName, plat::ValueArray{plat::Value(left)}, false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == W::kWindowName || ctrl->isShowingWindow; }));
    // The request path shows its error; the player confirms it.
    ASSERT_TRUE(StepUntil([&] { return warningBack != nullptr; })) << testing::PrintToString(warnings);
    ConfirmWarning();
    ASSERT_TRUE(StepUntil([&] { return IsCurrent("ui_win_a"); }))
        << ctrl->currentWindow << " " << ctrl->isShowingWindow << testing::PrintToString(warnings);
    EXPECT_EQ(server.Sent(refused), before + 1);
    server.game().Replace(refused, std::move(kept));
  }
  // With both answering again the window opens.
  ASSERT_TRUE(OpenWindow(W::kWindowName, plat::ValueArray{plat::Value(left)}));
}

TEST_F(WuJiangInheritWindow, TheAnimationFlagIsClearedWhenTheWindowShowsAgain) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(OpenWindow(W::kWindowName));
  W* w = Win();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->_leftWuJiangBase, nullptr) << "opened without a general, the left side stays empty";
  // A window on top while the counting runs; back on this one, its buttons work again.
  w->_isAttributeChanging = true;
  ASSERT_TRUE(OpenWindow("ui_win_b"));
  ctrl->ReturnBack(Window("ui_win_b"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(W::kWindowName); }));
  ASSERT_EQ(Win(), w);
  EXPECT_FALSE(w->_isAttributeChanging);
}

}  // namespace
}  // namespace growth_test
