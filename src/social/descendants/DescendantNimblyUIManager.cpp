/*
 * Runs the descendant window: it loads the records and row assets, selects one descendant and
 * keeps lists, counts, stage window and speech bubbles in step with it. A selection goes through
 * OnDescendantClick, which places the bubble anchors, opens the stage window and starts the talk
 * routine; a stage window reports back through WindowOnUpdate or updateDescendant. The steps share
 * currentDescendant and initDescendant, and windowNeedShow silences the speech while it is true.
 * Callbacks that touch the window hold it by live reference, since requests, asset loads and
 * alerts can finish after it is gone.
 */
#include "social/descendants/DescendantNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/hud/HUDTextManager.h"
#include "battle/hud/NimblyHudItemType.h"
#include "core/BoxedAction.h"
#include "core/LayerManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DescendantKeys.h"
#include "records/DescendantRequests.h"
#include "records/Generals.h"
#include "core/SysDelegate.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/chat/PlayerDetails.h"
#include "social/descendants/DescendantImages.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblySayDialoghudText.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = DescendantNimblyUIManager;

constexpr const char* kChildBubble = "ui_item_maindialogright";
constexpr const char* kPartnerBubble = "ui_item_maindialogleft";
constexpr const char* kDialogCamera = "DialogCam";

std::string L(const char* key) { return SysDelegate::Localised(key); }
NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }
float Now() { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; }
void Float(const char* key) { social::Toast(L(key)); }

}  // namespace

void DescendantNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<DescendantNimblyUIManager>("DescendantNimblyUIManager");
}

// The table is built on the first call, on top of the base window's handlers, and reused
// afterwards. A new named button needs an entry here as well as its method.
const UIHandlers& DescendantNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBuyPosCountBtnNimblyClick)
                                      .NIMBLY_ON(W, OnMasterApprenticesBtnNimblyClick)
                                      .NIMBLY_ON(W, OnruleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSwornBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void DescendantNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  // The position in this array is the label index in the asset: entry 0 is posCountLabel, entry 9
  // marriedCountLabel. Moving an entry binds it to a different label without any error.
  plat::LiveRef<plat::ui::Label>* labels[] = {&posCountLabel, &qualityLabel, &nameLabel,     &motherLabel,
                                              &leaderLabel,   &forceLabel,   &iqLabel,       &politicalLabel,
                                              &viewBtnLabel,  &marriedCountLabel};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<plat::ui::Label>(o, "labels", i);
  if (plat::SceneObject* p = ObjectAt(o, "objects", 0)) underageList = p->GetOrAddComponent<NimblyUnderageDescendantList>();
  if (plat::SceneObject* p = ObjectAt(o, "objects", 1)) adultList = p->GetOrAddComponent<NimblyAdultDescendantList>();
  stageParent = ObjectAt(o, "objects", 2);
  summaryView = ObjectAt(o, "objects", 4);
  childAnchor = ObjectAt(o, "objects", 5);
  partnerAnchor = ObjectAt(o, "objects", 6);
  stagePanel = At<plat::ui::Panel>(o, "panels", 0);
  pageTable = At<UIPageTable>(o, "pageTables", 0);
  viewBtn = ClickAt(o, 0);
  plat::LiveRef<W> self(this);
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (W* w = self.get()) w->OnDescendantPageChanged(index);
    };
  auto select = [self](const std::shared_ptr<Descendant>& d) {
    if (W* w = self.get()) w->OnDescendantClick(d);
  };
  if (auto* l = underageList.get()) l->OnDetailNimblyClick(select);
  if (auto* l = adultList.get()) l->OnDetailNimblyClick(select);
}

// Opens in steps: request the records, cache the row and bubble assets, report completion, then
// store the records and fill the pages. The lists build their rows from those assets, so
// LoadDescendantPage waits for the cache callback.
void DescendantNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without a text as the first value descendantID keeps what it held, which is empty at first; an
  // empty id leaves the choice to LoadDescendantPage.
  if (pars && !pars->empty() && (*pars)[0].IsText()) descendantID = (*pars)[0].AsText();
  std::vector<std::string> assets;
  for (const char* a : {NimblyUnderageDescendantList::kRowAsset, NimblyAdultDescendantList::kRowAsset,
                        "ui_item_Apprenticewujiang", "ui_item_trainBook", "ui_item_itemSearch", kPartnerBubble,
                        kChildBubble})
    NimblyAddAsset(assets, a);
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  // The completion is shared because both reply callbacks use it: the success path calls it, the
  // failure path empties it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  h->NimblyInitDescendant([self, done, assets](std::shared_ptr<InitDescendant> stored) {
    ObjectCache* cache = ObjectCache::instance();
    if (!self.get() || !cache) return;
    cache->CacheAssets(false, kGroup, nullptr,
                       [self, done, stored] {
                         W* w = self.get();
                         if (!w) return;
                         // The completion runs before initDescendant is set, so nothing it
                         // triggers can count on the new records yet.
                         if (*done) (*done)();
                         w->initDescendant = stored;
                         w->LoadDescendantPage(w->descendantID);
                         w->LoadBindView();
                       },
                       assets);
  },
  // A failed request leaves the window unopened once its alert is confirmed: the request path keeps
  // the reply callback for a retry, so the completion is let go here.
  [done] { InitShowDone dropped = std::move(*done); });
}

// NimblyDeActive destroys the camera, so the next enable makes a new one; an enable without that
// step in between keeps the existing one.
void DescendantNimblyUIManager::NimblyDoEnable() {
  if (!cfwCam.get()) MakeDialogCamera();
}

void DescendantNimblyUIManager::MakeDialogCamera() {
  plat::SceneObject* o = plat::SceneObject::Create(kDialogCamera);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->orthographic = true;
  // Clearing depth only leaves the picture of the cameras drawn before this one in place, so the
  // layers in the mask below are drawn over it.
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 2;
  cam->cullingMask = plat::Layers::MaskOf(plat::Layers::NameToLayer("Default")) |
                     plat::Layers::MaskOf(plat::Layers::NameToLayer("Body")) |
                     plat::Layers::MaskOf(plat::Layers::NameToLayer("Weapon"));
  cam->orthographicSize = 300;
  cam->nearClipPlane = 0;
  cam->farClipPlane = 100;
  cam->rect = {0, 0, 1, 1};
  o->SetLocalPosition({73, -40, -66});
  cfwCam = o;
  PlayerCamera = cam;
}

void DescendantNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  ClearBubbles();
  SetShown(cfwCam.get(), false);
}

void DescendantNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // ShowDialog returns early while this flag is true, so it is reset first; otherwise the talk
  // would not start afresh after the window was hidden.
  isShowSaying = false;
  ShowDialog();
  SetShown(cfwCam.get(), true);
  if (auto* l = underageList.get()) l->ShowTimeRecored();
}

// Setting windowNeedShow keeps a talk routine that is still running quiet, since Say and StartSay
// both check it. PlayerCamera is a component of the destroyed camera object, so both references
// are emptied together.
void DescendantNimblyUIManager::NimblyDeActive() {
  ClearBubbles();
  windowNeedShow = true;
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  PlayerCamera = nullptr;
}

// ---- for the stage windows ----

std::shared_ptr<TrainBookInfo> DescendantNimblyUIManager::TrainBookInfo() const {
  return initDescendant ? initDescendant->trainInfo : nullptr;
}

std::shared_ptr<MarriageGeneraldata> DescendantNimblyUIManager::GetMarriageGeneraldata() const {
  return initDescendant ? initDescendant->marriageGeneraldata : nullptr;
}

// Removes the present bubbles and, through windowNeedShow, holds back new lines until the flag
// turns false again, as ShowView or a click on a descendant makes it.
void DescendantNimblyUIManager::GetClearHudText() {
  ClearBubbles();
  windowNeedShow = true;
}

// ---- pages and selection ----

std::vector<std::shared_ptr<Descendant>> DescendantNimblyUIManager::Unmarried() const {
  std::vector<std::shared_ptr<Descendant>> out;
  if (initDescendant)
    for (const auto& d : initDescendant->descendants)
      if (d && !descendant::IsMarried(*d)) out.push_back(d);
  return out;
}

std::vector<std::shared_ptr<Descendant>> DescendantNimblyUIManager::Married() const {
  std::vector<std::shared_ptr<Descendant>> out;
  if (initDescendant)
    for (const auto& d : initDescendant->descendants)
      if (d && descendant::IsMarried(*d)) out.push_back(d);
  return out;
}

// A non-empty id drops the earlier selection and looks the descendant up afresh; an empty one
// keeps the selection if there is one. If nothing is selected after that, the first unmarried
// descendant is taken, else the first stored record. For example, an unknown id with one married
// and two unmarried records selects the first of the two unmarried, and page 1 is checked.
void DescendantNimblyUIManager::LoadDescendantPage(const std::string& id) {
  const auto unmarried = Unmarried();
  const auto married = Married();
  if (UIPageTable* t = pageTable.get()) {
    // The flag tells whether the page has any descendants; the callback floats the hint meant for
    // a page without them.
    t->ShowTips(1, !unmarried.empty(), [](int32_t) { Float("Descendant_underageNone"); });
    t->ShowTips(2, !married.empty(), [](int32_t) { Float("Descendant_adultNone"); });
  }
  if (!id.empty()) {
    currentDescendant = nullptr;
    if (initDescendant)
      for (const auto& d : initDescendant->descendants)
        if (d && d->id == id) {
          currentDescendant = d;
          break;
        }
  }
  if (!currentDescendant) {
    if (!unmarried.empty()) {
      currentDescendant = unmarried.front();
    } else if (initDescendant && !initDescendant->descendants.empty()) {
      currentDescendant = initDescendant->descendants.front();
    }
  }
  UIPageTable* t = pageTable.get();
  if (!currentDescendant) {
    if (t) t->Check(1, false);
    return;
  }
  if (t) t->Check(descendant::IsMarried(*currentDescendant) ? 2 : 1, false);
}

// pageIndex is stored even when nothing is selected, because WindowOnUpdate decides by it which
// list to refresh. The page's list is refilled from the records, so a changed marriage state shows
// here; with no values the list is left as it was.
void DescendantNimblyUIManager::OnDescendantPageChanged(int32_t index) {
  pageIndex = index;
  if (!currentDescendant) return;
  auto rebind = [](auto* list, std::vector<std::shared_ptr<Descendant>> values) {
    if (!list || values.empty()) return;
    const auto first = values.front();
    list->UpdateList(values, 0, false);
    // Emptied so that the first row is checked with no earlier choice in place.
    list->checkedValue = nullptr;
    list->NimblyCheckedValue(first);
    list->UpdatePosition(0);
  };
  if (index == 1) rebind(underageList.get(), Unmarried());
  if (index == 2) rebind(adultList.get(), Married());
}

// The order matters: the later steps read currentDescendant, and StartSay stays silent unless
// windowNeedShow is false. NimblyShowChild creates the bubbles before ShowDialog deals with the
// routine that adds text to them. A record without stage info is ignored and the earlier selection
// stays.
void DescendantNimblyUIManager::OnDescendantClick(const std::shared_ptr<Descendant>& d) {
  if (!d || !d->stageInfo) return;
  currentDescendant = d;
  windowNeedShow = false;
  NimblyShowChild();
  OnStageChangeWindows();
  ShowDialog();
}

// ---- stage windows ----

void DescendantNimblyUIManager::OnStageChangeWindows() {
  SetShown(summaryView.get(), false);
  const Descendant* d = currentDescendant.get();
  auto sw = d && d->stageInfo ? descendant::StageWindowOf(d->stageInfo->stage, !d->master.empty()) : std::nullopt;
  if (!sw) {
    // no stage window for this descendant: none of the earlier one shows over it
    for (auto& [name, ref] : windowsItem) SetShown(ref.get(), false);
    return;
  }
  plat::LiveRef<W> self(this);
  // Closing a window with a summary leads back to ShowView; closing one without only lets the
  // speech resume, and the view button loses the click an earlier ShowView gave it. The close
  // action must be set before ChangeWindows, which hands it to the stage window.
  if (sw->summary) {
    currentStageCloseAction = [self](plat::SceneObject*) {
      if (W* w = self.get()) w->ShowView();
    };
  } else {
    currentStageCloseAction = [self](plat::SceneObject*) {
      if (W* w = self.get()) w->windowNeedShow = false;
    };
    if (OnClickWrapper* b = viewBtn.get()) b->onClick = nullptr;
  }
  ChangeWindows(sw->name);
}

// A window made earlier is shown at once and the others are hidden; otherwise its asset is cached,
// the object created and the registered factory run on it. A held reference whose object has been
// destroyed reads as null, so that window is made again.
void DescendantNimblyUIManager::ChangeWindows(const std::string& name) {
  plat::LiveRef<W> self(this);
  auto show = [self, name](plat::SceneObject* o) {
    W* w = self.get();
    auto* m = o ? o->GetComponent<DescendantStageManager>() : nullptr;
    if (!w || !m) return;
    // The depth goes in before Show because a stage window may set its panel depths during its
    // first Show, as the married one does.
    if (plat::ui::Panel* p = w->stagePanel.get()) m->baseDepth = p->depth;
    // The selection, close action and flag are read when the window is shown, not when it was
    // asked for, so a choice made during the asset load is the one it gets.
    m->Show(
        w->currentDescendant,
        [self](bool isShow) {
          if (W* x = self.get()) x->WindowOnUpdate(isShow);
        },
        w->currentStageCloseAction, w->windowNeedShow,
        [self](const std::shared_ptr<Descendant>& d) {
          if (W* x = self.get()) x->updateDescendant(d);
        });
    w->currentWindow = name;
  };
  auto held = windowsItem.find(name);
  if (held != windowsItem.end() && held->second.get()) {
    for (auto& [other, ref] : windowsItem) SetShown(ref.get(), other == name);
    return show(held->second.get());
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  cache->CacheAssets(false, kGroup, nullptr,
                     [self, name, show] {
                       W* w = self.get();
                       ObjectCache* c = ObjectCache::instance();
                       if (!w || !c) return;
                       // Two requests for the same window can wait for the cache together. The
                       // second to return finds the object the first one made and takes the held
                       // path, so no duplicate is created.
                       if (auto again = w->windowsItem.find(name); again != w->windowsItem.end() && again->second.get())
                         return w->ChangeWindows(name);
                       const DescendantStageRegistry::Factory* factory = DescendantStageRegistry::Find(name);
                       if (!factory) {
                         plat::EngineLog::Error("找不到 " + DescendantStageRegistry::ClassNameOf(name));
                         return;
                       }
                       plat::SceneObject* o = c->CreateObject(name, true, w->stageParent.get());
                       if (!o) return;
                       w->windowsItem[name] = o;
                       (*factory)(o);
                       // currentWindow still names the earlier window here, as show sets it only
                       // at its end. The name check keeps a window that is made again from hiding
                       // itself.
                       if (auto cur = w->windowsItem.find(w->currentWindow); cur != w->windowsItem.end() && cur->first != name)
                         SetShown(cur->second.get(), false);
                       show(o);
                     },
                     {name});
}

// Takes in a change reported by the stage window. On page 2 the row is refreshed in place; on page
// 1 a descendant that has just married leaves the unmarried list and page 2 is checked. With three
// unmarried in five slots and nobody married before, the counts go from 3/5 and 0 to 2/5 and 1.
void DescendantNimblyUIManager::WindowOnUpdate(bool isShow) {
  windowNeedShow = isShow;
  if (pageIndex == 2) {
    if (auto* l = adultList.get()) l->NimblyUpdateValue(currentDescendant);
  } else if (currentDescendant && descendant::IsMarried(*currentDescendant)) {
    if (auto* l = underageList.get()) l->Remove(currentDescendant);
    if (UIPageTable* t = pageTable.get()) {
      t->ShowTips(1, !Unmarried().empty(), [](int32_t) { Float("Descendant_underageNone"); });
      // The current descendant is married, so page 2 has at least one entry.
      t->ShowTips(2, true, [](int32_t) { Float("Descendant_adultNone"); });
      t->Check(2, true);
    }
  } else if (auto* l = underageList.get()) {
    l->NimblyUpdateValue(currentDescendant);
  }
  LoadBindView();
  // The change may have brought the descendant to another stage, so the stage window is chosen
  // anew.
  OnStageChangeWindows();
}

// Swaps the stored record with the same id for the new one. The reload by id is needed because
// currentDescendant may still point to the old object. An id that is not in the records changes
// nothing.
void DescendantNimblyUIManager::updateDescendant(const std::shared_ptr<Descendant>& d) {
  if (!d || !initDescendant) return;
  for (auto& held : initDescendant->descendants)
    if (held && held->id == d->id) {
      held = d;
      LoadDescendantPage(d->id);
      return;
    }
}

// ---- summary view and counts ----

void DescendantNimblyUIManager::ShowView() {
  // Speech may run while the summary is up. The view button reverses this: it clears the bubbles,
  // sets the flag and goes through OnStageChangeWindows, which hides the summary and passes the
  // flag on to the stage window.
  windowNeedShow = false;
  SetShown(summaryView.get(), true);
  plat::LiveRef<W> self(this);
  if (OnClickWrapper* b = viewBtn.get())
    b->onClick = [self](plat::SceneObject*) {
      W* w = self.get();
      if (!w) return;
      w->ClearBubbles();
      w->windowNeedShow = true;
      w->OnStageChangeWindows();
    };
  const Descendant* d = currentDescendant.get();
  if (!d) return;
  SetText(qualityLabel, L("Descendant_Quality") + std::to_string(d->qulity));
  SetText(nameLabel, d->name);
  SetText(motherLabel, NimblyDropHelper::NimblyDropTitle(d->monther));
  // A record without aptitude shows 0 in the four value labels instead of leaving the previous
  // descendant's numbers there.
  const Aptitude* a = d->aptitude.get();
  SetText(leaderLabel, std::to_string(a ? a->leader : 0));
  SetText(forceLabel, std::to_string(a ? a->force : 0));
  SetText(iqLabel, std::to_string(a ? a->IQ : 0));
  SetText(politicalLabel, std::to_string(a ? a->political : 0));
  const bool marriageable = d->stageInfo && d->stageInfo->stage == 3;
  SetText(viewBtnLabel, L(marriageable ? "Descendant_WujiangMarrageBtn" : "Descendant_WujiangTrianBtn"));
}

// Only unmarried descendants count against the slots: with 3 unmarried, 2 married and 5 slots the
// labels read 3/5 and 2. Without records they read 0/0 and 0.
void DescendantNimblyUIManager::LoadBindView() {
  const int32_t max = initDescendant ? initDescendant->maxChildPosCount : 0;
  SetText(posCountLabel, std::to_string(Unmarried().size()) + "/" + std::to_string(max));
  SetText(marriedCountLabel, std::to_string(Married().size()));
}

// ---- buttons ----

std::optional<int32_t> DescendantNimblyUIManager::SlotPrice(int32_t type, int32_t bought, const char* noneKey) {
  NimblyHttpWrapper* h = Session();
  // A missing session ends the purchase without any hint, unlike the refusals below.
  if (!h) return std::nullopt;
  if (h->IsTodayBuyAllCount(type, bought)) {
    Float(noneKey);
    return std::nullopt;
  }
  if (h->GetTodayCanBuyCount(type, bought) <= 0) {
    Float("Descendant_PosToBuyNeedVip");
    return std::nullopt;
  }
  if (!h->CheckBuyCountLevelLimit(type, bought)) return std::nullopt;
  return h->GetTodayBuyCountOnceGold(type, bought);
}

void DescendantNimblyUIManager::OnBuyPosCountBtnNimblyClick(plat::SceneObject*) {
  if (!initDescendant) return;
  const auto slot = SlotPrice(kBuyType, initDescendant->buyChildPosCount, "Descendant_NoPosToBuy");
  if (!slot) return;
  const int32_t price = *slot;
  plat::LiveRef<W> self(this);
  // The price is fixed when the alert opens. Window and session are looked up again on
  // confirmation, since either may be gone by then, and the gold is checked at that moment because
  // the balance may have changed meanwhile.
  auto onSure = [self, price] {
    NimblyHttpWrapper* s = Session();
    if (!self.get() || !s) return;
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance(); bar && !bar->CheckGold(price)) return;
    auto req = std::make_shared<BuyChildPosCountReq>();
    req->type = kBuyType;
    // The reply's content is not read here: LoadBindView takes the slot count from initDescendant,
    // so the label changes only if that record has been updated by then.
    s->NimblyBuyChildPosCount(req, [self](std::shared_ptr<BuyChildPosCountResp>) {
      W* w = self.get();
      if (!w) return;
      w->LoadBindView();
      if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
    });
  };
  NimblyShowBuyCountAlertView(L("BuyTitle"), L("Descendant_BuyCountTips"), price, L("cancel"), nullptr, L("sure"), onSure,
                              false, "ui_com_yuanbao");
}

void DescendantNimblyUIManager::OnMasterApprenticesBtnNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Session();
  // One general with apprentices in either list is enough. With none, or without a session, the
  // hint appears and the window stays closed.
  bool any = false;
  if (h)
    for (const auto& g : h->NimblyGetAllWuJiangs())
      any = any || (g && g->mentor && (!g->mentor->apprenticesIn.empty() || !g->mentor->apprenticesOut.empty()));
  if (!any) return Float("Descendant_NoneMasterTips");
  NimblyShowWindowWithOthersHide(sender ? sender : sceneObject(), "ui_win_MasterApprentices", std::nullopt, true, nullptr);
}

void DescendantNimblyUIManager::OnSwornBtnNimblyClick(plat::SceneObject* sender) {
  if (!currentDescendant) return;
  plat::LiveRef<W> self(this);
  // The values are positional: the mother general, an empty value, and an action that refreshes
  // the counts when it is invoked.
  NimblyShowWindowWithOthersHide(sender ? sender : sceneObject(), "ui_win_Sworn",
                                 plat::ValueArray{plat::Value(currentDescendant->monther), plat::Value(),
                                                  BoxedAction::Make([self] {
                                                    if (W* w = self.get()) w->LoadBindView();
                                                  })},
                                 true, nullptr);
}

void DescendantNimblyUIManager::OnruleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  // The view that comes back is kept in ruleObj and handed in again on the next call.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    W* w = self.get();
    if (!w || !view) return;
    w->ruleObj = view;
    view->ForEachDescendant([](plat::SceneObject* o) { o->SetLayer(LayerManager::Before3DUILayer); });
  });
}

void DescendantNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

// ---- speech ----

void DescendantNimblyUIManager::NimblyShowChild() {
  // Places the anchors and creates their bubbles. Stage 4 needs room for two speakers, so the
  // child goes to x 10 and the partner to x 340; at other stages the child alone stands at x 20,
  // its bubble raised by the height in its image row.
  const Descendant* d = currentDescendant.get();
  HUDTextManager* m = HUDTextManager::instance();
  if (!d || !d->stageInfo) return;
  plat::SceneObject* child = childAnchor.get();
  plat::SceneObject* partner = partnerAnchor.get();
  if (d->stageInfo->stage == 4) {
    if (child) child->SetLocalPosition({10, 0, 0});
    if (partner) partner->SetLocalPosition({340, 0, 0});
    if (m && child) m->NimblyCreateHudText(PlayerCamera.get(), child, kChildBubble, 0, 10);
    if (m && partner) m->NimblyCreateHudText(PlayerCamera.get(), partner, kPartnerBubble, 0, 10);
    return;
  }
  if (child) child->SetLocalPosition({20, 0, 0});
  int32_t height = ResTableFullNameWrapper::GetIntItem(descendant::kStageTable, descendant::GetImageKey(*d), "height");
  // The marker for a missing height would otherwise be used as a real offset.
  if (height == ResTableFullNameWrapper::kUndefinedInt) height = 0;
  if (m && child) m->NimblyCreateHudText(PlayerCamera.get(), child, kChildBubble, static_cast<float>(height), 10);
}

// Both anchors are cleared whatever the present stage, since the descendant selected before may
// have used the partner's.
void DescendantNimblyUIManager::ClearBubbles() {
  HUDTextManager* m = HUDTextManager::instance();
  if (!m) return;
  if (plat::SceneObject* a = childAnchor.get()) m->NimblyClearText(a);
  if (plat::SceneObject* a = partnerAnchor.get()) m->NimblyClearText(a);
}

// isShowSaying is true from the start of Say until its first repeat. During that span a call only
// clears the bubbles, and the running routine reads currentDescendant for its next line. After it,
// a call stops the old routine before starting another, so two never speak side by side.
void DescendantNimblyUIManager::ShowDialog() {
  ClearBubbles();
  if (isShowSaying) return;
  if (sayRoutine_) StopRoutine(sayRoutine_);
  sayRoutine_ = StartRoutine(Say());
}

// lastSayTime is taken at the start, not at the first line: that line comes after about one
// second, the next at the first one-second check that finds more than 5 seconds gone. While
// windowNeedShow is true the time is not renewed, so once it turns false after a longer pause, the
// next check speaks at once.
plat::Routine DescendantNimblyUIManager::Say() {
  isShowSaying = true;
  lastSayTime = Now();
  co_yield plat::WaitSeconds(1);
  StartSay();
  while (true) {
    co_yield plat::WaitSeconds(1);
    if (!windowNeedShow && Now() - lastSayTime > SayDeltaTime) {
      isShowSaying = false;
      lastSayTime = Now();
      StartSay();
    }
  }
}

void DescendantNimblyUIManager::StartSay() {
  if (windowNeedShow) return;
  const Descendant* d = currentDescendant.get();
  if (!d || !d->stageInfo) return;
  // At stage 4 a draw of 1 gives the line to the partner; with another draw, or without a partner
  // record, the child speaks.
  if (d->stageInfo->stage == 4 && d->partner && plat::Random::Range(0, 2) == 1)
    return NimblySay(d->partner->name, GetChildSayContent(descendant::GetImagePartnerKey(*d)), partnerAnchor.get());
  NimblySay(d->name, GetChildSayContent(descendant::GetImageKey(*d)), childAnchor.get());
}

std::string DescendantNimblyUIManager::GetChildSayContent(const std::string& imageKey) {
  return descendant::StageCell(imageKey, "dialog");
}

void DescendantNimblyUIManager::NimblySay(const std::string& name, const std::string& line, plat::SceneObject* anchor) {
  HUDTextManager* m = HUDTextManager::instance();
  // An empty line returns before the clearing, so the bubble already shown stays. Otherwise the
  // old text is removed first, so that lines do not pile up at the anchor.
  if (line.empty() || !m || !anchor) return;
  m->NimblyClearText(anchor);
  m->NimblyAddText(anchor, {plat::Value(name), plat::Value(line)}, NimblyHudItemType::Of<NimblySayDialoghudText>());
}
