/*
 * Lets the player fill a ten-slot line-up and either hands it to the caller's fight action or
 * saves it as the main formation. Setup gathers the slots and the candidate list, and
 * LoadTemplateValues passes them on to the generic base's fields. Opening loads the formation
 * through the wrapper, caches the row asset, then binds the line-up and the wise skills. The fight
 * button picks its path by whether onFight was given.
 */
#include "modes/challenge/limitbossformationNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "modes/stages/StagePopupSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/UIController.h"

void limitbossformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<limitbossformationNimblyUIManager>("limitbossformationNimblyUIManager");
}

const UIHandlers& limitbossformationNimblyUIManager::Handlers() const {
  using W = limitbossformationNimblyUIManager;
  // Built on the first call and shared by all windows of this type, so it must hold nothing that
  // belongs to a single window.
  static const UIHandlers table = UIHandlers::Of<W>(Base::Handlers()).NIMBLY_ON(W, OnwiseSkillcloseBtnNimblyClick);
  return table;
}

void limitbossformationNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  btnLabel = formation_base::At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = formation_base::ObjectAt(o, "objects", 0)) list = l->GetOrAddComponent<NimblyFormationWuJiangList>();
  // Emptied first, so a repeated setup does not list the slots twice.
  formationWuJs.clear();
  const int32_t slots = MaxWuJiangCount();
  for (int32_t i = 0; i < slots; ++i) {
    // Object 0 is the candidate list, so the slots start one place further on: slot 0 is object 1
    // and slot 9 is object 10.
    plat::SceneObject* s = formation_base::ObjectAt(o, "objects", static_cast<size_t>(1 + i));
    if (!s) continue;
    auto* slot = s->GetOrAddComponent<NimblyFormationWuJiang>();
    // Taken from the loop index, so a slot keeps its number even when an earlier object was absent
    // and skipped.
    slot->formationPos = i;
    formationWuJs.emplace_back(slot);
  }
  // Runs last, when the list and the slots that LoadTemplateValues reads are already filled.
  Base::NimblyInitOther();
}

void limitbossformationNimblyUIManager::LoadTemplateValues() {
  formationWuJiangs.clear();
  for (const auto& s : formationWuJs) formationWuJiangs.emplace_back(s.get());
  wuJiangList = list.get();
}

void limitbossformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // An argument that was not passed reads as an empty value, so a short list never leads to an
  // access past its end.
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  formation = at(0).As<NimblyFormation>();
  onFight = BoxedValuesAction::From(at(1));
  if (plat::ui::Label* l = btnLabel.get()) l->SetText(at(2).IsText() ? at(2).AsText() : std::string());
  auto filter = std::dynamic_pointer_cast<BoxedWuJiangFilter>(at(3).AsObject());

  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without the wrapper the opening finishes at once and no line-up is bound.
  if (!h) return onFinished();
  plat::LiveRef<limitbossformationNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyLoadFormation(
      formation, filter ? filter->filter : nullptr,
      [self, done](std::shared_ptr<FormationResp<FormationWuJiangEx>> info) {
        limitbossformationNimblyUIManager* w = self.get();
        if (!w) return;
        // An empty reply leaves the formationInfo already held in place.
        if (info) w->formationInfo = std::move(info);
        // Binding waits for the row asset and keeps an order: the line-up, then the starting
        // formation's wise skills, then the completion callback, which runs even if the window
        // closed during caching.
        auto cached = [self, done] {
          if (limitbossformationNimblyUIManager* win = self.get()) {
            win->LoadValue(win->formationInfo);
            win->NimblyInitWiseSkill(win->formation ? win->formation->wiseSkillIds : std::vector<std::string>{});
          }
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyFormationWuJiangList::kRowAsset});
        else
          cached();
      },
      nullptr);
}

void limitbossformationNimblyUIManager::SortWuJiangList(std::vector<Entry>& entries) {
  auto fightOf = [](const Entry& e) {
    // An entry without its general counts as fight value 0.
    const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
    return g ? FightOf(*g) : 0;
  };
  // The lock is compared before the value: unlocked 500, locked 900 and unlocked 700 come out as
  // 700, 500, 900. The sort is stable, so equal candidates keep the order they came in.
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const bool lockA = a && a->isLock, lockB = b && b->isLock;
    if (lockA != lockB) return !lockA;
    return fightOf(a) > fightOf(b);
  });
}

std::vector<std::string> limitbossformationNimblyUIManager::SlotNames() const {
  std::vector<std::string> names;
  for (const auto& s : formationWuJs) names.push_back(s ? s->NimblywuJiangName() : std::string());
  return names;
}

void limitbossformationNimblyUIManager::DoFightClick() {
  // A given action takes over completely: with no general placed the click does nothing, and the
  // save below is not reached.
  if (onFight) {
    if (CheckHasFormationWujiang())
      onFight(plat::ValueArray{stages_detail::Texts(formationInfo->formationWuJiangs),
                               stages_detail::Texts(NimblyGetFormationWiseSkillIds())});
    return;
  }
  NimblyChangeFormation();
}

void limitbossformationNimblyUIManager::NimblyChangeFormation() {
  // Saved as the main formation; the window goes back once the reply or the failure (which the
  // request path shows) is in.
  auto back = [] {
    // Holds no reference to this window; the controller is asked for the current one when the
    // answer arrives.
    if (UIController* ui = UIController::instance()) ui->ReturnBack(ui->CurrentWindowObject(), nullptr);
  };
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // With no wrapper the window goes back without saving.
  if (!h) return back();
  h->NimblyChangeFormation(formationInfo->formationWuJiangs, NimblyGetFormationWiseSkillIds(), back, back);
}

void limitbossformationNimblyUIManager::OnwiseSkillcloseBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWiseSkillWindowAndLoadData(false);
}
