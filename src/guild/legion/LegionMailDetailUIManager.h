#pragma once
// The legion mail panel, a component on the mail page of the legion window (not a window): a
// chief or sub-chief writes one mail a day to every member. The window binds it on every show of
// the mail tab; its input keeps what was typed. The panel works on its own copy of the legion
// record and tells the window of a sent mail through the action it was bound with.
//
// The page's WidgetLists: labels 0 the counter; inputs 0 the mail text; objects 0 the send button,
// 1 the clear button; clicks 0 the send button, 1 the clear button.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

class LegionMailDetailUIManager : public plat::Component {
 public:
  using FinishAction = std::function<void(const std::shared_ptr<NimblyLegionInfo>&)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::InputField> input;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::SceneObject> sendMail, clearMail;
  std::shared_ptr<NimblySelfInfo> selfInfo;
  std::shared_ptr<NimblyPlayerBaseInfo> myInfo;
  std::shared_ptr<NimblyLegionInfo> legionInfo = std::make_shared<NimblyLegionInfo>();
  FinishAction OnFinish;

  void SetUp() override;

  // Copies the legion record into the panel's own, keeps the rest, resets the counter to "0/60"
  // and sets the send button.
  void NimblyBindValue(const std::shared_ptr<NimblyLegionInfo>& info, const std::shared_ptr<NimblySelfInfo>& self,
                       const std::shared_ptr<NimblyPlayerBaseInfo>& baseInfo, FinishAction onFinished);
  // The send button looks usable while today's mail is not sent; it always takes taps.
  void NimblyCheckBtn();

  void OnInputValuChange();
  void OnSendMailNimblyClick(plat::SceneObject* sender);
  void OnClearMailNimblyClick(plat::SceneObject* sender);
};
