#pragma once
// The login window's zone list panel: a left column of zone groups (the player's own zones, then
// groups of ten numbers, newest first) and a right column with the zones of the checked group.
// A click on a zone's button chooses it and closes the panel.
//
// The panel's WidgetLists: labels 0 lastZoneName; objects 0 the right list, 1 the left list (each
// holding a scroll view with its grid).
//
// Row assets, each with WidgetLists:
//   "ui_win_start_zoneProp1" (left row): labels 0 zone; sprites 0 the check mark; clicks 0 the
//     row body.
//   "ui_win_start_zoneProp2" (right row): labels 0 zoneName; objects 0 the content, 1 the check
//     mark; sprites 0 the status icon; clicks 0 the zone's button.
// Review mode shows the "_audit" variants of both (the substitute-window map).
#include <memory>
#include <string>

#include "login/ZoneRules.h"
#include "platform/engine/Component.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

using ZoneStatusPtr = std::shared_ptr<ZoneStatus>;
using ZoonLeftItemPtr = std::shared_ptr<ZoonLeftItem>;

// A group of the left column: the localised "MyzoneProp_title" for the own-zones group (id below
// 1), else "zoneProp1_title" with {0} = minZoonId and {1} = maxZoonId.
class NimblyLeftZoneProp : public NimblyCheckedItemBase<ZoonLeftItemPtr> {
 public:
  plat::LiveRef<plat::ui::Label> zone;

  void SetUp() override;
  void NimblyDoBindValue(const ZoonLeftItemPtr& group) override;
};

// A zone of the right column: a filler (zoneId below 0) hides its content and cannot be clicked;
// a zone shows its title; every check-state change sets the status icon (a status without an
// icon leaves the one the row showed before).
class NimblyRightZoneProp : public NimblyCheckedItemBase<ZoneStatusPtr> {
 public:
  plat::LiveRef<plat::ui::Label> zoneName;
  plat::LiveRef<plat::SceneObject> obj;
  plat::LiveRef<plat::ui::Sprite> zoneStatus;

  void SetUp() override;
  bool NimblyCanClickBtn() override;
  void NimblyDoBindValue(const ZoneStatusPtr& zone) override;
  void NimblyafterCheck(bool checked) override;
};

class NimblyLeftZoneList : public NimblyCheckedListBase<ZoonLeftItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_win_start_zoneProp1";
  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return false; }
  ZoonLeftItemPtr CreateEmptyItem() override;
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyLeftZoneProp>(); }
};

class NimblyRightZoneList : public NimblyCheckedListBase<ZoneStatusPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_win_start_zoneProp2";
  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  ZoneStatusPtr CreateEmptyItem() override;
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyRightZoneProp>(); }
};

// The component on the zone list panel.
class NimblyZoneProp : public plat::Component {
 public:
  // The four row assets the window caches before the panel shows.
  static constexpr const char* kRowAssets[] = {"ui_win_start_zoneProp1", "ui_win_start_zoneProp2",
                                               "ui_win_start_zoneProp1_audit", "ui_win_start_zoneProp2_audit"};

  plat::LiveRef<plat::ui::Label> lastZoneName;
  plat::LiveRef<NimblyRightZoneList> rightZoneList;
  plat::LiveRef<NimblyLeftZoneList> leftZoneList;

  // Binds label 0 of the panel and puts the right list on scene object 0 and the left list on
  // scene object 1 of the panel's lists.
  void Init();
};

// The localised zone title of a zone ("start_zoneformat" + "-" + chName, {0} = zoneId).
std::string NimblyLocalZoneTitle(const ZoneStatus& zone);
