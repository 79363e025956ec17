/*
 * Shows granted rewards in a popup and handles its two buttons. The static entry points all go
 * through Open, which reuses the caller's popup or loads and creates one, calls NimblyShow and
 * then stores the caller's callbacks. NimblyShow binds the buttons, picks one of two lists by the
 * number of fight souls, fills it and may open a showcase of generals. Hiding leaves the object
 * and its fields in place, so storeType and lastShowcase are rebuilt on every show.
 */
#include "ui/NimblyReceivedItemView.h"

#include <algorithm>

#include "core/Format.h"
#include "core/PresentationDelegate.h"
#include "core/SceneUtils.h"
#include "core/UIDelegate.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DFxContainer.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

namespace {

// Without a UIController the offset is 3, which gives a new popup panel depth 2 and text and list
// depth 3.
int32_t DepthOffset() {
  UIController* c = UIController::instance();
  return c ? c->CalcDepthOffset() : 3;
}

// The list's scroll view panel.
plat::ui::Panel* ListPanel(NimblyReceivedItemScrollList* list) {
  if (!list) return nullptr;
  auto* view = list->sceneObject()->GetComponentInChildren<plat::ui::ScrollView>(true);
  return view ? view->panel() : nullptr;
}

}  // namespace

// Fills the refs that NimblyShow and the handlers read, so it has to run before the first show. A
// part the asset lacks leaves its ref empty, which is why the methods below test each ref before
// use.
void NimblyReceivedItemView::SetUp() {
  plat::SceneObject* o = sceneObject();
  panel = At<plat::ui::Panel>(o, "panels", 0);
  textPanel = At<plat::ui::Panel>(o, "panels", 1);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) itemList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) fightSoulList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) sureBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 1)) storeBtnNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
  if (auto* fx = o->GetComponent<UI3DFxContainer>()) {
    if (fx->ui3dFx.size() > 0) leftFX = fx->ui3dFx[0];
    if (fx->ui3dFx.size() > 1) rightFX = fx->ui3dFx[1];
  }
  if (plat::SceneObject* f = o->Find("Panel/flarex/flarex")) skeleton = f->GetComponent<plat::ui::SkeletonAnimation>();
}

// Clears the cache group that Open filled. NimblyHide does not lead here, so a hidden popup keeps
// its group for the next show.
void NimblyReceivedItemView::OnDestroy() {
  if (ObjectCache* c = ObjectCache::instance()) c->ClearGroup(kGroup, false);
}

// Both paths end in NimblyShow followed by keep, so the callbacks are stored only after the
// rewards are drawn. Only a newly created popup is handed to onFinished; a reused one is already
// known to the caller. When the cache is absent or the instance cannot be made, an error is logged
// and none of the callbacks run.
void NimblyReceivedItemView::Open(plat::SceneObject* parent, plat::SceneObject* viewObj, const Items& items,
                                  const Names& names, Created onFinished, Keep keep) {
  if (viewObj) {
    viewObj->SetActive(true);
    NimblyReceivedItemView* view = viewObj->GetComponent<NimblyReceivedItemView>();
    if (!view) view = viewObj->AddComponent<NimblyReceivedItemView>();
    // The last argument is false because a reused popup keeps the panel depths it got when it was
    // created.
    view->NimblyShow(items, names, false, false);
    keep(view);
    return;
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("ui_win_receiveditemview: no asset cache");
    return;
  }
  // The parent is held by a live reference and the rewards by copy, since the callback may run
  // after the caller has returned. If the parent is gone by then, the popup is still created, just
  // without being attached.
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  cache->CacheAssets(false, kGroup, nullptr,
                     [parentRef, items, names, onFinished = std::move(onFinished), keep = std::move(keep)] {
                       ObjectCache* c = ObjectCache::instance();
                       plat::SceneObject* obj = c ? c->CreateObject(kAssetName, true) : nullptr;
                       if (!obj) {
                         plat::EngineLog::Error("ui_win_receiveditemview: no instance");
                         return;
                       }
                       if (plat::SceneObject* p = parentRef.get()) LocalUtils::Utils::MakeRelation(obj, p, true);
                       obj->SetActive(true);
                       NimblyReceivedItemView* view = obj->AddComponent<NimblyReceivedItemView>();
                       view->NimblyShow(items, names, false, true);
                       keep(view);
                       if (onFinished) onFinished(obj);
                     },
                     std::vector<std::string>{kAssetName, kItemAsset});
}

// The close callback runs from the close button, after the popup has been hidden.
void NimblyReceivedItemView::ShowReceivedItemView(plat::SceneObject* parent, plat::SceneObject* viewObj, const Items& items,
                                                  const Names& allWuJiangNames, Created onFinished,
                                                  Action OnCloseNimblyClickMethed, bool) {
  Open(parent, viewObj, items, allWuJiangNames, std::move(onFinished),
       [close = std::move(OnCloseNimblyClickMethed)](NimblyReceivedItemView* v) { v->Delegate_CloseClickMethed = close; });
}

// A call with five arguments resolves to this overload, because the other one requires its close
// callback. The otherShow action runs inside NimblyHide, before the popup is deactivated, and not
// from the button handler.
void NimblyReceivedItemView::ShowReceivedItemView(plat::SceneObject* parent, plat::SceneObject* viewObj, const Items& items,
                                                  const Names& allWuJiangNames, Created onFinished, bool,
                                                  Action otherShow) {
  Open(parent, viewObj, items, allWuJiangNames, std::move(onFinished),
       [hide = std::move(otherShow)](NimblyReceivedItemView* v) { v->otherShow = hide; });
}

void NimblyReceivedItemView::ShowRecivedItemViewAndSetBtnEvent(plat::SceneObject* parent, plat::SceneObject* viewObj,
                                                               const Items& items, const Names& allWuJiangNames,
                                                               Created onFinished, Action OnCloseNimblyClickMethed,
                                                               Action OnStoreNimblyClickMethed, bool) {
  Open(parent, viewObj, items, allWuJiangNames, std::move(onFinished),
       [close = std::move(OnCloseNimblyClickMethed), store = std::move(OnStoreNimblyClickMethed)](NimblyReceivedItemView* v) {
         v->Delegate_CloseClickMethed = close;
         v->Delegate_StoreClickMethed = store;
       });
}

// Repeated generals stay as separate entries, and only the first can be new. For rewards
// wujiang_a, wujiang_a, wujiang_b with wujiang_b already owned, the flags are true, false, false.
// The owned names must predate this grant, or every general would count as old.
std::vector<std::shared_ptr<NimblyShowWuJiangItem>> NimblyReceivedItemView::BuildShowcase(const Items& items,
                                                                                          const Names& owned) {
  std::vector<std::shared_ptr<NimblyShowWuJiangItem>> out;
  for (const NimblyRewardItemPtr& r : items) {
    if (!r || !r->itemName.starts_with("wujiang_")) continue;
    auto e = std::make_shared<NimblyShowWuJiangItem>();
    e->itemName = r->itemName;
    e->star = ResTableFullNameWrapper::GetIntItem("actor", r->itemName, "initialstar");
    bool earlier = false;
    for (const auto& o : out) earlier = earlier || o->itemName == r->itemName;
    e->isNew = !earlier && std::find(owned.begin(), owned.end(), r->itemName) == owned.end();
    out.push_back(std::move(e));
  }
  return out;
}

// Draws the rewards from scratch, for a new popup as well as a reused one. The depth offset is
// read once at the top, so the panels and the list are placed relative to the same value.
void NimblyReceivedItemView::NimblyShow(const Items& items, const Names& allWuJiangNames, bool, bool isDepthChange) {
  const int32_t offset = DepthOffset();
  if (UIDelegate::ResetAnchor) UIDelegate::ResetAnchor(sceneObject());
  if (isDepthChange) {
    // The background panel goes one below the texts and the list: an offset of 10 gives 9 for the
    // panel and 10 for the other two.
    if (plat::ui::Panel* p = panel.get()) p->depth = offset - 1;
    if (plat::ui::Panel* p = textPanel.get()) p->depth = offset;
  }
  NimblyBindValue(items);
  // Counts reward entries, not their amounts: one fight soul entry with count 10 adds 1. Four
  // entries still use the normal list, and the fifth switches to the fight-soul list.
  int fightSouls = 0;
  for (const NimblyRewardItemPtr& r : items) {
    if (!r) continue;
    if (r->count <= 0) plat::EngineLog::Warning(StringFormatArgs("received item {0} with count {1}", r->itemName, r->count));
    if (r->itemName.starts_with("fightsoul_")) ++fightSouls;
  }
  const bool soulList = fightSouls > kFightSoulListAbove;
  NimblyReceivedItemScrollList* shown = soulList ? fightSoulList.get() : itemList.get();
  NimblyReceivedItemScrollList* other = soulList ? itemList.get() : fightSoulList.get();
  // A reused popup may have shown the other list last time, so that one is switched off on every
  // show.
  if (other) other->sceneObject()->SetActive(false);
  if (shown) {
    shown->sceneObject()->SetActive(true);
    // The list gets its own copy of the vector, so the caller's items cannot be reordered or
    // padded by it.
    Items copy = items;
    shown->UpdateList(copy, 0, false);
    shown->Reposition();
    if (isDepthChange)
      if (plat::ui::Panel* p = ListPanel(shown)) p->depth = offset;
  }
  // A second show within the same frame would otherwise leave two routines waiting, the older one
  // possibly for the list that is now hidden.
  StopRoutine("ShowFx");
  StartRoutine("ShowFx", ShowFx(soulList));
  lastShowcase.clear();
  // The showcase belongs to the normal list only; with the fight-soul list lastShowcase stays
  // empty and no window opens.
  if (!soulList) lastShowcase = BuildShowcase(items, allWuJiangNames);
  if (!lastShowcase.empty()) {
    plat::ValueArray entries;
    for (const auto& e : lastShowcase) entries.emplace_back(e);
    // The window receives one argument, the complete list of entries, hence the array wrapped in
    // another array.
    if (UIController* c = UIController::instance())
      c->ShowWindow(c->CurrentWindowObject(), kShowcase, plat::ValueArray{plat::Value(std::move(entries))}, true, nullptr);
  }
  // The celebration starts over, once, on every show; a skeleton that holds no animation yet plays
  // the asset's default one.
  if (plat::ui::SkeletonAnimation* a = skeleton.get()) {
    std::string name = a->AnimationName(0);
    a->SetAnimation(0, name.empty() ? std::string(kCelebration) : name, false);
  }
}

// Lays out the shown list a second time, one frame after the Reposition in NimblyShow. The list is
// looked up after the wait, so the null test applies to the moment it is used.
plat::Routine NimblyReceivedItemView::ShowFx(bool isFightSoul) {
  co_yield plat::NextFrame();
  NimblyReceivedItemScrollList* list = isFightSoul ? fightSoulList.get() : itemList.get();
  if (list) list->Reposition();
}

plat::Routine NimblyReceivedItemView::DelayClose() {
  co_yield plat::WaitSeconds(2);
  NimblyHide();
}

// Wires the buttons and decides whether the shop button appears. The handlers hold a live
// reference instead of a bare this, so a click that arrives after the view is gone does nothing.
void NimblyReceivedItemView::NimblyBindValue(const Items& items) {
  plat::LiveRef<NimblyReceivedItemView> self(this);
  if (OnClickWrapper* w = sureBtnNimblyClick.get())
    w->onClick = [self](plat::SceneObject* s) {
      if (NimblyReceivedItemView* v = self.get()) v->OnCloseBtnNimblyClick(s);
    };
  if (OnClickWrapper* w = storeBtnNimblyClick.get())
    w->onClick = [self](plat::SceneObject* s) {
      if (NimblyReceivedItemView* v = self.get()) v->OnStoreBtnNimblyClick(s);
    };
  // Cleared first, or a reused popup would still offer the shop of its previous rewards.
  storeType.clear();
  for (const NimblyRewardItemPtr& r : items) {
    if (!r) continue;
    if (PresentationDelegate::logUnlockedAchievementItem) PresentationDelegate::logUnlockedAchievementItem(r->itemName);
    const std::string& n = r->itemName;
    // The first shop currency in reward order decides: money_wz followed by money_jjc gives "wz".
    // With no match the string stays empty, which hides the button below.
    if (n.starts_with("money_jjc")) storeType = "jjc";
    else if (n.starts_with("money_gcbz")) storeType = "gcbz";
    else if (n.starts_with("money_wz")) storeType = "wz";
    if (!storeType.empty()) break;
  }
  if (OnClickWrapper* w = storeBtnNimblyClick.get()) w->sceneObject()->SetActive(!storeType.empty());
}

// otherShow runs first, while the popup is still active; the effects are stopped before the object
// is switched off.
void NimblyReceivedItemView::NimblyHide() {
  if (otherShow) otherShow();
  if (UI3DFX* f = leftFX.get()) f->Stop();
  if (UI3DFX* f = rightFX.get()) f->Stop();
  sceneObject()->SetActive(false);
}

// Hiding comes before the callback, so the caller's code runs with the popup already inactive.
void NimblyReceivedItemView::OnCloseBtnNimblyClick(plat::SceneObject*) {
  NimblyHide();
  if (Delegate_CloseClickMethed) Delegate_CloseClickMethed();
}

// Opening the shop takes two steps: return to the home window, then move on to the store from
// there. The caller's store callback runs in either case, even when there is no shop type or no
// current window.
void NimblyReceivedItemView::OnStoreBtnNimblyClick(plat::SceneObject* sender) {
  if (!storeType.empty()) {
    UIController* c = UIController::instance();
    plat::SceneObject* current = c ? c->CurrentWindowObject() : nullptr;
    UIManager* win = current ? current->GetComponent<UIManager>() : nullptr;
    if (win) {
      // The shop name is copied so that the continuation does not depend on this view, whose
      // storeType may have changed or which may be gone by then.
      const std::string shop = storeType;
      plat::LiveRef<plat::SceneObject> senderRef(sender);
      win->NimblyReturnHome(sender, [shop, senderRef] {
        // The current window is looked up again because win was the window being left; the store
        // has to be opened from the one that is current now.
        UIController* ctrl = UIController::instance();
        plat::SceneObject* home = ctrl ? ctrl->CurrentWindowObject() : nullptr;
        if (UIManager* h = home ? home->GetComponent<UIManager>() : nullptr)
          h->NimblyTransTo(senderRef.get(), kStore, plat::ValueArray{plat::Value(shop)}, false, nullptr);
      });
    }
  }
  if (Delegate_StoreClickMethed) Delegate_StoreClickMethed();
}
