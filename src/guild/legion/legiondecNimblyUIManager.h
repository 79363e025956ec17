#pragma once
// The declaration dialog "ui_win_legiondec" (group "legionDec"; shadow, open animation): a new
// declaration alone, sent with "ChangeDec". Opened with [the NimblyLegionInfo, a
// BoxedRecordAction<NimblyLegionInfo> that takes the saved record]; the dialog keeps its own copy
// of the record and starts with an empty input. It sends 8 to 60 characters while its counter
// reads "n/30"; on success it goes back one window and hands the reply's record to the action.
//
// The window's WidgetLists: labels 0 countLabel; inputs 0 decInput. "SureBtn" and "Close" reach
// the handlers by their names; a tap on the shadow closes the dialog.
#include <cstdint>
#include <memory>
#include <string>

#include "core/BoxedAction.h"
#include "platform/engine/Object.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "ui/UIManager.h"

class legiondecNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legiondec";
  static constexpr const char* kGroup = "legionDec";
  static constexpr int32_t kMinDeclaration = 8;
  static constexpr int32_t kMaxDeclaration = 60;
  static constexpr const char* kCounterTail = "/30";
  using UpdateAction = BoxedRecordAction<NimblyLegionInfo>::Action;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::InputField> decInput;
  plat::LiveRef<plat::ui::Label> countLabel;
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  UpdateAction doUpdate;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The counter follows the input.
  void NimblyOnInputChange();
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
