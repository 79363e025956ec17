#pragma once
// The eight-trigram array window over the client's real start-up against the sample server, with
// the sample array of BaZhenTuContent: eight layers of eight gates, layer 5 current with its
// reward ready, the earlier layers cleared, its fights starting with the tower's small battle. A
// test serves another state with Serve (the sample state shaped), records the buy dialogs, and
// reads the window's widgets by their asset paths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "ConquestFamilyContent.h"
#include "core/NimblyLoading.h"
#include "core/SysDelegate.h"
#include "modes/challenge/BaZhenTuNimblyUIManager.h"
#include "platform/engine/Object.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"

namespace bazhentu_fixture {

using sample::BaZhenTuContent;

class BaZhenTuTest : public ChallengeTest {
 protected:
  using W = BaZhenTuNimblyUIManager;
  using Shape = std::function<void(NimblyBaZhenTuResp&)>;

  struct BuyDialog {
    std::string title, content, icon;
    int32_t cost = 0;
    SysDelegate::Action onSure;
  };

  void SetUp() override {
    ChallengeTest::SetUp();
    // The array fights start with the tower's small battle (five sample generals against five).
    auto campaign = std::make_shared<sample::ConquestContent::Campaign>();
    std::string why;
    ASSERT_TRUE(campaign->LoadBattle(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::ChallengeContent::kTowerLevelFile, &why))
        << why;
    sample::RegisterConquestFamily(game, campaign);
    // The sample main sync marks the day's first visit; the suites open the array itself.
    shapeSync = [](NimblyMainPBRespExt& r) { r.isBaZhenTuDailyFirst = false; };
  }
  void TearDown() override {
    if (buyHooked) SysDelegate::showBuyCountAlertView = realBuy;
    ChallengeTest::TearDown();
  }

  // The sample state with all eight layers, shaped, served by "initBaZhenTu" from now on.
  void Serve(const Shape& shape) {
    auto state = BaZhenTuContent::SampleBaZhenTu();
    state->baZhenTuLayers = BaZhenTuContent::SampleBaZhenTuLayers();
    if (shape) shape(*state);
    game.Replace("initBaZhenTu", [state](const sample::GameServer::Command&) {
      return sample::GameServer::Answer::Ok(*state);
    });
  }
  // Opens the window as the challenge tab does and waits until a turn of the wheel has ended.
  bool OpenArray() {
    if (!Ready()) return false;
    HookBuyDialog();
    if (!ChangeTo(W::kWindowName)) return false;
    return TurnEnded();
  }
  // Back to the main window, then the window opened again over another served state (the cases of
  // a table, one after the other).
  bool Reopen(const Shape& shape) {
    Serve(shape);
    return ShowMain() && OpenArray();
  }
  bool TurnEnded() {
    return StepUntil([this] {
      W* w = Win();
      return w && !w->turning && Settled();
    });
  }
  W* Win() const { return Window<W>(); }
  std::string Text(const std::string& rel) const { return Label(W::kWindowName, rel); }
  std::string P(const std::string& rel) const { return Path(W::kWindowName, rel); }
  // The trigram names around the wheel, in order.
  std::vector<std::string> TrigramNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < 8; ++i) out.push_back(Text("main/names/name" + std::to_string(i)));
    return out;
  }
  // The trigram names of layer `layer`: name i reads zhen((i + layer) mod 8).
  static std::vector<std::string> NamesOfLayer(int layer) {
    std::vector<std::string> out;
    for (int i = 0; i < 8; ++i) out.push_back("L(bazhentu_zhen" + std::to_string((i + layer) % 8) + ")");
    return out;
  }
  // The wheel's angle about Z in (−180, 180].
  float WheelAngle() const {
    plat::SceneObject* wheel = ui->Find(P("main/wheel"));
    if (!wheel) return NAN;
    float z = std::fmod(wheel->localEulerAngles().z, 360.0f);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
  }
  bool ColliderShown() const {
    NimblyLoading* l = NimblyLoading::instance();
    return l && l->collider.get() && l->collider->activeSelf();
  }
  std::string Gate(int i) const { return P("main/gates/gate" + std::to_string(i)); }
  void TapGate(int i) { Tap(Gate(i)); }

  void HookBuyDialog() {
    if (buyHooked) return;
    buyHooked = true;
    realBuy = SysDelegate::showBuyCountAlertView.function();
    SysDelegate::showBuyCountAlertView = [this](const std::string& title, const std::string& content, int32_t cost,
                                               const std::string& cancel, SysDelegate::Action onCancel,
                                               const std::string& sure, SysDelegate::Action onSure, bool fx,
                                               const std::string& icon, const std::string& atlas) {
      buys.push_back({title, content, icon, cost, onSure});
      if (realBuy) realBuy(title, content, cost, cancel, std::move(onCancel), sure, std::move(onSure), fx, icon, atlas);
    };
  }

  std::vector<BuyDialog> buys;
  bool buyHooked = false;
  std::function<SysDelegate::ShowBuyCountAlertView> realBuy;
};

}  // namespace bazhentu_fixture
