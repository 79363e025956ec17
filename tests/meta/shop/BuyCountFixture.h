#pragma once
// The count purchase windows over the main window on the real start-up against the sample server
// (the shop's fixture), with the sample server's purchase states, allowances and offers
// (BuyCountContent) in the main sync and the fake host recording the spending reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuyCountContent.h"
#include "ShopFixture.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyButtonHelper.h"

class BuyCountTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    counts.Register(game);
    adjust = [this, shop = adjust](NimblyMainPBRespExt& r) {
      if (shop) shop(r);
      counts.ShapeMainSync(r);
      r.isGongGaoDailyFirst = false;
    };
    host->Define("activity", "consume");
  }

  // The main window, then the named window over it with these parameters; the window's class
  // once it is current and idle.
  template <class T>
  T* OpenOverMain(const std::string& name, plat::ValueArray pars = {}) {
    if (Current() != "ui_win_main") {
      if (!OpenMain()) return nullptr;
      Quiet();
      if (shapePlayer && Holder()->NimblyPlayerInfo()) shapePlayer(*Holder()->NimblyPlayerInfo());
      CaptureWarnings();
      CaptureAlerts();
    }
    ShopTest::Main()->NimblyShowWindow(ShopTest::Main()->sceneObject(), name, std::move(pars), false, nullptr);
    if (!StepUntil([&] { return Current() == name && Settled(); })) {
      std::string tail;
      for (const std::string& t : log->texts())
        if (t.find(name) != std::string::npos || t.find("rror") != std::string::npos) tail += t.substr(0, 300) + "\n";
      ADD_FAILURE() << name << " did not open: " << Current() << (Settled() ? "" : ", not settled") << "\n"
                    << tail.substr(tail.size() > 4000 ? tail.size() - 4000 : 0);
      return nullptr;
    }
    return Window<T>();
  }
  // Back to the main window.
  bool Close() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    return StepUntil([this] { return Current() == "ui_win_main" && Settled(); });
  }
  static bool Clickable(plat::SceneObject* button) {
    auto* box = button ? button->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  static bool LooksEnabled(plat::SceneObject* button) {
    auto* s = button ? button->GetComponent<plat::ui::Sprite>() : nullptr;
    return s && s->spriteName() != NimblyButtonHelper::kDisableSprite;
  }
  static std::string TextOf(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : std::string(); }
  // The host's spending reports ("reason amount", the last four arguments being amount, reason,
  // balance and kind), in order.
  std::vector<std::string> Spends() const {
    std::vector<std::string> out;
    for (const auto& c : host->calls())
      if (const size_t n = c.args.size(); c.method == "consume" && n >= 4)
        out.push_back(c.args[n - 3].ToDisplayString() + " " + c.args[n - 4].ToDisplayString());
    return out;
  }
  NimblyPlayerInfo& Player() { return *Holder()->playerInfo; }

  sample::BuyCountContent counts;
};
