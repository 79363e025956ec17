/*
 * Runs the cross-server arena's main window. NimblyDoInitShow fetches the opening reply into
 * crossPvpInfo, the record of formations, ranks and counters that the window draws from;
 * NimblyloadValue draws it and starts a countdown that changes the counters in place. Purchases,
 * worship and formation saves merge the server's answers into the same record and redraw. A fight
 * goes from the formation check through the opponent request to OpenOppWindow. An automatic series
 * takes that path again each time the window opens, with its progress kept in the request holder
 * so that it outlasts the window.
 */
#include "modes/arena/CrossPvpNimblyUIManager.h"

#include <cstdlib>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "battle/ModelComponents.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/TimeTools.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/CrossPvpCommands.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "ui/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using namespace arena_detail;
using widget_steps::SetText;

namespace {

void SetShown(plat::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
// The label overload switches the label's whole scene object, and a label that is gone is ignored.
void SetShown(const plat::LiveRef<plat::ui::Label>& l, bool on) {
  if (plat::ui::Label* p = l.get()) p->sceneObject()->SetActive(on);
}

// Gives 0 without an engine, so differences between two readings stay defined.
float RealTime() { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; }

int32_t PlayerGold() {
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyPlayerInfo> p = h ? h->NimblyPlayerInfo() : nullptr;
  // Without a holder or player record the gold reads as 0, so a silent purchase with a price above
  // 0 is turned down.
  return p ? p->gold : 0;
}

int32_t PlayerLevel() {
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyPlayerInfo> p = h ? h->NimblyPlayerInfo() : nullptr;
  return p ? p->Level : 0;
}

void BroadcastPlayerChanged() {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
}

bool CheckGold(int32_t need) {
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // Without a top window there is nothing to ask and the check passes.
  return !top || top->CheckGold(need);
}

// The records of a list as window parameter values (null entries left out).
template <class T>
plat::ValueArray ValuesOf(const std::vector<std::shared_ptr<T>>& list) {
  plat::ValueArray out;
  for (const auto& r : list)
    if (r) out.emplace_back(r);
  return out;
}

// A podium place: where the model stands and which plate names it.
struct Place {
  plat::Vec3 pos, rotate, scale;
};
// Index 0 is the first place, larger, higher and further back in the middle. The other two mirror
// each other at x -5 and 5, turned 15 degrees either way from 180 (165 and 195). The index must
// match the order of lastSeasonRank and of the title plates.
constexpr Place kPlaces[] = {{{0, 2.8f, 28}, {0, 180, 0}, {3, 3, 3}},
                             {{-5, 1.2f, 18.5f}, {0, 165, 0}, {2, 2, 2}},
                             {{5, 1.2f, 18.5f}, {0, 195, 0}, {2, 2, 2}}};

}  // namespace

// ---- the title plate ----

void NimblyCrossPvpTitle::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  name = plat::ui::At<plat::ui::Label>(o, "labels", 1);
}

void NimblyCrossPvpTitle::NimblyBindValue(const NimblyCrossRank& rank) {
  // Looks the labels up on first use, so a plate that was only just added to its object can be
  // bound without a separate SetUp call.
  if (!title.get() && !name.get()) SetUp();
  // An official of "-1" stands for no rank and shows the translated text instead.
  SetText(title, rank.official == "-1" ? Localised("NoRank") : rank.official);
  SetText(name, CrossPvpDisplayName(rank.zoneNum, rank.nickName));
}

// ---- registration and handlers ----

void CrossPvpNimblyUIManager::RegisterWindowType() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<CrossPvpNimblyUIManager>("CrossPvpNimblyUIManager");
  types.Register<NimblyCrossPvpTitle>("NimblyCrossPvpTitle");
}

const UIHandlers& CrossPvpNimblyUIManager::Handlers() const {
  using W = CrossPvpNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFormationBtnNimblyClick)
                                      .NIMBLY_ON(W, OnResetNimblyClick)
                                      .NIMBLY_ON(W, OnResetCDNimblyClick)
                                      .NIMBLY_ON(W, OnWorship1NimblyClick)
                                      .NIMBLY_ON(W, OnWorship2NimblyClick)
                                      .NIMBLY_ON(W, OnWorship3NimblyClick)
                                      .NIMBLY_ON(W, OnRankNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnStoreBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnFightNimblyClick)
                                      .NIMBLY_ON(W, OnFightRecordNimblyClick)
                                      .NIMBLY_ON(W, OnHostingFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCancelHostingFightNimblyClick);
  return table;
}

// ---- window steps ----

void CrossPvpNimblyUIManager::NimblyInitOther() {
  ShowShadow = false;
  hideTopWindow = true;
  // Starts the tap guard at the opening, so a fight asked for within kFightGuardSeconds of this
  // step is dropped as well.
  lastFightTime = RealTime();
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  // Kept as a member so that the opponent window's action can hand a newly chosen opponent back to
  // this window. It holds a LiveRef, not this, because the window may be gone by then.
  changeOpp = [self](std::shared_ptr<NimblySelectCrossPvpOppResp> opp) {
    if (CrossPvpNimblyUIManager* w = self.get()) w->NimblyChangeCrossPVPOpp(std::move(opp));
  };
  plat::SceneObject* o = sceneObject();
  // The array order is the order of the labels in the widget list, index 0 to 7. A new entry in
  // the middle would shift the labels after it.
  plat::LiveRef<plat::ui::Label>* labels[] = {&officialRank, &official, &myScore, &recoverTime,
                                              &leaveCount,   &cdTime,   &curRank, &lastRank};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = plat::ui::At<plat::ui::Label>(o, "labels", i);
  tiaozhan = plat::ui::ObjectAt(o, "objects", 0);
  reset = plat::ui::ObjectAt(o, "objects", 1);
  resetCD = plat::ui::ObjectAt(o, "objects", 2);
  // The objects list is laid out in runs: 0 to 2 the three fight buttons, 3 to 5 the title plates,
  // 6 to 8 the worship buttons, then 9 and 10 the stop and start of the automatic series.
  plat::LiveRef<NimblyCrossPvpTitle>* plates[] = {&rank1Script, &rank2Script, &rank3Script};
  for (size_t i = 0; i < 3; ++i)
    if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 3 + i)) *plates[i] = p->GetOrAddComponent<NimblyCrossPvpTitle>();
  for (size_t i = 0; i < 3; ++i) worshBtns[i] = plat::ui::ObjectAt(o, "objects", 6 + i);
  stopHostingFightObj = plat::ui::ObjectAt(o, "objects", 9);
  hostingFightBtn = plat::ui::ObjectAt(o, "objects", 10);
}

void CrossPvpNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  // The callback is held through a shared pointer because the failure path and the success path
  // both need it, and only one of them is to use it up.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // A failed opening still ends, with the window before this one current again.
  auto failed = [self, pars, done] {
    CrossPvpNimblyUIManager* w = self.get();
    if (!w || !*done) return;
    // The base step must finish the opening before the return, so that the caller's callback is
    // served before the window is left.
    w->UIManager::NimblyDoInitShow(pars, std::move(*done));
    w->NimblyReturnBack(w->sceneObject(), nullptr);
  };
  crosspvp::InitCrossPvp(
      [self, pars, done](std::shared_ptr<NimblyInitCrossPvpInfo> resp) {
        CrossPvpNimblyUIManager* w = self.get();
        if (!w) return;
        plat::SceneObject* o = w->sceneObject();
        plat::ui::Panel* panel = o->GetComponentInChildren<plat::ui::Panel>(true);
        NimblyPVPBottomView::NimblyShow(panel ? panel->sceneObject() : o, EPVPType::HuangCheng);
        // A missing reply or missing counters are replaced by blank records, so the drawing after
        // this finds a record to read and the window still opens.
        w->crossPvpInfo = resp ? std::move(resp) : std::make_shared<NimblyInitCrossPvpInfo>();
        if (!w->crossPvpInfo->crossPvpInfo) w->crossPvpInfo->crossPvpInfo = std::make_shared<NimblyCrossPvpInfo>();
        const std::optional<std::string> boss = MainBossID();
        // An absent boss and an empty one are treated alike, and both take the main boss. The
        // opponent window gets this same record, so the bosses are filled in before it can be
        // opened.
        for (const auto& f : w->crossPvpInfo->formations)
          if (f && f->bossID.value_or(std::string()).empty()) f->bossID = boss;
        // The asset list has to be complete before CacheAssets, because it is moved into that
        // call.
        std::vector<std::string> assets{"ui_win_rule"};
        NimblyAddAsset(assets, ResTableFullNameWrapper::GetSceneFullName(kScene));
        if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->checkLightMapNames(kScene, assets);
        // Runs once the assets are there. The values are drawn before the base step reports the
        // opening as done, and the automatic series comes last because its summary reads the drawn
        // rank label and the counters.
        auto cached = [self, pars, done] {
          CrossPvpNimblyUIManager* x = self.get();
          if (!x || !*done) return;
          if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->Load3DSence(kScene);
          x->NimblyloadValue();
          x->UIManager::NimblyDoInitShow(pars, std::move(*done));
          x->NimblyShowHostingWindow();
        };
        // Without a cache the same steps run at once, so the opening still completes.
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
        else
          cached();
      },
      std::move(failed));
}

void CrossPvpNimblyUIManager::NimblyDoEnable() {
  // An enable while the camera still exists keeps it, so a second camera is not made.
  // NimblyDeActive clears the reference, which lets the next enable build a new one.
  if (cfwCam.get()) return;
  plat::Camera* cam = ui_scene::MakeSceneCamera(kCameraName, {-0.6f, 4, -6}, {0, 0, 0});
  cfwCam = cam->sceneObject();
  PlayerCamera = cam;
}

void CrossPvpNimblyUIManager::NimblyDeActive() {
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  // PlayerCamera pointed at the camera just destroyed, so it is cleared together with cfwCam.
  PlayerCamera = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll3DModel();
}

void CrossPvpNimblyUIManager::NimblyDoShow3D() {
  // The main scene is hidden before the arena's scene is shown, and the models are loaded once
  // their scene is up.
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(kScene, {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
  NimblyLoadWuJiang();
}

// ---- the podium ----

void CrossPvpNimblyUIManager::NimblyLoadWuJiang() {
  if (!crossPvpInfo) return;
  const plat::LiveRef<NimblyCrossPvpTitle> plates[] = {rank1Script, rank2Script, rank3Script};
  const auto& ranks = crossPvpInfo->lastSeasonRank;
  // With two ranks only the first two places are filled, and a null rank leaves its place empty
  // without moving the later ones up.
  for (size_t i = 0; i < 3 && i < ranks.size(); ++i)
    if (ranks[i]) NimblyLoad3DWuJiang(ranks[i], kPlaces[i].pos, kPlaces[i].rotate, kPlaces[i].scale, plates[i]);
}

void CrossPvpNimblyUIManager::NimblyLoad3DWuJiang(const std::shared_ptr<NimblyCrossRank>& rank, plat::Vec3 pos,
                                                  plat::Vec3 rotate, plat::Vec3 scale,
                                                  plat::LiveRef<NimblyCrossPvpTitle> script) {
  // Captures the rank and the plate by value because it may run after the load has finished, long
  // after this method has returned. A plate that is gone by then is skipped.
  auto bindPlate = [rank, script] {
    if (NimblyCrossPvpTitle* t = script.get()) {
      t->sceneObject()->SetActive(true);
      t->NimblyBindValue(*rank);
    }
  };
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  // A general without a row has no model; his plate still names him.
  const std::string head = rank->headTexture;
  const std::optional<std::string> stand = ResTableFullNameWrapper::GetItem("startAni", head, "stand");
  // The plate is bound directly here because no load callback will come to do it.
  if (!h || head.empty() || !stand) return bindPlate();
  std::vector<std::string> actions;
  ResTableFullNameWrapper::ParseActionFullName(*stand, actions);
  const std::string weapon = ResTableFullNameWrapper::GetItem("startAni", head, "weapon").value_or("");
  const std::string assist = ResTableFullNameWrapper::GetItem("startAni", head, "assistWeapon").value_or("");
  // A missing row reads as "0", and atoi gives 0 for text that does not begin with a number.
  const int32_t handType = std::atoi(ResTableFullNameWrapper::GetItem("startAni", head, "weaponHandType").value_or("0").c_str());
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  // The model is loaded at x -100, out of its place, and the finished callback moves it to pos
  // once its animation and effects are attached. The callbacks hold the helper through a LiveRef
  // since a load can end after the helper is gone.
  h->DoLoad3DModel(
      h->UI3DGroup(), head, handType, weapon, assist, {-100, 0, 0}, rotate, scale, false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [helper, actions, head, pos, bindPlate](plat::SceneObject* model) {
        NimblyUI3DHelper* x = helper.get();
        if (model && x) {
          // The test for an empty list is needed because front() on an empty vector is undefined.
          if (!actions.empty())
            if (AnimationBehaviour* ani = ModelWrapper::BindAni(model, 1, actions.front(), 0.1f)) ani->Play(1, false, false);
          x->LoadWuJiangFx(model, head, kPodiumStar, std::string(), nullptr);
          x->SetPosition(model, pos, false);
        }
        // Stands outside the model test, so a place whose model failed to load still gets its
        // name.
        bindPlate();
      },
      true, false);
}

// ---- drawing ----

NimblyCrossPvpInfo* CrossPvpNimblyUIManager::Counters() const {
  // Points into crossPvpInfo and is owned by it. A non-null result also proves that crossPvpInfo
  // is set, which callers rely on when they read both.
  return crossPvpInfo ? crossPvpInfo->crossPvpInfo.get() : nullptr;
}

void CrossPvpNimblyUIManager::NimblyloadValue() {
  NimblyHttpWrapper* h = Holder();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  // The button for automatic fights needs the system settings as well as the level. With a limit
  // of 40 it shows from level 40 on, and without settings it stays hidden.
  SetShown(hostingFightBtn.get(), sys && PlayerLevel() >= sys->hostingFightLimitLevel);
  NimblyloadWorshipValue();
  NimblyloadbaseValue();
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  // The countdown runs under the key kTimer, which ReloadValue uses to stop it. The step returns
  // false once the window is gone, and turns milliseconds into whole seconds: 1000 becomes 1.
  WindowCountdown::Start(*this, kTimer, [self](int64_t elapsedMs) {
    CrossPvpNimblyUIManager* w = self.get();
    if (!w) return false;
    w->ShowTimeStep(elapsedMs / 1000);
    return true;
  });
}

void CrossPvpNimblyUIManager::NimblyloadbaseValue() {
  const NimblyCrossPvpInfo* c = Counters();
  if (!c) return;
  const NimblyCrossPvpRemoteInfo empty;
  // Missing player figures are read from a blank record, so the labels fall back to their "none"
  // texts and default numbers.
  const NimblyCrossPvpRemoteInfo& p = c->pvpInfo ? *c->pvpInfo : empty;
  SetText(officialRank, p.officialRank.empty() ? Localised("crosspvp_NoRank") : p.officialRank);
  SetText(official, p.official.empty() ? Localised("crosspvp_NoOfficial") : p.official);
  SetText(myScore, std::to_string(p.score));
  // The rank counts as missing if the ranking is empty or curRank is -1, and both are read from
  // the opening reply. The number shown comes from the player's own figures in pvpInfo.
  const bool unranked = crossPvpInfo->ranks.empty() || crossPvpInfo->curRank == -1;
  SetText(curRank, unranked ? Localised("unrank") : std::to_string(p.rank));
  SetText(lastRank, crossPvpInfo->lastSeasonSelfRank == -1 ? Localised("unrank")
                                                           : std::to_string(crossPvpInfo->lastSeasonSelfRank));
}

void CrossPvpNimblyUIManager::NimblyloadWorshipValue() {
  if (!crossPvpInfo) return;
  const auto& statuses = crossPvpInfo->worshipStaus;
  // Stops at the shorter of the two lists. A button is enabled for status 1 only, the same value
  // NimblyDoWorship demands before it sends.
  for (size_t i = 0; i < statuses.size() && i < worshBtns.size(); ++i)
    NimblyButtonHelper::NimblySetButtonEnabledOrange(worshBtns[i].get(), statuses[i] == 1, false);
}

// Splits seconds into days and a clock time, with the days in front only from one full day on.
// 93784 is 1 day and a rest of 7384, which gives 2 hours, 3 minutes (7384 / 60 = 123, and 123 % 60
// = 3) and 4 seconds. Negative input counts as 0.
std::string CrossPvpNimblyUIManager::TimeText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  constexpr int64_t kDay = 86400;
  using LocalUtils::Utils::NimblyCompleteZero;
  const int64_t days = seconds / kDay;
  const int64_t rest = seconds % kDay;
  std::string text = NimblyCompleteZero(rest / 3600) + ":" + NimblyCompleteZero(rest / 60 % 60) + ":" +
                     NimblyCompleteZero(rest % 60);
  return days >= 1 ? std::to_string(days) + "." + text : text;
}

void CrossPvpNimblyUIManager::NimblydoShowTime(plat::ui::Label* label, int64_t time, const std::string& format) {
  if (!label) return;
  const std::string text = TimeText(time);
  // An empty format shows the bare time; otherwise the time fills the format's argument.
  label->SetText(format.empty() ? text : StringFormatArgs(format, text));
}

// Takes the elapsed seconds off the counters themselves, so nextFightTime and nextRecoverTime hold
// the time that remains and other methods can test them directly. The buttons are chosen last,
// from the counters as this pass leaves them.
void CrossPvpNimblyUIManager::ShowTimeStep(int64_t elapsed) {
  NimblyCrossPvpInfo* c = Counters();
  if (!c) return;
  // The cooldown
  if (c->nextFightTime >= 1) c->nextFightTime = static_cast<int32_t>(c->nextFightTime - elapsed);
  // Tests the value just lowered. A cooldown of 4 with 5 seconds gone becomes -1, which hides the
  // label in this same pass, and from then on it is not lowered further.
  if (c->nextFightTime < 1) {
    SetShown(cdTime, false);
  } else {
    SetShown(cdTime, true);
    NimblydoShowTime(cdTime.get(), c->nextFightTime, Localised("crosspvp_cdTime"));
  }
  // The recovery, one fight a pass at most
  if (c->leaveCount < c->totalCount) {
    c->nextRecoverTime = static_cast<int32_t>(c->nextRecoverTime - elapsed);
    // The overshoot is carried into the next period. With 2 seconds left and 5 gone the time is
    // -3, so one fight is added and kRecoverSeconds - 3 remain. At exactly 0 the fight waits for a
    // later pass.
    if (c->nextRecoverTime < 0) {
      ++c->leaveCount;
      c->nextRecoverTime += kRecoverSeconds;
    }
    NimblydoShowTime(recoverTime.get(), c->nextRecoverTime, Localised("crosspvp_recoverTime"));
  } else {
    // With the fights at their maximum, nextRecoverTime is left alone and the label says so
    // instead of showing a time.
    SetText(recoverTime, Localised("crosspvp_max"));
  }
  SetText(leaveCount, StringFormatArgs(kCountFormat, c->leaveCount, c->totalCount));
  // Exactly one of the three buttons shows: the purchase of fights when none is left, the
  // cooldown's reset when fights are left but the wait is on, and the fight button otherwise.
  const bool none = c->leaveCount < 1;
  SetShown(reset.get(), none);
  SetShown(resetCD.get(), !none && c->nextFightTime >= 1);
  SetShown(tiaozhan.get(), !none && c->nextFightTime < 1);
}

void CrossPvpNimblyUIManager::ReloadValue() {
  // The running countdown is stopped first because NimblyloadValue starts one under the same key.
  WindowCountdown::Stop(*this, kTimer);
  NimblyloadValue();
}

// ---- worship ----

void CrossPvpNimblyUIManager::NimblyDoWorship(int32_t place) {
  NimblyHttpWrapper* h = Holder();
  if (!crossPvpInfo || !h) return;
  const auto& statuses = crossPvpInfo->worshipStaus;
  // Places count from 1 and statuses from 0, so place 3 reads index 2. Place 0 would wrap to a
  // huge index; the place < 1 test comes first and catches it.
  const size_t i = static_cast<size_t>(place - 1);
  if (place < 1 || i >= statuses.size() || statuses[i] != 1) return Toast("WorshipFail");
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  h->NimblygetWorshipReward(
      std::to_string(place),
      [self](std::shared_ptr<NimblyWorshipResp> resp) {
        CrossPvpNimblyUIManager* w = self.get();
        if (!w || !resp || !resp->success || !w->crossPvpInfo) return;
        BroadcastPlayerChanged();
        // The server's statuses replace the old list, so the reload draws the button just used in
        // its new state.
        w->crossPvpInfo->worshipStaus = resp->worshStatus;
        Toast("WorshipSuccess");
        w->ReloadValue();
      },
      nullptr);
}

// ---- purchases ----

void CrossPvpNimblyUIManager::DoResetCount(bool showAlertView, std::function<void()> resetFinished) {
  NimblyCrossPvpInfo* c = Counters();
  if (!c) return;
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  if (c->canBuy && showAlertView) {
    if (!CheckGold(c->buyMoney)) return;
    NimblyShowBuyCountAlertView(Localised("BuyTitle"), Localised("CrossPVPBuyHint"), c->buyMoney, Localised("cancel"),
                                nullptr, Localised("sure"),
                                [self] {
                                  if (CrossPvpNimblyUIManager* w = self.get()) w->ResetRequst(nullptr);
                                },
                                false, kGoldIcon);
    return;
  }
  if (c->canBuy) {
    // The silent path compares the gold itself. With a price of 50, exactly 50 is enough, and 49
    // ends in the tip.
    if (PlayerGold() >= c->buyMoney) return ResetRequst(std::move(resetFinished));
    return ShowTips(Localised("hostingFight_stopTips3"));
  }
  // Reached only when no purchase is possible. Cancelling also ends a running series, and does
  // nothing if none runs.
  if (showAlertView) {
    plat::LiveRef<plat::SceneObject> from(sceneObject());
    NimblyShowAlertView(Localised("BuyTitle"), Localised("countnotenough"), Localised("cancel"),
                        [self] {
                          if (CrossPvpNimblyUIManager* w = self.get()) w->StopHostingFight();
                        },
                        Localised("sure"),
                        [from] {
                          if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->AddGold(from.get());
                        },
                        false);
    return;
  }
  ShowTips(Localised("countnotenough"));
}

// Takes over the server's player and arena records after a purchase reply, whatever its status, so
// the window shows the server's figures even after a refusal. The player is copied before the
// broadcast, so that listeners read the new values. The counters are copied in place, which keeps
// the record shared with other windows the same object.
void CrossPvpNimblyUIManager::MergePurchase(const NimblyCrossPvpBuyResp& resp) {
  NimblyHttpWrapper* h = Holder();
  if (h && h->playerInfo && resp.playerInfo) h->playerInfo->CopyFrom(resp.playerInfo);
  BroadcastPlayerChanged();
  if (NimblyCrossPvpInfo* c = Counters(); c && resp.crossPvpInfo) c->CopyFrom(*resp.crossPvpInfo);
  ReloadValue();
}

void CrossPvpNimblyUIManager::ResetRequst(std::function<void()> requstFinished) {
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  crosspvp::CrossPvpBuyCount(
      [self, requstFinished = std::move(requstFinished)](std::shared_ptr<NimblyCrossPvpBuyResp> resp) {
        CrossPvpNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        w->MergePurchase(*resp);
        // Accepted means below 1: 0 and -1 go on to requstFinished, while 1 shows the refusal. The
        // merge has already run, so requstFinished sees the new number of fights.
        if (crosspvp::PurchaseAccepted(resp->status)) {
          if (requstFinished) requstFinished();
          return;
        }
        w->ShowTips(crosspvp::RefusalText(crosspvp::kBuyPrefix, resp->status, resp->msg));
      },
      [self] {
        // A request that fails outright goes to the series' error handling, whereas a refusal by
        // status shows a tip.
        if (CrossPvpNimblyUIManager* w = self.get()) w->HostingFightError();
      });
}

void CrossPvpNimblyUIManager::OnResetNimblyClick(plat::SceneObject*) { DoResetCount(true, nullptr); }

void CrossPvpNimblyUIManager::OnResetCDNimblyClick(plat::SceneObject*) {
  NimblyCrossPvpInfo* c = Counters();
  // The gold is tested before the dialog opens, so the player is not asked about a price that the
  // check turns down.
  if (!c || !CheckGold(c->resetCDMoney)) return;
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  NimblyShowBuyCountAlertView(
      Localised("BuyTitle"), Localised("CrossPVPBuyCDHint"), c->resetCDMoney, Localised("cancel"), nullptr,
      Localised("sure"),
      [self] {
        if (!self.get()) return;
        // The purchase starts only after the player agrees. A refusal opens a warning window here,
        // unlike the tip of ResetRequst.
        crosspvp::CrossPvpResetCD([self](std::shared_ptr<NimblyCrossPvpBuyResp> resp) {
          CrossPvpNimblyUIManager* w = self.get();
          if (!w || !resp) return;
          w->MergePurchase(*resp);
          if (!crosspvp::PurchaseAccepted(resp->status))
            w->NimblyShowWarning(Localised("warning"),
                                 crosspvp::RefusalText(crosspvp::kResetCDPrefix, resp->status, resp->msg),
                                 Localised("sure"), nullptr, false);
        });
      },
      false, kGoldIcon);
}

void CrossPvpNimblyUIManager::ShowTips(const std::string& tips) { arena_detail::ShowHostingTips(this, tips); }

// ---- formations ----

bool CrossPvpNimblyUIManager::NimblycheckValidFormation(const std::vector<std::shared_ptr<NimblyFormation>>& formations) {
  bool valid = formations.size() >= 3;
  for (const auto& f : formations)
    if (!f || f->name.value_or(std::string()).empty() || f->wuJiangs.empty()) valid = false;
  if (!valid) NimblyShowWarning(Localised("warning"), Localised("crosspvp_invalidFormation"), Localised("sure"), nullptr, false);
  return valid;
}

void CrossPvpNimblyUIManager::NimblyOnFormationBack(const std::shared_ptr<NimblyCrossPvpInfo>& info) {
  // Copies into the existing counters, so the running countdown, which looks them up on each pass,
  // goes on with the new values and need not be restarted.
  if (NimblyCrossPvpInfo* c = Counters(); c && info) c->CopyFrom(*info);
  NimblyloadbaseValue();
}

void CrossPvpNimblyUIManager::OnFormationBtnNimblyClick(plat::SceneObject* sender) {
  if (!crossPvpInfo) return;
  NimblyHttpWrapper* h = Holder();
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  // The check and the way back travel as boxed values inside the window parameters. Both hold a
  // LiveRef, and the check answers false once this window is gone, so nothing is saved then.
  plat::Value check = crosspvp::BoxedFormationCheck::Make([self](const std::vector<std::shared_ptr<NimblyFormation>>& list) {
    CrossPvpNimblyUIManager* w = self.get();
    return w && w->NimblycheckValidFormation(list);
  });
  plat::Value back = BoxedRecordAction<NimblyCrossPvpInfo>::Make([self](const std::shared_ptr<NimblyCrossPvpInfo>& info) {
    if (CrossPvpNimblyUIManager* w = self.get()) w->NimblyOnFormationBack(info);
  });
  plat::Value generals(ValuesOf(h ? h->NimblyGetAllWuJiangs() : std::vector<std::shared_ptr<WuJiangBase>>{}));
  // The formation window reads these by position: the shared record, the generals, the check, the
  // back action. It writes a save into that very record, so crossPvpInfo is passed as it is and
  // not as a copy.
  NimblyShowWindow(sender ? sender : sceneObject(), kFormationWindow,
                   plat::ValueArray{plat::Value(crossPvpInfo), std::move(generals), std::move(check), std::move(back)},
                   false, nullptr);
}

// ---- the ranking, rewards, rules, store ----

void CrossPvpNimblyUIManager::OnRankNimblyClick(plat::SceneObject* sender) {
  if (!crossPvpInfo) return;
  // ValuesOf leaves out null ranks, so the list can be shorter than the one in the reply.
  NimblyShowWindow(sender ? sender : sceneObject(), kRankWindow, plat::ValueArray{plat::Value(ValuesOf(crossPvpInfo->ranks))},
                   false, nullptr);
}

void CrossPvpNimblyUIManager::OpenRewardWindow(plat::SceneObject* sender) {
  // The rows come from the kept reply, while the player's own title is read anew on each opening.
  plat::ValueArray rows = rewardResp ? ValuesOf(rewardResp->crossPvpRewardItems) : plat::ValueArray{};
  const NimblyCrossPvpInfo* c = Counters();
  const std::string mine = c && c->pvpInfo ? c->pvpInfo->official : std::string();
  NimblyShowWindow(sender ? sender : sceneObject(), kRewardWindow,
                   plat::ValueArray{plat::Value(std::move(rows)), plat::Value(mine)}, false, nullptr);
}

void CrossPvpNimblyUIManager::OnRewardNimblyClick(plat::SceneObject* sender) {
  // The first reply that arrives is kept, and later taps open the window from it without asking
  // the server.
  if (rewardResp) return OpenRewardWindow(sender);
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
  crosspvp::CheckCrossPvpReward([self, from](std::shared_ptr<NimblyCrossPvpRewardResp> resp) {
    CrossPvpNimblyUIManager* w = self.get();
    if (!w || !resp) return;
    w->rewardResp = std::move(resp);
    w->OpenRewardWindow(from.get());
  });
}

void CrossPvpNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  // The view that was made is stored in ruleObj and handed back on the next tap.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (CrossPvpNimblyUIManager* w = self.get()) w->ruleObj = view;
  });
}

void CrossPvpNimblyUIManager::OnStoreBtnNimblyClick(plat::SceneObject* sender) {
  NimblyChangeWindow(sender ? sender : sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStoreType))},
                     false, nullptr);
}

void CrossPvpNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

// ---- the fight and the revenge ----

void CrossPvpNimblyUIManager::OpenOppWindow(plat::SceneObject* sender, const NimblySelectCrossPvpOppResp& opp,
                                            bool revenge, int64_t time) {
  NimblyHttpWrapper* h = Holder();
  plat::ValueArray pars{plat::Value(opp.playerId),
                        plat::Value(revenge ? opp.nickName : CrossPvpDisplayName(opp.zoneNum, opp.nickName)),
                        plat::Value(opp.headTexture),
                        plat::Value(crossPvpInfo),
                        plat::Value(ValuesOf(h ? h->NimblyGetAllWuJiangs() : std::vector<std::shared_ptr<WuJiangBase>>{})),
                        plat::Value(ValuesOf(opp.formations)),
                        plat::Value(ValuesOf(opp.wuJiangs)),
                        plat::Value(opp.hideCount),
                        revenge ? plat::Value() : BoxedRecordAction<NimblySelectCrossPvpOppResp>::Make(
                                                      [self = plat::LiveRef<CrossPvpNimblyUIManager>(this)](
                                                          const std::shared_ptr<NimblySelectCrossPvpOppResp>& r) {
                                                        if (CrossPvpNimblyUIManager* w = self.get()) w->changeOpp(r);
                                                      }),
                        plat::Value(opp.OppScore),
                        revenge ? plat::Value() : crosspvp::BoxedStopCheck::Make([self = plat::LiveRef<CrossPvpNimblyUIManager>(this)] {
                          CrossPvpNimblyUIManager* w = self.get();
                          return w && w->CheckHostingFightSummary();
                        })};
  if (revenge) {
    pars.emplace_back(true);
    pars.emplace_back(time);
  }
  UIController* ctrl = UIController::instance();
  // A revenge comes without a sender while the fight record window may be open, so the current
  // window serves as the origin.
  plat::SceneObject* from = sender ? sender : (ctrl ? ctrl->CurrentWindowObject() : sceneObject());
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  if (ctrl)
    ctrl->ShowWindow(from, kOppWindow, std::move(pars), false, [self] {
      // During a series the stop button is hidden once the opponent window is shown;
      // NimblyShowHostingWindow brings it back when this window opens again.
      CrossPvpNimblyUIManager* w = self.get();
      NimblyHttpWrapper* h = Holder();
      if (w && h && h->InHostingFight) SetShown(w->stopHostingFightObj.get(), false);
    });
}

// Starts a fight for a tap as well as for an automatic series. Calls within kFightGuardSeconds of
// the last accepted one are dropped, and the guard covers automatic calls too, so the pause before
// them has to be long enough.
void CrossPvpNimblyUIManager::OnFightNimblyClick(plat::SceneObject* sender) {
  const float now = RealTime();
  if (now - lastFightTime < kFightGuardSeconds) return;
  lastFightTime = now;
  if (!crossPvpInfo || !NimblycheckValidFormation(crossPvpInfo->formations)) return;
  // An opponent already chosen is offered again without a new request. A refused reply is not
  // kept, so the next tap asks the server anew.
  if (selectOppResp) return OpenOppWindow(sender, *selectOppResp, false, 0);
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
  crosspvp::SelectCrossPvpOpp(
      [self, from](std::shared_ptr<NimblySelectCrossPvpOppResp> resp) {
        CrossPvpNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        if (!crosspvp::OppOrBattleAccepted(resp->status))
          return w->ShowTips(crosspvp::RefusalText(crosspvp::kOppPrefix, resp->status, resp->msg));
        // The reply is stored before the window opens. The move empties resp, so the next line has
        // to read the member.
        w->selectOppResp = std::move(resp);
        w->OpenOppWindow(from.get(), *w->selectOppResp, false, 0);
      },
      [self] {
        if (CrossPvpNimblyUIManager* w = self.get()) w->HostingFightError();
      });
}

void CrossPvpNimblyUIManager::OnFightRecordNimblyClick(plat::SceneObject* sender) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> from(sender ? sender : sceneObject());
  h->NimblyInitCrossPVPFightRecord(
      kFightRecords,
      [self, from](std::shared_ptr<NimblyPVPFightRecordResp> resp) {
        CrossPvpNimblyUIManager* w = self.get();
        if (!w) return;
        // The action lets the record window call back for a chosen fight, which FightRecordDetail
        // then turns into a revenge.
        plat::Value action = BoxedRecordAction<NimblyFightRecord>::Make([self](const std::shared_ptr<NimblyFightRecord>& r) {
          if (CrossPvpNimblyUIManager* x = self.get()) x->FightRecordDetail(r);
        });
        w->NimblyShowWindow(from.get() ? from.get() : w->sceneObject(), kFightRecordWindow,
                            plat::ValueArray{plat::Value(resp), plat::Value(false), std::move(action)}, false, nullptr);
      },
      nullptr);
}

void CrossPvpNimblyUIManager::FightRecordDetail(const std::shared_ptr<NimblyFightRecord>& record) {
  // A revenge is open only for a fight the player lost, did not start himself and has not avenged
  // yet.
  if (!record || record->win || record->myChanllenge || record->revenged) return;
  const NimblyCrossPvpInfo* c = Counters();
  if (!c) return;
  // The fights are tested before the cooldown, so a player with neither is first offered more
  // fights. Both offers end the call here, and the record has to be chosen again after the
  // purchase.
  if (c->leaveCount < 1) return DoResetCount(true, nullptr);
  if (c->nextFightTime > 0) return OnResetCDNimblyClick(nullptr);
  // The timestamp is copied because the reply comes later; it names the fight in the request and
  // again in the opponent window's parameters.
  const int64_t time = record->timestamp;
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  crosspvp::GetRevengeCrossPvpOpp(time, [self, time](std::shared_ptr<NimblySelectCrossPvpOppResp> resp) {
    CrossPvpNimblyUIManager* w = self.get();
    if (!w || !resp) return;
    if (!crosspvp::OppOrBattleAccepted(resp->status))
      return w->ShowTips(crosspvp::RefusalText(crosspvp::kOppPrefix, resp->status, resp->msg));
    // The revenge opponent is not stored in selectOppResp, so the one chosen for normal fights
    // stays as it was.
    w->OpenOppWindow(nullptr, *resp, true, time);
  });
}

// ---- automatic fights ----

void CrossPvpNimblyUIManager::OnHostingFightBtnNimblyClick(plat::SceneObject* sender) {
  // The formations are tested before the set-up window opens, since OnFightNimblyClick makes the
  // same test for each fight of the series.
  if (!crossPvpInfo || !NimblycheckValidFormation(crossPvpInfo->formations)) return;
  const NimblyCrossPvpInfo* c = Counters();
  if (!c) return;
  plat::ValueArray costs;
  for (int32_t cost : c->goldCostList) costs.emplace_back(cost);
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  // The set-up window gets the start as an action, so the series begins only when that window
  // calls it.
  plat::Value start = BoxedAction::Make([self] {
    if (CrossPvpNimblyUIManager* w = self.get()) w->OnHostingFight();
  });
  NimblyShowWindow(sender ? sender : sceneObject(), kHostingSetupWindow,
                   plat::ValueArray{std::move(start), plat::Value(c->leaveCount), plat::Value(c->totalCount),
                                    plat::Value(c->resetCount), plat::Value(std::move(costs))},
                   false, nullptr);
}

void CrossPvpNimblyUIManager::OnHostingFight() {
  const NimblyCrossPvpInfo* c = Counters();
  if (!c) return;
  // With a fight left it is used at once. With none, one purchase is tried without a dialog, and
  // the fight starts only if the server accepts it.
  if (c->leaveCount > 0) return OnFightNimblyClick(nullptr);
  plat::LiveRef<CrossPvpNimblyUIManager> self(this);
  DoResetCount(false, [self] {
    if (CrossPvpNimblyUIManager* w = self.get()) w->OnFightNimblyClick(nullptr);
  });
}

// Picks up a running series after the window has opened; without one it just hides the stop
// button.
void CrossPvpNimblyUIManager::NimblyShowHostingWindow() {
  NimblyHttpWrapper* h = Holder();
  const bool running = h && h->InHostingFight;
  SetShown(stopHostingFightObj.get(), running);
  if (!running) return;
  // A match left without its end window cannot be followed by the next one: the series stops, and
  // the task shows the summary.
  if (crosspvp::HostingMatchAwaitingEnd()) {
    // The mark is cleared before the series stops, so that a later opening does not stop a new
    // series because of this match.
    crosspvp::HostingMatchAwaitingEnd() = false;
    plat::EngineLog::Error("cross pvp: the automatic series' match ended without its end; the series stops", this);
    // This lets CheckHostingFightSummary pass although HostingFightCount may still be 1 or more.
    h->StopHostingFight = true;
  }
  StartRoutine(kHostingTask, ShowHostingWindow(plat::LiveRef<CrossPvpNimblyUIManager>(this)));
}

// Waits, then either shows the summary or starts the next fight. It takes the LiveRef by value
// because the window can close during the wait; the reference is read only after the pause.
plat::Routine CrossPvpNimblyUIManager::ShowHostingWindow(plat::LiveRef<CrossPvpNimblyUIManager> self) {
  co_yield plat::WaitSeconds(kHostingPauseSeconds);
  CrossPvpNimblyUIManager* w = self.get();
  if (!w) co_return;
  if (w->CheckHostingFightSummary()) {
    SetShown(w->stopHostingFightObj.get(), false);
    co_return;
  }
  w->OnHostingFight();
}

// Opens the summary when a series is over, and returns true only if it did. It needs at least one
// fight fought, and either no fights left to do or a stop. HostingFightCount 2 after 3 fights
// gives false, the same with StopHostingFight set opens it, and a stop before the first fight
// gives false.
bool CrossPvpNimblyUIManager::CheckHostingFightSummary() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return false;
  if ((h->HostingFightCount >= 1 && !h->StopHostingFight) || h->HostingHadFightCount < 1) return false;
  const NimblyCrossPvpInfo* c = Counters();
  const int32_t score = c && c->pvpInfo ? c->pvpInfo->score : 0;
  // The rank is taken from the label's drawn text, so the summary shows what the window shows,
  // including the text for no rank.
  const plat::ui::Label* rank = curRank.get();
  UIController* ctrl = UIController::instance();
  if (!ctrl) return false;
  ctrl->ShowWindow(ctrl->CurrentWindowObject(), kHostingSummaryWindow,
                   plat::ValueArray{plat::Value(rank ? rank->text() : std::string()), plat::Value(score)}, false, nullptr);
  return true;
}

void CrossPvpNimblyUIManager::StopHostingFight() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->InHostingFight) return;
  // The flag is set before the summary check, which reads it. Stopping the task keeps a waiting
  // pause from starting another fight.
  h->StopHostingFight = true;
  SetShown(stopHostingFightObj.get(), false);
  StopRoutine(kHostingTask);
  // Without a summary the series' state is cleared here. With one it is left in place.
  if (!CheckHostingFightSummary()) h->ClearHostingFight();
}

void CrossPvpNimblyUIManager::HostingFightError() { arena_detail::HostingFightError(this); }
