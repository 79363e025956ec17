#pragma once
// The melee arena's declaration window "ui_win_meleedec" (shadow, open animation): the player's
// declaration, sent with "MeleePVPDeclaration". Opened with [the season state (NimblyMeleePvpInfo),
// a BoxedRecordAction<NimblyMeleePvpInfo> that takes the changed state]; the window keeps its own
// copy of the state, and its input starts with the declaration (the localised
// "declaration_meleeCondition" for an empty one, as text of the input, which counts as the empty
// text while untouched). It sends 8 to 60 UTF-16 units with forbidden words masked, and its counter
// reads "n/60"; on the reply it puts the
// stored declaration into its copy, goes back one window and hands the copy to the action.
//
// The window's WidgetLists: labels 0 countLabel; inputs 0 decInput. "SureBtn" and "Close" reach
// the handlers by their names; a tap on the shadow closes the window.
#include <cstdint>
#include <memory>
#include <string>

#include "core/BoxedAction.h"
#include "platform/engine/Object.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Arena.h"
#include "ui/UIManager.h"

class MeleedecNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_meleedec";
  static constexpr int32_t kMinDeclaration = 8;
  static constexpr int32_t kMaxDeclaration = 60;
  // The counter shows the limit the confirm enforces.
  static constexpr const char* kCounterTail = "/60";
  using UpdateAction = BoxedRecordAction<NimblyMeleePvpInfo>::Action;

  // ---- fields, in order ----
  std::shared_ptr<NimblyMeleePvpInfo> meleePvpInfo;
  UpdateAction doUpdate;
  plat::LiveRef<plat::ui::InputField> decInput;
  plat::LiveRef<plat::ui::Label> countLabel;

  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The counter follows the input.
  void OnInputChange();
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
