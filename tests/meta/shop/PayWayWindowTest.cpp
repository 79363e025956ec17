// The pay-way choice of pay route 3, opened by the bridge from a payment of the recharge window:
// the remembered way, the markers, the tips, the confirm through the BFB route; the direct routes.
#include <gtest/gtest.h>

#include "OrderService.h"
#include "ShopFixture.h"
#include "meta/shop/PayWayNimblyUIManager.h"
#include "platform/io/PrefStore.h"

namespace {

using S = sample::ShopContent;
using Way = PayWayNimblyUIManager;

class PayWayWindow : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    orders.Register(game);
    auto shape = adjust;
    adjust = [shape](NimblyMainPBRespExt& r) {
      shape(r);
      r.payType = 3;
    };
    plat::PrefStore::Default().DeleteKey(Way::kLastType);
  }
  // A payment of the small gold package from the recharge window, up to the pay-way window.
  bool OpenWay() {
    if (Current() != Pay::kWindowName && !OpenPay()) return false;
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->isInSubmit = false;
    return TapRow(S::kGold) && StepUntil([this] { return Current() == Way::kWindowName && Settled(); });
  }
  std::vector<bool> Marks() const {
    std::vector<bool> out;
    for (const char* w : {"WeChat/mark", "Alipay/mark", "UPcash/mark"}) out.push_back(Active(w));
    return out;
  }
  std::string Stored() const { return plat::PrefStore::Default().GetString(Way::kLastType); }
  sample::OrderService orders;
};

TEST_F(PayWayWindow, ADeviceThatNeverChoseMarksAlipayAndTheChoiceIsRememberedAndSent) {
  ASSERT_TRUE(OpenWay());
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Stored(), "1");
  // The tips name comes from "item" by the product id as the recharge item gives it.
  EXPECT_EQ(Text("tips"), "Pay 6 for Gold pouch");
  ASSERT_TRUE(Tap("UPcash"));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Stored(), "2");
  ASSERT_TRUE(Tap("ConfirmBtn"));
  ASSERT_TRUE(StepUntil([&] { return !orders.orders().empty(); }));
  EXPECT_EQ(orders.orders().back().command, "upOrderTopayfu");
  EXPECT_EQ(orders.orders().back().detail, "2");
  EXPECT_EQ(orders.orders().back().order, "order-1");
  ASSERT_TRUE(StepUntil([&] { return Current() == Pay::kWindowName && Settled(); }));
  // Reopened, the window marks UnionPay cash.
  ASSERT_TRUE(OpenWay());
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == Pay::kWindowName && Settled(); }));
  EXPECT_EQ(orders.orders().size(), 1u);
}

TEST_F(PayWayWindow, AStoredTextThatIsNoPayWayReadsAlipayAndIsRewritten) {
  for (const char* text : {"7", "-1", "abc", "1x", " 2"}) {
    SCOPED_TRACE(text);
    plat::PrefStore::Default().SetString(Way::kLastType, text);
    EXPECT_EQ(Way::LastType(), 1);
  }
  plat::PrefStore::Default().SetString(Way::kLastType, "0");
  EXPECT_EQ(Way::LastType(), 0);
  plat::PrefStore::Default().SetString(Way::kLastType, "banana");
  ASSERT_TRUE(OpenWay());
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Stored(), "1");
}

}  // namespace

namespace {

// The direct order routes of this build have no order address: each refuses at once with the
// failure warning, posts nothing and ends the purchase with "-1"; the window stays open.
TEST_F(PayWayWindow, TheDirectRoutesWithoutAnOrderAddressRefuseAndEndThePurchase) {
  ASSERT_TRUE(OpenMain());
  CaptureWarnings();
  std::vector<std::string> results;
  plat::ValueArray pars{plat::Value(std::string("s1")), plat::Value(std::string("Zone One")), plat::Value(std::string("p1")),
                        plat::Value(std::string("Liu Bei")), plat::Value(int32_t{42}), plat::Value(int32_t{3}),
                        plat::Value(std::string("order-9")), plat::Value(std::string("gold_small")),
                        plat::Value(std::string("Gold")), plat::Value(std::string("60 gold")), plat::Value(std::string("6")),
                        plat::Value(std::string("60"))};
  pars.push_back(plat::Value(std::make_shared<GenSDKHelper::BoxedSubmitBack>(
      [&](const std::string& r) { results.push_back(r); })));
  Main()->NimblyShowWindow(Main()->sceneObject(), choosePayWayNimblyUIManager::kWindowName, pars, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == choosePayWayNimblyUIManager::kWindowName && Settled(); }));
  Window<choosePayWayNimblyUIManager>()->OnwcBtnNimblyClick(nullptr);
  Window<choosePayWayNimblyUIManager>()->OnapBtnNimblyClick(nullptr);
  Step(10);
  EXPECT_EQ(results, (std::vector<std::string>{"-1", "-1"}));
  const std::string failure = SysDelegate::Localised("error") + "/" + SysDelegate::Localised("doordererror");
  EXPECT_EQ(warnings, (std::vector<std::string>{failure, failure}));
  EXPECT_EQ(Current(), choosePayWayNimblyUIManager::kWindowName);
}

}  // namespace
