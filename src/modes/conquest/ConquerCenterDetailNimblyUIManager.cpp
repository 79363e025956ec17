/*
 * Runs a two-tab window: states with their city governors, and generals with their titles, beside
 * a team-bonus panel. Opening it takes the caller's records, preloads the row assets and opens the
 * generals tab; the tab callbacks then fill the lists, and a checked row fills the detail. Config,
 * summary and governor records are shared by both tabs, so an appointment or a title rise reloads
 * the summary, rebuilds the state rows and then rebinds what depends on them. Replies and routines
 * hold a LiveRef and stop when the window is gone.
 */
#include "modes/conquest/ConquerCenterDetailNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/MyTween.h"
#include "core/NimblyMainSceneLoader.h"
#include "modes/conquest/ConquerNimblyUIManager.h"
#include "modes/conquest/ConquestGovernorRules.h"
#include "modes/conquest/NimblyConquerCityWujiangItem.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestGovernorSteps.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "records/Envelope.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/ScrollView.h"
#include "records/ConquestTavern.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/SceneCamera.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;
using W = ConquerCenterDetailNimblyUIManager;

namespace {

// Routine names, used both to stop and to start, so a new run replaces one still in progress.
constexpr const char* kCountTask = "ChangeAttribute";
constexpr const char* kFightAddTask = "FightAdd";
constexpr const char* kPercentFormat = "conquerTeamAttributeValue";
const RequestOptions kRequest{.er = true, .dr = true, .showLoading = true, .retry = true};

// The level-up popup has three rows; risen fields beyond the third are not shown.
constexpr size_t kPopupRowCount = 3;

std::string TitleCell(int32_t title, const char* column) {
  return NimblyConquerTbl::Cell(NimblyConquerTbl::Title, title, column);
}

void BindTitleFrame(plat::ui::Sprite* s, int32_t title) {
  NimblyAtlasHelper::NimblyBindSprite(s, TitleCell(title, NimblyConquerTbl::Title_Atlas),
                                      TitleCell(title, NimblyConquerTbl::Title_headFrame), true);
}

// A record without its attribute part counts as title 0 with an empty name, so callers need no
// null check of their own.
int32_t TitleOf(const NimblyWujiangTeamInfo& r) { return r.wuJiangTeamAttribute ? r.wuJiangTeamAttribute->titleSid : 0; }
std::string NameOf(const NimblyWujiangTeamInfo& r) {
  return r.wuJiangTeamAttribute ? r.wuJiangTeamAttribute->name : std::string();
}

// The table texts of the bonus lines: a field's "des" or "des1" of table "ConquerPve_Team" with the
// value, and a title's unlock note.
conquest::NimblyFactionBonusTexts BonusTexts() {
  using T = NimblyConquerTbl;
  // The rule functions compose the bonus lines and call back here for the wording, which keeps
  // table and language lookups out of them.
  conquest::NimblyFactionBonusTexts t;
  t.inForce = [](const std::string& field, int32_t v) { return StringFormatArgs(T::Cell(T::Team, field, T::Team_des), v); };
  t.locked = [](const std::string& field, int32_t v) { return StringFormatArgs(T::Cell(T::Team, field, T::Team_des1), v); };
  t.unlockNote = [](int32_t title) {
    return LF("conquerstate_unlockTitle", TitleCell(title, T::Title_titleName) + TitleCell(title, T::Title_des));
  };
  return t;
}

// For labels already fetched as raw pointers, which may be null.
void SetTextIf(plat::ui::Label* l, const std::string& text) {
  if (l) l->SetText(text);
}

}  // namespace

void W::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<W>("ConquerCenterDetailNimblyUIManager");
}

const UIHandlers& W::Handlers() const {
  // Extends the base's table with this window's handlers; the static is built on the first call
  // and shared by all instances.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnQuickAppointTipBtnNimblyClick)
                                      .NIMBLY_ON(W, OnStateDetailNimblyPress)
                                      .NIMBLY_ON(W, OnStateDetailNimblyRelease)
                                      .NIMBLY_ON(W, OnlevelUpNimblyClick)
                                      .NIMBLY_ON(W, OnGetJianglingBtnNimblyClick)
                                      .NIMBLY_ON(W, OnWujiangDetailNimblyPress)
                                      .NIMBLY_ON(W, OnWujiangDetailNimblyRelease)
                                      .NIMBLY_ON(W, OnshadowSuccessNimblyClick)
                                      .NIMBLY_ON(W, OnwujiangTeamDetailNimblyClick);
  return table;
}

// ---- life cycle ----

void W::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  // The page and list callbacks below can outlive a single call, so they hold this reference and
  // do nothing once the window is gone.
  plat::LiveRef<W> self(this);
  mainTable = At<UIPageTable>(o, "objects", 0);
  countryTable = At<UIPageTable>(o, "objects", 1);
  if (UIPageTable* t = mainTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* sender) {
      if (W* w = self.get()) w->NimblyDoOnPageShow(index, sender);
    };
  if (UIPageTable* t = countryTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* sender) {
      if (W* w = self.get()) w->NimblyDoOnCountrierPageShow(index, sender);
    };
  // Cleared first so that a second run does not append another set of slots.
  wujiangItems.clear();
  for (int32_t i = 0; i < kSlots; ++i) {
    plat::SceneObject* s = ObjectAt(o, "objects", 2 + i);
    // A missing object still adds a null entry, which keeps entry i on slot i and so on the i-th
    // configured city.
    wujiangItems.emplace_back(s ? s->GetOrAddComponent<NimblyConquerCityWujiangItem>() : nullptr);
  }
  if (plat::SceneObject* l = ObjectAt(o, "objects", 6)) wujiangList = l->GetOrAddComponent<NimblyCityWujiangScrollList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 7)) stateList = l->GetOrAddComponent<NimblyStatesManagerList>();
  if (NimblyCityWujiangScrollList* l = wujiangList.get())
    l->OnDetailNimblyClick([self](const NimblyWujiangTeamInfoPtr& r) {
      if (W* w = self.get()) w->OnWujiangNimblyClick(r);
    });
  if (NimblyStatesManagerList* l = stateList.get())
    l->OnDetailNimblyClick([self](const NimblyStateItemPtr& r) {
      if (W* w = self.get()) w->OnStateNimblyClick(r);
    });
  statesPage = ObjectAt(o, "objects", 8);
  wujiangPage = ObjectAt(o, "objects", 9);
  stateTip = ObjectAt(o, "objects", 10);
  wujiangTip = ObjectAt(o, "objects", 11);
  levelUpSuccess = ObjectAt(o, "objects", 12);
  fightAddObj = ObjectAt(o, "objects", 13);
  attributeDetail = ObjectAt(o, "objects", 14);
  stateAttrScroll = ObjectAt(o, "objects", 15);
  levelUpBtn = ObjectAt(o, "objects", 16);
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = At<plat::ui::Label>(o, "labels", i);
  for (size_t i = 0; i < sprites.size(); ++i) sprites[i] = At<plat::ui::Sprite>(o, "sprites", i);
  statePicture = At<plat::ui::Texture>(o, "textures", 0);
  jiangLingBar = At<plat::ui::Slider>(o, "sliders", 0);
  successAnimation = At<plat::ui::SkeletonAnimation>(o, "skeletons", 0);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Each argument is optional by position: a shorter list leaves the remaining fields as they
  // were.
  if (pars) {
    const plat::ValueArray& p = *pars;
    if (p.size() > 0) conquerConfigInfo = p[0].As<NimblyConquerConfigInfo>();
    if (p.size() > 1) conquerSummaryInfo = p[1].As<NimblyConquerSummaryInfo>();
    if (p.size() > 2) refreshEvent = BoxedIntAction::From(p[2]);
    if (p.size() > 3) conquerWindow = p[3].AsEngine<ConquerNimblyUIManager>();
    if (p.size() > 4) wuJiangTeamInfo = p[4].As<NimblyWujiangTeamInfoResp>();
  }
  // The team bonus has its own request and does not wait for the assets.
  NimblyBindTeamAtrribute();
  plat::LiveRef<W> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Runs once the assets are there. The completion handler is called even if the window has gone,
  // so the opener is not left waiting; only the binding is skipped.
  auto cached = [self, done] {
    if (W* w = self.get()) w->NimblyloadAllWujiang();
    (*done)();
  };
  std::vector<std::string> assets{NimblyCityWujiangScrollList::kRowAsset, NimblyStatesManagerList::kRowAsset,
                                  "ui_com_qxzl_cheng01", "ui_com_qxzl_cheng02", "ui_com_qxzl_cheng03",
                                  "ui_com_qxzl_cheng04"};
  // Without a cache the same step runs at once, so the window still opens.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

void W::NimblyDoEnable() {
  // Enabling twice keeps the existing camera; after NimblyRecycle3DObj has cleared the reference,
  // the next enable builds a new one.
  if (camObj.get()) return;
  camObj = ui_scene::MakeSceneCamera(kCameraName, {-0.6f, 0.8f, 5.5f}, {0, 174.8f, 0})->sceneObject();
}

void W::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
}

// The scene call comes first, then the base's hide, and the window's own camera and 3D objects are
// released last.
void W::NimblydoHide() {
  NimblyDoShow3D();
  UIManager::NimblydoHide();
  NimblyRecycle3DObj();
}

void W::NimblyDeActive() {
  NimblyDoShow3D();
  NimblyRecycle3DObj();
}

void W::NimblyRecycle3DObj() {
  if (plat::SceneObject* c = camObj.get()) plat::Destroy(c);
  // Cleared at once, so NimblyDoEnable and WindowCamera do not depend on when the destruction
  // takes effect.
  camObj = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

// Gives null before the first enable and after a recycle, so callers must check the result.
plat::Camera* W::WindowCamera() const {
  plat::SceneObject* o = camObj.get();
  return o ? o->GetComponent<plat::Camera>() : nullptr;
}

// ---- lookups ----

std::shared_ptr<NimblyState> W::ConfigState(int32_t stateId) const { return FindConfigState(conquerConfigInfo, stateId); }

std::shared_ptr<NimblyStateFull> W::SummaryEntry(int32_t stateSid) const {
  return FindSummaryEntry(conquerSummaryInfo, stateSid);
}

// Returns a copy of the list with shared records: reordering the copy leaves the reply alone, but
// a change to a record is seen everywhere.
std::vector<std::shared_ptr<NimblyWujiangTeamInfo>> W::Governors() const {
  return wuJiangTeamInfo ? wuJiangTeamInfo->WujiangTeamInfos : std::vector<std::shared_ptr<NimblyWujiangTeamInfo>>();
}

// ---- the states tab ----

void W::NimblyDoOnPageShow(int32_t index, plat::SceneObject*) {
  // Both tabs start with this sprite fully transparent.
  if (plat::ui::Sprite* s = sprites[kStretch].get()) s->SetAlpha(0);
  if (index == kGeneralsPage) {
    SetActive(statesPage.get(), false);
    // The picture is switched separately from the states page: NimblyShowAppointCity turns it on,
    // so leaving that tab has to turn it off.
    if (plat::ui::Texture* t = statePicture.get()) t->sceneObject()->SetActive(false);
    SetActive(wujiangPage.get(), true);
    if (!wuJiangTeamInfo) return;
    // An empty list opens the first faction tab on an empty list and an empty detail.
    if (UIPageTable* t = countryTable.get()) t->Check(conquest::NimblyFirstCountryTab(Governors()), false);
    return;
  }
  // The rows are rebuilt before either branch below hands them to the list.
  NimblygetStateInfo();
  NimblyStatesManagerList* list = stateList.get();
  // True as soon as one state in the summary is passed; entries without a status record are
  // skipped, and a missing summary counts as none passed.
  const bool anyPassed =
      conquerSummaryInfo && std::any_of(conquerSummaryInfo->states.begin(), conquerSummaryInfo->states.end(),
                                        [](const auto& f) { return f && f->stateDeo && f->stateDeo->isPass; });
  // With no state passed the rows are still filled, but the pages are not switched and no state is
  // selected; the player gets a message instead.
  if (!anyPassed) {
    if (list) {
      list->UpdateList(stateItems, 0, false);
      list->Reposition();
    }
    Toast(L("conquerState_NoPass"));
    return;
  }
  SetActive(statesPage.get(), true);
  SetActive(wujiangPage.get(), false);
  if (!list) return;
  list->UpdateList(stateItems, 0, false);
  list->NimblyCheckedValue(nullptr);
  if (!stateItems.empty()) {
    list->NimblyCheckedValue(stateItems.front());
    // Set here as well, because OnStateNimblyClick updates it only for a passed state and turns
    // the others away before that.
    currentStateID = stateItems.front()->state->id;
  }
  list->Reposition();
}

// Makes one row per configured state, in config order. A row's state is never null, which later
// code relies on, but stateFull is null where the summary has no entry: five configured states
// with three summary entries give five rows, two of them without one.
void W::NimblygetStateInfo() {
  stateItems.clear();
  if (!conquerConfigInfo) return;
  for (const auto& s : conquerConfigInfo->states) {
    if (!s) continue;
    auto row = std::make_shared<NimblyStateItem>();
    row->state = s;
    row->stateFull = SummaryEntry(s->id);
    stateItems.push_back(std::move(row));
  }
}

// This chain of checks is the precondition of NimblyUpdateStateDetailInfo, which dereferences the
// state, the summary entry and its status without testing them.
void W::OnStateNimblyClick(const NimblyStateItemPtr& row) {
  if (!row || !row->state || !row->stateFull || !row->stateFull->stateDeo || !row->stateFull->stateDeo->isPass)
    return Toast(L("conquerstate_NotPass"));
  // Must come first: it sets currentStateID, which the next call passes on to the map.
  NimblyUpdateStateDetailInfo(row);
  NimblySetStatePos(currentStateID);
  NimblyShowAppointCity(row->state->id);
  // Redraws the rows after the selection has changed.
  if (NimblyStatesManagerList* l = stateList.get()) l->NimblyRefresh();
}

void W::NimblySetStatePos(int32_t stateID) {
  ConquerNimblyUIManager* map = conquerWindow.get();
  std::shared_ptr<NimblyState> state = ConfigState(stateID);
  std::shared_ptr<NimblyStateFull> entry = SummaryEntry(stateID);
  if (!map || !state || !entry) return;
  // Moves the map window to the same state by calling its own click handler, then hides the map's
  // detail object, as this window shows the details itself.
  map->OnStateNimblyClick(state, entry->stateDeo);
  SetActive(map->stateDetailInfoObj.get(), false);
}

// Turns on the picture that the generals tab turns off, so picking a state again brings it back.
void W::NimblyShowAppointCity(int32_t stateID) {
  plat::ui::Texture* t = statePicture.get();
  if (!t) return;
  t->sceneObject()->SetActive(true);
  t->SetTextureName(NimblyConquerTbl::Cell(NimblyConquerTbl::State, stateID, NimblyConquerTbl::State_texture));
}

// Needs a row with state, stateFull and stateDeo set; OnStateNimblyClick checks this before
// calling.
void W::NimblyUpdateStateDetailInfo(const NimblyStateItemPtr& row) {
  const NimblyState& state = *row->state;
  const NimblyStateFull& full = *row->stateFull;
  const NimblyStateDso& dso = *full.stateDeo;
  SetText(labels[kStateName], state.name);
  currentStateID = state.id;
  // The caption follows whether the state has a governor: if so the quick button offers removal,
  // otherwise appointment.
  SetText(labels[kQuickCaption], L(HasGovernor(dso) ? "conquerAppoint_unLoad" : "conquerAppoint_load"));
  // A summary without the state's bonus rows leaves the text as it was.
  if (plat::ui::Label* label = labels[kStateAttr].get(); label && !full.stateAttribute.empty()) {
    label->SetText(conquest::NimblyFactionBonusText(full.stateAttribute, dso.stateArrtributeSid, BonusTexts()));
    // The highest title uses font size 28 at y = 20, any lower one size 18 at y = 40.
    const bool top = dso.stateArrtributeSid == MaxTitle();
    label->SetFontSize(top ? 28 : 18);
    label->sceneObject()->SetLocalPosition({0, top ? 20.0f : 40.0f, 0});
    if (auto* box = label->sceneObject()->GetComponent<plat::BoxCollider>()) {
      // Read after the text and font size are set, since the label's measured size depends on
      // both.
      const int height = label->height();
      box->size = {static_cast<float>(label->width()), static_cast<float>(height), 0};
      // The box is centred half its height below the label's origin, so it reaches from the origin
      // down over the text. The halving is on integers: a height of 101 gives -50.
      box->center = {0, static_cast<float>(-(height / 2)), 0};
    }
    // The scroll view goes back to its start after the text has changed, so an earlier scroll
    // offset does not carry over to the new state.
    if (plat::SceneObject* s = stateAttrScroll.get())
      if (auto* view = s->GetComponent<plat::ui::ScrollView>()) view->ResetPosition();
  }
  // Slot i pairs the i-th configured city with the i-th city status; slots beyond the configured
  // cities stay closed with no city.
  const auto cities = FindConfigCities(conquerConfigInfo, state.id);
  // Slots open by the number of passed cities: with two passed, slots 0 and 1 can open.
  const size_t passed = static_cast<size_t>(
      std::count_if(dso.cityInfos.begin(), dso.cityInfos.end(), [](const auto& c) { return c && c->isPass; }));
  plat::LiveRef<W> self(this);
  // One callback serves all the slots; each slot passes its own city id and whether it already has
  // a general.
  auto onSlot = [self](int32_t cityID, bool isExitWujiang) {
    if (W* w = self.get()) w->NimblyOnCityManager(cityID, isExitWujiang);
  };
  for (size_t i = 0; i < wujiangItems.size(); ++i) {
    NimblyConquerCityWujiangItem* slot = wujiangItems[i].get();
    if (!slot) continue;
    const int32_t city = i < cities.size() ? cities[i]->id : 0;
    // Checks both lists' bounds and the entry itself, so the open branch can dereference
    // cityInfos[i].
    const bool open = i < cities.size() && i < passed && i < dso.cityInfos.size() && dso.cityInfos[i];
    if (open)
      slot->NimblyBindValue(city, dso.cityInfos[i]->wuJiangName, dso.cityInfos[i]->titleLevel, true, onSlot);
    else
      slot->NimblyBindValue(city, std::string(), -1, false, onSlot);
  }
}

// Fetches the governor records anew before opening the appointment window, so it starts from
// current postings; the reply also replaces this window's own copy. If the request brings nothing,
// no window opens.
void W::NimblyOnCityManager(int32_t cityID, bool isExitWujiang) {
  std::shared_ptr<NimblyState> state = ConfigState(currentStateID);
  NimblyHttpWrapper* h = Holder();
  if (!state || !h) return;
  plat::LiveRef<W> self(this);
  h->NimblyGetWujiangTeamInfo([self, state, cityID, isExitWujiang](std::shared_ptr<NimblyWujiangTeamInfoResp> r) {
    W* w = self.get();
    if (!w || !r) return;
    w->wuJiangTeamInfo = r;
    // Handed to the appointment window, which passes back the state to refresh; from there the
    // summary, rows and team bonus are loaded again.
    plat::Value refresh = BoxedIntAction::Make([self](int32_t stateSid) {
      if (W* c = self.get()) c->NimblyrefreshAppointInfo(stateSid);
    });
    w->NimblyShowWindow(w->sceneObject(), kAppointWindow,
                        plat::ValueArray{plat::Value(w->currentStateID), plat::Value(cityID),
                                         plat::Value(state->banCountry), plat::Value(r), refresh,
                                         plat::Value(isExitWujiang)},
                        true, nullptr);
  });
}

// Reloads the summary and rebuilds the state rows before calling onFinish, so the callback reads
// fresh data. With no request holder, an empty reply or a closed window, onFinish is not called.
void W::NimblyUpdateConquerSummaryInfo(std::function<void()> onFinish) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<ServerAccept, NimblyConquerSummaryInfo>(
      "reqZlzySummaryInfo", PlayerAccept(),
      [self, onFinish = std::move(onFinish)](std::shared_ptr<NimblyConquerSummaryInfo> r) {
        W* w = self.get();
        if (!w || !r) return;
        w->conquerSummaryInfo = r;
        w->NimblygetStateInfo();
        if (onFinish) onFinish();
      },
      nullptr, kRequest);
}

// Runs after an appointment or removal: the summary is loaded first, and then the rows are bound
// and the team bonus requested.
void W::NimblyrefreshAppointInfo(int32_t stateId) {
  plat::LiveRef<W> self(this);
  NimblyUpdateConquerSummaryInfo([self, stateId] {
    W* w = self.get();
    if (!w) return;
    w->BindStateRows(stateId);
    w->NimblyBindTeamAtrribute();
  });
}

void W::BindStateRows(int32_t selectState) {
  NimblyStatesManagerList* list = stateList.get();
  if (!list) return;
  list->UpdateList(stateItems, 0, false);
  list->Reposition();
  // The reload created new row objects, so the old selection cannot be reused by pointer; the row
  // is found again by state id. If no row matches, none is checked.
  for (const auto& row : stateItems)
    if (row->state->id == selectState) {
      list->NimblyCheckedValue(row);
      break;
    }
}

void W::OnQuickAppointTipBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  // State and entry are looked up at click time, so the summary from the latest refresh decides
  // what happens.
  QuickAppointOrRemove(ConfigState(currentStateID), SummaryEntry(currentStateID), [self](int32_t stateSid) {
    if (W* w = self.get()) w->NimblyrefreshAppointInfo(stateSid);
  });
}

// The tip is visible while the button is held: press shows it, release hides it.
void W::OnStateDetailNimblyPress(plat::SceneObject*) { SetActive(stateTip.get(), true); }
void W::OnStateDetailNimblyRelease(plat::SceneObject*) { SetActive(stateTip.get(), false); }

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // Copied out because the callback runs on the way back, when this window may already be gone.
  auto refresh = refreshEvent;
  NimblyReturnBack(sender, [refresh] {
    UIController* c = UIController::instance();
    plat::SceneObject* cur = c ? c->CurrentWindowObject() : nullptr;
    ConquerNimblyUIManager* map = cur ? cur->GetComponent<ConquerNimblyUIManager>() : nullptr;
    // Refreshes with the map's own selected state, read from the window that is current after the
    // return.
    if (refresh && map) refresh(map->currentStateID);
  });
}

// ---- the generals tab ----

void W::NimblyloadAllWujiang() {
  // Sorted in place before the tab opens, because every faction list is picked from this order.
  if (wuJiangTeamInfo) conquest::NimblySortWujiang(wuJiangTeamInfo->WujiangTeamInfos);
  if (UIPageTable* t = mainTable.get()) t->Check(kGeneralsPage, false);
}

void W::NimblyDoOnCountrierPageShow(int32_t index, plat::SceneObject*) {
  // Remembered so that BindCountryList can refill the same faction later, after a title rise.
  currentCountyIndex = index;
  BindCountryList(true);
}

// Refills the list for the current faction. With select the first general is checked and shown;
// without it the rows are redrawn and the detail stays on the general the player was viewing.
void W::BindCountryList(bool select) {
  NimblyCityWujiangScrollList* list = wujiangList.get();
  if (!list) return;
  conquest::GovernorList rows = conquest::NimblySelectWujiangInCountry(Governors(), currentCountyIndex);
  list->UpdateList(rows, 0, false);
  list->Reposition();
  if (!select) return list->NimblyRefresh();
  if (rows.empty()) {
    // Nothing to show: an empty detail, and nothing to rise.
    currentWujiangTeamInfo = nullptr;
    // Cleared together with the record, so no request or drop guide can still use the name of a
    // general from the previous faction.
    curWujiangName.clear();
    for (size_t i : {kWujiangName, kWujiangCity, kWujiangTitle, kWujiangBonus, kJiangLing}) SetText(labels[i], std::string());
    if (plat::ui::Slider* s = jiangLingBar.get()) s->SetValue(0);
    NimblyButtonHelper::NimblySetButtonEnabled(levelUpBtn.get(), false, kEnabledSprite, kDisabledSprite);
    return;
  }
  list->NimblyCheckedValue(nullptr);
  // Checking the first row selects it for the detail; the preceding null check drops the selection
  // from the earlier list.
  list->NimblyCheckedValue(rows.front());
}

// Keeps the plain name beside the record: the title request and the drop guide key are built from
// it, while the label shows the form made by NimblyDropTitle.
void W::OnWujiangNimblyClick(const NimblyWujiangTeamInfoPtr& record) {
  if (!record) return;
  curWujiangName = NameOf(*record);
  NimblyUpdateWujiangDetailInfo(record);
}

bool W::NimblyIsWujiangNotMaxTitle() const {
  // False when no general is selected, not just when the title is at the maximum.
  return currentWujiangTeamInfo && TitleOf(*currentWujiangTeamInfo) < MaxTitle();
}

// Fills every field of the detail from one record and makes it current. OnlevelUpNimblyClick calls
// it again with the same record once the new values have been copied in.
void W::NimblyUpdateWujiangDetailInfo(const NimblyWujiangTeamInfoPtr& record) {
  if (!record) return;
  using T = NimblyConquerTbl;
  currentWujiangTeamInfo = record;
  const int32_t title = TitleOf(*record);
  SetText(labels[kWujiangName], NimblyDropHelper::NimblyDropTitle(NameOf(*record)));
  SetText(labels[kWujiangCity],
          record->citySid < 1 ? L("conquerWujiang_NoAppoint") : T::CityName(record->citySid) + kGovernorSuffix);
  SetText(labels[kWujiangTitle], TitleCell(title, T::Title_des) + "【" + TitleCell(title, T::Title_titleName) + "】");
  SetText(labels[kWujiangBonus], conquest::NimblyWujiangBonusText(*record, BonusTexts()));
  const int32_t maxTitle = MaxTitle();
  // Decides three things together: at the top title the token text is empty, the button is
  // disabled and the caption says the maximum is reached.
  const bool belowTop = title < maxTitle;
  if (plat::ui::Slider* s = jiangLingBar.get()) s->SetValue(conquest::NimblyJiangLingBar(*record, maxTitle));
  SetText(labels[kJiangLing], belowTop ? conquest::NimblyJiangLingText(*record) : std::string());
  // Both conditions are needed: a title left to reach and enough tokens for it.
  NimblyButtonHelper::NimblySetButtonEnabled(levelUpBtn.get(), belowTop && conquest::NimblyHasEnoughJiangLing(*record),
                                             kEnabledSprite, kDisabledSprite);
  SetText(labels[kLevelUpCaption], L(belowTop ? "conquerWujiang_levelup" : "conquerWuJiang_titleMax"));
}

void W::OnlevelUpNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  // Holds the record shown at the click, so the reply still has it even if the list has been
  // refilled.
  const NimblyWujiangTeamInfoPtr shown = currentWujiangTeamInfo;
  if (!h || !shown) return;
  // A bar below 1 means the tokens do not suffice, so the player gets a message and no request is
  // sent.
  if (conquest::NimblyJiangLingBar(*shown, MaxTitle()) < 1) return Toast(L("conquerNotEnoughJiangling"));
  // Read before sending, so the reply can compare against it and show the gain.
  const int64_t before = h->NimblyTopFight();
  auto req = std::make_shared<NimblyReqWujiangUpTitle>();
  req->wujiangName = curWujiangName;
  const std::string name = curWujiangName;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<NimblyReqWujiangUpTitle, NimblyRespWujiangUpTitle>(
      "reqWuJiangUpTitle", std::move(req),
      [self, shown, before, name](std::shared_ptr<NimblyRespWujiangUpTitle> r) {
        W* w = self.get();
        NimblyHttpWrapper* h = Holder();
        if (!w || !h || !r || !r->success) return;
        const int64_t after = h->NimblyTopFight();
        // Only a rise is shown. An earlier animation is stopped first, so two runs do not move the
        // same object.
        if (after > before) {
          w->StopRoutine(kFightAddTask);
          w->StartRoutine(kFightAddTask, w->FightAdd(before, after));
        }
        h->NimblyUpdateWuJiangs(r->wujiangs);
        // Of the detail records in the reply, just the first one with this general's name is
        // applied.
        for (const auto& d : r->wujiangdetial)
          if (d && d->name == name) {
            h->NimblyupdateWuJiang(d);
            break;
          }
        // A reply without the general's record changes neither the detail nor the list.
        const std::shared_ptr<NimblyWujiangTeamInfo> risen = r->wujiangTeamInfo;
        if (risen) {
          // Must run before the copy below: the popup compares old and new values, and after
          // CopyFrom both records would hold the same ones.
          w->NimblyShowWujiangLevelUp(shown, risen);
          shown->CopyFrom(*risen);
          w->NimblyUpdateWujiangDetailInfo(shown);
        }
        // The lists are rebound only after the new summary has arrived.
        w->NimblyUpdateConquerSummaryInfo([self, risen, name] {
          W* c = self.get();
          if (!c) return;
          c->NimblyBindTeamAtrribute();
          if (risen && c->wuJiangTeamInfo) {
            // The governor list may have been replaced by another reply since the click, so the
            // record is found by name and updated, not assumed to be the one shown.
            for (const auto& g : c->wuJiangTeamInfo->WujiangTeamInfos)
              if (g && NameOf(*g) == name) g->CopyFrom(*risen);
            // Sorted again, because the record's changed values can move it to another place.
            conquest::NimblySortWujiang(c->wuJiangTeamInfo->WujiangTeamInfos);
          }
          // Passing false keeps the detail on the general who has just risen instead of jumping to
          // the first row.
          c->BindCountryList(false);
        });
      },
      nullptr, kRequest);
}

// Expects from to still hold the values before the rise. It shows the old and new title, then up
// to three risen fields with their values, then both heads and title frames.
void W::NimblyShowWujiangLevelUp(const NimblyWujiangTeamInfoPtr& from, const NimblyWujiangTeamInfoPtr& to) {
  if (!from || !to) return;
  using T = NimblyConquerTbl;
  SetActive(levelUpSuccess.get(), true);
  if (plat::ui::SkeletonAnimation* a = successAnimation.get()) a->SetAnimation(0, kPopupAnimation, false);
  SetText(labels[kOldTitle], TitleCell(TitleOf(*from), T::Title_des));
  SetText(labels[kNewTitle], TitleCell(TitleOf(*to), T::Title_des));
  // Stands in when the new record has no attribute part, as the comparison takes that side by
  // reference; the old side is passed as a pointer and may be null.
  const NimblyWuJiangTeamAttribute none;
  const std::vector<NimblyAttributeChange> changes = conquest::NimblyRisenFields(
      from->wuJiangTeamAttribute.get(), to->wuJiangTeamAttribute ? *to->wuJiangTeamAttribute : none);
  // Kept as the popup has it: with nothing risen the rows and pictures show what they showed.
  if (changes.empty()) return;
  const std::string format = L(kPercentFormat);
  for (size_t i = 0; i < kPopupRowCount; ++i) {
    plat::ui::Sprite* arrow = sprites[kPopupArrows + i].get();
    // Each row takes three consecutive labels for name, old value and new value, so row 1 uses
    // offsets 3, 4 and 5 from kPopupRows.
    plat::ui::Label* nameL = labels[kPopupRows + 3 * i].get();
    plat::ui::Label* oldL = labels[kPopupRows + 3 * i + 1].get();
    plat::ui::Label* newL = labels[kPopupRows + 3 * i + 2].get();
    // Rows without a change are blanked and lose their arrow, so nothing from an earlier, longer
    // list stays visible: with two changes, row 2 is emptied.
    if (i >= changes.size()) {
      if (arrow) arrow->sceneObject()->SetActive(false);
      for (plat::ui::Label* l : {nameL, oldL, newL}) SetTextIf(l, std::string());
      continue;
    }
    const NimblyAttributeChange& c = changes[i];
    // The field's name decides the format: one containing "Percent" goes through the percent text,
    // any other is printed as a plain number.
    const bool percent = c.attrbuteName.find("Percent") != std::string::npos;
    auto shown = [&](int32_t v) { return percent ? StringFormatArgs(format, v) : std::to_string(v); };
    // The field name doubles as the language key of its caption.
    SetTextIf(nameL, L(c.attrbuteName));
    SetTextIf(oldL, shown(c.fromValue));
    SetTextIf(newL, shown(c.toValue));
    if (arrow) arrow->sceneObject()->SetActive(true);
  }
  NimblyAtlasHelper::NimblyBindDropSprite(sprites[kOldHead].get(), NameOf(*from), true);
  NimblyAtlasHelper::NimblyBindDropSprite(sprites[kNewHead].get(), NameOf(*to), true);
  BindTitleFrame(sprites[kOldFrame].get(), TitleOf(*from));
  BindTitleFrame(sprites[kNewFrame].get(), TitleOf(*to));
}

plat::Routine W::FightAdd(int64_t oldVal, int64_t finalVal) {
  plat::LiveRef<W> self(this);
  SetActive(fightAddObj.get(), true);
  // Shows the difference, not the total: from 1000 to 1120 reads "+120".
  SetText(labels[kFightAdd], "+" + std::to_string(finalVal - oldVal));
  // Measured in real time, so a changed game speed does not stretch or shorten the animation.
  const float start = RealNow();
  while (true) {
    // Looked up again each frame, as the window can be destroyed between two yields; the routine
    // then ends without touching anything.
    W* w = self.get();
    if (!w) co_return;
    const float elapsed = RealNow() - start;
    if (elapsed >= kFightAddSeconds) break;
    if (plat::SceneObject* p = w->fightAddObj.get())
      p->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, kFightAddRise, elapsed), 0});
    co_yield plat::NextFrame();
  }
  // The object is hidden again when the time is up, ready for the next rise.
  if (W* w = self.get()) SetActive(w->fightAddObj.get(), false);
}

void W::OnGetJianglingBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  NimblyShowWindow(sceneObject(), kDropGuideWindow,
                   plat::ValueArray{plat::Value("jiangling_" + curWujiangName), plat::Value(0),
                                    BoxedAction::Make([self] {
                                      if (W* w = self.get()) w->NimblyUpdateValue();
                                    })},
                   true, nullptr);
}

void W::OnWujiangDetailNimblyPress(plat::SceneObject*) { SetActive(wujiangTip.get(), true); }
void W::OnWujiangDetailNimblyRelease(plat::SceneObject*) { SetActive(wujiangTip.get(), false); }
void W::OnshadowSuccessNimblyClick(plat::SceneObject*) { SetActive(levelUpSuccess.get(), false); }

// ---- the team-bonus panel ----

void W::NimblyBindTeamAtrribute() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyGetZlzyAttribute([self](std::shared_ptr<NimblyZlzyAttribute> r) {
    W* w = self.get();
    if (!w || !r) return;
    const std::shared_ptr<NimblyZlzyAttribute> before = w->zlzyAttribute;
    const std::vector<std::string>& fields = conquest::NimblyTeamPanelFields();
    for (size_t i = 0; i < 3; ++i) {
      plat::ui::Sprite* arrow = w->sprites[kTeamArrows + i].get();
      if (!arrow) continue;
      // An empty sprite name means no arrow, which covers the first load.
      const std::string sprite = before ? conquest::NimblyPairArrow(*before, *r, fields[i]) : std::string();
      arrow->sceneObject()->SetActive(!sprite.empty());
      if (!sprite.empty()) arrow->SetSpriteName(sprite);
    }
    // Stopped in both cases, so an older count cannot overwrite the labels after this reply.
    w->StopRoutine(kCountTask);
    if (before)
      w->StartRoutine(kCountTask, w->ChangeAttribute(before, r));
    else
      w->NimblyShowPlainAttribute(*r);
    // Stored last, after the old record has been used above. A later reply therefore counts from
    // these values, even if this count was interrupted halfway.
    w->zlzyAttribute = r;
  });
}

void W::NimblyShowPlainAttribute(const NimblyZlzyAttribute& v) {
  const std::string format = L(kPercentFormat);
  const std::vector<std::string>& fields = conquest::NimblyTeamPanelFields();
  // Label kTeamFirst + i belongs to field i, so the order of NimblyTeamPanelFields must match the
  // order of the labels.
  for (size_t i = 0; i < fields.size(); ++i) SetText(labels[kTeamFirst + i], conquest::NimblyTeamPlainText(v, fields[i], format));
}

// Takes both records by shared pointer, so they stay alive across frames even after zlzyAttribute
// is replaced.
plat::Routine W::ChangeAttribute(std::shared_ptr<NimblyZlzyAttribute> fromAttribute,
                                 std::shared_ptr<NimblyZlzyAttribute> toAttribute) {
  plat::LiveRef<W> self(this);
  const std::string format = L(kPercentFormat);
  const float start = RealNow();
  const std::vector<std::string>& fields = conquest::NimblyTeamPanelFields();
  while (true) {
    W* w = self.get();
    // Ends the count when the window is gone or disabled, since there is nothing visible to
    // update.
    if (!w || !w->isActiveAndEnabled()) co_return;
    const float elapsed = RealNow() - start;
    if (elapsed >= kCountSeconds) break;
    // The share of the count that has passed: half of kCountSeconds gives 0.5, so the texts stand
    // midway between old and new.
    const float t = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    for (size_t i = 0; i < fields.size(); ++i)
      SetText(w->labels[kTeamFirst + i], conquest::NimblyTeamCountText(*fromAttribute, *toAttribute, fields[i], t, format));
    co_yield plat::NextFrame();
  }
  W* w = self.get();
  // The loop ends before writing the final step, so the target values are written here in full.
  if (w && w->isActiveAndEnabled()) w->NimblyShowPlainAttribute(*toAttribute);
}

void W::OnwujiangTeamDetailNimblyClick(plat::SceneObject*) {
  plat::SceneObject* d = attributeDetail.get();
  if (!d) return;
  // The panel's position is its only state: exactly at kDetailUp counts as up, anything else as
  // down, so the first click from another position raises it.
  const bool wasUp = d->localPosition() == kDetailUp;
  d->SetLocalPosition(wasUp ? kDetailDown : kDetailUp);
  const bool up = !wasUp;
  if (plat::ui::Sprite* arrow = sprites[kJiantou].get())
    arrow->sceneObject()->SetLocalEulerAngles({0, 0, up ? -90.0f : 90.0f});
}
