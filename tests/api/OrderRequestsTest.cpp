// The order and purchase commands against the sample server: how a failure of each ends by the
// flags its operation sends with.
#include <gtest/gtest.h>

#include <memory>

#include "api/CatalogueHarness.h"
#include "records/Orders.h"

namespace {

using catalogue_test::CatalogueTest;

class OrderRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->isEnteredGame = true;
  }
};

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(OrderRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  ExpectFailuresEndByFlags({
      {"createOrder", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyCreateBuyOrder(
             std::make_shared<NimblyCreateOrderReq>(), [](auto&&...) {}, e);
       }},
      {"CreateOnlyOrder", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyCreateOnlyOrder(
             std::make_shared<NimblyCreateOrderReq>(), [](auto&&...) {}, e);
       }},
      {"BuySilver", End::Alert,
       [](auto& w, auto e) {
         w.NimblyBuySilver(
             1, [](auto&&...) {}, e);
       }},
      {"BuyPower", End::Alert, [](auto& w, auto e) { w.NimblyBuyPower([](auto&&...) {}, e); }},
      {"changeNickName", End::Alert,
       [](auto& w, auto e) {
         w.NimblyChangename(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"BuySaodangling", End::Alert,
       [](auto& w, auto e) {
         w.NimblyBuySaodangling(
             1, [](auto&&...) {}, e);
       }},
      {"BuyConsumeGood", End::Alert,
       [](auto& w, auto e) {
         w.NimblyBuyConsumeGood(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
