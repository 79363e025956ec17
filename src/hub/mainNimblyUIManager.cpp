/*
 * Runs the main hub window: it caches a few assets, asks for the main sync, waits for the
 * background download prompt when there is one, fills the player bar and then decides which popup
 * comes first. Flags and parked generals that must outlive one window sit in a shared Statics
 * object, and calls into other modules go through optional function slots that are tested before
 * use. Work that spans frames runs in named routines, so a later call can stop or replace them.
 * Player changes arrive as a message, while the button handlers mostly open other windows.
 */
#include "hub/mainNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>

#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Activities.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/MainSync.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceUpdateManager.h"
#include "ui/BoxedAction.h"
#include "ui/ButtonList.h"
#include "ui/LogoutSequence.h"
#include "ui/NimblyCenterView.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/NimblyUIDialog.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

// These cover the reply types requested directly by this code: TotalDataResp by SendActivityList,
// the other three by EventInit.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<TotalDataResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SnowmanInitResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CaoChuanJieJianInitResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<DaYanSanJunInitResp>);

namespace {

// A function-local static is made on first use, so callers do not depend on the order in which
// global objects are initialised. StaticsSlot works the same way.
MainWindowSeams& SeamsSlot() {
  static MainWindowSeams seams;
  return seams;
}

mainNimblyUIManager::Statics& StaticsSlot() {
  static mainNimblyUIManager::Statics statics;
  return statics;
}

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

GenSDKHelper* Sdk() { return GenSDKHelper::instance(); }

// Without an SDK helper the answer is false, so the payment buttons stay visible.
bool HideSubmit() {
  GenSDKHelper* s = Sdk();
  return s && s->HideSubmit();
}

// The text of a localisation key in the current language; the key itself while none is wired.

using widget_steps::SetText;

// These names are shared between starting and stopping a routine. Spelling one differently in the
// two places would leave the routine running after the window is deactivated.
const std::string kShowSecretStore = "ShowSecretStore";
const std::string kPowerAdd = "powerAdd";
const std::string kMoWangFight = "MoWangFight";
const std::string kLimitBossTime = "LimitBossTime";
const std::string kDoChangeWindow = "DoChangeWindow";
const std::string kRandomSay = "RandomSay";

}  // namespace

MainWindowSeams& MainWindowSeams::Current() { return SeamsSlot(); }
// Replaces the whole set with a new one, which drops the functions installed so far.
void MainWindowSeams::Reset() { SeamsSlot() = MainWindowSeams(); }

mainNimblyUIManager::Statics& mainNimblyUIManager::statics() { return StaticsSlot(); }

// The parked objects are destroyed before the references to them are replaced; the other way
// round, this code would have no handle left to destroy them with.
void mainNimblyUIManager::ResetStatics() {
  for (auto& ref : StaticsSlot().wuJiangObjs)
    if (plat::SceneObject* o = ref.get()) plat::Destroy(o);
  StaticsSlot() = Statics();
}

void mainNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<mainNimblyUIManager>("mainNimblyUIManager");
}

// ---- statics ----

void mainNimblyUIManager::clear(bool isLogin) {
  Statics& s = statics();
  // Only a login allows the activity jump again. The other flags below are reset on each call.
  if (isLogin) s.showActivityJump = true;
  s.hasLogin = false;
  s.MoveSysNotice = false;
  s.showShadow = true;
  if (plat::SceneObject* root = plat::Engine::Current().scene().FindObject("UI3DRoot")) {
    // The matches are gathered in a separate list first, because SetParent changes the root's
    // children, and doing that inside the loop over them would upset the iteration.
    std::vector<plat::SceneObject*> parked;
    for (plat::SceneObject* c : root->children())
      if (c->name().rfind("wujiang_", 0) == 0) parked.push_back(c);
    for (plat::SceneObject* c : parked) {
      // Generals still standing under the 3D root join the parked ones, detached and hidden, so
      // one loop below destroys both kinds.
      c->SetParent(nullptr);
      c->SetActive(false);
      s.wuJiangObjs.emplace_back(c);
    }
  }
  for (auto it = s.wuJiangObjs.rbegin(); it != s.wuJiangObjs.rend(); ++it)
    if (plat::SceneObject* o = it->get()) plat::Destroy(o);
  s.wuJiangObjs.clear();
  // The group is cleared after the objects made from it are destroyed, so no general still stands
  // when its assets go.
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(s.WuJiangGroup, true);
}

void mainNimblyUIManager::refreshWuJiang(const std::string& name) {
  // Destroys the parked objects with this name and also drops references whose object is already
  // gone. `erase` returns the next position, so the iterator moves on by itself only when an entry
  // is kept.
  auto& objs = statics().wuJiangObjs;
  for (auto it = objs.begin(); it != objs.end();) {
    plat::SceneObject* o = it->get();
    if (!o || o->name() == name) {
      if (o) plat::Destroy(o);
      it = objs.erase(it);
    } else {
      ++it;
    }
  }
}

// Just leaves a mark: the next NimblyDoEnable starts the notice and lowers the flag again.
void mainNimblyUIManager::SetShowSysNotice() { statics().MoveSysNotice = true; }

// ---- set-up ----

void mainNimblyUIManager::NimblyInitOther() {
  ResManager::bInGame = true;
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  auto* lists = o->GetComponent<plat::ui::WidgetLists>();
  // The position in each list is the agreement with the window asset, so an entry inserted in the
  // middle shifts the meaning of those after it. A missing list gives null, which the code that
  // uses the widgets tests for. Labels 7 and 13 are not bound here.
  auto label = [&](size_t i) { return lists ? lists->At<plat::ui::Label>("labels", i) : nullptr; };
  auto sprite = [&](size_t i) { return lists ? lists->At<plat::ui::Sprite>("sprites", i) : nullptr; };
  auto fx = [&](size_t i) { return lists ? lists->At<UI3DFX>("effects", i) : nullptr; };
  auto bar = [&](size_t i) { return lists ? lists->ObjectAt("bars", i) : nullptr; };
  auto obj = [&](size_t i) { return lists ? lists->ObjectAt("objects", i) : nullptr; };
  level = label(0);
  nickName = label(1);
  silver = label(2);
  gold = label(3);
  power = label(4);
  maxPower = label(5);
  nextUnlockLabel = label(6);
  fight = label(8);
  vipLevel = label(9);
  giftLeaveTime = label(10);
  activityPveTitle = label(11);
  conditionGiftTimeLabel = label(12);
  tomorrowTime = label(14);
  exp = lists ? lists->At<plat::ui::Slider>("sliders", 0) : nullptr;
  silverBack = sprite(2);
  goldBack = sprite(3);
  powerBack = sprite(4);
  nextUnlockIcon = sprite(5);
  head = sprite(6);
  // The place in this table is the index in the "effects" list: chongzhiBackFx is effect 0 and
  // snowFx is effect 20. A nullptr holds the place of an index that is not bound, here 7 and 12,
  // so removing one would shift the effects after it.
  plat::LiveRef<UI3DFX>* slots[] = {&chongzhiBackFx, &chongzhiFrontFx, &chuzhengFX,  &mowangFX,        &goalTaskFx,
                                    &freePowerFx,    &mailFx,          nullptr,      &monthCardGiftFx, &rouletteFx,
                                    &limitWuJiangFx, &limitBossFx,     nullptr,      &diceFx,          &jubaopenFX,
                                    &buyGiftFx,      &lifeTimeCardGiftFx, &dailyPayFx, &dailyConsumeFx, &jianianhuaFx,
                                    &snowFx,         &redPackageFx};
  for (size_t i = 0; i < std::size(slots); ++i)
    if (slots[i]) *slots[i] = fx(i);
  bottomList = bar(0);
  secondBottomList = bar(1);
  rightList = bar(2);
  topRightList = bar(3);
  bottomLeftList = bar(4);
  conditionGiftList = bar(5);
  // Works like the effects table: the place is the index in "objects", and a nullptr keeps the
  // count right. Entries 17 and 18 are null here because they go into chatItems below.
  plat::LiveRef<plat::SceneObject>* objects[] = {
      &zhaoXiangHint,  &pvpHint,         &freeLookForHint,  &huoDongHint,     &taskHint,          &dailyRewardHint,
      &jiangLiHint,    &addBtn,          &mowangBtn,        &nextUnlock,      &jiangCeHint,       &vipHint,
      &zhangfeiBtn,    nullptr,          nullptr,           &shrinkObj,       nullptr,            nullptr,
      nullptr,         &packageHint,     nullptr,           &freePowerObj,    &secretStoreObj,    &limitBossBtn,
      &goaltaskHint,   &jianianhuaHint,  nullptr,           &createRoleRewardeObj, &createRoleGiftHint, &snowmanHit,
      &monthCardHint,  &lifetimeCardHint, &firstPayHint,    &mailHint,        &huntSoulHint,      &leiJiLoginHint,
      &caoChuanJieJianHint, &daYanSanJuntHint, &conditionGiftHint, &shadow,   &luaBtnManager,     &therionBossHint};
  for (size_t i = 0; i < std::size(objects); ++i)
    if (objects[i]) *objects[i] = obj(i);
  // Emptied first, so running the set-up again does not list the two chat objects twice.
  chatItems.clear();
  for (size_t i : {size_t(17), size_t(18)})
    if (plat::SceneObject* c = obj(i)) chatItems.emplace_back(c);
  // These objects are found by their path in the window and not by a list index, so renaming or
  // moving one of them in the asset leaves its reference null.
  payBtn = o->Find("vip/vip");
  vipBtn = o->Find("topwindow/topleft/vipRight");
  payAddBtn = o->Find("topwindow/topleft/value/value/gold/addgold");
  storeObj = o->Find("topwindow/topRight/store");
  chatObj = o->Find("bottomwindow/leftwindow/Liaotian");
  wiseskillObj = o->Find("bottomwindow/bottom/buttons/WiseSkillBtn");
  wiseskillHint = o->Find("bottomwindow/bottom/buttons/WiseSkillBtn/hint");
  // The logo and label are children of this object, so they are looked up only when it is bound.
  if (plat::SceneObject* fp = freePowerObj.get()) {
    if (plat::SceneObject* logo = fp->Find("logo")) freePowerLogo = logo->GetComponent<plat::ui::Sprite>();
    if (plat::SceneObject* l = fp->Find("Label")) freePowerLabel = l->GetComponent<plat::ui::Label>();
  }
}

// ---- life cycle ----

void mainNimblyUIManager::OnPlayerInfoChanged() {
  // The message's own value is ignored; the current record is read from the wrapper, so the bar
  // shows the state at delivery.
  NimblyHttpWrapper* h = Holder();
  if (h && h->NimblyPlayerInfo()) NimblyUpdatePlayerInfo(*h->NimblyPlayerInfo());
}

void mainNimblyUIManager::NimblyDoActive() {
  if (SysDelegate::closeBattleCam) SysDelegate::closeBattleCam();
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<mainNimblyUIManager> self(this);
    // The subscription is identified by its owner and name: NimblyDeActive passes the same pair
    // with a null callback to remove it. The two names must stay equal.
    bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "NimblyPlayerInfoChanged", [self](const plat::Value&) {
                     if (mainNimblyUIManager* w = self.get()) w->OnPlayerInfoChanged();
                   }));
  }
}

void mainNimblyUIManager::NimblyDeActive() {
  NimblyClearHudTexts(true);
  aniMap.clear();
  if (plat::SceneObject* cam = cfwCam.get()) plat::Destroy(cam);
  // The camera object is destroyed before its reference is cleared, since the reference is what
  // leads to it.
  cfwCam.reset();
  main3DCamera.reset();
  objPicker.reset();
  NimblyRecycle();
  // The timed routines end with the window's active state. NimblyDoEnable starts PowerAdd again,
  // so the countdown does not need to survive here.
  StopRoutine(kPowerAdd);
  StopRoutine(kMoWangFight);
  StopRoutine(kLimitBossTime);
  StopRoutine(kShowSecretStore);
  StopRoutine(kDoChangeWindow);
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "NimblyPlayerInfoChanged", nullptr));
}

void mainNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  Statics& s = statics();
  // `showShadow` holds back the popups in DoChangeWindow until the opening fade has ended. It is
  // lowered by the fade's callback, or at once when there is no shadow object, no tween or no fade
  // due. Leaving it raised in one of those cases would keep that routine waiting frame after
  // frame.
  if (plat::SceneObject* sh = shadow.get()) {
    auto* tween = sh->GetComponent<plat::ui::TweenAlpha>();
    if (s.showShadow && tween) {
      tween->AddOnFinished([] {
        statics().showShadow = false;
      });
      // The second callback hides the shadow through a live reference, because the object may be
      // destroyed before the fade ends.
      plat::LiveRef<plat::SceneObject> shRef(sh);
      tween->AddOnFinished([shRef] {
        if (plat::SceneObject* o = shRef.get()) o->SetActive(false);
      });
    } else {
      // Without a fade there is nothing to wait for.
      s.showShadow = false;
      sh->SetActive(false);
    }
  } else {
    s.showShadow = false;
  }
  // `isIniting` keeps NimblyDoAfterChangeWindow from starting the popup chain while the data is
  // still being loaded, and `canSelectWuJiang` blocks taps on the generals until NimblydoInit has
  // run.
  hasShowWindow = false;
  canSelectWuJiang = false;
  isIniting = true;
  // The window's own group is cached (a frame at least) before the main sync is asked for
  std::vector<std::string> assets;
  for (const char* a : {"ui_item_maindialogleft", "ui_item_maindialogright", "ui_item_mainchat", "ui_item_ChatMessage"})
    NimblyAddAsset(assets, a);
  plat::LiveRef<mainNimblyUIManager> self(this);
  // The completion is shared because the success and failure callbacks both capture it; the one
  // that runs passes it on or calls it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    mainNimblyUIManager* w = self.get();
    if (!w) return;
    if (ObjectCache* cache = ObjectCache::instance()) {
      // Three copies of each dialogue balloon are made ahead, so the first lines of talk need not
      // create them.
      cache->WarmupInstances("ui_item_maindialogleft", 3);
      cache->WarmupInstances("ui_item_maindialogright", 3);
    }
    NimblyHttpWrapper* h = Holder();
    if (!h) {
      (*done)();
      return;
    }
    h->NimblyLoadMain(
        [self, done](std::shared_ptr<NimblyMainPBResponse> r) {
          mainNimblyUIManager* w = self.get();
          if (!w || !r) return;
          NimblyHttpWrapper* hh = Holder();
          // A reply without player information counts as level 0. With a limit of 20, level 19
          // lets the background download begin without asking, while level 20 shows the prompt and
          // holds the start back.
          const int32_t lv = r->playerInfo ? r->playerInfo->Level : 0;
          const bool ask = hh && lv >= hh->showBlackDownLimitLevel;
          if (ResourceUpdateManager* m = ResourceUpdateManager::instance(); m && !m->bCloseBackDownTips) {
            m->SetShowBlackUpdate(ask);
            m->bBeginBackDown = !ask;
          }
          // Continues in a routine because the prompt may last many frames. When `ask` is false
          // the routine passes its waiting loop at once.
          w->StartRoutine("WaitBlackDown", w->WaitBlackDown(std::move(r), std::move(*done), ask));
        },
        [self, done] {
          mainNimblyUIManager* w = self.get();
          if (!w) return;
          // After a failed request the last good result is shown again, if this window has one.
          if (w->resp) {
            w->NimblyDoInit(std::move(*done));
            return;
          }
          // No earlier result to show: the transport has shown its error. Completing lets the
          // window stack settle; the player goes back to the login window to try again. The login
          // window this opening replaced is destroyed at the end of this frame, and its clean-up
          // releases its asset group: the way back starts on the next frame, so it loads that
          // group again instead of finding it about to go.
          (*done)();
          // The reference is read again because the completion may have destroyed the window. The
          // routine takes it as a parameter and not as a capture: a parameter is copied into the
          // coroutine's frame, while the captures belong to the temporary lambda, which is gone
          // when the routine resumes.
          if (mainNimblyUIManager* still = self.get())
            still->StartRoutine("BackToLogin", [](plat::LiveRef<mainNimblyUIManager> me) -> plat::Routine {
              co_yield plat::NextFrame();
              if (me) LogoutSequence::Run();
            }(self));
        });
  };
  // Without a cache there is nothing to wait for, so the next step is called directly.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, std::move(assets));
  else
    cached();
}

// Waits until the background download prompt is closed, reports the login once, stores the reply
// and goes on to NimblyDoInit. The reply and the completion are taken by value, because the
// caller's copies end long before the routine does.
plat::Routine mainNimblyUIManager::WaitBlackDown(std::shared_ptr<NimblyMainPBResponse> r, InitShowDone onFinished,
                                                 bool showLoading) {
  const MainWindowSeams& seams = MainWindowSeams::Current();
  bool shown = false;
  while (true) {
    // Fetched again on each pass, since the manager may go away between frames; its absence ends
    // the wait.
    ResourceUpdateManager* m = ResourceUpdateManager::instance();
    if (!m || !showLoading || m->bCloseBackDownTips) break;
    // The swap from the general loading screen to the battle one happens once, on the first pass
    // that has to wait. `shown` also makes sure that below only a screen that was shown is hidden.
    if (!shown) {
      shown = true;
      if (SysDelegate::hideLoading) SysDelegate::hideLoading();
      if (seams.battleLoadingShow) seams.battleLoadingShow();
    }
    co_yield plat::NextFrame();
  }
  if (shown && MainWindowSeams::Current().battleLoadingHide) MainWindowSeams::Current().battleLoadingHide();
  if (plat::SceneObject* a = addBtn.get()) a->SetActive(false);
  Statics& s = statics();
  // `hasLogin` lives in the shared Statics, so opening this window again does not report the
  // player a second time. clear() lowers it, and the next opening reports again.
  if (!s.hasLogin) {
    s.hasLogin = true;
    NimblyHttpWrapper* h = Holder();
    if (GenSDKHelper* sdk = Sdk(); sdk && r->playerInfo) {
      const NimblyPlayerInfo& p = *r->playerInfo;
      sdk->enterGame(h ? h->NimblyserverDbName : std::string(), h ? h->NimblyserverName : std::string(), p.playerId,
                     p.nickName, p.Level, p.VipLevel);
    }
  }
  // Stored before NimblyDoInit, which reads the player and the formation from `resp` and not from
  // a parameter.
  resp = r;
  // The chat is set up from the unlock level on: with unlockChat 10, level 9 skips it and level 10
  // starts it. It is also skipped while the player or system record is absent.
  if (NimblyHttpWrapper* h = Holder(); h && h->NimblyPlayerInfo() && h->NimblySysInfo() &&
                                        h->NimblyPlayerInfo()->Level >= h->NimblySysInfo()->unlockChat)
    if (MainWindowSeams::Current().initChatInfo) MainWindowSeams::Current().initChatInfo();
  NimblyDoInit(std::move(onFinished));
}

void mainNimblyUIManager::NimblyDoInit(InitShowDone onFinished) {
  if (plat::SceneObject* c = chatObj.get()) c->SetActive(false);
  // When the SDK asks to hide payment, the four ways into it are switched off together. Nothing
  // here switches them on again.
  if (HideSubmit())
    for (auto* ref : {&payBtn, &vipBtn, &payAddBtn, &storeObj})
      if (plat::SceneObject* o = ref->get()) o->SetActive(false);
  if (resp && resp->playerInfo) NimblyInitPlayerInfo(*resp->playerInfo);
  LoadHint();
  // The completion comes before the first dialogue, so the window stack does not wait for the
  // player to tap through it. It may be empty, as it is on a reload.
  if (onFinished) onFinished();
  canSelectWuJiang = false;
  NimblyHttpWrapper* h = Holder();
  // More than one general means the first dialogue is skipped. With none or one, it plays first,
  // about the general at the front of the formation, or with an empty name when there is no
  // formation.
  const size_t owned = h ? h->NimblyGetAllWuJiangs().size() : 0;
  if (owned > 1) {
    NimblydoInit();
  } else {
    std::string general;
    if (resp && resp->formation && !resp->formation->wuJiangs.empty()) general = resp->formation->wuJiangs.front();
    plat::LiveRef<mainNimblyUIManager> self(this);
    auto after = [self] {
      if (mainNimblyUIManager* w = self.get()) w->NimblydoInit();
    };
    // NimblydoInit has to follow on each of these paths: the installed slot or the dialogue calls
    // `after` when it is done, and with neither present it is called directly. Otherwise the
    // generals would stay locked against taps.
    if (const auto& debate = MainWindowSeams::Current().debate) debate(FirstMainDialogKey, general, after);
    else if (NimblyUIDialog* dialog = NimblyUIDialog::instance()) dialog->Debate(FirstMainDialogKey, nullptr, after, general);
    else after();
  }
  if (plat::SceneObject* l = luaBtnManager.get()) l->SetActive(true);
}

void mainNimblyUIManager::NimblydoInit() {
  Statics& s = statics();
  NimblyHttpWrapper* h = Holder();
  plat::LiveRef<mainNimblyUIManager> self(this);
  // At most one of the two announcement windows opens per call, the event page before the limited
  // general. Lowering the flag in the shared Statics keeps the same page from opening each time
  // the hub is entered.
  if (h && h->NimblyShowMainHuoDong && s.ShowHuoDongFlag) {
    NimblyShowWindow(sceneObject(), "ui_win_huodong", plat::ValueArray{plat::Value()}, true, nullptr);
    s.ShowHuoDongFlag = false;
  } else if (h && h->NimblyShowMainWuJiang && s.ShowMainWuJiangFlag) {
    hasShowWindow = true;
    NimblyShowWindow(sceneObject(), "ui_win_showlimitwujiang",
                     plat::ValueArray{plat::Value(h->NimblyShowMainWuJiangName), plat::Value(h->NimblyShowMainWuJiangType)},
                     false, nullptr);
    s.ShowMainWuJiangFlag = false;
  } else {
    hasShowWindow = true;
    // With no announcement to show, the popup chain may begin. An inactive window does not start
    // it here; NimblyDoAfterChangeWindow can do so later.
    isIniting = false;
    if (sceneObject()->activeInHierarchy()) StartDoChangeWindow();
  }
  canSelectWuJiang = true;
}

void mainNimblyUIManager::StartDoChangeWindow() {
  // Stopping first leaves one popup decision running at a time; two would each open a window.
  StopRoutine(kDoChangeWindow);
  StartRoutine(kDoChangeWindow, DoChangeWindow());
}

// Asks for the activity list and calls `onReply` with the boxed reply and whether it has entries.
// A null reply, missing data or an empty list all give false. With no wrapper, or when the request
// fails, `onReply` is not called.
void mainNimblyUIManager::SendActivityList(std::function<void(plat::Value, bool)> onReply) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto req = std::make_shared<firstJiaNianHuaReq>();
  req->timesup = false;
  h->NimblyHttpRequest<firstJiaNianHuaReq, TotalDataResp>(
      "getActivityList", req,
      [onReply = std::move(onReply)](std::shared_ptr<TotalDataResp> reply) {
        const bool entries = reply && reply->leftdata && !reply->leftdata->leftsingledata.empty();
        onReply(plat::Value(reply), entries);
      },
      nullptr);
}

plat::Routine mainNimblyUIManager::DoChangeWindow() {
  // The checks run in order of priority and the first match opens its window and ends the routine.
  // Coming back to the hub can start the routine again, which then reaches the next candidate. A
  // branch must therefore use up its own trigger, or the same window would open again on each
  // return.
  Statics& s = statics();
  // The popups below wait until no shadow is up, so that none opens over another window.
  while (s.showShadow) co_yield plat::NextFrame();
  NimblyHttpWrapper* h = Holder();
  if (!h) co_return;
  // Both flags must be set: one comes from the wrapper, the other allows the jump again after a
  // login. Both are lowered before the window opens.
  if (h->NimblyHasActivityJump && s.showActivityJump) {
    h->NimblyHasActivityJump = false;
    s.showActivityJump = false;
    NimblyTransTo(sceneObject(), "ui_win_activityJumpPublicity", std::nullopt, true, nullptr);
    co_return;
  }
  if (h->NimblyGongGaoDailyFirst) {
    // Lowered before the request, so the restart after an empty reply passes this step and goes on
    // to the gifts instead of asking again.
    h->NimblyGongGaoDailyFirst = false;
    plat::LiveRef<mainNimblyUIManager> self(this);
    SendActivityList([self](plat::Value reply, bool entries) {
      mainNimblyUIManager* w = self.get();
      if (!w) return;
      if (entries) w->NimblyTransTo(w->sceneObject(), "ui_win_jianianhua", plat::ValueArray{reply}, false, nullptr);
      else if (w->sceneObject()->activeInHierarchy()) w->StartDoChangeWindow();
    });
    co_return;
  }
  // The list is fetched once and read twice: first for a condition gift, which has its own window,
  // then for a plain triggered gift, which belongs to the next window.
  auto triggered = h->NimblyGetTrrigerConditionGift();
  for (const auto& g : triggered)
    if (g && g->isConditionGift) {
      NimblyChangeWindow(sceneObject(), "ui_win_conditiongift", plat::ValueArray{plat::Value(g)}, true, nullptr);
      h->NimblyRemoveHasShowConditionGift();
      co_return;
    }
  // The next-day gift opens for two reasons: a plain triggered gift, or its own `loginPopup` mark.
  // The mark is cleared afterwards, so it brings the window up once, while a new trigger can still
  // open it again.
  if (auto t = h->NimblyGetTomarrowGift()) {
    bool plainTriggered = false;
    for (const auto& g : triggered) plainTriggered = plainTriggered || (g && !g->isConditionGift);
    if (plainTriggered || t->loginPopup) {
      NimblyChangeWindow(sceneObject(), "ui_win_TomorrowGift", plat::ValueArray{plat::Value(t)}, true, nullptr);
      t->loginPopup = false;
      h->NimblyRemoveHasShowConditionGift();
      co_return;
    }
  }
  // An announcement window is still due, and NimblydoInit opens it, so the guide does not start
  // ahead of it.
  if ((h->NimblyShowMainHuoDong && s.ShowHuoDongFlag) || (h->NimblyShowMainWuJiang && s.ShowMainWuJiangFlag)) co_return;
  // Reached when no popup claimed the screen. Calling the base's version by name avoids this
  // class's override, which would start this routine again.
  UIManager::NimblyDoAfterChangeWindow();
  TutorialSlideIn();
}

void mainNimblyUIManager::TutorialSlideIn() {
  const MainWindowSeams& seams = MainWindowSeams::Current();
  // Nothing happens unless a guide may run and the bottom bar is folded away. `shrinked` is
  // lowered by the slide's callback, so it stays true until the bar is back.
  if (!seams.canGuide || !seams.canGuide() || !statics().shrinked) return;
  auto in = [] { statics().shrinked = false; };
  // The installed slot takes precedence; otherwise the bar's own ButtonList slides in, if the bar
  // has one.
  if (seams.slideInBottom) seams.slideInBottom(in);
  else if (auto* bar = bottomList.get() ? bottomList.get()->GetComponent<ButtonList>() : nullptr) bar->DirectSlideIn(in);
}

void mainNimblyUIManager::NimblyDoAfterChangeWindow() {
  // A return to a hub that was disabled after its popups were dealt with goes straight to the
  // base's step and the guide. Otherwise the popup chain starts, provided that the opening is over
  // and the window is active.
  if (fromDisable && hasShowWindow) {
    UIManager::NimblyDoAfterChangeWindow();
    TutorialSlideIn();
  } else if (!isIniting && sceneObject()->activeInHierarchy()) {
    StartDoChangeWindow();
  }
}

void mainNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  if (UI3DFX* f = chongzhiBackFx.get()) f->Play(nullptr);
  if (UI3DFX* f = chongzhiFrontFx.get()) f->Play(nullptr);
  NimblyShowFx(NimblyFreePowerHint(), freePowerFx.get());
  if (NimblyHttpWrapper* h = Holder()) {
    const auto& names = h->NimblyNewYearFxsName;
    if (!names.empty()) {
      // The first name is the falling effect, played each time the window is shown. The second,
      // when present and not empty, is played for one of the three equally likely values 0, 1 and
      // 2, so about one showing in three.
      if (UI3DFX* f = snowFx.get()) f->Play(names[0], nullptr);
      if (names.size() > 1 && !names[1].empty()) {
        static thread_local std::mt19937 gen{std::random_device{}()};
        if (std::uniform_int_distribution<int>(0, 2)(gen) == 0)
          if (UI3DFX* f = redPackageFx.get()) f->Play(names[1], nullptr);
      }
    }
  }
  if (NimblyMainSceneLoader* loader = NimblyMainSceneLoader::instance()) loader->ShowScene(true);
}

plat::Routine mainNimblyUIManager::DoEnableListen() {
  // Waits one frame, so the listening flag is still down during the frame in which the window is
  // enabled. NimblyDoDisable lowers it again.
  co_yield plat::NextFrame();
  enableListen = true;
}

void mainNimblyUIManager::NimblyDoEnable() {
  // Brings the bar and hints up to date first, since other windows may have changed the player
  // while this one was disabled.
  NimblyUpdatePlayer();
  // The routines are stopped before they are started, so enabling twice in a row does not leave
  // two copies running.
  StopRoutine("DoEnableListen");
  StartRoutine("DoEnableListen", DoEnableListen());
  NimblyDoUnlock();
  StopRoutine(kRandomSay);
  StartRoutine(kRandomSay, RandomSay());
  StopRoutine(kPowerAdd);
  StartRoutine(kPowerAdd, PowerAdd());
  StartClockRoutines();
  Statics& s = statics();
  // Uses up the mark left by SetShowSysNotice, so the notice is set moving once and not on each
  // return to the hub.
  if (s.MoveSysNotice) {
    s.MoveSysNotice = false;
    if (NimblySysNoticeView* v = NimblySysNoticeView::instance()) v->StartMove();
    if (NimblyCenterView* c = NimblyCenterView::instance()) c->NimblyShow();
  }
  NimblyEnsurePicker();
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
  if (UI3DFX* f = chuzhengFX.get(); f && !f->IsPlaying()) f->Play(nullptr);
  // Subscribed while the window is enabled and removed in NimblyDoDisable under the same name, so
  // a disabled hub does not open the legion window over another one.
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<mainNimblyUIManager> self(this);
    bus->Subscribe(NimblyWorkMsg::Notify_RestartLegion, MsgAction::Named(this, "NimblyRestartLegion", [self](const plat::Value&) {
                     if (mainNimblyUIManager* w = self.get()) w->OnLegionNimblyClick(w->sceneObject());
                   }));
  }
}

void mainNimblyUIManager::NimblyDoDisable() {
  enableListen = false;
  BaseNimblyUIManager::NimblyDoDisable();
  NimblyClearHudTexts(false);
  StopRoutine(kRandomSay);
  // Makes the next return take the short way in NimblyDoAfterChangeWindow. It is not set when the
  // SDK hides payment, so the popup chain is tried on each return in that case.
  if (!HideSubmit()) fromDisable = true;
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(NimblyWorkMsg::Notify_RestartLegion, MsgAction::Named(this, "NimblyRestartLegion", nullptr));
}

void mainNimblyUIManager::NimblydoHide() {
  BaseNimblyUIManager::NimblydoHide();
  // Hiding and unhiding mirror each other: the camera goes off after the base has hidden the
  // window and comes on before the base shows it. The 3D generals are recycled here and built
  // again by NimblyDoShow3D.
  if (plat::SceneObject* cam = cfwCam.get()) cam->SetActive(false);
  NimblyRecycle();
}

void mainNimblyUIManager::NimblydoUnhide() {
  if (plat::SceneObject* cam = cfwCam.get()) cam->SetActive(true);
  BaseNimblyUIManager::NimblydoUnhide();
  NimblyDoShow3D();
}

void mainNimblyUIManager::NimblyAfterReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<mainNimblyUIManager> self(this);
  // Loads the main data again and repeats the set-up with an empty completion, since no opening is
  // waiting. If the request fails, the previous result is used when there is one.
  h->NimblyLoadMain(
      [self](std::shared_ptr<NimblyMainPBResponse> r) {
        if (mainNimblyUIManager* w = self.get()) {
          w->resp = std::move(r);
          w->NimblyDoInit(InitShowDone());
        }
      },
      [self] {
        if (mainNimblyUIManager* w = self.get(); w && w->resp) w->NimblyDoInit(InitShowDone());
      });
}

// ---- player bar ----

int64_t mainNimblyUIManager::ReadNumber(const std::string& text) {
  // Reads back a number that this window wrote, with or without its colour tags. The opening tag
  // must be 8 characters and the closing one 3: "[ff0000]120[-]" is 14 long, so 3 characters from
  // position 8 give 120. Tagged text of 11 characters or fewer leaves nothing to read and gives 0,
  // as does text without a leading number.
  std::string t = text;
  if (t.find('[') != std::string::npos) t = t.size() > 11 ? t.substr(8, t.size() - 11) : std::string();
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  return end == t.c_str() ? 0 : static_cast<int64_t>(v);
}

void mainNimblyUIManager::NimblysetPowerText(int32_t powerValue, int32_t maxPowerValue) {
  // Power above the maximum is coloured: 130 of 120 gets the tags, 120 of 120 stays plain.
  // ReadNumber has to be able to undo this form, so the colour tag must keep its length.
  const std::string n = std::to_string(powerValue);
  SetText(power.get(), powerValue > maxPowerValue ? kPowerColor + n + "[-]" : n);
}

// Writes the values directly, without the counting that NimblyUpdatePlayerInfo uses, because the
// labels hold no meaningful earlier number when the window is set up.
void mainNimblyUIManager::NimblyInitPlayerInfo(const NimblyPlayerInfo& p) {
  NimblyHttpWrapper* h = Holder();
  const NimblySysInfo* sys = h ? h->NimblySysInfo().get() : nullptr;
  SetText(level.get(), "Lv." + std::to_string(p.Level));
  if (plat::ui::Slider* s = exp.get()) {
    // At the top level the bar is full whatever the experience says. Below it the share is shown:
    // 50 of 200 gives 0.25. A NextExp of 0 gives an empty bar and avoids a division by zero.
    const bool full = sys && p.Level >= sys->maxWuJiangLevel;
    s->SetValue(full ? 1.0f : (p.NextExp != 0 ? static_cast<float>(p.Exp) / static_cast<float>(p.NextExp) : 0.0f));
  }
  SetText(nickName.get(), p.nickName);
  SetText(vipLevel.get(), "V" + std::to_string(p.VipLevel));
  SetText(silver.get(), std::to_string(p.silver));
  SetText(gold.get(), std::to_string(p.gold));
  NimblysetPowerText(p.power, p.maxPower);
  SetText(maxPower.get(), std::to_string(p.maxPower));
  // An empty picture name falls back to the default head.
  if (plat::ui::Sprite* s = head.get())
    NimblyAtlasHelper::NimblyBindDropSprite(s, p.headTexture.empty() ? kDefaultHead : p.headTexture, false);
  SetText(fight.get(), std::to_string(h ? h->NimblyTopFight() : 0));
  NimblyBindUnlock(p);
}

void mainNimblyUIManager::StartAddCount(plat::ui::Label* label, int64_t finalCount, const std::string& color,
                                        std::function<void()> onFinished) {
  // The routine is named after the label's object, so two labels that count at the same time need
  // different object names. A count that is replaced stops where it is and does not call its
  // `onFinished`.
  if (!label) return;
  // One count per label: a newer count replaces a running one.
  const std::string name = "AddCount_" + label->sceneObject()->name();
  StopRoutine(name);
  StartRoutine(name, AddCount(plat::LiveRef<plat::ui::Label>(label), finalCount, color, std::move(onFinished)));
}

plat::Routine mainNimblyUIManager::AddCount(plat::LiveRef<plat::ui::Label> label, int64_t finalCount, std::string color,
                                            std::function<void()> onFinished) {
  // Captures the coroutine's own parameters by reference, which works because they live in its
  // frame for as long as it runs. It tests the label on each write, since the label may vanish
  // during the count.
  auto write = [&label, &color](int64_t v) {
    if (plat::ui::Label* l = label.get()) l->SetText(color.empty() ? std::to_string(v) : color + std::to_string(v) + "[-]");
  };
  if (!label.get()) co_return;
  // Starts from the number on screen, so a count that replaces a running one goes on from the
  // value already reached.
  const int64_t start = ReadNumber(label.get()->text());
  const plat::Clock& clock = plat::Engine::Current().clock();
  const double t0 = clock.realtimeD();
  while (true) {
    const double t = clock.realtimeD() - t0;
    if (t >= 1.0) break;
    // Moves in a straight line over one second of real time: from 100 to 300, half a second in
    // shows 200. The lower bound keeps the number from dropping under its start.
    const double v = static_cast<double>(start) + (static_cast<double>(finalCount) - static_cast<double>(start)) * t;
    write(std::max<int64_t>(start, static_cast<int64_t>(v)));
    co_yield plat::NextFrame();
  }
  // The loop ends without showing the last value, so it is written here exactly, free of rounding.
  write(finalCount);
  if (onFinished) onFinished();
}

void mainNimblyUIManager::NimblyUpdatePlayerInfo(const NimblyPlayerInfo& p) {
  NimblyHttpWrapper* h = Holder();
  const NimblySysInfo* sys = h ? h->NimblySysInfo().get() : nullptr;
  SetText(level.get(), "Lv." + std::to_string(p.Level));
  if (plat::ui::Slider* s = exp.get()) {
    const bool full = sys && p.Level >= sys->maxWuJiangLevel;
    s->SetValue(full ? 1.0f : (p.NextExp != 0 ? static_cast<float>(p.Exp) / static_cast<float>(p.NextExp) : 0.0f));
  }
  SetText(nickName.get(), p.nickName);
  SetText(vipLevel.get(), "V" + std::to_string(p.VipLevel));
  // Only a rise is counted up. With 500 on screen, 800 starts a count, while 300 or an unchanged
  // 500 is written at once.
  auto countOrWrite = [this](plat::ui::Label* l, int64_t value) {
    if (!l) return;
    if (ReadNumber(l->text()) < value) StartAddCount(l, value, std::string(), nullptr);
    else l->SetText(std::to_string(value));
  };
  countOrWrite(silver.get(), p.silver);
  countOrWrite(gold.get(), p.gold);
  if (plat::ui::Label* l = power.get()) {
    const int64_t shown = ReadNumber(l->text());
    if (shown < p.power) {
      plat::LiveRef<mainNimblyUIManager> self(this);
      const int32_t pw = p.power, mx = p.maxPower;
      // The count keeps one colour throughout, chosen from the number on screen: with 130 shown
      // and a maximum of 120 it runs coloured. When it ends, the callback applies the usual rule
      // to the final power, so the colour then fits the new value.
      StartAddCount(l, p.power, p.maxPower < shown ? kPowerColor : std::string(), [self, pw, mx] {
        if (mainNimblyUIManager* w = self.get()) w->NimblysetPowerText(pw, mx);
      });
    } else {
      l->SetText(std::to_string(p.power));
    }
  }
  countOrWrite(maxPower.get(), p.maxPower);
  if (plat::ui::Sprite* s = head.get())
    NimblyAtlasHelper::NimblyBindDropSprite(s, p.headTexture.empty() ? kDefaultHead : p.headTexture, false);
  SetText(fight.get(), std::to_string(h ? h->NimblyTopFight() : 0));
  NimblyBindUnlock(p);
}

void mainNimblyUIManager::NimblyUpdatePlayer() {
  // Takes the player from the last main reply. The hints are loaded again even when there is no
  // such record.
  if (resp && resp->playerInfo) NimblyUpdatePlayerInfo(*resp->playerInfo);
  LoadHint();
}

// Rewrites the power label as power comes back over time. The routine ends once power reaches its
// maximum or the record is gone, and NimblyDoEnable starts it again.
plat::Routine mainNimblyUIManager::PowerAdd() {
  while (true) {
    NimblyHttpWrapper* h = Holder();
    if (!h || !h->NimblyPlayerInfo()) co_return;
    if (h->NimblyPlayerInfo()->power >= h->NimblyPlayerInfo()->maxPower) co_return;
    // Keeps the seconds part of the remaining time: 125000 ms is 125 s, so the first wait is 5 s.
    // Longer waits are thus split up, and the label is written after each one.
    const int64_t seconds = (h->NextPowerTime() / 1000) % 60;
    co_yield plat::WaitSeconds(static_cast<double>(seconds));
    // Looked up again after the wait, because the wrapper or its player record may have gone in
    // the meantime.
    h = Holder();
    if (!h || !h->NimblyPlayerInfo()) co_return;
    SetText(power.get(), std::to_string(h->NimblyPlayerInfo()->power));
    // A wait of 0 seconds may come back without a pause, so the extra frame keeps the loop from
    // running on without giving up control.
    if (seconds == 0) co_yield plat::NextFrame();
  }
}

// ---- handlers ----

plat::Value mainNimblyUIManager::RefreshAction() {
  // The opened window may call this after the hub is gone, so the action holds a live reference
  // and then does nothing.
  plat::LiveRef<mainNimblyUIManager> self(this);
  return BoxedAction::Make([self] {
    if (mainNimblyUIManager* w = self.get()) w->NimblyUpdatePlayer();
  });
}

void mainNimblyUIManager::Toast(const std::string& key) const {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(SysDelegate::Localised(key), 2.0f, 0.5f);
}

void mainNimblyUIManager::OnMailNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_mailmain", plat::ValueArray{}, false, nullptr);
}
void mainNimblyUIManager::OnhailiangyuanbaoNimblyClick(plat::SceneObject* s) {
  NimblyShowWindow(s, "ui_win_huodongguide", std::nullopt, false, nullptr);
}
void mainNimblyUIManager::OnLiaotianNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  // While ChatType is 0 the tap is ignored without a message.
  if (!h || h->ChatType == 0) return;
  NimblyShowWindow(sceneObject(), "ui_win_chat", plat::ValueArray{RefreshAction(), plat::Value()}, false, nullptr);
}
void mainNimblyUIManager::OnJuBaoPenNimblyClick(plat::SceneObject* s) {
  NimblyChangeWindow(s, "ui_win_jubaopen", plat::ValueArray{}, true, nullptr);
}
void mainNimblyUIManager::OnJiangLiNimblyClick(plat::SceneObject* s) {
  NimblyChangeWindow(s, "ui_win_jiangli", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnFormationNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  plat::LiveRef<mainNimblyUIManager> self(this);
  // The formation window gives its chosen names to this action, which passes them to
  // NimblyChangeFormation to be saved.
  auto action = BoxedValuesAction::Make([self](const plat::ValueArray& names) {
    if (mainNimblyUIManager* w = self.get()) w->NimblyChangeFormation(names);
  });
  NimblyShowWindow(sceneObject(), "ui_win_pveformation",
                   plat::ValueArray{h ? plat::Value(h->BattleFormation()) : plat::Value(), action,
                                    plat::Value(SysDelegate::Localised("sure")), plat::Value()},
                   false, nullptr);
}
void mainNimblyUIManager::OnDailyTaskNimblyClick(plat::SceneObject* s) {
  NimblyChangeWindow(s, "ui_win_dailyTask", plat::ValueArray{}, false, nullptr);
}
void mainNimblyUIManager::OnTavernNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_tavernInvite", plat::ValueArray{}, false, nullptr);
}
void mainNimblyUIManager::OnLoginNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_sign", plat::ValueArray{}, true, nullptr);
}
void mainNimblyUIManager::OnstoreNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_store", plat::ValueArray{plat::Value("yuanbao")}, false, nullptr);
}
void mainNimblyUIManager::OnSecretStoreNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_store", plat::ValueArray{plat::Value("shenmi")}, false, nullptr);
}
void mainNimblyUIManager::OnjianianhuaNimblyClick(plat::SceneObject* s) {
  plat::LiveRef<mainNimblyUIManager> self(this);
  // The button is kept as a live reference as well, since it may be destroyed before the reply
  // arrives.
  plat::LiveRef<plat::SceneObject> sender(s);
  SendActivityList([self, sender](plat::Value reply, bool entries) {
    mainNimblyUIManager* w = self.get();
    if (!w) return;
    if (entries) w->NimblyTransTo(sender.get(), "ui_win_jianianhua", plat::ValueArray{reply}, false, nullptr);
    else w->Toast("jianianhua_notopen");
  });
}
void mainNimblyUIManager::OnaddgoldNimblyClick(plat::SceneObject* s) {
  // The second parameter tells the two ways into the pay window apart: false here and for the vip
  // button, true from OnvipRightNimblyClick.
  NimblyTransTo(s, "ui_win_pay", plat::ValueArray{plat::Value(), plat::Value(false)}, false, nullptr);
}
void mainNimblyUIManager::OnvipNimblyClick(plat::SceneObject* s) { OnaddgoldNimblyClick(s); }
void mainNimblyUIManager::OnvipRightNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_pay", plat::ValueArray{plat::Value(), plat::Value(true)}, false, nullptr);
}
void mainNimblyUIManager::OnaddsilverNimblyClick(plat::SceneObject* s) {
  const auto& check = MainWindowSeams::Current().checkAddSilver;
  // With no check installed the window opens; an installed check that answers false stops the tap.
  // The free-power and limit-boss handlers treat a missing slot the other way round, as closed.
  if (check && !check()) return;
  NimblyTransTo(s, "ui_win_buysilver", plat::ValueArray{}, false, nullptr);
}
void mainNimblyUIManager::OnaddtiliNimblyClick(plat::SceneObject* s) {
  NimblyShowWindow(s, "ui_win_buypower", plat::ValueArray{RefreshAction()}, false, nullptr);
}
void mainNimblyUIManager::OnFriendNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_friend", std::nullopt, false, nullptr);
}
void mainNimblyUIManager::OnnicknameNimblyClick(plat::SceneObject* s) {
  NimblyShowWindow(s, "ui_win_mainplayerinfo", plat::ValueArray{RefreshAction()}, false, nullptr);
}
void mainNimblyUIManager::OnFreePowerNimblyClick(plat::SceneObject*) {
  const auto& open = MainWindowSeams::Current().freePowerOpen;
  if (!open || !open()) return Toast("freepowernottimesup");
  // The current type picks the window: 2 and 1 each have their own, and another value opens none
  // even while the event is open.
  if (freePowerType == 2) NimblyChangeWindow(sceneObject(), "ui_win_freepower", std::nullopt, true, nullptr);
  else if (freePowerType == 1) NimblyChangeWindow(sceneObject(), "ui_win_eatwatermelon", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnmowangNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto boss = h->NimblyGetMoWangResp();
  // Without an open event the tap is ignored silently; a level that is too low gets a message.
  if (!boss || !boss->timesup) return;
  // Missing records count as 0 for both the needed and the actual level. With a need of 30, level
  // 29 gets the message naming 30 and level 30 enters.
  const int32_t need = h->NimblySysInfo() ? h->NimblySysInfo()->unlockMoWangLevel : 0;
  const int32_t lv = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
  if (lv >= need) NimblyChangeWindow(sceneObject(), "ui_win_mowang", std::nullopt, true, nullptr);
  else if (NimblyFloatView* v = NimblyFloatView::instance())
    v->NimblyShow(StringFormatArgs(SysDelegate::Localised("mowanghuodonglevel"), need), 2.0f, 0.5f);
}
void mainNimblyUIManager::OnLimitBossNimblyClick(plat::SceneObject*) {
  const auto& open = MainWindowSeams::Current().limitBossOpen;
  if (open && open()) NimblyChangeWindow(sceneObject(), "ui_win_limitboss", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnRankNimblyClick(plat::SceneObject* s) {
  NimblyTransTo(s, "ui_win_rank", plat::ValueArray{plat::Value(int32_t{6})}, false, nullptr);
}
void mainNimblyUIManager::OngoaltaskNimblyClick(plat::SceneObject* s) {
  NimblyChangeWindow(s, "ui_win_goaltask", std::nullopt, false, nullptr);
}
void mainNimblyUIManager::OnCreateRoleRewardNimblyClick(plat::SceneObject* s) {
  // Missing reward information is treated like a reward already taken, so the window below opens
  // only with a record that still has something to give.
  if (!createRoleRewardinfo || createRoleRewardinfo->allRecieved) return Toast("createRoleRewardreceived");
  plat::LiveRef<mainNimblyUIManager> self(this);
  NimblyShowWindow(s, "ui_win_CreateRoleReward", plat::ValueArray{BoxedAction::Make([self] {
                     if (mainNimblyUIManager* w = self.get()) {
                       w->BindCreateRoleGift();
                       w->NimblyUpdatePlayer();
                     }
                   })},
                   false, nullptr);
}
void mainNimblyUIManager::OnmonthcardgiftNimblyClick(plat::SceneObject* s) {
  NimblyShowWindow(s, "ui_win_monthcardgift", plat::ValueArray{RefreshAction(), plat::Value(true)}, false, nullptr);
}
void mainNimblyUIManager::OnlifetimecardgiftNimblyClick(plat::SceneObject* s) {
  NimblyShowWindow(s, "ui_win_lifetimecardgift", plat::ValueArray{RefreshAction()}, false, nullptr);
}
void mainNimblyUIManager::OnFirstPayGiftNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), "ui_win_firstpaygift", plat::ValueArray{RefreshAction()}, false, nullptr);
}
void mainNimblyUIManager::OnRouletteNimblyClick(plat::SceneObject* s) {
  NimblyHttpWrapper* h = Holder();
  // The wrapper is asked at the moment of the tap, because the activity may have ended while its
  // button was still on screen. The handlers for the limited general, the gift purchase and the
  // daily gifts do the same with their own messages.
  if (!h || !h->NimblyShowRouletteActivity()) return Toast("huodongjieshu");
  NimblyChangeWindow(s, "ui_win_roulette", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnLimitWuJiangNimblyClick(plat::SceneObject* s) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyShowLimitWuJiangActivity()) return Toast("huodongjieshu");
  NimblyChangeWindow(s, "ui_win_limitwujiang", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnBigMillionaireNimblyClick(plat::SceneObject* s) {
  NimblyChangeWindow(s, "ui_win_bigMillionaire", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnBuyGiftBtnNimblyClick(plat::SceneObject* s) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyShowBuyGift()) return Toast("todaynoGift");
  NimblyShowWindow(s, "ui_win_buygift", std::nullopt, false, nullptr);
}
void mainNimblyUIManager::OnDailyPayBtnNimblyClick(plat::SceneObject* s) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyShowDailyPayGift()) return Toast("dailypayend");
  NimblyShowWindow(s, "ui_win_dailypayjl", plat::ValueArray{RefreshAction()}, false, nullptr);
}
void mainNimblyUIManager::OnDailyConsumeBtnNimblyClick(plat::SceneObject* s) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyShowSpendGoldGift()) return Toast("dailyconsumeend");
  NimblyShowWindow(s, "ui_win_dailyconsumejl", plat::ValueArray{RefreshAction()}, false, nullptr);
}
void mainNimblyUIManager::OnZhuLuNimblyClick(plat::SceneObject*) {
  // Checked before fetching, so a tap from the window already open does not ask the server for it
  // again.
  if (IsOwnName("ui_win_conquer")) return;
  const auto& fetch = MainWindowSeams::Current().conquerConfig;
  if (!fetch) return;
  plat::LiveRef<mainNimblyUIManager> self(this);
  // An empty configuration is ignored without a message, unlike the activity handler below, which
  // tells the player.
  fetch([self](bool nonEmpty) {
    if (mainNimblyUIManager* w = self.get(); w && nonEmpty)
      w->NimblyChangeWindow(w->sceneObject(), "ui_win_conquer", std::nullopt, false, nullptr);
  });
}
void mainNimblyUIManager::OnActivitypveNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_ActivityPve")) return;
  plat::LiveRef<mainNimblyUIManager> self(this);
  auto answer = [self](bool nonEmpty) {
    mainNimblyUIManager* w = self.get();
    if (!w) return;
    if (nonEmpty) w->NimblyChangeWindow(w->sceneObject(), "ui_win_ActivityPve", std::nullopt, true, nullptr);
    else w->Toast("huodongjieshu");
  };
  // A missing slot is answered like an empty activity, so the player sees the message that it is
  // over.
  if (const auto& fetch = MainWindowSeams::Current().activityPve) fetch(answer);
  else answer(false);
}

template <class TResp>
void mainNimblyUIManager::EventInit(const std::string& command, const std::string& windowName, plat::SceneObject*) {
  if (IsOwnName(windowName)) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<mainNimblyUIManager> self(this);
  // The shared way into the three event windows: it asks for the event's state and opens the
  // window with the reply when `timesup` is true, otherwise shows the message. The window name is
  // copied into the callback, since the caller's string is gone by the time the reply comes.
  h->NimblyHttpRequest<ServerAccept, TResp>(
      command, std::make_shared<ServerAccept>(),
      [self, windowName](std::shared_ptr<TResp> reply) {
        mainNimblyUIManager* w = self.get();
        if (!w) return;
        if (reply && reply->timesup)
          w->NimblyChangeWindow(w->sceneObject(), windowName, plat::ValueArray{plat::Value(reply)}, true, nullptr);
        else
          w->Toast("Snowman_Timesout");
      },
      nullptr);
}

void mainNimblyUIManager::OnSnowmanNimblyClick(plat::SceneObject* s) {
  EventInit<SnowmanInitResp>("SnowManInit", "ui_win_Snowman", s);
}
void mainNimblyUIManager::OnCaoChuanJieJianNimblyClick(plat::SceneObject* s) {
  EventInit<CaoChuanJieJianInitResp>("arrowByGrasShipInit", "ui_win_CaoChuanJieJian", s);
}
void mainNimblyUIManager::OnDaYanSanJunNimblyClick(plat::SceneObject* s) {
  EventInit<DaYanSanJunInitResp>("allOfTheArmedForcesInit", "ui_win_DaYanSanJun", s);
}
void mainNimblyUIManager::OnCountryWarBtnNimblyClick(plat::SceneObject*) {
  NimblyChangeWindow(sceneObject(), "ui_win_CountryWarSituation", std::nullopt, false, nullptr);
}
void mainNimblyUIManager::OnBaGuaNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_baguayinyang")) return;
  NimblyChangeWindow(sceneObject(), "ui_win_baguayinyang", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnDayPayLittleNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_dayPayLittle")) return;
  NimblyShowWindow(sceneObject(), "ui_win_dayPayLittle", plat::ValueArray{RefreshAction()}, true, nullptr);
}
void mainNimblyUIManager::OnLeiJiLoginGiftNimblyClick(plat::SceneObject*) {
  if (IsOwnName("ui_win_leijiLoginGift")) return;
  NimblyShowWindow(sceneObject(), "ui_win_leijiLoginGift", plat::ValueArray{RefreshAction()}, true, nullptr);
}
void mainNimblyUIManager::OnConditionGiftNimblyClick(plat::SceneObject*) {
  NimblyChangeWindow(sceneObject(), "ui_win_conditiongift", std::nullopt, true, nullptr);
}
void mainNimblyUIManager::OnTomorrowGiftNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  auto t = h ? h->NimblyGetTomarrowGift() : nullptr;
  // The window needs the gift record as its parameter, so without one there is a message instead.
  if (!t) return Toast("TomorrowGift_notOpen");
  NimblyShowWindow(sceneObject(), "ui_win_TomorrowGift", plat::ValueArray{plat::Value(t)}, true, nullptr);
}
void mainNimblyUIManager::OnLegionNimblyClick(plat::SceneObject*) {
  const auto& fetch = MainWindowSeams::Current().initLegion;
  if (!fetch) return;
  plat::LiveRef<mainNimblyUIManager> self(this);
  // Reached from the button and from the restart-legion message. Members go to the legion window
  // with its record; others go to the joining window with its record and the remaining time.
  fetch([self](const MainWindowSeams::LegionAnswer& a) {
    mainNimblyUIManager* w = self.get();
    if (!w) return;
    if (a.isLegion)
      w->NimblyChangeWindow(w->sceneObject(), "ui_win_legion", plat::ValueArray{a.legionInfo, plat::Value()}, false, nullptr);
    else
      w->NimblyChangeWindow(w->sceneObject(), "ui_win_addLegion",
                            plat::ValueArray{a.addLegion, plat::Value(a.remainingTime), plat::Value()}, false, nullptr);
  });
}
void mainNimblyUIManager::OndialogsureNimblyClick(plat::SceneObject*) {
  // Taps on the generals wait 0.2 s after a dialogue button.
  canSelectWuJiang = false;
  // A second dialogue button restarts the wait, so the delay counts from the last tap and an
  // earlier one cannot unlock the generals too soon.
  StopRoutine("delayCloseDialog");
  StartRoutine("delayCloseDialog", DelayCloseDialog());
}
void mainNimblyUIManager::OndialogstretchNimblyClick(plat::SceneObject* s) { OndialogsureNimblyClick(s); }
// Does nothing when tapped, yet it has its entry in the handler table below.
void mainNimblyUIManager::OnZhangfeiNimblyClick(plat::SceneObject*) {}

void mainNimblyUIManager::NimblyChangeFormation(const plat::ValueArray& pars) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Takes the names from an array in the first parameter and skips entries that are not text.
  // Another shape of parameter leaves the list empty, and the request is still sent.
  std::vector<std::string> names;
  if (!pars.empty() && pars[0].IsArray())
    for (const plat::Value& v : pars[0].AsArray())
      if (v.IsText()) names.push_back(v.AsText());
  plat::LiveRef<mainNimblyUIManager> self(this);
  // Returns from whatever window is on top at that moment, which is the formation window when its
  // action led here. It runs after success and after failure, so a refused change does not leave
  // that window open.
  auto back = [](std::function<void()> then) {
    UIController* c = UIController::instance();
    if (c) c->ReturnBack(c->CurrentWindowObject(), std::move(then));
  };
  h->NimblyChangeFormation(
      std::move(names),
      [self, back] {
        // The main data is loaded after the return has finished, so the bar and generals are
        // rebuilt with the hub in front again.
        back([self] {
          NimblyHttpWrapper* hh = Holder();
          if (!hh || !self.get()) return;
          hh->NimblyLoadMain(
              [self](std::shared_ptr<NimblyMainPBResponse> r) {
                if (mainNimblyUIManager* w = self.get()) {
                  w->resp = std::move(r);
                  w->NimblyDoInit(InitShowDone());
                  // The old 3D generals are recycled before the new formation is shown, or both
                  // sets would stand in the scene. If this load fails, the bar is set up again
                  // from the earlier reply and the generals stay as they are.
                  w->NimblyRecycle();
                  w->NimblyDoShow3D();
                }
              },
              [self] {
                if (mainNimblyUIManager* w = self.get(); w && w->resp) w->NimblyDoInit(InitShowDone());
              });
        });
      },
      [back] { back(nullptr); });
}

const UIHandlers& mainNimblyUIManager::Handlers() const {
  using M = mainNimblyUIManager;
  // Built once and shared by all instances, on top of the base's table. A new button handler needs
  // its own entry here to be found through this table; ShowHint is entered as a guide step and not
  // as a click.
  static const UIHandlers table = UIHandlers::Of<M>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(M, OnMailNimblyClick)
                                      .NIMBLY_ON(M, OnhailiangyuanbaoNimblyClick)
                                      .NIMBLY_ON(M, OnLiaotianNimblyClick)
                                      .NIMBLY_ON(M, OnJuBaoPenNimblyClick)
                                      .NIMBLY_ON(M, OnJiangLiNimblyClick)
                                      .NIMBLY_ON(M, OnFormationNimblyClick)
                                      .NIMBLY_ON(M, OnDailyTaskNimblyClick)
                                      .NIMBLY_ON(M, OnTavernNimblyClick)
                                      .NIMBLY_ON(M, OnLoginNimblyClick)
                                      .NIMBLY_ON(M, OnstoreNimblyClick)
                                      .NIMBLY_ON(M, OnSecretStoreNimblyClick)
                                      .NIMBLY_ON(M, OnjianianhuaNimblyClick)
                                      .NIMBLY_ON(M, OnaddgoldNimblyClick)
                                      .NIMBLY_ON(M, OnvipNimblyClick)
                                      .NIMBLY_ON(M, OnvipRightNimblyClick)
                                      .NIMBLY_ON(M, OnaddsilverNimblyClick)
                                      .NIMBLY_ON(M, OnaddtiliNimblyClick)
                                      .NIMBLY_ON(M, OnFriendNimblyClick)
                                      .NIMBLY_ON(M, OnnicknameNimblyClick)
                                      .NIMBLY_ON(M, OnFreePowerNimblyClick)
                                      .NIMBLY_ON(M, OnmowangNimblyClick)
                                      .NIMBLY_ON(M, OnLimitBossNimblyClick)
                                      .NIMBLY_ON(M, OnRankNimblyClick)
                                      .NIMBLY_ON(M, OngoaltaskNimblyClick)
                                      .NIMBLY_ON(M, OnCreateRoleRewardNimblyClick)
                                      .NIMBLY_ON(M, OnmonthcardgiftNimblyClick)
                                      .NIMBLY_ON(M, OnlifetimecardgiftNimblyClick)
                                      .NIMBLY_ON(M, OnFirstPayGiftNimblyClick)
                                      .NIMBLY_ON(M, OnRouletteNimblyClick)
                                      .NIMBLY_ON(M, OnLimitWuJiangNimblyClick)
                                      .NIMBLY_ON(M, OnBigMillionaireNimblyClick)
                                      .NIMBLY_ON(M, OnBuyGiftBtnNimblyClick)
                                      .NIMBLY_ON(M, OnDailyPayBtnNimblyClick)
                                      .NIMBLY_ON(M, OnDailyConsumeBtnNimblyClick)
                                      .NIMBLY_ON(M, OnZhuLuNimblyClick)
                                      .NIMBLY_ON(M, OnActivitypveNimblyClick)
                                      .NIMBLY_ON(M, OnSnowmanNimblyClick)
                                      .NIMBLY_ON(M, OnCaoChuanJieJianNimblyClick)
                                      .NIMBLY_ON(M, OnDaYanSanJunNimblyClick)
                                      .NIMBLY_ON(M, OnCountryWarBtnNimblyClick)
                                      .NIMBLY_ON(M, OnBaGuaNimblyClick)
                                      .NIMBLY_ON(M, OnDayPayLittleNimblyClick)
                                      .NIMBLY_ON(M, OnLeiJiLoginGiftNimblyClick)
                                      .NIMBLY_ON(M, OnConditionGiftNimblyClick)
                                      .NIMBLY_ON(M, OnTomorrowGiftNimblyClick)
                                      .NIMBLY_ON(M, OnLegionNimblyClick)
                                      .NIMBLY_ON(M, OnShrinkNimblyClick)
                                      .NIMBLY_ON(M, OndialogsureNimblyClick)
                                      .NIMBLY_ON(M, OndialogstretchNimblyClick)
                                      .NIMBLY_ON(M, OnZhangfeiNimblyClick)
                                      .NIMBLY_GUIDE(M, ShowHint);
  return table;
}
