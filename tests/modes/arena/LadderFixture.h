#pragma once
// The ladder windows over the client's real start-up (the fixture of the ladder suites, on the
// arenas'): the sample player also owns the generals of the sample ladder formation and of the
// committed PVP set-up (guanyu, zhangfei, liubei), the host records the gold spends, and the
// ladder's texts read as the formats below. The ladder window opens over a plain window, as the
// tab bar's change opens it over the main city.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "LadderBattleContent.h"
#include "modes/arena/pvpNimblyUIManager.h"
#include "net/NimblyPVPCache.h"
#include "platform/host/FakeHost.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

class LadderTest : public ArenaTest {
 protected:
  static constexpr const char* kLadder = pvpNimblyUIManager::kWindowName;
  static constexpr const char* kMain = "ui_win_main";
  // The generals the sample ladder formation and the PVP set-up name, owned by the player here.
  static constexpr const char* kLadderGenerals[] = {"guanyu", "zhangfei", "liubei"};

  void SetUp() override {
    ArenaTest::SetUp();
    adjust = [](NimblyMainPBRespExt& r) { OwnLadderGenerals(r); };
    formats["level"] = "Lv.{0}";
    formats["pvpnextfighttime"] = "next {0}";
    formats["pvpnexthostilitytime"] = "back in {0}";
    formats["pvphostility"] = "Challenge";
    formats["PVPBuyHint"] = "{0} of {1} left";
    formats["PVPResetMoneyNotEnough"] = "needs {0} gold";
    formats["buycountnotopen"] = "{0} opens at VIP {1}";
  }

  // Copies of the first owned general under the ladder generals' names, each with its own level.
  static void OwnLadderGenerals(NimblyMainPBRespExt& r) {
    if (r.wuJiangs.empty() || !r.wuJiangs[0]) return;
    int32_t level = 40;
    for (const char* name : kLadderGenerals) {
      auto g = plat::proto::Clone(*r.wuJiangs[0]);
      g->name = name;
      g->level = level++;
      g->star = 4;
      g->breakLevel = 2;
      r.wuJiangs.push_back(g);
    }
  }

  // Boots (once) and opens the ladder window over a plain window; true once it is current, idle
  // and its ranking is drawn.
  bool OpenLadder() {
    if (!ShowOverPlain(kLadder)) return false;
    return StepUntil([this] { return Ladder() && Ladder()->initInfo != nullptr && Settled(); });
  }
  pvpNimblyUIManager* Ladder() const { return Window<pvpNimblyUIManager>(); }
  static std::string LadderPath(const std::string& rel) { return std::string("root/") + kLadder + "/" + rel; }
  static std::string LeftPath(const std::string& rel) { return LadderPath("window/window/left/" + rel); }
  std::string LadderLabel(const std::string& rel) const { return ui->LabelText(LeftPath(rel)); }
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  NimblyPVPInfo& Cached() const { return *Holder()->pvpCache.pvpInfo; }
  // The names of the window stack's entries, the bottom (the main window) first, then the current
  // window.
  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (const auto& w : Ctrl()->Windows) names.push_back(w.windowName);
    names.push_back(Current());
    return names;
  }
  // The texts of the host's last "consume" call.
  std::vector<std::string> LastConsume() const {
    std::vector<std::string> texts;
    for (const auto& c : host->calls())
      if (c.method == "consume") {
        texts.clear();
        for (const auto& a : c.args) texts.push_back(a.ToDisplayString());
      }
    return texts;
  }

  // Boots as the arenas do and records the buy dialogs on their way to the real alert view.
  bool Open() {
    if (!ArenaTest::Open()) return false;
    host->Define("activity", "consume");
    auto real = SysDelegate::showBuyCountAlertView.function();
    SysDelegate::showBuyCountAlertView = [this, real](const std::string& t, const std::string& c, int32_t cost,
                                                      const std::string& cancel, SysDelegate::Action onCancel,
                                                      const std::string& sure, SysDelegate::Action onSure, bool fx,
                                                      const std::string& icon, const std::string& atlas) {
      buyDialogs.push_back({t, c, cost, icon, onSure});
      if (real) real(t, c, cost, cancel, std::move(onCancel), sure, std::move(onSure), fx, icon, atlas);
    };
    return true;
  }
  // Sets the purchases of the player's VIP level and of the levels above it.
  void SetAllowance(int32_t atPlayersLevel, int32_t above) {
    const int32_t vip = Holder()->NimblyPlayerInfo()->VipLevel;
    for (auto& row : Holder()->NimblySysInfo()->buyCountList)
      if (row) row->pvpCount = row->vip == vip ? atPlayersLevel : row->vip > vip ? above : 0;
  }

  struct BuyDialog {
    std::string title, content;
    int32_t cost = 0;
    std::string icon;
    SysDelegate::Action onSure;
  };
  std::vector<BuyDialog> buyDialogs;
};
