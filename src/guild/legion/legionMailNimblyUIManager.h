#pragma once
// The stand-alone legion mail window "ui_win_legionMail" (shadow, open animation): the mail
// panel's rules in a window of its own, which leaves itself after a mail is sent. Nothing in the
// client opens it; it is opened with [the NimblyLegionInfo (copied), the NimblySelfInfo, the
// NimblyPlayerBaseInfo, a BoxedRecordAction<NimblyLegionInfo> told of a sent mail].
//
// The window's WidgetLists: labels 0 the counter; inputs 0 the mail text; objects 0 the send
// button, 1 the clear button. "SendMail", "ClearMail" and "Close" reach the handlers by their
// names; a tap on the shadow closes the window.
#include <memory>
#include <string>

#include "core/BoxedAction.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "ui/UIManager.h"

class legionMailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionMail";
  using FinishAction = BoxedRecordAction<NimblyLegionInfo>::Action;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::InputField> input;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::SceneObject> sendMail, clearMail;
  std::shared_ptr<NimblySelfInfo> selfInfo;
  std::shared_ptr<NimblyPlayerBaseInfo> myInfo;
  std::shared_ptr<NimblyLegionInfo> legionInfo = std::make_shared<NimblyLegionInfo>();
  FinishAction OnFinish;

  void NimblyInitOther() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyCheckBtn();
  void OnInputValuChange();
  void OnSendMailNimblyClick(plat::SceneObject* sender);
  void OnClearMailNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
