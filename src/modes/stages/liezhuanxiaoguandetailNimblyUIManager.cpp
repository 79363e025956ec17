/*
 * Fills and drives the popup for one biography stage. The opening reads its positional arguments
 * into fields, waits for the drop rows to be cached and then draws through LoadValue. Each click
 * handler first checks that a stage is held, then the cost or limit that applies, and only after
 * that reports, launches or opens another window. Successful changes come back through
 * NimblyChangeValue, which redraws from the same shared stage and then runs the opener's refresh.
 * Callbacks that may outlive the popup hold a live reference and test it before use.
 */
#include "modes/stages/liezhuanxiaoguandetailNimblyUIManager.h"

#include <optional>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/WuJiangItem.h"
#include "login/GenSDKHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyESaodangType.h"
#include "modes/stages/NimblyLieZhuanLists.h"
#include "modes/stages/StagePopupSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {

using W = liezhuanxiaoguandetailNimblyUIManager;

// The host's report of the power a fight spends (before the request, as every spending report).
void ReportPowerUse() {
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
}

}  // namespace

void liezhuanxiaoguandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<W>("liezhuanxiaoguandetailNimblyUIManager");
}

const UIHandlers& liezhuanxiaoguandetailNimblyUIManager::Handlers() const {
  // Built once, on the first call, and shared by every instance. It extends the base table, so
  // only the click this class adds is listed here.
  static const UIHandlers table = UIHandlers::Of<W>(StagePopupWindow::Handlers())
                                      .NIMBLY_ON(W, OnResetNimblyClick);
  return table;
}

// ---- life cycle ----

void liezhuanxiaoguandetailNimblyUIManager::NimblyInitOther() {
  StagePopupWindow::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  BindStageLabels(o, daguanName, myFightCapacity, leaveCount, power);
  BindDropAndSlots(o, itemList, wuJiangs);
  BindStars(o, star1, star2, star3);
  BindFightButtons(o, saodang, tiaozhan, zhenrong);
  // The reset button is bound by its own index because BindFightButtons above takes just the other
  // three.
  reset = At<plat::ui::Button>(o, "buttons", 3);
  OpenAsPopup(this);
}

void liezhuanxiaoguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // A named empty array, so that the reference below has something to bind to when no arguments
  // were passed. Each later read checks the size first, so a short array leaves defaults instead
  // of reading past its end.
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  wuJiangName = p.size() > 0 && p[0].IsText() ? p[0].AsText() : std::string();
  xiaoguanData = p.size() > 1 ? p[1].As<NimblyLieZhuanXiaoGuan>() : nullptr;
  formation = p.size() > 2 ? p[2].As<NimblyFormation>() : nullptr;
  if (!formation) {
    // The biography window always passes the battle formation.
    plat::EngineLog::Error("liezhuanxiaoguandetail: opened without a formation; an empty one is shown", this);
    // The next step takes an address inside the formation, so the pointer must not stay null.
    formation = std::make_shared<NimblyFormation>();
  }
  onUpdate = p.size() > 3 ? BoxedAction::From(p[3]) : std::function<void()>();
  // Passes a pointer into the formation this window holds. The formation field has to keep that
  // object alive for as long as the skill cells use the pointer.
  NimblyInitWiseSkillData(&formation->wiseSkillDatas, nullptr, NimblyWiseskillDesPanelOffset::Liezhuan);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The conditional yields a temporary shared pointer, and binding it to a const reference keeps
  // it alive to the end of the method.
  const std::shared_ptr<NimblyFormation>& battle = h ? h->BattleFormation() : nullptr;
  // The boss comes from the session's battle formation, not from the formation passed as third
  // argument. Without a battle formation the cell is bound to no boss.
  BindBossItemSprite(battle ? battle->bossID : std::nullopt);
  // The first fill waits for the drop rows. It reads the fields set above, so those must be
  // assigned before this call.
  CacheDropRowsThen<W>(this, kGroup, std::move(onFinished),
                       [](W& w) { w.LoadValue(w.wuJiangName, w.xiaoguanData, w.formation); });
}

void liezhuanxiaoguandetailNimblyUIManager::NimblyDoEnable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  // Paired with ReleaseCurrencyRefresh in NimblyDeActive; the two have to stay balanced.
  RefreshOnCurrencyChange(this);
}

// The biography window, enabled again right after, binds its own refresh.
void liezhuanxiaoguandetailNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  ReleaseCurrencyRefresh();
}

void liezhuanxiaoguandetailNimblyUIManager::NimblyAfterReloadValue() { CloseOnReload(this); }

// ---- filling ----

void liezhuanxiaoguandetailNimblyUIManager::LoadValue(const std::string& general,
                                                      const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage,
                                                      const std::shared_ptr<NimblyFormation>& f) {
  // A null stage leaves the widgets as they are. Further down, the reset flag is true while bought
  // attempts are below the allowance, and a missing allowance counts as 0: with 2 bought of 5 it
  // is true, with no allowance row 0 < 0 makes it false.
  if (!stage) return;
  if (plat::ui::Label* l = daguanName.get()) {
    // A general without a title cell gets an empty title, and the rest of the label is still
    // written.
    const std::string title = ResTableFullNameWrapper::GetItem("actor", general, "title").value_or(std::string());
    // Formats twice: the general's title goes into the localised text, and that result fills {0}
    // while the stage name fills {1}. With "A" and "B" the label reads "【A】  B".
    l->SetText(StringFormatArgs(kTitleFormat, StringFormatArgs(Localised("LieZhuanXX"), title),
                                liezhuan::StageCell(*stage, "name")));
  }
  if (plat::ui::Label* l = leaveCount.get()) l->SetText(StringFormatArgs(kAttemptsFormat, stage->leaveCount, stage->totalCount));
  if (plat::ui::Label* l = power.get()) l->SetText(std::to_string(stage->power));
  // Takes the value from the session's battle formation, not from the formation parameter that
  // fills the slots below.
  NimblyUpdateFight();
  // The stars earned
  ShowStars(star1, star2, star3, stage->isPassed, stage->star);
  // the buttons
  ShowAttemptButtons(stage->leaveCount >= 1, stage->buyCount < liezhuan::Allowance().value_or(0), stage->star, reset, saodang, tiaozhan,
                     zhenrong);
  // the drops
  FillDrops(itemList, std::vector<std::string>(stage->dropItems));
  // the generals of the formation, then empty slots
  BindFormationSlots(wuJiangs, f.get());
}

void liezhuanxiaoguandetailNimblyUIManager::NimblyChangeValue() {
  // Passes the window's own fields back in, so changes made in place to the shared stage show up
  // without a new opening.
  LoadValue(wuJiangName, xiaoguanData, formation);
  if (onUpdate) onUpdate();
}

// The battle formation's fight value as it stands, without the wise-skill coefficient.
void liezhuanxiaoguandetailNimblyUIManager::NimblyUpdateFight() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Shows 0 when there is no session holder.
  if (plat::ui::Label* l = myFightCapacity.get()) l->SetText(std::to_string(h ? h->FormationFight() : 0));
}

// ---- clicks ----

void liezhuanxiaoguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void liezhuanxiaoguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // The check comes before the report, so a fight refused for lack of power is never reported as
  // spent. With no top window the check is skipped.
  if (top && !top->CheckPower(xiaoguanData->power)) return;
  ReportPowerUse();
  // The biography window reads the generals and the wise-skill ids; the boss is its own.
  plat::Value payload = LineUp(formation.get());
  // The count of windows to go back is 1 here, as the popup itself is on top.
  // NimblyOnFormationFight passes 2 because the formation window lies above it.
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), 1, std::move(payload));
}

void liezhuanxiaoguandetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckPower(xiaoguanData->power)) return;
  // Both callbacks below run later, from the formation window. They hold a live reference, so they
  // do nothing if this popup is gone by then.
  plat::LiveRef<W> self(this);
  OpenFormationForFight(
      this, formation,
      [self](const plat::ValueArray& payload) {
        if (W* w = self.get()) w->NimblyOnFormationFight(payload);
      },
      [self] {
        if (W* w = self.get()) w->NimblyUpdateFight();
      });
}

void liezhuanxiaoguandetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& payload) {
  // Power was checked in OnZhenRongNimblyClick before the formation window opened; the report
  // waits until the player really starts the fight.
  ReportPowerUse();
  // The formation window's line-up goes on as it came.
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), 2, plat::Value(payload));
}

void liezhuanxiaoguandetailNimblyUIManager::OnSaoDangNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  // One refresh serves both the checks and the sweep window, so either can redraw this popup and
  // its opener.
  const std::function<void()> refresh = ChangeValueOf(this);
  if (!SweepChecksPass(xiaoguanData->power, xiaoguanData->star, refresh)) return;
  NimblyShowWindow(sceneObject(), kSweepWindow,
                   plat::ValueArray{plat::Value(NimblyESaodangType::liezhuan), plat::Value(xiaoguanData),
                                    BoxedAction::Make(refresh), plat::Value(wuJiangName)},
                   true, nullptr);
}

void liezhuanxiaoguandetailNimblyUIManager::OnResetNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  plat::LiveRef<W> self(this);
  const std::function<void()> refresh = ChangeValueOf(this);
  // The purchase limit is tested before gold, so a player who is out of purchases is not asked for
  // gold first.
  if (!NimblyCheckStatusHelper::NimblyCheckLieZhuanBuyCount(xiaoguanData->buyCount, refresh)) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckGold(xiaoguanData->buyMoney)) return;
  const std::optional<int32_t> allowance = liezhuan::Allowance();
  // The hint reads the VIP row: without one the purchase is refused as a used-up allowance.
  if (!allowance) return NimblyCheckStatusHelper::NimblyShowVip(Localised("buycountnotenough"), refresh);
  // The hint shows what is left and the total: with an allowance of 5 and 2 already bought it gets
  // 3 and 5. Nothing is spent until the confirm callback calls BuyCount.
  NimblyShowBuyCountAlertView(Localised("BuyTitle"),
                              StringFormatArgs(Localised("LieZhuanBuyHint"), *allowance - xiaoguanData->buyCount, *allowance),
                              xiaoguanData->buyMoney, Localised("cancel"), nullptr, Localised("sure"),
                              [self] {
                                if (W* w = self.get()) w->BuyCount();
                              },
                              false, kGoldIcon);
}

// The confirmed purchase: the host's spending report, then "BuyLieZhuanCount", whose reply the
// catalogue copies into the cached stage this popup holds.
void liezhuanxiaoguandetailNimblyUIManager::BuyCount() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Checked again because the alert may be confirmed much later than the click that opened it.
  if (!h || !xiaoguanData) return;
  const int32_t id = xiaoguanData->xiaoguanId;
  // The report needs both the SDK and the player record, while the purchase request below is sent
  // without them too. Sent first, the report carries the gold as it stood before the purchase.
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    if (const NimblyPlayerInfo* player = h->NimblyPlayerInfo().get())
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, xiaoguanData->buyMoney,
                   StringFormatArgs("BuyLieZhuanCount_{0}_{1}", xiaoguanData->wuJiang, id), player->gold, 1);
  plat::LiveRef<W> self(this);
  h->NimblyBuyLieZhuanCount(
      wuJiangName, id,
      [self](bool success) {
        // The popup may have closed before the reply. A failed purchase redraws nothing.
        W* w = self.get();
        if (!w || !success) return;
        w->NimblyChangeValue();
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
      },
      nullptr);
}
