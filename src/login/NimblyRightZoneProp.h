#pragma once
// A zone row of the zone list panel's right column (asset "ui_win_start_zoneProp2": labels 0
// zoneName; objects 0 the content, 1 the check mark; sprites 0 the status icon; clicks 0 the zone's
// button).
#include <memory>
#include <string>

#include "login/ZoneRules.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

using ZoneStatusPtr = std::shared_ptr<ZoneStatus>;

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

// The localised zone title of a zone ("start_zoneformat" + "-" + chName, {0} = zoneId).
std::string NimblyLocalZoneTitle(const ZoneStatus& zone);
