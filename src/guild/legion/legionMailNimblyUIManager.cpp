/*
 * Lets a player write a legion mail, shows a counter for the text as it changes, and leaves after
 * a send or a refusal. Opening copies the legion record into the window's own object but shares
 * the player records, then draws the counter and the send button. Sending is left to
 * legion_mail::Send, which reports back through a set of handlers built for each tap.
 */
#include "guild/legion/legionMailNimblyUIManager.h"

#include <utility>

#include "guild/legion/detail/LegionMail.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void legionMailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionMailNimblyUIManager>("legionMailNimblyUIManager");
}

const UIHandlers& legionMailNimblyUIManager::Handlers() const {
  using W = legionMailNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSendMailNimblyClick)
                                      .NIMBLY_ON(W, OnClearMailNimblyClick)
                                      .NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void legionMailNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  count = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  input = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  sendMail = plat::ui::ObjectAt(o, "objects", 0);
  clearMail = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::ui::InputField* in = input.get()) {
    plat::LiveRef<legionMailNimblyUIManager> self(this);
    // The field's change event drives the counter, so typing and SetValue need no counter call of
    // their own here. The LiveRef covers an event that arrives after the window is gone.
    in->onChange.Add([self] {
      if (legionMailNimblyUIManager* w = self.get()) w->OnInputValuChange();
    });
  }
  ShowShadow = true;
  ShowWindowAni = true;
}

void legionMailNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &legionMailNimblyUIManager::OnCloseNimblyClick); }

void legionMailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const size_t n = pars ? pars->size() : 0;
  // Without a legion record the copy is skipped and the object made with the window stays, so
  // legionInfo is non-null for NimblyCheckBtn either way.
  if (auto info = n > 0 ? (*pars)[0].As<NimblyLegionInfo>() : nullptr) legionInfo->CopyFrom(*info);
  // Unlike legionInfo, these two may stay null, and they are passed to Send as plain pointers.
  selfInfo = n > 1 ? (*pars)[1].As<NimblySelfInfo>() : nullptr;
  myInfo = n > 2 ? (*pars)[2].As<NimblyPlayerBaseInfo>() : nullptr;
  OnFinish = n > 3 ? BoxedRecordAction<NimblyLegionInfo>::From((*pars)[3]) : FinishAction();
  SetText(count, legion_mail::CountText(std::string()));
  NimblyCheckBtn();
  onFinished();
}

void legionMailNimblyUIManager::NimblyCheckBtn() {
  // The flag is read from the window's own copy of the record, so the button has to be drawn again
  // after that copy changes, which is what onFlag does.
  NimblyButtonHelper::NimblySetButtonEnabled(sendMail.get(), !legionInfo->hasSendMail, legion_mail::kEnabledSprite,
                                             legion_mail::kDisabledSprite, true);
}

void legionMailNimblyUIManager::OnInputValuChange() {
  SetText(count, legion_mail::CountText(input ? input->value() : std::string()));
}

void legionMailNimblyUIManager::OnClearMailNimblyClick(plat::SceneObject*) {
  if (input && !input->value().empty()) input->SetValue(std::string());
}

void legionMailNimblyUIManager::OnSendMailNimblyClick(plat::SceneObject*) {
  plat::LiveRef<legionMailNimblyUIManager> self(this);
  legion_mail::Handlers h;
  h.alive = [self] { return self.get() != nullptr; };
  h.onFlag = [self] { self.get()->NimblyCheckBtn(); };
  h.onSent = [self] {
    legionMailNimblyUIManager* w = self.get();
    // The callback and the record are captured by value, because the code below runs as part of
    // leaving the window and must not reach back into it. The shared pointer keeps the record
    // alive until finish has had it.
    w->NimblyReturnBack(w->sceneObject(), [finish = w->OnFinish, info = w->legionInfo] {
      legion_steps::Float(legion_steps::L("SendMailStatus_0"));
      if (finish) finish(info);
    });
  };
  h.onRefused = [self] {
    // A refusal also leaves the window, but with no follow-up, so OnFinish is not told.
    if (legionMailNimblyUIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
  };
  legion_mail::Send(legionInfo, selfInfo.get(), myInfo.get(), input ? input->value() : std::string(), std::move(h));
}

void legionMailNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
