#pragma once
// The recharge window over the main window on the real boot chain against the sample server (the
// player windows' fixture), with the sample server's shop (ShopContent): its recharge list, VIP
// offers and pay route go out with the main sync, its orders and checks answer the payment road,
// and the fake host's "pay" stands for the host's purchase, whose result a test posts back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrderCheckService.h"
#include "PlayerWindowsFixture.h"
#include "ShopContent.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "meta/shop/NimblyPayItemList.h"
#include "meta/shop/NimblyVIPRightProp.h"
#include "meta/shop/PayLocks.h"
#include "meta/shop/payNimblyUIManager.h"
#include "platform/widgets/Slider.h"

class ShopTest : public PlayerWindowsTest {
 protected:
  using Pay = payNimblyUIManager;

  void SetUp() override {
    PlayerWindowsTest::SetUp();
    PayLocks::Reset();
    checks.Register(game);
    shop.Register(game, checks);
    adjust = [this](NimblyMainPBRespExt& r) {
      shop.ShapeMainSync(r);
      if (shapePlayer && r.resp && r.resp->playerInfo) shapePlayer(*r.resp->playerInfo);
    };
    host->Define("activity", "checkOrderUrl", [](const plat::ValueArray&) { return plat::Value(std::string("checkHostOrder")); });
  }
  void TearDown() override {
    PayLocks::Reset();
    PlayerWindowsTest::TearDown();
  }

  // The main window, then the recharge window over it with these parameters; true once current
  // and idle.
  bool OpenPay(plat::ValueArray pars = {}) {
    if (Current() != "ui_win_main" && !OpenMain()) {
      ADD_FAILURE() << "the main window did not open: " << Current();
      return false;
    }
    CaptureWarnings();
    CaptureAlerts();
    if (!quiet) {
      Quiet();
      // The polls that follow the main sync bring the server's player again; the shape goes last.
      if (shapePlayer && Holder()->NimblyPlayerInfo()) shapePlayer(*Holder()->NimblyPlayerInfo());
    }
    quiet = true;
    Main()->NimblyShowWindowWithOthersHide(Main()->sceneObject(), Pay::kWindowName, std::move(pars), false, nullptr);
    const bool open = StepUntil([this] { return Current() == Pay::kWindowName && Settled(); });
    if (!open) {
      std::string tail;
      const auto texts = log->texts();
      for (const std::string& t : texts)
        if (t.find("gensdkhelper") == std::string::npos && t.find("FakeHost") == std::string::npos &&
            t.find("Verbose") == std::string::npos)
          tail += t.substr(0, 300) + "\n";
      if (tail.size() > 6000) tail = tail.substr(tail.size() - 6000);
      ADD_FAILURE() << "the recharge window did not open: " << Current() << "\n" << tail;
    }
    return open;
  }
  // The two-button alerts and buy dialogs shown from now on (their content; a buy dialog adds its
  // cost and icon), their sure action kept; nothing is shown.
  void CaptureAlerts() {
    SysDelegate::showAlertView = [this](const std::string&, const std::string& content, const std::string&,
                                        std::function<void()>, const std::string&, std::function<void()> sure, bool,
                                        bool, bool, std::function<void()>) {
      alerts.push_back(content);
      alertSure = std::move(sure);
    };
    SysDelegate::showBuyCountAlertView = [this](const std::string&, const std::string& content, int32_t cost,
                                                const std::string&, std::function<void()>, const std::string&,
                                                std::function<void()> sure, bool, const std::string& icon,
                                                const std::string&) {
      alerts.push_back(content + " " + std::to_string(cost) + " " + icon);
      alertSure = std::move(sure);
    };
  }
  Pay* Win() const { return Window<Pay>(); }
  template <class T>
  T* Window() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
  }
  NimblyVIPRightProp* Rights() const { return Win() ? Win()->rightProp.get() : nullptr; }
  // The bound recharge item of this product id.
  std::shared_ptr<NimblyGiftItem> Item(int32_t id) const {
    Pay* w = Win();
    NimblyPayItemList* l = w ? w->list.get() : nullptr;
    if (!l || !l->NimblyData()) return nullptr;
    for (const auto& g : *l->NimblyData())
      if (g && g->id == id) return g;
    return nullptr;
  }
  // The row object showing the item of this product id (null when none shows it).
  NimblyPayItemProp* Row(int32_t id) const {
    Pay* w = Win();
    plat::SceneObject* grid = w && w->list ? w->list->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i) {
      auto* row = grid->GetChild(i)->GetComponent<NimblyPayItemProp>();
      if (row && row->val && row->val->id == id && grid->GetChild(i)->activeSelf()) return row;
    }
    return nullptr;
  }
  // Runs the row's click receiver for that product, as a tap on the row does; false without a row.
  bool TapRow(int32_t id) {
    NimblyPayItemProp* row = Row(id);
    OnClickWrapper* click = row ? row->onDetailNimblyClick.get() : nullptr;
    if (!click || !click->onClick) return false;
    click->onClick(row->sceneObject());
    return true;
  }
  float SliderValue() const { return Win() && Win()->slider ? Win()->slider->value() : -1; }
  // Settles every request in flight.
  bool Drain() {
    return StepUntil([this] { return !Holder()->isRequiring; }) && (Step(3), StepUntil([this] { return !Holder()->isRequiring; }));
  }

  bool quiet = false;
  sample::OrderCheckService checks;
  sample::ShopContent shop;
  std::function<void(NimblyPlayerInfo&)> shapePlayer;
  std::vector<std::string> alerts;
  std::function<void()> alertSure;
};
