#pragma once
// The sworn window on the client's real start-up: the main window after its main sync against the
// sample server, then "ui_win_Sworn" opened over it through the window stack. The sample server's
// tavern module answers the bond commands from a bond state the test holds and shapes; the main
// sync gives the bonded sample generals their bond records and stars, so the general cache holds
// them as the server would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConquestContent.h"
#include "SwornContent.h"
#include "TavernContent.h"
#include "BaGuaContent.h"
#include "BaZhenTuContent.h"
#include "GiftClaimContent.h"
#include "HorseTalentContent.h"
#include "GeneralToolsContent.h"
#include "FriendsFixture.h"
#include "SampleBonds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "social/bonds/SwornNimblyUIManager.h"

namespace bonds_test {

class BondsTest : public friends_test::FriendsTest {
 protected:
  std::shared_ptr<sample::SampleBonds> bonds = std::make_shared<sample::SampleBonds>();
  std::vector<std::string> buyDialogs, alerts;
  std::function<void()> buySure, alertSure;

  void SetUp() override {
    FriendsTest::SetUp();
    if (HasFatalFailure()) return;
    sample::ConquestContent::Register(game);
    sample::SwornContent::Register(game, bonds);
    sample::TavernContent::Register(game);
    sample::BaGuaContent::Register(game);
    sample::BaZhenTuContent::Register(game);
    sample::GiftClaimContent::Register(game);
    sample::HorseTalentContent::Register(game);
    sample::GeneralToolsContent::Register(game);
    // the bonded generals' records and stars as the main sync carries them
    adjust = [this](NimblyMainPBRespExt& r) {
      std::lock_guard lock(bonds->mu);
      for (auto& g : r.wuJiangDetails)
        if (const sample::SampleBonds::Bond* b = g ? bonds->Find(g->name) : nullptr) {
          g->favorInfo = bonds->Record(*b)->favorInfo;
          if (g->detail) g->detail->star = b->star;
        }
      for (auto& s : r.wuJiangs)
        if (const sample::SampleBonds::Bond* b = s ? bonds->Find(s->name) : nullptr) s->star = b->star;
    };
  }

  // Boots to the main window and records the purchase dialog and the two-button alert.
  bool Ready() {
    if (!Start()) return false;
    SysDelegate::showBuyCountAlertView = [this](const std::string& t, const std::string& c, int32_t cost,
                                                const std::string& cancel, SysDelegate::Action, const std::string& sure,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      buyDialogs.push_back(t + "/" + c + "/" + std::to_string(cost) + "/" + cancel + "/" + sure + "/" + icon);
      buySure = onSure;
    };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&,
                                        SysDelegate::Action, const std::string&, SysDelegate::Action onSure, bool, bool,
                                        bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c);
      alertSure = onSure;
    };
    return true;
  }

  // Opens the sworn window over the main window for a general and waits until it has drawn.
  SwornNimblyUIManager* OpenSworn(const std::string& name) {
    if (!Ready()) return nullptr;
    Ctrl()->ShowWindow(nullptr, SwornNimblyUIManager::kWindowName,
                       plat::ValueArray{plat::Value(name), plat::Value(), plat::Value()}, true, nullptr);
    SwornNimblyUIManager* w = nullptr;
    const bool drawn = Wall([&] {
      w = Current() == SwornNimblyUIManager::kWindowName ? Window<SwornNimblyUIManager>() : nullptr;
      return w && w->initSwornResp && Settled();
    });
    EXPECT_TRUE(drawn) << Current();
    if (!drawn) return nullptr;
    Calm();
    return w;
  }

  std::string Text(SwornNimblyUIManager* w, SwornNimblyUIManager::Label i) const {
    plat::ui::Label* l = i < w->labels.size() ? w->labels[i].get() : nullptr;
    return l ? l->text() : std::string("(no label)");
  }
  float Bar(SwornNimblyUIManager* w) const { return w->expBar.get() ? w->expBar.get()->value() : -1.0f; }
  bool Shown(plat::SceneObject* o) const { return o && o->activeInHierarchy(); }
  bool PanelShown(SwornNimblyUIManager* w, size_t i) const { return i < w->panels.size() && Shown(w->panels[i].get()); }
  // Changes the bond state under its lock.
  void Shape(const std::function<void(sample::SampleBonds&)>& fn) {
    std::lock_guard lock(bonds->mu);
    fn(*bonds);
  }
  // Waits until the command has been answered n times in all and nothing is out.
  bool Answered(const std::string& command, size_t n) {
    return Wall([&] { return Sent(command) >= n && Holder() && !Holder()->isRequiring; });
  }
};

}  // namespace bonds_test
