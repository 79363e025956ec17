/*
 * Runs the event stage window. An init request fills ActivityResp; LoadValue shows it and picks a
 * general, whose detail request then fills the stages and drops and loads the 3D model. Stage
 * clicks pass the window's checks and open the fight popup or the sweep window, both of which get
 * a callback that reloads everything. The fight itself starts from a bus message, using the stage
 * remembered in currentXiaoGuan. Answers that come late reach the window through LiveRefs, so each
 * one checks that it still exists.
 */
#include "modes/stages/ActivityPveNimblyUIManager.h"

#include <utility>

#include "battle/windows/battleNimblyUIManager.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/TimeTools.h"
#include "generals/growth/ModelStage.h"
#include "modes/stages/ActivityPveLists.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyESaodangType.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/FingerMove.h"
#include "ui/MarkChangedHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

using namespace stages_detail;

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// Elements that are not text become empty strings, so positions are kept: ["a", 5, "b"] gives "a",
// "", "b". A value that is not an array gives an empty list.
std::vector<std::string> TextsOf(const plat::Value& v) {
  std::vector<std::string> out;
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray()) out.push_back(e.IsText() ? e.AsText() : std::string());
  return out;
}

// Sets the layer on the object and then on its whole subtree, since SetLayer is called for each
// object separately.
void SetLayerDeep(plat::SceneObject* o, int32_t layer) {
  if (!o) return;
  o->SetLayer(layer);
  for (plat::SceneObject* c : o->children()) SetLayerDeep(c, layer);
}

}  // namespace

void ActivityPveNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<ActivityPveNimblyUIManager>("ActivityPveNimblyUIManager");
}

const UIHandlers& ActivityPveNimblyUIManager::Handlers() const {
  using W = ActivityPveNimblyUIManager;
  // Built once, on the first call, from the base window's handlers plus the two buttons of this
  // window.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void ActivityPveNimblyUIManager::NimblyInitOther() {
  // Starts as an empty entry: its empty name goes out with the first request, and LoadValue reads
  // it as no choice made yet and takes the first general.
  wujiangName = std::make_shared<ActivtySummon>();
  plat::SceneObject* o = sceneObject();
  wuJiangNameLabel = At<plat::ui::Label>(o, "labels", 0);
  leaveCount = At<plat::ui::Label>(o, "labels", 1);
  ticketCount = At<plat::ui::Label>(o, "labels", 2);
  leaveTime = At<plat::ui::Label>(o, "labels", 3);
  topContent = At<plat::ui::Label>(o, "labels", 4);
  huodongDesp = At<plat::ui::Label>(o, "labels", 5);
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) {
    auto* list = l->GetOrAddComponent<ActivityXiaoGuanList>();
    // The row's button click leads to the fight and its detail click to the sweep.
    list->OnBtnNimblyClick([self](const ActivityXiaoGuanPtr& stage) {
      if (ActivityPveNimblyUIManager* w = self.get()) w->OnGuanQiaDetail(stage);
    });
    list->OnDetailNimblyClick([self](const ActivityXiaoGuanPtr& stage) {
      if (ActivityPveNimblyUIManager* w = self.get()) w->OnSaoDangClick(stage);
    });
    xiaoguanList = list;
  }
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) {
    auto* list = l->GetOrAddComponent<ActivityWujiangList>();
    list->OnDetailNimblyClick([self](const ActivtySummonPtr& entry) {
      if (ActivityPveNimblyUIManager* w = self.get()) w->OnActivityDetail(entry);
    });
    wujiangList = list;
  }
  // The swipe area takes swipes but moves nothing.
  if (plat::SceneObject* area = ObjectAt(o, "objects", 2)) fingerMove = area->GetOrAddComponent<FingerMove>();
  ruleBtn = ObjectAt(o, "objects", 3);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 4)) dropList = l->GetOrAddComponent<NimblyDropItemList>();
  backFx = At<UI3DFX>(o, "effects", 0);
  leftFX = At<UI3DFX>(o, "effects", 2);
  rightFX = At<UI3DFX>(o, "effects", 3);
  bgPanel = ObjectAt(o, "panels", 0);
  resetTopWindow = true;
}

void ActivityPveNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  // Without a session there is nothing to ask for, so the window reports itself ready at once.
  if (!h) return onFinished();
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  // Reported once, whichever answer comes.
  struct Once {
    InitShowDone done;
    bool reported = false;
  };
  // The flag is shared because the success, cached and failure callbacks each hold their own copy
  // of finish, and a second call through any of them must do nothing.
  auto once = std::make_shared<Once>(Once{std::move(onFinished)});
  auto finish = [once] {
    if (once->reported) return;
    once->reported = true;
    once->done();
  };
  h->InitActivityPve(
      wujiangName ? wujiangName->wujiangName : std::string(),
      [self, finish](std::shared_ptr<ActivityPveInitResp> resp) {
        ActivityPveNimblyUIManager* w = self.get();
        if (!w) return;
        if (!resp) {
          // The event ended between the main window's check and this request: the window opens
          // empty and says so.
          finish();
          Toast(Localised("huodongjieshu"));
          return;
        }
        w->ActivityResp = resp;
        auto cached = [self, finish] {
          // finish runs the caller's code, which may close the window, so the window is looked up
          // again afterwards and not taken from the w above.
          finish();
          ActivityPveNimblyUIManager* win = self.get();
          if (!win) return;
          win->LoadValue();
          MarkChangedHelper::ResetAnchor(win->ruleBtn.get());
        };
        // The row assets of all three lists are cached before the values are loaded, as LoadValue
        // begins to fill the lists at once. Without a cache the same step runs directly.
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, cached,
                             {ActivityWujiangList::kRowAsset, ActivityXiaoGuanList::kRowAsset, NimblyDropItemList::kRowAsset});
        else
          cached();
      },
      // A failed request has shown its error; the window opens with what it has.
      [finish] { finish(); });
}

void ActivityPveNimblyUIManager::NimblyDoEnable() {
  // DestroyModelAndCamera clears this reference, so a camera is made only when none is alive, and
  // enabling twice does not add a second one.
  if (!cfwCam.get()) cfwCam = growth::CreateModelCamera(growth::ModelCamera::StageDetail);
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", [self](const plat::Value& v) {
                     if (ActivityPveNimblyUIManager* w = self.get()) w->NimblyStartFightClick(v);
                   }));
  // The top bar holds a single callback for this window, which reloads the values; NimblyDeActive
  // clears it again.
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance())
    top->BindUpdateOther([self] {
      if (ActivityPveNimblyUIManager* w = self.get()) w->NimblyChangeValue();
    });
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void ActivityPveNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // Set after the base class has shown the window, for the background panel with everything under
  // it.
  SetLayerDeep(bgPanel.get(), LayerManager::After3DUILayer);
}

void ActivityPveNimblyUIManager::DestroyModelAndCamera() {
  // The idle routine plays on the model, so it is stopped before the model is destroyed. Both
  // references are cleared afterwards, which lets NimblyDoEnable see that a camera is needed.
  StopRoutine(kAniTask);
  if (plat::SceneObject* m = obj.get()) plat::Destroy(m);
  obj = nullptr;
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void ActivityPveNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  DestroyModelAndCamera();
}

void ActivityPveNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // Hiding destroyed the model, and the reload leads back to the chosen general. With no general
  // chosen there is nothing to bring back.
  if (wujiangName && !wujiangName->wujiangName.empty()) NimblyChangeValue();
}

void ActivityPveNimblyUIManager::NimblyDeActive() {
  // Undoes what NimblyDoEnable set up: the camera, the bus subscription and the top bar's
  // callback.
  DestroyModelAndCamera();
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", nullptr));
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(nullptr);
}

void ActivityPveNimblyUIManager::NimblyChangeValue() { NimblyAfterReloadValue(); }

void ActivityPveNimblyUIManager::NimblyAfterReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  // Sends the chosen general's name, so a refresh stays on that general. A failed request or an
  // empty reply changes nothing on screen.
  h->InitActivityPve(
      wujiangName ? wujiangName->wujiangName : std::string(),
      [self](std::shared_ptr<ActivityPveInitResp> resp) {
        ActivityPveNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        w->ActivityResp = resp;
        w->LoadValue();
        // Fills the drops and stages from the detail in this same reply. It comes after LoadValue
        // and needs ActivityResp to be set already.
        w->NimblyLoadWuJiangDetail(resp->detail);
      },
      nullptr);
}

// ---- values ----

void ActivityPveNimblyUIManager::LoadValue() {
  if (!ActivityResp) return;
  const ActivityPveInitResp& r = *ActivityResp;
  // The old countdown is stopped first so that only one writes the label, and the new one starts
  // from this reply's time.
  StopRoutine(kLeaveTimeTask);
  StartRoutine(kLeaveTimeTask, showLeaveTime());
  if (plat::ui::Label* l = leaveCount.get()) l->SetText(std::to_string(r.leaveCount));
  // Both effects are stopped first, so a shorter list turns them off: 5 generals show none, 6 show
  // both.
  StopFx(leftFX.get());
  StopFx(rightFX.get());
  if (r.wuJiangs.size() > 5) {
    PlayFx(leftFX.get());
    PlayFx(rightFX.get());
  }
  // 4, in the server's order
  ActivityWujiangList* list = wujiangList.get();
  if (list) {
    list->UpdateList(std::vector<ActivtySummonPtr>(r.wuJiangs), 0, false);
    list->Reposition();
    // Drops the choice left from before the update, so that the entry found below is checked
    // afresh.
    list->checkedValue = nullptr;
  }
  if (plat::ui::Label* l = topContent.get()) l->SetText(r.topContent);
  // The chosen general again (its entry in this reply), else the first one
  ActivtySummonPtr entry;
  if (wujiangName && !wujiangName->wujiangName.empty()) {
    // Generals are matched by name, not by pointer, because each reply brings its own entry
    // objects.
    for (const auto& e : r.wuJiangs)
      if (e && e->wujiangName == wujiangName->wujiangName) {
        entry = e;
        break;
      }
    // A chosen general that is not in the reply keeps its old entry, so the window does not jump
    // to another one.
    if (!entry) entry = wujiangName;
  } else if (!r.wuJiangs.empty()) {
    entry = r.wuJiangs.front();
  }
  if (!entry) return;
  if (list)
    list->NimblyCheckedValue(entry);
  else
    OnActivityDetail(entry);
}

void ActivityPveNimblyUIManager::OnActivityDetail(const std::shared_ptr<ActivtySummon>& entry) {
  if (!entry) return;
  // Kept before the request goes out: later reloads send this name, and LoadValue looks for it.
  wujiangName = entry;
  if (plat::ui::Label* l = wuJiangNameLabel.get()) l->SetText(entry->guanQiaName);
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  h->ActivityPveDetail(
      entry->wujiangName,
      [self](std::shared_ptr<ActivityItem> item) {
        ActivityPveNimblyUIManager* w = self.get();
        if (!w || !item || !w->ActivityResp) return;
        // The detail is stored before it is shown, because NimblyLoadWuJiangDetail prefers
        // ActivityResp's detail to its argument; without this the stage list would show the former
        // general's stages.
        w->ActivityResp->detail = item;
        w->NimblyLoadWuJiangDetail(item);
        w->NimblyLoad3DModel(item);
      },
      nullptr);
}

void ActivityPveNimblyUIManager::NimblyLoadWuJiangDetail(const std::shared_ptr<ActivityItem>& item) {
  if (!item || !ActivityResp) return;
  const ActivityPveInitResp& r = *ActivityResp;
  // The ticket label counts the entry material in the bag, and an item the bag lacks is shown as
  // "0".
  const std::optional<int32_t> held = activity_pve::HeldCount(r.useMaterial);
  if (plat::ui::Label* l = ticketCount.get()) l->SetText(held ? std::to_string(*held) : std::string("0"));
  // The first stage speaks for the whole general: its description and drops are the ones shown.
  // Without stages both are emptied, so nothing of the former general remains.
  const ActivityXiaoGuan* first = item->xiaoGuans.empty() ? nullptr : item->xiaoGuans.front().get();
  if (plat::ui::Label* l = huodongDesp.get()) l->SetText(first ? first->guanQiaDescription : std::string());
  if (NimblyDropItemList* l = dropList.get()) {
    std::vector<std::string> drops;
    if (first) drops.assign(first->dropItems.begin(), first->dropItems.end());
    l->UpdateList(drops, 0, false);
    l->Reposition();
  }
  if (ActivityXiaoGuanList* l = xiaoguanList.get()) {
    // These three must be set before UpdateList, as the list copies them to each row ahead of its
    // binding. isTimeOut is true while time is left.
    l->isTimeOut = r.leaveTime > 0;
    l->LeaveCount = r.leaveCount;
    l->UseMat = r.useMaterial;
    const std::shared_ptr<ActivityItem>& shown = r.detail ? r.detail : item;
    l->UpdateList(std::vector<ActivityXiaoGuanPtr>(shown->xiaoGuans), 0, false);
    l->Reposition();
  }
}

// ---- fights and sweeps ----

void ActivityPveNimblyUIManager::OpenPopup(const std::shared_ptr<ActivityXiaoGuan>& stage) {
  NimblyHttpWrapper* h = Holder();
  // Remembered here because the later fight message brings only generals and skills;
  // NimblyStartFight takes the stage from this field.
  currentXiaoGuan = stage->guanqiaId;
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  std::shared_ptr<NimblyFormation> formation = h ? h->BattleFormation() : nullptr;
  // The popup reads its parameters by position: general, stage, formation, refresh callback. A
  // missing formation still fills its place with an empty value, so the callback stays fourth.
  NimblyShowWindow(sceneObject(), kStagePopup,
                   plat::ValueArray{plat::Value(stage->wuJiang), plat::Value(stage),
                                    formation ? plat::Value(formation) : plat::Value(), BoxedAction::Make([self] {
                                      if (ActivityPveNimblyUIManager* w = self.get()) w->NimblyChangeValue();
                                    })},
                   true, nullptr);
}

void ActivityPveNimblyUIManager::OnGuanQiaDetail(const std::shared_ptr<ActivityXiaoGuan>& stage) {
  if (!stage || !ActivityResp) return;
  const ActivityPveInitResp& r = *ActivityResp;
  // The checks run in a fixed order and the first that fails gives the toast: time, predecessor,
  // level, then the stage's own attempts. The event's attempts and the material come last.
  if (r.leaveTime < 1) return Toast(Localised("Snowman_TimeOut"));
  if (activity_pve::PredecessorBlocks(*stage)) return Toast(Localised("activityPveLocked"));
  if (activity_pve::PlayerLevel() < stage->unlockLevel)
    return Toast(StringFormatArgs(Localised("UnLockLevel"), stage->unlockLevel));
  if (stage->xiaoguanLeaveCount <= 0) return Toast(Localised("activityPveLeaveCountNotEnough"));
  // A free event attempt opens the popup directly. Only a count of exactly 0 goes on to the
  // material; a negative one ends here.
  if (r.leaveCount > 0) return OpenPopup(stage);
  if (r.leaveCount < 0) return;
  // The fight would use the entry material
  const std::optional<int32_t> held = activity_pve::HeldCount(r.useMaterial);
  if (!held) return Toast(Localised("activityPveFightTips"));
  if (*held < 1) return;
  currentXiaoGuan = stage->guanqiaId;
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  // Example: leaveCount 0 with 3 of the material held asks for confirmation and names the 3. The
  // popup opens only on the confirming button, and nothing is deducted here.
  NimblyShowAlertView(Localised("tip"), StringFormatArgs(Localised("activityPveFightCostMatTip"), *held),
                      Localised("cancel"), nullptr, Localised("sure"),
                      [self, stage] {
                        if (ActivityPveNimblyUIManager* w = self.get()) w->OpenPopup(stage);
                      },
                      false);
}

void ActivityPveNimblyUIManager::OnSaoDangClick(const std::shared_ptr<ActivityXiaoGuan>& stage) {
  if (!stage || !ActivityResp) return;
  const ActivityPveInitResp& r = *ActivityResp;
  if (r.leaveTime < 1) return Toast(Localised("Snowman_TimeOut"));
  // A sweep needs the stage itself to be passed, so the predecessor is not asked about as it is
  // for a fight.
  if (!stage->isPassed) return Toast(Localised("activityPveLockedSaoDang"));
  if (activity_pve::PlayerLevel() < stage->unlockLevel)
    return Toast(StringFormatArgs(Localised("UnLockLevel"), stage->unlockLevel));
  if (stage->xiaoguanLeaveCount <= 0) return Toast(Localised("activityPveLeaveCountNotEnough"));
  const std::optional<int32_t> held = activity_pve::HeldCount(r.useMaterial);
  // Either means of entry is enough: leaveCount 0 with 1 held goes on, without the confirmation a
  // fight asks for. With neither, the click ends without a toast.
  if (r.leaveCount < 1 && (!held || *held < 1)) return;
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  // Parameters by position: the kind of sweep, the stage, the refresh callback and the whole event
  // reply.
  NimblyShowWindow(sceneObject(), kSweepWindow,
                   plat::ValueArray{plat::Value(NimblyESaodangType::activityPve), plat::Value(stage),
                                    BoxedAction::Make([self] {
                                      if (ActivityPveNimblyUIManager* w = self.get()) w->NimblyChangeValue();
                                    }),
                                    plat::Value(ActivityResp)},
                   false, nullptr);
}

void ActivityPveNimblyUIManager::NimblyStartFightClick(const plat::Value& payload) {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  std::vector<std::string> names, skills;
  // The payload is expected as two arrays, generals first and skills second. A missing part leaves
  // its list empty, and the fight is still requested.
  if (payload.IsArray()) {
    const plat::ValueArray& a = payload.AsArray();
    if (!a.empty()) names = TextsOf(a[0]);
    if (a.size() > 1) skills = TextsOf(a[1]);
  }
  NimblyStartFight(names, skills);
}

void ActivityPveNimblyUIManager::NimblyStartFight(const std::vector<std::string>& wuJiangs,
                                                  const std::vector<std::string>& wiseskillIds) {
  auto req = std::make_shared<StartActivityPveReq>();
  // The event general comes from the loaded detail and is empty without one; wuJiangs below are
  // the player's picks from the message.
  req->wuJiangName = ActivityResp && ActivityResp->detail ? ActivityResp->detail->wuJiang : std::string();
  req->xiaoguanId = currentXiaoGuan;
  req->wuJiangs = wuJiangs;
  req->wiseskillIds = wiseskillIds;
  NimblyHttpWrapper* h = Holder();
  // The boss id is set only when there is a formation, and a formation without one gives an empty
  // text.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  // star is static and outlives a single battle, so it is reset before the launcher opens.
  battleNimblyUIManager::statics().star = 0;
  NimblyTransTo(sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
}

// ---- the time left ----

std::string ActivityPveNimblyUIManager::LeaveTimeText(int64_t ms, const std::string& dayText) {
  // Whole seconds, truncated.
  const int64_t total = ms / 1000;
  // Example: 93784000 ms are 93784 s, which gives 1 day, 2 hours, 3 minutes and 4 seconds. Each
  // remainder drops the larger units before dividing.
  const int64_t days = total / 86400;
  const int64_t hours = total % 86400 / 3600;
  const int64_t minutes = total % 3600 / 60;
  const int64_t seconds = total % 60;
  // Under one day this part is empty and only the clock is shown.
  const std::string dayPart = days >= 1 ? std::to_string(days) + dayText : std::string();
  using LocalUtils::Utils::NimblyCompleteZero;
  const std::string clock =
      StringFormatArgs("{0}:{1}:{2}", NimblyCompleteZero(hours), NimblyCompleteZero(minutes), NimblyCompleteZero(seconds));
  return StringFormatArgs(Localised("activityPve_leaveTime"), dayPart, clock);
}

plat::Routine ActivityPveNimblyUIManager::showLeaveTime() {
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  const std::string dayText = Localised("day");
  for (;;) {
    // Looked up again on each pass, since the window may be destroyed during the one-second wait;
    // a pointer kept across the wait could dangle.
    ActivityPveNimblyUIManager* w = self.get();
    if (!w) co_return;
    // The time is read from ActivityResp on every pass and not counted down here, so a changed
    // value or a new reply shows at the next tick.
    const int64_t left = w->ActivityResp ? w->ActivityResp->leaveTime : 0;
    // The routine also ends while the window is inactive, leaving the last text in place; the next
    // LoadValue starts it again. Only a used-up time writes the time-out text.
    if (left <= 0 || !w->isActiveAndEnabled()) {
      if (left < 1)
        if (plat::ui::Label* l = w->leaveTime.get()) l->SetText(Localised("Snowman_TimeOut"));
      co_return;
    }
    if (plat::ui::Label* l = w->leaveTime.get()) l->SetText(LeaveTimeText(left, dayText));
    co_yield plat::WaitSeconds(1);
  }
}

// ---- the model ----

std::string ActivityPveNimblyUIManager::WeaponOf(const std::string& general) {
  // A general without a row or weapon gets an empty name, so the load goes on without one.
  return ResTableFullNameWrapper::GetItem(kAniTable, general, "weapon").value_or(std::string());
}

void ActivityPveNimblyUIManager::NimblyRecycle3DModel() { growth::RecycleModels(kKeptModel); }

void ActivityPveNimblyUIManager::NimblyLoad3DModel(const std::shared_ptr<ActivityItem>& item) {
  if (!item) return;
  // The idle loop of the former model is stopped before the reference is dropped and the models
  // are recycled, or it would go on playing on a recycled object.
  StopRoutine(kAniTask);
  obj = nullptr;
  NimblyRecycle3DModel();
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h) return;
  const std::string name = item->wuJiang;
  // Read before the load because the list is used twice: the load takes it, and the finished
  // callback decides by it whether to start the idle loop.
  const std::vector<std::string> actions = growth::IdleLoopActions(growth::IdleLoopRow::StageDetail, name);
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  // The model is loaded at x -100 and moved to the origin only in the finished callback, after its
  // idle loop has started and its effects have been asked for.
  h->DoLoad3DModel(
      h->UI3DGroup(), name, 0, WeaponOf(name), std::string(), {-100, 0, 0}, {0, -15, 0}, {1, 1, 1}, false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, actions, name](plat::SceneObject* m) {
        ActivityPveNimblyUIManager* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        // Loading may finish after the window or the helper is gone, or bring no model; the
        // callback then touches nothing.
        if (!m || !w || !x) return;
        w->obj = m;
        // A general without action names shows its model without animation.
        if (!actions.empty())
          w->StartRoutine(kAniTask, growth::IdleLoop(plat::LiveRef<plat::SceneObject>(m), actions,
                                                     growth::IdleLoopRow::StageDetail));
        x->LoadWuJiangFx(m, name, kModelStar, "", nullptr);
        x->SetPosition(m, {0, 0, 0}, false);
      },
      true, false);
}

// ---- buttons ----

void ActivityPveNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

void ActivityPveNimblyUIManager::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<ActivityPveNimblyUIManager> self(this);
  // The view from an earlier click is passed in again, and the callback keeps the one it gets
  // back. A null view leaves the stored reference as it was.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (ActivityPveNimblyUIManager* w = self.get(); w && view) w->ruleObj = view;
  });
}
