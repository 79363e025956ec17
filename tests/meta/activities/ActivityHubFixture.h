#pragma once
// The activity hub over the main window on the real start-up (the main window's fixture), with the
// sample server's full activity list and its claims: opening the hub with or without a reply,
// selecting an activity as a row tap does, and reading the hub's labels, rows and panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ActivityHubContent.h"
#include "HubFixture.h"
#include "meta/activities/ActivityPanels.h"
#include "meta/activities/JiaNiaHuaList.h"
#include "meta/activities/jianianhuaNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "ui/JiaNianHuaUIBase.h"

using sample::activity_hub::IdOf;
using Hub = jianianhuaNimblyUIManager;

class ActivityHubTest : public HubTest {
 protected:
  using K = ActivityPanelKind;
  void SetUp() override {
    HubTest::SetUp();
    Hub::ResetState();
    JiaNianHuaUIBase::ResetHub();
    content.SetActivityHub(true);
    claims.Register(game);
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
    plat::SceneObject* want = nullptr;
    if (auto kind = ActivityPanels::KindOf(e->activityType)) {
      if (!HasRecord(*e)) return w->currentObj.get() == nullptr;
      want = PanelObj(*kind);
    } else if (auto it = w->luaUIObjs.find(e->activityID); it != w->luaUIObjs.end()) {
      want = it->second.get();
    }
    return want && w->currentObj.get() == want && want->activeSelf();
  }
  // Whether the stored reply holds the record the entry's built-in panel shows.
  bool HasRecord(const LeftSingledata& e) const {
    const auto& r = Data()->rightdata;
    if (!r) return false;
    const int32_t id = e.activityID;
    switch (e.activityType) {
      case 9: case 10: case 20: case 21: return r->FindSecondActivity(id) != nullptr;
      case 11: case 13: return r->FindThirdActivity(id) != nullptr;
      case 14: case 15: case 16: case 17: return r->FindFourthActivity(id) != nullptr;
      case 18: case 19: return r->FindFifthActivity(id) != nullptr;
      case 22: return !r->sixthActivity.empty();
      default: return r->FindFirstActivity(id) != nullptr;
    }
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

  sample::ActivityClaimContent claims;
};
