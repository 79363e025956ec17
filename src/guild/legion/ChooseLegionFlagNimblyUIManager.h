#pragma once
// The flag chooser "ui_win_ChooseLegionFlag" (group "ChooseLegionFlag"; shadow, open animation):
// every flag of the table "skill" in a single-choice list. Opened with [a BoxedTextAction]; a tap
// on a flag goes back one window and then hands the flag's sprite name to the action. The close
// button and a tap on the shadow go back one window.
//
// The window's WidgetLists: objects 0 the flag list. "Close" reaches its handler by its name.
#include <string>
#include <vector>

#include "guild/legion/BoxedTextAction.h"
#include "guild/legion/NimblyLegionFlagList.h"
#include "platform/engine/Object.h"
#include "ui/UIManager.h"

class ChooseLegionFlagNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ChooseLegionFlag";
  static constexpr const char* kGroup = "ChooseLegionFlag";

  // ---- fields, in order ----
  plat::LiveRef<NimblyLegionFlagList> flagList;
  BoxedTextAction::Action chooseFlagAction;
  std::vector<NimblyLegionFlagPtr> flags;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;

  void OnSelectFlagNimblyClick(const NimblyLegionFlagPtr& flag);
  void OnCloseNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
