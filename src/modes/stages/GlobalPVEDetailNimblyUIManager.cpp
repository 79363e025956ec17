/*
 * Fills the popup for one global stage and carries it from opening to the start of its fight.
 * Opening stores the info record and the formation, has the drop rows cached and then fills the
 * widgets; the drops are placed when the window is shown. The popup's own fight button and the
 * formation window's launch both pass through AfterLoadingGoBack and end in SendFightReq. The
 * filling reads LevelInfo and formation without null checks, so both must hold a record from
 * NimblyInitOther on.
 */
#include "modes/stages/GlobalPVEDetailNimblyUIManager.h"

#include <optional>
#include <utility>

#include "core/NimblyMainSceneLoader.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/StagePopupSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {
using W = GlobalPVEDetailNimblyUIManager;
}  // namespace

void GlobalPVEDetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<W>("GlobalPVEDetailNimblyUIManager");
}

const UIHandlers& GlobalPVEDetailNimblyUIManager::Handlers() const {
  // Built on the first call and then shared by all popups of this type. It starts from the base's
  // table, so the base's handlers stay available beside these three.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnZhenRongNimblyClick);
  return table;
}

// ---- life cycle ----

void GlobalPVEDetailNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  LevelInfo = std::make_shared<NimblyGlobalPVEInfoResp>();
  formation = std::make_shared<NimblyFormation>();
  plat::SceneObject* o = sceneObject();
  daguanName = At<plat::ui::Label>(o, "labels", 0);
  myFightCapacity = At<plat::ui::Label>(o, "labels", 1);
  leaveCount = At<plat::ui::Label>(o, "labels", 3);
  power = At<plat::ui::Label>(o, "labels", 5);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) itemList = l->GetOrAddComponent<NimblyDropItemList>();
  wuJiangs.clear();
  // A missing slot object is left out, not stored as a gap: with object 3 absent, object 4 becomes
  // wuJiangs[2].
  for (size_t i = 1; i <= 5; ++i)
    if (plat::SceneObject* slot = ObjectAt(o, "objects", i)) wuJiangs.emplace_back(slot->GetOrAddComponent<WuJiangItem>());
  saodang = At<plat::ui::Button>(o, "buttons", 0);
  tiaozhan = At<plat::ui::Button>(o, "buttons", 1);
  zhenrong = At<plat::ui::Button>(o, "buttons", 2);
  reset = At<plat::ui::Button>(o, "buttons", 3);
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
}

void GlobalPVEDetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // A missing argument, or one that yields no record, leaves the current record in place, so
  // neither pointer can become null here.
  if (auto info = p.size() > 0 ? p[0].As<NimblyGlobalPVEInfoResp>() : nullptr) LevelInfo = info;
  if (auto f = p.size() > 1 ? p[1].As<NimblyFormation>() : nullptr) formation = f;
  // onFinished is handed over by move, so nothing after this call may use it.
  CacheDropRowsThen<W>(this, kGroup, std::move(onFinished), [](W& w) { w.NimblyLoadValue(); });
}

void GlobalPVEDetailNimblyUIManager::NimblyDoShowUI() {
  WiseSkillDisplayNimblyUIManager::NimblyDoShowUI();
  PlaceDrops(itemList);
}

void GlobalPVEDetailNimblyUIManager::NimblyDoAfterEnable() { BindShadowToClose(this); }

// A reload of the open windows closes this popup instead of refilling it.
void GlobalPVEDetailNimblyUIManager::NimblyAfterReloadValue() { CloseOnReload(this); }

// ---- filling ----

void GlobalPVEDetailNimblyUIManager::NimblyLoadValue() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  NimblyInitWiseSkillData(&formation->wiseSkillDatas, nullptr, NimblyWiseskillDesPanelOffset::PveXiaoguan);
  // The conditional produces a temporary shared_ptr, and binding it to a const reference extends
  // its life to the end of the function, so `battle` stays valid below.
  const std::shared_ptr<NimblyFormation>& battle = h ? h->BattleFormation() : nullptr;
  BindBossItemSprite(battle ? battle->bossID : std::nullopt);
  if (plat::ui::Label* l = daguanName.get()) l->SetText(LevelInfo->levelName);
  NimblyUpdateFight();
  // No sweep here; the buy button keeps the asset's look
  SetShown(saodang.get(), false);
  SetShown(tiaozhan.get(), true);
  SetShown(zhenrong.get(), true);
  FillDrops(itemList, std::vector<std::string>(LevelInfo->rewards));
  BindFormationSlots(wuJiangs, formation.get());
}

// The fight value comes from the session's FormationFight and the coefficient from this popup's
// formation, so the product is meaningful only while both describe the same line-up. The formation
// window's second callback runs this again, hence both are read afresh.
void GlobalPVEDetailNimblyUIManager::NimblyUpdateFight() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(formation->wiseSkillIds);
  if (plat::ui::Label* l = myFightCapacity.get())
    l->SetText(std::to_string(ScaledFight(h ? h->FormationFight() : 0, coefficient)));
}

// ---- clicks ----

void GlobalPVEDetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// No power check and no spending report: the server alone refuses a global stage fight.
void GlobalPVEDetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  plat::Value lineUp = LineUp(formation.get());
  // The lambda keeps the info record and the line-up by value and does not touch the popup, which
  // has closed by the time it runs.
  AfterLoadingGoBack(plat::LiveRef<W>(this), 1, [info = LevelInfo, lineUp] { SendFightReq(info, lineUp); });
}

void GlobalPVEDetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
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

void GlobalPVEDetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& payload) {
  plat::Value team(payload);
  // Two windows go back here, the formation window and the popup beneath it, against one for the
  // direct fight.
  AfterLoadingGoBack(plat::LiveRef<W>(this), 2, [info = LevelInfo, team] { SendFightReq(info, team); });
}

void GlobalPVEDetailNimblyUIManager::SendFightReq(const std::shared_ptr<NimblyGlobalPVEInfoResp>& info,
                                                  const plat::Value& payload) {
  if (!info) return;
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  auto req = std::make_shared<NimblyStartGlobalPVEPB>();
  req->levelID = info->levelID;
  req->activityID = info->activityID;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The boss id comes from the session's battle formation, not from info. A formation without a
  // boss gives the empty text; with no formation the field keeps its default.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  req->wuJiangs = TextsAt(payload, 0);
  req->wiseSkillIds = TextsAt(payload, 1);
  UIController* ui = UIController::instance();
  if (!ui) return;
  ui->TransTo(ui->CurrentWindowObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
}
