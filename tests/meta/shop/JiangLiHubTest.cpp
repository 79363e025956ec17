// The reward hub over the main window on the real start-up: its list built from the table and the
// entry rules, the red dots, the panel dispatch (panels made once and reused, one shown at a time,
// entries without a panel), the selections other windows make through the seams, the reload on
// return; the panel base's depths, refresh binding and helpers; the start-up popup "ui_win_huodong".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "JiangLiHubFixture.h"
#include "core/SocialMetaDelegate.h"
#include "meta/guides/RewardHubSeam.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

class JiangLiHub : public JiangLiHubTest {};

TEST_F(JiangLiHub, TheListFollowsTheEntryRulesInTableOrderWithTheirDots) {
  struct Case {
    bool giftCode;
    std::optional<int32_t> firstPay;
    std::vector<int32_t> listed;
    bool firstPayDot;
  };
  const Case cases[] = {
      {false, std::nullopt, {1, 2, 3, 4, 6, 15, 16, 18}, false},
      {true, 1, {0, 1, 2, 3, 4, 6, 7, 15, 16, 18}, true},
      {true, 0, {0, 1, 2, 3, 4, 6, 7, 15, 16, 18}, false},
      {false, 2, {1, 2, 3, 4, 6, 15, 16, 18}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("gift code ") + (c.giftCode ? "on" : "off") + ", first pay " +
                 (c.firstPay ? std::to_string(*c.firstPay) : "none"));
    if (Current() == Hub::kWindowName) {
      HubWin()->NimblyReturnBack(HubWin()->sceneObject(), nullptr);
      ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
    }
    ASSERT_TRUE(Main(c.giftCode, c.firstPay));
    ASSERT_TRUE(OpenHub());
    EXPECT_EQ(Listed(), c.listed);
    // The first entry is selected; the table's id that is no number is skipped with its line.
    EXPECT_EQ(HubWin()->currentId, c.listed.front());
    EXPECT_EQ(Checked(), std::vector<int32_t>{c.listed.front()});
    EXPECT_GE(log->Count("the id \"x1\", which is no whole number"), 1u);
    if (c.firstPay && *c.firstPay != 2) { EXPECT_EQ(Hint(0), c.firstPayDot); }
    // The gift code never lights its dot, also when something lit it before; an id beyond the
    // table's entries keeps whatever its dot shows.
    if (c.giftCode) {
      Row(7)->hint->SetActive(true);
      Row(18)->hint->SetActive(true);
      HubWin()->NimblyUpdateValue();
      EXPECT_FALSE(Hint(7));
      EXPECT_TRUE(Hint(18));
      Row(18)->hint->SetActive(false);
      HubWin()->NimblyUpdateValue();
      EXPECT_FALSE(Hint(18));
    }
    EXPECT_EQ(Row(2)->title->text(), "Login gift");
  }
}

TEST_F(JiangLiHub, EntriesShowTheirPanelsOnceMadeAndThoseWithoutOnlyMarkTheirRow) {
  ASSERT_TRUE(Main(true, 1));
  // After the start-up, which registers the panels built here.
  JiangLiPanels::Register(1, &ProbePanel::Show);
  JiangLiPanels::Register(12, &ProbePanel::Show);
  ASSERT_TRUE(OpenHub());
  // Entry 0 is first: marked, nothing shown.
  EXPECT_EQ(HubWin()->currentId, 0);
  EXPECT_EQ(Shown(), nullptr);

  ASSERT_TRUE(Select(7));
  ASSERT_TRUE(ShowsPanel<giftcodeNimblyUIManager>());
  plat::SceneObject* giftCode = Shown();
  EXPECT_EQ(giftCode->parent(), HubWin()->window.get());
  EXPECT_EQ(Checked(), std::vector<int32_t>{7});

  // Without a panel: the row is marked, the panel shown before stays.
  for (int32_t id : {0, 15, 18}) {
    ASSERT_TRUE(Select(id));
    EXPECT_EQ(Checked(), std::vector<int32_t>{id}) << id;
    EXPECT_EQ(Shown(), giftCode) << id;
    EXPECT_TRUE(giftCode->activeSelf()) << id;
  }

  // One selection makes one panel, and a later one reuses it; the other panel is hidden.
  ASSERT_TRUE(Select(1));
  ASSERT_TRUE(ShowsPanel<ProbePanel>());
  EXPECT_FALSE(giftCode->activeSelf());
  EXPECT_EQ(PanelsOf<ProbePanel>().size(), 1u);
  EXPECT_EQ(ProbePanel::loads, 1);
  ASSERT_TRUE(Select(7));
  ASSERT_TRUE(ShowsPanel<giftcodeNimblyUIManager>());
  ASSERT_TRUE(Select(1));
  ASSERT_TRUE(ShowsPanel<ProbePanel>());
  EXPECT_EQ(PanelsOf<ProbePanel>().size(), 1u);
  EXPECT_EQ(PanelsOf<giftcodeNimblyUIManager>().size(), 1u);
  EXPECT_EQ(ProbePanel::loads, 2);

  // The selected row tapped again does nothing.
  NimblyJiangLiItemProp* row = Row(1);
  ASSERT_TRUE(row && row->onDetailNimblyClick);
  row->onDetailNimblyClick->onClick(row->sceneObject());
  Step(5);
  EXPECT_EQ(ProbePanel::loads, 2);

  // Entry 12 is never listed; selected from elsewhere it shows its panel with no row marked.
  ASSERT_TRUE(Select(12));
  ASSERT_TRUE(StepUntil([&] { return Shown() && Shown() != HubWin()->panelObjs[1].get(); }));
  EXPECT_EQ(HubWin()->panelObjs[12].get(), Shown());
  EXPECT_TRUE(Checked().empty());
  EXPECT_FALSE(HubWin()->panelObjs[1]->activeSelf());
  EXPECT_EQ(PanelsOf<ProbePanel>().size(), 2u);
}

TEST_F(JiangLiHub, ComingBackReloadsTheSelectedPanelAndOtherWindowsSelectThroughTheSeams) {
  ASSERT_TRUE(Main(false, std::nullopt));
  JiangLiPanels::Register(1, &ProbePanel::Show);
  ASSERT_TRUE(OpenHub());
  // The first entry (1) is shown at once.
  ASSERT_TRUE(ShowsPanel<ProbePanel>());
  EXPECT_EQ(ProbePanel::loads, 1);

  HubWin()->NimblyShowWindowWithOthersHide(HubWin()->sceneObject(), "ui_win_plain", std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_plain" && Settled(); }));
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == Hub::kWindowName && Settled(); }));
  EXPECT_EQ(ProbePanel::loads, 2);
  EXPECT_EQ(PanelsOf<ProbePanel>().size(), 1u);

  // The activity guide's seam and the featured-general popup's slot.
  RewardHubSeam::Select(HubWin()->sceneObject(), 7);
  ASSERT_TRUE(StepUntil([this] { return HubWin()->currentId == 7 && Shown() && Shown()->GetComponent<giftcodeNimblyUIManager>(); }));
  SocialMetaDelegate::selectJiangLiEntry(1);
  ASSERT_TRUE(ShowsPanel<ProbePanel>());
  EXPECT_EQ(HubWin()->currentId, 1);
  // Not over the hub: the slot selects nothing.
  HubWin()->NimblyReturnBack(HubWin()->sceneObject(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  SocialMetaDelegate::selectJiangLiEntry(7);
  Step(5);
  EXPECT_EQ(Current(), "ui_win_main");
}

// ---- the panel base ----

TEST(JiangLiUIBaseHelpers, CompleteZeroPadsToTwoDigits) {
  const std::pair<int64_t, const char*> cases[] = {{10, "10"}, {9, "09"}, {5, "05"}, {0, "00"}, {123, "123"}};
  for (auto [n, text] : cases) EXPECT_EQ(NimblyJiangLiPanel::NimblyCompleteZero(n), text) << n;
}

class JiangLiUIBase : public JiangLiHubTest {};

TEST_F(JiangLiUIBase, APanelDrawsAboveTheListAndTheCurrencyBarRefreshesItAndThenTheHub) {
  ASSERT_TRUE(Main(false, std::nullopt));
  JiangLiPanels::Register(1, &ProbePanel::Show);
  ASSERT_TRUE(OpenHub());
  ASSERT_TRUE(ShowsPanel<ProbePanel>());
  auto* panel = Shown()->GetComponent<ProbePanel>();
  auto* listPanel = HubWin()->jiangLiList->sceneObject()->GetComponent<plat::ui::Panel>();
  ASSERT_TRUE(listPanel);
  EXPECT_EQ(NimblyJiangLiPanel::depth(), listPanel->depth);
  ASSERT_EQ(panel->panels.size(), 1u);
  EXPECT_EQ(panel->panels[0]->depth, listPanel->depth + 3);

  // The bar's extra refresh is the panel's: it loads the panel again, then redraws the hub's rows
  // (entry 2's dot follows its predicate).
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  ASSERT_TRUE(bar && bar->onUpdateOther);
  Row(2)->hint->SetActive(true);
  const bool loginDot = Holder()->NimblyHasLoginGift();
  bar->UpdateValue();
  EXPECT_EQ(ProbePanel::loads, 2);
  EXPECT_EQ(Hint(2), loginDot);

  // The helpers: the button's collider off and on, the x alone moved.
  plat::SceneObject* btn = panel->sceneObject()->FindDeep("giftCodeBtn");
  ASSERT_TRUE(btn);
  auto* box = btn->GetComponent<plat::BoxCollider>();
  NimblyJiangLiPanel::NimblyDisableButton(btn);
  EXPECT_FALSE(box->enabled());
  NimblyJiangLiPanel::NimblyEnableButton(btn);
  EXPECT_TRUE(box->enabled());
  NimblyJiangLiPanel::NimblyDisableButton(nullptr);
  const plat::Vec3 before = btn->localPosition();
  NimblyJiangLiPanel::SetPositionX(btn, 42);
  EXPECT_EQ(btn->localPosition(), (plat::Vec3{42, before.y, before.z}));

  // The panel's own close deactivates it; a destroyed panel leaves the bar without its refresh.
  panel->OnCloseBtnNimblyClick(nullptr);
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
  plat::Destroy(panel->sceneObject());
  Step(2);
  EXPECT_FALSE(bar->onUpdateOther);
}

// ---- the start-up popup ----

class HuoDongPopup : public JiangLiHubTest {
 protected:
  bool OpenPopup() {
    ::mainNimblyUIManager* m = ShopTest::Main();
    if (!m) return false;
    m->NimblyShowWindow(m->sceneObject(), huodongNimblyUIManager::kWindowName, std::nullopt, true, nullptr);
    return StepUntil([this] { return Current() == huodongNimblyUIManager::kWindowName && Settled(); });
  }
};

TEST_F(HuoDongPopup, TheButtonsFollowTheLevelAndTheMonthCardGift) {
  struct Case {
    int32_t levelOffset;
    int32_t monthCardGift;
    bool monthCard, loginGift;
  };
  const Case cases[] = {{-1, 1, false, false}, {0, 1, true, true}, {0, 0, false, true}, {3, 2, true, true}};
  ASSERT_TRUE(Main(false, std::nullopt));
  NimblyHttpWrapper* h = Holder();
  const int32_t level = h->NimblyPlayerInfo()->Level;
  h->NimblySysInfo()->unlockSwornLevel = 24;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levelOffset) + " / " + std::to_string(c.monthCardGift));
    h->NimblySysInfo()->mainHuoDongLevel = level - c.levelOffset;
    if (!h->payCache.monthCard) h->payCache.monthCard = std::make_shared<NimblyMonthCardResp>();
    h->payCache.monthCard->monthCardGiftStatus = c.monthCardGift;
    ASSERT_TRUE(OpenPopup());
    EXPECT_EQ(Active("monthcardBtn"), c.monthCard);
    EXPECT_EQ(Active("logingiftBtn"), c.loginGift);
    EXPECT_FALSE(Active("paygiftBtn"));
    EXPECT_EQ(Text("desLabel"), "Sworn bonds open at level 24");
    // The close button goes back to the main window.
    ASSERT_TRUE(Tap("CloseBtn"));
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  }
}

TEST_F(HuoDongPopup, TheLoginGiftButtonOpensTheHubOnItsEntry) {
  ASSERT_TRUE(Main(false, std::nullopt));
  JiangLiPanels::Register(1, &ProbePanel::Show);
  Holder()->NimblySysInfo()->mainHuoDongLevel = 0;
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(Tap("logingiftBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == jiangliNimblyUIManager::kWindowName && Settled(); }));
  ASSERT_TRUE(StepUntil([this] { return HubWin()->currentId == 2; }));
  EXPECT_EQ(Checked(), std::vector<int32_t>{2});
  // The hub replaced the main window; the popup is gone.
  EXPECT_EQ(ui->Find("root/" + std::string(huodongNimblyUIManager::kWindowName)), nullptr);
}

}  // namespace
