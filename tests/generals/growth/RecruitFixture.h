#pragma once
// The recruitment windows on the window stack against the sample server with its growth content
// (the draw state, purse and draw pools of "DoLookFor"), over the growth panels' fixture: the host
// bridge over the fake host (its call record), a currency bar, the toast view and the start-up's
// growth wiring (the showcase among it). Texts are their keys unless `texts` names a format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthPanelsFixture.h"
#include "core/CodeHelper.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"
#include "records/Draws.h"
#include "ui/NimblyReceivedItemView.h"

namespace growth_test {

class RecruitTest : public GrowthPanelsTest {
 protected:
  static constexpr const char* kDestinyOffer = "ui_win_destinyunlock";
  void SetUp() override {
    GrowthPanelsTest::SetUp();
    // The start-up's class look-up, which finds window classes by name without regard to case.
    plat::SceneObject::Create("CodeHelper")->AddComponent<CodeHelper>();
    // The request path's error alert, kept with its button's action.
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content, const std::string&,
                                      SysDelegate::Action onBack, bool) {
      warnings.push_back(title + "/" + content);
      warningBack = onBack;
    };
  }
  void TearDown() override {
    warningBack = nullptr;
    GrowthPanelsTest::TearDown();
  }
  // Confirms the last error alert.
  void ConfirmWarning() {
    ASSERT_TRUE(warningBack);
    auto back = std::move(warningBack);
    warningBack = nullptr;
    back();
  }
  // The sample player in the game with the growth content served.
  void EnterServed() {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    growth.Register(server.game());
  }
  // Opens a window by name over the current one and steps until it is current and idle.
  bool OpenWindow(const std::string& name, std::optional<plat::ValueArray> pars = std::nullopt) {
    ctrl->ShowWindow(nullptr, name, std::move(pars), false, nullptr);
    return StepUntil([&] { return ctrl->currentWindow == name && !ctrl->isShowingWindow; });
  }
  bool IsCurrent(const std::string& name) const { return ctrl->currentWindow == name && !ctrl->isShowingWindow; }
  std::string At(const std::string& window, const std::string& p) const { return "root/" + window + "/" + p; }
  bool ShownAt(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  ShowWujiangNimblyUIManager* Showcase() const {
    plat::SceneObject* o = Window(ShowWujiangNimblyUIManager::kWindowName);
    return o ? o->GetComponent<ShowWujiangNimblyUIManager>() : nullptr;
  }
  // The showcase's entries as "name/star/new".
  std::vector<std::string> ShowcaseEntries() const {
    std::vector<std::string> out;
    if (ShowWujiangNimblyUIManager* s = Showcase())
      for (const auto& e : s->wuJiangs)
        out.push_back(e->itemName + "/" + std::to_string(e->star) + "/" + (e->isNew ? "new" : "old"));
    return out;
  }
  // Taps the showcase's background until it has gone back (a tap that closes it takes the tapped
  // object with it, so the tap is not checked).
  // A new general's completed destinies, offered over the showcase, are dismissed first.
  void CloseShowcase() {
    ASSERT_TRUE(StepUntil([&] { return IsCurrent(ShowWujiangNimblyUIManager::kWindowName) || IsCurrent(kDestinyOffer); }))
        << ctrl->currentWindow;
    for (int taps = 0; taps < 5; ++taps) {
      if (StepUntil([&] { return IsCurrent(kDestinyOffer); }, 5)) {
        ctrl->ReturnBack(ctrl->CurrentWindowObject(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return IsCurrent(ShowWujiangNimblyUIManager::kWindowName); }));
      }
      ASSERT_TRUE(StepUntil([&] { return Showcase() && Showcase()->loadEnd; }, 3000));
      const float at = RealNow();
      ASSERT_TRUE(StepUntil([&] { return RealNow() - at >= UIEvent::kClickGuard; }));
      ui->Click(At(ShowWujiangNimblyUIManager::kWindowName, "Background"));
      if (StepUntil([&] { return !Window(ShowWujiangNimblyUIManager::kWindowName) && !ctrl->isShowingWindow; }, 60))
        return;
    }
    ADD_FAILURE() << "the showcase is still open";
  }
  // What a tap at the object's centre reaches, for a failing click's message.
  std::string HitAt(const std::string& path) const {
    auto at = ui->ScreenCentreOf(ui->Find(path));
    if (!at) return "(no camera)";
    std::string out;
    for (const auto& h : ui->ui().RaycastAll(*at)) out += h.object ? h.object->name() + " " : std::string("? ");
    return out;
  }
  static NimblyLookForRespItem Item(const std::string& name, int32_t count, int32_t star = 0) {
    NimblyLookForRespItem i;
    i.name = name;
    i.count = count;
    i.star = star;
    return i;
  }
  // The arguments of the host's spend reports, each as its texts.
  std::vector<std::vector<std::string>> ConsumeArgs() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : host->calls()) {
      if (c.method != "consume") continue;
      std::vector<std::string> texts;
      for (const auto& a : c.args) texts.push_back(a.ToDisplayString());
      out.push_back(texts);
    }
    return out;
  }

  SysDelegate::Action warningBack;
};

}  // namespace growth_test
