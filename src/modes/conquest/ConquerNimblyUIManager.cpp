/*
 * Runs the conquest map window: its camera, the selected state and its detail panel, and the
 * requests behind its buttons. Opening it caches the assets, then asks for the configuration and
 * the progress summary; the replies may come in either order, and ApplySummary holds a summary
 * back until the configuration is there. ApplySummary picks the selected state,
 * NimblyBindStatusInfo paints it and a camera flight follows. The static flag isEnabelMapMove
 * gates both per-frame steps, so code that covers the map closes it and code that returns to the
 * map must open it again. Reply callbacks hold a LiveRef to the window and do nothing once it is
 * gone.
 */
#include "modes/conquest/ConquerNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/BoxedAction.h"
#include "core/MyTween.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "modes/conquest/NimblyConquerCityWujiangItem.h"
#include "modes/conquest/NimblyConquerStateListItem.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestGovernorSteps.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/EventCamera.h"
#include "records/ConquestTavern.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/ScaleManager.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

namespace {

// Name under which the camera flight runs; StartSetStatePos uses it to stop a running flight
// before starting the next.
constexpr const char* kFlightTask = "SetStatePos";
constexpr const char* kEnabledSprite = "ui_com_anniu1";
constexpr const char* kDisabledSprite = "ui_com_anniu2";
const RequestOptions kRequest{.er = true, .dr = true, .showLoading = true, .retry = true};

// True while at least one barrier is still unpassed. Null barriers are ignored, and an empty list
// gives false, so a city without barriers counts as not open, just like one whose barriers are all
// passed.
bool BarrierOpen(const NimblyCityDso& c) {
  return std::any_of(c.barrierDso.begin(), c.barrierDso.end(), [](const auto& b) { return b && !b->isPass; });
}

bool Holds(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Where two fingers went: 2 spreading, 1 closing, 0 within the margin (squared distances).
int32_t isEnlarge(plat::Vec2 oP1, plat::Vec2 oP2, plat::Vec2 nP1, plat::Vec2 nP2) {
  // Squared lengths avoid a square root, so the margin is in squared units too. A gap growing from
  // 100 to 110 compares 10000 with 12100 and counts as spreading only if the margin is below 2100;
  // the same 10 units on a wider gap weigh more.
  const plat::Vec2 o = oP1 - oP2;
  const plat::Vec2 n = nP1 - nP2;
  const float oldLen = o.x * o.x + o.y * o.y;
  const float newLen = n.x * n.x + n.y * n.y;
  if (oldLen < newLen - ConquerNimblyUIManager::kPinchMargin) return 2;
  if (oldLen > newLen + ConquerNimblyUIManager::kPinchMargin) return 1;
  return 0;
}

// Posts a request with the shared options. Without a holder the request is dropped silently and
// onReply never runs, so callers must not rely on the callback for clean-up.
template <class TReq, class TResp, class F>
void Send(const char* command, std::shared_ptr<TReq> req, F onReply) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  h->NimblyHttpRequest<TReq, TResp>(command, std::move(req), std::move(onReply), nullptr, kRequest);
}

}  // namespace

// ---- class-wide state ----

ConquerNimblyUIManager::Statics& ConquerNimblyUIManager::statics() {
  // Built on the first call, so it does not depend on the order in which static objects of other
  // sources are initialised.
  static Statics s;
  return s;
}

// Assigns a fresh Statics, which puts every class-wide value back to its default, the movement
// gate included.
void ConquerNimblyUIManager::ResetStatics() { statics() = Statics(); }

// Asks whether the current window carries this component, whichever instance it is. No controller
// or no current window gives false.
static bool ConquestMapIsCurrent() {
  UIController* c = UIController::instance();
  plat::SceneObject* cur = c ? c->CurrentWindowObject() : nullptr;
  return cur && cur->GetComponent<ConquerNimblyUIManager>();
}

// Opens the gate only if the map is the current window, so a call made while another window is in
// front leaves the map still.
void ConquerNimblyUIManager::NimblyEnableMapMoveWhenCurrent() {
  if (ConquestMapIsCurrent()) statics().isEnabelMapMove = true;
}

void ConquerNimblyUIManager::RegisterWindowType() {
  // Also by the name the window stack derives from "ui_win_conquer".
  plat::TypeRegistry::Instance().Register<ConquerNimblyUIManager>("ConquerNimblyUIManager");
  plat::TypeRegistry::Instance().Register<ConquerNimblyUIManager>("conquerNimblyUIManager");
}

const UIHandlers& ConquerNimblyUIManager::Handlers() const {
  using W = ConquerNimblyUIManager;
  // Built once, on the first call, starting from the base class's handlers. A new click method has
  // to be added here as well as declared.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnZhengZhanNimblyClick)
                                      .NIMBLY_ON(W, OnManagerCenterNimblyClick)
                                      .NIMBLY_ON(W, OnQuickAppointTipBtnNimblyClick)
                                      .NIMBLY_ON(W, OnVisitBtnNimblyClick)
                                      .NIMBLY_ON(W, OnStateLevelUpNimblyClick)
                                      .NIMBLY_ON(W, OnCloseStateUpNimblyClick)
                                      .NIMBLY_ON(W, OnRankBtnNimblyClick)
                                      .NIMBLY_ON(W, OnexchangeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnGetRewardNimblyClick)
                                      .NIMBLY_ON(W, OnGetAllRewardNimblyClick)
                                      .NIMBLY_ON(W, OnCloseStateDetailBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnStateRewardBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureshowBtnNimblyClick)
                                      .NIMBLY_ON(W, OnshadowshowNimblyClick)
                                      .NIMBLY_ON(W, OnStatedetailTipBtnNimblyPress)
                                      .NIMBLY_ON(W, OnStatedetailTipBtnNimblyRelease)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void ConquerNimblyUIManager::NimblyInitOther() {
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  // Positions in the window's lists are the contract between the window and this class: the
  // binding methods address labels by these same numbers, so reordering a list means changing them
  // too.
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = At<plat::ui::Label>(o, "labels", i);
  stateBoomSlider = At<plat::ui::Slider>(o, "sliders", 0);
  view = ObjectAt(o, "objects", 0);
  mapObj = ObjectAt(o, "objects", 1);
  stateItems.clear();
  // The state places start at index 2 and index 15 belongs to the slider object, so kStates can be
  // at most 13 without overlapping it.
  for (int32_t i = 0; i < kStates; ++i) {
    plat::SceneObject* s = ObjectAt(o, "objects", 2 + i);
    NimblyConquerStateListItem* item = s ? s->GetOrAddComponent<NimblyConquerStateListItem>() : nullptr;
    // State ids start at 1: object 2 becomes state 1, object 5 becomes state 4.
    // NimblyBindStatusInfo compares this id with currentStateID to mark the selection.
    if (item) item->id = i + 1;
    // A missing object still adds a null entry, which keeps the list in step with the state ids;
    // the loops over stateItems skip nulls.
    stateItems.emplace_back(item);
  }
  stateBoomSliderObj = ObjectAt(o, "objects", 15);
  stateLevelUpObj = ObjectAt(o, "objects", 16);
  wujiangItems.clear();
  // The governor slots start at index 17 and index 21 is the collect button, which leaves room for
  // four.
  for (int32_t i = 0; i < kSlots; ++i) {
    plat::SceneObject* s = ObjectAt(o, "objects", 17 + i);
    wujiangItems.emplace_back(s ? s->GetOrAddComponent<NimblyConquerCityWujiangItem>() : nullptr);
  }
  getRewardObj = ObjectAt(o, "objects", 21);
  getAllRewardObj = ObjectAt(o, "objects", 22);
  stateDetailInfoObj = ObjectAt(o, "objects", 23);
  showObj = ObjectAt(o, "objects", 25);
  stateRewardObj = ObjectAt(o, "objects", 26);
  stateDetailTipObj = ObjectAt(o, "objects", 27);
  if (plat::SceneObject* fx = ObjectAt(o, "objects", 28)) successFx = fx->GetComponent<UI3DFX>();
  windows = ObjectAt(o, "objects", 29);
  stateLevelInfo = ObjectAt(o, "objects", 30);
  maxLevelTip = ObjectAt(o, "objects", 31);
  stateLevelupSucc = ObjectAt(o, "objects", 32);
  if (plat::SceneObject* fx = ObjectAt(o, "objects", 33)) levelUpFx = fx->GetComponent<UI3DFX>();
}

void ConquerNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  // Shared, so that copies of the closure below refer to one and the same callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    statics().isEnabelMapMove = true;
    // An empty callback ends the opening here, before the layer is set and before any data is
    // requested.
    if (!*done) return;
    (*done)();
    // The callback may have closed the window, so the reference is resolved only after it has run.
    ConquerNimblyUIManager* w = self.get();
    if (!w) return;
    // Scaling comes before the requests because a camera flight, started once a summary is
    // applied, uses xscal, yscal, scale and the limits.
    w->NimblySetMapLayer();
    w->NimblyLoadConquerAllInfo();
    w->NimblyLoadStatusInfo(true, 0);
  };
  std::vector<std::string> assets{"ui_win_rule", "fx_ui_jiantou8", "fx_ui_jiantou7", "fx_ui_zhiying",
                                  "ui_item_conquerCityManager"};
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

void ConquerNimblyUIManager::NimblyDoEnable() {
  // Enabling again while the camera is alive keeps it. After NimblyRecycle3DObj has destroyed it,
  // the next enabling builds a new one.
  if (mapCamObj.get()) return;
  const int layer = plat::Layers::NameToLayer(kMapLayer);
  plat::SceneObject* o = plat::SceneObject::Create(kCameraName);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 0;
  // The camera draws just the map layer, the one NimblySetMapLayer moves the view onto; the event
  // camera below listens to the same layer, so the map is both drawn and touched through this
  // camera.
  cam->cullingMask = plat::Layers::MaskOf(layer);
  cam->orthographic = true;
  cam->orthographicSize = maxFiledValue;
  // Kept equal to the camera's size, so the easing in NimblyCameraStep has no old target to pull
  // towards.
  FiledValue = maxFiledValue;
  cam->nearClipPlane = -200;
  cam->farClipPlane = 200;
  cam->rect = {0, 0, 1, 1};
  o->SetLocalPosition({0, 0, 0});
  o->SetLocalEulerAngles({0, 0, 0});
  o->AddComponent<plat::ui::EventCamera>()->eventMask = plat::Layers::MaskOf(layer);
  mapCamObj = o;
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
}

void ConquerNimblyUIManager::NimblyDoAfterEnable() {
  // Windows opened over the map close the gate, so it is opened again whenever this one has been
  // enabled.
  statics().isEnabelMapMove = true;
  BindShadow(this, &ConquerNimblyUIManager::OnCloseBtnNimblyClick);
}

void ConquerNimblyUIManager::NimblydoHide() {
  UIManager::NimblydoHide();
  NimblyRecycle3DObj();
}

void ConquerNimblyUIManager::NimblyDeActive() { NimblyRecycle3DObj(); }

// Called both on hiding and on deactivation. A second run finds no camera to destroy and merely
// repeats RecycleAll.
void ConquerNimblyUIManager::NimblyRecycle3DObj() {
  if (plat::SceneObject* c = mapCamObj.get()) plat::Destroy(c);
  mapCamObj = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

plat::Camera* ConquerNimblyUIManager::MapCamera() const {
  plat::SceneObject* o = mapCamObj.get();
  return o ? o->GetComponent<plat::Camera>() : nullptr;
}

void ConquerNimblyUIManager::NimblySetMapLayer() {
  // Stands before the scaled_ check, so the layer is set on each opening even though the scaling
  // happens once.
  if (plat::SceneObject* v = view.get()) LocalUtils::Utils::SetLayer(v, plat::Layers::NameToLayer(kMapLayer));
  if (scaled_) return;
  // The limits are multiplied in place, so a second pass would compound them: with yscal 1.2 an
  // upper limit of 100 becomes 120, and would become 144 the next time.
  scaled_ = true;
  if (const ScaleManager* m = ScaleManager::instance()) {
    xscal = m->XRate();
    yscal = m->YRate();
    scale = m->Scale();
  }
  Uplimit *= yscal;
  Downlimit *= yscal;
  zoomSpeed *= scale;
  minFiledValue *= scale;
  maxFiledValue *= scale;
  // The horizontal limits are scaled first and then held within fixed bounds, so a wide screen
  // cannot push the camera past kRightLimitMax or kLeftLimitMin. The vertical ones have no such
  // cap.
  RightLimit = std::min(RightLimit * xscal, kRightLimitMax);
  LeftLimit = std::max(LeftLimit * xscal, kLeftLimitMin);
  // The old target was the unscaled maximum, so it is set again to match the scaled range.
  FiledValue = maxFiledValue;
}

// ---- per frame ----

void ConquerNimblyUIManager::EveryFrame() { NimblyTouchStep(); }
void ConquerNimblyUIManager::LateFrame() { NimblyCameraStep(); }

// Turns touches into two values, touchMove for panning and FiledValue for the zoom target;
// NimblyCameraStep applies them to the camera.
void ConquerNimblyUIManager::NimblyTouchStep() {
  if (!statics().isEnabelMapMove) return;
  const plat::InputState& in = plat::InputState::Current();
  const int count = in.touchCount();
  // touchMove keeps its last value here, which does no harm because NimblyCameraStep also stops
  // when there are no touches.
  if (count == 0) return;
  if (count == 1) {
    touchMove = in.GetTouch(0).deltaPosition / 2;
    // Scrolling with a positive y lowers the target size, which means zooming in. The clamp keeps
    // FiledValue in the range that the MoveSpeed formula expects.
    FiledValue = plat::Clamp(FiledValue - in.mouseScrollDelta().y * kWheelFactor * zoomSpeed, minFiledValue,
                             maxFiledValue);
    return;
  }
  // Two fingers only zoom; without this reset the pan of the last single-finger frame would go on
  // during the pinch.
  touchMove = plat::Vec2{};
  const plat::Touch t1 = in.GetTouch(0);
  const plat::Touch t2 = in.GetTouch(1);
  // A finger landing sets both reference positions, so the first comparison does not measure
  // against a previous gesture.
  if (t1.phase == plat::TouchPhase::Began || t2.phase == plat::TouchPhase::Began) {
    oldPosition1 = t1.position;
    oldPosition2 = t2.position;
  }
  if (t1.phase != plat::TouchPhase::Moved || t2.phase != plat::TouchPhase::Moved) return;
  // A finger that did not move has no direction; the cosine is kept within [-1, 1].
  const float cosine = std::clamp(plat::Vec2::Dot(t1.deltaPosition.Normalized(), t2.deltaPosition.Normalized()), -1.0f, 1.0f);
  // The factor turns radians into degrees. Fingers moving the same way give cosine 1 and 0 degrees
  // and are ignored as a drag; opposite ways give 180 degrees and count as a pinch. Rounding could
  // push the cosine just past 1, acos would then give NaN, and NaN fails this test and would pass
  // for a pinch, hence the clamp above. Returning here keeps the old positions, so the next
  // accepted pinch is measured from the last accepted one.
  if (std::acos(cosine) * 57.29578f < kParallelDegrees) return;
  // The first finger's travel in this frame sets how far the zoom goes; the gap between the
  // fingers decides only the direction.
  distance = t1.deltaPosition.Length();
  const int32_t way = isEnlarge(oldPosition1, oldPosition2, t1.position, t2.position);
  // Spreading the fingers lowers the size and so zooms in; closing them raises it. A result of 0
  // changes nothing, but the reference positions below still move on.
  if (way == 2) FiledValue = plat::Clamp(FiledValue - distance * zoomSpeed, minFiledValue, maxFiledValue);
  if (way == 1) FiledValue = plat::Clamp(FiledValue + distance * zoomSpeed, minFiledValue, maxFiledValue);
  oldPosition1 = t1.position;
  oldPosition2 = t2.position;
}

// Applies what NimblyTouchStep recorded. It needs the camera, a live map object and at least one
// touch, so the map stops as soon as the fingers lift, without gliding on.
void ConquerNimblyUIManager::NimblyCameraStep() {
  if (!statics().isEnabelMapMove) return;
  plat::Camera* cam = MapCamera();
  plat::SceneObject* camObj = mapCamObj.get();
  const plat::InputState& in = plat::InputState::Current();
  if (!cam || !camObj || !mapObj.get() || in.touchCount() == 0) return;
  // The size eases towards FiledValue by a fixed share a frame, and only while two or more fingers
  // are down; a one-finger drag leaves it alone.
  if (in.touchCount() >= 2) cam->orthographicSize = std::lerp(cam->orthographicSize, FiledValue, kSizeLerp);
  // The camera moves against the finger, which makes the map appear to follow it.
  xOffset = -touchMove.x * MoveSpeed;
  yOffset = -touchMove.y * MoveSpeed;
  const plat::Vec3 p = camObj->localPosition();
  // The offset is cut so that the camera lands exactly on the limit: at 290 with a limit of 300,
  // an offset of 25 becomes 10. A camera already past the limit is pulled back in the same way,
  // from 320 by -20.
  if (p.x + xOffset >= RightLimit)
    xOffset = RightLimit - p.x;
  else if (p.x + xOffset <= LeftLimit)
    xOffset = LeftLimit - p.x;
  if (p.y + yOffset >= Uplimit)
    yOffset = Uplimit - p.y;
  else if (p.y + yOffset <= Downlimit)
    yOffset = Downlimit - p.y;
  camObj->SetLocalPosition({p.x + xOffset, p.y + yOffset, p.z});
  const float span = maxFiledValue - minFiledValue;
  // Panning is twice as fast fully zoomed out as fully zoomed in. With a range of 4 to 10,
  // FiledValue 10 gives 2, 7 gives 1.5 and 4 gives 1. The offsets above are already computed, so
  // the new speed counts from the next frame; an empty range uses 2 and avoids a division by zero.
  MoveSpeed = span > 0 ? 2 - (maxFiledValue - FiledValue) / span : 2;
}

void ConquerNimblyUIManager::StartSetStatePos(int32_t stateID) {
  // Two flights at once would both write the camera's position each frame, so the earlier one is
  // stopped first.
  StopRoutine(kFlightTask);
  StartRoutine(kFlightTask, SetStatePos(stateID));
}

// Flies the camera to a state's place, with user movement blocked on the way. The window can
// disappear at any yield, so after each one it is reached through self and never through this.
plat::Routine ConquerNimblyUIManager::SetStatePos(int32_t stateID) {
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  const std::optional<NimblyConquerTbl::MapPlace> place = NimblyConquerTbl::StatePlace(stateID);
  plat::Camera* cam = MapCamera();
  if (!place || !cam) {
    // A missing place is reported once per window, however many states lack one; a missing camera
    // ends the flight without a message.
    if (!place && !placeReported_) {
      placeReported_ = true;
      plat::EngineLog::Warning("conquest map: no usable place of state " + std::to_string(stateID) + " in \"" +
                               NimblyConquerTbl::State + "\"; the camera stays where it is");
    }
    co_return;
  }
  const float start = RealNow();
  const plat::Vec3 from = cam->sceneObject()->localPosition();
  const float fromSize = cam->orthographicSize;
  // std::clamp is undefined when its lower bound exceeds the upper one, and std::max rules that
  // out should the scaled limits ever cross.
  const plat::Vec3 to{std::clamp(place->x * xscal, LeftLimit, std::max(LeftLimit, RightLimit)), place->y * yscal, 0};
  const float toSize = place->size * scale;
  // Closed so that touches cannot move the camera while the flight is writing its position.
  statics().isEnabelMapMove = false;
  while (true) {
    ConquerNimblyUIManager* w = self.get();
    // A disabled window leaves the loop early, and the code below still puts the camera on its
    // final place if it exists.
    if (!w || !w->isActiveAndEnabled()) break;
    const float elapsed = RealNow() - start;
    // Leaves before t reaches 1; the exact end position and size are set after the loop, so a slow
    // last frame cannot leave the camera short of them.
    if (elapsed >= kFlightSeconds) break;
    const float t = std::clamp(elapsed / kFlightSeconds, 0.0f, 1.0f);
    if (plat::Camera* c = w->MapCamera()) {
      // The position slows down towards the end while the size changes evenly: a flight from size
      // 10 to 6 is at 8 when half the time is gone.
      c->sceneObject()->SetLocalPosition(LocalUtils::Animations::MyTween::EaseOutQuad(from, to, t));
      if (fromSize != toSize) c->orthographicSize = std::lerp(fromSize, toSize, t);
    }
    co_yield plat::NextFrame();
  }
  ConquerNimblyUIManager* w = self.get();
  if (!w) co_return;
  if (plat::Camera* c = w->MapCamera()) {
    c->sceneObject()->SetLocalPosition(to);
    c->orthographicSize = toSize;
  }
  // Makes the reached size the new zoom target; otherwise the next pinch would start from the old
  // target and the view would jump.
  w->FiledValue = toSize;
  co_yield plat::WaitSeconds(kFlightRest);
  // Another window may have opened during the flight or the pause, so the gate is opened only if
  // the map is still in front. Nothing of the window is touched here, as it may be gone by now.
  if (ConquestMapIsCurrent()) statics().isEnabelMapMove = true;
}

// ---- look-ups ----

std::shared_ptr<NimblyState> ConquerNimblyUIManager::ConfigState(int32_t stateId) const {
  return FindConfigState(conquerConfigInfo, stateId);
}

std::shared_ptr<NimblyStateFull> ConquerNimblyUIManager::SummaryEntry(int32_t stateSid) const {
  return FindSummaryEntry(conquerSummaryInfo, stateSid);
}

std::vector<std::shared_ptr<NimblyCity>> ConquerNimblyUIManager::ConfigCities(int32_t stateId) const {
  return FindConfigCities(conquerConfigInfo, stateId);
}

void ConquerNimblyUIManager::ReportUnknownState(int32_t stateSid) {
  // insert reports true only for a new id, so the repeated reloads of the summary warn once per
  // state.
  if (reported_.insert(stateSid).second)
    plat::EngineLog::Warning("conquest map: state " + std::to_string(stateSid) +
                             " is not in the configuration; its progress is skipped");
}

// Packs a refresh callback that can be handed to other windows. It holds a LiveRef, so calling it
// after the map is gone has no effect.
plat::Value ConquerNimblyUIManager::RefreshAction() {
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  return BoxedIntAction::Make([self](int32_t stateSid) {
    if (ConquerNimblyUIManager* w = self.get()) w->NimblyrefreshAppointInfo(stateSid);
  });
}

// ---- loading ----

void ConquerNimblyUIManager::NimblyLoadConquerAllInfo() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  h->NimblyGetConquerConfigInfo([self](std::shared_ptr<NimblyConquerConfigInfo> config) {
    ConquerNimblyUIManager* w = self.get();
    // A null configuration is ignored, and a summary that is waiting stays held.
    if (!w || !config) return;
    // Set before the held summary is applied, because ApplySummary would put it aside again
    // without a configuration.
    w->conquerConfigInfo = config;
    for (const auto& ref : w->stateItems) {
      NimblyConquerStateListItem* item = ref.get();
      if (!item) continue;
      item->NimblyBindConfigValue(
          config,
          [self](const std::shared_ptr<NimblyState>& s, const std::shared_ptr<NimblyStateDso>& p) {
            if (ConquerNimblyUIManager* m = self.get()) m->OnStateNimblyClick(s, p);
          },
          [self](const std::shared_ptr<NimblyCity>& c, const std::shared_ptr<NimblyCityDso>& p) {
            if (ConquerNimblyUIManager* m = self.get()) m->OnCityNimblyClick(c, p);
          },
          true);
    }
    // A summary that came first is bound now.
    if (std::shared_ptr<HeldSummary> held = std::move(w->held_)) w->ApplySummary(held->reply, held->defaultState, held->stateID);
  });
}

// With defaultState true the selection jumps to the state to fight next and stateID is ignored;
// with false the named state is selected, as after a reward or an appointment.
void ConquerNimblyUIManager::NimblyLoadStatusInfo(bool defaultState, int32_t stateID) {
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  Send<ServerAccept, NimblyConquerSummaryInfo>(
      "reqZlzySummaryInfo", PlayerAccept(), [self, defaultState, stateID](std::shared_ptr<NimblyConquerSummaryInfo> r) {
        if (ConquerNimblyUIManager* w = self.get()) w->ApplySummary(r, defaultState, stateID);
      });
}

void ConquerNimblyUIManager::ApplySummary(const std::shared_ptr<NimblyConquerSummaryInfo>& reply, bool defaultState,
                                          int32_t stateID) {
  if (!reply) return;
  if (!conquerConfigInfo) {
    // One summary is held at a time, so a later one replaces it. The held one is moved out when
    // the configuration arrives and is thus applied once.
    held_ = std::make_shared<HeldSummary>(HeldSummary{reply, defaultState, stateID});
    return;
  }
  // Entries without progress or naming a state the configuration lacks are left out.
  auto kept = std::make_shared<NimblyConquerSummaryInfo>(*reply);
  // The record is copied so that filtering leaves the reply untouched; the entries themselves are
  // shared. From here on each entry of conquerSummaryInfo has a non-null stateDeo, and the other
  // methods dereference it without a check.
  kept->states.clear();
  for (const auto& f : reply->states) {
    if (!f || !f->stateDeo) continue;
    if (!ConfigState(f->stateDeo->stateSid)) {
      ReportUnknownState(f->stateDeo->stateSid);
      continue;
    }
    kept->states.push_back(f);
  }
  conquerSummaryInfo = kept;
  if (defaultState) {
    // Reads conquerSummaryInfo, so the new summary must be stored first.
    currentFightState = NimblyGetCurrentCanFightStateAndCity();
    currentStateDso = currentFightState;
    // 0 stands for no selection; it matches no place on the map, as those ids start at 1.
    currentStateID = currentFightState ? currentFightState->stateSid : 0;
  } else if (std::shared_ptr<NimblyStateFull> entry = SummaryEntry(stateID)) {
    currentStateDso = entry->stateDeo;
    currentStateID = stateID;
  } else {
    // A refresh naming a state the summary lacks keeps the selection.
    ReportUnknownState(stateID);
    // The new summary brings new records, so even an unchanged selection has to be pointed at the
    // new one or the panel would show old figures.
    if (std::shared_ptr<NimblyStateFull> same = SummaryEntry(currentStateID))
      currentStateDso = same->stateDeo;
    else
      currentStateDso = nullptr;
  }
  NimblyBindStatusInfo();
  // Runs after every applied summary, so a refresh also brings the camera back to the selected
  // state.
  if (currentStateDso) StartSetStatePos(currentStateID);
}

// Finds the state to fight next: the first in the summary's order with an unpassed barrier. If
// state 1 is done and state 2 has an open city, state 2 is returned even if state 3 has one too.
// With nothing open it falls back to the first state, and with no states it gives null.
std::shared_ptr<NimblyStateDso> ConquerNimblyUIManager::NimblyGetCurrentCanFightStateAndCity() const {
  if (!conquerSummaryInfo || conquerSummaryInfo->states.empty()) return nullptr;
  for (const auto& f : conquerSummaryInfo->states)
    for (const auto& c : f->stateDeo->cityInfos)
      if (c && BarrierOpen(*c)) return f->stateDeo;
  return conquerSummaryInfo->states.front()->stateDeo;
}

// ---- binding ----

void ConquerNimblyUIManager::NimblyBindStatusInfo() {
  // Paints everything that depends on the selection, without a request, so clicks that merely
  // change the selection can call it directly.
  if (!conquerSummaryInfo) return;
  const NimblyConquerSummaryInfo& summary = *conquerSummaryInfo;
  const int32_t fightSid = currentFightState ? currentFightState->stateSid : 0;
  for (const auto& ref : stateItems)
    if (NimblyConquerStateListItem* item = ref.get())
      item->NimblyBindStatusValue(summary, item->id == currentStateID, item->id == fightSid);
  const NimblyStateDso* sel = currentStateDso.get();
  if (sel && sel->isPass) {
    // The panel stays shut on the first binding, so the map opens with a free view.
    // NimblyLoadStateDetailInfo clears isFirst once it has filled the panel.
    if (!isFirst) SetActive(stateDetailInfoObj.get(), true);
    NimblyLoadStateDetailInfo(ConfigState(currentStateID), currentStateDso);
  } else {
    SetActive(stateDetailInfoObj.get(), false);
  }
  // A summary without limits shows the default values of the record.
  const NimblyZlzyFightLimit limit = summary.fightLimit ? *summary.fightLimit : NimblyZlzyFightLimit();
  SetText(labels[10], std::to_string(limit.leaveFightCount) + "/" + std::to_string(limit.totalFightCount));
  // The button shows if some difficulty's award is in one of these two states; any other value in
  // the list does not count.
  SetActive(stateRewardObj.get(), sel && (Holds(sel->difficultyStateAwards, NimblyconquerAward::CantReceive) ||
                                          Holds(sel->difficultyStateAwards, NimblyconquerAward::CanReceive)));
  SetText(labels[7], LF("conquerState_Pass", NimblyConquerTbl::StateName(currentStateID)));
  // Taken from the first entry for the whole map and sent with each request for a city's barriers.
  // An empty summary keeps the previous value.
  if (!summary.states.empty()) currentDifficulty = summary.states.front()->stateDeo->difficulty;
  SetText(labels[8], L("conquerDifficult_" + std::to_string(currentDifficulty)));
  SetText(labels[9], LF("conquerRank_power", summary.capacity));
  SetText(labels[11], L(sel && HasGovernor(*sel) ? "conquerAppoint_unLoad" : "conquerAppoint_load"));
  // ApplySummary sets this only for a default selection, so it is brought up to date here for the
  // next press of the fight button.
  currentFightState = NimblyGetCurrentCanFightStateAndCity();
}

void ConquerNimblyUIManager::NimblyLoadStateDetailInfo(const std::shared_ptr<NimblyState>& state,
                                                       const std::shared_ptr<NimblyStateDso>& progress) {
  // Does nothing while the window root is hidden, which is why NimblyrefreshAppointInfo shows the
  // root before it reloads.
  if (!Shown(windows.get()) || !state || !progress) return;
  const NimblyStateDso& p = *progress;
  NimblyStateUp up;
  if (std::shared_ptr<NimblyStateFull> entry = SummaryEntry(state->id); entry && entry->stateUp) up.CopyFrom(*entry->stateUp);
  // The number of passed cities decides how many slots are open below, counted from the first one.
  const auto k = static_cast<size_t>(
      std::count_if(p.cityInfos.begin(), p.cityInfos.end(), [](const auto& c) { return c && c->isPass; }));
  const std::vector<std::shared_ptr<NimblyCity>> cities = ConfigCities(state->id);
  SetText(labels[0], state->name);
  // No need to reach (0 or below) shows a full bar.
  if (plat::ui::Slider* s = stateBoomSlider.get())
    s->SetValue(up.needBoom > 0 ? static_cast<float>(p.currentBoom) / static_cast<float>(up.needBoom) : 1.0f);
  // The pass overlay returns with each binding until the server's record has show set, which
  // OnSureshowBtnNimblyClick asks for.
  if (!p.show) {
    SetActive(showObj.get(), true);
    if (UI3DFX* fx = successFx.get()) fx->Play(nullptr);
    SetText(labels[6], LF("conquerState_Pass", state->name));
  } else {
    SetActive(showObj.get(), false);
  }
  // A closed panel is not filled, except on the very first pass: the panel is then still shut, and
  // OnStateNimblyClick later opens it without filling it.
  if (!Shown(stateDetailInfoObj.get()) && !isFirst) return;
  NimblyHttpWrapper* h = Holder();
  // Without the system info the maximum is 0, so a state at level 0 or above is treated as fully
  // levelled.
  const int32_t maxLevel = h && h->sysInfo ? h->sysInfo->zlzyCityMaxLevel : 0;
  const bool belowMax = p.currentLevel < maxLevel;
  SetActive(stateBoomSliderObj.get(), p.currentBoom < up.needBoom);
  // Bar and button exclude each other. With a need of 100, boom 60 shows the bar and boom 100 the
  // button, if the level is below the maximum. A need of 0 shows neither at boom 0 or more.
  SetActive(stateLevelUpObj.get(), p.currentBoom >= up.needBoom && up.needBoom >= 1 && belowMax);
  SetActive(stateLevelInfo.get(), belowMax);
  SetActive(maxLevelTip.get(), !belowMax);
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  auto onSlot = [self](int32_t cityID, bool isExitWujiang) {
    if (ConquerNimblyUIManager* w = self.get()) w->NimblyOnCityManager(cityID, isExitWujiang);
  };
  for (size_t i = 0; i < wujiangItems.size(); ++i) {
    NimblyConquerCityWujiangItem* slot = wujiangItems[i].get();
    if (!slot) continue;
    // A city the configuration lacks has no slot.
    slot->sceneObject()->SetActive(i < cities.size());
    if (i >= cities.size()) continue;
    // Relies on cities being passed in order: with two of four passed, slots 0 and 1 are open and
    // 2 and 3 locked. The other two tests guard against a progress list that is shorter than the
    // configuration or has gaps.
    const bool open = i < k && i < p.cityInfos.size() && p.cityInfos[i];
    if (open)
      slot->NimblyBindValue(cities[i]->id, p.cityInfos[i]->wuJiangName, p.cityInfos[i]->titleLevel, true, onSlot);
    else
      slot->NimblyBindValue(cities[i]->id, std::string(), -1, false, onSlot);
  }
  SetText(labels[1], LF("conquerState_BreakUpSpeed", p.addBoomSpeed));
  SetText(labels[2], std::to_string(p.currentBoom) + "/" + std::to_string(up.needBoom));
  SetText(labels[3], LF("conquerState_BreakUpSpeed", up.outResource));
  // At the cap the cap itself is shown, in the other colour, even if the stored amount is higher:
  // with a cap of 500, 480 shows 480 and 620 shows 500. The trailing tag ends the colour.
  SetText(labels[4], p.currentAward < up.awardMax
                         ? std::string(kOutputBelowCap) + std::to_string(p.currentAward) + "[-]"
                         : std::string(kOutputCapped) + std::to_string(up.awardMax) + "[-]");
  SetText(labels[5], LF("conquerstate_level", p.currentLevel));
  NimblyButtonHelper::NimblySetButtonEnabled(getRewardObj.get(), p.currentAward > 0, kEnabledSprite, kDisabledSprite);
  bool anyOutput = false;
  // The summary is read without a check because the caller, NimblyBindStatusInfo, returns when
  // there is none.
  for (const auto& f : conquerSummaryInfo->states) anyOutput = anyOutput || f->stateDeo->currentAward > 0;
  const int32_t vip = h && h->playerInfo ? h->playerInfo->VipLevel : 0;
  const std::shared_ptr<NimblyState> first =
      conquerConfigInfo && !conquerConfigInfo->states.empty() ? conquerConfigInfo->states.front() : nullptr;
  // The VIP level needed to collect everywhere comes from the first configured state and holds for
  // all of them. The click handler tests both conditions again and tells the player which one
  // failed.
  const bool allLooksOn = anyOutput && vip >= (first ? first->vipLevel : 0);
  NimblyButtonHelper::NimblySetButtonEnabled(getAllRewardObj.get(), allLooksOn, kEnabledSprite, kDisabledSprite, true);
  // Reached only after a full pass, so the early returns above leave the first filling still to be
  // done.
  isFirst = false;
}

// ---- operations ----

void ConquerNimblyUIManager::OnStateNimblyClick(const std::shared_ptr<NimblyState>& state,
                                                const std::shared_ptr<NimblyStateDso>& stateStatus) {
  // A state without progress is a locked one.
  if (!stateStatus) return Toast(L("conquerState_Locked"));
  if (!state) return;
  // A tap on another state selects it, and the binding decides about the panel. A tap on the
  // selected state just reopens a panel the player has closed, and only if the state is passed.
  if (state->id != currentStateID) {
    currentStateDso = stateStatus;
    currentStateID = stateStatus->stateSid;
    NimblyBindStatusInfo();
    StartSetStatePos(state->id);
    return;
  }
  if (stateStatus->isPass) SetActive(stateDetailInfoObj.get(), true);
}

void ConquerNimblyUIManager::OnCityNimblyClick(const std::shared_ptr<NimblyCity>& city,
                                               const std::shared_ptr<NimblyCityDso>& cityStatus) {
  if (!cityStatus || !city) return;
  // Refuses both a city already won and one without barriers, since BarrierOpen is false for each.
  if (!BarrierOpen(*cityStatus)) return Toast(L("conquerCity_passTip"));
  std::shared_ptr<NimblyStateFull> entry = SummaryEntry(city->stateSid);
  if (!entry) return ReportUnknownState(city->stateSid);
  currentStateDso = entry->stateDeo;
  currentCityID = city->id;
  currentStateID = city->stateSid;
  auto req = std::make_shared<NimblyBarrierInfoReq>();
  req->cityID = city->id;
  req->StateID = city->stateSid;
  req->difficulty = currentDifficulty;
  // Read at the click, so the window receives the flag as it was then, whatever changes before the
  // reply.
  const bool show = cityStatus->show;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  Send<NimblyBarrierInfoReq, NimblyBarrierInfoResp>(
      "reqZlzyCityBarriers", std::move(req), [self, city, show](std::shared_ptr<NimblyBarrierInfoResp> r) {
        ConquerNimblyUIManager* w = self.get();
        if (!w || !r) return;
        w->ShowCovering(kBarrierWindow, {plat::Value(r), plat::Value(city), w->RefreshAction(), plat::Value(show)}, false);
      });
}

void ConquerNimblyUIManager::NimblyClickCity(int32_t) {
  // The frontier state's first open city, whatever city was asked for.
  if (!currentFightState) return;
  std::shared_ptr<NimblyCityDso> target;
  for (const auto& c : currentFightState->cityInfos)
    if (c && BarrierOpen(*c)) {
      target = c;
      break;
    }
  if (!target) return;
  std::shared_ptr<NimblyCity> city;
  if (conquerConfigInfo)
    for (const auto& c : conquerConfigInfo->cities)
      if (c && c->id == target->citySid) city = c;
  std::shared_ptr<NimblyCityDso> progress;
  // Progress is looked up in the selected state. If that is not the state being fought for,
  // nothing matches, and OnCityNimblyClick returns quietly on the null.
  if (currentStateDso)
    for (const auto& c : currentStateDso->cityInfos)
      if (c && c->citySid == target->citySid) progress = c;
  OnCityNimblyClick(city, progress);
}

void ConquerNimblyUIManager::NimblyOnCityManager(int32_t cityID, bool isExitWujiang) {
  std::shared_ptr<NimblyState> state = ConfigState(currentStateID);
  NimblyHttpWrapper* h = Holder();
  if (!state || !h) return;
  currentAppointCityID = cityID;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  h->NimblyGetWujiangTeamInfo([self, state, cityID, isExitWujiang](std::shared_ptr<NimblyWujiangTeamInfoResp> r) {
    ConquerNimblyUIManager* w = self.get();
    if (!w || !r) return;
    w->wuJiangTeamInfo = r;
    w->ShowCovering(kAppointWindow,
                    {plat::Value(w->currentStateID), plat::Value(cityID), plat::Value(state->banCountry), plat::Value(r),
                     w->RefreshAction(), plat::Value(isExitWujiang)},
                    true);
  });
}

void ConquerNimblyUIManager::NimblyrefreshAppointInfo(int32_t stateSid) {
  // The governor centre hides this root when it opens. It has to be visible again before the reply
  // is bound, or the detail panel would not be filled.
  if (plat::SceneObject* root = windows.get(); root && !root->activeSelf()) root->SetActive(true);
  NimblyLoadStatusInfo(false, stateSid);
}

// Opens a window over the map and closes the movement gate from the callback, so that touches
// meant for that window do not drag the map.
void ConquerNimblyUIManager::ShowCovering(const std::string& window, plat::ValueArray pars, bool before3D) {
  NimblyShowWindow(sceneObject(), window, std::move(pars), before3D, [] { statics().isEnabelMapMove = false; });
}

void ConquerNimblyUIManager::getReward(bool isAll) {
  auto req = std::make_shared<NimblyReqStateGetAward>();
  req->stateSid = currentStateID;
  req->isAll = isAll;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  Send<NimblyReqStateGetAward, NimblyRespStateGetAward>(
      "reqGetStateAward", std::move(req), [self](std::shared_ptr<NimblyRespStateGetAward> r) {
        ConquerNimblyUIManager* w = self.get();
        if (!w || !r) return;
        if (!r->success) return Toast(L("conquerState_GetRewardFailure"));
        // Reloads for the selected state, even after collecting from all of them, so the amounts
        // and buttons are drawn from fresh figures.
        w->NimblyLoadStatusInfo(false, w->currentStateID);
        // Raised here until the next reload of the player brings the server's figure.
        if (NimblyHttpWrapper* h = Holder(); h && h->playerInfo) h->playerInfo->zl += r->getAwardCount;
        Toast(LF("conquerState_GetReward", r->getAwardCount));
      });
}

void ConquerNimblyUIManager::ShowStateLevelUPSuccess(const std::shared_ptr<NimblyStateFull>& oldState,
                                                     const std::shared_ptr<NimblyStateFull>& newState) {
  // Both sides need progress to be compared, and the panel appears only if the level has really
  // risen, so a reply with an equal level shows nothing.
  if (!oldState || !oldState->stateDeo || !newState || !newState->stateDeo) return;
  if (oldState->stateDeo->currentLevel >= newState->stateDeo->currentLevel) return;
  SetActive(stateLevelupSucc.get(), true);
  if (UI3DFX* fx = levelUpFx.get()) fx->Play(nullptr);
  // Stays closed until OnCloseStateUpNimblyClick opens it again.
  statics().isEnabelMapMove = false;
  const NimblyStateUp o = oldState->stateUp ? *oldState->stateUp : NimblyStateUp();
  const NimblyStateUp n = newState->stateUp ? *newState->stateUp : NimblyStateUp();
  // From here the labels come in pairs, the old value on the even number and the new one on the
  // odd.
  SetText(labels[12], LF("conquerState_StateLevel", oldState->stateDeo->currentLevel));
  SetText(labels[13], LF("conquerState_StateLevel", newState->stateDeo->currentLevel));
  SetText(labels[14], LF("conquerState_StateOut", o.outResource));
  SetText(labels[15], LF("conquerState_StateOut", n.outResource));
  SetText(labels[16], LF("conquerState_StateGold", o.awardMax));
  SetText(labels[17], LF("conquerState_StateGold", n.awardMax));
}

// ---- click handlers ----

void ConquerNimblyUIManager::OnZhengZhanNimblyClick(plat::SceneObject*) {
  if (!currentFightState) return;
  // The state has to be selected first, because NimblyClickCity takes the city's progress from the
  // selected state.
  if (currentStateID != currentFightState->stateSid)
    OnStateNimblyClick(ConfigState(currentFightState->stateSid), currentFightState);
  // Checked again because selecting the state rebinds the map, and that recomputes
  // currentFightState.
  if (!currentFightState) return;
  for (const auto& c : currentFightState->cityInfos)
    if (c && BarrierOpen(*c)) return NimblyClickCity(c->citySid);
}

void ConquerNimblyUIManager::OnManagerCenterNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  h->NimblyGetWujiangTeamInfo([self](std::shared_ptr<NimblyWujiangTeamInfoResp> r) {
    ConquerNimblyUIManager* w = self.get();
    UIController* c = UIController::instance();
    if (!w || !r || !c) return;
    plat::ValueArray pars{plat::Value(w->conquerConfigInfo), plat::Value(w->conquerSummaryInfo), w->RefreshAction(),
                          plat::Value(plat::LiveRef<plat::EngineObject>(w)), plat::Value(r)};
    // The centre receives this window itself along with the data. Once it is shown, the map's own
    // widgets are hidden; NimblyrefreshAppointInfo brings them back.
    c->ShowWindow(c->CurrentWindowObject(), kCenterWindow, std::move(pars), false, [self] {
      statics().isEnabelMapMove = false;
      if (ConquerNimblyUIManager* m = self.get()) SetActive(m->windows.get(), false);
    });
  });
}

void ConquerNimblyUIManager::OnQuickAppointTipBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  QuickAppointOrRemove(ConfigState(currentStateID), SummaryEntry(currentStateID), [self](int32_t stateSid) {
    if (ConquerNimblyUIManager* w = self.get()) w->NimblyrefreshAppointInfo(stateSid);
  });
}

void ConquerNimblyUIManager::OnVisitBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  h->NimblyGetConquerLookForResp(
      [self](std::shared_ptr<NimblyInitConquerLookFor> r) {
        ConquerNimblyUIManager* w = self.get();
        if (!w || !r) return;
        // The window is opened only from the reply, because the reply is the data it is given.
        w->NimblyTransTo(w->sceneObject(), kLookForWindow, plat::ValueArray{plat::Value(r)}, true, nullptr);
      },
      nullptr);
}

void ConquerNimblyUIManager::OnStateLevelUpNimblyClick(plat::SceneObject*) {
  const plat::ui::Slider* s = stateBoomSlider.get();
  // The bar doubles as the test for readiness: NimblyLoadStateDetailInfo sets it to boom divided
  // by need, so 50 of 200 gives 0.25 and the press is ignored.
  if (!s || s->value() < 1) return;
  // Kept before the reply replaces the entry in the summary; the success panel compares this old
  // entry with the new one.
  oldValue = SummaryEntry(currentStateID);
  auto req = std::make_shared<NimblyReqStateUpLevel>();
  req->stateSid = currentStateID;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  Send<NimblyReqStateUpLevel, NimblyRespStateUpLevel>(
      "reqStateUpLevel", std::move(req), [self](std::shared_ptr<NimblyRespStateUpLevel> r) {
        ConquerNimblyUIManager* w = self.get();
        if (!w || !r) return;
        if (!r->success) return Toast(kLevelUpFailed);
        // An entry without progress must not get into the summary, whose users dereference
        // stateDeo unchecked.
        if (!r->stateFull || !r->stateFull->stateDeo || !w->conquerSummaryInfo) return;
        const int32_t sid = r->stateFull->stateDeo->stateSid;
        // The levelled state is swapped in place, so the map is redrawn without another request
        // for the summary.
        for (auto& f : w->conquerSummaryInfo->states)
          if (f->stateDeo->stateSid == sid) {
            f = r->stateFull;
            w->currentStateDso = r->stateFull->stateDeo;
          }
        w->NimblyBindStatusInfo();
        w->ShowStateLevelUPSuccess(w->oldValue, r->stateFull);
      });
}

void ConquerNimblyUIManager::OnCloseStateUpNimblyClick(plat::SceneObject*) {
  SetActive(stateLevelupSucc.get(), false);
  statics().isEnabelMapMove = true;
}

void ConquerNimblyUIManager::OnRankBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  Send<ServerAccept, NimblyRespZlzyRankInfo>("reqZlzyRank", PlayerAccept(), [self](std::shared_ptr<NimblyRespZlzyRankInfo> r) {
    ConquerNimblyUIManager* w = self.get();
    if (!w || !r) return;
    // Closed as soon as the reply is in, before the ranking is opened over the map.
    statics().isEnabelMapMove = false;
    w->NimblyShowWindow(w->sceneObject(), kRankWindow, plat::ValueArray{plat::Value(r)}, true, nullptr);
  });
}

void ConquerNimblyUIManager::OnexchangeBtnNimblyClick(plat::SceneObject*) {
  NimblyChangeWindow(sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStorePage))}, false, nullptr);
}

void ConquerNimblyUIManager::OnGetRewardNimblyClick(plat::SceneObject*) {
  if (currentStateDso && currentStateDso->currentAward > 0) return getReward(false);
  Toast(L("conquerState_NoneReward"));
}

void ConquerNimblyUIManager::OnGetAllRewardNimblyClick(plat::SceneObject*) {
  bool anyOutput = false;
  if (conquerSummaryInfo)
    for (const auto& f : conquerSummaryInfo->states) anyOutput = anyOutput || f->stateDeo->currentAward > 0;
  // Tested before the VIP level, so a player with nothing to collect is told that and not asked
  // for a higher level.
  if (!anyOutput) return Toast(L("conquerState_NoneReward"));
  NimblyHttpWrapper* h = Holder();
  const int32_t vip = h && h->playerInfo ? h->playerInfo->VipLevel : 0;
  const int32_t need =
      conquerConfigInfo && !conquerConfigInfo->states.empty() && conquerConfigInfo->states.front()
          ? conquerConfigInfo->states.front()->vipLevel
          : 0;
  // An equal level is enough: with a need of 3, level 3 collects and level 2 gets the message.
  // Without a configuration the need is 0.
  if (vip >= need) return getReward(true);
  Toast(LF("conquerState_UpVip", need));
}

void ConquerNimblyUIManager::OnCloseStateDetailBtnNimblyClick(plat::SceneObject*) {
  SetActive(stateDetailInfoObj.get(), false);
}

void ConquerNimblyUIManager::OnRuleBtnNimblyClick(plat::SceneObject*) {
  statics().isEnabelMapMove = false;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  // The view handed to the callback is remembered and passed in again on the next press.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleViewObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (ConquerNimblyUIManager* w = self.get()) w->ruleViewObj = obj;
  });
}

void ConquerNimblyUIManager::OnStateRewardBtnNimblyClick(plat::SceneObject*) {
  int32_t difficulty = 0;
  if (currentStateDso) {
    const std::vector<int32_t>& a = currentStateDso->difficultyStateAwards;
    // Entry d belongs to difficulty d + 1, and the lowest match wins: if the first entry holds
    // another value and the second CanReceive, the result is 2. That leaves 0 free to mean that no
    // difficulty qualifies.
    for (size_t d = 0; d < a.size(); ++d)
      if (a[d] == NimblyconquerAward::CantReceive || a[d] == NimblyconquerAward::CanReceive) {
        difficulty = static_cast<int32_t>(d) + 1;
        break;
      }
  }
  if (difficulty == 0) return Toast(kNoPassAward);
  auto req = std::make_shared<NimblyReqStatePassAwardInfo>();
  req->stateSid = currentStateID;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  Send<NimblyReqStatePassAwardInfo, NimblyRespStatePassAwardInfo>(
      "reqStatePassAwardInfo", std::move(req), [self, difficulty](std::shared_ptr<NimblyRespStatePassAwardInfo> r) {
        ConquerNimblyUIManager* w = self.get();
        if (!w || !r) return;
        w->ShowCovering(kStateAwardWindow,
                        {plat::Value(w->currentStateDso), plat::Value(r), w->RefreshAction(), plat::Value(difficulty)},
                        false);
      });
}

void ConquerNimblyUIManager::OnSureshowBtnNimblyClick(plat::SceneObject*) {
  auto req = std::make_shared<NimblyReqZlzyStateShow>();
  req->stateSid = currentStateID;
  plat::LiveRef<ConquerNimblyUIManager> self(this);
  Send<NimblyReqZlzyStateShow, NimblyRespZlzyStateShow>(
      "reqZlzyStateShow", std::move(req), [self](std::shared_ptr<NimblyRespZlzyStateShow> r) {
        ConquerNimblyUIManager* w = self.get();
        if (!w || !r || !r->success) return;
        // Hidden at once for a quick response; the reload then fetches the changed flag, without
        // which the next binding would show the overlay again.
        SetActive(w->showObj.get(), false);
        w->NimblyLoadStatusInfo(false, w->currentStateID);
      });
}

// Tapping beside the overlay confirms it just as the button does.
void ConquerNimblyUIManager::OnshadowshowNimblyClick(plat::SceneObject* sender) { OnSureshowBtnNimblyClick(sender); }

// The tip is visible only while the button is held; the release handler hides it.
void ConquerNimblyUIManager::OnStatedetailTipBtnNimblyPress(plat::SceneObject*) {
  SetActive(stateDetailTipObj.get(), true);
}

void ConquerNimblyUIManager::OnStatedetailTipBtnNimblyRelease(plat::SceneObject*) {
  SetActive(stateDetailTipObj.get(), false);
}

// NimblyDoAfterEnable also binds this to the window's shadow.
void ConquerNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
