/*
 * Binds formations to three rows and lets the player exchange two of them or edit one. A
 * formation's place comes from its name alone: NimblyBindValue sorts by name, and a swap exchanges
 * names and leaves it to onRefresh to bind again. The records are shared with the caller, so swaps
 * and edits write straight into the caller's data. An edit spans two calls: OnFormationNimblyClick
 * remembers the formation and opens the editor, and NimblyonFormationChecked later writes the
 * result back. Both kinds of change update the records first and ask for the save last.
 */
#include "modes/arena/NimblyWangZheBaseWindow.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "generals/FormationWindowParams.h"
#include "generals/NimblyFormationEx.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

using namespace arena_detail;

namespace {

const std::string& NameOf(const NimblyFormation& f) {
  // A static empty string, because the function returns a reference that must outlive the call.
  static const std::string none;
  return f.name ? *f.name : none;
}

}  // namespace

void NimblyWangZheBaseWindow::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyWangZheBaseWindow>("NimblyWangZheBaseWindow");
  NimblyWangZheOneFormation::RegisterComponents();
}

void NimblyWangZheBaseWindow::SetUp() {
  plat::SceneObject* o = sceneObject();
  formationBtnSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  formations.clear();
  for (size_t k = 0; k < kRows; ++k) {
    plat::SceneObject* row = plat::ui::ObjectAt(o, "objects", k);
    // A missing row object still takes a slot, as an empty reference, so index k keeps matching
    // formation k.
    formations.emplace_back(row ? row->GetOrAddComponent<NimblyWangZheOneFormation>() : nullptr);
  }
}

int32_t NimblyWangZheBaseWindow::HiddenCount(int32_t rank) {
  if (rank == 1) return 3;
  if (rank >= 2 && rank <= 50) return 2;
  if (rank >= 51 && rank <= 300) return 1;
  return 0;
}

void NimblyWangZheBaseWindow::NimblyBindValue(Formations& bound, WuJiangs wuJiangs, std::function<void()> refresh,
                                              int32_t rank, bool basicFight) {
  // Ordered by name, byte by byte (the server's names decide which formation comes first)
  std::stable_sort(bound.begin(), bound.end(), [](const auto& a, const auto& b) {
    // Two null entries compare as equal, which keeps the ordering strict as the sort requires.
    // Names compare as text, so "10" comes before "2".
    if (!a || !b) return a && !b;
    return NameOf(*a) < NameOf(*b);
  });
  oneFormations = bound;
  list = std::move(wuJiangs);
  onRefresh = std::move(refresh);
  // A pick made before this bind is dropped, because its row may now hold another formation.
  currentCheckFormation = nullptr;
  if (plat::ui::Sprite* s = formationBtnSprite.get()) s->SetSpriteName(kSwapSprite);
  const int32_t hidden = HiddenCount(rank);
  plat::LiveRef<NimblyWangZheBaseWindow> self(this);
  auto swap = [self](const std::shared_ptr<NimblyFormation>& f, NimblyWangZheOneFormation* row) {
    if (NimblyWangZheBaseWindow* panel = self.get()) panel->OnChangeTeamNimblyClick(f, row);
  };
  auto edit = [self](const std::shared_ptr<NimblyFormation>& f, NimblyWangZheOneFormation* row) {
    if (NimblyWangZheBaseWindow* panel = self.get()) panel->OnFormationNimblyClick(f, row);
  };
  for (size_t k = 0; k < formations.size(); ++k) {
    NimblyWangZheOneFormation* row = formations[k].get();
    if (!row) continue;
    if (k < oneFormations.size() && oneFormations[k]) {
      // Rank 20 hides 2, so only row 0 passes (0 < 3 - 2); rank 1 hides 3 and no row passes.
      const bool show = static_cast<int32_t>(k) < static_cast<int32_t>(kRows) - hidden;
      row->NimblyBindValue(NimblyFormationEx{oneFormations[k], list}, swap, edit, show, basicFight);
    } else {
      row->NimblyBindNone();
    }
  }
}

int64_t NimblyWangZheBaseWindow::formationFight(const std::shared_ptr<NimblyFormation>& formation) const {
  if (list.empty()) return 0;
  return NimblyFormationEx{formation, list}.formationFight();
}

NimblyWangZheBaseWindow::Formations NimblyWangZheBaseWindow::Others(const std::shared_ptr<NimblyFormation>& formation) const {
  Formations others;
  // Compared by record and not by name, so another formation with the same name still counts as
  // one of the others.
  for (const auto& f : oneFormations)
    if (f && f != formation) others.push_back(f);
  return others;
}

void NimblyWangZheBaseWindow::SaveInMainWindow() {
  UIController* ctrl = UIController::instance();
  if (!ctrl || ctrl->currentWindow != kMainWindow) return;
  plat::SceneObject* o = ctrl->CurrentWindowObject();
  UIManager* window = o ? o->GetComponent<UIManager>() : nullptr;
  // The cast gives null both for no window and for a window that is not a saver, and then nothing
  // is saved.
  if (auto* saver = dynamic_cast<NimblyWangZheFormationSaver*>(window)) saver->NimblyChangeFormation();
}

void NimblyWangZheBaseWindow::OnChangeTeamNimblyClick(const std::shared_ptr<NimblyFormation>& formation,
                                                      NimblyWangZheOneFormation* row) {
  if (!row) return;
  NimblyWangZheOneFormation* picked = currentCheckFormation.get();
  // Clicking the picked row again unchecks it but leaves currentCheckFormation pointing at it. The
  // check test here makes the next click count as a new first pick instead of a swap.
  if (!picked || picked == row || !picked->NimblyIsChecked()) {
    row->NimblyIsChecked(!row->NimblyIsChecked());
    currentCheckFormation = row;
    return;
  }
  // Only the names change hands. If the first is "1" and the second "2", they become "2" and "1",
  // and the next sorted bind shows them in exchanged places; generals and skills stay with their
  // records.
  if (const std::shared_ptr<NimblyFormation>& other = picked->NimblyFormation(); other && formation)
    std::swap(other->name, formation->name);
  for (const auto& r : formations)
    if (NimblyWangZheOneFormation* each = r.get()) each->NimblyIsChecked(false);
  currentCheckFormation = nullptr;
  changed = true;
  if (onRefresh) onRefresh();
  SaveInMainWindow();
}

void NimblyWangZheBaseWindow::OnFormationNimblyClick(const std::shared_ptr<NimblyFormation>& formation,
                                                     NimblyWangZheOneFormation* row) {
  if (!formation || (row && row->NimblyIsChecked())) return;
  UIController* ctrl = UIController::instance();
  if (!ctrl) return;
  // Name and record are both kept for the confirmation, which looks for the record first and falls
  // back to the name.
  changingIndex = NameOf(*formation);
  changingFormation = formation;
  const Formations others = Others(formation);
  auto& taken = pveformationNimblyUIManager::Base::OtherFormationWiseSkillId;
  for (const auto& f : others) taken.insert(taken.end(), f->wiseSkillIds.begin(), f->wiseSkillIds.end());
  plat::LiveRef<NimblyWangZheBaseWindow> self(this);
  plat::ValueArray pars;
  pars.emplace_back(formation);
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& values) {
    if (NimblyWangZheBaseWindow* panel = self.get()) panel->NimblyonFormationChecked(values);
  }));
  pars.emplace_back(Localised("sure"));
  // The filter holds its own copy of the other formations, so it stays usable after this call
  // returns. Generals of the edited formation itself still pass, since it is not among the others.
  pars.push_back(BoxedWuJiangFilter::Make([others](const WuJiangBase& g) {
    if (!g.isWuJiang) return false;
    return std::none_of(others.begin(), others.end(), [&g](const auto& f) { return f->IsBattled(g.name); });
  }));
  // The parameters go by position: these two empty entries hold the places of the line-up rule and
  // the change action.
  pars.emplace_back();
  pars.emplace_back();
  pars.emplace_back(true);
  ctrl->ShowWindow(ctrl->CurrentWindowObject(), kFormationWindow, std::move(pars), false, nullptr);
}

void NimblyWangZheBaseWindow::NimblyonFormationChecked(const plat::ValueArray& values) {
  changed = true;
  // The formation the edit was opened on, while it is still bound (two formations of one name
  // stay apart); else the first of its name, as a panel bound again holds new records
  std::shared_ptr<NimblyFormation> target;
  if (std::find(oneFormations.begin(), oneFormations.end(), changingFormation) != oneFormations.end())
    target = changingFormation;
  for (const auto& f : oneFormations)
    if (!target && f && NameOf(*f) == changingIndex) target = f;
  if (target) {
    // A value missing from the array empties its list and does not keep the old one. With only the
    // names sent, both skill lists end up empty.
    target->wuJiangs = values.size() > 0 ? TextsOf(values[0]) : std::vector<std::string>{};
    target->wiseSkillIds = values.size() > 1 ? TextsOf(values[1]) : std::vector<std::string>{};
    target->wiseSkillDatas.clear();
    if (values.size() > 2 && values[2].IsArray())
      for (const plat::Value& v : values[2].AsArray())
        if (auto d = v.As<NimblyWiseSkillData>()) target->wiseSkillDatas.push_back(std::move(d));
  }
  if (onRefresh) onRefresh();
  UIController* ctrl = UIController::instance();
  if (!ctrl) return;
  // The save is handed over as the callback of the return, because SaveInMainWindow does nothing
  // while the editor is still the current window. It captures nothing, so it does not depend on
  // this panel still existing.
  ctrl->ReturnBack(ctrl->CurrentWindowObject(), [] { SaveInMainWindow(); });
}
