#pragma once
// The descendant window on the client's real start-up: the main window after its main sync against
// the sample server, which answers "initChildInfo" and "BuyChildPosCount" from the sample family
// of the main sync's player (DescendantContent, through CountryContent), then the descendant window
// opened over the main window through the window stack. Unless a suite asks for the real one, a
// test stage window stands for the begin stage window under its asset name; it records what the
// descendant window hands it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "CountryContent.h"
#include "DescendantContent.h"
#include "HubFixture.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "social/descendants/DescendantImages.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "social/descendants/DescendantStageManager.h"

namespace descendants_test {

// The object's path from its root, as the harness finds it.
inline std::string PathOf(plat::SceneObject* o) {
  std::string path;
  for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
  return path;
}

// A stage window as the stage windows are built: its widgets and depths on the first Show only,
// then the descendant, the callbacks and the flag stored, and the picture drawn.
class TestStageWindow : public DescendantStageManager {
 public:
  int initCount = 0;
  int showCount = 0;
  bool isInitUI = false;
  UpdateDescendant update;
  void InitUI() override {
    ++initCount;
    DescendantStageManager::InitUI();
  }
  void Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
            UpdateDescendant updateDescendant) override {
    if (!isInitUI) {
      isInitUI = true;
      InitUI();
      SetPanelDepth();
    }
    ++showCount;
    descendant = d;
    changeStage = std::move(onChange);
    OnCloseViewAction = std::move(closeAction);
    windowNeedShow = needShow;
    update = std::move(updateDescendant);
    ShowChildTexture();
  }
};

class DescendantsTest : public HubTest {
 protected:
  using W = DescendantNimblyUIManager;
  // The buy dialog records what it would show and keeps its "sure" action (set after the start-up,
  // whose wiring fills the slot).
  void CatchBuyDialogs() {
    savedBuy_ = SysDelegate::showBuyCountAlertView.function();
    SysDelegate::showBuyCountAlertView = [this](const std::string& t, const std::string& c, int32_t cost,
                                                const std::string& cancel, SysDelegate::Action, const std::string& sure,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      buyDialogs.push_back(t + "/" + c + "/" + std::to_string(cost) + "/" + cancel + "/" + sure + "/" + icon);
      buySure = onSure;
    };
  }
  void SetUp() override {
    HubTest::SetUp();
    if (HasFatalFailure()) return;
    sample::CountryContent::Register(game);
  }
  void TearDown() override {
    log_.reset();
    SysDelegate::showBuyCountAlertView = savedBuy_;
    if (testStage) DescendantStageRegistry::Unregister(descendant::kBeginWindow);
    HubTest::TearDown();
  }

  // Frames in simulated time with a little wall time between them for the server's thread.
  bool Wall(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Settle();
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  }
  // Simulated seconds pass (frames of a quarter second and a little, so that no one-second
  // threshold falls on a frame's end).
  void Seconds(double s) {
    plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
    for (double t = 0; t < s; t += kFrame) {
      Settle();
      Step();
    }
  }
  static constexpr double kFrame = 0.26;

  // Boots, shows the main window and opens the descendant window (with an id when given); returns
  // once the window shows its state and the requests of both openings have been answered: the
  // main window's (the notice poll's "syncSysInfo" among them) queue up behind the window's own
  // "initChildInfo", and a late one merges the player record over what a test sets in it.
  W* Open(std::optional<std::string> id = std::nullopt) {
    if (!OpenMain()) return nullptr;
    // after the start-up's wiring, which registers the real begin stage window
    if (testStage) DescendantStageRegistry::Register<TestStageWindow>(descendant::kBeginWindow);
    std::optional<plat::ValueArray> pars;
    if (id) pars = plat::ValueArray{plat::Value(*id)};
    Ctrl()->TransTo(nullptr, DescendantNimblyUIManager::kWindowName, pars, true, nullptr);
    // A queued request waits while another is in flight and checks again each frame, so the queue
    // is empty once no request is in flight at the ends of two frames in a row.
    int queueIdle = 0;
    const bool shown = Wall([&] {
      W* w = Window();
      queueIdle = Holder() && !Holder()->isRequiring ? queueIdle + 1 : 0;
      return Current() == DescendantNimblyUIManager::kWindowName && Settled() && w && w->initDescendant &&
             queueIdle >= 2;
    });
    EXPECT_TRUE(shown) << Current();
    Logs();
    CatchBuyDialogs();
    return shown ? Window() : nullptr;
  }
  W* Window() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<W>() : nullptr;
  }
  std::string WinLabel(const std::string& path) const {
    return ui->LabelText(std::string("root/") + W::kWindowName + "/" + path);
  }
  void Tap(const std::string& path) {
    Step(4);
    plat::SceneObject* got = ui->Click(std::string("root/") + W::kWindowName + "/" + path);
    ASSERT_NE(got, nullptr) << path;
    EXPECT_EQ(got->name(), path.substr(path.rfind('/') + 1)) << "the click went to another object";
    Step(2);
  }
  std::shared_ptr<Descendant> Stored(const std::string& id) const {
    auto h = Holder() ? Holder()->initDescendant : nullptr;
    if (h)
      for (const auto& d : h->descendants)
        if (d && d->id == id) return d;
    return nullptr;
  }
  // The row object of a list holding the descendant.
  template <class Row, class List>
  Row* RowOf(List* list, const std::shared_ptr<Descendant>& d) {
    plat::SceneObject* o = list ? list->NimblyFindObjOfVal(d) : nullptr;
    return o ? o->GetComponent<Row>() : nullptr;
  }
  TestStageWindow* Stage(W* w) {
    auto it = w->windowsItem.find(descendant::kBeginWindow);
    plat::SceneObject* o = it == w->windowsItem.end() ? nullptr : it->second.get();
    return o ? o->GetComponent<TestStageWindow>() : nullptr;
  }
  static std::string L(const char* key) { return SysDelegate::Localised(key); }

  // The begin stage asset opens the test stage window (true) or the real one.
  bool testStage = true;
  std::vector<std::string> buyDialogs;
  SysDelegate::Action buySure;
  // The log lines from the first call on (after the start-up, whose own sink it stacks over).
  plat::LogCapture& Logs() {
    if (!log_) log_ = std::make_unique<plat::LogCapture>();
    return *log_;
  }

 private:
  std::unique_ptr<plat::LogCapture> log_;
  std::decay_t<decltype(SysDelegate::showBuyCountAlertView.function())> savedBuy_;
};

}  // namespace descendants_test
