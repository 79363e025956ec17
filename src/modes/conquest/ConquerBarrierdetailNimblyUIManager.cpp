/*
 * Shows one barrier with its rewards and line-up, and starts the fight either with the formation
 * shown or with one confirmed in the formation window. Both ways first pass NimblyCheckFightCount,
 * which may lead to a purchase instead. A purchase replaces fightLimit and reports the new count
 * through resetCallback to the window that opened this one. The base class handles the wise-skill
 * and boss cells, so its own step runs first in the overrides that extend it.
 */
#include "modes/conquest/ConquerBarrierdetailNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "generals/WuJiangItem.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/StagePopupSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

using namespace conquest_detail;
using W = ConquerBarrierdetailNimblyUIManager;

namespace {

const RequestOptions kRequest{.er = true, .dr = true, .showLoading = true, .retry = true};

}  // namespace

void W::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<W>("ConquerBarrierdetailNimblyUIManager");
}

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnZhenRongNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  fightLabel = At<plat::ui::Label>(o, "labels", 1);
  leaveCountLabel = At<plat::ui::Label>(o, "labels", 2);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) dropList = l->GetOrAddComponent<NimblyDropItemList>();
  // Cleared so that a repeated init does not append the cells twice. A cell missing from the
  // layout is skipped, not stored empty, so the ones after it move up.
  wuJiangs.clear();
  for (size_t i = 1; i <= 5; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", i)) wuJiangs.emplace_back(cell->GetOrAddComponent<WuJiangItem>());
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  if (p.size() > 0)
    if (auto v = p[0].As<NimblyBarrierDso>()) barrierDso = std::move(v);
  if (p.size() > 1)
    if (auto v = p[1].As<NimblyBarrier>()) barrier = std::move(v);
  if (p.size() > 2)
    if (auto v = p[2].As<NimblyBarrierItem>()) barrierItem = std::move(v);
  // Unlike the records around it, the formation becomes null when it is not passed, so code that
  // reads its fields has to test it first.
  formation = p.size() > 3 ? p[3].As<NimblyFormation>() : nullptr;
  if (p.size() > 4)
    if (auto v = p[4].As<NimblyZlzyFightLimit>()) fightLimit = std::move(v);
  resetCallback = p.size() > 5 ? BoxedIntAction::From(p[5]) : nullptr;
  // Painting is handed over as a continuation, so it must not be assumed to have happened when
  // this method returns.
  stages_detail::CacheDropRowsThen<W>(this, kGroup, std::move(onFinished), [](W& w) { w.NimblyLoadValue(); });
}

void W::NimblyDoShowUI() {
  WiseSkillDisplayNimblyUIManager::NimblyDoShowUI();
  stages_detail::PlaceDrops(dropList);
}

void W::NimblyDoEnable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  // Must stay paired with the release in NimblyDeActive. The callback is empty because this window
  // repaints nothing of its own here.
  stages_detail::BindCurrencyRefresh([] {});
}

void W::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  stages_detail::ReleaseCurrencyRefresh();
}

void W::NimblyDoAfterEnable() { stages_detail::BindShadowToClose(this); }

void W::NimblyAfterReloadValue() { stages_detail::CloseOnReload(this); }

void W::NimblyLoadValue() {
  NimblyInitWiseSkillData(formation ? &formation->wiseSkillDatas : nullptr, nullptr, NimblyWiseskillDesPanelOffset::PveXiaoguan);
  NimblyHttpWrapper* h = Holder();
  // The boss comes from the player's main formation, whereas the skills and generals come from the
  // one passed in. The conditional yields a temporary pointer, which the const reference keeps
  // alive to the end of the method.
  const std::shared_ptr<NimblyFormation>& main = h ? h->BattleFormation() : nullptr;
  BindBossItemSprite(main ? main->bossID : std::nullopt);
  // The difficulty selects the text key: 2 looks up "conquerDifficult_2", whose text goes between
  // the brackets ahead of the barrier's name.
  if (plat::ui::Label* l = title.get())
    l->SetText(StringFormatArgs(kTitleFormat, L("conquerDifficult_" + std::to_string(barrier->difficulty)), barrier->name));
  // With 3 of 10 fights left the text is "[ff3917]3[-][ffe5d2]/10[-]", the tags colouring the two
  // parts.
  if (plat::ui::Label* l = leaveCountLabel.get())
    l->SetText(StringFormatArgs(kFightsFormat, fightLimit->leaveFightCount, fightLimit->totalFightCount));
  NimblyUpdateFight();
  stages_detail::FillDrops(dropList, barrierItem->dropItems);
  stages_detail::BindFormationSlots(wuJiangs, formation.get());
}

// Without a wrapper or a formation the base value is 0. The value is computed on each call, so
// edits made in the formation window show up on the next NimblyUpdateFight.
int64_t W::ShownFight() const {
  NimblyHttpWrapper* h = Holder();
  const int64_t fight = h && formation ? h->NimblyGetFormationFight(*formation) : 0;
  const std::vector<std::string> none;
  return stages_detail::ScaledFight(
      fight, WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(formation ? formation->wiseSkillIds : none));
}

void W::NimblyUpdateFight() {
  if (plat::ui::Label* l = fightLabel.get()) l->SetText(std::to_string(ShownFight()));
}

// Returns false even when a purchase is offered, since the dialog is answered later; after buying,
// the player has to press the button again.
bool W::NimblyCheckFightCount() {
  if (fightLimit->leaveFightCount > 0) return true;
  plat::LiveRef<W> self(this);
  if (fightLimit->isCanBuy) {
    NimblyShowBuyCountAlertView(L("tip"), L("conquerBarrier_leavecountnotenough"), fightLimit->costGold, L("cancel"),
                                nullptr, L("sure"),
                                [self] {
                                  if (W* w = self.get()) w->NimblyRestTimes();
                                },
                                false, kGoldIcon);
    return false;
  }
  NimblyHttpWrapper* h = Holder();
  const int32_t vip = h && h->playerInfo ? h->playerInfo->VipLevel : 0;
  const int32_t maxVip = h && h->NimblySysInfo() ? h->NimblySysInfo()->maxVipLevel : 0;
  // Below the highest VIP level the player gets the warning, at it the toast: level 3 of 15 warns,
  // 15 of 15 toasts. If neither value is available both are 0 and the toast is shown.
  if (vip >= maxVip)
    Toast(L("conquerBarrier_TodayNoTimes"));
  else
    NimblyShowWarning(L("BuyTitle"), L("countnotenough"), L("sure"), nullptr, false);
  return false;
}

void W::NimblyRestTimes() {
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // Too little gold ends the purchase before any request is sent; with no top window this check is
  // skipped and the request goes out.
  if (top && !top->CheckGold(fightLimit->costGold)) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<ServerAccept, NimblyZlzyFightLimit>(
      "buyFightTimes", PlayerAccept(),
      [self](std::shared_ptr<NimblyZlzyFightLimit> r) {
        W* w = self.get();
        if (!w || !r) return;
        // Kept as the window has always done it: the client takes the old price off its own gold.
        if (NimblyHttpWrapper* holder = Holder(); holder && holder->playerInfo)
          holder->playerInfo->gold -= w->fightLimit->costGold;
        // Has to follow the deduction, which reads costGold from the old record. With a price of
        // 50 and 200 gold, the player is left with 150, whatever price the reply carries for the
        // next purchase.
        w->fightLimit = std::move(r);
        Toast(L("conquerBarrier_buycount"));
        if (plat::ui::Label* l = w->leaveCountLabel.get())
          l->SetText(std::to_string(w->fightLimit->leaveFightCount) + "/" + std::to_string(w->fightLimit->totalFightCount));
        // The opener still holds the earlier limit record, so it learns the new count only through
        // this call.
        if (w->resetCallback) w->resetCallback(w->fightLimit->leaveFightCount);
      },
      nullptr, kRequest);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void W::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!NimblyCheckFightCount()) return;
  stages_detail::LaunchAfterLoading(plat::LiveRef<UIManager>(this), 1, stages_detail::LineUp(formation.get()));
}

void W::OnZhenRongNimblyClick(plat::SceneObject*) {
  if (!NimblyCheckFightCount()) return;
  plat::LiveRef<W> self(this);
  // The first callback launches the fight with the line-up confirmed there; the second only
  // refreshes the fight value shown here. Both use a LiveRef, as this window may be gone by then.
  stages_detail::OpenFormationForFight(
      this, formation,
      [self](const plat::ValueArray& payload) {
        if (W* w = self.get()) w->NimblyOnFormationFight(payload);
      },
      [self] {
        if (W* w = self.get()) w->NimblyUpdateFight();
      });
}

void W::NimblyOnFormationFight(const plat::ValueArray& payload) {
  // The payload is forwarded unchanged as one value, where the direct challenge builds its own
  // with LineUp.
  stages_detail::LaunchAfterLoading(plat::LiveRef<UIManager>(this), 2, plat::Value(payload));
}
