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

#include "ActivityHubContent.h"
#include "HubFixture.h"
#include "meta/activities/ActivityPanels.h"
#include "meta/activities/JiaNiaHuaList.h"
#include "meta/activities/jianianhuaNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Panel.h"
#include "ui/JiaNianHuaUIBase.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

using Hub = jianianhuaNimblyUIManager;
using K = ActivityPanelKind;
using sample::activity_hub::IdOf;

class ActivityHubWindow : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    Hub::ResetState();
    JiaNianHuaUIBase::ResetHub();
    ActivityPanels::Reset();
    content.SetActivityHub(true);
    // The day's first notice would open the hub from the main window by itself.
    adjust = [](NimblyMainPBRespExt& r) { r.isGongGaoDailyFirst = false; };
  }
  void TearDown() override {
    ActivityPanels::Reset();
    Hub::ResetState();
    JiaNianHuaUIBase::ResetHub();
    HubTest::TearDown();
  }

  // The main window, then the hub opened from it with these parameters; true once it is current,
  // idle and showing the selected activity's panel (or nothing to show).
  bool Open(plat::ValueArray pars = {}) {
    if (Current() != mainNimblyUIManager::kWindowName && !OpenMain()) return false;
    Quiet();
    Main()->NimblyTransTo(Main()->sceneObject(), Hub::kWindowName, pars.empty() ? std::nullopt : Pars(pars), false,
                          nullptr);
    return StepUntil([this] { return Current() == Hub::kWindowName && Settled() && !Holder()->isRequiring; }) &&
           StepUntil([this] { return PanelSettled(); });
  }
  using Pars = UIManager::Pars;
  Hub* Win() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<Hub>() : nullptr;
  }
  // The shown panel object is the one of the selected activity's kind (or of its id for a script
  // type), loaded and active; nothing is shown for the activity without a record.
  bool PanelSettled() const {
    Hub* w = Win();
    if (!w || !w->curLeftSingledata) return false;
    const Hub::Entry& e = w->curLeftSingledata;
    if (e->activityID == IdOf(7)) return w->currentObj.get() == nullptr;
    plat::SceneObject* want = nullptr;
    if (auto kind = ActivityPanels::KindOf(e->activityType)) {
      want = PanelObj(*kind);
    } else if (auto it = w->luaUIObjs.find(e->activityID); it != w->luaUIObjs.end()) {
      want = it->second.get();
    }
    return want && w->currentObj.get() == want && want->activeSelf();
  }
  std::shared_ptr<TotalDataResp> Data() const { return Hub::state().totaldataresp; }
  Hub::Entry EntryOf(int32_t id) const { return Data()->leftdata->FindLeftSingledataId(id); }
  // Selects the activity as a tap on its row does; true once its panel is shown.
  bool Select(int32_t id) {
    JiaNiaHuaList* list = Hub::state().jianianhuaList.get();
    Hub::Entry e = EntryOf(id);
    if (!list || !e) return false;
    list->NimblyCheckedValue(e);
    return StepUntil([&] { return Win()->curLeftSingledata == e && PanelSettled() && !Holder()->isRequiring; });
  }
  plat::SceneObject* PanelObj(K kind) const { return Win()->panelObjs[static_cast<size_t>(kind)].get(); }
  // Clicks the object at that full path; true when the toolkit delivered a click.
  bool Tap(const std::string& path) {
    Step(10);  // apart from an earlier tap by more than the double-click time
    const uint64_t before = ui->ui().clickCount();
    plat::SceneObject* hit = ui->Click(path);
    return hit != nullptr || ui->ui().clickCount() > before;
  }
  std::string Text(const std::string& path) const { return ui->LabelText("root/" + std::string(Hub::kWindowName) + "/" + path); }
  // The rows the list binds, by activity id.
  std::vector<int32_t> Bound() const {
    std::vector<int32_t> out;
    JiaNiaHuaList* list = Hub::state().jianianhuaList.get();
    if (list && list->NimblyData())
      for (const auto& e : *list->NimblyData()) out.push_back(e->activityID);
    return out;
  }
  // The sample list with its entries reordered or extended by a test.
  static std::shared_ptr<TotalDataResp> Reply(std::function<void(TotalDataResp&)> change = nullptr) {
    auto r = std::make_shared<TotalDataResp>(sample::BuildActivityHub(1));
    auto copy = plat::proto::Decode<TotalDataResp>(plat::proto::Encode(*r));
    if (change) change(*copy);
    return copy;
  }
};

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
    auto e = std::make_shared<ActivityLeftSingleData>(*r.leftdata->FindLeftSingledataId(IdOf(4)));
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
  for (const auto& ref : Win()->panelObjs)
    if (ref) EXPECT_FALSE(ref->activeSelf());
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
