#pragma once
// The rows and widgets of the expedition window "ui_win_explore".
//
//   NimblyExploreAddWuJiangProp  a general slot (slot numbers 1 to 3) with its map marker
//     WidgetLists: sprites 0 icon, 1 frame; objects 0 marker (its first child the marker's icon),
//     1 lock marker; effects 0 the add effect; clicks 0 the slot.
//   NimblyExploreWuJiangProp     a named general of the chapter banner (weekly or daily)
//     WidgetLists: labels 0 name; sprites 0 icon; objects 0 star row.
//   NimblyExploreEventItemProp   a row of the event list ("ui_item_exploreevent")
//     WidgetLists: labels 0 time, 1 text.
// The reward list and its rows are shared with the timed boss's result window
// (modes/challenge/NimblyExploreRewardItemList.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "modes/challenge/NimblyExploreRewardItemList.h"
#include "records/TimedModes.h"
#include "ui/NimblyListBase.h"

class OnClickWrapper;
class UI3DFX;

class NimblyExploreAddWuJiangProp : public plat::Component {
 public:
  using OnClick = std::function<void(int32_t slot)>;
  static constexpr const char* kEmptyFrame = "ui_com_wupinbai2";
  static constexpr int kMarkerIconSize = 40;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  plat::LiveRef<UI3DFX> addFx;
  plat::LiveRef<plat::SceneObject> cityObj;
  plat::LiveRef<plat::SceneObject> lockObj;
  std::string wuJiangName;
  bool isUnlock = false;
  int32_t index = 0;
  OnClick onAddWuJiangNimblyClick;

  void SetUp() override;
  // The status argument is not used.
  void NimblyBindValue(const std::string& name, int32_t slot, int32_t status, OnClick callback);
  // The marker at the city ("done" hides it, the empty name is the start city).
  void NimblyUpdateCity(const std::string& city);
  // The add effect again, for an unlocked empty slot.
  void NimblyPlayFx();
  static void RegisterComponents();
};

class NimblyExploreWuJiangProp : public plat::Component {
 public:
  static constexpr int kIconSize = 73;

  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> starObj;

  void SetUp() override;
  // An empty name leaves the widget empty.
  void NimblyBindValue(const std::string& name);
};

using NimblyEventResultPtr = std::shared_ptr<NimblyEventResult>;
using NimblyRewardItemPtr = std::shared_ptr<NimblyRewardItem>;

class NimblyExploreEventItemProp : public NimblyListItemBase<NimblyEventResultPtr> {
 public:
  static constexpr const char* kTimeFormat = "{0}:{1}:{2}";
  static constexpr const char* kGroupKey = "exploreeventstartresult";
  static constexpr const char* kEventKey = "exploreeventresult";

  plat::LiveRef<plat::ui::Label> timeLabel, textLabel;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyEventResultPtr& result) override;
  // The row's two texts.
  static std::string TimeText(int32_t seconds);
  static std::string EventText(const NimblyEventResult& result);
};

class NimblyExploreEventList : public NimblyListBase<NimblyEventResultPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_exploreevent";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyExploreEventItemProp>();
  }
};
