#pragma once
// The legion activities window "ui_win_legionActivity" (group "LegionActivity", shadow, open
// animation), opened by the legion window over itself with [NimblyLegionInfo, NimblySelfInfo]. It
// lists the rows of the table "legionActivities" in table order as picture rows (an open row in
// white, a closed one greyed) and opens the chosen activity: 1 the legion boss, 2 the legion war,
// 3 the legion hunting script window; any other id nothing. A closed row opens the hunting window
// whatever its id, as the activities have always done. A press on the dimmed background closes it.
//
// The window's WidgetLists: objects 0 the activity list. The row "ui_item_legionActivity": labels 0
// name, textures 0 texture, clicks 0 the detail area. The handlers "OnLegionPVENimblyClick",
// "OnLegionPVPNimblyClick", "OnLegionHuntingNimblyClick" and "OnCloseBtnNimblyClick" are also
// reachable by widget name.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "records/Legion.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

class NimblyLegionActivityItem : public NimblyListItemBase<NimblyLegionActivity> {
 public:
  // The picture's tint of a closed activity (of 255 per channel).
  static constexpr float kClosedShade = 195.0f / 255.0f;

  plat::LiveRef<plat::ui::Label> name;
  plat::LiveRef<plat::ui::Texture> texture;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionActivity& activity) override;
};

class NimblyLegionActivityList : public NimblyListBase<NimblyLegionActivity> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionActivity";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLegionActivityItem>();
  }
};

class LegionActivityNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionActivity";
  static constexpr const char* kGroup = "LegionActivity";
  static constexpr const char* kHuntingWindow = "ui_win_LuaUILegionHunting";
  // The activities by id.
  static constexpr int32_t kBoss = 1;
  static constexpr int32_t kWar = 2;
  static constexpr int32_t kHunting = 3;

  // ---- fields, in order ----
  plat::LiveRef<NimblyLegionActivityList> activityList;
  std::vector<NimblyLegionActivity> activities;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblySelfInfo> selfInfo;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;

  // The rows of the table into activities, and the window's assets: the legion's row assets and
  // every row's picture.
  void NimblyCheckAssets(std::vector<std::string>& assets);
  void NimblyLoadValue();

  void OnActivityNimblyClick(const NimblyLegionActivity& activity);
  void OnLegionPVENimblyClick(plat::SceneObject* sender);
  void OnLegionPVPNimblyClick(plat::SceneObject* sender);
  void OnLegionHuntingNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};
