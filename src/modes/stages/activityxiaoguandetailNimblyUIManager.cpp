#include "modes/stages/activityxiaoguandetailNimblyUIManager.h"

#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/detail/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {

plat::Value Texts(const std::vector<std::string>& texts) {
  plat::ValueArray out;
  for (const std::string& t : texts) out.emplace_back(t);
  return plat::Value(std::move(out));
}

}  // namespace

void activityxiaoguandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<activityxiaoguandetailNimblyUIManager>("activityxiaoguandetailNimblyUIManager");
}

const UIHandlers& activityxiaoguandetailNimblyUIManager::Handlers() const {
  using W = activityxiaoguandetailNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnZhenRongNimblyClick);
  return table;
}

// ---- life cycle ----

void activityxiaoguandetailNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  daguanName = At<plat::ui::Label>(o, "labels", 0);
  myFightCapacity = At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) itemList = l->GetOrAddComponent<NimblyDropItemList>();
  wuJiangs.clear();
  for (size_t i = 1; i <= 5; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", i)) wuJiangs.emplace_back(cell->GetOrAddComponent<WuJiangItem>());
  tiaozhan = At<plat::ui::Button>(o, "buttons", 1);
  zhenrong = At<plat::ui::Button>(o, "buttons", 2);
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
}

void activityxiaoguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // 1
  wuJiangName = p.size() > 0 && p[0].IsText() ? p[0].AsText() : std::string();
  xiaoguanData = p.size() > 1 ? p[1].As<ActivityXiaoGuan>() : nullptr;
  formation = p.size() > 2 ? p[2].As<NimblyFormation>() : nullptr;
  if (!formation) {
    plat::EngineLog::Error("activityxiaoguandetail: opened without a formation; an empty one is shown", this);
    formation = std::make_shared<NimblyFormation>();
  }
  // 2 and 3
  NimblyInitWiseSkillData(&formation->wiseSkillDatas, nullptr, NimblyWiseskillDesPanelOffset::Liezhuan);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::shared_ptr<NimblyFormation>& main = h ? h->BattleFormation() : nullptr;
  BindBossItemSprite(main ? main->bossID : std::nullopt);
  // 4
  onUpdate = p.size() > 3 ? BoxedAction::From(p[3]) : std::function<void()>();
  plat::LiveRef<activityxiaoguandetailNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    if (activityxiaoguandetailNimblyUIManager* w = self.get()) w->LoadValue(w->wuJiangName, w->xiaoguanData, w->formation);
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyDropItemList::kRowAsset});
  else
    cached();
}

void activityxiaoguandetailNimblyUIManager::NimblyDoEnable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  plat::LiveRef<activityxiaoguandetailNimblyUIManager> self(this);
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance())
    top->BindUpdateOther([self] {
      if (activityxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyChangeValue();
    });
}

void activityxiaoguandetailNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<activityxiaoguandetailNimblyUIManager> self(this);
  if (NimblyShadow* s = NimblyShadow::instance())
    s->BindBackgroundClickAction([self](plat::SceneObject* sender) {
      if (activityxiaoguandetailNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(sender);
    });
}

void activityxiaoguandetailNimblyUIManager::NimblyDoShowUI() {
  WiseSkillDisplayNimblyUIManager::NimblyDoShowUI();
  if (NimblyDropItemList* l = itemList.get()) l->Reposition();
}

void activityxiaoguandetailNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
}

// A reload of the open windows closes this popup.
void activityxiaoguandetailNimblyUIManager::NimblyAfterReloadValue() { NimblyReturnBack(sceneObject(), nullptr); }

// ---- filling ----

void activityxiaoguandetailNimblyUIManager::LoadValue(const std::string& name, const std::shared_ptr<ActivityXiaoGuan>& stage,
                                                      const std::shared_ptr<NimblyFormation>& f) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // 1
  if (plat::ui::Label* l = daguanName.get()) {
    const std::string difficulty = stage ? Localised("activityPveDifficult_" + std::to_string(stage->difficulty)) : std::string();
    const std::string title = ResTableFullNameWrapper::GetItem("actor", name, "title").value_or(std::string());
    l->SetText(StringFormatArgs(kTitleFormat, difficulty, title));
  }
  // 2
  if (plat::ui::Label* l = myFightCapacity.get()) l->SetText(std::to_string(h ? h->FormationFight() : 0));
  // 3
  if (NimblyDropItemList* l = itemList.get()) {
    std::vector<std::string> drops;
    if (stage) drops.assign(stage->dropItems.begin(), stage->dropItems.end());
    l->UpdateList(drops, 0, false);
    l->Reposition();
  }
  // 4
  for (size_t i = 0; i < wuJiangs.size(); ++i) {
    WuJiangItem* cell = wuJiangs[i].get();
    if (!cell) continue;
    std::shared_ptr<WuJiangBase> g;
    if (f && i < f->wuJiangs.size() && h) g = h->NimblyGetWuJiang(f->wuJiangs[i]);
    if (g)
      cell->BindValue(g->name, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
    else
      cell->BindValue(std::string(), 0, 0, -1, false, true, 10, 15);
  }
}

void activityxiaoguandetailNimblyUIManager::NimblyChangeValue() {
  LoadValue(wuJiangName, xiaoguanData, formation);
  if (onUpdate) onUpdate();
}

// ---- clicks ----

void activityxiaoguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void activityxiaoguandetailNimblyUIManager::StartFight(int32_t levels, plat::Value payload) {
  plat::LiveRef<activityxiaoguandetailNimblyUIManager> self(this);
  auto go = [self, levels, payload = std::move(payload)] {
    if (!self.get()) {
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    UIController* ui = UIController::instance();
    if (!ui) return;
    // The windows close first, so that the event stage window receives the event as the current one.
    ui->ReturnBack(ui->CurrentWindowObject(), levels, [payload] {
      if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
    });
  };
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(go));
  else
    go();
}

void activityxiaoguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  plat::ValueArray payload;
  payload.push_back(Texts(formation ? formation->wuJiangs : std::vector<std::string>()));
  payload.push_back(Texts(formation ? formation->wiseSkillIds : std::vector<std::string>()));
  StartFight(1, plat::Value(std::move(payload)));
}

void activityxiaoguandetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
  plat::LiveRef<activityxiaoguandetailNimblyUIManager> self(this);
  plat::ValueArray pars;
  pars.push_back(formation ? plat::Value(formation) : plat::Value());
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& team) {
    if (activityxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(team);
  }));
  pars.emplace_back(Localised("fight"));
  NimblyShowWindow(sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

// The line-up goes on exactly as the formation window gave it.
void activityxiaoguandetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& team) {
  StartFight(2, plat::Value(team));
}
