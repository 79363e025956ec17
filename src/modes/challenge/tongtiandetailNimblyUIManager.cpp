/*
 * Shows the current tower floor beside the player's run and leads from there into the fight or the
 * formation window. NimblyInitOther collects the widgets into fixed rows, NimblyDoInitShow stores
 * the fight callback, and NimblyLoadValue then fills everything from the request holder's caches.
 * The info and floor records it fetches stay in members, since the fight value and the challenge
 * button read the run's formation from them later. The callback is kept twice: unboxed for the
 * challenge button, and boxed to be passed on to the formation window.
 */
#include "modes/challenge/tongtiandetailNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/WuJiangItem.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "ui/EscapeMarkup.h"
#include "ui/OnClickWrapper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

using namespace challenge_detail;

namespace {

// Length of each of the three rows: guard cells, fallen marks and own cells. The same number is
// the step between their blocks in "objects", so changing it moves the indexes as well.
constexpr size_t kCells = 5;

// Binds an empty name with zero values, so a cell that showed a general before does not keep it.
void BindEmptyCell(WuJiangItem* cell) {
  if (cell) cell->BindValue(std::string(), 0, 0, -1, false, true, 10, 15);
}

}  // namespace

void tongtiandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<tongtiandetailNimblyUIManager>("tongtiandetailNimblyUIManager");
}

const UIHandlers& tongtiandetailNimblyUIManager::Handlers() const {
  using W = tongtiandetailNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnFormationNimblyClick)
                                      .NIMBLY_ON(W, OnTiaoZhanNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void tongtiandetailNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  floorLabel = At<plat::ui::Label>(o, "labels", 0);
  guarderName = At<plat::ui::Label>(o, "labels", 1);
  guarderTitle = At<plat::ui::Label>(o, "labels", 2);
  guarderFight = At<plat::ui::Label>(o, "labels", 3);
  myFight = At<plat::ui::Label>(o, "labels", 4);
  // Emptied first so that a repeated call starts again at index 0. The loop adds an entry even
  // where the widget is missing, which keeps each vector at exactly kCells entries;
  // NimblyLoadValue indexes them without a bounds check.
  guardCells.clear();
  deadMarks.clear();
  myCells.clear();
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* g = ObjectAt(o, "objects", i);
    guardCells.emplace_back(g ? g->GetOrAddComponent<WuJiangItem>() : nullptr);
    deadMarks.emplace_back(ObjectAt(o, "objects", kCells + i));
    // For i = 2 the guard cell is object 2, its mark object 7 and the own cell object 12.
    plat::SceneObject* m = ObjectAt(o, "objects", 2 * kCells + i);
    myCells.emplace_back(m ? m->GetOrAddComponent<WuJiangItem>() : nullptr);
  }
  formationBtn = ObjectAt(o, "objects", 15);
  tiaoZhanBtn = ObjectAt(o, "objects", 16);
  plat::LiveRef<tongtiandetailNimblyUIManager> self(this);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0))
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (tongtiandetailNimblyUIManager* w = self.get()) w->OnFormationNimblyClick(sender);
    };
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
}

// The tap on the shade has no sender to give, and OnCloseBtnNimblyClick does not use its argument,
// so null will do.
void tongtiandetailNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<tongtiandetailNimblyUIManager> self(this);
  formation_base::BindShadeClick([self] {
    if (tongtiandetailNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

void tongtiandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without parameters this becomes an empty value, and OnTiaoZhanNimblyClick tests the function
  // made from it before calling.
  fightValue = pars && !pars->empty() ? (*pars)[0] : plat::Value();
  onFight = BoxedValuesAction::From(fightValue);
  NimblyLoadValue();
  // The completion can run directly, because NimblyLoadValue reads its data from the holder
  // without waiting for a reply.
  onFinished();
}

void tongtiandetailNimblyUIManager::NimblyLoadValue() {
  NimblyHttpWrapper* h = Holder();
  // Both records must be fetched before anything is bound: the texts and cells below use them, and
  // NimblyUpdateFight reads info through MyFight.
  info = h ? h->NimblyGetTongTianInfo() : nullptr;
  floor = h && info ? h->NimblyGetTongTianFloorItem(info->currentFloor) : nullptr;
  const NimblyTongTianFloorItem* f = floor.get();
  // A floor the list lacks shows nothing of a guard
  const std::string nick = f ? EscapeMarkup(f->guarderNickName) : std::string();
  SetText(floorLabel.get(), f ? Localised("TongTianFloor_" + std::to_string(f->floorId)) : std::string());
  SetText(guarderName.get(), nick);
  SetText(guarderTitle.get(), f ? LocalisedFormat("TongTianOppFormationTitle", nick) : std::string());
  SetText(guarderFight.get(), f ? std::to_string(f->fight) : std::string());
  // The guards in slot order, their fallen marks; cells past the list empty
  for (size_t i = 0; i < kCells; ++i) {
    // Null for a missing floor, a slot past the list or a null entry. With three guards, cells 3
    // and 4 are bound empty and their marks are hidden.
    const NimblyNimblyTongTianGuardWuJiang* g = f && i < f->wuJiangs.size() ? f->wuJiangs[i].get() : nullptr;
    if (WuJiangItem* cell = guardCells[i].get()) {
      if (g)
        cell->BindValue(g->wuJiangName, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
      else
        BindEmptyCell(cell);
    }
    SetActive(deadMarks[i].get(), g && !g->wuJiangName.empty() && g->isDead);
  }
  NimblyUpdateFight();
  // The run's own generals; a fallen one shows as an empty cell
  const NimblyFormation* run = info ? info->formation.get() : nullptr;
  for (size_t i = 0; i < kCells; ++i) {
    WuJiangItem* cell = myCells[i].get();
    if (!cell) continue;
    const std::string name = run && i < run->wuJiangs.size() ? run->wuJiangs[i] : std::string();
    // A non-empty name can only come from run, and run comes from info, so info is not null once
    // the name check has passed. That order of the tests has to stay. Star, level and the other
    // values come from the holder's record of the general, as the formation gives only names.
    auto g = h && !name.empty() && !info->isDead(name) ? h->NimblyGetWuJiang(name) : nullptr;
    if (g)
      cell->BindValue(g->name, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
    else
      BindEmptyCell(cell);
  }
  NimblyInitWiseSkillData(run ? &run->wiseSkillDatas : nullptr, f ? &f->wiseskillDatas : nullptr,
                          NimblyWiseskillDesPanelOffset::Tongtian);
  // The own boss is taken from the main battle formation, not from the run's formation as the
  // generals and wise skills are. Without a floor the enemy boss stays unset.
  const auto& main = h ? h->BattleFormation() : nullptr;
  std::optional<std::string> enemyBoss;
  if (f) enemyBoss = f->bossID;
  InitBossItemInfo(main ? main->bossID : std::nullopt, enemyBoss);
}

// Gives 0 without a holder or a run formation. It is computed anew from info at each call, which
// is how the update callback given to the formation window refreshes the label; the cells are not
// bound again by that.
int64_t tongtiandetailNimblyUIManager::MyFight() const {
  NimblyHttpWrapper* h = Holder();
  const NimblyFormation* run = info ? info->formation.get() : nullptr;
  if (!h || !run) return 0;
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(run->wiseSkillIds);
  return formation_base::ScaledFight(h->NimblyGetFormationFight(*run), coefficient);
}

void tongtiandetailNimblyUIManager::NimblyUpdateFight() { SetText(myFight.get(), std::to_string(MyFight())); }

// ---- clicks ----

void tongtiandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  if (!onFight) return;
  // The saved line-up as it stands, fallen generals included: the server receives it so today.
  const NimblyFormation* run = info ? info->formation.get() : nullptr;
  // Gives both conditionals a vector to refer to when there is no run, so the choice then carries
  // empty lists.
  const std::vector<std::string> none;
  onFight(FightChoice(run ? run->wuJiangs : none, 1, run ? run->wiseSkillIds : none));
}

void tongtiandetailNimblyUIManager::OnFormationNimblyClick(plat::SceneObject*) {
  plat::LiveRef<tongtiandetailNimblyUIManager> self(this);
  plat::Value update = BoxedAction::Make([self] {
    if (tongtiandetailNimblyUIManager* w = self.get()) w->NimblyUpdateFight();
  });
  // Passes on the callback still boxed. The back level is 2 here and 1 for the direct challenge,
  // since the formation window lies one window above this one.
  NimblyShowWindow(sceneObject(), kFormationWindow, plat::ValueArray{fightValue, plat::Value(int32_t{2}), std::move(update)},
                   true, nullptr);
}

void tongtiandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
