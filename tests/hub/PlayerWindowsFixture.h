#pragma once
// The player windows over the main window on the real boot chain against the sample server:
// the player information window opened from the main window's name plate, the windows it opens,
// and the popups opened over whatever window is current.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "PlayerAccountContent.h"
#include "DailyMailContent.h"
#include "ArenaGiftContent.h"
#include "ConquestFamilyContent.h"
#include "core/SysDelegate.h"
#include "platform/widgets/InputField.h"

class PlayerWindowsTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    accounts.Register(game);
    daily.Register(game);
    sample::ArenaGiftContent::Register(game);
    sample::RegisterConquestFamily(game);
  }

 public:
  // Opens the main window and then the player information window from its name plate.
  bool OpenInfo() {
    if (!OpenMain()) return false;
    CaptureWarnings();
    Main()->Invoke(nullptr, "OnnicknameNimblyClick");
    return StepUntil([this] { return Current() == "ui_win_mainplayerinfo" && Settled(); });
  }
  // Clicks the object at the path under the current window; true when the toolkit delivered a
  // click (the clicked object may be gone by then: a close button destroys its window).
  bool Tap(const std::string& path) {
    const std::string full = "root/" + Current() + "/" + path;
    // Apart from an earlier tap by more than the double-click time.
    Step(10);
    const uint64_t before = ui->ui().clickCount();
    plat::SceneObject* hit = ui->Click(full);
    return hit != nullptr || ui->ui().clickCount() > before;
  }
  bool OpenFromInfo(const std::string& button, const std::string& window) {
    return Tap(button) && StepUntil([&] { return Current() == window && Settled(); });
  }
  plat::ui::InputField* Input(const std::string& path) const {
    plat::SceneObject* o = ui->Find("root/" + Current() + "/" + path);
    return o ? o->GetComponent<plat::ui::InputField>() : nullptr;
  }
  void SetInput(const std::string& path, const std::string& text) {
    if (plat::ui::InputField* f = Input(path)) f->SetValue(text);
  }
  std::string Text(const std::string& path) const { return ui->LabelText("root/" + Current() + "/" + path); }
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find("root/" + Current() + "/" + path);
    return o && o->activeInHierarchy();
  }
  // The one-button warnings shown from now on ("title/content"), still shown as the client shows them.
  void CaptureWarnings() {
    if (capturing_) return;
    capturing_ = true;
    auto shown = SysDelegate::showWarning.function();
    SysDelegate::showWarning = [this, shown](const std::string& title, const std::string& content, const std::string& btn,
                                             std::function<void()> back, bool fx) {
      warnings.push_back(title + "/" + content);
      lastWarningAction = back;
      if (shown) shown(title, content, btn, std::move(back), fx);
    };
  }
  // Presses the shown alert's sure button; true when the click reached it.
  bool ConfirmWarning() {
    Step(10);
    const uint64_t before = ui->ui().clickCount();
    ui->Click("alertview/window/SureBtn");
    Step(2);
    return ui->ui().clickCount() > before;
  }
  size_t StackDepth() const { return Ctrl() ? Ctrl()->Windows.size() : 0; }

  sample::PlayerAccountContent accounts;
  sample::DailyMailContent daily;
  std::vector<std::string> warnings;
  std::function<void()> lastWarningAction;

 private:
  bool capturing_ = false;
};

// Sets a variable of the process environment for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
    ::tzset();
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
    else ::unsetenv(name_.c_str());
    ::tzset();
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};
