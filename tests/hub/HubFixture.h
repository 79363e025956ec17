#pragma once
// The main window on the real boot chain: the client's start-up against the sample server, the
// scene initialisation's two stages, then the window stack's home replaced by "ui_win_main" as the
// zone entry does. The sample server serves the sample player's main sync; a test may shape the
// reply (`adjust`) before it goes out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InitSceneFixture.h"
#include "core/NimblyLoading.h"
#include "ui/NimblySysNoticeView.h"
#include "MainSyncContent.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Label.h"
#include "records/MainSync.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIController.h"

class HubTest : public InitSceneTest {
 protected:
  void SetUp() override {
    InitSceneTest::SetUp();
    game.Replace("syncMainInfo", [this](const sample::GameServer::Command&) {
      auto r = sample::BuildMainSync(shape);
      if (adjust) adjust(*r);
      return sample::GameServer::Answer::Ok(*r);
    });
    mainNimblyUIManager::ResetStatics();
    MainWindowSeams::Reset();
    NavigationSeams::Reset();
    MainWindowSeams::Current().debate = [this](const std::string& key, const std::string& general,
                                               std::function<void()> done) {
      debates.push_back(key + " " + general);
      done();
    };
  }
  void TearDown() override {
    MainWindowSeams::Reset();
    NavigationSeams::Reset();
    mainNimblyUIManager::ResetStatics();
    InitSceneTest::TearDown();
  }


 public:
  UIController* Ctrl() const { return UIController::instance(); }
  NimblyHttpWrapper* Holder() const { return NimblyHttpWrapper::instance(); }
  std::string Current() const { return Ctrl() ? Ctrl()->currentWindow : std::string("(none)"); }
  // No window change runs and no input-blocking collider is up.
  bool Settled() const {
    NimblyLoading* l = NimblyLoading::instance();
    return Ctrl() && !Ctrl()->isShowingWindow && !(l && l->isLoading());
  }
  bool Idle() { return StepUntil([this] { return Settled(); }); }
  // Stops what refreshes the cached player on its own (the notice poll, the holder's clock), so a
  // test's changes to the caches stay.
  void Quiet() {
    if (NimblySysNoticeView* v = NimblySysNoticeView::instance()) v->EndMove();
    Holder()->StopRoutine("RefreshTime");
    // A poll already sent still lands: the frames let one that waits in the queue go out, then its
    // reply is waited for (by wall time, within Settle's bound) and handed over.
    Step(60);
    Settle();
    Step(1);
  }

  // Boots to the end of stage 2; true when it got there.
  bool Boot() {
    StartGame();
    return Stage1Ready() && Stage2Ready();
  }
  // Replaces the home window with the main window and waits until it is current and idle, its
  // opening run out: the fade over it has ended and, on the first opening of the day, the
  // activity-list request sent after it has been answered (the request holds the input-blocking
  // collider while it waits and while it is out). The window is settled before that, while the
  // fade lasts, so a tap made in between could land on the collider (seen on a loaded machine).
  bool ShowMain() {
    Ctrl()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
    return StepUntil([this] {
      return Current() == mainNimblyUIManager::kWindowName && Settled() && !mainNimblyUIManager::statics().showShadow &&
             !(Holder() && Holder()->NimblyGongGaoDailyFirst);
    });
  }
  bool OpenMain() { return Boot() && ShowMain(); }

  mainNimblyUIManager* Main() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<mainNimblyUIManager>() : nullptr;
  }
  std::string Label(const std::string& path) const { return ui->LabelText("root/ui_win_main/" + path); }
  void SetTextOf(const std::string& path, const std::string& text) {
    plat::SceneObject* o = ui->Find("root/ui_win_main/" + path);
    if (auto* l = o ? o->GetComponent<plat::ui::Label>() : nullptr) l->SetText(text);
  }
  // The last toast's text ("" when none was shown since ClearToast).
  std::string Toast() const {
    NimblyFloatView* v = NimblyFloatView::instance();
    return v && v->content.get() ? v->content.get()->text() : std::string();
  }
  void ClearToast() {
    if (NimblyFloatView* v = NimblyFloatView::instance(); v && v->content.get()) v->content.get()->SetText("");
  }
  size_t Sent(const std::string& command) { return game.CommandsNamed(command).size(); }
  size_t HostCalls(const std::string& method) { return host->CountCalls("activity", method); }

  sample::MainSyncShape shape;
  std::function<void(NimblyMainPBRespExt&)> adjust;
  // The sample player's main sync content that the scene initialisation's server registered.
  sample::MainSyncContent& content = mainSync;
  std::vector<std::string> debates;
};
