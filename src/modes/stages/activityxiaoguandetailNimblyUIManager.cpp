/*
 * Fills and runs the event stage popup. The opening stores the stage, the formation and the
 * opener's action in the window, caches the drop list's row asset and then calls LoadValue, which
 * each currency refresh runs again on the same fields. A fight starts either straight from the
 * popup or through the formation window. Both roads meet in StartFight, which takes a line-up and
 * the number of windows to go back.
 */
#include "modes/stages/activityxiaoguandetailNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/StagePopupSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/WiseskillDesView.h"

using namespace stages_detail;

namespace {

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
  // Emptied first, so that binding again does not leave old slots in front of the new ones.
  wuJiangs.clear();
  // Counts from 1 because object 0 is the drop list. A missing cell is skipped rather than kept as
  // an empty slot: without object 3, object 4 becomes slot index 2 and takes the formation's third
  // general.
  for (size_t i = 1; i <= 5; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", i)) wuJiangs.emplace_back(cell->GetOrAddComponent<WuJiangItem>());
  tiaozhan = At<plat::ui::Button>(o, "buttons", 1);
  zhenrong = At<plat::ui::Button>(o, "buttons", 2);
  OpenAsPopup(this);
}

void activityxiaoguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  // A null parameter pointer reads as an empty list, so the size checks below give each absent
  // parameter its default.
  const plat::ValueArray& p = pars ? *pars : none;
  wuJiangName = p.size() > 0 && p[0].IsText() ? p[0].AsText() : std::string();
  xiaoguanData = p.size() > 1 ? p[1].As<ActivityXiaoGuan>() : nullptr;
  formation = p.size() > 2 ? p[2].As<NimblyFormation>() : nullptr;
  // From here on the formation is never null, which the next step needs: it takes the address of a
  // member of it.
  if (!formation) {
    plat::EngineLog::Error("activityxiaoguandetail: opened without a formation; an empty one is shown", this);
    formation = std::make_shared<NimblyFormation>();
  }
  NimblyInitWiseSkillData(&formation->wiseSkillDatas, nullptr, NimblyWiseskillDesPanelOffset::Liezhuan);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The boss comes from the wrapper's battle formation, not from the formation passed in. The
  // conditional yields a temporary pointer, which the const reference keeps alive to the end of
  // the method.
  const std::shared_ptr<NimblyFormation>& main = h ? h->BattleFormation() : nullptr;
  BindBossItemSprite(main ? main->bossID : std::nullopt);
  onUpdate = p.size() > 3 ? BoxedAction::From(p[3]) : std::function<void()>();
  // The callback captures nothing and reads the window's fields when the caching ends, so all of
  // them have to be set before this call.
  CacheDropRowsThen<activityxiaoguandetailNimblyUIManager>(this, kGroup, std::move(onFinished), [](auto& w) {
    w.LoadValue(w.wuJiangName, w.xiaoguanData, w.formation);
  });
}

void activityxiaoguandetailNimblyUIManager::NimblyDoEnable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  // Bound at each enabling rather than once at the opening, because NimblyDeActive releases the
  // hook.
  RefreshOnCurrencyChange(this);
}

void activityxiaoguandetailNimblyUIManager::NimblyDoAfterEnable() { BindShadowToClose(this); }

void activityxiaoguandetailNimblyUIManager::NimblyDoShowUI() {
  WiseSkillDisplayNimblyUIManager::NimblyDoShowUI();
  PlaceDrops(itemList);
}

void activityxiaoguandetailNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  // The bound refresh checks only that the window exists, so without this a deactivated popup
  // would still be refilled on a currency change.
  ReleaseCurrencyRefresh();
}

void activityxiaoguandetailNimblyUIManager::NimblyAfterReloadValue() { CloseOnReload(this); }

// ---- filling ----

void activityxiaoguandetailNimblyUIManager::LoadValue(const std::string& name, const std::shared_ptr<ActivityXiaoGuan>& stage,
                                                      const std::shared_ptr<NimblyFormation>& f) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (plat::ui::Label* l = daguanName.get()) {
    // The key ends in the stage's number: difficulty 2 looks up "activityPveDifficult_2". Without
    // a stage the text is empty and the title keeps its empty brackets; a missing "title" cell
    // likewise gives empty text.
    const std::string difficulty = stage ? Localised("activityPveDifficult_" + std::to_string(stage->difficulty)) : std::string();
    const std::string title = ResTableFullNameWrapper::GetItem("actor", name, "title").value_or(std::string());
    l->SetText(StringFormatArgs(kTitleFormat, difficulty, title));
  }
  // Asked of the wrapper, not worked out from `f`; without a wrapper it shows 0.
  if (plat::ui::Label* l = myFightCapacity.get()) l->SetText(std::to_string(h ? h->FormationFight() : 0));
  FillDrops(itemList, stage ? std::vector<std::string>(stage->dropItems.begin(), stage->dropItems.end())
                            : std::vector<std::string>());
  BindFormationSlots(wuJiangs, f.get());
}

// Refills the popup first and then lets the opener update itself. The wise-skill and boss cells
// are not bound again here; this class does that only in NimblyDoInitShow.
void activityxiaoguandetailNimblyUIManager::NimblyChangeValue() {
  LoadValue(wuJiangName, xiaoguanData, formation);
  if (onUpdate) onUpdate();
}

// ---- clicks ----

void activityxiaoguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void activityxiaoguandetailNimblyUIManager::StartFight(int32_t levels, plat::Value payload) {
  LaunchAfterLoading(plat::LiveRef<UIManager>(this), levels, std::move(payload));
}

// Sends two elements, the generals and then the wise-skill ids. Without a formation both are still
// there as empty lists, so the positions hold. One window back is enough, as only this popup has
// to close.
void activityxiaoguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  plat::ValueArray payload;
  payload.push_back(Texts(formation ? formation->wuJiangs : std::vector<std::string>()));
  payload.push_back(Texts(formation ? formation->wiseSkillIds : std::vector<std::string>()));
  StartFight(1, plat::Value(std::move(payload)));
}

void activityxiaoguandetailNimblyUIManager::OnZhenRongNimblyClick(plat::SceneObject*) {
  plat::LiveRef<activityxiaoguandetailNimblyUIManager> self(this);
  plat::ValueArray pars;
  // A missing formation goes in as an empty value, so that the callback stays parameter 1 and the
  // button text parameter 2.
  pars.push_back(formation ? plat::Value(formation) : plat::Value());
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& team) {
    if (activityxiaoguandetailNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(team);
  }));
  pars.emplace_back(Localised("fight"));
  NimblyShowWindow(sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
}

// The line-up goes on exactly as the formation window gave it.
void activityxiaoguandetailNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& team) {
  // Two windows go back, the formation window and this popup under it. The array is copied because
  // the launch goes on after this call has returned, when the caller's `team` may no longer exist.
  StartFight(2, plat::Value(team));
}
