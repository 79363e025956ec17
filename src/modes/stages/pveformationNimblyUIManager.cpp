/*
 * Runs the formation window from opening to the final fight click. NimblyInitOther binds the
 * widgets; NimblyDoInitShow reads the parameters, loads the formation data, caches the row asset
 * and only then fills the window and reports that it is shown. The loaded formationInfo is shared
 * by the fight button, the line-up and the save, so these need a finished load. A fight click ends
 * in one of three ways: the native action, the script function or SaveFormation.
 */
#include "modes/stages/pveformationNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "modes/stages/StagePopupSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lua/ClassBinder.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "script/HttpAdapter.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/UIController.h"

namespace {

// The script value a parameter carries (empty when it carries none).
plat::lua::Handle ScriptValueOf(const plat::Value& v) {
  // A value that holds some other object, or none, makes the cast null and gives an empty handle,
  // so callers can ask IsTable or IsFunction without testing the type first.
  auto boxed = std::dynamic_pointer_cast<plat::lua::HandleValue>(v.AsObject());
  return boxed ? boxed->handle : plat::lua::Handle();
}

// A script table: one the conversion kept as a table, or a sequence it turned into an array.
bool IsScriptTable(const plat::Value& v) { return v.IsArray() || ScriptValueOf(v).IsTable(); }

}  // namespace

void pveformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<pveformationNimblyUIManager>("pveformationNimblyUIManager");
}

const UIHandlers& pveformationNimblyUIManager::Handlers() const {
  using W = pveformationNimblyUIManager;
  // Built once, on the first call, and shared by all instances. It starts from the base's table,
  // so the base's handlers stay reachable and only the wise-skill close click is added.
  static const UIHandlers table =
      UIHandlers::Of<W>(Base::Handlers()).NIMBLY_ON(W, OnwiseSkillcloseBtnNimblyClick);
  return table;
}

void pveformationNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  btnLabel = formation_base::At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* l = formation_base::ObjectAt(o, "objects", 0)) list = l->GetOrAddComponent<NimblyFormationWuJiangList>();
  formationWuJs.clear();
  // Slot i sits at object 1 + i because object 0 is the candidate list: i = 2 reads object 3 and
  // gets formationPos 2. A missing object is skipped, which shortens formationWuJs, so
  // formationPos and not the vector index tells a slot's place.
  for (int32_t i = 0; i < 5; ++i) {
    plat::SceneObject* s = formation_base::ObjectAt(o, "objects", static_cast<size_t>(1 + i));
    if (!s) continue;
    auto* slot = s->GetOrAddComponent<NimblyFormationWuJiang>();
    slot->formationPos = i;
    formationWuJs.emplace_back(slot);
  }
  // The base's step comes last, so the slots and the list are already bound when it runs.
  Base::NimblyInitOther();
}

// Hands the typed slots and list to the inherited fields that the base works with. It reads what
// NimblyInitOther bound, and the clear keeps a second run from adding the slots twice.
void pveformationNimblyUIManager::LoadTemplateValues() {
  formationWuJiangs.clear();
  for (const auto& s : formationWuJs) formationWuJiangs.emplace_back(s.get());
  wuJiangList = list.get();
}

void pveformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  // The parameters; a missing one leaves its field empty
  formation = at(0).As<NimblyFormation>();
  // Tried only when parameter 0 is not a native formation. Without a facade the formation stays
  // null, and the wise-skill step below then works from an empty list.
  if (!formation && IsScriptTable(at(0)))
    if (Client::Library::HttpAdapter* facade = Client::Library::HttpAdapter::instance()) formation = facade->formation;
  onFight = BoxedValuesAction::From(at(1));
  // Reset first, so a function taken from an earlier opening cannot answer a click in this one.
  onLuaFight = plat::Value();
  // The count is part of the rule: with four parameters a function at position 1 is not taken, and
  // without a native action the fight click saves instead.
  if (!onFight && p.size() == 3 && ScriptValueOf(at(1)).IsFunction()) onLuaFight = at(1);
  if (plat::ui::Label* l = btnLabel.get()) l->SetText(at(2).IsText() ? at(2).AsText() : std::string());
  auto filter = std::dynamic_pointer_cast<BoxedWuJiangFilter>(at(3).AsObject());
  auto check = std::dynamic_pointer_cast<BoxedNamesCheck>(at(4).AsObject());
  formationCheck = check ? check->check : nullptr;
  onUpdate = BoxedAction::From(at(5));
  canNotOptimize = at(6).IsBool() && at(6).AsBool();
  canUnloadAllWuJiang = at(7).IsBool() && at(7).AsBool();

  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return onFinished();
  // The formation data, the row asset, then the window and its wise skills
  plat::LiveRef<pveformationNimblyUIManager> self(this);
  // Held through a shared pointer because the nested callbacks are copied, and every copy must
  // reach the same completion callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyLoadFormation(
      formation, filter ? filter->filter : nullptr,
      [self, done](std::shared_ptr<FormationResp<FormationWuJiangEx>> info) {
        pveformationNimblyUIManager* w = self.get();
        if (!w) return;
        // An empty reply leaves the formationInfo already held in place.
        if (info) w->formationInfo = std::move(info);
        auto cached = [self, done] {
          if (pveformationNimblyUIManager* win = self.get()) {
            win->LoadValue(win->formationInfo);
            const std::vector<std::shared_ptr<NimblyWiseSkillData>> noStates;
            win->NimblyInitWiseSkill(
                NimblyHttpWrapper::NimblyGetWiseskillIds(win->formation ? win->formation->wiseSkillDatas : noStates));
          }
          (*done)();
        };
        // The row asset is cached before LoadValue fills the window; without a cache the same step
        // runs at once, so the opening still completes.
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyFormationWuJiangList::kRowAsset});
        else
          cached();
      },
      nullptr);
}

// Missing entries count as unlocked with fight value 0, which keeps the comparison consistent.
// Unlocked 300, locked 900 and unlocked 500 come out as 500, 300, 900, since the lock is compared
// before the value.
void pveformationNimblyUIManager::SortWuJiangList(std::vector<Entry>& entries) {
  auto fightOf = [](const Entry& e) {
    const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
    return g ? FightOf(*g) : 0;
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const bool lockA = a && a->isLock, lockB = b && b->isLock;
    if (lockA != lockB) return !lockA;
    return fightOf(a) > fightOf(b);
  });
}

std::vector<std::string> pveformationNimblyUIManager::SlotNames() const {
  std::vector<std::string> names;
  for (const auto& s : formationWuJs) names.push_back(s ? s->NimblywuJiangName() : std::string());
  return names;
}

bool pveformationNimblyUIManager::CheckHasFormationWujiang() {
  if (!formationCheck) return Base::CheckHasFormationWujiang();
  return formationCheck(SlotNames());
}

// With a rule set, the button follows the number of filled places and neither the fight value nor
// the rule itself. Four names and one empty string give placed = 4 and a disabled button; placed =
// 0 enables it only with canUnloadAllWuJiang.
void pveformationNimblyUIManager::LoadFightBtn(int64_t value) {
  if (!formationCheck) return Base::LoadFightBtn(value);
  const auto& names = formationInfo->formationWuJiangs;
  const auto placed = std::count_if(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
  const bool enabled = placed == 5 || (canUnloadAllWuJiang && placed == 0);
  NimblyButtonHelper::NimblySetButtonEnabledYellowExt(fightBtn.get(), enabled, false);
}

// The states are wrapped into one value, so the result has three elements however many wise skills
// there are.
plat::ValueArray pveformationNimblyUIManager::LineUp() {
  plat::ValueArray states;
  for (const auto& d : NimblyGetFormationWiseSkillDatas()) states.emplace_back(d);
  return plat::ValueArray{stages_detail::Texts(formationInfo->formationWuJiangs), stages_detail::Texts(NimblyGetFormationWiseSkillIds()),
                          plat::Value(std::move(states))};
}

void pveformationNimblyUIManager::DoFightClick() {
  if (onFight) {
    if (CheckHasFormationWujiang()) onFight(LineUp());
    return;
  }
  if (plat::lua::Handle fn = ScriptValueOf(onLuaFight); fn.IsFunction()) {
    if (!CheckHasFormationWujiang()) return;
    // The script function receives the whole line-up as one argument, not as three.
    const plat::lua::Callable<void(plat::Value)> call(fn);
    call(plat::Value(LineUp()));
    return;
  }
  SaveFormation();
}

// Saves the line-up as the main formation and goes back one window from the current top window.
// A failed save (the request path has shown its error) also says that the formation was not saved,
// so that going back does not read as a success; the caches keep the old formation.
void pveformationNimblyUIManager::SaveFormation() {
  // Captures nothing of this window and looks up the top window when it runs, so it still works if
  // the reply arrives after this window is gone.
  auto back = [] {
    if (UIController* ui = UIController::instance()) ui->ReturnBack(ui->CurrentWindowObject(), nullptr);
  };
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return back();
  h->NimblyChangeFormation(formationInfo->formationWuJiangs, NimblyGetFormationWiseSkillIds(), back, [back] {
    formation_base::Toast(formation_base::Localised(kSaveFailedKey));
    back();
  });
}

void pveformationNimblyUIManager::OnwiseSkillcloseBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWiseSkillWindowAndLoadData(false);
}
