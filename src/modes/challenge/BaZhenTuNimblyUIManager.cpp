/*
 * Runs the window of a layered challenge: it fetches the array's state, shows one layer with up to
 * eight gates on a turning wheel, and starts fights, sweeps, prayers and reward claims. A server
 * reply lands in myResp, ShowLayer points layerResp and arrayResp into it, and the NimblyLoad and
 * NimblyBind methods redraw from those three, so a layer must be set before it is drawn. The gate
 * buttons and the chest are small components that report taps back through callbacks. Replies and
 * callbacks hold a LiveRef to the window, because it may be gone when they arrive.
 */
#include "modes/challenge/BaZhenTuNimblyUIManager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/NimblyLoading.h"
#include "core/NimblyMainSceneLoader.h"
#include "generals/WuJiangItem.h"
#include "modes/challenge/NimblyBaZhenTuTab.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WiseskillDesView.h"

using namespace challenge_detail;

namespace {

constexpr const char* kActorTable = "actor";
constexpr const char* kPrayIcon = "ui_com_yuanbao";

// Real time keeps the wheel's turn independent of the game's time scale. Without an engine it
// reads 0.
float RealNow() { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; }

void RefreshCurrencyBar() {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
}

// The currency bar's own check decides when the bar exists; the plain comparison with the player's
// gold is the fallback. With neither a bar nor player data the answer is no.
bool HasGold(int32_t need) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) return bar->CheckGold(need);
  NimblyHttpWrapper* h = Holder();
  return h && h->playerInfo && h->playerInfo->gold >= need;
}

// An effect that is already running is left alone, so opening the screen again does not make it
// jump back to its start. Restart below is for the opposite need.
void Play(UI3DFX* fx) {
  if (fx && !FxOn(fx)) fx->Play(nullptr);
}

void Restart(UI3DFX* fx) {
  if (!fx) return;
  if (FxOn(fx)) fx->Stop();
  fx->Play(nullptr);
}

// A condition's value: a decimal number, the whole text read. Anything else reads 0, with one
// log line.
double ParseAttribute(const std::string& text) {
  // strtod sets errno only on failure, so it is cleared first, or an older ERANGE would reject a
  // good value. The end pointer then catches both no digits at all (end == begin) and trailing
  // text: "0.2x" stops at the x and reads 0.
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double v = text.empty() ? 0.0 : std::strtod(begin, &end);
  if (text.empty() || end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
    Debuger::Log("the array condition value \"" + EscapeMarkup(text) + "\" is no number; 0 is shown", LogLevel::Warning);
    return 0.0;
  }
  return v;
}

// A general's title from the table "actor"; a name the table lacks shows as itself, escaped.
std::string GeneralTitle(const std::string& name) {
  std::string title = ResTableFullNameWrapper::GetItem(kActorTable, name, "title").value_or(std::string());
  return title.empty() ? EscapeMarkup(name) : title;
}

// C++ keeps the sign of the dividend in %, hence the second step: -1 gives -1, then 7, then 7,
// while 9 gives 1, then 9, then 1. The 64-bit argument lets callers add two 32-bit numbers without
// overflow.
int32_t Mod8(int64_t v) { return static_cast<int32_t>(((v % 8) + 8) % 8); }

}  // namespace

// ---- a gate button ----

void BaZhenTuProp::SetUp() {
  // SetUp is called both by the window and by the bind methods, and the flag makes the later calls
  // free. The click handler is therefore installed once and reads index, curItem and onClickEvent
  // at the time of the tap, so rebinding needs no new handler.
  if (bound_) return;
  bound_ = true;
  plat::SceneObject* o = sceneObject();
  selectedfx = At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) {
    onClickWrapper = c->GetOrAddComponent<OnClickWrapper>();
    plat::LiveRef<BaZhenTuProp> self(this);
    onClickWrapper->onClick = [self](plat::SceneObject*) {
      BaZhenTuProp* p = self.get();
      if (p && p->onClickEvent && p->curItem) p->onClickEvent(p->index, p->curItem);
    };
  }
}

// Stores the gate and the window's callback for the click handler. A null gate is allowed: curItem
// then stays null, and the button neither reports taps nor counts as chosen.
void BaZhenTuProp::NimblyBindValue(int32_t gateIndex, const BaZhenTuGate& gate, Callback callback) {
  SetUp();
  index = gateIndex;
  curItem = gate;
  onClickEvent = std::move(callback);
}

void BaZhenTuProp::NimblyCheckValue(int32_t chosenIndex) {
  SetUp();
  // The curItem test matters because buttons without a gate are bound with index -1, the same
  // index the window passes when no gate is chosen. Without it those empty buttons would all light
  // up.
  const bool chosen = curItem && index == chosenIndex;
  if (UI3DFX* fx = selectedfx.get()) {
    if (chosen)
      Play(fx);
    else
      fx->Stop();
  }
  // The chosen gate's button is disabled, and the others are enabled again, so the selection moves
  // by tapping a different gate.
  NimblyButtonHelper::NimblySetButtonEnabled(sceneObject(), !chosen);
}

// ---- the chest ----

void BaZhenTuRewardProp::SetUp() {
  // Runs once, like the gate button's. It also hides the detail panel, which is why the window
  // calls it at start-up and does not wait for the first bind.
  if (bound_) return;
  bound_ = true;
  plat::SceneObject* o = sceneObject();
  for (size_t i = 0; i < items.size(); ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", i)) items[i] = cell->GetOrAddComponent<NimblyRewardItemProp>();
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(false);
  baoxiangFx = At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) {
    clickWrapper = c->GetOrAddComponent<OnClickWrapper>();
    plat::LiveRef<BaZhenTuRewardProp> self(this);
    clickWrapper->onClick = [self](plat::SceneObject*) {
      BaZhenTuRewardProp* p = self.get();
      // A tap counts only at status 1. The status is read from the shared layer at tap time, so a
      // claim that sets it to 2 closes the chest without a new bind.
      if (p && p->myVal && p->myVal->status == 1 && p->onTap_) p->onTap_();
    };
  }
}

// Shows the chest for a layer. Status 0 plays the locked effect, 2 (already received) plays none,
// and other values play the ready one. A null layer is drawn as status 0 with its reward cells
// hidden.
void BaZhenTuRewardProp::NimblyBindValue(const std::shared_ptr<NimblyBaZhenTuLayer>& layer, std::function<void()> onTap) {
  SetUp();
  myVal = layer;
  onTap_ = std::move(onTap);
  const int32_t status = layer ? layer->status : 0;
  if (UI3DFX* fx = baoxiangFx.get()) {
    // One effect object serves both looks, so a running one is stopped first; otherwise the
    // previous look could still be playing when the other is asked for, or after the chest has
    // been emptied.
    if (FxOn(fx)) fx->Stop();
    if (status != 2) fx->Play(status != 0 ? kReadyFx : kLockedFx, nullptr);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    NimblyRewardItemProp* cell = items[i].get();
    if (!cell) continue;
    // Cells beyond the layer's rewards, or facing a null entry, are hidden: with two rewards,
    // cells 0 and 1 show and the rest disappear. A hidden cell keeps its old content until it is
    // bound again.
    const bool has = layer && layer->rewards.size() > i && layer->rewards[i];
    cell->sceneObject()->SetActive(has);
    if (has) cell->BindValue(layer->rewards[i]);
  }
}

// Shows the reward details while the chest is held down and hides them on release. A received
// chest, or one without a layer, does not react.
void BaZhenTuRewardProp::OnPress(bool isDown) {
  if (!myVal || myVal->status == 2) return;
  plat::ui::Panel* panel = detailPanel.get();
  if (!panel) return;
  // A negative depth means not yet worked out. It is computed at the first press, one above the
  // controller's offset, and kept for later presses; without a controller it becomes 1.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  panel->depth = depth;
  panel->sceneObject()->SetActive(isDown);
}

// ---- the window ----

void BaZhenTuNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<BaZhenTuNimblyUIManager>("BaZhenTuNimblyUIManager");
}

const UIHandlers& BaZhenTuNimblyUIManager::Handlers() const {
  using W = BaZhenTuNimblyUIManager;
  // The table starts from the base window's handlers and is built once, on first use. A new click
  // method has to be added here too, since this table is what ties it to a widget.
  static const UIHandlers table = UIHandlers::Of<W>(WiseSkillDisplayNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnStartFightNimblyClick)
                                      .NIMBLY_ON(W, OnLastStoreyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnNextStoreyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnPrayBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// Collects the widgets by their position in the window's lists, so the numbers here and the order
// in the window must change together. Objects 3 to 7 are the opposing generals' cells, 8 to 11 the
// buttons, 12 the chest, 13 to 20 the gates; labels 0 to 7 are the texts and 8 to 15 the wheel's
// names.
void BaZhenTuNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  mainWindow = ObjectAt(o, "objects", 0);
  firstWindow = ObjectAt(o, "objects", 1);
  backgroundObj = ObjectAt(o, "objects", 2);
  wuJiangs.clear();
  for (size_t i = 3; i <= 7; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", i)) wuJiangs.emplace_back(cell->GetOrAddComponent<WuJiangItem>());
  fightButton = ObjectAt(o, "objects", 8);
  prayButton = ObjectAt(o, "objects", 9);
  lastFloorButton = ObjectAt(o, "objects", 10);
  nextFloorButton = ObjectAt(o, "objects", 11);
  if (plat::SceneObject* chest = ObjectAt(o, "objects", 12)) {
    rewardProp = chest->GetOrAddComponent<BaZhenTuRewardProp>();
    rewardProp->SetUp();
  }
  baguaObjs.clear();
  for (size_t i = 13; i <= 20; ++i)
    if (plat::SceneObject* b = ObjectAt(o, "objects", i)) {
      baguaObjs.emplace_back(b->GetOrAddComponent<BaZhenTuProp>());
      baguaObjs.back()->SetUp();
    }
  baguaSprites.clear();
  baguaLabels.clear();
  for (size_t i = 0; i < static_cast<size_t>(kTrigrams); ++i) {
    baguaSprites.emplace_back(At<plat::ui::Sprite>(o, "sprites", i));
    baguaLabels.emplace_back(At<plat::ui::Label>(o, "labels", 8 + i));
  }
  // The order of this array is the label index: curFloorLabel is label 0 and zhenLabel is label 7.
  // Inserting an entry shifts the ones after it and would run into the wheel's names, which start
  // at 8.
  plat::LiveRef<plat::ui::Label>* labels[] = {&curFloorLabel, &curGateLabel, &limitConditionLabel, &countLabel,
                                              &armyNameLabel, &armyFightLabel, &fightBtnLabel, &zhenLabel};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<plat::ui::Label>(o, "labels", i);
  startFx = At<UI3DFX>(o, "effects", 0);
  endFx = At<UI3DFX>(o, "effects", 1);
  refreshFx = At<UI3DFX>(o, "effects", 2);
  wheelLayer = 0;
  NimblyBindTrigramLabels();
}

void BaZhenTuNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // Resetting the flag here lets the notice about having no fights left appear once per showing,
  // not once per redraw.
  isShowd = false;
  if (NimblyMainSceneLoader* main = NimblyMainSceneLoader::instance()) main->ShowScene(true);
  // The finish callback is shared so that the lambdas built below can all reach the same one. It
  // is called even if the window has vanished while the assets were loading, so that the opener is
  // not left waiting.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  auto cached = [self, done] {
    BaZhenTuNimblyUIManager* w = self.get();
    if (!w) return (*done)();
    w->NimblyInitValue([done] { (*done)(); });
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {kReceivedItem});
  else
    cached();
}

// Chooses between the opening screen and the array itself. While the holder's first-visit flag is
// set, no request is made and just the start effect plays; otherwise the state is fetched and the
// main part is shown once the reply has been applied.
void BaZhenTuNimblyUIManager::NimblyInitValue(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = Holder();
  if (h && h->NimblyBaZhenTuFirst) {
    SetActive(firstWindow.get(), true);
    SetActive(mainWindow.get(), false);
    Play(startFx.get());
    if (onFinished) onFinished();
    return;
  }
  if (!h) {
    if (onFinished) onFinished();
    return;
  }
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  h->NimblyInitBaZhenTu(
      [self, onFinished = std::move(onFinished)](const std::shared_ptr<NimblyBaZhenTuResp>& resp) {
        BaZhenTuNimblyUIManager* w = self.get();
        if (w && resp) {
          w->ApplyState(resp, true);
          SetActive(w->mainWindow.get(), true);
          SetActive(w->firstWindow.get(), false);
        }
        if (onFinished) onFinished();
      },
      nullptr);
}

// Takes a full state from the server and jumps to its curPassedStorey layer and that layer's first
// gate, dropping what the player had selected. ApplyChangeValue is the variant that keeps the
// selection.
void BaZhenTuNimblyUIManager::ApplyState(const std::shared_ptr<NimblyBaZhenTuResp>& resp, bool turnWheel) {
  if (!resp) return;
  myResp = resp;
  myFormation = resp->formation;
  // The old wheel position must be read before the load, because binding the labels sets
  // wheelLayer to the new layer. Going from layer 2 to layer 5 gives count 3 and a forward turn;
  // going from 5 to 2 gives -3, so a backward turn with count 3.
  const int32_t before = wheelLayer;
  ShowLayer(resp->curPassedStorey);
  const int32_t count = curLayerIndex - before;
  NimblyLoadValue(count >= 0, std::abs(count), turnWheel);
  NimblyOnSelectClick(arrayResp ? arrayResp->id : -1, arrayResp);
}

int32_t BaZhenTuNimblyUIManager::LayerCount() const {
  return myResp ? static_cast<int32_t>(myResp->baZhenTuLayers.size()) : 0;
}

int32_t BaZhenTuNimblyUIManager::LeaveCount() const { return myResp ? myResp->leaveCount : 0; }

// Sets the layer index, layer and gate together, so the three agree. The index is clamped to the
// layers held: with 3 layers, asking for 3 gives 2. With no layers the index is 0 and both
// pointers are null. It draws nothing; the caller does that next.
void BaZhenTuNimblyUIManager::ShowLayer(int32_t index) {
  const int32_t n = LayerCount();
  curLayerIndex = n > 0 ? std::clamp(index, 0, n - 1) : 0;
  layerResp = n > 0 ? myResp->baZhenTuLayers[curLayerIndex] : nullptr;
  arrayResp = layerResp && !layerResp->arrayInfo.empty() ? layerResp->arrayInfo.front() : nullptr;
}

void BaZhenTuNimblyUIManager::NimblyAfterReloadValue() { NimblyInitValue(nullptr); }

void BaZhenTuNimblyUIManager::NimblydoUnhide() {
  WiseSkillDisplayNimblyUIManager::NimblydoUnhide();
  // Selecting the current gate again redraws the button marks and the gate's details after the
  // window was hidden, for instance behind the formation window, without asking the server.
  NimblyOnSelectClick(arrayResp ? arrayResp->id : -1, arrayResp);
}

void BaZhenTuNimblyUIManager::NimblyDoEnable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoEnable();
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
    // The subscription is identified by owner and name: NimblyDoDisable removes it with the same
    // pair and a null callback. Renaming it in one place alone would leave the old subscription
    // behind.
    bus->Subscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", [self](const plat::Value& v) {
                     if (BaZhenTuNimblyUIManager* w = self.get()) w->NimblyStartFightClick(v);
                   }));
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
}

void BaZhenTuNimblyUIManager::NimblyDoDisable() {
  WiseSkillDisplayNimblyUIManager::NimblyDoDisable();
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", nullptr));
}

// ---- the layer ----

void BaZhenTuNimblyUIManager::NimblyLoadValue(bool isNext, int32_t count, bool turnWheel) {
  NimblyBindTrigramLabels();
  if (count > 0 && count < kTrigrams && turnWheel) {
    // A stopped routine never reaches its own ending, so FinishTurn does that work: it puts the
    // wheel on the stored target, clears turning and takes the input blocker away. Without it the
    // next turn would start from a part-way angle and the error would stay in the wheel.
    StopRoutine("RotateBackground");
    if (turning) FinishTurn(turnTarget_);
    StartRoutine("RotateBackground", RotateBackground(isNext, 1));
  }
  NimblyLoadLayerInfo();
}

// Names the wheel's places for the current layer, shifting by one name per layer: on layer 3,
// place 6 gives 9, wrapped to 1, so "bazhentu_zhen1". It also records that layer in wheelLayer,
// the starting point for the next count.
void BaZhenTuNimblyUIManager::NimblyBindTrigramLabels() {
  wheelLayer = curLayerIndex;
  for (size_t i = 0; i < baguaLabels.size(); ++i)
    SetText(baguaLabels[i].get(), Localised("bazhentu_zhen" + std::to_string(Mod8(static_cast<int64_t>(i) + curLayerIndex))));
}

// Showing brings back just the buttons that hold a gate, so a layer with five gates does not
// reveal three empty buttons after a turn.
void BaZhenTuNimblyUIManager::ShowGateButtons(bool shown) {
  for (size_t i = 0; i < baguaObjs.size(); ++i)
    if (BaZhenTuProp* b = baguaObjs[i].get()) b->sceneObject()->SetActive(shown && b->curItem != nullptr);
}

// Ends a turn for both the normal and the interrupted case: exact angle, flag cleared, input
// blocker hidden.
void BaZhenTuNimblyUIManager::FinishTurn(float target) {
  if (plat::SceneObject* wheel = backgroundObj.get()) wheel->SetLocalEulerAngles({0, 0, target});
  turning = false;
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
}

// Turns the wheel over kTurnSeconds while the gate buttons are hidden and input is blocked. Going
// to the next layer lowers the z angle, going back raises it. The target is stored in turnTarget_
// so that an interrupted turn can still be completed.
plat::Routine BaZhenTuNimblyUIManager::RotateBackground(bool isNext, int32_t steps) {
  if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
  turning = true;
  ShowGateButtons(false);
  const float start = RealNow();
  plat::SceneObject* wheel = backgroundObj.get();
  const float from = wheel ? wheel->localEulerAngles().z : 0.0f;
  const float target = from + static_cast<float>(steps) * (isNext ? -kStepDegrees : kStepDegrees);
  turnTarget_ = target;
  // From here on the window is reached through this reference and looked up again after each
  // yield, since it can be destroyed between two frames and the members would go with it.
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  for (;;) {
    BaZhenTuNimblyUIManager* w = self.get();
    // A window that is disabled or hidden ends the animation early but still runs the steps after
    // the loop, so the wheel lands on its target and input comes back.
    if (!w || !w->enabled() || !w->sceneObject()->activeInHierarchy()) break;
    const float elapsed = RealNow() - start;
    if (elapsed >= kTurnSeconds) break;
    if (plat::SceneObject* b = w->backgroundObj.get())
      b->SetLocalEulerAngles({0, 0, LocalUtils::Animations::MyTween::Linear(from, target, elapsed / kTurnSeconds)});
    co_yield plat::NextFrame();
  }
  BaZhenTuNimblyUIManager* w = self.get();
  // With the window gone, the input blocker is the one thing left to undo: it belongs to the
  // loading object, which would otherwise keep blocking.
  if (!w) {
    if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
    co_return;
  }
  // The last animated frame falls short of the full time, so the exact target is set here. The
  // buttons then return and the gate is selected again, which also updates their marks for the new
  // layer.
  if (plat::SceneObject* b = w->backgroundObj.get()) b->SetLocalEulerAngles({0, 0, target});
  w->ShowGateButtons(true);
  w->NimblyOnSelectClick(w->arrayResp ? w->arrayResp->id : -1, w->arrayResp);
  w->FinishTurn(target);
}

// Draws the counters, the gate buttons, the chosen gate and the chest from the current pointers.
// With no layer set, the texts are emptied and the gate buttons hidden.
void BaZhenTuNimblyUIManager::NimblyLoadLayerInfo() {
  const int32_t leave = LeaveCount();
  SetText(countLabel.get(), StringFormatArgs(Localised("bazhentu_fightCount"), leave, myResp ? myResp->totalCount : 0));
  SetText(curFloorLabel.get(), layerResp ? Localised("bazhentu_layer" + std::to_string(layerResp->layerId)) : std::string());
  // LeaveCount also gives 0 when there is no state yet, so myResp is tested as well; otherwise the
  // notice would appear before the first reply.
  if (myResp && leave < 1 && !isShowd) {
    NimblyShowAlertView(Localised("tip"), Localised("bazhentu_noFightCount"), std::string(), nullptr, Localised("sure"),
                        nullptr, false);
    isShowd = true;
  }
  // The buttons past the layer's gates are hidden and take no taps
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  for (size_t i = 0; i < baguaObjs.size(); ++i) {
    BaZhenTuProp* b = baguaObjs[i].get();
    if (!b) continue;
    const BaZhenTuGate gate = layerResp && i < layerResp->arrayInfo.size() ? layerResp->arrayInfo[i] : nullptr;
    b->NimblyBindValue(gate ? gate->id : -1, gate, [self](int32_t index, const BaZhenTuGate& g) {
      if (BaZhenTuNimblyUIManager* w = self.get()) w->NimblyOnSelectClick(index, g);
    });
    // During a turn the buttons are bound but stay hidden; the routine shows them at its end.
    // Showing them here would put them on a wheel that is still moving.
    b->sceneObject()->SetActive(gate != nullptr && !turning);
  }
  NimblyBindArrayInfo();
  if (BaZhenTuRewardProp* chest = rewardProp.get()) chest->NimblyBindValue(layerResp, [self] {
      if (BaZhenTuNimblyUIManager* w = self.get()) w->OnRewardBtnNimblyClick();
    });
}

// Makes a gate the chosen one, marks its button and redraws the details. Passing -1 with a null
// gate clears the selection.
void BaZhenTuNimblyUIManager::NimblyOnSelectClick(int32_t index, const BaZhenTuGate& gate) {
  arrayResp = gate;
  for (size_t i = 0; i < baguaObjs.size(); ++i)
    if (BaZhenTuProp* b = baguaObjs[i].get()) b->NimblyCheckValue(index);
  NimblyBindArrayInfo();
}

// Builds the text of one condition. Types up to 8 carry a number and become a percentage; higher
// types carry general names separated by commas and give one line per name.
std::string BaZhenTuNimblyUIManager::ConditionText(const BuffOrDebuffEffect& effect) {
  const std::string des = NimblyBaZhenTuTab::NimblyGetBaZhenTuDes(std::to_string(effect.type));
  if (effect.type <= 8) {
    const double x = ParseAttribute(effect.attributes);
    // The sign picks the word and the number is shown without it: "0.25" gives the add word with
    // 25%, "-0.125" the reduce word with 12.5%. Zero takes the reduce word.
    const std::string word = Localised(x > 0 ? "bazhentu_add" : "bazhentu_reduce");
    const std::string value = DoubleToString(RoundHalfEven(std::fabs(x) * 100.0, 1)) + "%";
    return StringFormatArgs(des, word, value);
  }
  // Among the types with names, 9 takes the add word and the others the reduce word. For "a,b" the
  // loop cuts "a", adds a line break, moves past the comma and ends after "b", where no further
  // comma is found.
  const std::string word = Localised(effect.type == 9 ? "bazhentu_add" : "bazhentu_reduce");
  std::string text;
  size_t from = 0;
  for (;;) {
    const size_t comma = effect.attributes.find(',', from);
    const std::string name = effect.attributes.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    text += StringFormatArgs(des, word, GeneralTitle(name));
    if (comma == std::string::npos) break;
    text += "\n";
    from = comma + 1;
  }
  return text;
}

// Joins the gate's conditions with line breaks, placed before each text but the first. A null
// gate, or one without usable conditions, gives the general "bazhentu_limit" text instead of an
// empty label.
std::string BaZhenTuNimblyUIManager::ConditionsText(const NimblyBaZhenTuArray* gate) {
  std::string text;
  bool any = false;
  if (gate)
    for (const auto& e : gate->buffOrDebuffEffects) {
      if (!e) continue;
      if (any) text += "\n";
      text += ConditionText(*e);
      any = true;
    }
  return any ? text : Localised("bazhentu_limit");
}

// Fills the details of the chosen gate; without one the labels are emptied and the cells cleared.
// It ends by refreshing the buttons, as their state depends on the gate.
void BaZhenTuNimblyUIManager::NimblyBindArrayInfo() {
  const NimblyBaZhenTuArray* g = arrayResp.get();
  SetText(limitConditionLabel.get(), std::string());
  // The same shift as on the wheel, with the gate's id in place of the button's position: id 6 on
  // layer 3 gives "bazhentu_zhen1".
  SetText(zhenLabel.get(), g ? Localised("bazhentu_zhen" + std::to_string(Mod8(static_cast<int64_t>(g->id) + curLayerIndex)))
                             : std::string());
  // This label is also a source of data: the fight button hands its text to the formation window,
  // so a change of wording or format shows up there too.
  SetText(limitConditionLabel.get(), ConditionsText(g));
  SetText(curGateLabel.get(), g ? StringFormatArgs(Localised("bazhentu_gate" + std::to_string(g->gateId))) : std::string());
  SetText(armyNameLabel.get(), g ? EscapeMarkup(g->oppName) : std::string());
  SetText(armyFightLabel.get(), g ? std::to_string(g->totalFight) : std::string());
  for (size_t i = 0; i < wuJiangs.size(); ++i) {
    WuJiangItem* cell = wuJiangs[i].get();
    if (!cell) continue;
    // Cells beyond the opposing line-up are bound to an empty name, so that generals of the
    // previously chosen gate do not stay visible.
    const BaZhenTuOppWuJiang* d = g && i < g->formationWuJiangs.size() ? g->formationWuJiangs[i].get() : nullptr;
    if (d)
      cell->BindValue(d->wjName, d->star, d->level, d->breakLevel, d->isAwake, true, 7, 12);
    else
      cell->BindValue(std::string(), 0, 0, -1, false, true, 10, 15);
  }
  // Without a gate an empty list is passed, not a null pointer, so the skill display is cleared
  // through the same call.
  const wise_skill_display::Datas none;
  NimblyInitWiseSkillData(g ? &g->wiseSkillDatas : &none, nullptr, NimblyWiseskillDesPanelOffset::BaZhenTu);
  BindBossItemSprite(g ? std::optional<std::string>(g->bossID) : std::nullopt);
  NimblyCheckButton();
}

// Sets the button states from the layer, the gate and the fights left. The fight button becomes a
// sweep button once the layer is passed, and then a gate that is already passed disables it.
// Example: layer passed, gate open, 2 fights left means enabled; with 0 left it is disabled.
void BaZhenTuNimblyUIManager::NimblyCheckButton() {
  const bool passLayer = layerResp && layerResp->isPassLayer;
  const bool passGate = arrayResp && arrayResp->isPass;
  const int32_t leave = LeaveCount();
  SetText(fightBtnLabel.get(), Localised(passLayer ? "saodang" : "fight"));
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(fightButton.get(), arrayResp && !(passLayer && passGate) && leave > 0);
  NimblyButtonHelper::NimblySetButtonEnabled(prayButton.get(), layerResp && leave > 0, "ui_com_anniu4", "ui_com_anniu2");
  NimblyButtonHelper::NimblySetButtonSpeEnabled(lastFloorButton.get(), curLayerIndex != 0, "ui_com_anniu12",
                                                "ui_com_anniu8");
  NimblyButtonHelper::NimblySetButtonSpeEnabled(nextFloorButton.get(), curLayerIndex != kLastLayer, "ui_com_anniu12",
                                                "ui_com_anniu8");
}

// ---- opening screen ----

void BaZhenTuNimblyUIManager::OnStartFightNimblyClick(plat::SceneObject*) {
  if (UI3DFX* fx = startFx.get()) fx->Stop();
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  auto played = [self] {
    BaZhenTuNimblyUIManager* w = self.get();
    if (!w) return;
    // The flag has to be cleared before loading again, or NimblyInitValue would return to the
    // opening screen. This waits for the end effect when there is one and otherwise happens at
    // once.
    if (NimblyHttpWrapper* h = Holder()) h->NimblyBaZhenTuFirst = false;
    w->NimblyInitValue(nullptr);
  };
  if (UI3DFX* fx = endFx.get())
    fx->Play(std::move(played));
  else
    played();
}

// ---- moving between layers ----

void BaZhenTuNimblyUIManager::OnLastStoreyBtnNimblyClick(plat::SceneObject*) {
  if (curLayerIndex < 1) {
    Toast(Localised("bazhentu_lastLayerTip"));
    return;
  }
  // The layer is switched first, since the load reads the new index for the names, the gates and
  // the chest. Going back needs no request because earlier layers are already held in myResp.
  ShowLayer(curLayerIndex - 1);
  NimblyLoadValue(false, 1, true);
}

// The checks run from the most general obstacle to the most specific, each with its own message:
// no further layer, layer not passed, reward not received. Each check returns, so the player sees
// one message at a time.
void BaZhenTuNimblyUIManager::OnNextStoreyBtnNimblyClick(plat::SceneObject*) {
  if (curLayerIndex >= kLastLayer) return Toast(Localised("bazhentu_nextLayerTip"));
  if (!layerResp || !layerResp->isPassLayer) return Toast(Localised("bazhentu_curTips"));
  if (layerResp->status != 2) return Toast(Localised("bazhentu_nextTips"));
  // A request is needed only at the newest layer held. With 5 layers, going from index 2 to 3 is
  // local, while index 4 asks the server for the next one.
  if (curLayerIndex < LayerCount() - 1) {
    ShowLayer(curLayerIndex + 1);
    NimblyLoadValue(true, 1, true);
    return;
  }
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  h->NimblyBaZhenTuNextLayer(
      [self](const std::shared_ptr<NimblyBaZhenTuResp>& resp) {
        if (BaZhenTuNimblyUIManager* w = self.get(); w && resp) w->ApplyNextLayer(*resp);
      },
      nullptr);
}

void BaZhenTuNimblyUIManager::ApplyNextLayer(const NimblyBaZhenTuResp& resp) {
  if (!myResp) return;
  // The index is kept before the copy, because the reply overwrites the state that ShowLayer
  // reads. ShowLayer then fetches the layer and gate pointers again from the updated state.
  const int32_t shown = curLayerIndex;
  myResp->CopyFrom(resp);
  RefreshCurrencyBar();
  // A reply without the next layer keeps the layer shown.
  if (shown + 1 >= LayerCount()) {
    ShowLayer(shown);
    NimblyLoadValue(true, 0, false);
    return;
  }
  ShowLayer(shown + 1);
  NimblyLoadValue(true, 1, true);
}

// ---- fighting and sweeping ----

void BaZhenTuNimblyUIManager::OnFightBtnNimblyClick(plat::SceneObject*) {
  // Two different actions share this button. On a layer not yet passed it opens the formation
  // window, whose choice comes back through NimblyOnFormationFight; on a passed layer it asks for
  // confirmation and sweeps the gate.
  if (!layerResp || !arrayResp) return;
  if (!layerResp->isPassLayer) {
    plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
    plat::ValueArray pars;
    pars.push_back(myFormation ? plat::Value(myFormation) : plat::Value());
    pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& choice) {
      if (BaZhenTuNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(choice);
    }));
    pars.emplace_back(Localised("fight"));
    // The list is positional: this empty entry stands for the candidate filter and keeps the
    // condition text in fifth place.
    pars.emplace_back();
    pars.emplace_back(limitConditionLabel.get() ? limitConditionLabel->text() : std::string());
    NimblyShowWindow(sceneObject(), kFormationWindow, std::move(pars), true, nullptr);
    return;
  }
  if (LeaveCount() < 1 || arrayResp->isPass) return;
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  NimblyShowAlertView(Localised("tip"), Localised("bazhentu_saodangTips"), Localised("cancel"), nullptr, Localised("sure"),
                      [self] {
                        if (BaZhenTuNimblyUIManager* w = self.get()) w->Sweep();
                      },
                      false);
}

void BaZhenTuNimblyUIManager::Sweep() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !arrayResp) return;
  // The names are read before the request, so the reward view receives the generals owned before
  // this reward. ReceiveReward does the same.
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  h->NimblyBaZhenTuSaoDang(
      curLayerIndex, arrayResp->id,
      [self, names = std::move(names)](const std::shared_ptr<NimblyBattleEndResp>& resp) {
        BaZhenTuNimblyUIManager* w = self.get();
        if (!w || !resp) return;
        if (!resp->isWin) return Toast(Localised("saodang_failure"));
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), NimblyConvertRewardItems(resp->items), names,
            [self](plat::SceneObject* view) {
              // The view's object is kept and passed in again the next time. A null object does
              // not overwrite the one already held.
              if (BaZhenTuNimblyUIManager* w = self.get(); w && view) w->viewObj = view;
            },
            [self] {
              // After the view calls back, the state is fetched again, which brings the new number
              // of fights and the gate's passed mark into the window.
              if (BaZhenTuNimblyUIManager* w = self.get()) w->NimblyChangeValue();
            },
            false);
        RefreshCurrencyBar();
      },
      nullptr);
}

// Copies name and count into the type the reward view takes, skipping null entries, so the result
// can be shorter than the input.
std::vector<std::shared_ptr<NimblyRewardItem>> BaZhenTuNimblyUIManager::NimblyConvertRewardItems(
    const std::vector<std::shared_ptr<BattleDropItem>>& items) {
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  for (const auto& d : items) {
    if (!d) continue;
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = d->name;
    r->count = d->count;
    rewards.push_back(std::move(r));
  }
  return rewards;
}

// Brings the chosen gate up to date from the current layer, matching by id. The data is copied
// into the object arrayResp already holds, so the selection stays the same object; if the layer
// has no such id, the gate is left as it was.
void BaZhenTuNimblyUIManager::RefreshChosenGate() {
  if (!layerResp || !arrayResp) return;
  for (const auto& g : layerResp->arrayInfo)
    if (g && g->id == arrayResp->id) {
      if (g != arrayResp) arrayResp->CopyFrom(*g);
      return;
    }
}

void BaZhenTuNimblyUIManager::NimblyChangeValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  h->NimblyInitBaZhenTu(
      [self](const std::shared_ptr<NimblyBaZhenTuResp>& resp) {
        if (BaZhenTuNimblyUIManager* w = self.get(); w && resp) w->ApplyChangeValue(resp);
      },
      nullptr);
}

// Applies a fresh state while staying on the layer and gate shown. The index is clamped in case
// the new state has fewer layers, and the layer pointer is set before RefreshChosenGate, which
// searches in it.
void BaZhenTuNimblyUIManager::ApplyChangeValue(const std::shared_ptr<NimblyBaZhenTuResp>& resp) {
  if (!resp) return;
  myResp = resp;
  const int32_t n = LayerCount();
  curLayerIndex = n > 0 ? std::clamp(curLayerIndex, 0, n - 1) : 0;
  layerResp = n > 0 ? resp->baZhenTuLayers[curLayerIndex] : nullptr;
  RefreshChosenGate();
  NimblyLoadLayerInfo();
}

// ---- praying ----

void BaZhenTuNimblyUIManager::OnPrayBtnNimblyClick(plat::SceneObject*) {
  if (!myResp || !layerResp) return;
  // The price is fixed when the dialog opens, so the amount shown and the amount checked against
  // the player's gold are the same even if the state changes meanwhile.
  const int32_t price = myResp->price;
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  auto onSure = [self, price] {
    BaZhenTuNimblyUIManager* w = self.get();
    NimblyHttpWrapper* h = Holder();
    if (!w || !h || !HasGold(price)) return;
    h->NimblyBaZhenTuPray(
        std::to_string(w->curLayerIndex),
        [self](const std::shared_ptr<NimblyChangeGateLimitInfoResp>& reply) {
          BaZhenTuNimblyUIManager* w = self.get();
          if (w && reply) w->ApplyPray(*reply);
        },
        nullptr);
  };
  NimblyShowBuyCountAlertView(Localised("tip"), Localised("bazhentu_prayTip"), price, Localised("cancel"), nullptr,
                              Localised("sure"), onSure, false, kPrayIcon);
}

// Applies a successful prayer: new price, new content of the current layer, then the chosen gate.
// The gate must follow the layer copy because it is looked up there; drawing comes last.
void BaZhenTuNimblyUIManager::ApplyPray(const NimblyChangeGateLimitInfoResp& reply) {
  if (!reply.success || !myResp) return;
  Restart(refreshFx.get());
  myResp->price = reply.price;
  // A reply without a layer keeps the layer shown.
  if (layerResp && reply.baZhenTuLayer) layerResp->CopyFrom(*reply.baZhenTuLayer);
  RefreshChosenGate();
  RefreshCurrencyBar();
  NimblyLoadLayerInfo();
}

// ---- the layer reward ----

void BaZhenTuNimblyUIManager::OnRewardBtnNimblyClick() {
  if (!layerResp) return;
  if (layerResp->status == 0) return Toast(Localised("bazhentu_rewardCanNotReceive"));
  ReceiveReward();
}

void BaZhenTuNimblyUIManager::ReceiveReward() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  std::vector<std::string> names = h->GetAllWuJiangNames();
  // The claimed layer is held by the callbacks, so the reply marks the layer the request was made
  // for, even if layerResp points elsewhere by then.
  std::shared_ptr<NimblyBaZhenTuLayer> layer = layerResp;
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  h->NimblyBaZhenTuReward(
      std::to_string(curLayerIndex),
      [self, layer, names = std::move(names)](const std::shared_ptr<NimblyBaZhenTuRewardResp>& resp) {
        BaZhenTuNimblyUIManager* w = self.get();
        if (!w || !resp || !resp->success) return;
        // These marks are set locally without fetching the state again. OnNextStoreyBtnNimblyClick
        // tests isPassLayer, so it has to be true before the view's callback moves on.
        layer->isPassLayer = true;
        if (w->arrayResp) w->arrayResp->isPass = true;
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), resp->rewardItems, names,
            [self](plat::SceneObject* view) {
              if (BaZhenTuNimblyUIManager* w = self.get(); w && view) w->viewObj = view;
            },
            [self, layer] {
              BaZhenTuNimblyUIManager* w = self.get();
              if (!w) return;
              // Status 2 must be set before the move, since the next-layer method refuses a layer
              // whose reward has not been received. On the last layer there is nowhere to go, so
              // the layer is redrawn and a closing message is shown.
              layer->status = 2;
              if (layer->layerId != kLastLayer) return w->OnNextStoreyBtnNimblyClick(nullptr);
              w->NimblyLoadLayerInfo();
              w->NimblyShowAlertView(Localised("tip"), Localised("bazhentu_hasPassed"), std::string(), nullptr,
                                     Localised("sure"), nullptr, false);
            },
            false);
        RefreshCurrencyBar();
      },
      nullptr);
}

// ---- starting a fight ----

void BaZhenTuNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& choice) {
  plat::ValueArray payload{Texts(TextsAt(choice, 0)), Texts(TextsAt(choice, 1))};
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(this), 1, [payload = std::move(payload)] {
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_StartFightClick, plat::Value(payload));
  });
}

void BaZhenTuNimblyUIManager::NimblyStartFightClick(const plat::Value& payload) {
  // A payload that is not an array is treated as an empty choice.
  NimblyDoStartFightClick(payload.IsArray() ? payload.AsArray() : plat::ValueArray{});
}

// Builds the fight request from the current layer, the chosen gate and the choice, then switches
// to the launcher window. Without a chosen gate nothing happens, and the main scene stays visible
// because the test comes before it is hidden.
void BaZhenTuNimblyUIManager::NimblyDoStartFightClick(const plat::ValueArray& choice) {
  if (!arrayResp) return;
  if (NimblyMainSceneLoader* main = NimblyMainSceneLoader::instance()) main->ShowScene(false);
  auto req = std::make_shared<NimlbyBaZhenTuFightReq>();
  req->curLayer = curLayerIndex;
  req->guanQiaId = arrayResp->id;
  req->wuJiangs = TextsAt(choice, 0);
  req->wiseSkillIds = TextsAt(choice, 1);
  NimblyHttpWrapper* h = Holder();
  // The conditional expression yields a temporary pointer, and binding it to a const reference
  // keeps it alive to the end of the method. The boss id is copied only when the formation has
  // one; otherwise the request keeps its default.
  const std::shared_ptr<NimblyFormation>& battle = h ? h->BattleFormation() : nullptr;
  if (battle && battle->bossID) req->bossID = *battle->bossID;
  NimblyChangeWindow(sceneObject(), kLauncher,
                     plat::ValueArray{plat::Value(req), plat::Value(arrayResp->oppId), plat::Value(arrayResp->oppName),
                                      plat::Value(arrayResp->headTexture), plat::Value(req)},
                     true, nullptr);
}

// ---- rules and closing ----

void BaZhenTuNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<BaZhenTuNimblyUIManager> self(this);
  // The rule view's object is remembered in ruleObj and handed back at the next opening.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (BaZhenTuNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void BaZhenTuNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
