/*
 * Runs a hub window with a list of activities and one panel for the selected one, plus a small
 * window for an activity's rules. Opening stores a reply in state(), fills the list and checks an
 * entry; the list's detail callback then runs OnJiaNianHuaItemNimblyClick, which sets the texts,
 * starts the countdown and calls ShowPanel. The reply, the list and the selected type live in
 * class-wide state, so static operations such as UpdateAll can refresh the hub without a window
 * pointer. Reply data must be stored before LoadValue or ShowPanel runs, as both read it from
 * there without a null test.
 */
#include "meta/activities/jianianhuaNimblyUIManager.h"

#include <vector>

#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "meta/activities/JiaNiaHuaList.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Envelope.h"
#include "resources/ObjectCache.h"
#include "script/JiaNianHuaLuaUI.h"
#include "ui/HubPanelSteps.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;
using W = jianianhuaNimblyUIManager;

namespace {

constexpr const char* kReduceTask = "ReduceEndTime";
constexpr const char* kShowTimeTask = "ShowTime";
constexpr const char* kShowTask = "doShow";

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

bool HasEntries(const std::shared_ptr<TotalDataResp>& r) {
  return r && r->leftdata && !r->leftdata->leftsingledata.empty();
}

// Sends "getActivityList" (timesup false) through the request queue.
void SendList(std::function<void(std::shared_ptr<TotalDataResp>)> onReply, std::function<void()> onError = nullptr) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a session object onError is called directly, so an opening that waits for the answer
  // still ends. Callers that pass no onError just get no reply.
  if (!h) {
    plat::EngineLog::Error("activity hub: no session holder; the activity list is not asked for");
    if (onError) onError();
    return;
  }
  auto req = std::make_shared<firstJiaNianHuaReq>();
  req->timesup = false;
  h->NimblyHttpRequest<firstJiaNianHuaReq, TotalDataResp>(W::kCommand, req, std::move(onReply), std::move(onError));
}

// The entries of the list that are not hidden, in the reply's order.
std::vector<W::Entry> Shown(const TotalDataResp& data) {
  std::vector<W::Entry> out;
  if (!data.leftdata) return out;
  for (const auto& e : data.leftdata->leftsingledata)
    if (e && !e->isNotShow) out.push_back(e);
  return out;
}

void BindRows(JiaNiaHuaList* list, const TotalDataResp& data) {
  if (!list) return;
  std::vector<W::Entry> rows = Shown(data);
  list->UpdateList(rows, 0, false);
}

}  // namespace

// ---- class-wide state ----

W::State& W::state() {
  static State s;
  return s;
}

void W::ResetState() { state() = State{}; }

void W::RegisterWindowType() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<jianianhuaNimblyUIManager>("jianianhuaNimblyUIManager");
  types.Register<jianianhuaruleNimblyUIManager>("jianianhuaruleNimblyUIManager");
}

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCheckBtnNimblyClick);
  return table;
}

// ---- creation and opening ----

void W::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  time = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  content = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  dayLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  timeDesp = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  dayDesp = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  window = plat::ui::ObjectAt(o, "objects", 1);
  checkBtn = plat::ui::ObjectAt(o, "objects", 2);
  denglong = plat::ui::At<UI3DFX>(o, "effects", 0);
  topBackGround = plat::ui::At<plat::ui::Texture>(o, "textures", 0);
  // The list comes last, so a layout without it still has its labels and objects bound; state()
  // then keeps whatever list it held.
  plat::SceneObject* root = plat::ui::ObjectAt(o, "objects", 0);
  if (!root) {
    plat::EngineLog::Error("activity hub: the layout has no list", o);
    return;
  }
  JiaNiaHuaList* list = root->GetOrAddComponent<JiaNiaHuaList>();
  // Stored class-wide because UpdateAll is static and has to reach the list from a reply callback.
  state().jianianhuaList = list;
  plat::LiveRef<W> self(this);
  list->OnDetailNimblyClick([self](const Entry& e) {
    if (W* w = self.get()) w->OnJiaNianHuaItemNimblyClick(e);
  });
}

// A requested type is looked up strictly: if it is not in the reply the result is null, with no
// fallback to another entry. Without a type the first entry that is not null is taken.
W::Entry W::SelectedOf(const TotalDataResp& data, const std::optional<int32_t>& type) {
  if (!data.leftdata) return nullptr;
  if (type) return data.leftdata->FindLeftSingledataType(*type);
  for (const auto& e : data.leftdata->leftsingledata)
    if (e) return e;
  return nullptr;
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // Ends an opening that has nothing to show. The opening is reported as finished first, then the
  // window goes back and a short message appears; self is resolved only after done has run, in
  // case the window is gone by then.
  auto notOpen = [self, done] {
    (*done)();
    W* w = self.get();
    if (!w) return;
    w->NimblyReturnBack(w->sceneObject(), nullptr);
    if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L("jianianhua_notopen"), 2.0f, 0.5f);
  };
  // Each path through this lambda has to end in exactly one call of done, directly or through
  // notOpen, or the opening would hang or finish twice. That includes the case where the window
  // died during caching.
  auto go = [self, pars, done, notOpen] {
    W* w = self.get();
    if (!w) return (*done)();
    // The parameters go by position: first the reply, then optionally a number with the activity
    // type to select. With a reply and 13, for example, the entry of type 13 is checked; without
    // the number it is the first entry.
    if (pars && !pars->empty()) {
      std::shared_ptr<TotalDataResp> reply = (*pars)[0].As<TotalDataResp>();
      if (!HasEntries(reply)) {
        plat::EngineLog::Warning("activity hub: opened without running activities");
        return notOpen();
      }
      std::optional<int32_t> type;
      if (pars->size() > 1 && (*pars)[1].IsNumber()) type = static_cast<int32_t>((*pars)[1].ToInt64());
      state().totaldataresp = reply;
      Entry selected = SelectedOf(*reply, type);
      // Opening continues with nothing selected. The rows are still shown, and
      // OnJiaNianHuaItemNimblyClick ignores a null entry.
      if (!selected) plat::EngineLog::Warning("activity hub: no running activity of the requested type; nothing selected");
      w->ShowViewData(selected);
      return (*done)();
    }
    // Without parameters the hub asks itself; a failed request ends the opening too.
    SendList(
        [self, done, notOpen](std::shared_ptr<TotalDataResp> reply) {
          W* w = self.get();
          if (!w) return (*done)();
          if (!HasEntries(reply)) return notOpen();
          state().totaldataresp = reply;
          w->ShowViewData(SelectedOf(*reply, std::nullopt));
          (*done)();
        },
        notOpen);
  };
  // The row asset is cached before the list is filled; without a cache the opening goes ahead at
  // once.
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return go();
  cache->CacheAssets(false, kGroup, nullptr, go, std::vector<std::string>{kRowAsset});
}

void W::ShowViewData(const Entry& selected) {
  LoadValue();
  // Two of these running together would take 2000 ms a second off each end time, so the old one is
  // stopped before a new one starts.
  StopRoutine(kReduceTask);
  StartRoutine(kReduceTask, ReduceEndTime());
  JiaNiaHuaList* list = state().jianianhuaList.get();
  plat::ui::Panel* panel = list ? LocalUtils::Utils::FindInParents<plat::ui::Panel>(list->sceneObject()) : nullptr;
  // The depth of the panel around the list is shared with the activity panels through hub(). It is
  // set before an entry is checked, because checking can already open a panel; without a list or
  // panel it is 0.
  JiaNianHuaUIBase::hub().depth = panel ? panel->depth : 0;
  if (list) {
    list->NimblyCheckedValue(selected);
    list->Reposition();
  }
  // Remembers the gold and silver that this data belongs to. UpdateAll compares against them to
  // decide whether to ask again.
  updateplayerdata();
}

// The reply must already be in state(). The flags are worked out first so that the rows are bound
// with their final values.
void W::LoadValue() {
  TotalDataResp& data = *state().totaldataresp;
  addJiaNianHuaList(data);
  BindRows(state().jianianhuaList.get(), data);
}

// ---- selecting ----

void W::OnJiaNianHuaItemNimblyClick(const Entry& entry) {
  if (!entry) return;
  curLeftSingledata = entry;
  // The countdown of the previous entry writes to the same labels, so it must end before the new
  // texts are set, also when the new entry starts none.
  StopRoutine(kShowTimeTask);
  SetText(title, entry->activityTitle);
  SetText(content, entry->activityContent);
  // Has to be set before ShowTime starts, because the routine finds its entry by this type.
  state().activityType = entry->activityType;
  SetShown(checkBtn.get(), entry->isShowRule);
  activityRule = entry->activityRule;
  activityTitle = entry->activityTitle;
  if (plat::ui::Texture* t = topBackGround.get()) t->SetTextureName(entry->topBackground);
  // These two types show no countdown: the day texts are emptied and the time label gets a fixed
  // text.
  if (entry->activityType == 20 || entry->activityType == 21) {
    SetText(timeDesp, std::string());
    SetText(dayDesp, std::string());
    SetText(dayLabel, std::string());
    SetText(time, L("caishen_end"));
  } else {
    SetText(timeDesp, L("limitwujiang_time"));
    SetText(dayDesp, L("day"));
    StartRoutine(kShowTimeTask, ShowTime());
  }
  // The exchange panels show the data held now; the reply replaces the stored one later.
  if ((entry->activityType == 11 || entry->activityType == 13) && state().isSocket) {
    // isSocket acts as a one-time request: it is cleared here, so the next selection does not ask
    // again unless the flag has been set anew.
    UpdateDuiHuan();
    state().isSocket = false;
  }
  state().curActivityID = entry->activityID;
  ShowPanel(entry);
}

void W::ShowNothing(const Entry& entry, const char* what) {
  plat::EngineLog::Warning("activity hub: activity " + std::to_string(entry->activityID) + " (type " +
                           std::to_string(entry->activityType) + ") has no " + what + "; its panel shows nothing");
  // With currentObj null, ChangeWindow hides the active panels, so the previous activity's panel
  // does not stay under the new title.
  currentObj = nullptr;
  ChangeWindow();
}

void W::ShowPanel(const Entry& entry) {
  plat::LiveRef<W> self(this);
  auto update = [self] {
    if (W* w = self.get()) w->UpdateValue();
  };
  const std::optional<ActivityPanelKind> kind = ActivityPanels::KindOf(entry->activityType);
  // Types without a built-in kind get a script panel. Those are kept per activity id, while
  // built-in panels are kept per kind, so two activities of one built-in kind share a panel object
  // but two script activities do not.
  if (!kind) {
    const int32_t id = entry->activityID;
    auto it = luaUIObjs.find(id);
    plat::SceneObject* obj = it != luaUIObjs.end() ? it->second.get() : nullptr;
    Client::Library::JiaNianHuaLuaUI::Show(
        window.get(), obj, update,
        [self, id](plat::SceneObject* panel) {
          W* w = self.get();
          if (!w || !panel) return;
          auto found = w->luaUIObjs.find(id);
          // A live object already stored for this id is kept; only a missing or dead one is
          // replaced.
          if (found == w->luaUIObjs.end() || !found->second) w->luaUIObjs[id] = panel;
          w->currentObj = panel;
          w->ChangeWindow();
        },
        entry->activityType);
    return;
  }
  const std::shared_ptr<RightData> right = state().totaldataresp->rightdata;
  ActivityPanels::ShowArgs args;
  const int32_t id = entry->activityID;
  using K = ActivityPanelKind;
  // Fills the one record field that belongs to the kind, looked up by activity id; the others stay
  // null. Bulletin takes the first record that is not null, whatever its id. A new kind needs a
  // case here, or the test below treats it as having no record.
  switch (*kind) {
    case K::DayChongZhi:
    case K::DayXiaoFei:
    case K::LeiJiXiaoFei:
    case K::LeiJiChongZhi:
    case K::LeiJiDengLu:
    case K::LianXuChongZhi: args.first = right ? right->FindFirstActivity(id) : nullptr; break;
    case K::XiaoFeiRank:
    case K::ZhanLiRank: args.second = right ? right->FindSecondActivity(id) : nullptr; break;
    case K::DuiHuan:
    case K::LeiJiDuiHuan: args.third = right ? right->FindThirdActivity(id) : nullptr; break;
    case K::XianShi:
    case K::DayXianShi:
    case K::DayQiangGou:
    case K::QiangGou: args.fourth = right ? right->FindFourthActivity(id) : nullptr; break;
    case K::TaskActivity: args.fifth = right ? right->FindFifthActivity(id) : nullptr; break;
    case K::Bulletin:
      if (right)
        for (const auto& s : right->sixthActivity)
          if (s) {
            args.sixth = s;
            break;
          }
      break;
  }
  if (!args.first && !args.second && !args.third && !args.fourth && !args.fifth && !args.sixth)
    return ShowNothing(entry, "record");
  const size_t slot = static_cast<size_t>(*kind);
  args.parent = window.get();
  args.obj = panelObjs[slot].get();
  args.update = update;
  args.entry = entry;
  // Called with the panel once it exists. It is stored in its slot, to be passed back as args.obj
  // next time, and made current before ChangeWindow, which would otherwise hide it.
  args.cacheObj = [self, slot](plat::SceneObject* panel) {
    W* w = self.get();
    if (!w || !panel) return;
    w->panelObjs[slot] = panel;
    w->currentObj = panel;
    w->ChangeWindow();
  };
  ActivityPanels::ShowKind(*kind, args);
}

// Only hides: active panels other than the current one are switched off, and the current one is
// not switched on here.
void W::ChangeWindow() {
  plat::SceneObject* current = currentObj.get();
  auto hide = [current](const plat::LiveRef<plat::SceneObject>& ref) {
    plat::SceneObject* o = ref.get();
    if (o && o->activeSelf() && o != current) o->SetActive(false);
  };
  for (const auto& ref : panelObjs) hide(ref);
  for (const auto& [id, ref] : luaUIObjs) hide(ref);
}

void W::UpdateValue() {
  JiaNiaHuaList* list = state().jianianhuaList.get();
  const auto& data = state().totaldataresp;
  if (!list || !data || !data->leftdata) return;
  for (const auto& e : data->leftdata->leftsingledata)
    if (e) list->NimblyUpdateValue(e);
}

// ---- countdowns ----

plat::Routine W::ReduceEndTime() {
  // Lowers the stored end times, in milliseconds, by one second per turn and stops at zero: 2500
  // becomes 1500, then 500, then 0. The reply is read anew on each turn, so a replaced one is
  // counted down from then on.
  for (;;) {
    if (const auto& data = state().totaldataresp; data && data->leftdata)
      for (const auto& e : data->leftdata->leftsingledata)
        if (e) e->endTime = e->endTime > 1000 ? e->endTime - 1000 : 0;
    co_yield plat::WaitSeconds(1.0);
  }
}

plat::Routine W::ShowTime() {
  const auto& data = state().totaldataresp;
  Entry first = data && data->leftdata ? data->leftdata->FindLeftSingledataType(state().activityType) : nullptr;
  // Prints the remaining time once a second until it runs out or the window is disabled. An
  // endTime of 90061000 is 90061 seconds: 1 day, and 1 hour, 1 minute and 1 second in the time
  // label.
  while (first && first->endTime > 0 && enabled()) {
    const int64_t secs = first->endTime / 1000;
    SetText(dayLabel, std::to_string(secs / 86400));
    SetText(time, StringFormatArgs("{0}:{1}:{2}", JiaNianHuaUIBase::CompleteZero(secs / 3600 % 24),
                                   JiaNianHuaUIBase::CompleteZero(secs / 60 % 60), JiaNianHuaUIBase::CompleteZero(secs % 60)));
    co_yield plat::WaitSeconds(1.0);
  }
  // The loop also ends when the window is disabled; then time is left and the label keeps its last
  // value.
  if (!first || first->endTime < 1) SetText(time, L("caishen_end"));
}

// ---- class-wide operations ----

void W::updateplayerdata() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->NimblyPlayerInfo()) return;
  state().playInfo_gold = h->NimblyPlayerInfo()->gold;
  state().playInfo_silver = h->NimblyPlayerInfo()->silver;
}

void W::addJiaNianHuaList(TotalDataResp& data) {
  if (data.leftdata && data.rightdata) {
    LeftData& left = *data.leftdata;
    // Carries flags from the detail records over to the list entries. Entries without a record in
    // either list keep the IsGet that came with the reply.
    for (const auto& a : data.rightdata->firstactivitylist)
      if (a)
        if (Entry e = left.FindLeftSingledataId(a->activityID)) e->IsGet = a->IsGet();
    for (const auto& a : data.rightdata->fifthSingleActivity) {
      if (!a) continue;
      Entry e = left.FindLeftSingledataId(a->activityID);
      if (!e) continue;
      // Reset first, then one task is enough: of three tasks with only the second set, the entry
      // ends up true.
      e->IsGet = false;
      for (const auto& t : a->fifthSinglelist)
        if (t && t->IsGet()) e->IsGet = true;
    }
  }
  // Comes after the loops, so the hint is taken from the updated entries. Without list data it
  // becomes false.
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) h->NimblyJiaNianHuaHint = data.leftdata && data.leftdata->IsGet();
}

void W::UpdateAll() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->NimblyPlayerInfo()) return;
  // Nothing is sent while gold and silver match the remembered values. Those are renewed only
  // after a reply, so if none arrives the next call asks again.
  if (h->NimblyPlayerInfo()->gold == state().playInfo_gold && h->NimblyPlayerInfo()->silver == state().playInfo_silver)
    return;
  SendList([](std::shared_ptr<TotalDataResp> reply) {
    if (!reply) return;
    state().totaldataresp = reply;
    addJiaNianHuaList(*reply);
    JiaNiaHuaList* list = state().jianianhuaList.get();
    if (list) {
      BindRows(list, *reply);
      // The selection is kept by type, since the entries of the new reply are new objects.
      // Checking it again lets the panel show the new data.
      Entry selected = reply->leftdata ? reply->leftdata->FindLeftSingledataType(state().activityType) : nullptr;
      if (!selected) {
        // The selected kind is gone from the new list: the first shown entry takes its place.
        std::vector<Entry> shown = Shown(*reply);
        if (!shown.empty()) selected = shown.front();
        plat::EngineLog::Warning("activity hub: the selected activity type " + std::to_string(state().activityType) +
                                 " is no longer running; the first activity is selected");
      }
      if (selected) list->NimblyCheckedValue(selected);
    }
    updateplayerdata();
  });
}

// Replaces the stored reply and nothing else: the rows, the selection and the open panel stay as
// they are until something reads the data again.
void W::UpdateDuiHuan() {
  SendList([](std::shared_ptr<TotalDataResp> reply) {
    if (reply) state().totaldataresp = reply;
  });
}

// ---- life cycle ----

void W::NimblyDoEnable() {
  // The top bar keeps this callback, and it captures no window because UpdateAll is static.
  // NimblyDeActive unbinds it, so the bar does not refresh the hub after it has closed.
  if (auto* bar = NimblyTopWindowContent::instance()) bar->BindUpdateAnother([] { UpdateAll(); });
  if (UI3DFX* fx = denglong.get()) fx->Play(nullptr);
}

void W::NimblyDoAfterEnable() {
  if (NimblyShadow* shadow = NimblyShadow::instance()) shadow->BindBackgroundClickAction(nullptr);
}

void W::NimblyDeActive() {
  if (auto* bar = NimblyTopWindowContent::instance()) bar->BindUpdateAnother(nullptr);
}

void W::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // One frame on the hidden layer, so the window is first drawn once everything is in place.
  hub_panel_steps::HideForOneFrame(*this, kShowTask);
}

void W::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
}

void W::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // Selecting the entry again brings its panel up to date and restarts ShowTime, which ends when
  // it finds the window disabled.
  if (curLeftSingledata) OnJiaNianHuaItemNimblyClick(curLeftSingledata);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void W::OnCheckBtnNimblyClick(plat::SceneObject*) {
  // The rule text has to stay second, because the rule window reads it from index 1.
  NimblyShowWindow(sceneObject(), kRuleWindow, plat::ValueArray{plat::Value(activityTitle), plat::Value(activityRule)},
                   false, nullptr);
}

// ---- the rule window ----

void jianianhuaruleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<jianianhuaruleNimblyUIManager>("jianianhuaruleNimblyUIManager");
}

void jianianhuaruleNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* area = plat::ui::ObjectAt(o, "objects", 0)) area->GetOrAddComponent<plat::ui::ScrollView>();
  background = plat::ui::ObjectAt(o, "clicks", 0);
  closeBtn = plat::ui::ObjectAt(o, "clicks", 1);
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  contentLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
}

void jianianhuaruleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  std::string rule;
  // Anything but a text in second place leaves rule empty, which clears the label instead of
  // keeping the text of an earlier opening.
  if (pars && pars->size() > 1 && (*pars)[1].IsText()) rule = (*pars)[1].AsText();
  SetText(contentLabel, rule);
  plat::LiveRef<jianianhuaruleNimblyUIManager> self(this);
  for (plat::SceneObject* c : {background.get(), closeBtn.get()}) {
    if (!c) continue;
    // The handler is assigned, not added, so opening the window again does not stack up calls.
    // Background and close button share it, and either may be missing from the layout.
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (auto* w = self.get()) w->OnCloseBtnNimblyClick(sender);
    };
  }
  // Nothing is loaded here, so the opening finishes within the same call.
  onFinished();
}

void jianianhuaruleNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
