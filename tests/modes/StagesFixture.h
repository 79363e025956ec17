#pragma once
// The stage modes over the client's real start-up: the boot chain against the sample server, the
// main sync filling the session caches, the main window current, the packed sample content's
// tables and window templates. Alerts are recorded on their way to the real alert view, the
// purchase windows "ui_win_pay" and "ui_win_buyConsumeGood" keep their opening parameters, and
// the localised texts read as "L(key)" except for the few formats a test names.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "ui/NimblyAlertView.h"
#include "ui/UIManager.h"

// A purchase window that keeps the parameters it was opened with.
class ParsWindow : public UIManager {
 public:
  static inline std::map<std::string, plat::ValueArray> opened;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    opened[sceneObject()->name()] = pars.value_or(plat::ValueArray{});
    onFinished();
  }
};

class StagesTest : public HubTest {
 protected:
  static constexpr const char* kPurchaseClasses[] = {"payNimblyUIManager", "buyConsumeGoodNimblyUIManager"};

  struct Alert {
    std::string title, content, cancel, sure;
    SysDelegate::Action onCancel, onSure;
  };

  void SetUp() override {
    HubTest::SetUp();
    ParsWindow::opened.clear();
    for (const char* c : kPurchaseClasses) plat::TypeRegistry::Instance().Register<ParsWindow>(c);
  }
  void TearDown() override {
    for (const char* c : kPurchaseClasses) plat::TypeRegistry::Instance().Unregister(c);
    ParsWindow::opened.clear();
    HubTest::TearDown();
  }

  // Boots to the main window, stops what refreshes the caches on their own, records the alerts
  // and sets the texts; true when the main window is current.
  bool Open() {
    if (!OpenMain()) return false;
    // Start-up registers the recharge window's own class; the recording one takes its place again.
    for (const char* c : kPurchaseClasses) plat::TypeRegistry::Instance().Register<ParsWindow>(c);
    Quiet();
    auto real = SysDelegate::showAlertView.function();
    SysDelegate::showAlertView = [this, real](const std::string& t, const std::string& c, const std::string& cancel,
                                              SysDelegate::Action onCancel, const std::string& sure,
                                              SysDelegate::Action onSure, bool fx, bool black, bool forced,
                                              SysDelegate::Action onClose) {
      alerts.push_back({t, c, cancel, sure, onCancel, onSure});
      if (real) real(t, c, cancel, std::move(onCancel), sure, std::move(onSure), fx, black, forced, std::move(onClose));
    };
    SysDelegate::getLocalStr = [this](const std::string& key) {
      auto it = formats.find(key);
      return it != formats.end() ? it->second : "L(" + key + ")";
    };
    return true;
  }

  // Steps until a toast shows (a generous bound); its text, or "" when none came.
  std::string NextToast() {
    StepUntil([this] { return !Toast().empty(); }, 120);
    std::string t = Toast();
    ClearToast();
    return t;
  }

  // Clicks the alert view's button (its sure or cancel side) as the player does.
  void ClickAlert(bool sure) {
    NimblyAlertView* v = NimblyAlertView::instance();
    ASSERT_NE(v, nullptr);
    plat::SceneObject* button = sure ? v->sureBtn.get() : v->cancelBtn.get();
    ASSERT_NE(button, nullptr);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(button);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
  }

  // Steps until the window is current and the stack is idle.
  bool WaitFor(const std::string& window) {
    return StepUntil([&] { return Current() == window && Settled(); });
  }

  std::map<std::string, std::string> formats;
  std::vector<Alert> alerts;
};
