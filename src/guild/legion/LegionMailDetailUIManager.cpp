/*
 * Connects the mail page's input, counter and two buttons to the legion_mail functions. SetUp
 * finds the widgets and hangs the handlers on them, NimblyBindValue then supplies the records, and
 * a tap on send passes both to legion_mail::Send. The panel's own legionInfo carries the sent
 * flag: Send writes it, and NimblyCheckBtn reads it to draw the button.
 */
#include "guild/legion/LegionMailDetailUIManager.h"

#include <utility>

#include "guild/legion/detail/LegionMail.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void LegionMailDetailUIManager::SetUp() {
  plat::SceneObject* o = sceneObject();
  count = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  input = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  sendMail = plat::ui::ObjectAt(o, "objects", 0);
  clearMail = plat::ui::ObjectAt(o, "objects", 1);
  // The widget callbacks hold this reference instead of the bare pointer, so a call that comes
  // after the panel is gone does nothing.
  plat::LiveRef<LegionMailDetailUIManager> self(this);
  if (plat::ui::InputField* in = input.get()) {
    in->defaultText = legion_steps::L("InputMaildefault");
    in->RefreshLabel();
    in->onChange.Add([self] {
      if (LegionMailDetailUIManager* p = self.get()) p->OnInputValuChange();
    });
  }
  if (OnClickWrapper* w = widget_steps::ClickAt(o, 0))
    w->onClick = [self](plat::SceneObject* sender) {
      if (LegionMailDetailUIManager* p = self.get()) p->OnSendMailNimblyClick(sender);
    };
  if (OnClickWrapper* w = widget_steps::ClickAt(o, 1))
    w->onClick = [self](plat::SceneObject* sender) {
      if (LegionMailDetailUIManager* p = self.get()) p->OnClearMailNimblyClick(sender);
    };
}

void LegionMailDetailUIManager::NimblyBindValue(const std::shared_ptr<NimblyLegionInfo>& info,
                                                const std::shared_ptr<NimblySelfInfo>& self,
                                                const std::shared_ptr<NimblyPlayerBaseInfo>& baseInfo,
                                                FinishAction onFinished) {
  // Copied instead of shared, so the flag that Send writes later changes the panel's record and
  // not the caller's. A null info leaves the earlier values in place.
  if (info) legionInfo->CopyFrom(*info);
  selfInfo = self;
  myInfo = baseInfo;
  OnFinish = std::move(onFinished);
  SetText(count, legion_mail::CountText(std::string()));
  // Has to follow the copy above, because it reads hasSendMail from legionInfo.
  NimblyCheckBtn();
}

void LegionMailDetailUIManager::NimblyCheckBtn() {
  NimblyButtonHelper::NimblySetButtonEnabled(sendMail.get(), !legionInfo->hasSendMail, legion_mail::kEnabledSprite,
                                             legion_mail::kDisabledSprite, true);
}

void LegionMailDetailUIManager::OnInputValuChange() {
  SetText(count, legion_mail::CountText(input ? input->value() : std::string()));
}

void LegionMailDetailUIManager::OnClearMailNimblyClick(plat::SceneObject*) {
  if (input && !input->value().empty()) input->SetValue(std::string());
}

void LegionMailDetailUIManager::OnSendMailNimblyClick(plat::SceneObject*) {
  plat::LiveRef<LegionMailDetailUIManager> self(this);
  legion_mail::Handlers h;
  h.alive = [self] { return self.get() != nullptr; };
  // This handler and onSent use self without a null check. That holds only because Send asks alive
  // first and calls them straight afterwards.
  h.onFlag = [self] { self.get()->NimblyCheckBtn(); };
  h.onSent = [self] {
    LegionMailDetailUIManager* p = self.get();
    legion_steps::Float(legion_steps::L("SendMailStatus_0"));
    // Send has already stored the new flag by now, so the receiver gets the updated record.
    if (p->OnFinish) p->OnFinish(p->legionInfo);
  };
  legion_mail::Send(legionInfo, selfInfo.get(), myInfo.get(), input ? input->value() : std::string(), std::move(h));
}
