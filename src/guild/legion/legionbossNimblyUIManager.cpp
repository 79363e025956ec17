/*
 * Shows the legion's bosses, lets a member with the right duty summon one, and starts a fight
 * against it. The chosen boss lives in currentBoss: picking a row sets it, swaps the 3D model,
 * draws the figures already held and then asks the server for fresh ones. NimblyLoadValue does all
 * panel drawing and chooses between the empty, waiting and active states. A shared countdown
 * lowers the bosses' waits while a separate routine only displays the chosen one's. A fight passes
 * through the formation window and returns over the message bus, so the window must be subscribed
 * for it to start.
 */
#include "guild/legion/legionbossNimblyUIManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/TimeTools.h"
#include "guild/legion/NimblyLegionBossTbl.h"
#include "guild/legion/detail/LegionSteps.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "platform/media/Camera.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/NimblyAssetHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

constexpr const char* kMusic = "music_main";

// The scene object of a widget, or null.
plat::SceneObject* ObjectOf(plat::Component* c) { return c ? c->sceneObject() : nullptr; }

}  // namespace

void legionbossNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionbossNimblyUIManager>("legionbossNimblyUIManager");
}

const UIHandlers& legionbossNimblyUIManager::Handlers() const {
  using W = legionbossNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnactivebtnNimblyClick)
                                      .NIMBLY_ON(W, OnfightbtnNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- the rules ----

bool legionbossNimblyUIManager::MaySummon(const std::string& duty) {
  return duty == NimblyMemberType::DUTY_CHIEF || duty == NimblyMemberType::DUTY_SUBCHIEF;
}

float legionbossNimblyUIManager::LifeFill(int64_t leaveLife, int64_t totalLife) {
  // Without a full life the bar is empty. Otherwise the share is held between 0 and 1: 250 of 1000
  // gives 0.25, and 1200 of 1000 gives 1.
  if (totalLife <= 0) return 0.0f;
  const double f = static_cast<double>(leaveLife) / static_cast<double>(totalLife);
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

std::string legionbossNimblyUIManager::LifePercent(int64_t leaveLife, int64_t totalLife) {
  // Equal figures return the plain text before any division or formatting. Other values go through
  // the format: 250 of 1000 makes a share of 25.
  if (leaveLife == totalLife) return "100";
  // Without a full life there is no share to show (a division by zero otherwise).
  const double share = totalLife > 0 ? static_cast<double>(leaveLife) / static_cast<double>(totalLife) * 100.0 : 0.0;
  return StringFormatArgs("{0:F}", share);
}

std::pair<std::string, std::string> legionbossNimblyUIManager::WaitFigures(int64_t leaveTimeMs) {
  // Negative waits count as zero and seconds are dropped. 5,430,000 ms are 90 whole minutes, so
  // hours 1 and minutes 30; 59,999 ms give 0 and 0.
  const int64_t ms = std::max<int64_t>(leaveTimeMs, 0);
  const int64_t minutes = ms / 60000;
  return {LocalUtils::Utils::NimblyCompleteZero(minutes / 60), LocalUtils::Utils::NimblyCompleteZero(minutes % 60)};
}

void legionbossNimblyUIManager::LowerWaits(NimblyLegionBoss& bosses, int64_t elapsedMs) {
  // Only bosses still waiting are lowered; the leaveTime of an active boss is left alone.
  for (const BossPtr& b : bosses.bosses)
    if (b && !b->isActive) WindowCountdown::Lower(b->leaveTime, elapsedMs);
}

void legionbossNimblyUIManager::NimblySetButtonEnabled(plat::SceneObject* button, bool enable,
                                                       const std::string& enableSprite,
                                                       const std::string& disableSprite, bool forceEnabled) {
  NimblyButtonHelper::NimblySetArtButtonEnabled(button, enable, enableSprite, disableSprite, forceEnabled);
}

// ---- window steps ----

void legionbossNimblyUIManager::NimblyInitOther() {
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  // Widgets are found by their position in the window's lists, so these indexes must match the
  // layout. Each lookup may find nothing, and later code tests the references before using them.
  if (plat::SceneObject* v = ObjectAt(o, "objects", 0)) rankList = v->GetOrAddComponent<NimblyHurtRankList>();
  if (plat::SceneObject* v = ObjectAt(o, "objects", 1)) {
    auto* list = v->GetOrAddComponent<NimblyLegionBossList>();
    plat::LiveRef<legionbossNimblyUIManager> self(this);
    // The row callback goes through a live reference, so a press that arrives after the window has
    // gone does nothing.
    list->OnDetailNimblyClick([self](const BossPtr& boss) {
      if (legionbossNimblyUIManager* w = self.get()) w->OnBossNimblyClick(boss);
    });
    bossList = list;
  }
  rankObj = ObjectAt(o, "objects", 2);
  activeObj = ObjectAt(o, "objects", 3);
  fightObj = ObjectAt(o, "objects", 4);
  // The cells start at index 5 and lifeObj sits at 9, so at most four cells fit without sharing
  // its index.
  for (size_t k = 0; k < kRewardCells; ++k)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", 5 + k)) rewards[k] = cell->GetOrAddComponent<NimblyRewardItemProp>();
  lifeObj = ObjectAt(o, "objects", 9);
  activeBtn = ObjectAt(o, "objects", 10);
  timeObj = ObjectAt(o, "objects", 11);
  fightBtn = ObjectAt(o, "objects", 12);
  nextActiveTime = At<plat::ui::Label>(o, "labels", 0);
  leaveCount = At<plat::ui::Label>(o, "labels", 1);
  totalCount = At<plat::ui::Label>(o, "labels", 2);
  myRank = At<plat::ui::Label>(o, "labels", 3);
  myHurt = At<plat::ui::Label>(o, "labels", 4);
  life = At<plat::ui::Label>(o, "labels", 5);
  title = At<plat::ui::Label>(o, "labels", 6);
  progress = At<plat::ui::Sprite>(o, "sprites", 0);
}

void legionbossNimblyUIManager::NimblyDoActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
}

void legionbossNimblyUIManager::NimblyDeActive() {
  // Destroyed and cleared here, so that CreateCamera, which keeps an existing camera, builds a new
  // one the next time the window is enabled.
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll3DModel();
  // Removes the callback bound in NimblyDoEnable; otherwise the top window would keep one for a
  // window that is no longer active.
  BindTopRefresh(false);
  WindowCountdown::Stop(*this, kRefreshActiveTime);
}

void legionbossNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  ShowBossScene();
  CreateCamera();
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg(kMusic, true, 2.0f, 1.0f);
  // Paired with the unsubscribe in NimblyDoDisable, which has to name the same object and method.
  // A confirmed formation reaches this window through this message.
  if (MsgCenterT<int>* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction(this, &legionbossNimblyUIManager::StartFightClick));
  BindTopRefresh(true);
  StartRefreshActiveTime();
}

void legionbossNimblyUIManager::StartRefreshActiveTime() {
  plat::LiveRef<legionbossNimblyUIManager> self(this);
  // Lowers the stored waits only; ShowFreeTime reads them for the label. The callback returns
  // false once the window has gone and true while it exists.
  WindowCountdown::Start(*this, kRefreshActiveTime, [self](int64_t elapsedMs) {
    legionbossNimblyUIManager* w = self.get();
    if (!w) return false;
    // All waiting bosses are lowered, not just the chosen one, so one picked later already shows
    // its current wait.
    if (w->legionBoss) LowerWaits(*w->legionBoss, elapsedMs);
    return true;
  });
}

void legionbossNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll3DModel();
  // The models have just been recycled, so the reference is dropped without a destroy. The camera
  // is only hidden, as NimblydoUnhide shows it again.
  bossObj = nullptr;
  SetShown(cfwCam.get(), false);
}

void legionbossNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // Hiding gave the model away, so scene and model are loaded again before the camera is shown.
  NimblyDoShow3D();
  NimblyLoad3DModel();
  SetShown(cfwCam.get(), true);
}

void legionbossNimblyUIManager::NimblyDoDisable() {
  // Built from the same object and method as the subscription in NimblyDoEnable, so that the bus
  // can find the entry to remove.
  if (MsgCenterT<int>* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction(this, &legionbossNimblyUIManager::StartFightClick));
}

void legionbossNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyLegionBossList* l = bossList.get()) l->Reposition();
  // The hurt ranking is laid out only while its panel is on; NimblyLoadValue turns that panel off
  // for a boss that is not active.
  if (NimblyHurtRankList* l = rankList.get(); l && rankObj && rankObj->activeSelf()) l->Reposition();
}

void legionbossNimblyUIManager::NimblyDoShow3D() { ShowBossScene(); }

void legionbossNimblyUIManager::ShowBossScene() {
  // The main scene is switched off before the boss scene is shown. Enabling and unhiding both come
  // through here, so the steps have to bear being repeated.
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(SceneName, {0, 0, 0}, {0, 0, 0}, LightTime);
}

void legionbossNimblyUIManager::CreateCamera() {
  // An existing camera is kept, so repeated calls do not stack several.
  if (cfwCam.get()) return;
  plat::SceneObject* o = plat::SceneObject::Create(kCameraName);
  auto* cam = o->AddComponent<plat::Camera>();
  // Clears depth but not colour, so what earlier cameras drew stays visible behind the boss.
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 2;
  // Only these three layers are drawn by this camera; a model placed on another layer would not
  // appear.
  cam->cullingMask = plat::Layers::MaskOf(LayerManager::Default) | plat::Layers::MaskOf(LayerManager::Body) |
                     plat::Layers::MaskOf(LayerManager::Weapon);
  cam->fieldOfView = 35;
  cam->nearClipPlane = 0.01f;
  cam->farClipPlane = 300;
  cam->orthographic = false;
  o->SetLocalPosition({2.8f, 1.2f, 1.4f});
  o->SetLocalEulerAngles({355, 335, 0});
  cfwCam = o;
}

void legionbossNimblyUIManager::BindTopRefresh(bool on) {
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (!top) return;
  // Binding null takes the callback off again.
  if (!on) return top->BindUpdateOther(nullptr);
  plat::LiveRef<legionbossNimblyUIManager> self(this);
  top->BindUpdateOther([self] {
    // A refresh from the top window redraws the chosen boss and asks the server for it again.
    if (legionbossNimblyUIManager* w = self.get()) w->NimblyReloadBoss();
  });
}

void legionbossNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // An element of another kind counts as absent
  const plat::ValueArray none;
  // Missing parameters are read as an empty list, so the size checks below handle them.
  const plat::ValueArray& args = pars ? *pars : none;
  legionBoss = args.size() > 0 ? args[0].As<NimblyLegionBoss>() : nullptr;
  legionInfo = args.size() > 1 ? args[1].As<NimblyLegionInfo>() : nullptr;
  selfInfo = args.size() > 2 ? args[2].As<NimblySelfInfo>() : nullptr;
  if (!legionBoss) {
    Debuger::Log("legionboss: opened without the bosses; none are shown", LogLevel::Error);
    legionBoss = std::make_shared<NimblyLegionBoss>();
  }
  // Empty records replace absent ones, because the drawing and request code reads legionBoss,
  // legionInfo and selfInfo without testing them for null.
  if (!legionInfo) legionInfo = std::make_shared<NimblyLegionInfo>();
  if (!selfInfo) selfInfo = std::make_shared<NimblySelfInfo>();
  currentBoss = nullptr;
  // The first boss that is not null is chosen: from null, A, B it is A. If there is none,
  // currentBoss stays null and the panels are hidden.
  for (const BossPtr& b : legionBoss->bosses)
    if (b) {
      currentBoss = b;
      break;
    }
  std::vector<std::string> assets{NimblyHurtRankList::kRowAsset, NimblyLegionBossList::kRowAsset};
  // Has to run before the list is moved into WhenCached below, so that what it adds for the scene
  // is waited for as well.
  NimblyAssetHelper::NimblyAddScene(assets, SceneName, static_cast<LightmapTime>(LightTime));
  plat::LiveRef<legionbossNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  legion_steps::WhenCached(kGroup, std::move(assets), [self, done] {
    if (legionbossNimblyUIManager* w = self.get()) {
      // The scene is loaded before a boss is chosen, since choosing one starts loading its model.
      if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->Load3DSence(SceneName);
      if (NimblyLegionBossList* list = w->bossList.get()) {
        // Null bosses are left out, so each row has a boss behind it.
        std::vector<BossPtr> listed;
        for (const BossPtr& b : w->legionBoss->bosses)
          if (b) listed.push_back(b);
        list->UpdateList(std::move(listed), 0, false);
        // Choosing it draws it and asks for it anew.
        if (w->currentBoss) list->NimblyCheckedValue(w->currentBoss);
      }
      // With no boss there is no choice to trigger the drawing, so the empty state is drawn
      // directly.
      if (!w->currentBoss) w->NimblyLoadValue();
    }
    // Called last and outside the window test: the opener is told after the content is drawn, and
    // also when the window has gone.
    if (*done) (*done)();
  });
}

// ---- drawing ----

void legionbossNimblyUIManager::NimblyLoadValue() {
  // Stopped at every redraw and started again below only for a boss that is still waiting. This
  // way no routine is left running for a state no longer shown, nor do redraws pile up routines.
  StopRoutine(kShowFreeTime);
  const BossPtr b = currentBoss;
  for (size_t k = 0; k < kRewardCells; ++k) {
    NimblyRewardItemProp* cell = rewards[k].get();
    // A cell shows only if the boss has a reward at that position: with two rewards, cells 0 and 1
    // are on and the rest off.
    const bool shown = b && k < b->rewards.size() && b->rewards[k];
    SetShown(ObjectOf(cell), shown);
    if (shown) cell->BindValue(b->rewards[k], false);
  }
  SetText(title, b ? NimblyLegionBossTbl::getTitle(NimblyLegionBossTbl::Key(b->bossId, b->level)) : std::string());
  if (!b) {
    // No boss: nothing to summon or fight.
    for (plat::SceneObject* panel : {activeObj.get(), fightObj.get(), rankObj.get(), lifeObj.get()}) SetShown(panel, false);
    return;
  }
  // Until it is summoned, a boss shows only the summon panel; the fight, ranking and life panels
  // belong to an active one.
  if (!b->isActive) {
    SetShown(activeObj.get(), true);
    for (plat::SceneObject* panel : {fightObj.get(), rankObj.get(), lifeObj.get()}) SetShown(panel, false);
    NimblyBindActiveObj();
    // A wait that is already over needs no routine, because NimblyBindActiveObj has just put the
    // button into its final state.
    if (b->leaveTime > 0) StartRoutine(kShowFreeTime, ShowFreeTime(plat::LiveRef<legionbossNimblyUIManager>(this)));
    return;
  }
  SetShown(activeObj.get(), false);
  // Switched on before the ranking is filled, so the list is laid out while its panel is visible.
  for (plat::SceneObject* panel : {fightObj.get(), rankObj.get(), lifeObj.get()}) SetShown(panel, true);
  if (NimblyHurtRankList* list = rankList.get()) {
    std::vector<NimblyHurtRankPtr> rows;
    for (const auto& p : b->players)
      if (p) rows.push_back(p);
    list->UpdateList(std::move(rows), 0, false);
    list->Reposition();
  }
  // A rank below 1 means the member has no place yet, and a text is shown instead of the number.
  SetText(myRank, b->myRank < 1 ? L("unladder") : std::to_string(b->myRank));
  SetText(myHurt, std::to_string(b->myHurt));
  // The bar gets a fraction and the label below a percentage of the same figures: 250 of 1000
  // fills 0.25 and is written from a share of 25.
  if (plat::ui::Sprite* bar = progress.get()) bar->SetFillAmount(LifeFill(b->leaveLife, b->totalLife));
  SetText(life, StringFormatArgs(L("legionboss_life"), LifePercent(b->leaveLife, b->totalLife)));
  SetText(leaveCount, std::to_string(b->leaveCount));
  SetText(totalCount, std::to_string(b->totalCount));
  // The fight button is on only while attempts are left; at 0 it takes the other sprite.
  NimblySetButtonEnabled(fightBtn.get(), b->leaveCount > 0, kFightSprite, kNoFightSprite, false);
}

void legionbossNimblyUIManager::NimblyBindActiveObj() {
  const BossPtr& b = currentBoss;
  if (!b) return;
  // The wait is over, so the button depends on the member's duty alone and the time display goes.
  if (b->leaveTime < 1) {
    // A member who may not summon sees it greyed and can still press it to be told why.
    NimblySetButtonEnabled(activeBtn.get(), MaySummon(selfInfo->memberType), kActiveSprite, kNoActiveSprite, true);
    SetShown(timeObj.get(), false);
  } else {
    // During the wait the button is off for all duties, and unlike above it is not forced to stay
    // pressable.
    NimblySetButtonEnabled(activeBtn.get(), false, kActiveSprite, kNoActiveSprite, false);
    SetShown(timeObj.get(), true);
  }
}

// Works on a live reference and fetches the window anew on each pass, because the window may
// disappear during the one-second pause.
plat::Routine legionbossNimblyUIManager::ShowFreeTime(plat::LiveRef<legionbossNimblyUIManager> self) {
  for (;;) {
    legionbossNimblyUIManager* w = self.get();
    if (!w || !w->currentBoss) co_return;
    // When the countdown reaches zero, the button and time display are switched once and the
    // routine ends. currentBoss is read afresh each time, never kept across the pause.
    if (w->currentBoss->leaveTime <= 0) {
      w->NimblyBindActiveObj();
      co_return;
    }
    // The text holds only hours and minutes; checking each second lets it follow a new minute, or
    // the end of the wait, within about a second.
    const auto [hours, minutes] = WaitFigures(w->currentBoss->leaveTime);
    SetText(w->nextActiveTime, StringFormatArgs(L("legionboss_activetime"), hours, minutes));
    co_yield plat::WaitSeconds(1.0);
  }
}

void legionbossNimblyUIManager::NimblyRecycle3DModel() {
  // Clearing the reference after the destroy makes a second call harmless when no model stands.
  if (plat::SceneObject* o = bossObj.get()) plat::Destroy(o);
  bossObj = nullptr;
}

void legionbossNimblyUIManager::NimblyLoad3DModel() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !currentBoss) return;
  // Kept by the callback and compared by pointer with the boss chosen when the model arrives,
  // since loading may finish after another pick.
  const BossPtr boss = currentBoss;
  plat::LiveRef<legionbossNimblyUIManager> self(this);
  h->Load3DAniModel(boss->bossId, 1, std::string(), std::string(), kModelState, kModelPos, kModelRotate,
                    NimblyLegionBossTbl::getSize(NimblyLegionBossTbl::Key(boss->bossId, boss->level)),
                    [self, boss](plat::SceneObject* model) {
                      legionbossNimblyUIManager* w = self.get();
                      // A model that comes after another boss was chosen (or the window left) goes.
                      if (!w || w->currentBoss != boss) {
                        if (model) plat::Destroy(model);
                        return;
                      }
                      // The old model goes only when its successor is here. If the same boss was
                      // loaded twice, the second arrival replaces the first, so one model remains.
                      w->NimblyRecycle3DModel();
                      w->bossObj = model;
                    },
                    false);
}

void legionbossNimblyUIManager::NimblyReloadBoss() {
  // Draws what is already held before asking the server, so the panels change at once and are
  // drawn again when the reply comes.
  NimblyLoadValue();
  if (!currentBoss) return;
  auto req = std::make_shared<NimblyReloadLegionBossItemReq>();
  req->legionId = legionInfo->id;
  req->bossId = currentBoss->bossId;
  plat::LiveRef<legionbossNimblyUIManager> self(this);
  legion_steps::Send<NimblyReloadLegionBossItemReq, NimblyLegionBossItem>(
      "ReloadLegionBossItem", std::move(req), [self](std::shared_ptr<NimblyLegionBossItem> item) {
        legionbossNimblyUIManager* w = self.get();
        if (!w) return;
        w->legionBoss->UpdateBossItem(item);
        // Draws the boss chosen now, which may no longer be the one the request was for if the
        // player picked another in the meantime.
        w->NimblyLoadValue();
        if (NimblyLegionBossList* list = w->bossList.get(); list && w->currentBoss) list->NimblyUpdateValue(w->currentBoss);
      });
}

// ---- handlers ----

void legionbossNimblyUIManager::OnBossNimblyClick(const BossPtr& boss) {
  if (!boss) return;
  // Has to be set before the model is loaded and the item requested, as both read currentBoss.
  currentBoss = boss;
  // Takes the previous boss away at once, so it does not stand beside the new title and figures
  // while the next model loads.
  NimblyRecycle3DModel();
  NimblyLoad3DModel();
  NimblyReloadBoss();
}

void legionbossNimblyUIManager::OnactivebtnNimblyClick(plat::SceneObject*) {
  if (!currentBoss) return;
  // The greyed button can still be pressed, so the duty is tested here as well. The refusal uses
  // the same text prefix as the server's statuses, and no request is sent.
  if (!MaySummon(selfInfo->memberType))
    return legion_steps::Warn(kSummonStatusPrefix + std::to_string(NimblyActiveLegionBossStatus::NoAuthority));
  auto req = std::make_shared<NimblyActiveLegionBossReq>();
  req->legionId = legionInfo->id;
  req->bossId = currentBoss->bossId;
  plat::LiveRef<legionbossNimblyUIManager> self(this);
  legion_steps::Send<NimblyActiveLegionBossReq, NimblyActiveLegionBossResp>(
      "ActiveLegionBoss", std::move(req), [self](std::shared_ptr<NimblyActiveLegionBossResp> resp) {
        legionbossNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        if (resp->legionBossItem && w->currentBoss) {
          // Copied into the existing object, so other holders of that pointer, such as the boss
          // list, see the new state too.
          w->currentBoss->CopyFrom(*resp->legionBossItem);
          w->NimblyLoadValue();
        }
        const int32_t status = resp->status;
        // A message appears for every status, success included. The window closes only for
        // CloseWindow, and only from the message's own callback.
        legion_steps::Warn(kSummonStatusPrefix + std::to_string(status), [self, status] {
          legionbossNimblyUIManager* me = self.get();
          if (me && status == NimblyActiveLegionBossStatus::CloseWindow) me->NimblyReturnBack(me->sceneObject(), nullptr);
        });
      });
}

void legionbossNimblyUIManager::OnfightbtnNimblyClick(plat::SceneObject*) {
  if (!currentBoss) return;
  plat::LiveRef<legionbossNimblyUIManager> self(this);
  // The formation window receives this action as a parameter, and its result comes back through
  // OnFormationFight.
  plat::Value fight = BoxedValuesAction::Make([self](const plat::ValueArray& result) {
    if (legionbossNimblyUIManager* w = self.get()) w->OnFormationFight(result);
  });
  // A boss without a stored formation passes an empty value, which keeps the later parameters in
  // their places.
  const std::shared_ptr<NimblyFormation>& f = currentBoss->formation;
  NimblyShowWindow(sceneObject(), kFormationWindow,
                   plat::ValueArray{f ? plat::Value(f) : plat::Value(), std::move(fight), plat::Value(L("fight")), plat::Value()},
                   true, nullptr);
}

void legionbossNimblyUIManager::OnFormationFight(const plat::ValueArray& result) {
  const std::vector<std::string> names = result.empty() ? std::vector<std::string>{} : arena_detail::TextsOf(result[0]);
  // A formation that fails the check ends here, before the window is left and anything is
  // broadcast.
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(names)) return;
  // Copied because the broadcast happens later, when the referenced result may no longer exist.
  plat::ValueArray payload = result;
  arena_detail::BackBehindLoading(this, 1, [payload] {
    // Sent over the bus instead of calling the window directly; StartFightClick receives it
    // through the subscription made in NimblyDoEnable.
    if (MsgCenterT<int>* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_StartFightClick, plat::Value(payload));
  });
}

void legionbossNimblyUIManager::StartFightClick(const plat::Value& obj) {
  // Payloads that are not arrays are ignored, as the fight data is read by position.
  if (obj.IsArray()) DoStartFightClick(obj.AsArray());
}

void legionbossNimblyUIManager::DoStartFightClick(const plat::ValueArray& obj) {
  if (!currentBoss) return;
  auto req = std::make_shared<NimblyStartLegionBossReq>();
  req->legionId = legionInfo->id;
  req->bossId = currentBoss->bossId;
  req->level = currentBoss->level;
  // Element 0 holds the general names and element 1 the wise-skill ids. A shorter array leaves the
  // matching request field at its default.
  if (obj.size() > 0) req->wuJiangs = arena_detail::TextsOf(obj[0]);
  if (obj.size() > 1) req->wiseskillIds = arena_detail::TextsOf(obj[1]);
  // A different field from bossId above, despite the spelling: bossId names the chosen legion
  // boss, while this one comes from MainBossID and is empty if that gives nothing.
  req->bossID = arena_detail::MainBossID().value_or(std::string());
  NimblyShowWindowWithOthersHide(sceneObject(), kLauncherWindow, plat::ValueArray{plat::Value(req), plat::Value(true)}, true,
                                 nullptr);
}

void legionbossNimblyUIManager::OnRewardNimblyClick(plat::SceneObject*) {
  auto resp = std::make_shared<NimblyCheckRewardResp>();
  // The rewards belong to the whole boss record, while the rank is the member's rank on the chosen
  // boss, or 0 when none is chosen.
  resp->records = legionBoss->rankRewards;
  resp->myRank = currentBoss ? currentBoss->myRank : 0;
  NimblyShowWindow(sceneObject(), kRankRewardWindow, plat::ValueArray{plat::Value(resp)}, true, nullptr);
}

void legionbossNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
