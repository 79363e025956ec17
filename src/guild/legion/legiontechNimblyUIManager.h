#pragma once
// The legion research window "ui_win_legiontech" (group "legiontech", popup: open animation and
// shadow), opened by the legion window with [the "InitLegionTech" reply, the legion]; a parameter
// of another type counts as absent (an empty list, a legion of level 0). The research itself is
// the research panel (LegionTechDetailNimblyUIManager) on the window's panel object: the window
// hands it the records once the row asset is cached. The close button and a press on the dimmed
// background go back one window.
//
// The window's WidgetLists: objects 0 the panel object; clicks 0 the close button.
#include <memory>
#include <string>

#include "guild/legion/LegionTechDetailNimblyUIManager.h"
#include "platform/engine/Object.h"
#include "records/Legion.h"
#include "ui/UIManager.h"

class legiontechNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legiontech";
  static constexpr const char* kGroup = "legiontech";

  // ---- fields, in order ----
  std::shared_ptr<NimblyLegionTechResp> legionTech;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  plat::LiveRef<LegionTechDetailNimblyUIManager> panel;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The currency bar, the detail and the shown technology's row.
  void NimblyUpdateValue();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  const UIHandlers& Handlers() const override;
  static void RegisterWindowType();
};
