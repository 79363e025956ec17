#pragma once
// The formation window of the modes that carry losses from fight to fight (the tower and the
// endless attack), on the formation window with wise skills over the mode's candidate type T (one
// with an `isDead` flag), its slot type SlotT and its candidate list ListT (which names its cell
// asset as kRowAsset). A fallen or locked candidate ignores taps; candidates come available
// first, then locked, then fallen, then locked and fallen, each class by fight value; the fight
// button hands [slot names, back level, wise-skill ids] to the fight callback when a slot holds a
// general. Nothing starts here.
//
// The window's WidgetLists: labels 0 the fight value (the base's); buttons 0 the fight button;
// objects 0 the candidate list, 1 to 5 the slots (formationPos 0 to 4); "objects2" 0 the
// wise-skill panel (the base's). Handlers by widget name: FightBtn, CloseBtn, OptimizeBtn, Sure,
// wiseSkillcloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "modes/challenge/detail/CarriedFormation.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "resources/ObjectCache.h"

namespace challenge_detail {

template <class T, class SlotT, class ListT>
class CarriedFormationWindow : public FormationWithWiseSkillNimblyUIManager<T> {
 public:
  using Base = FormationWithWiseSkillNimblyUIManager<T>;
  using Entry = typename Base::Entry;
  static constexpr int32_t kSlots = 5;

  CarriedFormationWindow() = default;
  explicit CarriedFormationWindow(UIManager::FromTemplate t) : Base(t) {}

  // ---- fields, in order ----
  plat::LiveRef<ListT> list;
  std::vector<plat::LiveRef<SlotT>> formationWuJs;

  void NimblyInitOther() override {
    plat::SceneObject* o = this->sceneObject();
    if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) list = l->template GetOrAddComponent<ListT>();
    formationWuJs.clear();
    for (int32_t i = 0; i < kSlots; ++i) {
      plat::SceneObject* s = ObjectAt(o, "objects", static_cast<size_t>(1 + i));
      if (!s) continue;
      auto* slot = s->template GetOrAddComponent<SlotT>();
      slot->formationPos = i;
      formationWuJs.emplace_back(slot);
    }
    Base::NimblyInitOther();
  }
  void LoadTemplateValues() override {
    this->formationWuJiangs.clear();
    for (const auto& s : formationWuJs) this->formationWuJiangs.emplace_back(s.get());
    this->wuJiangList = list.get();
  }
  bool isSkipSelect(const Entry& entry) override { return LockedOrFallen<T>(entry); }
  void SortWuJiangList(std::vector<Entry>& entries) override { SortByClassThenFight<T>(entries); }
  void DoFightClick() override {
    if (!this->CheckHasFormationWujiang() || !this->onFight) return;
    this->onFight(FightChoice(this->formationInfo->formationWuJiangs, this->backLevel,
                              this->NimblyGetFormationWiseSkillIds()));
  }
  void OnwiseSkillcloseBtnNimblyClick(plat::SceneObject* /*sender*/) { this->NimblyShowWiseSkillWindowAndLoadData(false); }

  const UIHandlers& Handlers() const override {
    using W = CarriedFormationWindow;
    static const UIHandlers table = UIHandlers::Of<W>(Base::Handlers()).NIMBLY_ON(W, OnwiseSkillcloseBtnNimblyClick);
    return table;
  }

 protected:
  // The fight callback (pars[0]) and the back level (pars[1]; below 2 it becomes 1).
  void TakeFightPars(const plat::ValueArray& pars) {
    this->onFight = pars.size() > 0 ? BoxedValuesAction::From(pars[0]) : nullptr;
    this->backLevel = FormationBackLevel(pars, 1);
  }
  // Once the cells' asset is cached in the window's group: the candidates of formationInfo in the
  // slots and the list, the wise skills preselected; then the opening finishes.
  void LoadWhenCached(std::vector<std::string> wiseSkillIds, InitShowDone onFinished) {
    plat::LiveRef<CarriedFormationWindow> self(this);
    auto done = std::make_shared<InitShowDone>(std::move(onFinished));
    auto cached = [self, done, ids = std::move(wiseSkillIds)] {
      if (CarriedFormationWindow* w = self.get()) {
        w->LoadValue(w->formationInfo);
        w->NimblyInitWiseSkill(ids);
      }
      (*done)();
    };
    if (ObjectCache* cache = ObjectCache::instance())
      cache->CacheAssets(false, this->NimblygroupName(), nullptr, std::move(cached), {ListT::kRowAsset});
    else
      cached();
  }
};

}  // namespace challenge_detail
