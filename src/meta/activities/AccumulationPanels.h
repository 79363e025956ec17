#pragma once
// The activity hub's target panels: the six accumulation panels (daily recharge, daily spending,
// cumulative spending, cumulative recharge, cumulative login, consecutive recharge: one design that
// differs in its asset, claim command and kind) over a FirstActivity, and the task panel of types
// 18 and 19 over a FifthActivity, whose unmet tasks lead to their feature's window.
//
// Each panel keeps the record it shows in its class-wide state: the very record of the hub's stored
// reply, so a claim changes the hub's data in place. A claim merges the reply (whatever its
// `success`: the reply is the server's word on the entry), notes the currencies, sets the entry's
// state from the reply, redraws the red dots and rows, marks the hub for an exchange refetch,
// refreshes the currency bar without its extra refreshes and calls the hub's update; then the
// received-items popup on success, else "jianianhua_notget".
//
// The row asset "ui_item_daychongzhi" (both panels): clicks 0 the button's click; buttons 0 the
// button; labels 0 the title, 1 the go caption, 2 the claimed mark; sprites 0 the button's face;
// objects 0 to 3 the reward cells. The panel assets: objects 0 the list.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/activities/ActivityPanels.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Activities.h"
#include "ui/JiaNianHuaUIBase.h"
#include "ui/NimblyListBase.h"

class NimblyPayGiftItemRewardProp;
struct NimblyGetHuoDongGiftResp;

// ---- rows ----

// The widgets both target rows share.
struct TargetRowWidgets {
  static constexpr size_t kCells = 4;
  plat::LiveRef<plat::SceneObject> btnGet;
  plat::LiveRef<plat::ui::Label> lbTitle, gotoLb, HaveGet;
  plat::LiveRef<plat::ui::Sprite> spGetBtn;
  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, kCells> cells;

  // Takes the widgets of the row object; the button's click goes to click.
  void Take(plat::SceneObject* row, plat::LiveRef<OnClickWrapper>& click);
  // Reward cell i shows reward i (the first four), the others are hidden; drags pass to the list
  // only while slider is set.
  void BindRewards(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool slider);
  // "jianianhuaGiftDesp" with the target text, the progress and the need.
  void BindTitle(const std::string& target, int32_t have, int32_t need);
  // The button's face (made pixel-perfect unless blank) and whether it takes clicks.
  void SetButton(const std::string& sprite, bool enabled);
};

class firstActivityItemProp : public NimblyListItemBase<std::shared_ptr<FirstSingleActivity>> {
 public:
  TargetRowWidgets w;
  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<FirstSingleActivity>& v) override;
};

class firstActivityList : public NimblyListBase<std::shared_ptr<FirstSingleActivity>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_daychongzhi";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<firstActivityItemProp>(); }
};

class FifthActivityItemProp : public NimblyListItemBase<std::shared_ptr<FifthSingleActivity>> {
 public:
  TargetRowWidgets w;
  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<FifthSingleActivity>& v) override;
  // Whether the task's kind has a window to go to ("act_target_task" "typeName" naming a
  // "target_task" row with a non-empty "uiStr").
  static bool HasGoTo(int32_t taskType);
  static std::string TypeName(int32_t taskType);
};

class TaskActivityList : public NimblyListBase<std::shared_ptr<FifthSingleActivity>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_daychongzhi";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<FifthActivityItemProp>(); }
};

// Claimable tasks first, then status 0, then claimed; by taskType, then subTaskType (in place).
std::vector<std::shared_ptr<FifthSingleActivity>>& NimblySortTaskActivities(
    std::vector<std::shared_ptr<FifthSingleActivity>>& tasks);

// ---- the accumulation panels ----

struct AccumulationSpec {
  int32_t activityType;
  ActivityPanelKind kind;
  const char* className;
  const char* asset;
  const char* claimCommand;
};

class AccumulationPanel : public JiaNianHuaUIBase {
 public:
  static constexpr const char* kRowAsset = "ui_item_daychongzhi";
  // The record shown and its id, one per member class.
  struct State {
    std::shared_ptr<FirstActivity> items;
    int32_t activityId = 0;
  };
  static State& StateOf(ActivityPanelKind kind);
  static void ResetStates();
  static const AccumulationSpec& SpecOf(ActivityPanelKind kind);

  explicit AccumulationPanel(const AccumulationSpec& spec) : spec_(spec) {}
  plat::LiveRef<firstActivityList> itemList;

  // The panel show: targets of a record with at most two do not drag; the record is kept; the panel
  // is shown through the base with the member's asset and class.
  static void Show(const AccumulationSpec& spec, plat::SceneObject* parent, plat::SceneObject* obj,
                   std::function<void()> update, OnFinished cacheObj, std::shared_ptr<FirstActivity> data);

  void SetUp() override;
  void LoadValue() override;
  // Binds the list to the record's targets in claim order.
  void BindGift();
  void OnGetBtnClick(const std::shared_ptr<FirstSingleActivity>& entry);
  const AccumulationSpec& spec() const { return spec_; }

 private:
  const AccumulationSpec& spec_;
};

// Each member under its own class name, with its binding and initialising operations.
#define NIMBLY_ACCUMULATION_PANEL(Name, Kind, Bind, Init)            \
  class Name : public AccumulationPanel {                            \
   public:                                                           \
    Name() : AccumulationPanel(SpecOf(ActivityPanelKind::Kind)) {}   \
    void Bind() { BindGift(); }                                      \
    void Init() { BindGift(); }                                      \
  }
NIMBLY_ACCUMULATION_PANEL(daychongzhiNimblyUIManager, DayChongZhi, BindDayChongZhiGift, InitDayChongZhiGift);
NIMBLY_ACCUMULATION_PANEL(dayxiaofeiNimblyUIManager, DayXiaoFei, BindDayXiaoFeiGift, InitDayXiaoFeiGift);
NIMBLY_ACCUMULATION_PANEL(leijixiaofeiNimblyUIManager, LeiJiXiaoFei, BindleijixiaofeiGift, InitleijixiaofeiGift);
NIMBLY_ACCUMULATION_PANEL(leijichongzhiNimblyUIManager, LeiJiChongZhi, BindleijichongzhiGift, InitleijichongzhiGift);
NIMBLY_ACCUMULATION_PANEL(leijidengluNimblyUIManager, LeiJiDengLu, BindleijidengluGift, InitleijidengluGift);
NIMBLY_ACCUMULATION_PANEL(lianxuchongzhiNimblyUIManager, LianXuChongZhi, BindlianxuchongzhiGift, InitlianxuchongzhiGift);
#undef NIMBLY_ACCUMULATION_PANEL

// ---- the task panel ----

class TaskActivityNimblyUIManager : public JiaNianHuaUIBase {
 public:
  static constexpr const char* kTypeName = "TaskActivityNimblyUIManager";
  static constexpr const char* kAsset = "ui_win_leijixiaofei";
  static constexpr const char* kRowAsset = "ui_item_daychongzhi";
  static constexpr const char* kClaimCommand = "GetDailyTaskGift";
  struct State {
    std::shared_ptr<FifthActivity> taskItems;
    int32_t daixiaofeiactivityId = 0;
    int32_t activityType = 0;
  };
  static State& state();
  static void ResetState() { state() = State{}; }

  plat::LiveRef<TaskActivityList> taskItemList;

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update, OnFinished cacheObj,
                   std::shared_ptr<FifthActivity> data, int32_t activityTypeval);

  void SetUp() override;
  void LoadValue() override;
  void BindleijixiaofeiGift();
  void InitleijixiaofeiGift() { BindleijixiaofeiGift(); }
  // Go to the task's feature while it is not met; else its claim.
  void OnGetBtnClick(const std::shared_ptr<FifthSingleActivity>& task);
};

// Registers the panels' classes by name and their show operations with the hub.
void RegisterTargetPanels();
