// The bag window: its set-up from the layout slots, the opening and the way out. The pages, the
// grid's rebuild and the selection are in packageNimblyUIManagerPages.cpp, the item actions in
// packageNimblyUIManagerActions.cpp, the horse page in packageNimblyUIManagerHorses.cpp.
#include "generals/equipment/packageNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/NimblyMainSceneLoader.h"
#include "generals/equipment/NimblyHorsePackageList.h"
#include "generals/equipment/NimblyPackageContentList.h"
#include "generals/equipment/NimblyPackageCountPanels.h"
#include "generals/equipment/NimblyPackageLeftInfoProp.h"
#include "generals/equipment/PackageChooseRewardList.h"
#include "generals/horses/HorseTalentCustomWindow.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/Bag.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/UIPageTable.h"

void packageNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<packageNimblyUIManager>("packageNimblyUIManager");
}

// ---- set-up ----

const UIHandlers& packageNimblyUIManager::Handlers() const {
  using W = packageNimblyUIManager;
  // Built on the first call and kept for all windows of this class. The base's table is the
  // starting point, so its handlers remain available next to those listed here; a new click
  // handler of this window has to be added to the chain to be part of the table.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSellBtnNimblyClick)
                                      .NIMBLY_ON(W, OnconfirmSellNimblyClick)
                                      .NIMBLY_ON(W, OnsellDetailCloseNimblyClick)
                                      .NIMBLY_ON(W, OnStretchNimblyClick)
                                      .NIMBLY_ON(W, OnUseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBatchUseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnconfirmBatchUseNimblyClick)
                                      .NIMBLY_ON(W, OnuseDetailCloseNimblyClick)
                                      .NIMBLY_ON(W, OnuseStretchNimblyClick)
                                      .NIMBLY_ON(W, OnSureChooseRewardNimblyClick)
                                      .NIMBLY_ON(W, OnCloseChooseRewardNimblyClick)
                                      .NIMBLY_ON(W, OnReceiveHorseTalentBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseHorseTalentBtnNimblyClick)
                                      .NIMBLY_ON(W, OncompoundNimblyClick)
                                      .NIMBLY_ON(W, OndecomposeNimblyClick)
                                      .NIMBLY_ON(W, OnSureDecomposeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseDecomposeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBatchDecomposeNimblyClick)
                                      .NIMBLY_ON(W, OnSureBatchDecomposeNimblyClick)
                                      .NIMBLY_ON(W, OnCloseChooseBtnNimblyClick);
  return table;
}

// Finds the window's parts by their layout slot, adds the component each list or panel needs and
// hooks up the callbacks. Parts are optional: a missing one leaves its reference empty. No items
// are requested here; that happens in NimblyDoInitShow.
void packageNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  const auto* lists = o->GetComponent<plat::ui::WidgetLists>();
  // Without a widget list the count is 0, so the lookup below fails its range test and never
  // touches the null pointer.
  const size_t slots = lists ? lists->Get("layout").size() : 0;
  // A slot beyond the layout's list stays unbound (its part of the window then does nothing).
  auto slot = [&](int32_t i) -> plat::SceneObject* {
    // The cast turns a negative index into a very large one, so the same comparison refuses it as
    // well.
    return static_cast<size_t>(i) < slots ? lists->ObjectAt("layout", static_cast<size_t>(i)) : nullptr;
  };
  // The list and tab callbacks may run after the window has gone; each asks this live reference
  // for the window first and does nothing if it is empty.
  plat::LiveRef<packageNimblyUIManager> self(this);

  // Each reference is cleared before its slot is looked up, so running the set-up again cannot
  // leave one pointing at a part the layout no longer has.
  packageContentList = nullptr;
  if (plat::SceneObject* g = slot(kGrid)) {
    auto* list = g->GetOrAddComponent<NimblyPackageContentList>();
    list->OnDetailNimblyClick([self](const ItemPtr& item) {
      if (packageNimblyUIManager* w = self.get()) w->OnItemNimblyClick(item);
    });
    packageContentList = list;
  }
  leftProp = nullptr;
  if (plat::SceneObject* p = slot(kLeftInfo)) leftProp = p->GetOrAddComponent<NimblyPackageLeftInfoProp>();
  sellProp = nullptr;
  if (plat::SceneObject* p = slot(kSell)) sellProp = p->GetOrAddComponent<NimblyPackageSellDetailProp>();
  useProp = nullptr;
  // The layout's length decides whether there is a use panel: a list of exactly kNoUsePanel
  // entries or fewer has none, even if the kUse index itself lies inside it.
  if (plat::SceneObject* p = slots > static_cast<size_t>(kNoUsePanel) ? slot(kUse) : nullptr)
    useProp = p->GetOrAddComponent<NimblyPackageUseDetailProp>();
  // The horse parts follow the same rule with their own limit. At kNoHorseParts entries or fewer,
  // each lookup through horse() gives null, so the grid, the reward lists, the decompose panels
  // and the toggles all stay unbound together.
  const bool horseParts = slots > static_cast<size_t>(kNoHorseParts);
  auto horse = [&](int32_t i) { return horseParts ? slot(i) : nullptr; };
  auto toggle = [&](int32_t i) -> plat::ui::Toggle* {
    plat::SceneObject* t = horse(i);
    // Unlike the lists, a toggle is not added when it is absent, so null can mean either a missing
    // slot or an object without the component.
    return t ? t->GetComponent<plat::ui::Toggle>() : nullptr;
  };
  horsePackageContentList = nullptr;
  if (plat::SceneObject* g = horse(kHorseGrid)) {
    auto* list = g->GetOrAddComponent<NimblyHorsePackageList>();
    list->OnDetailNimblyClick([self](const NimblyHorsePackageItemPtr& cell) {
      if (packageNimblyUIManager* w = self.get()) w->OnHorseItemNimblyClick(cell);
    });
    horsePackageContentList = list;
  }
  horseRewardList = nullptr;
  if (plat::SceneObject* r = horse(kHorseRewardList)) horseRewardList = r->GetOrAddComponent<NimblyReceivedItemScrollList>();
  sureDecompose = horse(kSureDecompose);
  chooseDecompose = horse(kChooseDecompose);
  greenHorseToggle = toggle(kGreenToggle);
  blueHorseToggle = toggle(kBlueToggle);
  purpleHorseToggle = toggle(kPurpleToggle);
  choseRewardObj = horse(kChoseReward);
  chooseRewardList = nullptr;
  if (plat::SceneObject* l = horse(kChooseRewardList)) {
    // A reward picked in this list is passed on to NimblyOnChooseItemClick, just as the two grids
    // pass on their cells.
    auto* list = l->GetOrAddComponent<PackageChooseRewardList>();
    list->OnDetailNimblyClick([self](const RewardPtr& reward) {
      if (packageNimblyUIManager* w = self.get()) w->NimblyOnChooseItemClick(reward);
    });
    chooseRewardList = list;
  }
  horseTalentCustomWindow = nullptr;
  if (plat::SceneObject* b = horse(kHorseTalentCustom)) horseTalentCustomWindow = b->GetOrAddComponent<HorseTalentCustomWindow>();

  pageTable = At<UIPageTable>(o, "pageTables", 0);
  // A layout without a tab table gets no page callback, and the test keeps the assignment from
  // reaching a null table.
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* target) {
      if (packageNimblyUIManager* w = self.get()) w->NimblyOnPageChanged(index, target);
    };
  bottomList = ObjectAt(o, "bars", 0);
  packageHint = ObjectAt(o, "hints", 0);
}

// ---- the opening ----

void packageNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The first parameter, when there is one, is the action to run after closing. Opening without
  // parameters stores an empty function, which also drops an action left from an earlier opening.
  backAction = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : std::function<void()>();
  plat::LiveRef<packageNimblyUIManager> self(this);
  // Shared because both closures below need the callback and a std::function may copy what it
  // holds; the copies then all refer to one callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto listed = [self, done](std::shared_ptr<NimblyPackagePlayerItems> items) {
    if (!self) return;
    // The items are captured by shared pointer, so they stay alive until the assets have loaded.
    auto cached = [self, done, items] {
      packageNimblyUIManager* w = self.get();
      // Loading can take a while, so the window is looked up again here even though it was still
      // there when the items arrived.
      if (!w) return;
      w->currentType = ALL;
      // A null answer becomes an empty bag, so allItems points to an object from here on. The type
      // and the items are both set before NimblyinitInfo runs.
      w->allItems = items ? items : std::make_shared<NimblyPackagePlayerItems>();
      w->NimblyinitInfo(true);
      w->LoadHint();
      (*done)();
    };
    ObjectCache* cache = ObjectCache::instance();
    // With no cache the window is filled right away, without preloading.
    if (!cache) return cached();
    cache->CacheAssets(nullptr, cached, std::vector<std::string>(std::begin(kCachedAssets), std::end(kCachedAssets)));
  };
  // Without the request object the opening still completes, with an empty bag, through the same
  // steps as a real answer.
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) h->NimblylistPackageItems(listed, nullptr);
  else listed(std::make_shared<NimblyPackagePlayerItems>());
}

void packageNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  // Done after the base's own showing step, and only when the layout has a grid.
  if (NimblyPackageContentList* list = packageContentList.get()) list->Reposition();
}

void packageNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

// ---- the way out ----

void packageNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // The window is gone once the return has run: the action is taken along by value.
  std::function<void()> after = backAction;
  // The test inside matters because the action is empty when the window was opened without
  // parameters, and calling an empty std::function throws.
  NimblyReturnBack(sender, [after] {
    if (after) after();
  });
}
