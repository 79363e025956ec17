/*
 * Carries one rename from a proposed name to the server's answer. Opening loads the name parts,
 * fills the input with a random name and shows the price; confirming checks the name, then the
 * gold, and then sends the request. The `sending` flag is raised just before the request and
 * lowered by both of its callbacks, so a second tap during the wait does nothing. Replies hold a
 * live reference to the window, so an answer that comes after the window is gone changes nothing.
 */
#include "hub/changenameNimblyUIManager.h"

#include "api/Orders.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Orders.h"
#include "records/SessionCore.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"

namespace {

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

}  // namespace

void changenameNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  nickname = lists ? lists->At<plat::ui::Label>("labels", 0) : nullptr;
  consumeTip = lists ? lists->At<plat::ui::Label>("labels", 1) : nullptr;
  input = lists ? lists->At<plat::ui::InputField>("inputs", 0) : nullptr;
  // The field is optional in the lists. Label 0 may be the text part of an input field, so its
  // parent object is tried before the window settles for the plain label.
  if (!input.get() && nickname.get())
    if (plat::SceneObject* up = nickname.get()->sceneObject()->parent()) input = up->GetComponent<plat::ui::InputField>();
}

void changenameNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // An absent parameter leaves an empty function, so both callbacks are tested before they are
  // called.
  onUpdate = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : nullptr;
  onUpdatePlayerName = pars && pars->size() > 1 ? BoxedAction::From((*pars)[1]) : nullptr;
  // The completion is held apart from the window: it must run even if the window was destroyed
  // while the parts were loading, or the opening would not finish.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<changenameNimblyUIManager> self(this);
  parts.Load(*this, kWindow, [self, done] {
    if (self) {
      self->ShowName(self->parts.Random());
      self->ShowPrice();
    }
    (*done)();
  });
}

void changenameNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<changenameNimblyUIManager> self(this);
  if (NimblyShadow* shadow = NimblyShadow::instance())
    shadow->BindBackgroundClickAction([self](plat::SceneObject* sender) {
      if (self) self->OncloseBtnNimblyClick(sender);
    });
}

void changenameNimblyUIManager::OncloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// Reads from the same widget that ShowName writes, field first and label second, so a proposed
// name the player leaves unedited is the one that gets sent.
std::string changenameNimblyUIManager::Name() const {
  if (plat::ui::InputField* f = input.get()) return f->value();
  if (plat::ui::Label* l = nickname.get()) return l->text();
  return std::string();
}

void changenameNimblyUIManager::ShowName(const std::string& name) {
  if (plat::ui::InputField* f = input.get()) f->SetValue(name);
  else if (plat::ui::Label* l = nickname.get()) l->SetText(name);
}

void changenameNimblyUIManager::ShowPrice() {
  plat::ui::Label* tip = consumeTip.get();
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!tip) return;
  // A player record that is not there yet counts as price 0, so the tip then shows the free text.
  // The confirm handler tests for the record itself and does not rely on this tip.
  const int32_t price = holder && holder->playerInfo ? holder->playerInfo->changenamePrice : 0;
  tip->SetText(price == 0 ? SysDelegate::Localised("ThisTimeForFree")
                          : StringFormatArgs(SysDelegate::Localised("MoneyForChangeName"), price));
}

void changenameNimblyUIManager::OnRandomNickNameNimblyClick(plat::SceneObject*) { ShowName(parts.Random()); }

void changenameNimblyUIManager::OnConfirmNickNameNimblyClick(plat::SceneObject*) {
  if (sending) return;
  const std::string typed = Name();
  if (auto refusal = NimblyNameRule::Refusal(typed, nicknameNimblyUIManager::seams().isValid)) {
    NimblyNameParts::Warn(*refusal);
    return;
  }
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder || !holder->playerInfo) return;
  // 0 gold is enough for a free rename.
  if (holder->playerInfo->gold < holder->playerInfo->changenamePrice) return OfferGold();
  // Raised after the early returns above, so a refused name or too little gold leaves the button
  // usable.
  sending = true;
  plat::LiveRef<changenameNimblyUIManager> self(this);
  holder->NimblyChangename(
      NimblyNameRule::ValidUtf8(typed),
      [self](std::shared_ptr<NimblyChangeNicknameResp> resp) {
        if (!self) return;
        self->sending = false;
        if (!resp) return;
        // Status 0 is success. Another number picks the message by its key, so 3 shows
        // "changenameStatus3", and the window stays open for another name.
        if (resp->changenameStatus != 0) {
          Toast(SysDelegate::Localised("changenameStatus" + std::to_string(resp->changenameStatus)));
          return;
        }
        if (self->onUpdate) self->onUpdate();
        if (self->onUpdatePlayerName) self->onUpdatePlayerName();
        Toast(SysDelegate::Localised("changenameSuccess"));
        // The price is read again because the player record may hold a different one after this
        // rename.
        self->ShowPrice();
      },
      [self] {
        if (self) self->sending = false;
      });
}

void changenameNimblyUIManager::OfferGold() {
  plat::LiveRef<changenameNimblyUIManager> self(this);
  NimblyShowAlertView(
      SysDelegate::Localised("BuyTitle"), SysDelegate::Localised("buy_gold"), SysDelegate::Localised("cancel"), [] {},
      SysDelegate::Localised("sure"),
      [self] {
        if (!self) return;
        GenSDKHelper* sdk = GenSDKHelper::instance();
        NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
        // When the SDK reports is3rdSubmit, the purchase goes to it and the pay window is not
        // opened. Without a wrapper it gets a default Purchase.
        if (sdk && sdk->is3rdSubmit()) {
          const NimblyPayHost::Purchase p = holder ? api::PurchaseOf(*holder) : NimblyPayHost::Purchase();
          sdk->submit(p.serverId, p.serverName, p.playerId, p.playerName, p.level, p.vipLevel);
          return;
        }
        self->NimblyChangeWindow(self->sceneObject(), "ui_win_pay", plat::ValueArray{BoxedAction::Make(self->onUpdate)},
                                 true, nullptr);
      },
      false);
}

const UIHandlers& changenameNimblyUIManager::Handlers() const {
  using W = changenameNimblyUIManager;
  // Built once on first use and shared by all instances. It starts from the base's table, so the
  // inherited handlers stay available.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OncloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRandomNickNameNimblyClick)
                                      .NIMBLY_ON(W, OnConfirmNickNameNimblyClick);
  return table;
}
