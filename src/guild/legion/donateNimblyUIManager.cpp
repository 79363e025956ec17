/*
 * Shows three donation tiers priced by the legion record and sends the chosen one to the server.
 * Opening stores the two records and the callback, then draws labels and buttons from them. A tap
 * reads its tier afresh and passes it to DoDonate, which answers at once when donating is closed,
 * already done or unaffordable, and otherwise sends a request. The reply is first copied into the
 * shared records; then a message is shown, and HandOver, run from that message's callback, redraws
 * the window and passes the reply on.
 */
#include "guild/legion/donateNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetText;

void donateNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<donateNimblyUIManager>("donateNimblyUIManager");
}

const UIHandlers& donateNimblyUIManager::Handlers() const {
  using W = donateNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnItem0BtnNimblyClick)
                                      .NIMBLY_ON(W, OnItem1BtnNimblyClick)
                                      .NIMBLY_ON(W, OnItem2BtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void donateNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::Label;
  // Three labels per tier, in the order value, experience, price. The position here is also the
  // index in the "labels" list, so the two orders have to change together.
  plat::LiveRef<Label>* labels[] = {&item0Desp0, &item0Desp1, &item0Num, &item1Desp0, &item1Desp1,
                                    &item1Num,   &item2Desp0, &item2Desp1, &item2Num};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<Label>(o, "labels", i);
  donateItem0Btn = plat::ui::ObjectAt(o, "objects", 0);
  donateItem1Btn = plat::ui::ObjectAt(o, "objects", 1);
  donateItem2Btn = plat::ui::ObjectAt(o, "objects", 2);
  ShowShadow = true;
  ShowWindowAni = true;
}

void donateNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &donateNimblyUIManager::OnCloseBtnNimblyClick); }

void donateNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Null pars count as zero entries, so the size checks below also keep the null pointer from
  // being dereferenced.
  const size_t count = pars ? pars->size() : 0;
  legionInfo = count > 0 ? (*pars)[0].As<NimblyLegionInfo>() : nullptr;
  selfInfo = count > 1 ? (*pars)[1].As<NimblySelfInfo>() : nullptr;
  // Without the legion window's records the window works on empty ones: nothing is open to donate.
  if (!legionInfo) legionInfo = std::make_shared<NimblyLegionInfo>();
  if (!selfInfo) selfInfo = std::make_shared<NimblySelfInfo>();
  doUpdate = count > 2 ? BoxedUpdateInfoAction::From((*pars)[2]) : BoxedUpdateInfoAction::Action();
  // Drawing dereferences both records without a check, so it has to come after the empty
  // fallbacks.
  BindLegionDonate();
  onFinished();
}

donateNimblyUIManager::Tier donateNimblyUIManager::TierOf(int32_t type) const {
  const NimblyLegionInfo& l = *legionInfo;
  switch (type) {
    case NimblyDonateType::type_junior:
      return {type, l.donate1SilverCount, l.donate1Val, l.donate1Exp, false};
    case NimblyDonateType::type_middle:
      return {type, l.donate2SilverCount, l.donate2Val, l.donate2Exp, false};
    // Any type other than junior and middle ends here and comes back as the senior tier, the one
    // paid in gold.
    default:
      return {NimblyDonateType::type_senior, l.donate3GoldCount, l.donate3Val, l.donate3Exp, true};
  }
}

void donateNimblyUIManager::BindLegionDonate() {
  const std::array<plat::LiveRef<plat::ui::Label>*, kTiers * 3> labels = {
      &item0Desp0, &item0Desp1, &item0Num, &item1Desp0, &item1Desp1, &item1Num, &item2Desp0, &item2Desp1, &item2Num};
  for (int32_t t = 0; t < kTiers; ++t) {
    const Tier tier = TierOf(t);
    // The label index is the tier times three plus an offset, so tier 1 fills labels 3, 4 and 5.
    SetText(*labels[t * 3], StringFormatArgs(L("LegionDonate"), tier.val));
    SetText(*labels[t * 3 + 1], StringFormatArgs(L("LegionExp"), tier.exp));
    SetText(*labels[t * 3 + 2], std::to_string(tier.money));
  }
  refreshDonateBtn();
}

void donateNimblyUIManager::refreshDonateBtn() {
  const bool open = selfInfo->enableDonate && !selfInfo->hasDonate;
  for (plat::SceneObject* b : {donateItem0Btn.get(), donateItem1Btn.get(), donateItem2Btn.get()})
    NimblyButtonHelper::NimblySetButtonEnabled(b, open, NimblyButtonHelper::kEnableSprite,
                                               NimblyButtonHelper::kDisableSprite, true);
}

void donateNimblyUIManager::DoDonate(int32_t type, int32_t money, int32_t val, int32_t exp) {
  // Closed donating is tested first, so a player for whom both conditions hold is told
  // DonateStatus_2.
  if (!selfInfo->enableDonate) return legion_steps::Float(L("DonateStatus_2"));
  if (selfInfo->hasDonate) return legion_steps::Float(L("DonateStatus_1"));
  const Tier tier{type, money, val, exp, type == NimblyDonateType::type_senior};
  // Holding exactly the price is enough: at a price of 500, 499 silver leads to the purchase offer
  // and 500 goes on to the request. The offer ends this attempt, and the player has to tap the
  // tier again afterwards.
  if (!tier.gold && legion_steps::OwnSilver() < money) {
    return legion_steps::OfferPurchase("buy_silver", [] {
      if (UIController* c = UIController::instance())
        c->ShowWindowWithOthersHide(c->CurrentWindowObject(), kBuySilverWindow, std::nullopt, false, nullptr);
    });
  }
  if (tier.gold && legion_steps::OwnGold() < money)
    return legion_steps::OfferPurchase("buy_gold", [] { legion_steps::BuyGold(plat::Value()); });
  auto req = std::make_shared<NimblyDonateReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = legionInfo->id;
  // The request names the tier but carries no price; the amounts kept in tier serve the success
  // text.
  req->donateType = type;
  // The window may be gone when the reply arrives, so the callback holds a LiveRef and not the
  // bare pointer.
  plat::LiveRef<donateNimblyUIManager> self(this);
  legion_steps::Send<NimblyDonateReq, NimblyDonateResp>("donate", std::move(req),
                                                        [self, tier](std::shared_ptr<NimblyDonateResp> resp) {
                                                          if (donateNimblyUIManager* w = self.get()) w->OnDonateResp(tier, resp);
                                                        });
}

void donateNimblyUIManager::OnDonateResp(const Tier& tier, const std::shared_ptr<NimblyDonateResp>& resp) {
  if (!resp) return;
  // Copied in place and before the status is looked at, so a refusal that carries records updates
  // them too, and whoever shares these objects sees the new values.
  if (resp->legionInfo) legionInfo->CopyFrom(*resp->legionInfo);
  if (resp->selfInfo) selfInfo->CopyFrom(*resp->selfInfo);
  plat::LiveRef<donateNimblyUIManager> self(this);
  if (resp->status == NimblyDonateStatus::status_Success) {
    const std::string text = StringFormatArgs(L(tier.gold ? "Donate_Gold" : "Donate_Silver"), tier.money) + "\n" +
                             StringFormatArgs(L("LegionDonate"), tier.val) + "\n" + StringFormatArgs(L("LegionExp"), tier.exp);
    return legion_steps::WarnText(text, [self, resp] {
      if (donateNimblyUIManager* w = self.get()) w->HandOver(resp);
      // Stands outside the window check, so the player's record is taken over even when the window
      // is gone.
      legion_steps::TakePlayerInfo(resp->playerInfo);
    });
  }
  const int32_t status = resp->status;
  legion_steps::Warn("DonateStatus_" + std::to_string(status), [self, resp, status] {
    // This status skips both the redraw and doUpdate, although any records in the reply were
    // already copied above.
    if (status == NimblyDonateStatus::status_NotInArmy) return;
    if (donateNimblyUIManager* w = self.get()) w->HandOver(resp);
  });
}

void donateNimblyUIManager::HandOver(const std::shared_ptr<NimblyDonateResp>& resp) {
  BindLegionDonate();
  // Passes the reply's own records, null where absent, so the receiver has to accept null for each
  // of them.
  if (doUpdate) doUpdate(resp->legionInfo, resp->selfInfo, resp->member);
}

void donateNimblyUIManager::OnItem0BtnNimblyClick(plat::SceneObject*) {
  const Tier t = TierOf(NimblyDonateType::type_junior);
  DoDonate(t.type, t.money, t.val, t.exp);
}

void donateNimblyUIManager::OnItem1BtnNimblyClick(plat::SceneObject*) {
  const Tier t = TierOf(NimblyDonateType::type_middle);
  DoDonate(t.type, t.money, t.val, t.exp);
}

void donateNimblyUIManager::OnItem2BtnNimblyClick(plat::SceneObject*) {
  const Tier t = TierOf(NimblyDonateType::type_senior);
  DoDonate(t.type, t.money, t.val, t.exp);
}

void donateNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
