/*
 * Edits one text: opening fills the input from a private copy of the caller's state, each change
 * recounts it, and the confirm checks, masks and sends it. The reply is written into the copy,
 * which reaches the caller's action only through the callback of the step back. Closing uses the
 * same step back without a callback, so the caller hears nothing.
 */
#include "modes/arena/MeleedecNimblyUIManager.h"

#include <utility>

#include "core/SysDelegate.h"
#include "core/Utf16.h"
#include "modes/arena/MeleeCommands.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/ZipArchive.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyWordFilter.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Warn(const std::string& key) { SysDelegate::showWarning(L("tip"), L(key), L("sure"), nullptr, false); }

}  // namespace

void MeleedecNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<MeleedecNimblyUIManager>("MeleedecNimblyUIManager");
}

const UIHandlers& MeleedecNimblyUIManager::Handlers() const {
  using W = MeleedecNimblyUIManager;
  // Built once, on the first call, and shared by every instance; it starts from the base class's
  // handlers, so those keep working.
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnSureBtnNimblyClick).NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void MeleedecNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  countLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  decInput = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  if (plat::ui::InputField* input = decInput.get()) {
    // The listener holds a LiveRef instead of the bare pointer and does nothing once the window is
    // gone.
    plat::LiveRef<MeleedecNimblyUIManager> self(this);
    input->onChange.Add([self] {
      if (MeleedecNimblyUIManager* w = self.get()) w->OnInputChange();
    });
  }
}

void MeleedecNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &MeleedecNimblyUIManager::OnCloseNimblyClick); }

void MeleedecNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Set before the input's value, so a change event raised by SetValue below replaces the zero
  // instead of being overwritten by it.
  SetText(countLabel, std::string("0") + kCounterTail);
  const size_t count = pars ? pars->size() : 0;
  // A fresh record on each opening. Without a usable first parameter it stays at its defaults but
  // is never null, which the lines below rely on.
  meleePvpInfo = std::make_shared<NimblyMeleePvpInfo>();
  if (auto info = count > 0 ? (*pars)[0].As<NimblyMeleePvpInfo>() : nullptr) meleePvpInfo->CopyFrom(*info);
  doUpdate = count > 1 ? BoxedRecordAction<NimblyMeleePvpInfo>::From((*pars)[1]) : UpdateAction();
  // An empty declaration shows the hint as the input's text (a confirm leaves it unsent)
  if (plat::ui::InputField* input = decInput.get())
    input->SetValue(meleePvpInfo->declaration.empty() ? L("declaration_meleeCondition") : meleePvpInfo->declaration);
  onFinished();
}

void MeleedecNimblyUIManager::OnInputChange() {
  const std::string text = decInput ? decInput->value() : std::string();
  SetText(countLabel, std::to_string(Utf16Length(text)) + kCounterTail);
}

void MeleedecNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject* /*sender*/) {
  // The length of the text as written (masking keeps it); the hint an empty declaration
  // opens with, left untouched, is no declaration of the player's and counts as the empty text
  std::string text = decInput ? decInput->value() : std::string();
  // The same localised key as in NimblyDoInitShow, so the comparison holds only while the text is
  // untouched. The cleared text has length 0 and ends in the minimum warning.
  if (meleePvpInfo && meleePvpInfo->declaration.empty() && text == L("declaration_meleeCondition")) text.clear();
  const int32_t length = Utf16Length(text);
  // Both bounds are inclusive: 8 and 60 pass, 7 and 61 are refused. A character outside the basic
  // plane is two UTF-16 units, so 30 such emoji already fill the limit.
  if (length < kMinDeclaration) return Warn("MeleePvp_decMin");
  if (length > kMaxDeclaration) return Warn("MeleePvp_decMax");
  // Valid UTF-8 with every forbidden word masked
  plat::LiveRef<MeleedecNimblyUIManager> self(this);
  melee::MeleePVPDeclaration(NimblyWordFilter::FilterInvalid(plat::SanitizeUtf8(text)),
                             [self](std::shared_ptr<NimblyMeleePVPDeclarationResp> resp) {
                               MeleedecNimblyUIManager* w = self.get();
                               // Without a reply record the window stays open with the text as
                               // typed, and the copy is unchanged.
                               if (!w || !resp) return;
                               w->meleePvpInfo->declaration = resp->declaration;
                               // The action and the record are captured by value, so the callback
                               // needs nothing from the window once it has gone back.
                               w->NimblyReturnBack(w->sceneObject(), [update = w->doUpdate, info = w->meleePvpInfo] {
                                 if (update) update(info);
                               });
                             });
}

void MeleedecNimblyUIManager::OnCloseNimblyClick(plat::SceneObject* /*sender*/) { NimblyReturnBack(sceneObject(), nullptr); }
