#pragma once
// The centre notices: short texts the server publishes for the middle of the screen, on the
// object made from the asset "centerview". From NimblyShow on it asks the server for them
// ("getCenterNotice") at once and then every 120 seconds of game time, and shows the notices of
// the latest reply one at a time, each for its own number of seconds (game time). A reply replaces
// the notices not yet shown; a reply without notices leaves them as they are. A failed poll changes
// nothing, and the next one follows after the period.
//
// The asset's WidgetLists: labels 0 content, panels 0 window.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

struct NimblyCenterNotice;
struct NimblyCenterNoticeItem;

class NimblyCenterView : public SingletonBehaviour<NimblyCenterView> {
 public:
  static constexpr const char* kAssetName = "centerview";
  static constexpr const char* kCommand = "getCenterNotice";
  // The poll period, game seconds.
  static constexpr float syncNoticeDeltaTime = 120.0f;

  plat::LiveRef<plat::ui::Label> content;
  plat::LiveRef<plat::ui::Panel> window;
  std::vector<std::shared_ptr<NimblyCenterNoticeItem>> noticeList;
  float lastTime = 0;

  // Starts the polling (the main window calls it once after each login).
  void NimblyShow();
  // Stops polling and hides the notice.
  void NimblyHide();
  // The reply of one poll.
  void OnNotices(const std::shared_ptr<NimblyCenterNotice>& reply);

 protected:
  void AfterAwake() override;

 private:
  void Poll();
  plat::Routine GetCenterNotice();
  plat::Routine ShowNotice();
  void SetWindowActive(bool on);
};
