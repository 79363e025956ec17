/*
 * Fills the popup of one campaign stage and carries out its fight, formation, sweep and purchase
 * clicks. NimblyDoInitShow keeps the stage and formation, and NimblyLoadValue draws everything
 * from them; a sweep or purchase later comes back through NimblyChangeValue, which draws again
 * from the same pointers. Both ways into a fight report the power use and end in StartFight,
 * differing in the number of windows to leave and in the payload. Callbacks that may outlive the
 * popup hold a LiveRef and do nothing once it is gone.
 */
#include "modes/stages/pvexiaoguandetailNimblyUIManager.h"

#include <string>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/WuJiangItem.h"
#include "login/GenSDKHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyESaodangType.h"
#include "modes/stages/StagePopupSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// The purchase allowance of the player's VIP level (0 without a row).
int32_t PurchaseAllowance() {
  // The result is compared with the stage's buyCount: with an allowance of 5, a count of 4 can
  // still buy and a count of 5 cannot. The fallback of 0 therefore means that no purchase is
  // offered.
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyBuyCount> row = h ? h->CurrentVIPBuyCount() : nullptr;
  return row ? row->pveGuanQiaCount : 0;
}

}  // namespace

void pvexiaoguandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<pvexiaoguandetailNimblyUIManager>("pvexiaoguandetailNimblyUIManager");
}

const UIHandlers& pvexiaoguandetailNimblyUIManager::Handlers() const {
  using W = pvexiaoguandetailNimblyUIManager;
  // Only the reset click is added here; the other click methods override virtual ones declared
  // further up.
  static const UIHandlers table = UIHandlers::Of<W>(StagePopupWindow::Handlers())
                                      .NIMBLY_ON(W, OnResetNimblyClick);
  return table;
}

// ---- life cycle ----

void pvexiaoguandetailNimblyUIManager::NimblyInitOther() {
  StagePopupWindow::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  BindStageLabels(o, daguanName, myFightCapacity, leaveCount, power);
  BindDropAndSlots(o, itemList, wuJiangs);
  BindStars(o, star1, star2, star3);
  activityObj = ObjectAt(o, "objects", 9);
  if (plat::SceneObject* a = activityObj.get()) activityFx = a->GetComponentInChildren<UI3DFX>(true);
  BindFightButtons(o, saodang, tiaozhan, zhenrong);
  reset = At<plat::ui::Button>(o, "buttons", 3);
  OpenAsPopup(this);
}

// Missing parameters become null, which NimblyLoadValue accepts. The fill waits for the drop rows
// to be cached and takes the stage and formation from the window's fields at that moment.
void pvexiaoguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  xiaoguanData = p.size() > 0 ? p[0].As<NimblyXiaoGuan>() : nullptr;
  formation = p.size() > 1 ? p[1].As<NimblyFormation>() : nullptr;
  CacheDropRowsThen<pvexiaoguandetailNimblyUIManager>(this, kGroup, std::move(onFinished), [](auto& w) {
    w.NimblyLoadValue(w.xiaoguanData, w.formation);
  });
}

// The refresh on currency changes begins here and is released in NimblyDeActive. The two belong
// together: without the release a closed popup would stay registered for changes.
void pvexiaoguandetailNimblyUIManager::NimblyDoEnable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  RefreshOnCurrencyChange(this);
}

void pvexiaoguandetailNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  ReleaseCurrencyRefresh();
}

void pvexiaoguandetailNimblyUIManager::NimblyAfterReloadValue() { CloseOnReload(this); }

// ---- filling ----

int64_t pvexiaoguandetailNimblyUIManager::ShownFight() const {
  NimblyHttpWrapper* h = Holder();
  const int64_t fight = h ? h->FormationFight() : 0;
  const std::vector<std::string> none;
  // The base value comes from the wrapper, but the coefficient comes from the formation this popup
  // holds; without a formation it is worked out from an empty id list.
  return ScaledFight(fight, WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(formation ? formation->wiseSkillIds : none));
}

// Can run again at any time, as every refill passes through here. The wise skills and the boss are
// drawn even without a stage; everything after the stage test needs one.
void pvexiaoguandetailNimblyUIManager::NimblyLoadValue(const std::shared_ptr<NimblyXiaoGuan>& stage,
                                                       const std::shared_ptr<NimblyFormation>& f) {
  NimblyHttpWrapper* h = Holder();
  // The wise skills and the boss of the battle formation
  NimblyInitWiseSkillData(f ? &f->wiseSkillDatas : nullptr, nullptr, NimblyWiseskillDesPanelOffset::PveXiaoguan);
  // The boss is taken from the wrapper's battle formation, not from the argument f. The
  // conditional yields a temporary pointer, which the const reference keeps alive to the end of
  // the method.
  const std::shared_ptr<NimblyFormation>& battle = h ? h->BattleFormation() : nullptr;
  BindBossItemSprite(battle ? battle->bossID : std::nullopt);
  if (!stage) return;
  // The weekly activity of the chapter's difficulty
  const bool activity = h && h->NimblyShowPVEActivity(stage->daguanID / 100);
  // The integer division above drops the last two digits of the chapter id, so daguanID 305 asks
  // about 3. Without a wrapper the mark is hidden and its effect is not started.
  SetActive(activityObj.get(), activity);
  if (activity) PlayFx(activityFx.get());
  // A stage without a title row shows an empty name instead of keeping the name of the stage shown
  // before.
  if (plat::ui::Label* l = daguanName.get())
    l->SetText(ResTableFullNameWrapper::GetItem("pve_xiaoguan", NimblyPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->id),
                                                "title")
                   .value_or(std::string()));
  if (plat::ui::Label* l = leaveCount.get()) l->SetText(StringFormatArgs(kAttemptsFormat, stage->leaveCount, stage->totalCount));
  if (plat::ui::Label* l = power.get()) l->SetText(std::to_string(stage->power));
  NimblyUpdateFight();
  // The stars earned
  ShowStars(star1, star2, star3, stage->pass, stage->star);
  // The buttons
  ShowAttemptButtons(stage->leaveCount >= 1, stage->buyCount < PurchaseAllowance(), stage->star, reset, saodang, tiaozhan,
                     zhenrong);
  // The drops
  FillDrops(itemList, stage->dropItems);
  // The generals of the formation, then empty slots
  BindFormationSlots(wuJiangs, f.get());
}

// Sends no request: the held stage is the cached record, so values merged into it appear with this
// redraw.
void pvexiaoguandetailNimblyUIManager::NimblyChangeValue() { NimblyLoadValue(xiaoguanData, formation); }

// Kept apart from the full refill because the formation window also calls it, through its change
// action, when only the fight value needs redrawing.
void pvexiaoguandetailNimblyUIManager::NimblyUpdateFight() {
  if (plat::ui::Label* l = myFightCapacity.get()) l->SetText(std::to_string(ShownFight()));
}

// ---- clicks ----

void pvexiaoguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// The popup is passed as a LiveRef because it may be gone by the time the loading screen is shown.
void pvexiaoguandetailNimblyUIManager::StartFight(int32_t levels, plat::Value payload) {
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), levels, std::move(payload));
}

// The host's report of the power a fight spends (before the request, as every spending report).
static void ReportPowerUse() {
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
}

// The power check stands before the report, so a fight refused for lack of power is not reported
// as spent. Without a top window the check is skipped.
void pvexiaoguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckPower(xiaoguanData->power)) return;
  ReportPowerUse();
  // Positions matter: names, wise-skill ids, states, boss id. The states are left empty here, and
  // that placeholder keeps the boss id at index 3. Without a formation the first two are empty
  // lists and the boss id is an empty value.
  plat::ValueArray payload;
  payload.push_back(Texts(formation ? formation->wuJiangs : std::vector<std::string>()));
  payload.push_back(Texts(formation ? formation->wiseSkillIds : std::vector<std::string>()));
  payload.emplace_back();
  payload.push_back(formation && formation->bossID ? plat::Value(*formation->bossID) : plat::Value());
  // One level, because this popup is the only window to leave.
  StartFight(1, plat::Value(std::move(payload)));
}

// Makes the same stage and power tests as the direct fight but reports nothing yet, since the
// player may leave the formation window without fighting. The report follows in
// NimblyOnFormationFight.
void pvexiaoguandetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckPower(xiaoguanData->power)) return;
  plat::LiveRef<pvexiaoguandetailNimblyUIManager> self(this);
  plat::ValueArray pars;
  pars.push_back(formation ? plat::Value(formation) : plat::Value());
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& payload) {
    if (pvexiaoguandetailNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(payload);
  }));
  pars.emplace_back(Localised("fight"));
  // These two empty values stand for the candidate filter and the line-up rule. With no rule the
  // formation window uses its base's checks, and the placeholders bring the change action to
  // position 5, where it is read.
  pars.emplace_back();
  pars.emplace_back();
  pars.push_back(BoxedAction::Make([self] {
    if (pvexiaoguandetailNimblyUIManager* w = self.get()) w->NimblyUpdateFight();
  }));
  NimblyShowWindow(sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

// Runs from the formation window's fight click. That window lies on top of this popup, so two
// levels have to be left instead of one.
void pvexiaoguandetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& payload) {
  ReportPowerUse();
  // The formation window's line-up goes on as it came: generals, wise-skill ids, their states.
  StartFight(2, plat::Value(payload));
}

void pvexiaoguandetailNimblyUIManager::OnSaoDangNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  // The same refresh goes to the checks and, boxed, to the sweep window, so either can have this
  // popup redrawn.
  const std::function<void()> refresh = ChangeValueOf(this);
  if (!SweepChecksPass(xiaoguanData->power, xiaoguanData->star, refresh)) return;
  NimblyShowWindow(sceneObject(), kSweepWindow,
                   plat::ValueArray{plat::Value(NimblyESaodangType::pve), plat::Value(xiaoguanData), BoxedAction::Make(refresh)},
                   false, nullptr);
}

// Only prepares the purchase: the purchase count is tested first, then the gold, and then the
// player is asked. Nothing is bought until the dialog's confirm action calls BuyCount.
void pvexiaoguandetailNimblyUIManager::OnResetNimblyClick(plat::SceneObject*) {
  if (!xiaoguanData) return;
  plat::LiveRef<pvexiaoguandetailNimblyUIManager> self(this);
  const std::function<void()> refresh = ChangeValueOf(this);
  if (!NimblyCheckStatusHelper::NimblyCheckPVEBuyCount(xiaoguanData->buyCount, refresh)) return;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckGold(xiaoguanData->gold)) return;
  // The hint shows what is left and the total: an allowance of 5 with 2 bought gives 3 and 5.
  const int32_t allowance = PurchaseAllowance();
  NimblyShowBuyCountAlertView(Localised("BuyTitle"),
                              StringFormatArgs(Localised("PVEBuyHint"), allowance - xiaoguanData->buyCount, allowance),
                              xiaoguanData->gold, Localised("cancel"), nullptr, Localised("sure"),
                              [self] {
                                // The popup may have closed while the dialog was open, so it is
                                // looked up again here.
                                if (pvexiaoguandetailNimblyUIManager* w = self.get()) w->BuyCount();
                              },
                              false, kGoldIcon);
}

// The confirmed purchase: the host's spending report, then "BuyPVECount", whose reply the catalogue
// copies into the cached stage this popup holds.
void pvexiaoguandetailNimblyUIManager::BuyCount() {
  NimblyHttpWrapper* h = Holder();
  // Tested again because the confirmation comes later than the click that opened the dialog.
  if (!h || !xiaoguanData) return;
  const int32_t daguan = xiaoguanData->daguanID;
  const int32_t stage = xiaoguanData->id;
  // The report needs both the SDK and a player record, but the request below is sent without them
  // too. For chapter 305 and stage 7 the reported item reads BuyPVECount_305_7.
  if (GenSDKHelper* sdk = GenSDKHelper::instance())
    if (const NimblyPlayerInfo* player = h->NimblyPlayerInfo().get())
      sdk->consume(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, xiaoguanData->gold,
                   StringFormatArgs("BuyPVECount_{0}_{1}", daguan, stage), player->gold, 1);
  plat::LiveRef<pvexiaoguandetailNimblyUIManager> self(this);
  h->NimblyBuyPVECount(
      daguan, stage,
      [self](bool success) {
        pvexiaoguandetailNimblyUIManager* w = self.get();
        // A refused purchase changes nothing on screen. After a successful one the popup is
        // redrawn first and then the top bar.
        if (!w || !success) return;
        w->NimblyChangeValue();
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValue();
      },
      nullptr);
}
