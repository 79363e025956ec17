/*
 * Runs a timed tap game as routines that share the window's flags. The opening caches the clips
 * and props, the 3D step loads the model, and the model's callback binds the clips and places the
 * melon. The first tap starts StartEat, which counts the time down and starts EatWaterMelon for
 * the eating and the wiping between. canStopEating tells whether an eating spell is on: a pause
 * clears it, the next tap sets it again. When the time is up, StartEat sets stopEat, plays the
 * throw and sends the tap count, and a granted claim leads to Success.
 */
#include "meta/activities/eatwatermelonNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/AnimationBehaviour.h"
#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "generals/growth/ModelStage.h"
#include "meta/activities/detail/FreePowerState.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DailyRewards.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DManager.h"
#include "ui/WidgetSteps.h"

namespace {

using W = eatwatermelonNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kSkeletonPath = "success/power/flarex/flarex";
constexpr const char* kEatTask = "EatWaterMelon";
constexpr const char* kComboTask = "DoShowCombo";

// Float seconds of the engine's clock, or 0 without an engine. The countdown, the pause test and
// the counter's pop all measure by it, so their times can be compared.
float Now() { return plat::Engine::Exists() ? plat::Engine::Current().clock().time() : 0.0f; }

// A null reference counts as hidden. StartEat relies on this: a timer that is gone ends the
// countdown as a hidden one does.
bool Active(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

// The one list of clips: the constructor copies the names for loading and NimblyLoad3D binds each
// row to its id with its fade. A clip added here is therefore both loaded and bound.
const std::vector<W::AniRow>& eatwatermelonNimblyUIManager::AniTable() {
  static const std::vector<AniRow> rows = {
      {Stand, "job82_stand1_1", 0.1f},  {Bow, "job82_stand1_2", 0.1f},   {PickUp, "job82_stand1_3", 0.1f},
      {Eat, "job82_stand1_4", 0.2f},    {WipeMouth, "job82_stand1_5", 0.2f}, {Throw, "job82_stand1_6", 0.1f},
      {End, "job82_stand1_7", 0.1f},    {StopEat, "job82_stand1_8", 0.2f},
  };
  return rows;
}

eatwatermelonNimblyUIManager::eatwatermelonNimblyUIManager() {
  for (const AniRow& r : AniTable()) actions.emplace_back(r.clip);
}

void eatwatermelonNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& eatwatermelonNimblyUIManager::Handlers() const {
  // Built once and shared by all windows of this type. It extends the base table, so a new button
  // needs its own row here.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSureNimblyClick)
                                      .NIMBLY_ON(W, OnRuleStretchNimblyClick)
                                      .NIMBLY_ON(W, OnEatBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSuccessSureNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- window steps ----

void eatwatermelonNimblyUIManager::NimblyInitOther() {
  // The indices must follow the order of the layout's lists. Without the component the references
  // stay null, so later steps test a widget before they use it.
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  ruleObj = lists->ObjectAt("objects", 0);
  timeObj = lists->ObjectAt("objects", 1);
  successPanel = lists->ObjectAt("objects", 2);
  eatBtn = lists->ObjectAt("objects", 3);
  hint = lists->ObjectAt("objects", 4);
  comboObj = lists->ObjectAt("objects", 5);
  time = lists->At<plat::ui::Label>("labels", 0);
  addPower = lists->At<plat::ui::Label>("labels", 1);
  count = lists->At<plat::ui::Label>("labels", 2);
  screenFx = lists->At<UI3DFX>("effects", 0);
  if (plat::SceneObject* s = sceneObject()->Find(kSkeletonPath))
    skeleton = s->GetComponent<plat::ui::SkeletonAnimation>();
}

void eatwatermelonNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  myResp = activities_detail::CachedFreePower();
  // The clips join the table, the melon and the melon piece in one list, so they are cached before
  // the opening ends and can be bound as soon as the model is there.
  for (const std::string& a : actions) NimblyAddAsset(assets, a);
  // Held by shared pointer so that the copyable callback below can carry it. It runs even when the
  // window has gone meanwhile, so whoever opened it still hears the end.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    // The rule panel stays as the layout shows it.
    if (W* w = self.get())
      for (plat::SceneObject* o : {w->timeObj.get(), w->successPanel.get(), w->eatBtn.get(), w->hint.get(), w->comboObj.get()})
        SetShown(o, false);
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, cached, assets);
  else cached();
}

// The claim sends the id held by myResp, so the state is taken again after a reload.
void eatwatermelonNimblyUIManager::NimblyAfterReloadValue() {
  myResp = activities_detail::CachedFreePower();
}

void eatwatermelonNimblyUIManager::NimblyDoEnable() {
  // Enabling again while the camera still exists keeps it and does not create a second one.
  if (!cfwCam) {
    cfwCam = growth::CreateModelCamera(growth::ModelCamera::MelonGame);
    main3DCamera = cfwCam ? cfwCam->GetComponent<plat::Camera>() : nullptr;
  }
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void eatwatermelonNimblyUIManager::NimblyDeActive() {
  growth::DestroyModelCamera(cfwCam);
  // This is a component of the camera object given up above, so the reference is dropped with it.
  main3DCamera = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void eatwatermelonNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
  NimblyLoad3D();
  NimblyloadDesk();
}

// ---- the 3D set-up ----

void eatwatermelonNimblyUIManager::NimblyLoad3D() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h) return;
  // Only names beginning with "&" are loaded as actions with the model; the clips are the group's.
  std::vector<std::string> named;
  // With the present table nothing qualifies: "job82_stand1_1" begins with "j", so the model is
  // asked for without extra actions.
  for (const std::string& a : actions)
    if (!a.empty() && a[0] == '&') named.push_back(a);
  plat::LiveRef<W> self(this);
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  h->DoLoad3DModel(
      h->UI3DGroup(), kGeneral, 0, "", "", {-100, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, named,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper](plat::SceneObject* m) {
        W* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        // The load may end after the window or the helper has gone, or without a model. The game
        // then runs without animations.
        if (!m || !w || !x) return;
        w->wuJiangObj = m;
        AnimationBehaviour* bound = nullptr;
        // Every row is bound before the first Play. The behaviour returned for the last row is
        // kept and serves all later plays.
        for (const AniRow& r : AniTable()) bound = ModelWrapper::BindAni(m, r.id, r.clip, r.fade);
        w->ab = bound;
        if (bound) bound->Play(Stand, false, false);
        x->SetPosition(m, {0, 0, 0}, false);
        // Started from the model's callback because the melon is placed by the model's right hand,
        // which is looked up under wuJiangObj.
        w->StartRoutine("LoadWaterMelon", w->LoadWaterMelon());
      },
      true, false);
}

void eatwatermelonNimblyUIManager::NimblyloadDesk() {
  ObjectCache* cache = ObjectCache::instance();
  UI3DManager* root = UI3DManager::instance();
  plat::SceneObject* desk = cache ? cache->CreateObject(kTable, true) : nullptr;
  if (!desk) return;
  if (root) LocalUtils::Utils::MakeDirectRelation(*desk, *root->sceneObject());
  desk->SetActive(true);
}

// Puts the melon at the model's right hand for one frame, then moves it under the 3D root. Without
// a hand it keeps the place it was created with. Both references are kept, because EatWaterMelon
// gives the melon back to the hand.
plat::Routine eatwatermelonNimblyUIManager::LoadWaterMelon() {
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* melon = cache ? cache->CreateObject(kMelon, true) : nullptr;
  if (!melon) co_return;
  xiguaObj = melon;
  plat::SceneObject* hand = wuJiangObj ? LocalUtils::Utils::Find(wuJiangObj.get(), kRightHand) : nullptr;
  wuJiangRightHandTrans = hand;
  if (hand) {
    melon->SetParent(hand, false);
    melon->SetLocalPosition({0, 0, 0});
    melon->SetLocalEulerAngles({0, -90, 90});
    melon->SetLocalScale({1, 1, 1});
  }
  melon->SetActive(true);
  co_yield plat::NextFrame();
  // The melon lies where the hand held it.
  if (UI3DManager* root = UI3DManager::instance())
    if (plat::SceneObject* m = xiguaObj.get()) m->SetParent(root->sceneObject(), true);
}

// ---- the rule ----

void eatwatermelonNimblyUIManager::ShowGame() {
  SetShown(ruleObj.get(), false);
  for (plat::SceneObject* o : {eatBtn.get(), hint.get(), timeObj.get(), comboObj.get()}) SetShown(o, true);
  SetText(time, "00:15:00");
}

void eatwatermelonNimblyUIManager::OnSureNimblyClick(plat::SceneObject*) { ShowGame(); }
void eatwatermelonNimblyUIManager::OnRuleStretchNimblyClick(plat::SceneObject*) { ShowGame(); }

// ---- animations (skipped without a model) ----

void eatwatermelonNimblyUIManager::Play(EatWaterMelonStatus id, bool fade) {
  if (AnimationBehaviour* a = ab.get()) a->Play(id, false, fade);
}

// Without a model `then` runs at once, inside this call. The chains of bow, pick up, wipe and
// throw therefore still reach their ends and the claim is still sent. Callers must set their flags
// before calling, since `then` may already have changed them on return.
void eatwatermelonNimblyUIManager::PlayOnce(EatWaterMelonStatus id, std::function<void()> then) {
  AnimationBehaviour* a = ab.get();
  if (!a) {
    if (then) then();
    return;
  }
  a->PlayAnimationOnce(id, nullptr, nullptr, std::move(then), true, 1.0f);
}

void eatwatermelonNimblyUIManager::FreeMelonPiece() { LocalUtils::Utils::FreeAndNull(xiguanFx); }

// ---- a tap ----

void eatwatermelonNimblyUIManager::OnEatBtnNimblyClick(plat::SceneObject*) {
  // Taps after the time is up are ignored, so the count that goes out after the throw is the one
  // reached when the clock ended.
  if (stopEat) return;
  // Tested before the increment, so the first tap alone starts the clock. The count is not reset
  // afterwards, which keeps it to one game.
  if (clickCount == 0) StartRoutine("StartEat", StartEat());
  ++clickCount;
  SetText(count, std::to_string(clickCount));
  lastClickTime = Now();
  // True from the start, so the first tap skips this and the eating waits for the bow and the pick
  // up. It is false after a pause, and then this tap starts a new spell.
  if (!canStopEating) {
    canStopEating = true;
    NimblyEating();
  }
  // A tap during a pop sets the running pop back to its beginning, so two routines never scale the
  // label at the same time.
  if (inShowCombo) startShowTime = Now();
  else if (sceneObject()->activeInHierarchy()) StartRoutine(kComboTask, DoShowCombo());
}

// 125430 ms gives 2 minutes, 5 seconds and 430 ms, shown as "02:05:43". The last frame can take
// the time below zero, and the clamp shows that as "00:00:00" without minus signs among the
// digits.
std::string eatwatermelonNimblyUIManager::ClockText(int64_t leftMs) {
  const int64_t left = std::max<int64_t>(0, leftMs);
  const int64_t minutes = left / 60000;
  const int64_t seconds = (left / 1000) % 60;
  const int64_t ms = left % 1000;
  // The last digit of a quotient, so the callers need not cut off the higher ones: 983 ms gives 9
  // from 983 / 100 and 8 from 983 / 10 = 98.
  auto d = [](int64_t v) { return std::to_string(v % 10); };
  return d(minutes / 10) + d(minutes) + ":" + d(seconds / 10) + d(seconds) + ":" + d(ms / 100) + d(ms / 10);
}

plat::Routine eatwatermelonNimblyUIManager::StartEat() {
  int64_t left = kGameMs;
  double start = Now();
  lastClickTime = Now();
  StartRoutine(kEatTask, EatWaterMelon());
  while (left > 0 && Active(timeObj)) {
    co_yield plat::NextFrame();
    const double now = Now();
    // Each frame takes off its own length in whole milliseconds: a first frame of 0.0167 s takes
    // 17, leaving 14983, shown as "00:14:98".
    left -= std::llround((now - start) * 1000.0);
    start = now;
    SetText(time, ClockText(left));
    // A pause of 1.5 s or more (the seconds since the last tap, halves to even) stops eating; a wipe
    // in progress finishes first.
    if (RoundHalfEven(now - lastClickTime) >= 2 && canStopEating && !wipeMouth) {
      // Cleared so that the stop runs once per pause. It also keeps EatWaterMelon from wiping, and
      // lets the next tap see that the eating must start again.
      canStopEating = false;
      FreeMelonPiece();
      NimblyStopScreenFx();
      Play(StopEat, true);
    }
  }
  // Closing the window during the game ends here with its tasks; no claim then.
  if (!Active(timeObj)) co_return;
  // Ends the wiping loop before the throw, so no new wipe starts over the closing animations.
  StopRoutine(kEatTask);
  stopEat = true;
  NimblyStopScreenFx();
  plat::LiveRef<W> self(this);
  PlayOnce(Throw, [self] {
    W* w = self.get();
    if (!w) return;
    w->Play(End, true);
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h) return;
    // Sent from the end of the throw, with id 0 when no free-stamina state was cached. The reply
    // may come after the window has gone, so it looks the window up again.
    h->NimblyGetFreePower(
        w->myResp ? w->myResp->id : 0, kGeneral, w->clickCount,
        [self](std::shared_ptr<NimblyGetFreePowerResp> resp) {
          W* x = self.get();
          // A refused claim shows no result (the eat button stays hidden as after any game).
          if (!x || !resp || !resp->success) return;
          x->StartRoutine("Success", x->Success(resp->addPower));
        },
        nullptr);
  });
}

// Gives the melon back to the hand, plays bow and pick up, then waits for the first eating spell
// and puts a wipe in between at random intervals. It has no end of its own: StartEat stops it by
// its task name.
plat::Routine eatwatermelonNimblyUIManager::EatWaterMelon() {
  if (plat::SceneObject* m = xiguaObj.get())
    if (plat::SceneObject* hand = wuJiangRightHandTrans.get()) m->SetParent(hand, true);
  // Has to come before PlayOnce. Without a model both callbacks run inside that call and set the
  // flag, and clearing it afterwards would lose the signal the loop below waits for.
  eatingStarted_ = false;
  plat::LiveRef<W> self(this);
  PlayOnce(Bow, [self] {
    if (W* w = self.get())
      w->PlayOnce(PickUp, [self] {
        W* x = self.get();
        if (!x) return;
        // After a pause during Bow or PickUp the general stays stopped; the next tap's eating
        // spell starts the eating.
        if (x->canStopEating) x->NimblyEating();
        else x->eatingStarted_ = true;
      });
  });
  while (!eatingStarted_) co_yield plat::NextFrame();
  while (true) {
    // A new random wait of 3 to 6 seconds follows each round. If the general is paused when it
    // ends, that wipe is skipped and the next wait begins.
    co_yield plat::WaitSeconds(plat::Random::Range(3.0f, 6.0f));
    if (canStopEating) {
      FreeMelonPiece();
      // Set before PlayOnce, whose callback clears it and may run at once. While it is set
      // StartEat does not test for a pause, so canStopEating still holds when the wipe ends and
      // the eating can go on.
      wipeMouth = true;
      PlayOnce(WipeMouth, [self] {
        W* w = self.get();
        if (!w) return;
        w->wipeMouth = false;
        w->NimblyEating();
      });
    }
  }
}

// Starts an eating spell: after the pick up, after a wipe, or at the first tap after a pause.
// Setting eatingStarted_ here releases the loop in EatWaterMelon whichever of these comes first.
void eatwatermelonNimblyUIManager::NimblyEating() {
  eatingStarted_ = true;
  Play(Eat, true);
  // One melon piece per spell: a spell started while one runs frees the piece it finds first.
  FreeMelonPiece();
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* hand = wuJiangRightHandTrans.get();
  if (cache && hand)
    if (plat::SceneObject* fx = cache->CreateObject(kMelonPiece, false)) {
      LocalUtils::Utils::MakeDirectRelation(*fx, *hand);
      fx->SetActive(true);
      xiguanFx = fx;
    }
  if (UI3DFX* fx = screenFx.get()) fx->Play(nullptr);
}

void eatwatermelonNimblyUIManager::NimblyStopScreenFx() {
  UI3DFX* fx = screenFx.get();
  if (!fx) return;
  fx->Stop();
  plat::SceneObject* o = fx->sceneObject();
  // Goes from the last child to the first, so that freeing one cannot shift the index of those
  // still to come.
  for (size_t i = o->childCount(); i > 0; --i) LocalUtils::Utils::Free(o->GetChild(i - 1));
}

plat::Routine eatwatermelonNimblyUIManager::DoShowCombo() {
  inShowCombo = true;
  startShowTime = Now();
  auto scale = [this](float s) {
    if (plat::ui::Label* l = count.get()) l->sceneObject()->SetLocalScale({s, s, s});
  };
  while (true) {
    // Read afresh each frame, because a tap moves startShowTime forward: a pop at 0.3 s falls back
    // to 0 and runs its full 0.4 s again.
    const float t = Now() - startShowTime;
    if (t >= kPopSeconds) break;
    const float f = t / kPopSeconds;
    // Both ramps take f over the whole 0.4 s, so the shrinking one is entered at f = 2/3 and not
    // at its beginning.
    scale(t < kPopTurn ? LocalUtils::Animations::MyTween::Linear(1.0f, 2.5f, f)
                       : LocalUtils::Animations::MyTween::Linear(2.5f, 1.5f, f));
    co_yield plat::NextFrame();
  }
  // The loop ends at the first frame past 0.4 s, wherever the last step stood, so the resting size
  // is set outright.
  scale(kPopRest);
  inShowCombo = false;
}

plat::Routine eatwatermelonNimblyUIManager::Success(int32_t gained) {
  for (plat::SceneObject* o : {comboObj.get(), hint.get(), eatBtn.get()}) SetShown(o, false);
  SetShown(successPanel.get(), true);
  SetText(addPower, StringFormatArgs(SysDelegate::Localised("freepower_addpower_chigua"), std::to_string(gained)));
  // Plays the skeleton's first animation once on track 0, without a loop.
  if (plat::ui::SkeletonAnimation* s = skeleton.get()) s->SetAnimation(0, s->AnimationName(0), false);
  co_return;
}

// Hides the result but leaves the window open. stopEat stays set, so no second game starts, and
// the player leaves with the close button.
void eatwatermelonNimblyUIManager::OnSuccessSureNimblyClick(plat::SceneObject*) {
  SetShown(successPanel.get(), false);
  NimblyStopScreenFx();
}

void eatwatermelonNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
