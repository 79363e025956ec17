#pragma once
// The real stage popup and formation window over the campaign window (the fixture of the stage
// popup and formation tests): the sample player's campaign from the main sync, the campaign
// window current on the window stack, a stage tapped to open its popup. The battle launcher keeps
// the start record it was opened with; the purchase confirmation is recorded (its "sure" is run
// by the test as the player's tap).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "core/SysDelegate.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "modes/stages/pvexiaoguandetailNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class StageTest : public CampaignTest {
 protected:
  using Popup = pvexiaoguandetailNimblyUIManager;
  using FormationWindow = pveformationNimblyUIManager;

  struct BuyAlert {
    std::string title, content, icon;
    int32_t cost = 0;
    SysDelegate::Action onSure;
  };

  // Boots, then puts the real popup back under its class name (the campaign tests keep a stand-in)
  // and records the purchase confirmations.
  bool Open() {
    if (!CampaignTest::Open()) return false;
    Popup::RegisterWindowType();
    FormationWindow::RegisterWindowType();
    SysDelegate::showBuyCountAlertView = [this](const std::string& title, const std::string& content, int32_t cost,
                                                const std::string&, SysDelegate::Action, const std::string&,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      buyAlerts.push_back({title, content, icon, cost, std::move(onSure)});
    };
    return true;
  }

  // Opens the campaign window on the chapter and taps the stage; the popup, once current.
  Popup* OpenPopup(int32_t chapter, int32_t stage) {
    if (!OpenCampaign(plat::ValueArray{plat::Value(chapter)})) return nullptr;
    Tap(StagePath(stage));
    if (HasFatalFailure() || !WaitFor(kPopup)) {
      ADD_FAILURE() << "the popup did not show: current " << Current();
      return nullptr;
    }
    plat::SceneObject* o = WindowObject(kPopup);
    return o ? o->GetComponent<Popup>() : nullptr;
  }
  FormationWindow* Formation() const {
    plat::SceneObject* o = WindowObject(FormationWindow::kWindowName);
    return o ? o->GetComponent<FormationWindow>() : nullptr;
  }

  static std::string PopupPath(const std::string& rel) { return std::string("root/") + kPopup + "/" + rel; }
  static std::string FormationPath(const std::string& rel) {
    return std::string("root/") + FormationWindow::kWindowName + "/" + rel;
  }
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  // A button's look: the sprite its first sprite shows, and whether its hit area is on.
  std::string SpriteOf(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  bool Clickable(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    auto* c = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  // Taps a widget of the window on top and lets the stack settle.
  void TapOn(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }

  std::vector<BuyAlert> buyAlerts;
};
