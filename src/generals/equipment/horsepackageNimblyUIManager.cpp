/*
 * Runs the horse bag window: it asks the server for horses and souls, keeps both in one store and
 * shows the current tab's cells in a grid with a detail pane. Data takes one path: the store is
 * filled or edited, the current tab's cells are taken from it, NimblyInitValue sorts and binds
 * them, and OnItemNimblyClick fills the pane. The compound and decompose actions work on
 * currentItem, which that last step sets. The widgets have to be bound by NimblyInitOther before
 * the opening's answer arrives, or there is no grid to fill.
 */
#include "generals/equipment/horsepackageNimblyUIManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/NimblySort.h"
#include "generals/equipment/NimblyBagRewards.h"
#include "generals/equipment/NimblyHorseBagSteps.h"
#include "generals/equipment/NimblyHorsePackageList.h"
#include "generals/equipment/NimblyPackageBottomView.h"
#include "generals/horses/HorseCommands.h"
#include "generals/horses/HorseTables.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Horses.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using Cell = NimblyHorsePackageItem;
using W = horsepackageNimblyUIManager;

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("horsepackageNimblyUIManager"); }

void W::NimblySortList(NimblyHorsePackageItems& cells, NimblyETABTYPE type) {
  // The second key counts only on a tie of the first: a horse of level 12 with 3 stars comes
  // before one of level 10 with 5.
  const auto order = type == Horse ? NimblySort<NimblyHorsePackageItemPtr>::By(&Cell::ByLevel, &Cell::ByStar)
                                   : NimblySort<NimblyHorsePackageItemPtr>::By(&Cell::ByReadiness, &Cell::ByStar,
                                                                              &Cell::ByCount);
  std::sort(cells.begin(), cells.end(), order.Less());
}

const UIHandlers& W::Handlers() const {
  // Built once, on the first call, and shared by all windows of this class; it starts from the
  // base's table and adds this window's handlers to it.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OncompoundNimblyClick)
                                      .NIMBLY_ON(W, OndecomposeNimblyClick)
                                      .NIMBLY_ON(W, OnSureDecomposeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseDecomposeBtnNimblyClick);
  return table;
}

// ---- set-up and opening ----

void W::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  // The callbacks below can outlive the window, so they capture this live reference instead of a
  // bare pointer and do nothing once it is empty.
  plat::LiveRef<W> self(this);
  auto slot = [o](size_t i) { return ObjectAt(o, "layout", i); };
  // Cleared first, so that a layout without the slot leaves the reference empty; later uses test
  // for that and skip the grid.
  packageContentList = nullptr;
  if (plat::SceneObject* g = slot(kGrid)) {
    auto* list = g->GetOrAddComponent<NimblyHorsePackageList>();
    list->OnDetailNimblyClick([self](const NimblyHorsePackageItemPtr& cell) {
      if (W* w = self.get()) w->OnItemNimblyClick(cell);
    });
    packageContentList = list;
  }
  horseRewardList = nullptr;
  if (plat::SceneObject* r = slot(kPreview)) horseRewardList = r->GetOrAddComponent<NimblyReceivedItemScrollList>();
  soul = slot(kSoulMark);
  compoundBtn = slot(kCompound);
  decomposeBtn = slot(kDecompose);
  sureDecompose = slot(kSureDecompose);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  title = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  count = At<plat::ui::Label>(o, "labels", 2);
  desc = At<plat::ui::Label>(o, "labels", 3);
  pageTable = At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* tab) {
      if (W* w = self.get()) w->NimblyOnPageChanged(index, tab);
    };
  // The confirmation panel: the stretch area, close and cancel hide it; sure decomposes.
  auto wrap = [&](size_t i, void (W::*handler)(plat::SceneObject*)) -> OnClickWrapper* {
    // A missing click widget gives null, and its field then stays empty while the other buttons
    // are still wired.
    OnClickWrapper* c = widget_steps::ClickAt(o, i);
    if (c)
      c->onClick = [self, handler](plat::SceneObject* sender) {
        if (W* w = self.get()) (w->*handler)(sender);
      };
    return c;
  };
  onStretchNimblyClick = wrap(0, &W::OnCloseDecomposeBtnNimblyClick);
  onCloseBtnNimblyClick = wrap(1, &W::OnCloseDecomposeBtnNimblyClick);
  onSureBtnNimblyClick = wrap(2, &W::OnSureDecomposeBtnNimblyClick);
  onCancelBtnNimblyClick = wrap(3, &W::OnCloseDecomposeBtnNimblyClick);
  bottomList = ObjectAt(o, "bars", 0);
  packageHint = ObjectAt(o, "hints", 0);
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  plat::LiveRef<W> self(this);
  // The callback is moved into shared ownership because the closures that carry it are copied on
  // their way through the request and the asset loading.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  horses::Send(horse_commands::checkHorse, std::make_shared<ServerAccept>(),
               [self, done](std::shared_ptr<NimblyCheckHorseResp> resp) {
                 if (!self || !resp) return;
                 auto cached = [self, done, resp] {
                   // Tested a second time because the window may have closed while the cell asset
                   // was loading.
                   W* w = self.get();
                   if (!w) return;
                   NimblyPackageBottomView::NimblyShow(plat::ui::ObjectAt(w->sceneObject(), "panels", 0),
                                                       NimblyEPackageType::Horse);
                   // The type has to match the cells before NimblyInitValue runs, since the sort
                   // order is picked from currentType. The finishing callback comes last, when the
                   // list is already bound.
                   w->currentType = Horse;
                   w->kept.KeepHorses(resp->horses);
                   w->currentItems = w->kept.HorseCells();
                   w->NimblyInitValue();
                   w->LoadHint();
                   (*done)();
                 };
                 ObjectCache* cache = ObjectCache::instance();
                 // Without an object cache there is nothing to preload, so the opening goes on at
                 // once.
                 if (!cache) return cached();
                 cache->CacheAssets(nullptr, cached, {kCellAsset});
               });
}

void W::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  if (NimblyHorsePackageList* list = packageContentList.get()) list->Reposition();
}

void W::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

// ---- tabs and the list ----

void W::NimblyOnPageChanged(int32_t index, plat::SceneObject*) {
  if (index == kHorseTab) currentType = Horse;
  else if (index == kSoulTab) currentType = HorseSoul;
  // Runs for an unknown index too: the current tab is then bound again and the selection returns
  // to its first cell.
  NimblyUpdateValue();
}

void W::NimblyUpdateValue() {
  if (currentType == HorseSoul && !initedSoul) {
    // Asked once per window: a second show of the tab while the answer is on its way waits for it.
    if (soulAsked_) return;
    // Two flags are needed: this one marks the question as sent and blocks a second one, while
    // initedSoul is set by the answer and lets later shows read the kept souls directly.
    soulAsked_ = true;
    plat::LiveRef<W> self(this);
    horses::Send(horse_commands::checkHorseSoul, std::make_shared<ServerAccept>(),
                 [self](std::shared_ptr<NimblyCheckHorseSoulResp> resp) {
                   W* w = self.get();
                   if (!w || !resp) return;
                   w->initedSoul = true;
                   w->kept.KeepSouls(resp->horseSouls);
                   // The player may have gone back to the horses while the answer was on its way.
                   // The souls are kept for the next visit, but the grid on show is left alone.
                   if (w->currentType != HorseSoul) return;
                   w->currentItems = w->kept.SoulCells();
                   w->NimblyInitValue();
                 });
    return;
  }
  // The cells are taken from the store again each time, so edits made by compound and decompose
  // replies show up here.
  currentItems = currentType == HorseSoul ? kept.SoulCells() : kept.HorseCells();
  NimblyInitValue();
}

void W::NimblyInitValue() {
  // Sorting has to come before the binding and the choice below, so that the cell chosen is the
  // one the grid shows first.
  NimblySortList(currentItems, currentType);
  if (NimblyHorsePackageList* list = packageContentList.get()) {
    list->UpdateList(currentItems, 0, false);
    list->Reposition();
  }
  // An empty tab passes null, which clears currentItem and empties the pane, so no action can run
  // on a cell of the previous tab.
  OnItemNimblyClick(currentItems.empty() ? nullptr : currentItems.front());
}

void W::ShowEmpty() {
  for (auto* l : {&desc, &level, &title, &count}) SetText(*l, std::string());
  if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(std::string());
  SetShown(soul.get(), false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), -1, false);
  SetShown(compoundBtn.get(), false);
  SetShown(decomposeBtn.get(), false);
}

void W::OnItemNimblyClick(const NimblyHorsePackageItemPtr& cell) {
  currentItem = cell;
  // The grid's padding cells are not marked as checked, though a click on one still becomes
  // currentItem and empties the pane.
  if (cell && !cell->IsEmpty())
    if (NimblyHorsePackageList* list = packageContentList.get()) list->NimblyCheckedValue(cell);
  // Leaving here keeps the table lookups below away from a kind that is not known.
  if (!cell || !cell->IsKnown()) return ShowEmpty();
  const std::string& kind = cell->horseName;
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyHorseTbl::Get(kind, NimblyHorseTbl::atlasName),
                                      NimblyHorseTbl::Get(kind, NimblyHorseTbl::icon), false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), cell->star, false);
  SetText(title, NimblyHorseTbl::Get(kind, NimblyHorseTbl::horseChName));
  SetText(desc, NimblyHorseTbl::Get(kind, NimblyHorseTbl::desp));
  // The two buttons exclude each other: a soul can only be compounded, a horse only decomposed.
  SetShown(compoundBtn.get(), !cell->isHorse);
  SetShown(decomposeBtn.get(), cell->isHorse);
  SetShown(soul.get(), !cell->isHorse);
  if (cell->isHorse) {
    SetText(level, std::to_string(cell->level));
    SetText(count, std::string());
    return;
  }
  SetText(level, std::string());
  // With 3 souls of 10 needed the text reads 3/10, the 3 in red and the rest in dark grey.
  SetText(count, StringFormatArgs(kSoulCount, cell->count, cell->needCount));
  // This sets the button for the chosen soul; the click handler tests CanCompound again by itself.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(compoundBtn.get(), cell->CanCompound());
}

// ---- compound and decompose ----

void W::OncompoundNimblyClick(plat::SceneObject*) {
  const NimblyHorsePackageItemPtr cell = currentItem;
  if (!cell || !cell->CanCompound()) return;
  plat::LiveRef<W> self(this);
  // The kind is captured by value because the player may choose another cell before the reply
  // comes; the reply must edit the kind that was sent.
  horse_bag::SendCompound(cell->horseName, [self, kind = cell->horseName](const NimblyHorseCompoundResp& r) {
    if (W* w = self.get()) {
      w->kept.ApplyCompound(kind, r);
      w->NimblyUpdateValue();
    }
  });
}

void W::OndecomposeNimblyClick(plat::SceneObject*) {
  const NimblyHorsePackageItemPtr cell = currentItem;
  // Compounding needs no such test for a horse, but here a soul or an unknown cell must not open
  // the confirmation panel.
  if (!cell || !cell->isHorse || !cell->IsKnown()) return;
  SetShown(sureDecompose.get(), true);
  // The preview of another horse never stays on show.
  if (NimblyReceivedItemScrollList* list = horseRewardList.get()) list->UpdateList(NimblyBagRewardList(), 0, false);
  plat::LiveRef<W> self(this);
  // The panel is already open when this runs; the list stays empty until the rewards arrive.
  auto show = [self](const NimblyBagRewardList& rewards) {
    if (W* w = self.get())
      if (NimblyReceivedItemScrollList* list = w->horseRewardList.get()) list->UpdateList(rewards, 0, false);
  };
  horse_bag::SendDecomposePreview(cell->horseId, horse_bag::GivenHorse::Last, show);
}

void W::OnSureDecomposeBtnNimblyClick(plat::SceneObject*) {
  // Hidden before the checks, so the panel closes even when the current cell turns out not to be a
  // known horse.
  SetShown(sureDecompose.get(), false);
  const NimblyHorsePackageItemPtr cell = currentItem;
  if (!cell || !cell->isHorse || !cell->IsKnown()) return;
  plat::LiveRef<W> self(this);
  // The id travels with the request, so the reply is applied to the horse that was sent, whatever
  // is selected by then. The update afterwards rebuilds the list and chooses its first cell.
  horse_bag::SendDecompose(cell->horseId, false, [self, id = cell->horseId](const NimblyHorseDecomposeResp& r) {
    if (W* w = self.get()) {
      w->kept.ApplyDecompose(id, r);
      w->NimblyUpdateValue();
    }
  });
}

void W::OnCloseDecomposeBtnNimblyClick(plat::SceneObject*) { SetShown(sureDecompose.get(), false); }
