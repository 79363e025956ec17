#pragma once
// The daily-task and sign-in windows over the client's real start-up against the sample server
// (the stage modes' fixture: the main window current, texts "L(key)" but for the formats a test
// names), with the sample server's daily commands (DailyMailContent). A test shapes the session's
// task list and vitality record, then opens a window as the main window's buttons do; the plain
// window "ui_win_bare" records what it was opened with.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DailyMailContent.h"
#include "StagesFixture.h"
#include "net/NimblyTaskCache.h"
#include "platform/engine/TypeRegistry.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemView.h"

class TasksTest : public StagesTest {
 protected:
  static constexpr const char* kBareClass = "bareNimblyUIManager";

  void SetUp() override {
    StagesTest::SetUp();
    daily.Register(game);
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister(kBareClass);
    StagesTest::TearDown();
  }
  bool Ready() {
    if (!Open()) return false;
    plat::TypeRegistry::Instance().Register<ParsWindow>(kBareClass);
    return true;
  }

  static std::shared_ptr<NimblyTaskContent> Task(const std::string& id, int32_t type, int32_t cur, int32_t total,
                                                 std::optional<int32_t> power = 10, bool claimed = false) {
    auto t = std::make_shared<NimblyTaskContent>();
    t->taskId = id;
    t->taskType = type;
    t->curTime = cur;
    t->totalTime = total;
    t->activityPower = power;
    t->clickReward = claimed;
    return t;
  }
  static std::shared_ptr<NimblyTaskContent::NimblyReward> Reward(const std::string& id, int32_t count) {
    auto r = std::make_shared<NimblyTaskContent::NimblyReward>();
    r->id = id;
    r->count = count;
    return r;
  }
  // The session's task list and the server's copy of it.
  void SetTasks(const std::vector<std::shared_ptr<NimblyTaskContent>>& tasks) {
    Holder()->taskCache.taskContents = tasks;
    daily.SetTasks(tasks);
  }
  // The day's vitality record: boxes box_1.. of the given thresholds, the first `reached` of them
  // claimable, one reward each.
  void SetBoxes(const std::vector<int32_t>& thresholds, size_t reached, int32_t vitality) {
    auto info = Holder()->dailyTaskBoxCache;
    if (!info) info = Holder()->dailyTaskBoxCache = std::make_shared<NimblyInitTaskVitalityBox>();
    info->curVitality = vitality;
    info->dailyTaskVitalityBoxes.clear();
    for (size_t i = 0; i < thresholds.size(); ++i) {
      auto b = std::make_shared<NimblyDailyTaskVitalityBox>();
      b->boxId = "box_" + std::to_string(i + 1);
      b->vitality = thresholds[i];
      b->status = i < reached ? 1 : 2;
      auto item = std::make_shared<NimblyRewardItem>();
      item->itemName = "silver";
      item->count = 100 * static_cast<int32_t>(i + 1);
      b->items.push_back(item);
      info->dailyTaskVitalityBoxes.push_back(b);
    }
  }
  // The claims' player record: the session's with `gold` more gold.
  void ClaimsAddGold(int32_t gold) {
    auto p = std::make_shared<NimblyPlayerInfo>();
    p->CopyFrom(*Holder()->NimblyPlayerInfo());
    p->gold += gold;
    daily.SetClaimPlayer(p);
  }

  // Taps a widget as the player does, once it stands still on the screen (a list sliding in, a
  // popup opening); false when the tap lands elsewhere.
  bool Tap(plat::SceneObject* o) {
    if (!o) return false;
    std::optional<plat::Vec2> last;
    StepUntil([&] {
      std::optional<plat::Vec2> now = ui->ScreenCentreOf(o);
      const bool steady = now && last && now->x == last->x && now->y == last->y;
      last = now;
      return steady;
    });
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    if (!at) return false;
    plat::SceneObject* hit = ui->ClickAt(*at);
    for (plat::SceneObject* p = hit; p; p = p->parent())
      if (p == o) return true;
    return false;
  }
  // The window's component while its object is under the UI root.
  template <class TWin>
  TWin* Window() const {
    plat::SceneObject* o = ui->Find(std::string("root/") + TWin::kWindowName);
    return o ? o->GetComponent<TWin>() : nullptr;
  }
  static bool Shown(const plat::SceneObject* o) { return o && o->activeInHierarchy(); }
  static NimblyReceivedItemView* Popup(const plat::LiveRef<plat::SceneObject>& view) {
    return view.get() ? view->GetComponent<NimblyReceivedItemView>() : nullptr;
  }
  // Closes the reward popup through its close handler; true once it is hidden.
  bool ClosePopup(const plat::LiveRef<plat::SceneObject>& view) {
    NimblyReceivedItemView* v = Popup(view);
    if (!v) return false;
    v->OnCloseBtnNimblyClick(nullptr);
    return StepUntil([&] { return !Shown(view.get()); });
  }
  // The host's reports of a method, their arguments after the zone, the user and the player.
  std::vector<plat::ValueArray> Reports(const std::string& method) const {
    std::vector<plat::ValueArray> out;
    for (const auto& c : host->calls())
      if (c.method == method) out.emplace_back(c.args.begin() + std::min<size_t>(5, c.args.size()), c.args.end());
    return out;
  }

  sample::DailyMailContent daily;
};
