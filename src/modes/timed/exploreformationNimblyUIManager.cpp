/*
 * Lets the player fill the open formation slots, pick one of three grades and send the start
 * request. The first window loads the saved formation, locks the slots beyond the count it was
 * given, and on the fight button passes the placed names to the grade window together with a
 * callback. When the request succeeds, the grade window runs that callback, which leads to
 * NimblyOnBack: it goes back two windows and then hands the names to the caller's onFight.
 * Callbacks that need a window or a cell hold it through a LiveRef and test it, since it may be
 * gone by the time they run.
 */
#include "modes/timed/exploreformationNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblySort.h"
#include "modes/timed/NimblyExploreTbl.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

// ---- the formation window ----

void NimblyExploreFormationWuJiang::NimblyBindValue(const std::shared_ptr<FormationWuJiangEx>& data, OnClick onClick) {
  NimblyFormationBaseWuJiang::NimblyBindValue(data, std::move(onClick));
  // The base binding hides the lock marker; a locked slot shows it again with its title.
  if (!isLocked) return;
  SetShown(lockObj.get(), true);
  SetText(title, Localised(kLockedKey));
}

// Registers both window types in one call, the grade window's along with this one's.
void exploreformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<exploreformationNimblyUIManager>("exploreformationNimblyUIManager");
  plat::TypeRegistry::Instance().Register<exploregradeNimblyUIManager>("exploregradeNimblyUIManager");
}

void exploreformationNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  // Cleared first, so that running this again does not append the same slots a second time.
  formationWuJs.clear();
  for (int32_t i = 0; i < kSlots; ++i) {
    plat::SceneObject* s = plat::ui::ObjectAt(o, "objects", static_cast<size_t>(i));
    if (!s) continue;
    auto* slot = s->GetOrAddComponent<NimblyExploreFormationWuJiang>();
    slot->formationPos = i;
    formationWuJs.emplace_back(slot);
  }
  // The slots take indices 0 to 4, so kSlots (5) is the object right after them, the candidate
  // list.
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", kSlots)) list = l->GetOrAddComponent<NimblyFormationWuJiangList>();
  Base::NimblyInitOther();
}

// Points the inherited formationWuJiangs and wuJiangList at the components gathered in
// NimblyInitOther, so that has to run first; otherwise both stay empty.
void exploreformationNimblyUIManager::LoadTemplateValues() {
  formationWuJiangs.clear();
  for (const auto& s : formationWuJs) formationWuJiangs.emplace_back(s.get());
  wuJiangList = list.get();
}

void exploreformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  onFight = p.size() > 0 ? BoxedValuesAction::From(p[0]) : nullptr;
  // A count outside the slots is clamped: 7 becomes 5 and -1 becomes 0. A missing or non-int32
  // value also gives 0, which locks all the slots below.
  wuJiangCount = p.size() > 1 && p[1].IsInt32() ? std::clamp(p[1].AsInt32(), 0, kSlots) : 0;
  // Shared, because the reply handler and the bind step both need to call the one moved-in
  // function.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyHttpWrapper* h = Holder();
  if (!h) return (*done)();
  plat::LiveRef<exploreformationNimblyUIManager> self(this);
  h->NimblyLoadExploreFormation(
      [self, done](std::shared_ptr<FormationResp<FormationWuJiangEx>> info) {
        exploreformationNimblyUIManager* w = self.get();
        if (!w) return (*done)();
        // An empty reply becomes an empty formation, so LoadValue gets an object rather than null.
        w->formationInfo = info ? info : std::make_shared<FormationResp<FormationWuJiangEx>>();
        auto bind = [self, done] {
          if (exploreformationNimblyUIManager* me = self.get()) {
            // The flags are set before LoadValue because the slot's NimblyBindValue reads
            // isLocked. With a count of 3, slots 0 to 2 are open and 3 and 4 are locked.
            for (size_t i = 0; i < me->formationWuJs.size(); ++i)
              if (NimblyExploreFormationWuJiang* s = me->formationWuJs[i].get())
                s->isLocked = static_cast<int32_t>(i) >= me->wuJiangCount;
            me->LoadValue(me->formationInfo);
          }
          (*done)();
        };
        // The row asset is cached before binding, as the candidate rows are built from it. Without
        // a cache the binding runs at once, so the opening still finishes.
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(bind), {NimblyFormationWuJiangList::kRowAsset});
        else
          bind();
      },
      nullptr);
}

// Returns a copy, and an empty list while no formation has been loaded, so callers need no null
// test.
std::vector<std::string> exploreformationNimblyUIManager::PlacedNames() const {
  return formationInfo ? formationInfo->formationWuJiangs : std::vector<std::string>{};
}

// True means the candidate can't be placed: it is empty, locked, or the formation is full. With a
// count of 3, a candidate is skipped once three names are placed.
bool exploreformationNimblyUIManager::isSkipSelect(const Entry& entry) {
  return !entry || entry->isLock || static_cast<int32_t>(PlacedNames().size()) >= wuJiangCount;
}

// The fight value is ignored; the button depends on the number of names alone and needs exactly
// wuJiangCount of them.
void exploreformationNimblyUIManager::LoadFightBtn(int64_t) {
  formation_base::SetFightButton(fightBtn.get(), static_cast<int32_t>(PlacedNames().size()) == wuJiangCount);
}

// Unlocked entries come first, and within each group the higher fight does. An unlocked 400, an
// unlocked 300 and a locked 500 end up in that order.
void exploreformationNimblyUIManager::SortWuJiangList(std::vector<Entry>& entries) {
  const auto order = NimblySort<Entry>::By(
      [](const Entry& a, const Entry& b) { return a->isLock == b->isLock ? 0 : (a->isLock ? 1 : -1); },
      [](const Entry& a, const Entry& b) {
        // An entry without its general counts as fight 0 and so sinks to the end of its group.
        const int64_t fa = a->wuJiangEx && a->wuJiangEx->wuJiang ? FightOf(*a->wuJiangEx->wuJiang) : 0;
        const int64_t fb = b->wuJiangEx && b->wuJiangEx->wuJiang ? FightOf(*b->wuJiangEx->wuJiang) : 0;
        return fa == fb ? 0 : (fa > fb ? -1 : 1);
      });
  // Empty entries are removed before the sort because both comparers dereference their arguments.
  entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
  std::stable_sort(entries.begin(), entries.end(), order.Less());
}

void exploreformationNimblyUIManager::DoFightClick() {
  std::vector<std::string> names = PlacedNames();
  // A count of 0 gets the toast as well, even though an empty formation matches it.
  if (static_cast<int32_t>(names.size()) < wuJiangCount || wuJiangCount <= 0) return Toast(Localised(kSelectKey));
  // Drops names past the count: five names with a count of 3 leave the first three.
  names.resize(static_cast<size_t>(wuJiangCount));
  plat::ValueArray list;
  for (const std::string& n : names) list.emplace_back(n);
  plat::LiveRef<exploreformationNimblyUIManager> self(this);
  // The callback keeps its own copy of the names, so the ones handed on later are the ones sent to
  // the grade window.
  plat::Value back = BoxedAction::Make([self, names] {
    if (exploreformationNimblyUIManager* w = self.get()) w->NimblyOnBack(names);
  });
  NimblyShowWindow(sceneObject(), kGradeWindow, plat::ValueArray{plat::Value(std::move(list)), std::move(back)}, true,
                   nullptr);
}

// Runs from the grade window's success callback, so the current window is normally the grade
// window, and the two steps back are counted from there.
void exploreformationNimblyUIManager::NimblyOnBack(std::vector<std::string> names) {
  UIController* ui = UIController::instance();
  plat::SceneObject* current = ui ? ui->CurrentWindowObject() : nullptr;
  // Copied into the closure because the callback runs after the return, when this window's fields
  // may no longer exist.
  auto fight = onFight;
  NimblyReturnBack(current ? current : sceneObject(), 2, [fight, names = std::move(names)] {
    if (!fight) return;
    plat::ValueArray list;
    for (const std::string& n : names) list.emplace_back(n);
    fight(plat::ValueArray{plat::Value(std::move(list))});
  });
}

bool exploreformationNimblyUIManager::ShowHint(plat::SceneObject*) const {
  return static_cast<int32_t>(PlacedNames().size()) == wuJiangCount;
}

// ---- the grade window ----

void NimblyExploreGradeItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  desp = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  lockObj = plat::ui::ObjectAt(o, "objects", 0);
  clickWrapper = widget_steps::ClickAt(o, 0);
}

void NimblyExploreGradeItemProp::NimblyBindValue(int32_t g, std::function<void(int32_t)> onClick) {
  grade = g;
  onGradeNimblyClick = std::move(onClick);
  if (OnClickWrapper* w = clickWrapper.get()) {
    plat::LiveRef<NimblyExploreGradeItemProp> self(this);
    // Grade and callback are read from the component at click time, so a rebound cell acts on its
    // latest values.
    w->onClick = [self](plat::SceneObject*) {
      NimblyExploreGradeItemProp* p = self.get();
      if (p && p->onGradeNimblyClick) p->onGradeNimblyClick(p->grade);
    };
  }
  SetText(desp, StringFormatArgs(Localised(kHourKey), NimblyExploreGradeTbl::getHour(g)));
  if (plat::ui::Sprite* s = icon.get()) {
    s->SetSpriteName(NimblyExploreGradeTbl::getLogo(g));
    s->MakePixelPerfect();
  }
  const int32_t need = NimblyExploreGradeTbl::getUnlockLevel(g);
  // Reaching the needed level is enough: with a need of 30, level 29 is locked and level 30 is
  // open. The title of a locked cell gives the level needed instead of the grade's name.
  const bool locked = formation_base::PlayerLevel() < need;
  SetShown(lockObj.get(), locked);
  SetText(title, locked ? StringFormatArgs(Localised(kUnlockKey), need) : NimblyExploreGradeTbl::getTitle(g));
}

const UIHandlers& exploregradeNimblyUIManager::Handlers() const {
  using W = exploregradeNimblyUIManager;
  // Built on the first call and then reused; it extends the base window's handlers with the close
  // button.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void exploregradeNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  props.clear();
  for (size_t i = 0; i < 3; ++i)
    if (plat::SceneObject* c = plat::ui::ObjectAt(sceneObject(), "objects", i))
      props.emplace_back(c->GetOrAddComponent<NimblyExploreGradeItemProp>());
}

void exploregradeNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<exploregradeNimblyUIManager> self(this);
  // A click on the shade closes the window the same way as the close button.
  formation_base::BindShadeClick([self] {
    if (exploregradeNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

void exploregradeNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  wuJiangs = TextsAt(p, 0);
  // Without a second parameter this stays empty, and a successful start then runs nothing.
  updateValue = p.size() > 1 ? BoxedAction::From(p[1]) : nullptr;
  NimblyLoadValue();
  onFinished();
}

void exploregradeNimblyUIManager::NimblyLoadValue() {
  plat::LiveRef<exploregradeNimblyUIManager> self(this);
  // Grades count from 1 while cells count from 0, so cells 0, 1 and 2 stand for grades 1, 2 and 3.
  for (size_t i = 0; i < props.size(); ++i)
    if (NimblyExploreGradeItemProp* p = props[i].get())
      p->NimblyBindValue(static_cast<int32_t>(i + 1), [self](int32_t grade) {
        if (exploregradeNimblyUIManager* w = self.get()) w->NimblyOnItemNimblyClick(grade);
      });
}

void exploregradeNimblyUIManager::NimblyOnItemNimblyClick(int32_t grade) {
  // A locked grade is ignored: its cell shows the level needed.
  if (formation_base::PlayerLevel() < NimblyExploreGradeTbl::getUnlockLevel(grade)) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<exploregradeNimblyUIManager> self(this);
  h->NimblyStartExplore(
      grade, wuJiangs,
      [self](bool success) {
        exploregradeNimblyUIManager* w = self.get();
        // Success alone moves on, through the callback given by the formation window. After a
        // refusal this window stays open and another grade can be tried.
        if (w && success && w->updateValue) w->updateValue();
      },
      nullptr);
}

void exploregradeNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
