#pragma once
// The appointment window "ui_win_ConquerAppointTitle" (group "ConquerAppointTitle", opening
// animation): the generals who may govern one city, opened in front of the 3D layer by the conquest
// map's and the governor centre's city slots with [state id, city id, the state's banned faction,
// the NimblyWujiangTeamInfoResp, the appoint callback (a BoxedIntAction of a state id), whether the
// city has a governor].
//
// The list: generals free of any city first, then governors by city, the banned faction last, each
// by title descending; the server's empty-name placeholder dropped; the remove row on top when the
// city has a governor. A banned general only toasts; one free of a city (or the remove row) is
// appointed at once; one governing another city asks first. A successful "appointedManager" goes
// back and then calls the appoint callback with the reply's state; a refusal toasts and stays. The
// two close buttons go back without the callback.
//
// The window's WidgetLists: objects 0 the list (NimblyCityManagerScrollList). Handlers by widget
// name: closeManagerBtn, closeManagerStretch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/conquest/NimblyCityManagerScrollList.h"
#include "platform/engine/Object.h"
#include "records/Conquest.h"
#include "ui/UIManager.h"

struct NimblyWujiangTeamInfoResp;

class ConquerAppointTitleNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ConquerAppointTitle";
  static constexpr const char* kGroup = "ConquerAppointTitle";

  // ---- fields, in order ----
  int32_t currentStateID = 0;
  int32_t currentAppointCityID = 0;
  int32_t banCountryId = -1;
  std::shared_ptr<NimblyWujiangTeamInfoResp> wujiangTeamInfo;
  std::function<void(int32_t)> appointEvent;
  bool isExitWujiang = false;
  plat::LiveRef<NimblyCityManagerScrollList> cityMangerScrollList;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // Orders the governor list for this city (see the header's comment) in place.
  void NimblySortWujiang();
  void OnCityMangerNimblyClick(const NimblyWujiangTeamInfoPtr& record);
  void NimblyAppointWujiang(const NimblyWujiangTeamInfoPtr& record);

  void OncloseManagerBtnNimblyClick(plat::SceneObject* sender);
  void OncloseManagerStretchNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

  // The rows shown, in order.
  const std::vector<NimblyWujiangTeamInfoPtr>& Rows() const { return rows_; }

 private:
  std::vector<NimblyWujiangTeamInfoPtr> rows_;
};
