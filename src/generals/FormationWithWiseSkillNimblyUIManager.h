#pragma once
// The formation window with wise skills, generic over the mode's candidate type T like its base:
// besides the generals, up to three wise skills that open by player level and the formation's
// therion boss. A second state of the window replaces the candidate list with the player's wise
// skills (tabs All / Start / Middle / Damage); the fight label is the generals' sum times the
// wise-skill multiplier (1). Nothing is sent here: the mode window sends
// NimblyGetFormationWiseSkillIds() with its change or start request.
//
// Widgets: object 0 of the window's WidgetLists list "objects2" is the wise-skill panel; in the
// panel's own lists, tab bar "pageTables" 0 is the wise-skill tab bar, objects 0 the wise-skill list
// (cells "ui_item_WiseSkillFormation"), 2 the tab group, 3 the button group, 4 to 6 the three
// wise-skill slots and 7 (when present) the boss slot. The confirm button's handler is reached by
// the widget name "Sure".
//
// The slots (NimblyFormationAddWiseSkillItem, NimblyFormationAddBossItem), the wise-skill list
// (NimblyWiseSkillFormationItemList) and its cell have headers of their own, as have the small
// views of a formation's wise skill and therion boss (FormationWiseSkillItem, FormationTherionItem).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/NimblyFormationAddBossItem.h"
#include "generals/NimblyFormationAddWiseSkillItem.h"
#include "generals/NimblyWiseSkillFormationItem.h"
#include "generals/NimblyWiseSkillFormationItemList.h"
#include "generals/detail/FormationWiseSteps.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"
#include "ui/UIEvent.h"
#include "ui/UIPageTable.h"

enum class NimblyFormationState : int32_t { Formation = 0, WiseSkill = 1 };

// ---- the window ----

template <class T>
class FormationWithWiseSkillNimblyUIManager : public FormationBaseNimblyUIManager<T> {
 public:
  using Base = FormationBaseNimblyUIManager<T>;
  using Candidate = typename Base::Candidate;
  using Datas = std::vector<WiseSkillDataPtr>;

  FormationWithWiseSkillNimblyUIManager() = default;
  explicit FormationWithWiseSkillNimblyUIManager(UIManager::FromTemplate t) : Base(t) {}

  // ---- fields, in order ----
  // Wise skills of the player's other formations of the mode, not offered here; filled by the mode
  // window before it opens this window, emptied when this window is deactivated.
  static inline std::vector<std::string> OtherFormationWiseSkillId;
  plat::LiveRef<UIPageTable> _wiseSkillPageTable;
  NimblyWiseSkillFormationTab _wiseSkillFormationTab = NimblyWiseSkillFormationTab::All;
  plat::LiveRef<NimblyWiseSkillFormationItemList> _wiseSkillFormationItemList;
  NimblyFormationState _formationState = NimblyFormationState::Formation;
  Datas _wiseSkillDatas;
  Datas _resultDatas;
  Datas _formationSkillDatas;
  std::vector<plat::LiveRef<NimblyFormationAddWiseSkillItem>> _addWiseSkillItems;
  plat::LiveRef<plat::SceneObject> _addWiseSkillItemParent;
  plat::LiveRef<plat::SceneObject> _wiseSkillTabsObj;
  plat::LiveRef<plat::SceneObject> _wiseSkillBtnsObj;
  plat::LiveRef<NimblyFormationAddBossItem> bossItem;

  // ---- overrides ----
  void NimblyInitOther() override {
    Base::NimblyInitOther();
    plat::SceneObject* panel = formation_base::ObjectAt(this->sceneObject(), "objects2", 0);
    if (!panel) return;
    plat::LiveRef<FormationWithWiseSkillNimblyUIManager> self(this);
    _wiseSkillPageTable = formation_base::At<UIPageTable>(panel, "pageTables", 0);
    formation_base::OnPageShown(_wiseSkillPageTable.get(), [self](int32_t index, plat::SceneObject* target) {
      if (auto* w = self.get()) w->NimblyOnWiseSkillPageChanged(index, target);
    });
    if (plat::SceneObject* l = formation_base::ObjectAt(panel, "objects", 0)) {
      auto* list = l->GetOrAddComponent<NimblyWiseSkillFormationItemList>();
      list->OnDetailNimblyClick([self](const WiseSkillDataPtr& data) {
        if (auto* w = self.get()) w->NimblyOnWiseSkillFormationItemNimblyClick(data);
      });
      _wiseSkillFormationItemList = list;
    }
    _wiseSkillTabsObj = formation_base::ObjectAt(panel, "objects", 2);
    _wiseSkillBtnsObj = formation_base::ObjectAt(panel, "objects", 3);
    _addWiseSkillItems.clear();
    for (int32_t i = 0; i < 3; ++i) {
      plat::SceneObject* o = formation_base::ObjectAt(panel, "objects", static_cast<size_t>(4 + i));
      if (!o) continue;
      auto* slot = o->GetOrAddComponent<NimblyFormationAddWiseSkillItem>();
      slot->Index = i;
      slot->OnAddBtnNimblyClickAction = [self](NimblyFormationAddWiseSkillItem* s) {
        if (auto* w = self.get()) w->OnAddItemNimblyClick(s);
      };
      _addWiseSkillItems.emplace_back(slot);
    }
    if (plat::SceneObject* b = formation_base::ObjectAt(panel, "objects", 7))
      bossItem = b->GetOrAddComponent<NimblyFormationAddBossItem>();
  }

  void NimblyDeActive() override {
    Base::NimblyDeActive();
    OtherFormationWiseSkillId.clear();
  }

  // In the wise-skill state a slot click only returns to the formation state.
  void OnFormationWuJiangChecked(const Candidate& candidate, int32_t pos) override {
    if (_formationState == NimblyFormationState::WiseSkill) {
      NimblyShowWiseSkillWindowAndLoadData(false);
      return;
    }
    Base::OnFormationWuJiangChecked(candidate, pos);
  }

  void NimblyLoadFightWithWiseskill(int64_t fightForce) override {
    this->LoadFightText(formation_wise::FightCoefficient(NimblyGetFormationWiseSkillIds()), fightForce);
  }

  // ---- operations ----
  // Loads the wise-skill part for a formation with these chosen ids (after LoadValue).
  void NimblyInitWiseSkill(const std::vector<std::string>& ids) {
    plat::LiveRef<FormationWithWiseSkillNimblyUIManager> self(this);
    formation_wise::CacheAssets(this->GetGroupName(), [self, ids] {
      auto* w = self.get();
      if (!w) return;
      w->_formationState = NimblyFormationState::Formation;
      formation_wise::CheckWiseSkills([self, ids](std::shared_ptr<NimblyInitWiseSkillResp> resp) {
        auto* again = self.get();
        if (!again || !resp) return;
        again->_wiseSkillDatas = formation_wise::Offered(resp->wiseSkillDatas, OtherFormationWiseSkillId);
        again->_formationSkillDatas = formation_wise::Chosen(again->_wiseSkillDatas, ids);
        again->NimblyLoadAddBtnData();
        again->NimblyLoadFightWithWiseskill(-1);
      });
    });
  }

  void NimblyShowWiseSkillWindowAndLoadData(bool isTrue) {
    if (auto* list = this->wuJiangList.get()) formation_base::SetShown(list->sceneObject(), !isTrue);
    if (auto* list = _wiseSkillFormationItemList.get()) formation_base::SetShown(list->sceneObject(), isTrue);
    formation_base::SetShown(_wiseSkillTabsObj.get(), isTrue);
    if (isTrue) {
      _formationState = NimblyFormationState::WiseSkill;
      _wiseSkillFormationTab = NimblyWiseSkillFormationTab::All;
      NimblyLoadWiseSkillListDatasByTab(NimblyWiseSkillFormationTab::All);
    } else {
      _formationState = NimblyFormationState::Formation;
    }
    NimblyLoadFightWithWiseskill(-1);
  }

  // A slot click: the formation state opens the wise skills; the wise-skill state drops the
  // slot's skill.
  void OnAddItemNimblyClick(NimblyFormationAddWiseSkillItem* slot) {
    if (_formationState == NimblyFormationState::Formation) {
      NimblyShowWiseSkillWindowAndLoadData(true);
      return;
    }
    if (!slot || !slot->Data) {
      formation_wise::Log("item.Data is null!!!");
      return;
    }
    Remove(slot->Data);
    NimblyLoadData();
    NimblyLoadAddBtnData();
  }

  void NimblyOnWiseSkillFormationItemNimblyClick(const WiseSkillDataPtr& data) {
    if (!data) return;
    if (data->state == static_cast<int32_t>(NimblyWiseSkillState::inactive)) {
      formation_base::Toast(formation_base::Localised("wiseSkill_lock"));
      return;
    }
    if (Holds(data)) {
      Remove(data);
    } else {
      const int32_t count = static_cast<int32_t>(_formationSkillDatas.size());
      const int32_t open = NimblyGetOpenAddBtnNum();
      if (count < open) {
        _formationSkillDatas.push_back(data);
      } else if (count == open) {
        formation_base::Toast(formation_base::Localised("wiseSkill_maxNum") + "!");
        return;
      } else {
        formation_wise::Log("_formationSkillDatas.Count error : " + std::to_string(count));
        return;
      }
    }
    NimblyLoadData();
    NimblyLoadAddBtnData();
  }

  void NimblyOnWiseSkillPageChanged(int32_t index, plat::SceneObject* /*target*/) {
    if (index == static_cast<int32_t>(_wiseSkillFormationTab)) return;
    if (index >= 0 && index <= 3) {
      _wiseSkillFormationTab = static_cast<NimblyWiseSkillFormationTab>(index);
    } else {
      formation_wise::Log("error index !!!");
    }
    NimblyLoadWiseSkillListDatasByTab(_wiseSkillFormationTab);
  }

  void NimblyLoadWiseSkillListDatasByTab(NimblyWiseSkillFormationTab tab) {
    _resultDatas.clear();
    for (const WiseSkillDataPtr& d : _wiseSkillDatas)
      if (d && formation_wise::TabAccepts(tab, formation_wise::SkillType(d->skillId))) _resultDatas.push_back(d);
    NimblySortWiseskillDataList(_resultDatas);
    if (auto* list = _wiseSkillFormationItemList.get()) {
      list->UpdateList(_resultDatas, 0, false);
      list->Reposition();
    }
    NimblyLoadData();
  }

  void NimblySortWiseskillDataList(Datas& datas) { formation_wise::SortByLevelThenId(datas); }

  // The check marks: a cell of a listed skill is checked exactly while the skill is chosen.
  void NimblyLoadData() {
    auto* list = _wiseSkillFormationItemList.get();
    if (!list) return;
    for (plat::SceneObject* o : list->NimblyItems()) {
      auto* cell = o ? o->GetComponent<NimblyWiseSkillFormationItem>() : nullptr;
      if (!cell) continue;
      const WiseSkillDataPtr& v = cell->NimblyValue();
      const bool listed = v && std::find(_resultDatas.begin(), _resultDatas.end(), v) != _resultDatas.end();
      cell->NimblyChecked(listed && Holds(v));
    }
  }

  void NimblyLoadAddBtnData() {
    for (const auto& s : _addWiseSkillItems)
      if (auto* slot = s.get()) slot->NimblyDoBindValue(nullptr);
    for (size_t i = 0; i < _formationSkillDatas.size() && i < _addWiseSkillItems.size(); ++i)
      if (auto* slot = _addWiseSkillItems[i].get()) slot->NimblyDoBindValue(_formationSkillDatas[i]);
    if (auto* b = bossItem.get()) b->NimblyDoBindValue(formation_wise::MainBossID());
  }

  int32_t NimblyGetOpenAddBtnNum() { return formation_wise::OpenAddBtnNum(); }
  bool NimblyCheckIsOpen(int32_t index) { return formation_wise::IsOpen(index); }

  std::vector<std::string> NimblyGetFormationWiseSkillIds() const {
    std::vector<std::string> ids;
    for (const WiseSkillDataPtr& d : _formationSkillDatas)
      if (d) ids.push_back(d->skillId);
    return ids;
  }
  Datas& NimblyGetFormationWiseSkillDatas() { return _formationSkillDatas; }

  // The tutorial's locator: among the first ten cells of the general list, the first of the named
  // general that is not selected; else the first cell (null for an empty list).
  plat::SceneObject* CheckWuJiangObj(const std::string& name) {
    auto* list = this->wuJiangList.get();
    if (!list) return nullptr;
    const std::vector<plat::SceneObject*> items = list->NimblyItems();
    for (size_t i = 0; i < items.size() && i < 10; ++i) {
      auto* row = items[i] ? items[i]->template GetComponent<NimblyListItemBase<FormationEntry<T>>>() : nullptr;
      const FormationEntry<T> e = row ? row->NimblyValue() : nullptr;
      const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
      if (g && g->name == name && !e->isSelected) return items[i];
    }
    return items.empty() ? nullptr : items.front();
  }

  // ---- widget handlers ----
  void OnSureNimblyClick(plat::SceneObject* /*sender*/) { NimblyShowWiseSkillWindowAndLoadData(false); }

  const UIHandlers& Handlers() const override {
    using W = FormationWithWiseSkillNimblyUIManager;
    static const UIHandlers table =
        UIHandlers::Of<W>(Base::Handlers()).NIMBLY_ON(W, OnSureNimblyClick).NIMBLY_GUIDE(W, CheckWuJiangObj);
    return table;
  }

 private:
  bool Holds(const WiseSkillDataPtr& d) const {
    return std::find(_formationSkillDatas.begin(), _formationSkillDatas.end(), d) != _formationSkillDatas.end();
  }
  void Remove(const WiseSkillDataPtr& d) {
    auto it = std::find(_formationSkillDatas.begin(), _formationSkillDatas.end(), d);
    if (it != _formationSkillDatas.end()) _formationSkillDatas.erase(it);
  }
};

extern template class FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>;

// Makes the slots, the list, its cell and the two small views usable in layout templates.
void RegisterFormationWithWiseSkillComponents();
