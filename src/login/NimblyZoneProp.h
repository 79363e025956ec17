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
#include "login/NimblyLeftZoneList.h"
#include "login/NimblyRightZoneList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui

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
