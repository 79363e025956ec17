/*
 * Runs the tutorial overlay: it loads guides and their steps from tables, merges them with the
 * progress reply, and picks the step that fits the window in front. ChangeWindow starts the flow:
 * it chooses a guide, then a chain of frame-by-frame routines finds the step's target, collects
 * clickable widgets and hints one at a time. A hint shows a copy of the widget under a click
 * catcher; onClick marks the target finished, reports a finished step and then runs the real
 * click. The routines share currentGuideItem, currentGuideSteps, currentHint and isHint, so a
 * window change must stop them and clear these.
 */
#include "meta/tutorial/NimblyNewGuideController.h"

#include <algorithm>
#include <string_view>

#include "core/AudioManager.h"
#include "core/DataUtils.h"
#include "core/SceneUtils.h"
#include "generals/NimblyYaoShuiPropItem.h"
#include "login/GenSDKHelper.h"
#include "meta/tutorial/NimblyNewGuideHelpler.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/media/Particles.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CampaignRequests.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/MyUIGrid.h"
#include "ui/NimblyUIDialog.h"
#include "ui/OnClickWrapper.h"
#include "ui/ScaleManager.h"
#include "ui/UIController.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"
#include "ui/UIPageItem.h"

namespace {

using plat::SceneObject;
using RT = ResTableContainer;

// The cell as an integer (surrounding white space and a sign allowed), else 0.
int32_t Int(std::string_view s) { return LocalUtils::Utils::TryParse(s, int32_t{0}); }
// Parses twice with different fallbacks: "7" gives 7 both times and is an integer, while "abc"
// gives 0 and 1 and is not. A single parse could not tell a failed cell from a real 0.
bool IsInt(std::string_view s) {
  return LocalUtils::Utils::TryParse(s, int32_t{0}) == LocalUtils::Utils::TryParse(s, int32_t{1});
}

// The step table's columns, in the order the row is read.
enum StepColumn { kWindowName, kObjName, kHintCond, kHint, kReturnStep, kCount, kPause, kSub, kDialogName, kSkipReset,
                  // kColumns stands last so that it equals the number of columns, 12; InitGuide
                  // compares the row size with it.
                  kSound, kDoAction, kColumns };
const std::vector<std::string>& StepColumns() {
  // The names must stay in the order of StepColumn, because StepOf picks each cell by its enum
  // position. A column added to one list has to be added at the same place in the other.
  static const std::vector<std::string> columns = {
      RT::guideStep_windowName, RT::guideStep_objName,    RT::guideStep_hintCond,   RT::guideStep_hint,
      RT::guideStep_returnStep, RT::guideStep_count,      RT::guideStep_pause,      RT::guideStep_sub,
      RT::guideStep_dialogName, RT::guideStep_skipReset,  RT::guideStep_sound,      RT::guideStep_doAction};
  return columns;
}

// Expects a row of kColumns cells, which the caller has checked. The owner is kept as a raw
// pointer; it stays valid while the guide lives, since moving the shared pointer into guideList
// does not move the guide.
std::shared_ptr<GuideItem> StepOf(const std::vector<std::string>& cells, const std::string& key, Guide* owner) {
  auto item = std::make_shared<GuideItem>();
  item->step = Int(key);
  item->parent = owner;
  item->windowName = cells[kWindowName];
  item->objName = cells[kObjName];
  item->hintCond = cells[kHintCond];
  item->hint = cells[kHint];
  item->returnStep = Int(cells[kReturnStep]);
  item->count = Int(cells[kCount]);
  item->pause = cells[kPause] == "1";
  // A "sub" cell of "3" selects the third child. A cell such as "abc" becomes the operation
  // argument instead, and count is cleared, so a container found that way offers all its children.
  if (IsInt(cells[kSub])) {
    item->sub = Int(cells[kSub]);
  } else {
    item->dataName = cells[kSub];
    item->count = 0;
  }
  item->dialogName = cells[kDialogName];
  item->skipReset = cells[kSkipReset] == "1";
  item->sound = cells[kSound];
  item->doAction = cells[kDoAction];
  return item;
}

// An empty list counts as finished, so a condition poll with no targets ends at once.
bool AllFinished(const std::vector<std::shared_ptr<NimblyGuideStepItem>>& targets) {
  return std::all_of(targets.begin(), targets.end(), [](const auto& t) { return t->finished; });
}

// The first component T on the object or an active descendant, depth first; null when none (and
// for an inactive object).
template <class T>
T* FirstActiveInChildren(SceneObject* o) {
  // An inactive object ends the search for its whole subtree, so hidden parts of a cell do not
  // become targets.
  if (!o || !o->activeInHierarchy()) return nullptr;
  if (T* t = o->GetComponent<T>()) return t;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (T* t = FirstActiveInChildren<T>(o->GetChild(i))) return t;
  return nullptr;
}

bool IsGrid(const SceneObject* o) { return o->GetComponent<plat::ui::Grid>() || o->GetComponent<MyUIGrid>(); }

// The click of an event receiver, a click wrapper or a tab item on the object itself (in that
// order); none when it carries none.
WidgetClick OwnClick(SceneObject* o) {
  // The first match wins, so an object with both an event receiver and a wrapper is clicked
  // through the receiver.
  if (auto* e = o->GetComponent<UIEvent>()) return {WidgetClick::Kind::Event, e};
  if (auto* w = o->GetComponent<OnClickWrapper>()) return {WidgetClick::Kind::Wrapper, w};
  if (auto* t = o->GetComponent<UIPageItem>()) return {WidgetClick::Kind::Tab, t};
  return {};
}

// A copy of the object's tree under parent (the components a layout can carry).
SceneObject* CopyUnder(const SceneObject* source, SceneObject* parent) {
  // Copies by exporting the tree to a layout and instantiating that under the new parent. A
  // failure at either stage is logged, and callers test the result for null.
  std::string error;
  auto layout = plat::ui::LayoutTemplate::FromJson(plat::ui::LayoutTemplate::Export(source), source->name(), &error);
  plat::ui::LayoutResult made = layout ? layout->Instantiate(parent) : plat::ui::LayoutResult{nullptr, error};
  if (!made) plat::EngineLog::Error("tutorial: no copy of " + source->name() + ": " + made.error);
  return made.root;
}

template <class T>
void DestroyOn(SceneObject* o) {
  if (T* c = o->GetComponent<T>()) plat::Destroy(c);
}

plat::Clock& GameClock() { return plat::Engine::Current().clock(); }

}  // namespace

// The casts rely on kind_ naming the real type of the component, so the two must be set together,
// as OwnClick and addObj do.
void WidgetClick::operator()() const {
  plat::Component* c = component_.get();
  if (!c) return;
  switch (kind_) {
    case Kind::Event:
      static_cast<UIEvent*>(c)->OnUiClick();
      return;
    case Kind::Wrapper:
      static_cast<OnClickWrapper*>(c)->OnClick();
      return;
    case Kind::Tab:
      static_cast<UIPageItem*>(c)->OnUiClick();
      return;
    case Kind::None:
      return;
  }
}

// ---- life ----

void NimblyNewGuideController::AfterAwake() {
  SceneObject* o = sceneObject();
  // The list positions are a contract with the window's layout: reordering its objects would swap
  // the arrow, the bubble and the other parts.
  arrow = plat::ui::ObjectAt(o, "objects", 0);
  hint = plat::ui::ObjectAt(o, "objects", 1);
  parent = plat::ui::ObjectAt(o, "objects", 2);
  window = plat::ui::ObjectAt(o, "objects", 3);
  shadow = plat::ui::ObjectAt(o, "objects", 4);
  hintLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  if (SceneObject* w = window.get())
    if (SceneObject* catcher = w->Find(kClickCatcher)) ClicBtnPanel = catcher->GetComponent<plat::ui::Panel>();
  Hide();
  if (ObjectCache* cache = ObjectCache::instance()) {
    // The load may finish after the controller is gone, so the callback holds a live reference. It
    // also leaves an existing template alone, so a second load does not make another one.
    plat::LiveRef<NimblyNewGuideController> self(this);
    cache->CacheAssets(true, kFxGroup, nullptr, [self] {
      NimblyNewGuideController* c = self.get();
      ObjectCache* oc = ObjectCache::instance();
      if (!c || !oc || c->fxTemplate.get() || !oc->IsCached(kHandFx)) return;
      c->fxTemplate = oc->CreateObject(kHandFx, false, c->sceneObject());
    }, {kHandFx});
  }
}

// Without this, a controller destroyed during a pausing hint would leave the game clock at 0.
void NimblyNewGuideController::OnDestroy() { RestoreTime(); }

// ---- loading ----

void NimblyNewGuideController::InitGuide() {
  // Everything that refers to the old guides is dropped before loading, since steps point back to
  // their guide by raw pointer. Tasks stop first so that none resumes on a cleared step.
  StopStepTasks();
  Hide();
  Recycle();
  guideList.clear();
  currentGuideSteps.clear();
  currentGuide.reset();
  currentGuideItem.reset();
  currentHint.reset();
  isInClick = false;
  auto table = RT::GetTable(RT::guide);
  if (!table) return;
  auto keys = table->GetCol(RT::guide_index);
  if (!keys) return;
  for (const std::string& key : *keys) {
    auto guide = std::make_shared<Guide>();
    guide->index = Int(key);
    const auto skip = table->Get(key, guide_skipUnfinished);
    // The two flags have opposite defaults: a missing cell or any text but "0" turns
    // skipUnFinished on, while only "1" turns skilServer on.
    guide->skipUnFinished = !skip || *skip != "0";
    const auto skipServer = table->Get(key, guide_skipServer);
    guide->skilServer = skipServer && *skipServer == "1";
    auto steps = RT::GetTable("guide_" + key);  // the store logs a missing table
    auto stepKeys = steps ? steps->GetCol(RT::guideStep_step) : std::nullopt;
    if (steps && (!stepKeys || stepKeys->empty()))
      plat::EngineLog::Error("tutorial: the step table guide_" + key + " has no steps; guide " + key + " is left out");
    // A guide without a step table is skipped here; one with an empty table passes, gets no steps
    // and is dropped by the check after the loop.
    if (!stepKeys) continue;
    for (const std::string& stepKey : *stepKeys) {
      auto row = steps->GetRow(stepKey, StepColumns());
      // StepOf indexes the cells unchecked, so a short row must not get through.
      if (!row || row->size() != kColumns) continue;
      auto item = StepOf(*row, stepKey, guide.get());
      // Progress and the resume rule look steps up by number, so a second step with the same
      // number could not be reached by either.
      const bool twice = std::any_of(guide->steps.begin(), guide->steps.end(),
                                     [&](const auto& s) { return s->step == item->step; });
      if (twice) {
        plat::EngineLog::Error("tutorial: guide " + key + " names step " + std::to_string(item->step) +
                               " twice; the first is kept");
        continue;
      }
      guide->steps.push_back(std::move(item));
    }
    if (guide->steps.empty()) continue;
    // The rest of the code takes list position as playing order. Numbers are compared as integers,
    // so rows "10", "2", "1" become 1, 2, 10.
    std::stable_sort(guide->steps.begin(), guide->steps.end(), [](const auto& a, const auto& b) { return a->step < b->step; });
    guideList.push_back(std::move(guide));
  }
}

// ---- progress ----

std::shared_ptr<NimblyGuideListPB> NimblyNewGuideController::TransToPB() const {
  // Builds a fresh snapshot of all loaded guides, not just the current one, so later changes to
  // the flags do not alter a list already handed over.
  auto list = std::make_shared<NimblyGuideListPB>();
  for (const auto& g : guideList) {
    auto pb = std::make_shared<GuidePB>();
    pb->index = g->index;
    pb->finished = g->isFinished;
    for (const auto& s : g->steps) {
      auto step = std::make_shared<GuideItemPB>();
      step->step = s->step;
      step->finished = s->finished;
      pb->steps.push_back(std::move(step));
    }
    list->guides.push_back(std::move(pb));
  }
  return list;
}

// The reply overrides the local flags of the guides and steps it names. Unknown numbers and null
// entries are skipped, and steps it leaves out keep their local flag.
void NimblyNewGuideController::MergeProgress(const NimblyGuideListPB& reply) {
  for (const auto& pb : reply.guides) {
    if (!pb) continue;
    auto g = std::find_if(guideList.begin(), guideList.end(), [&](const auto& x) { return x->index == pb->index; });
    if (g == guideList.end()) continue;
    Guide& guide = **g;
    guide.isFinished = pb->finished;
    guide.unlockLevel = pb->unlockLevel;
    guide.unlockLevelId = pb->unlockLevelId;
    for (const auto& s : pb->steps) {
      if (!s) continue;
      auto step = std::find_if(guide.steps.begin(), guide.steps.end(), [&](const auto& x) { return x->step == s->step; });
      if (step != guide.steps.end()) (*step)->finished = s->finished;
    }
    // This has to follow the assignment from the reply, which would otherwise overwrite it.
    if (guide.skilServer) guide.isFinished = true;
  }
}

// Exactly one route is taken without a session holder: onError runs at once and no progress is
// merged or checked.
void NimblyNewGuideController::CheckGuide(std::function<void()> onFinished, std::function<void()> onError) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("tutorial: no session holder; the progress check goes on with the local progress");
    if (onError) onError();
    return;
  }
  plat::LiveRef<NimblyNewGuideController> self(this);
  holder->NimblyCheckGuide(
      TransToPB(),
      [self, onFinished = std::move(onFinished)](std::shared_ptr<NimblyGuideListPB> reply) {
        NimblyNewGuideController* c = self.get();
        if (!c) return;
        if (reply) c->MergeProgress(*reply);
        // A null reply still leads here, so the local progress is settled either way. onFinished
        // comes last and sees guides already completed or rewound.
        for (const auto& g : c->guideList) check(*g, true);
        if (onFinished) onFinished();
      },
      std::move(onError));
}

// Settles a partly done guide: it is either completed at once or unlocked and moved to the step
// where it should resume. Finished guides and guides with no finished step are left untouched.
void NimblyNewGuideController::check(Guide& guide, bool skipUnfinished) {
  auto& steps = guide.steps;
  if (guide.isFinished || std::none_of(steps.begin(), steps.end(), [](const auto& s) { return s->finished; })) return;
  if (guide.skipUnFinished && skipUnfinished) {
    for (auto& s : steps) s->finished = true;
    guide.isFinished = true;
    return;
  }
  guide.isUnlocked = true;
  // The last step before the first unfinished one decides the resume point through its returnStep.
  // If the very first step is unfinished there is no such step, and the flags stay as they are.
  const auto pending = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return !s->finished; });
  if (pending == steps.end() || pending == steps.begin()) return;
  const size_t i = static_cast<size_t>(pending - steps.begin());
  const int32_t back = steps[i - 1]->returnStep;
  const auto target = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s->step == back; });
  if (target == steps.end()) return;
  const size_t j = static_cast<size_t>(target - steps.begin());
  // Going back: with steps 1 and 2 of 4 done and step 2 returning to 1, i is 2 and j is 0, so
  // steps 1 and 2 are reopened, except those with skipReset.
  if (j <= i - 1) {
    for (size_t k = j; k <= i - 1; ++k)
      if (!steps[k]->skipReset) steps[k]->finished = false;
    return;
  }
  const size_t last = steps.size() - 1;
  // Going forward: with steps 1 and 2 of 5 done and step 2 pointing to 4, step 3 is marked
  // finished and step 4 comes next. If the goal is the last step, that step and the guide are
  // finished too.
  const size_t m = std::min(j, last);
  for (size_t k = i; k < m; ++k) steps[k]->finished = true;
  if (m == last) {
    steps[last]->finished = true;
    guide.isFinished = true;
  }
}

// Without a helper no guide counts as unlocked, so checkUnLock takes none.
bool NimblyNewGuideController::isUnlocked(const Guide& guide) const {
  return guideHelper && guideHelper->checkUnlock(guide.index, guide.unlockLevel, guide.unlockLevelId);
}

int32_t NimblyNewGuideController::CurrentGuideID() const { return currentGuide ? currentGuide->index : 0; }

// ---- choosing the guide and its step ----

bool NimblyNewGuideController::hasUnlockedButUnFinished() {
  // A current guide alone decides the answer; the others are not searched, even when it is
  // finished. ChangeWindow then goes on to checkUnLock, which replaces or clears it.
  if (currentGuide) return currentGuide->isUnlocked && !currentGuide->isFinished;
  for (const auto& g : guideList) {
    if (!g->isUnlocked || g->isFinished) continue;
    // The check may complete the guide on the spot, which is why isFinished is tested again before
    // the guide is taken.
    check(*g, true);
    if (!g->isFinished) {
      currentGuide = g;
      return true;
    }
  }
  return false;
}

// Takes the first new guide in table order whose opening step, or the step its returnStep points
// to, runs in this window. The callback runs whether or not a guide was found.
void NimblyNewGuideController::checkUnLock(const std::string& windowName, const std::function<void()>& onFinished) {
  std::shared_ptr<Guide> taken;
  int32_t skipTo = 0;  // the first step's returnStep when the guide starts at that position
  for (const auto& g : guideList) {
    if (g->isUnlocked || g->isFinished || g->steps.empty()) continue;
    const GuideItem& first = *g->steps.front();
    const int32_t r = first.returnStep;
    const int32_t n = static_cast<int32_t>(g->steps.size());
    // Here returnStep is a position counted from 1: with 3, the third step's window may match too.
    // Position 1 is left out because the opening step has just been compared.
    int32_t fit = -1;
    if (first.windowName == windowName) fit = 0;
    else if (r >= 2 && r <= n && g->steps[static_cast<size_t>(r - 1)]->windowName == windowName) fit = r;
    if (fit < 0 || !isUnlocked(*g)) continue;
    taken = g;
    skipTo = fit;
    break;
  }
  if (taken) {
    // For skipTo 3 this finishes positions 0 and 1, so the guide starts at its third step. For 0
    // the loop does not run.
    for (int32_t k = 0; k <= skipTo - 2; ++k) taken->steps[static_cast<size_t>(k)]->finished = true;
    currentGuide = taken;
    taken->isUnlocked = true;
    // False keeps a guide that was just started past its opening steps from being completed at
    // once by skipUnFinished.
    check(*taken, false);
  } else {
    currentGuide.reset();
  }
  if (onFinished) onFinished();
}

// The first unfinished step decides: it is returned if it belongs to this window. Otherwise a jump
// to its returnStep is tried, but only on a window change and only if that step belongs to this
// window.
std::shared_ptr<GuideItem> NimblyNewGuideController::checkItem(const std::string& windowName, bool isChangeWindow) {
  if (!currentGuide) return nullptr;
  auto& steps = currentGuide->steps;
  const int32_t n = static_cast<int32_t>(steps.size());
  for (int32_t k = 0; k < n; ++k) {
    GuideItem& s = *steps[static_cast<size_t>(k)];
    if (s.finished) continue;
    if (s.windowName == windowName) return steps[static_cast<size_t>(k)];
    if (!isChangeWindow) return nullptr;
    const int32_t r = s.returnStep;
    if (r == k + 1 || r < 1 || r > n || steps[static_cast<size_t>(r - 1)]->windowName != windowName) return nullptr;
    // A first step with returnStep 3 finishes positions 0 and 1 and yields the third step. A third
    // step with returnStep 1 reopens positions 0 to 2, except those with skipReset, and yields the
    // first.
    if (r - 1 > k) {
      for (int32_t p = k; p <= r - 2; ++p) steps[static_cast<size_t>(p)]->finished = true;
    } else {
      for (int32_t p = r - 1; p <= k; ++p)
        if (!steps[static_cast<size_t>(p)]->skipReset) steps[static_cast<size_t>(p)]->finished = false;
    }
    return steps[static_cast<size_t>(r - 1)];
  }
  return nullptr;
}

// ---- the window change and the step search ----

void NimblyNewGuideController::ChangeWindow(UIManager* w) {
  Hide();
  Recycle();
  currentGuideSteps.clear();
  currentGuideItem.reset();
  currentHint.reset();
  manager = w;
  winName = w && w->sceneObject() ? w->sceneObject()->name() : std::string();
  StopStepTasks();
  if (hasUnlockedButUnFinished()) {
    doRefresh(true);
  } else {
    checkUnLock(winName, [this] { doRefresh(true); });
  }
}

void NimblyNewGuideController::StopStepTasks() {
  for (const char* task : {kStepSearch, kGridWait, kConditionTask, kHintTask}) StopRoutine(task);
}

void NimblyNewGuideController::doRefresh(bool isChangeWindow) {
  // The hint task is not stopped here; DoHint replaces it when the next hint begins.
  for (const char* task : {kStepSearch, kGridWait, kConditionTask}) StopRoutine(task);
  StartRoutine(kStepSearch, RefreshGuide(isChangeWindow));
}

// Looks for an object first and falls back to a window operation. An object already due for
// destruction is passed over, as it would be gone when the target is used.
SceneObject* NimblyNewGuideController::FindTarget(const GuideItem& item) {
  UIManager* w = manager.get();
  SceneObject* root = w ? w->sceneObject() : nullptr;
  if (!root) return nullptr;
  if (!item.objName.empty())
    if (SceneObject* o = root->Find(item.objName); o && !o->destroyPending()) return o;
  if (item.objName.find('/') != std::string::npos) return nullptr;
  return w->Handlers().Locate(*w, item.objName, item.dataName);
}

plat::Routine NimblyNewGuideController::RefreshGuide(bool isChangeWindow) {
  currentGuideItem = checkItem(winName, isChangeWindow);
  currentGuideSteps.clear();
  const std::shared_ptr<GuideItem> item = currentGuideItem;
  if (!item) co_return;
  // A live reference is needed because the object can be destroyed during the frame between
  // finding and using it.
  plat::LiveRef<SceneObject> found;
  // There is no time limit: a target that appears late is still found, and a missing one is looked
  // for until the task is stopped.
  for (;;) {
    found = FindTarget(*item);
    co_yield plat::NextFrame();  // the target waits one more frame, a missing one one frame to the next look
    if (found.get()) break;
  }
  if (CollectTargets(found.get())) checkHintable();
}

// True tells the caller that collecting is done and hinting may start. False means there is no
// step, or that RefreshGridHint has taken over and will call checkHintable itself.
bool NimblyNewGuideController::CollectTargets(SceneObject* obj) {
  const std::shared_ptr<GuideItem> item = currentGuideItem;
  if (!item) return false;
  if (IsGrid(obj)) {
    // Only a step with a condition waits for an empty grid to fill; without one, no target is
    // collected and nothing is hinted.
    if (!item->hintCond.empty() && obj->childCount() == 0) {
      StartRoutine(kGridWait, RefreshGridHint(plat::LiveRef<SceneObject>(obj)));
      return false;
    }
  } else if (WidgetClick click = OwnClick(obj)) {
    addStep(obj, std::move(click));
    PublishTargets();
    return true;
  }
  TakeChildren(obj);
  return true;
}

plat::Routine NimblyNewGuideController::RefreshGridHint(plat::LiveRef<SceneObject> grid) {
  for (;;) {
    co_yield plat::NextFrame();
    SceneObject* g = grid.get();
    if (!g) co_return;
    if (g->childCount() == 0) continue;
    TakeChildren(g);
    checkHintable();
    co_return;
  }
}

void NimblyNewGuideController::TakeChildren(SceneObject* obj) {
  // With sub 3 and five children the one at index 2 is taken. With only two children the choice
  // falls back to the first ones by count.
  const int32_t sub = currentGuideItem ? currentGuideItem->sub : 0;
  if (sub < 1 || obj->childCount() < static_cast<size_t>(sub)) addChildren(obj);
  else addObj(obj->GetChild(static_cast<size_t>(sub - 1)));
  PublishTargets();
}

void NimblyNewGuideController::addChildren(SceneObject* obj) {
  size_t n = obj->childCount();
  const int32_t count = currentGuideItem ? currentGuideItem->count : 0;
  // A count of 2 takes the first two of five children. The clamp to 0 comes before the cast, since
  // a negative number would turn into a huge unsigned one.
  if (count != 0) n = std::min(n, static_cast<size_t>(std::max(count, 0)));
  collected_.reserve(n);
  for (size_t i = 0; i < n; ++i) addObj(obj->GetChild(i));
}

// The target is the object that carries the click, possibly deep inside the child, not the child
// itself. A receiver anywhere in the tree goes before a wrapper nearer the top, and a child with
// neither nor a tab item is left out.
void NimblyNewGuideController::addObj(SceneObject* child) {
  using Kind = WidgetClick::Kind;
  if (auto* e = FirstActiveInChildren<UIEvent>(child)) return addStep(e->sceneObject(), {Kind::Event, e});
  if (auto* w = FirstActiveInChildren<OnClickWrapper>(child)) return addStep(w->sceneObject(), {Kind::Wrapper, w});
  if (auto* t = FirstActiveInChildren<UIPageItem>(child)) return addStep(t->sceneObject(), {Kind::Tab, t});
}

void NimblyNewGuideController::addStep(SceneObject* obj, WidgetClick click) {
  collected_.push_back(NimblyGuideStepItem{plat::LiveRef<SceneObject>(obj), std::move(click), false});
}

void NimblyNewGuideController::PublishTargets() {
  // the targets of one collection share one block: each keeps it alive
  auto block = std::make_shared<std::vector<NimblyGuideStepItem>>(std::move(collected_));
  // A moved-from vector has no guaranteed content, so it is cleared before the next collection
  // uses it.
  collected_.clear();
  currentGuideSteps.reserve(currentGuideSteps.size() + block->size());
  // Each pointer addresses one element but owns the whole block, so the block must not grow or
  // shrink after this.
  for (NimblyGuideStepItem& t : *block) currentGuideSteps.emplace_back(block, &t);
}

// ---- hinting ----

void NimblyNewGuideController::checkHintable() {
  const std::shared_ptr<GuideItem> item = currentGuideItem;
  if (!item) return;
  if (item->hintCond.empty()) {
    for (const auto& t : currentGuideSteps)
      if (!t->finished) return Hint(t);
    return;
  }
  StopRoutine(kConditionTask);
  StartRoutine(kConditionTask, checkCondHint());
}

plat::Routine NimblyNewGuideController::checkCondHint() {
  // Remembers the targets already hinted in this run by address, for comparison only. A hint
  // waiting for its object to become active has not set isHint yet, and without the list it would
  // be restarted each frame.
  std::vector<const NimblyGuideStepItem*> hinted;
  for (;;) {
    co_yield plat::NextFrame();
    if (isHint) continue;
    if (AllFinished(currentGuideSteps)) co_return;
    UIManager* w = manager.get();
    const GuideItem* item = currentGuideItem.get();
    if (!w || !item) continue;
    // the condition is looked up once a frame; a missing one holds for no target
    const UIHandlers::Handler* cond = w->Handlers().Find(item->hintCond);
    if (!cond || cond->shape != UIHandlers::Shape::Condition) continue;
    for (size_t i = 0; i < currentGuideSteps.size(); ++i) {
      // The copy keeps the target alive while the condition, which is a window operation, runs.
      const std::shared_ptr<NimblyGuideStepItem> t = currentGuideSteps[i];
      if (t->finished || !cond->condition(*w, t->clickObj.get())) continue;
      if (std::find(hinted.begin(), hinted.end(), t.get()) == hinted.end()) {
        hinted.push_back(t.get());
        Hint(t);
      }
      // The scan ends at the first target whose condition holds, even one already hinted, so later
      // targets wait until it is finished.
      break;
    }
  }
}

void NimblyNewGuideController::Hint(const std::shared_ptr<NimblyGuideStepItem>& target) {
  if (!target) return;
  // The guard keeps the saved speed intact: a speed of 1.5 is stored once, whereas pausing again
  // would store 0 and time would not resume. Pausing here also covers the dialogue before the
  // hint.
  if (currentGuideItem && currentGuideItem->pause && !timePaused_) {
    timeScale = GameClock().timeScale();
    GameClock().SetTimeScale(0);
    timePaused_ = true;
  }
  const std::shared_ptr<GuideItem> item = currentGuideItem;
  NimblyUIDialog* dialog = NimblyUIDialog::instance();
  if (!item || item->dialogName.empty() || item->dialoged || !dialog) return DoHint(target);
  // The step's dialogue plays before its first hint only, also when the player has seen it; the
  // speaker "player" is the first general of the main formation.
  std::string general;
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    if (const auto& formation = h->BattleFormation(); formation && !formation->wuJiangs.empty())
      general = formation->wuJiangs.front();
  plat::LiveRef<NimblyNewGuideController> self(this);
  dialog->Debate(item->dialogName, nullptr, [self, item, target] {
    item->dialoged = true;
    NimblyNewGuideController* c = self.get();
    // a window change during the dialogue has taken the step away
    if (c && c->currentGuideItem == item) c->DoHint(target);
  }, general, true);
}

// Stacks the overlay relative to the current depth offset: at offset 100 the shadow gets 140, the
// window 141 and the catcher 150, so the catcher stays in front to receive the click.
void NimblyNewGuideController::DoHint(const std::shared_ptr<NimblyGuideStepItem>& target) {
  const int32_t d = UIController::instance() ? UIController::instance()->CalcDepthOffset() : 0;
  if (SceneObject* w = window.get())
    if (auto* p = w->GetComponent<plat::ui::Panel>()) p->depth = d + 41;
  if (plat::ui::Panel* catcher = ClicBtnPanel.get()) catcher->depth = d + 50;
  if (SceneObject* sh = shadow.get())
    if (auto* p = sh->GetComponent<plat::ui::Panel>()) p->depth = d + 40;
  currentHint = target;
  // Stopping the old task first keeps two hints from building copies at the same time.
  StopRoutine(kHintTask);
  StartRoutine(kHintTask, DoHintStep(target));
}

plat::Routine NimblyNewGuideController::DoHintStep(std::shared_ptr<NimblyGuideStepItem> target) {
  const plat::LiveRef<SceneObject> obj = target->clickObj;
  while (obj.get() && !obj.get()->activeInHierarchy()) co_yield plat::NextFrame();
  // Read again after the wait, since the target may have been destroyed meanwhile; then no hint is
  // shown.
  SceneObject* source = obj.get();
  SceneObject* holder = parent.get();
  if (!source || !holder) co_return;
  SceneObject* copy = CopyUnder(source, holder);
  if (!copy) co_return;
  // The copy must not react by itself: its own click would bypass onClick, and the step would not
  // be marked finished.
  DestroyOn<UIEvent>(copy);
  DestroyOn<UIPageItem>(copy);
  DestroyOn<plat::ui::DragScroll>(copy);
  LocalUtils::Utils::SetLayer(copy, holder->layer());
  // The copy has another parent, so it takes the world position to lie over the original.
  copy->SetPosition(source->position());
  copy->SetLocalScale(source->localScale());
  copy->SetActive(true);
  if (SceneObject* fx = fxTemplate.get()) PlayFx(fx, copy);
  // the click catcher takes the copy's place and hit area
  if (SceneObject* catcher = ClicBtnPanel.get() ? ClicBtnPanel.get()->sceneObject() : nullptr) {
    catcher->SetLocalPosition(copy->localPosition());
    if (auto* box = copy->GetComponent<plat::BoxCollider>()) {
      auto* own = catcher->GetOrAddComponent<plat::BoxCollider>();
      own->size = box->size;
      own->center = box->center;
      // The hit area moves to the catcher; left on the copy, it could compete for the same click.
      plat::Destroy(box);
    }
    plat::LiveRef<NimblyNewGuideController> self(this);
    // The catcher is reused for each hint, so the handler is assigned afresh. It holds a live
    // reference and does nothing once the controller is gone.
    catcher->GetOrAddComponent<OnClickWrapper>()->onClick = [self](SceneObject* sender) {
      if (NimblyNewGuideController* c = self.get()) c->onClick(sender);
    };
  }
  if (auto* potion = copy->GetComponent<NimblyYaoShuiPropItem>()) potion->HideBtn();
  // The step went away meanwhile: nothing shows, not even the shadow (whose hit area would take
  // every click with no catcher to reach).
  if (!currentGuideItem) {
    plat::Destroy(copy);
    co_return;
  }
  // Placement measures the copy, so it has to follow the position and scale set above.
  PlaceArrow(copy);
  LocalUtils::Utils::SetActive(shadow.get(), true);
  if (!currentGuideItem->sound.empty()) PlaySound(currentGuideItem->sound);
  if (plat::ui::Label* l = hintLabel.get()) l->SetText(currentGuideItem->hint);
  Show();
  EnableButton(copy);
}

// ---- the overlay's placement ----

std::optional<NimblyNewGuideController::Bounds> NimblyNewGuideController::Range(SceneObject* obj) {
  if (!obj) return std::nullopt;
  const std::vector<plat::ui::Widget*> widgets = obj->GetComponentsInChildren<plat::ui::Widget>(true);
  if (widgets.empty()) return std::nullopt;
  Bounds b;
  const plat::ui::Corners first = widgets.front()->worldCorners();
  b.min = first[0];
  b.max = first[2];
  for (const plat::ui::Widget* w : widgets) {
    const plat::ui::Corners c = w->worldCorners();
    b.min.x = std::min(b.min.x, c[0].x);
    b.min.y = std::min(b.min.y, c[0].y);
    b.max.x = std::max(b.max.x, c[2].x);
    b.max.y = std::max(b.max.y, c[2].y);
  }
  return b;
}

namespace {
// Falls back to 1 without a scale manager, so interface units then equal world units.
float InterfaceScale() { return ScaleManager::instance() ? ScaleManager::instance()->Scale() : 1.0f; }
// The shift along one axis that keeps a span of `size` centred at `center` inside [-half, half]:
// in interface units, ending 5 units inside the edge.
float EdgeShift(float center, float size, int half, float s) {
  const float h = static_cast<float>(half);
  // With center 900, size 200, half 960 and scale 1 the span ends at 1000; the shift is -45, which
  // puts the end at 955. This side is tested first, so a span too wide for both is fitted to it.
  if (center + size / 2 > h) return (h - center - size / 2) / s - 5;
  if (center - size / 2 < -h) return (-h - center + size / 2) / s + 5;
  return 0;
}
}  // namespace

// Combines the target's centre with the bubble's own height, as the bubble is to sit level with
// the target and only needs shifting near an edge.
float NimblyNewGuideController::calcYOffset(plat::Vec3 center) const {
  const std::optional<Bounds> b = Range(hint.get());
  if (!b) return 0;
  return EdgeShift(center.y, b->max.y - b->min.y, plat::Screen::Current().height() / 2, InterfaceScale());
}

float NimblyNewGuideController::calcXOffset(plat::Vec3 center) const {
  const std::optional<Bounds> b = Range(hint.get());
  if (!b) return 0;
  return EdgeShift(center.x, b->max.x - b->min.x, plat::Screen::Current().width() / 2, InterfaceScale());
}

// At scale 1, a 600 by 400 target is case 1, and a 200 by 400 one is case 2 left of the middle and
// 3 otherwise. A height of 300 or less gives case 4 below the middle and 5 from the middle up.
int NimblyNewGuideController::PlacementCase(const Bounds& b, float s) {
  const float w = b.max.x - b.min.x;
  const float h = b.max.y - b.min.y;
  const float mx = (b.min.x + b.max.x) / 2;
  const float my = (b.min.y + b.max.y) / 2;
  if (h > 300 * s && w > 500 * s) return 1;
  if (h > 300 * s) return mx < 0 ? 2 : 3;
  return my < 0 ? 4 : 5;
}

// Places the arrow beside the target, on the side facing the middle of the screen, and the bubble
// beyond the arrow. A target too large for that gets the arrow near its own centre.
void NimblyNewGuideController::PlaceArrow(SceneObject* copy) {
  const std::optional<Bounds> range = Range(copy);
  if (!range) {
    plat::EngineLog::Warning("tutorial: the hinted " + copy->name() + " holds no widget; no arrow is placed");
    return;
  }
  const float s = InterfaceScale();
  const plat::Vec3 m{(range->min.x + range->max.x) / 2, (range->min.y + range->max.y) / 2,
                     (range->min.z + range->max.z) / 2};
  const float w = range->max.x - range->min.x;
  const float h = range->max.y - range->min.y;
  const int placement = PlacementCase(*range, s);
  float angle = 0;
  plat::Vec3 at = m;
  plat::Vec3 bubble;  // from the arrow, in interface units
  switch (placement) {
    case 1:
      angle = 90;
      at = {m.x, m.y - 20 * s, m.z};
      bubble = {0, 61, 0};
      break;
    case 2:
      angle = 0;
      at = {m.x + w / 2 + 30 * s, m.y, m.z};
      bubble = {135, calcYOffset(m), 0};
      break;
    case 3:
      angle = 180;
      at = {m.x - w / 2, m.y - 20 * s, m.z};
      bubble = {-135, calcYOffset(m), 0};
      break;
    // A low target has the arrow above it: at scale 1, centre y -200 and height 100 put the arrow
    // at -130 and the bubble at -69.
    case 4:
      angle = 90;
      at = {m.x, m.y + h / 2 + 20 * s, m.z};
      bubble = {calcXOffset(m), 61, 0};
      break;
    default:
      angle = 270;
      at = {m.x, m.y - h / 2 - 20 * s, m.z};
      bubble = {calcXOffset(m), -61, 0};
      break;
  }
  plat::EngineLog::Info("tutorial: hint placement " + std::to_string(placement));
  if (SceneObject* a = arrow.get()) {
    a->SetEulerAngles({0, 0, angle});
    a->SetPosition(at);
  }
  // The bubble offset is in interface units, so it is scaled before being added to the arrow's
  // world position.
  if (SceneObject* bub = hint.get()) bub->SetPosition({at.x + bubble.x * s, at.y + bubble.y * s, at.z});
}

void NimblyNewGuideController::PlayFx(SceneObject* effectTemplate, SceneObject* copy) const {
  if (!effectTemplate || !copy) return;
  // The effect becomes a child of the copy, so Recycle removes both together.
  SceneObject* fx = CopyUnder(effectTemplate, copy);
  if (!fx) return;
  fx->SetLocalPosition({0, 0, 0});
  fx->SetLocalEulerAngles({0, 0, 0});
  fx->SetLocalScale({1, 1, 1});
  LocalUtils::Utils::SetLayer(fx, copy->layer());
  const plat::ui::Panel* panel = copy->GetComponentInParent<plat::ui::Panel>(true);
  // The queue is set relative to the enclosing panel so that the effect draws after the panel's
  // early entries; the constant serves when there is no panel.
  const int32_t queue = (panel ? panel->startingRenderQueue + 100 : kNoPanelQueue);
  auto setQueue = [](plat::Renderer* r, int32_t q) {
    // A renderer without materials is given one, as there would otherwise be nothing to carry the
    // queue.
    if (r->sharedMaterials().empty()) r->SetSharedMaterial(std::make_shared<plat::Material>());
    for (const auto& mat : r->materials()) mat->renderQueue = q;
  };
  std::vector<plat::ParticleSystem*> particles;
  fx->ForEachDescendant([&](SceneObject* o) {
    if (auto* ps = o->GetComponent<plat::ParticleSystem>()) {
      // Particle objects are set aside because their start size must be scaled as well as their
      // queue set.
      particles.push_back(ps);
      return;
    }
    if (auto* r = o->GetComponent<plat::Renderer>()) setQueue(r, queue);
  });
  const float s = InterfaceScale();
  for (plat::ParticleSystem* ps : particles) {
    ps->startSize *= s;
    if (auto* r = ps->sceneObject()->GetComponent<plat::Renderer>()) setQueue(r, queue);
  }
  // Activated last, so the effect starts with its queue and particle size already in place.
  fx->SetActive(true);
}

void NimblyNewGuideController::EnableButton(SceneObject* obj) {
  if (!obj) return;
  if (auto* button = obj->GetComponentInChildren<plat::ui::Button>(true)) button->SetButtonEnabled(true);
}

// Loading may take time, so playback happens in the callback, which owns a copy of the name and
// looks up the cache again.
void NimblyNewGuideController::PlaySound(const std::string& sound) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  // a sound that does not load leaves the hint silent
  cache->CacheAssets(false, kSoundGroup, nullptr, [sound] {
    ObjectCache* c = ObjectCache::instance();
    if (c && c->IsCached(sound))
      if (AudioManager* audio = AudioManager::instance()) audio->PlayUI(sound);
  }, {sound});
}

void NimblyNewGuideController::Show() {
  // isHint also holds back checkCondHint, so no second target is hinted while one is on screen.
  isHint = true;
  LocalUtils::Utils::SetActive(window.get(), true);
  LocalUtils::Utils::SetActive(shadow.get(), true);
}

// Hiding also gives game time back, so no route that removes the overlay leaves the game paused.
void NimblyNewGuideController::Hide() {
  isHint = false;
  LocalUtils::Utils::SetActive(window.get(), false);
  LocalUtils::Utils::SetActive(shadow.get(), false);
  RestoreTime();
}

void NimblyNewGuideController::Recycle() {
  SceneObject* p = parent.get();
  if (!p) return;
  // Goes from the last child to the first, so a removal does not shift the indexes still to come.
  for (size_t i = p->childCount(); i > 0; --i) plat::Destroy(p->GetChild(i - 1));
}

// The flag makes repeated calls harmless, and Hide and OnDestroy can both call it. The engine test
// covers destruction while the engine itself is shutting down.
void NimblyNewGuideController::RestoreTime() {
  if (!timePaused_) return;
  timePaused_ = false;
  if (plat::Engine::Exists()) GameClock().SetTimeScale(timeScale);
}

// ---- the guided click ----

void NimblyNewGuideController::onClick(SceneObject*) {
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kSoundGroup, false);
  // isInClick blocks re-entry, since the real click run by doClick can lead back here before it
  // returns.
  if (!currentGuideItem || !currentHint || isInClick) return;
  isInClick = true;
  currentHint->finished = true;
  if (AllFinished(currentGuideSteps)) {
    const std::shared_ptr<GuideItem> item = currentGuideItem;
    // The step is marked and reported before the real click, because that click may open another
    // window, whose step search must already see it as finished.
    item->finished = true;
    const std::string windowName = item->windowName;
    OnGuideItemFinished(*item);
    doClick();
    isInClick = false;
    // If the click has already brought in a step of another window, that window's own search is
    // left alone. Otherwise the next step is looked for, without returnStep jumps as the window
    // has not changed.
    if (!currentGuideItem || currentGuideItem->windowName == windowName) doRefresh(false);
    return;
  }
  doClick();
  isInClick = false;
  // Steps with a condition need no call here: their polling task is still running and goes on once
  // isHint is false.
  if (currentGuideItem && currentGuideItem->hintCond.empty()) checkHintable();
}

// Completes the guide once its last open step is done and logs that event. Guides with skilServer
// end here; for others the whole progress list is sent, not just this step.
void NimblyNewGuideController::OnGuideItemFinished(GuideItem& item) {
  Guide* guide = item.parent;
  if (!guide) return;
  if (std::all_of(guide->steps.begin(), guide->steps.end(), [](const auto& s) { return s->finished; })) {
    guide->isFinished = true;
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->LogCompletedTutorialEvent(guide->index);
  }
  if (guide->skilServer) return;
  if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->NimblyGuideStepFinished(TransToPB());
}

void NimblyNewGuideController::doClick() {
  // Local copies keep the step and target alive, as the click may call ChangeWindow, which clears
  // the members.
  const std::shared_ptr<GuideItem> item = currentGuideItem;
  const std::shared_ptr<NimblyGuideStepItem> target = currentHint;
  if (item && item->pause) RestoreTime();
  Hide();
  Recycle();
  // Hide has just cleared isHint; it is set again so that the condition poll starts no new hint
  // while the click runs.
  isHint = true;
  // A named operation replaces the widget's own click even if the window is gone, in which case
  // nothing runs.
  if (item && !item->doAction.empty()) {
    if (UIManager* w = manager.get()) w->Handlers().Act(*w, item->doAction, target ? target->clickObj.get() : nullptr);
  } else if (target && target->onClick) {
    target->onClick();
  }
  isHint = false;
}
