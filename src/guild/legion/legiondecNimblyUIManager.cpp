/*
 * Lets the player type a new legion declaration, counts it as it changes and sends the filtered
 * text on confirm. The counter and the limits use the same DeclarationLength, so both measure the
 * text alike. NimblyInitOther has to bind the widgets before NimblyDoInitShow resets the counter.
 * The opener's action, kept in doUpdate, is passed on only with a successful reply.
 */
#include "guild/legion/legiondecNimblyUIManager.h"

#include <utility>

#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void legiondecNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legiondecNimblyUIManager>("legiondecNimblyUIManager");
}

const UIHandlers& legiondecNimblyUIManager::Handlers() const {
  using W = legiondecNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnSureBtnNimblyClick).NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void legiondecNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  countLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  decInput = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  if (plat::ui::InputField* input = decInput.get()) {
    // The listener belongs to the input, so it holds the window by a live reference and does
    // nothing once that is gone.
    plat::LiveRef<legiondecNimblyUIManager> self(this);
    input->onChange.Add([self] {
      if (legiondecNimblyUIManager* w = self.get()) w->NimblyOnInputChange();
    });
  }
}

void legiondecNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &legiondecNimblyUIManager::OnCloseNimblyClick); }

void legiondecNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  SetText(countLabel, std::string("0") + kCounterTail);
  const size_t count = pars ? pars->size() : 0;
  // A fresh record is made first, so a missing argument leaves a default record instead of null.
  legionInfo = std::make_shared<NimblyLegionInfo>();
  if (auto info = count > 0 ? (*pars)[0].As<NimblyLegionInfo>() : nullptr) legionInfo->CopyFrom(*info);
  doUpdate = count > 1 ? BoxedRecordAction<NimblyLegionInfo>::From((*pars)[1]) : UpdateAction();
  onFinished();
}

void legiondecNimblyUIManager::NimblyOnInputChange() {
  const std::string text = decInput ? decInput->value() : std::string();
  // A measured length of 12 makes the counter read "12/30".
  SetText(countLabel, std::to_string(legion_steps::DeclarationLength(text)) + kCounterTail);
}

void legiondecNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject*) {
  const std::string text = decInput ? decInput->value() : std::string();
  const int32_t length = legion_steps::DeclarationLength(text);
  // Both limits are inclusive: 8 and 60 pass, 7 and 61 only raise a warning and leave the input as
  // it is.
  if (length < kMinDeclaration) return legion_steps::Warn("Legion_decMin");
  if (length > kMaxDeclaration) return legion_steps::Warn("Legion_decMax");
  auto req = std::make_shared<NimblyChangeDecReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = legionInfo ? legionInfo->id : 0;
  req->decalaration = legion_steps::Filtered(text);
  plat::LiveRef<legiondecNimblyUIManager> self(this);
  legion_steps::Send<NimblyChangeDecReq, NimblyChangeDecResp>(
      "ChangeDec", std::move(req), [self](std::shared_ptr<NimblyChangeDecResp> resp) {
        legiondecNimblyUIManager* w = self.get();
        // Without a reply record the dialog stays open and the action isn't run.
        if (!w || !resp) return;
        if (resp->status == NimblyLegionDecStatus::status_success) {
          // The action and the record are captured by value, so the callback doesn't need the
          // dialog, which is being closed.
          w->NimblyReturnBack(w->sceneObject(), [update = w->doUpdate, info = resp->legionInfo] {
            if (update && info) update(info);
          });
          return;
        }
        // Another status shows its own text, picked by number, and then goes back two windows
        // instead of one.
        legion_steps::Warn("LegionDecStatus_" + std::to_string(resp->status), [self] {
          if (legiondecNimblyUIManager* d = self.get()) d->NimblyReturnBack(d->sceneObject(), 2, nullptr);
        });
      });
}

void legiondecNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
