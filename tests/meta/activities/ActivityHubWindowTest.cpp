// The activity hub over the main window on the real start-up, against the sample server's full
// activity list: the opening forms and the entry they select, the list and its red dots, the
// countdowns, the panels by type (shared objects, script panels per activity, a missing record),
// the exchange refetch, the refresh on a currency change, the rule window; and the panel base's
// depths, refresh binding and helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ActivityHubFixture.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

using K = ActivityPanelKind;

class ActivityHubWindow : public ActivityHubTest {};

TEST_F(ActivityHubWindow, OpeningWithoutParametersAsksAndSelectsTheFirstActivity) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Sent("getActivityList"), 1u);
  EXPECT_EQ(Win()->curLeftSingledata->activityID, IdOf(1));
  EXPECT_EQ(Text("top/title"), "Title 1");
  EXPECT_EQ(Text("top/content"), "Content 1 (version 1)");
  ASSERT_TRUE(PanelObj(K::DayChongZhi));
  EXPECT_EQ(PanelObj(K::DayChongZhi)->name(), "ui_win_daychongzhi");
  EXPECT_EQ(PanelObj(K::DayChongZhi)->parent(), Win()->window.get());
  // The list leaves the hidden activity out, in the reply's order.
  const std::vector<int32_t> bound = Bound();
  ASSERT_EQ(bound.size(), 23u);
  EXPECT_EQ(bound[0], IdOf(1));
  EXPECT_EQ(bound[1], sample::activity_hub::kSecondType1);
  EXPECT_EQ(std::count(bound.begin(), bound.end(), IdOf(3)), 0);
  // Red dots: the task activity with a claimable task and the hidden target activity; the hidden
  // one lights the main window's hint although it is not listed.
  EXPECT_TRUE(EntryOf(IdOf(18))->IsGet);
  EXPECT_TRUE(EntryOf(IdOf(3))->IsGet);
  EXPECT_FALSE(EntryOf(IdOf(1))->IsGet);
  EXPECT_FALSE(EntryOf(IdOf(11))->IsGet);  // exchanges never light it
  EXPECT_TRUE(Holder()->NimblyJiaNianHuaHint);
  // 1000 ms were lowered to 0 when the lowering started: the activity has ended.
  EXPECT_EQ(EntryOf(IdOf(1))->endTime, 0);
  EXPECT_EQ(Text("top/time"), "Ended");
}

TEST_F(ActivityHubWindow, AReplySelectsItsFirstEntryEvenWhenHiddenOrTheFirstOfTheGivenType) {
  auto hiddenFirst = Reply([](TotalDataResp& r) {
    auto& l = r.leftdata->leftsingledata;
    auto it = std::find_if(l.begin(), l.end(), [](const auto& e) { return e->isNotShow; });
    std::rotate(l.begin(), it, it + 1);
  });
  ASSERT_TRUE(Open({plat::Value(hiddenFirst)}));
  EXPECT_EQ(Sent("getActivityList"), 0u);
  EXPECT_EQ(Win()->curLeftSingledata->activityID, IdOf(3));
  EXPECT_EQ(Win()->currentObj.get(), PanelObj(K::LeiJiXiaoFei));
  EXPECT_EQ(Bound().size(), 23u);

  // [reply, type]: the type 2 activity, two days and 05:03:09 once lowered.
  ASSERT_TRUE(Select(IdOf(2)));
  Win()->NimblyReturnBack(Win()->sceneObject(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{2})}));
  EXPECT_EQ(Win()->curLeftSingledata->activityID, IdOf(2));
  EXPECT_EQ(Text("top/dayLabel"), "2");
  EXPECT_EQ(Text("top/time"), "05:03:09");
  EXPECT_EQ(Text("top/timeDesp"), "Ends in");
}

TEST_F(ActivityHubWindow, TheCountdownFollowsTheFirstActivityOfTheTypeAndAReselectionDoesNothing) {
  ASSERT_TRUE(OpenMain());  // the start-up registers the panels' own shows
  int shows = 0;
  ActivityPanels::Register(K::DayChongZhi, [&shows](const ActivityPanels::ShowArgs& a) {
    ++shows;
    JiaNianHuaUIBase::Show(a.parent, a.obj, "ui_win_daychongzhi", "", a.update, a.cacheObj, {});
  });
  auto tenDays = Reply([](TotalDataResp& r) { r.leftdata->FindLeftSingledataId(IdOf(1))->endTime = 10LL * 86400 * 1000; });
  ASSERT_TRUE(Open({plat::Value(tenDays), plat::Value(int32_t{1})}));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Text("top/dayLabel"), "9");  // 10 days less the first second
  plat::SceneObject* panel = Win()->currentObj.get();
  // The same row again: nothing is shown again.
  Hub::state().jianianhuaList->NimblyCheckedValue(EntryOf(IdOf(1)));
  Step(3);
  EXPECT_EQ(shows, 1);
  // The second activity of the type shows its panel again (the same object, refilled), while the
  // countdown keeps following the first one.
  ASSERT_TRUE(Select(sample::activity_hub::kSecondType1));
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(Win()->currentObj.get(), panel);
  EXPECT_EQ(Text("top/dayLabel"), "9");
}

TEST_F(ActivityHubWindow, PanelsByTypeShareTheirObjectsAndScriptTypesKeepOnePerActivity) {
  auto twoScripts = Reply([](TotalDataResp& r) {
    auto e = std::make_shared<LeftSingledata>(*r.leftdata->FindLeftSingledataId(IdOf(4)));
    e->activityID = 204;
    r.leftdata->leftsingledata.push_back(e);
  });
  ASSERT_TRUE(Open({plat::Value(twoScripts)}));
  struct Pair {
    int32_t a, b;
    K kind;
  };
  for (const Pair& p : {Pair{9, 21, K::XiaoFeiRank}, Pair{10, 20, K::ZhanLiRank}, Pair{18, 19, K::TaskActivity}}) {
    SCOPED_TRACE(p.a);
    ASSERT_TRUE(Select(IdOf(p.a)));
    plat::SceneObject* shared = Win()->currentObj.get();
    EXPECT_EQ(shared, PanelObj(p.kind));
    ASSERT_TRUE(Select(IdOf(p.b)));
    EXPECT_EQ(Win()->currentObj.get(), shared);
  }
  // Types 20 and 21 have no countdown.
  ASSERT_TRUE(Select(IdOf(20)));
  EXPECT_EQ(Text("top/time"), "Ended");
  EXPECT_EQ(Text("top/dayLabel"), "");
  EXPECT_EQ(Text("top/timeDesp"), "");
  // Only the shown panel is active.
  ASSERT_TRUE(Select(IdOf(22)));
  EXPECT_EQ(Win()->currentObj.get(), PanelObj(K::Bulletin));
  for (K k : {K::XiaoFeiRank, K::ZhanLiRank, K::TaskActivity}) EXPECT_FALSE(PanelObj(k)->activeSelf());
  // Script panels, named after the type, one per activity id.
  for (int32_t id : {IdOf(4), IdOf(5), IdOf(12), IdOf(23), 204}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(Select(id));
    EXPECT_EQ(Win()->currentObj->name(), "ui_win_activity" + std::to_string(EntryOf(id)->activityType));
  }
  ASSERT_EQ(Win()->luaUIObjs.size(), 5u);
  EXPECT_NE(Win()->luaUIObjs.at(IdOf(4)).get(), Win()->luaUIObjs.at(204).get());
  EXPECT_FALSE(Win()->luaUIObjs.at(IdOf(4))->activeSelf());
}

TEST_F(ActivityHubWindow, AnActivityWithoutItsRecordShowsNoPanelAndKeepsItsCountdown) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Select(IdOf(2)));
  log->Clear();
  ASSERT_TRUE(Select(IdOf(7)));
  EXPECT_EQ(Win()->currentObj.get(), nullptr);
  for (const auto& ref : Win()->panelObjs) {
    if (ref) {
      EXPECT_FALSE(ref->activeSelf());
    }
  }
  EXPECT_EQ(log->Count("activity 107 (type 7) has no record"), 1u);
  EXPECT_EQ(Text("top/dayLabel"), "6");  // 7 days less the first lowering
  // The hub goes on: the next selection shows its panel.
  ASSERT_TRUE(Select(IdOf(6)));
  EXPECT_EQ(Win()->currentObj.get(), PanelObj(K::LeiJiChongZhi));
}

TEST_F(ActivityHubWindow, AfterAClaimAnExchangeIsFetchedAgainOnceAndCurrencyRefreshesAskOnlyOnAChange) {
  ASSERT_TRUE(Open());
  const size_t opened = Sent("getActivityList");
  Hub::state().isSocket = true;
  ASSERT_TRUE(Select(IdOf(11)));
  EXPECT_TRUE(StepUntil([&] { return Sent("getActivityList") == opened + 1 && !Holder()->isRequiring; }));
  EXPECT_FALSE(Hub::state().isSocket);
  ASSERT_TRUE(Select(IdOf(13)));
  Step(5);
  EXPECT_EQ(Sent("getActivityList"), opened + 1);

  // The currency bar's refresh with gold and silver unchanged sends nothing.
  ASSERT_TRUE(Select(IdOf(1)));
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  ASSERT_TRUE(bar && bar->onUpdateAnother);
  bar->UpdateValue();
  Step(5);
  EXPECT_EQ(Sent("getActivityList"), opened + 1);
  // A recharge elsewhere: the hub asks again and shows the new list's activity of the same type.
  content.SetActivityHub(true, 2);
  Holder()->NimblyPlayerInfo()->gold += 60;
  bar->UpdateValue();
  ASSERT_TRUE(StepUntil([&] { return Text("top/content") == "Content 1 (version 2)" && PanelSettled(); }));
  EXPECT_EQ(Sent("getActivityList"), opened + 2);
  EXPECT_EQ(Hub::state().playInfo_gold, Holder()->NimblyPlayerInfo()->gold);
  EXPECT_EQ(Win()->curLeftSingledata, Data()->leftdata->FindLeftSingledataId(IdOf(1)));
  // A change of silver alone asks again too.
  ASSERT_TRUE(PanelSettled());
  Holder()->NimblyPlayerInfo()->silver += 100;
  bar->UpdateValue();
  EXPECT_TRUE(StepUntil([&] { return Sent("getActivityList") == opened + 3 && !Holder()->isRequiring; }));
}

TEST_F(ActivityHubWindow, TheRuleWindowShowsTheActivitysRulesAndGoesBack) {
  ASSERT_TRUE(Open());
  EXPECT_FALSE(ui->Find("root/ui_win_jianianhua/top/CheckBtn")->activeSelf());  // type 1: no rules
  ASSERT_TRUE(Select(IdOf(2)));
  ASSERT_TRUE(ui->Find("root/ui_win_jianianhua/top/CheckBtn")->activeSelf());
  ASSERT_TRUE(Tap("root/ui_win_jianianhua/top/CheckBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == jianianhuaruleNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_EQ(ui->LabelText("root/ui_win_jianianhuarule/frame/scroll/content"), "Rules of activity 2");
  EXPECT_EQ(ui->LabelText("root/ui_win_jianianhuarule/frame/title"), "Rules");
  ASSERT_TRUE(Tap("root/ui_win_jianianhuarule/frame/CloseBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == Hub::kWindowName && Settled(); }));
  EXPECT_EQ(Win()->curLeftSingledata->activityID, IdOf(2));
}

TEST_F(ActivityHubWindow, AnEmptyListGoesBackWithItsToast) {
  content.SetActivityHub(false);
  ASSERT_TRUE(OpenMain());
  Quiet();
  ClearToast();
  Main()->NimblyTransTo(Main()->sceneObject(), Hub::kWindowName, std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled() && !Holder()->isRequiring; }));
  EXPECT_EQ(Toast(), "No event is running now.");
}

// ---- the panel base ----

class TestPanel : public JiaNianHuaUIBase {
 public:
  int loads = 0;
  void LoadValue() override {
    JiaNianHuaUIBase::LoadValue();
    ++loads;
  }
};

TEST_F(ActivityHubWindow, ThePanelBasePlacesItsPanelsAboveTheListAndBindsTheBarsFirstRefresh) {
  ASSERT_TRUE(OpenMain());
  plat::SceneObject* root = plat::SceneObject::Create("panel");
  root->AddComponent<plat::ui::Panel>();
  for (const char* n : {"a", "b"}) {
    plat::SceneObject* c = plat::SceneObject::Create(n);
    c->SetParent(root, false);
    c->AddComponent<plat::ui::Panel>();
    if (std::string(n) == "b") c->SetActive(false);
  }
  plat::SceneObject* btn = plat::SceneObject::Create("btn");
  btn->SetParent(root, false);
  plat::SceneObject* face = plat::SceneObject::Create("face");
  face->SetParent(btn, false);
  auto* box = face->AddComponent<plat::BoxCollider>();
  root->SetActive(false);
  auto* panel = root->AddComponent<TestPanel>();
  JiaNianHuaUIBase::hub().depth = 10;
  int updates = 0;
  panel->Show([&updates] { ++updates; });
  EXPECT_TRUE(root->activeSelf());
  ASSERT_EQ(panel->panels.size(), 3u);
  std::vector<int> depths;
  for (const auto& p : panel->panels) depths.push_back(p->depth);
  EXPECT_EQ(depths, (std::vector<int>{13, 14, 15}));
  EXPECT_TRUE(root->Find("b")->activeSelf());
  EXPECT_EQ(panel->loads, 1);
  // The currency bar's refresh reaches the hub's callback through the panel.
  NimblyTopWindowContent::instance()->UpdateValue();
  EXPECT_EQ(updates, 1);
  JiaNianHuaUIBase::DisableButton(btn);
  EXPECT_FALSE(box->enabled());
  JiaNianHuaUIBase::EnableButton(btn);
  EXPECT_TRUE(box->enabled());
  JiaNianHuaUIBase::EnableButton(root->Find("a"));  // no collider: nothing
  panel->OnCloseBtnClick(nullptr);
  EXPECT_FALSE(root->activeSelf());
  // A gone panel leaves the bar without its refresh.
  plat::Destroy(root);
  Step(2);
  EXPECT_FALSE(NimblyTopWindowContent::instance()->onUpdateOther);
  EXPECT_EQ(JiaNianHuaUIBase::CompleteZero(7), "07");
  EXPECT_EQ(JiaNianHuaUIBase::CompleteZero(12), "12");
}

}  // namespace
