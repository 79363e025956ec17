// The hub's limited-purchase panels in the real hub against the sample server's sales: drags for
// six entries or more, the server-wide block hidden and the buy block moved once without it, the
// gold test before the confirmation, the purchase's command and the entry's new state (the
// server-wide text only for the rush sales), the popup or the refusal's text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActivityHubFixture.h"
#include "core/SysDelegate.h"
#include "meta/activities/SalePanels.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/ScrollView.h"

namespace {

class LimitedPurchasePanels : public ActivityHubTest {
 protected:
  // The two-button dialogs shown from now on (their content, the sure action kept); the boot sets
  // the real dialog, so this is done once the hub is open.
  void CaptureAlerts() {
    SysDelegate::showAlertView = [this](const std::string&, const std::string& content, const std::string&,
                                        std::function<void()>, const std::string&, std::function<void()> sure, bool, bool,
                                        bool, std::function<void()>) {
      alerts.push_back(content);
      alertSure = std::move(sure);
    };
  }
  SalePanel* Panel() const {
    plat::SceneObject* o = Win() ? Win()->currentObj.get() : nullptr;
    return o ? o->GetComponent<SalePanel>() : nullptr;
  }
  std::vector<fourthActivityItemProp*> Rows() const {
    std::vector<fourthActivityItemProp*> out;
    plat::SceneObject* grid = Panel() && Panel()->itemList ? Panel()->itemList->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i)
      if (grid->GetChild(i)->activeSelf())
        if (auto* r = grid->GetChild(i)->GetComponent<fourthActivityItemProp>()) out.push_back(r);
    return out;
  }
  static bool Press(fourthActivityItemProp* row) {
    OnClickWrapper* c = row ? row->onBtnNimblyClick.get() : nullptr;
    if (!c || !c->onClick) return false;
    c->onClick(row->sceneObject());
    return true;
  }
  static bool Drags(const fourthActivityItemProp* r) {
    return r->items->sceneObject()->GetComponent<plat::ui::DragScroll>()->enabled();
  }
  static bool ButtonOn(const fourthActivityItemProp* r) {
    auto* box = r->btnGet->GetComponent<plat::BoxCollider>();
    return box && box->enabled();
  }
  // Presses the row's buy button and confirms the dialog; true once the purchase was answered.
  bool Buy(fourthActivityItemProp* row) {
    Holder()->NimblyPlayerInfo()->gold = 1000;
    const size_t before = claims.claims().size();
    CaptureAlerts();
    alerts.clear();
    if (!Press(row)) return false;
    if (alerts != std::vector<std::string>{"Buy this offer?"} || !alertSure) {
      ADD_FAILURE() << "the confirmation did not show: " << ::testing::PrintToString(alerts);
      return false;
    }
    alertSure();
    return StepUntil([&] { return claims.claims().size() == before + 1 && !Holder()->isRequiring; });
  }
  std::vector<std::string> alerts;
  std::function<void()> alertSure;
};

TEST_F(LimitedPurchasePanels, SixEntriesDragAndWithoutAServerWideTextTheBuyBlockMovesOnce) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{14})}));
  ASSERT_TRUE(dynamic_cast<xianshiNimblyUIManager*>(Panel()));
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(Drags(rows[0]));
  EXPECT_FALSE(rows[0]->bottomleft->activeSelf());
  EXPECT_EQ(rows[0]->buyButtom->localPosition().x, -10);
  rows[0]->NimblyRefresh();
  EXPECT_EQ(rows[0]->buyButtom->localPosition().x, -10);  // not moved again
  EXPECT_EQ(rows[0]->xianjia->text(), "60");
  EXPECT_TRUE(ButtonOn(rows[0]));

  ASSERT_TRUE(Select(IdOf(17)));
  ASSERT_TRUE(dynamic_cast<qianggouNimblyUIManager*>(Panel()));
  rows = Rows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_TRUE(Drags(rows[0]));
  EXPECT_TRUE(rows[0]->bottomleft->activeSelf());
  EXPECT_EQ(rows[0]->quanfu->text(), "5/10");
  EXPECT_EQ(rows[0]->buyButtom->localPosition().x, 45);
}

TEST_F(LimitedPurchasePanels, ARushSaleTakesTheServerWideTextAPersonalSaleKeepsItsOwn) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{16})}));
  ASSERT_TRUE(Buy(Rows().at(0)));
  EXPECT_EQ(claims.claims().back().command, "GetLimitTimeZoneGift");
  EXPECT_EQ(claims.claims().back().activityID, IdOf(16));
  EXPECT_EQ(claims.claims().back().giftID, 1);
  ASSERT_TRUE(StepUntil([&] { return Rows().at(0)->cishu->text() == "1/1"; }));
  EXPECT_EQ(Rows().at(0)->quanfu->text(), "9/10");
  EXPECT_FALSE(ButtonOn(Rows().at(0)));
  EXPECT_FALSE(Rows().at(0)->val->isBuy);
  EXPECT_TRUE(Hub::state().isSocket);
  EXPECT_TRUE(StepUntil([&] { return Panel()->viewObj.get() != nullptr; }));  // the popup

  // A refused purchase of a personal sale: the entry takes the reply's state but keeps its own
  // server-wide text, and the refusal floats.
  ASSERT_TRUE(Select(IdOf(15)));
  claims.FailNextClaim();
  ClearToast();
  ASSERT_TRUE(Buy(Rows().at(0)));
  EXPECT_EQ(claims.claims().back().command, "GetPlayerLimitTimeDailyGift");
  ASSERT_TRUE(StepUntil([&] { return Toast() == "The reward could not be claimed."; }));
  EXPECT_EQ(Rows().at(0)->cishu->text(), "1/1");
  EXPECT_EQ(Rows().at(0)->quanfu->text(), "limit 3");
  EXPECT_EQ(Panel()->viewObj.get(), nullptr);
}

TEST_F(LimitedPurchasePanels, APriceAboveTheGoldNeverShowsTheConfirmation) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{14})}));
  Holder()->NimblyPlayerInfo()->gold = 1000;
  CaptureAlerts();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(Press(rows[1]));
  Step(5);
  for (const std::string& a : alerts) EXPECT_NE(a, "Buy this offer?");
  EXPECT_TRUE(claims.claims().empty());
}

}  // namespace
