#pragma once
// The formation window base that every mode's formation window derives from, generic over the
// mode's candidate type T (FormationWuJiangEx or a type derived from it): the slots with the
// generals in them and their summed fight value, the candidate list filtered by the tabs All /
// Front / Back, and the fight, close and optimize buttons. The names in the slots live in the
// FormationResp<T> the window was opened with (formationInfo.formationWuJiangs, edited in place);
// the meaning of the fight button is the mode's (DoFightClick).
//
// A mode window binds its own widgets and slot components (giving each its formationPos 0, 1, ...)
// in NimblyInitOther before it calls the base's, fills formationWuJiangs and wuJiangList in
// LoadTemplateValues, and reads its opening parameters in NimblyDoInitShow, where it calls
// LoadValue. The base binds label 0 (the fight value), button 0 (the fight button), effects 0
// and 1, and the first tab bar of the window's WidgetLists "pageTables" (else the first one
// below the window); its handlers are reached by the widget names "FightBtn", "CloseBtn" and
// "OptimizeBtn".
//
// The slot (NimblyFormationBaseWuJiang<T>): labels 0 level, 1 title; sprites 0 icon,
// 1 spItemFrame, 2 talent; objects 0 star (the star row's parent), 1 lockObj; effects 0 checkFx;
// clicks 0 the slot. The list cell (NimblyFormationBaseListItem<T>): clicks 0 the cell; sprites
// 0 icon, 1 spItemFrame, 2 talent; labels 0 level, 1 title; objects 0 star, 1 cover, 2 selected,
// 3 lockObj.
//
// The instances for FormationWuJiangEx (NimblyFormationWuJiang, NimblyFormationWuJiangItem and
// NimblyFormationWuJiangList) have headers of their own.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Format.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIManager.h"
#include "ui/UIPageTable.h"

// The candidate filter of a formation window.
enum class FormationTab : int32_t { All = 0, Front = 1, Back = 2 };

// The steps that do not depend on the candidate type, compiled once.
namespace formation_base {

// A general slot's or cell's widgets, as the binding steps see them.
struct HeadWidgets {
  plat::ui::Label* level = nullptr;
  plat::ui::Label* title = nullptr;
  plat::ui::Sprite* icon = nullptr;
  plat::ui::Sprite* frame = nullptr;
  plat::ui::Sprite* talent = nullptr;
  plat::SceneObject* star = nullptr;
  plat::SceneObject* lockObj = nullptr;
};
// A general shown: frame, icon, talent shown; level, a star row of its stars at the title's depth
// (10 apart, size 13, centred, small stars), its name (awakened form), drop icon, break-level head
// frame, talent badge; the lock marker while the general is locked.
void BindGeneral(const HeadWidgets& w, const WuJiangBase& g);
// An empty slot: no level, no stars, "waitForBattle", the empty frame at its natural size; icon,
// talent and lock hidden.
void BindEmptySlot(const HeadWidgets& w);
// A placeholder cell: no stars, frame, icon and talent hidden, no level or title, lock hidden.
void BindPlaceholderCell(const HeadWidgets& w);
void SetShown(plat::SceneObject* obj, bool on);

// The float view's toast of the localised key (move time 2, wait time 0.5).
void Toast(const std::string& text);
std::string Localised(const std::string& key);
// The player's level and the level that opens the optimize button (0 without the session).
int32_t PlayerLevel();
int32_t UnlockOptimizeLevel();
// The campaign's formation check: true when a name is not empty, else its refusal.
bool CheckFormationWuJiang(const std::vector<std::string>& names);
// Sends "optimize" with the one formation; onDone once it merged (never on a reply without success).
void Optimize(const std::vector<std::string>& names, std::function<void()> onDone);
// The fight text: v as a 32-bit float times the coefficient in 32-bit float arithmetic, truncated
// toward zero (a value past the 64-bit range stops at its limit, NaN shows 0).
int64_t ScaledFight(int64_t v, float fightCoefficient);
// The fight button enabled or disabled.
void SetFightButton(plat::ui::Button* button, bool enabled);
// The dimming shade's tap runs the action.
void BindShadeClick(std::function<void()> action);
// The star row, and the check effect on or off.
void SetCheckFx(UI3DFX* fx, bool on);
// The object's widget lists entries.
using plat::ui::At;
using plat::ui::ObjectAt;
UIPageTable* PageTableOf(plat::SceneObject* window);
void OnPageShown(UIPageTable* table, std::function<void(int32_t index, plat::SceneObject* page)> onShow);

}  // namespace formation_base

// ---- one formation slot ----

template <class T>
class NimblyFormationBaseWuJiang : public plat::Component {
 public:
  using OnClick = std::function<void(const std::shared_ptr<T>&, int32_t)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> spItemFrame;
  plat::LiveRef<plat::SceneObject> star;
  plat::LiveRef<plat::SceneObject> lockObj;
  plat::LiveRef<UI3DFX> checkFx;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<OnClickWrapper> clickEvent;
  int32_t formationPos = 0;
  std::shared_ptr<T> wuJiang;
  OnClick onClickAction;
  bool check = false;

  // ---- virtual slots ----
  // The set-up run when the component is created: the widgets by position.
  virtual void NimblySetUp() {
    plat::SceneObject* o = sceneObject();
    using formation_base::At;
    level = At<plat::ui::Label>(o, "labels", 0);
    title = At<plat::ui::Label>(o, "labels", 1);
    icon = At<plat::ui::Sprite>(o, "sprites", 0);
    spItemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
    talent = At<plat::ui::Sprite>(o, "sprites", 2);
    star = formation_base::ObjectAt(o, "objects", 0);
    lockObj = formation_base::ObjectAt(o, "objects", 1);
    checkFx = At<UI3DFX>(o, "effects", 0);
    if (plat::SceneObject* c = formation_base::ObjectAt(o, "clicks", 0)) clickEvent = c->GetOrAddComponent<OnClickWrapper>();
  }
  // Keeps the candidate (null: an empty slot) and the click callback and draws the slot.
  virtual void NimblyBindValue(const std::shared_ptr<T>& data, OnClick onClick) {
    wuJiang = data;
    onClickAction = std::move(onClick);
    if (OnClickWrapper* w = clickEvent.get()) {
      plat::LiveRef<NimblyFormationBaseWuJiang> self(this);
      w->onClick = [self](plat::SceneObject* sender) {
        if (NimblyFormationBaseWuJiang* s = self.get()) s->DoOnClick(sender);
      };
    }
    const WuJiangBase* g = data ? data->wuJiang.get() : nullptr;
    if (g)
      formation_base::BindGeneral(Widgets(), *g);
    else
      formation_base::BindEmptySlot(Widgets());
  }

  void SetUp() override { NimblySetUp(); }

  // The slot's general's name; "" for an empty slot.
  std::string NimblywuJiangName() const {
    return wuJiang && wuJiang->wuJiang ? wuJiang->wuJiang->name : std::string();
  }
  bool NimblyisChecked() const { return check; }
  // The check effect plays while checked.
  void NimblyisChecked(bool on) {
    check = on;
    formation_base::SetCheckFx(checkFx.get(), on);
  }
  // The callback and the candidate are copied first: the callback rebinds this slot.
  void DoOnClick(plat::SceneObject* /*sender*/) {
    if (!onClickAction) return;
    OnClick action = onClickAction;
    std::shared_ptr<T> candidate = wuJiang;
    action(candidate, formationPos);
  }

 protected:
  formation_base::HeadWidgets Widgets() const {
    return {level.get(), title.get(), icon.get(), spItemFrame.get(), talent.get(), star.get(), lockObj.get()};
  }
};

// ---- the candidate list and its cell ----

template <class T>
using FormationEntry = std::shared_ptr<FormationWuJiangExt<T>>;

template <class T>
class NimblyFormationBaseListItem : public NimblyListItemBase<FormationEntry<T>> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> spItemFrame;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> star;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<plat::SceneObject> cover;
  plat::LiveRef<plat::SceneObject> selected;
  plat::LiveRef<plat::SceneObject> lockObj;

  void SetUp() override {
    plat::SceneObject* o = this->sceneObject();
    using formation_base::At;
    if (plat::SceneObject* c = formation_base::ObjectAt(o, "clicks", 0))
      this->onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
    icon = At<plat::ui::Sprite>(o, "sprites", 0);
    spItemFrame = At<plat::ui::Sprite>(o, "sprites", 1);
    talent = At<plat::ui::Sprite>(o, "sprites", 2);
    level = At<plat::ui::Label>(o, "labels", 0);
    title = At<plat::ui::Label>(o, "labels", 1);
    star = formation_base::ObjectAt(o, "objects", 0);
    cover = formation_base::ObjectAt(o, "objects", 1);
    selected = formation_base::ObjectAt(o, "objects", 2);
    lockObj = formation_base::ObjectAt(o, "objects", 3);
  }

  // A placeholder (a general without a name) shows an empty cell; a candidate shows as in a slot,
  // covered while locked or selected, with the selection mark while selected.
  void NimblyDoBindValue(const FormationEntry<T>& entry) override {
    const WuJiangBase* g = entry && entry->wuJiangEx ? entry->wuJiangEx->wuJiang.get() : nullptr;
    const formation_base::HeadWidgets w{level.get(), title.get(), icon.get(), spItemFrame.get(),
                                        talent.get(), star.get(),  lockObj.get()};
    if (!g || g->name.empty()) {
      formation_base::BindPlaceholderCell(w);
      formation_base::SetShown(cover.get(), false);
      formation_base::SetShown(selected.get(), false);
      return;
    }
    formation_base::BindGeneral(w, *g);
    formation_base::SetShown(cover.get(), entry->isLock || entry->isSelected);
    formation_base::SetShown(selected.get(), entry->isSelected);
  }
};

template <class T>
class NimblyFormationBaseList : public NimblyListBase<FormationEntry<T>> {};

// ---- the window ----

template <class T>
class FormationBaseNimblyUIManager : public UIManager {
 public:
  using Entry = FormationEntry<T>;
  using Candidate = std::shared_ptr<T>;
  using Slot = NimblyFormationBaseWuJiang<T>;
  using List = NimblyFormationBaseList<T>;
  using Info = FormationResp<T>;

  static constexpr const char* kFullToast = "formationwujiangfull";

  FormationBaseNimblyUIManager() = default;
  explicit FormationBaseNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> fight;
  plat::LiveRef<plat::ui::Button> fightBtn;
  plat::LiveRef<UI3DFX> leftFX;
  plat::LiveRef<UI3DFX> rightFX;
  plat::LiveRef<UIPageTable> pageTable;
  std::vector<plat::LiveRef<Slot>> formationWuJiangs;
  plat::LiveRef<List> wuJiangList;
  std::shared_ptr<Info> formationInfo = std::make_shared<Info>();
  std::function<void(const plat::ValueArray&)> onFight;
  plat::Value onLuaFight;
  std::function<void()> onUpdate;
  bool canNotOptimize = false;
  bool canUnloadAllWuJiang = false;
  int32_t backLevel = 1;
  FormationTab formationTab = FormationTab::All;
  int64_t fightVal = 0;

  // ---- the window steps the base takes ----
  void NimblyInitOther() override {
    UIManager::NimblyInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    plat::SceneObject* o = sceneObject();
    using formation_base::At;
    fight = At<plat::ui::Label>(o, "labels", 0);
    fightBtn = At<plat::ui::Button>(o, "buttons", 0);
    leftFX = At<UI3DFX>(o, "effects", 0);
    rightFX = At<UI3DFX>(o, "effects", 1);
    pageTable = formation_base::PageTableOf(o);
    plat::LiveRef<FormationBaseNimblyUIManager> self(this);
    formation_base::OnPageShown(pageTable.get(), [self](int32_t index, plat::SceneObject* page) {
      if (FormationBaseNimblyUIManager* w = self.get()) w->OnPageChanged(index, page);
    });
    LoadTemplateValues();
    if (List* list = wuJiangList.get())
      list->OnDetailNimblyClick([self](const Entry& entry) {
        if (FormationBaseNimblyUIManager* w = self.get()) w->OnWuJiangChecked(entry);
      });
  }
  // A tap on the shade behind the window closes it.
  void NimblyDoAfterEnable() override {
    plat::LiveRef<FormationBaseNimblyUIManager> self(this);
    formation_base::BindShadeClick([self] {
      if (FormationBaseNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
    });
  }
  void NimblyDoInitShow(const Pars& /*pars*/, InitShowDone onFinished) override { onFinished(); }

  // ---- the nine operations a mode overrides, in order ----
  virtual void LoadTemplateValues() {}
  virtual bool isSkipSelect(const Entry& entry) { return !entry || entry->isLock; }
  virtual int32_t MaxWuJiangCount() { return 5; }
  // Takes the general at slot pos out of the formation; nothing for no candidate.
  virtual void OnFormationWuJiangChecked(const Candidate& candidate, int32_t pos) {
    if (!candidate) return;
    CheckFormationWuJiangDown(pos);
    LoadFormation(formationInfo);
    UpdateWuJiangList(candidate);
  }
  virtual void NimblyLoadFightWithWiseskill(int64_t /*fightForce*/) {}
  virtual void LoadFightBtn(int64_t value) { formation_base::SetFightButton(fightBtn.get(), value > 0); }
  virtual void SortWuJiangList(std::vector<Entry>& /*entries*/) {}
  virtual bool CheckHasFormationWujiang() {
    std::vector<std::string> names;
    for (const auto& s : formationWuJiangs) names.push_back(s ? s->NimblywuJiangName() : std::string());
    return formation_base::CheckFormationWuJiang(names);
  }
  virtual void DoFightClick() {}

  // ---- operations of the base ----
  // The tab goes back to All (the tab bar itself is not reselected); then the slots and the list.
  void LoadValue(const std::shared_ptr<Info>& info) {
    formationTab = FormationTab::All;
    LoadFormation(info);
    LoadWuJiangList(info);
  }

  // Binds each slot to the candidate of its name (null without a name or a candidate of it) and
  // sums their fight values into fightVal and the fight label.
  void LoadFormation(const std::shared_ptr<Info>& info) {
    fightVal = 0;
    const size_t names = info ? info->formationWuJiangs.size() : 0;
    plat::LiveRef<FormationBaseNimblyUIManager> self(this);
    auto onClick = [self](const Candidate& c, int32_t pos) {
      if (FormationBaseNimblyUIManager* w = self.get()) w->OnFormationWuJiangChecked(c, pos);
    };
    for (size_t i = 0; i < formationWuJiangs.size(); ++i) {
      Slot* slot = formationWuJiangs[i].get();
      if (!slot) continue;
      Candidate c = i < names ? FindFormationWuJiang(info, info->formationWuJiangs[i]) : nullptr;
      slot->NimblyBindValue(c, onClick);
      if (c && c->wuJiang) fightVal = SaturatingAdd(fightVal, FightOf(*c->wuJiang));
    }
    if (plat::ui::Label* l = fight.get()) l->SetText(std::to_string(fightVal));
    NimblyLoadFightWithWiseskill(-1);
    LoadFightBtn(fightVal);
  }

  // The first candidate whose general has the name, or null.
  Candidate FindFormationWuJiang(const std::shared_ptr<Info>& info, const std::string& name) const {
    if (!info) return nullptr;
    for (const Candidate& c : info->wuJiangs)
      if (c && c->wuJiang && c->wuJiang->name == name) return c;
    return nullptr;
  }

  void LoadWuJiangList(const std::shared_ptr<Info>& info) {
    std::vector<Entry> entries = GetWuJiangs(info);
    if (List* list = wuJiangList.get()) {
      list->UpdateList(entries, 0, false);
      list->Reposition();
    }
  }

  // The candidates of the current tab in the builder's order, each marked selected when it stands
  // in a slot, in the order SortWuJiangList gives.
  std::vector<Entry> GetWuJiangs(const std::shared_ptr<Info>& info) {
    std::vector<Entry> out;
    if (info)
      for (const Candidate& c : info->wuJiangs) {
        if (!c || !isOppTab(c)) continue;
        out.push_back(MakeEntry(c, isBattled(info, c)));
      }
    SortWuJiangList(out);
    return out;
  }

  // Rebinds the one list entry of the candidate's general, with its selection now.
  void UpdateWuJiangList(const Candidate& candidate) {
    if (!candidate || !candidate->wuJiang) return;
    List* list = wuJiangList.get();
    if (!list || !list->NimblyData()) return;
    for (const Entry& e : *list->NimblyData()) {
      const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
      if (!g || g->name != candidate->wuJiang->name) continue;
      e->CopyFrom(MakeEntry(candidate, isBattled(formationInfo, candidate)));
      list->NimblyUpdateValue(e);
      return;
    }
  }

  bool isBattled(const std::shared_ptr<Info>& info, const Candidate& candidate) const {
    if (!info || !candidate || !candidate->wuJiang) return false;
    const auto& names = info->formationWuJiangs;
    return std::find(names.begin(), names.end(), candidate->wuJiang->name) != names.end();
  }

  // All: every candidate; Front: posType 0; Back: posType 1.
  bool isOppTab(const Candidate& candidate) const {
    if (formationTab == FormationTab::All) return true;
    if (!candidate || !candidate->wuJiang) return false;
    const int32_t pos = candidate->wuJiang->posType;
    return formationTab == FormationTab::Front ? pos == 0 : pos == 1;
  }

  // The list's detail click: a selected entry leaves its slot, another one joins the formation
  // while there is room, else the "formationwujiangfull" toast.
  void OnWuJiangChecked(const Entry& entry) {
    if (isSkipSelect(entry)) return;
    const Candidate candidate = entry->wuJiangEx;
    if (!candidate || !candidate->wuJiang) return;
    auto& names = formationInfo->formationWuJiangs;
    if (entry->isSelected) {
      auto it = std::find(names.begin(), names.end(), candidate->wuJiang->name);
      OnFormationWuJiangChecked(candidate, it == names.end() ? -1 : static_cast<int32_t>(it - names.begin()));
      return;
    }
    if (static_cast<int32_t>(names.size()) < MaxWuJiangCount()) {
      names.push_back(candidate->wuJiang->name);
      LoadFormation(formationInfo);
      const int32_t pos = GetAutoIndex();
      if (pos == -1)
        UpdateWuJiangList(candidate);
      else
        OnFormationWuJiangChecked(candidate, pos);
      return;
    }
    formation_base::Toast(formation_base::Localised(kFullToast));
  }

  // The next free slot: the number of slot names while below the maximum, else -1.
  int32_t GetAutoIndex() {
    const int32_t n = static_cast<int32_t>(formationInfo->formationWuJiangs.size());
    return n < MaxWuJiangCount() ? n : -1;
  }

  // The name of the general shown in slot component index leaves the slot names (its first
  // occurrence); the later names move up.
  void CheckFormationWuJiangDown(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= formationWuJiangs.size()) return;
    Slot* slot = formationWuJiangs[static_cast<size_t>(index)].get();
    if (!slot) return;
    const std::string name = slot->NimblywuJiangName();
    auto& names = formationInfo->formationWuJiangs;
    if (auto it = std::find(names.begin(), names.end(), name); it != names.end()) names.erase(it);
  }

  // Checks the slot whose formationPos is index and unchecks the others.
  void CheckFormationPos(int32_t index) {
    for (const auto& s : formationWuJiangs)
      if (Slot* slot = s.get()) slot->NimblyisChecked(slot->formationPos == index);
  }

  // Whether a candidate outside the slots passes the tab and may be chosen.
  bool IsExistUnlockedWuJiang() {
    for (const Candidate& c : formationInfo->wuJiangs) {
      if (!c || isBattled(formationInfo, c) || !isOppTab(c)) continue;
      if (!isSkipSelect(MakeEntry(c, false))) return true;
    }
    return false;
  }

  // The fight label: fightVal (fightForce -1) or fightForce, as a 32-bit float times the
  // coefficient, truncated.
  void LoadFightText(float fightCoefficient, int64_t fightForce) {
    const int64_t v = fightForce == -1 ? fightVal : fightForce;
    if (plat::ui::Label* l = fight.get()) l->SetText(std::to_string(formation_base::ScaledFight(v, fightCoefficient)));
  }

  // ---- widget handlers ----
  void OnFightBtnNimblyClick(plat::SceneObject* /*sender*/) { DoFightClick(); }
  void OnCloseBtnNimblyClick(plat::SceneObject* /*sender*/) { NimblyReturnBack(sceneObject(), nullptr); }
  // Refusals in order: the mode refuses, no general in the slots, the player's level; then the
  // confirmation, and "optimize" with the slot names; the window reloads once it merged.
  void OnOptimizeBtnNimblyClick(plat::SceneObject* /*sender*/) {
    using formation_base::Localised;
    const auto& names = formationInfo->formationWuJiangs;
    if (canNotOptimize) return formation_base::Toast(Localised("CanNotOptimize"));
    if (std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); }))
      return formation_base::Toast(Localised("haveNoFormationTips"));
    const int32_t unlock = formation_base::UnlockOptimizeLevel();
    if (formation_base::PlayerLevel() < unlock)
      return formation_base::Toast(StringFormatArgs(Localised("LockOptimize"), unlock));
    plat::LiveRef<FormationBaseNimblyUIManager> self(this);
    NimblyShowAlertView(Localised("tip"), Localised("optimize_tips"), Localised("cancel"), nullptr, Localised("sure"),
                        [self] {
                          FormationBaseNimblyUIManager* w = self.get();
                          if (!w) return;
                          formation_base::Optimize(w->formationInfo->formationWuJiangs, [self] {
                            FormationBaseNimblyUIManager* again = self.get();
                            if (!again) return;
                            again->LoadValue(again->formationInfo);
                            if (again->onUpdate) again->onUpdate();
                          });
                        },
                        false);
  }
  // The tab bar's show callback: the shown tab again does nothing; 0 to 2 become the tab; then
  // the list reloads.
  void OnPageChanged(int32_t index, plat::SceneObject* /*target*/) {
    if (index == static_cast<int32_t>(formationTab)) return;
    if (index >= 0 && index <= 2) formationTab = static_cast<FormationTab>(index);
    LoadWuJiangList(formationInfo);
    if (List* list = wuJiangList.get()) list->Reposition();
  }

  const UIHandlers& Handlers() const override {
    using W = FormationBaseNimblyUIManager;
    static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                        .NIMBLY_ON(W, OnFightBtnNimblyClick)
                                        .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                        .NIMBLY_ON(W, OnOptimizeBtnNimblyClick);
    return table;
  }

 protected:
  static Entry MakeEntry(const Candidate& c, bool selected) {
    auto e = std::make_shared<FormationWuJiangExt<T>>();
    e->wuJiangEx = c;
    e->isLock = false;
    e->isSelected = selected;
    return e;
  }
  static int64_t FightOf(const WuJiangBase& g);
  static int64_t SaturatingAdd(int64_t a, int64_t b);
};

namespace formation_base {
int64_t DisplayedFight(const WuJiangBase& g);
}  // namespace formation_base

template <class T>
int64_t FormationBaseNimblyUIManager<T>::FightOf(const WuJiangBase& g) {
  return formation_base::DisplayedFight(g);
}

template <class T>
int64_t FormationBaseNimblyUIManager<T>::SaturatingAdd(int64_t a, int64_t b) {
  int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
  return out;
}

extern template class NimblyFormationBaseWuJiang<FormationWuJiangEx>;
extern template class NimblyFormationBaseListItem<FormationWuJiangEx>;
extern template class FormationBaseNimblyUIManager<FormationWuJiangEx>;

// Makes the instances' slot, cell and list usable in layout templates.
void RegisterFormationBaseComponents();
