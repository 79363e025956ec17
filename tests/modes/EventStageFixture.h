#pragma once
// The event stages over the client's real start-up: the sample player's main sync, the event state
// served by the sample server's "ActivityPveDetail" from a table the test shapes (the event
// generals, each general's stage group, the counts, the material and the time left), the event
// stage window opened by name as the main window's event button does, the real stage popup and
// formation window over it. The battle launcher keeps the start record it was opened with.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "modes/stages/ActivityPveLists.h"
#include "modes/stages/ActivityPveNimblyUIManager.h"
#include "modes/stages/activityxiaoguandetailNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/CampaignRequests.h"

class EventStageTest : public StagesTest {
 protected:
  using Window = ActivityPveNimblyUIManager;
  using Popup = activityxiaoguandetailNimblyUIManager;
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kMaterial = "item_activity_ticket";

  void SetUp() override {
    StagesTest::SetUp();
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    formats["unlockLevel"] = "needs Lv.{0}";
    formats["UnLockLevel"] = "Lv.{0}";
    formats["activityPveFightCostMatTip"] = "use {0} tickets?";
    formats["activityPve_leaveTime"] = "[{0}|{1}]";
    formats["day"] = "d";
    game.Handle("ActivityPveDetail", [this](const sample::GameServer::Command& cmd) {
      auto req = plat::proto::Decode<NimblyLieZhuanReq>(cmd.plaintext);
      asked.push_back(req ? req->wuJiangName : std::string("?"));
      return sample::GameServer::Answer::Ok(*Reply(req ? req->wuJiangName : std::string()));
    });
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("BattleTempNimblyUIManager");
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    battleNimblyUIManager::ResetStatics();
    StagesTest::TearDown();
  }
  // Boots to the main window; the launcher keeps its parameters.
  bool Open() {
    if (!StagesTest::Open()) return false;
    plat::TypeRegistry::Instance().Register<KeptWindow>("BattleTempNimblyUIManager");
    return true;
  }

  // ---- the event the server runs ----
  struct Event {
    std::vector<std::string> generals;  // in display order; their titles are "title <name>"
    std::map<std::string, std::vector<std::shared_ptr<ActivityXiaoGuan>>> stages;
    int32_t leaveCount = 3, totalCount = 5;
    std::string useMaterial = kMaterial;
    int64_t leaveTime = 3600 * 1000;
    std::string topContent = "the event";
  };
  static std::shared_ptr<ActivityXiaoGuan> Stage(const std::string& general, int32_t id, int32_t next, bool passed,
                                                 int32_t unlockLevel = 1, int32_t left = 2) {
    auto s = std::make_shared<ActivityXiaoGuan>();
    s->guanqiaId = id;
    s->wuJiang = general;
    s->difficulty = id % 3;
    s->nextGuanQiaId = next;
    s->isPassed = passed;
    s->unlockLevel = unlockLevel;
    s->xiaoguanLeaveCount = left;
    s->xiaoguanCount = 2;
    s->guanQiaDescription = "stage " + std::to_string(id) + " of " + general;
    s->dropItems = std::vector<std::string>{"item_drop_" + std::to_string(id)};
    return s;
  }
  // The reply for a general (the first when none is named); a general the event does not list gets
  // no stage group.
  std::shared_ptr<ActivityPveInitResp> Reply(std::string name) {
    auto r = std::make_shared<ActivityPveInitResp>();
    for (const std::string& g : event.generals) {
      auto e = std::make_shared<ActivtySummon>();
      e->wujiangName = g;
      e->guanQiaName = "title " + g;
      r->wuJiangs.push_back(std::move(e));
    }
    if (name.empty() && !event.generals.empty()) name = event.generals.front();
    if (auto it = event.stages.find(name); it != event.stages.end()) {
      r->detail = std::make_shared<ActivityItem>();
      r->detail->wuJiang = name;
      for (const auto& s : it->second) r->detail->xiaoGuans.push_back(plat::proto::Clone(*s));
    }
    r->leaveCount = event.leaveCount;
    r->totalCount = event.totalCount;
    r->useMaterial = event.useMaterial;
    r->leaveTime = event.leaveTime;
    r->topContent = event.topContent;
    return r;
  }
  // The sample player's generals, in the formation's order.
  std::vector<std::string> Team() const { return Holder()->BattleFormation()->wuJiangs; }
  // Gives the player `count` of the entry material (an event whose material is kNoMaterial names
  // an item the player never holds).
  static constexpr const char* kNoMaterial = "item_activity_none";
  void HoldMaterial(int32_t count) {
    auto item = Holder()->NimblyGetPackageItem(kMaterial);
    if (!item) {
      item = std::make_shared<NimblyPackageItemInfo>();
      item->itemId = kMaterial;
      item->count = count;
      Holder()->NimblyUpdatePackageItem(item);
      item = Holder()->NimblyGetPackageItem(kMaterial);
    }
    if (item) item->count = count;
  }

  // ---- the windows ----
  // Replaces the current window with the event stage window, as the main window's event button
  // does; true once it is current, idle and shows its first general's stages.
  bool OpenEvent() {
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Window::kWindowName, std::nullopt, true, nullptr);
    if (!WaitFor(Window::kWindowName)) {
      ADD_FAILURE() << "the event stage window did not show: current " << Current();
      return false;
    }
    return StepUntil([this] { return EventWindow() && EventWindow()->ActivityResp && EventWindow()->ActivityResp->detail && Settled(); });
  }
  plat::SceneObject* WindowObject(const std::string& name) const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c;
    return nullptr;
  }
  Window* EventWindow() const {
    plat::SceneObject* o = WindowObject(Window::kWindowName);
    return o ? o->GetComponent<Window>() : nullptr;
  }
  Popup* StagePopup() const {
    plat::SceneObject* o = WindowObject(Popup::kWindowName);
    return o ? o->GetComponent<Popup>() : nullptr;
  }
  static std::string EventPath(const std::string& rel) { return std::string("root/") + Window::kWindowName + "/" + rel; }
  static std::string PopupPath(const std::string& rel) { return std::string("root/") + Popup::kWindowName + "/" + rel; }
  // The row of the stage list showing the stage id; null when none does.
  ActivityGuanQiaItem* Row(int32_t id) const {
    Window* w = EventWindow();
    ActivityXiaoGuanList* l = w ? w->xiaoguanList.get() : nullptr;
    if (!l) return nullptr;
    for (plat::SceneObject* o : l->items) {
      auto* row = o->GetComponent<ActivityGuanQiaItem>();
      if (row && row->NimblyValue() && row->NimblyValue()->guanqiaId == id) return row;
    }
    return nullptr;
  }
  static bool Takes(const plat::SceneObject* button) {
    auto* c = button ? button->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  static bool ShownObj(const plat::SceneObject* o) { return o && o->activeInHierarchy(); }
  // Taps the object as the player does and lets the stack settle.
  void TapObj(plat::SceneObject* o) {
    Step(4);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ASSERT_EQ(ui->ClickAt(*at), o);
    ASSERT_TRUE(Idle());
  }
  void TapOn(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  // The start record the launcher was opened with, when its second parameter is true.
  std::shared_ptr<StartActivityPveReq> LauncherRecord() const {
    auto it = KeptWindow::opened.find(kLauncher);
    if (it == KeptWindow::opened.end() || it->second.size() != 2 || !it->second[1].AsBool()) return nullptr;
    return it->second[0].As<StartActivityPveReq>();
  }

  Event event;
  std::vector<std::string> asked;  // the general of each "ActivityPveDetail" sent
};
