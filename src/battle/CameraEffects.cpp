// The battle camera's short effects (zoom, look-at and look-back, depth tracking, close-up, shake,
// slow motion, transit) and the player's pinch and swipe, with the per-mode gesture tables.
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "battle/BattleCamera.h"
#include "battle/BattleTime.h"
#include "battle/CamStates.h"
#include "battle/Soldier.h"
#include "platform/engine/DetMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"
#include "resources/ResTableContainer.h"

using LocalUtils::Animations::MyTween;
using plat::Quat;
using plat::Vec2;
using plat::Vec3;

namespace {

plat::Clock& TheClock() { return plat::Engine::Current().clock(); }
// Effects timed with RealNow keep their pace while DoSlowTime holds the game clock down.
double RealNow() { return battle_time::RealD(); }
// The easing curve of the given type from 0 to 1. Its result is not clamped here, so callers that
// need a fraction clamp it themselves.
float Eased(MyTween::TweenType type, float t) { return MyTween::Tween(type, 0, 1, t); }

// ---- the gesture tables ----

// A whole table of numbers that must all parse: the text's float, or nothing.
std::optional<float> StrictFloat(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // std::from_chars rejects a leading plus sign, so it is taken off first; a minus sign is left
  // for it to read.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  float v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must use up the whole text, so "1.5x" gives nothing. from_chars also accepts "inf"
  // and "nan", which the finite check turns away.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The member named exactly so, or given by its number.
std::optional<MyTween::TweenType> StrictTween(std::string_view s) {
  // Names are matched first, case-sensitively and without trimming; only a text that is no name is
  // tried as a number.
  for (int i = 0; i < MyTween::kTypeCount; ++i)
    if (MyTween::kTypeNames[static_cast<size_t>(i)] == s) return static_cast<MyTween::TweenType>(i);
  int n = -1;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The range check comes before the cast, so "-1" or a number equal to kTypeCount gives nothing
  // instead of an enum value outside the table.
  if (ec == std::errc() && end == s.data() + s.size() && n >= 0 && n < MyTween::kTypeCount)
    return static_cast<MyTween::TweenType>(n);
  return std::nullopt;
}

// The parsed tables shared by all cameras. A loaded flag means that loading was tried, not that it
// succeeded: an empty map with its flag set is a table that was missing or bad.
struct GestureTables {
  bool rotationLoaded = false;
  bool zoomLoaded = false;
  std::map<int32_t, std::shared_ptr<const BattleCamera::CamRotation>> rotation;
  std::map<int32_t, std::shared_ptr<const BattleCamera::CamZoom>> zoom;
};
GestureTables& Gestures() {
  static GestureTables g;
  return g;
}

// Reads the row of every battle mode present in the table through parse (one row's cells after
// the key); a row that does not parse is a data error: logged, and the whole table gives nothing.
template <class Rec, class Parse>
void LoadByMode(const char* table, std::map<int32_t, std::shared_ptr<const Rec>>& out, Parse parse) {
  // A missing table leaves the output map as it was, without a log entry here.
  std::shared_ptr<IResTable> tbl = ResTableContainer::GetTable(table);
  if (!tbl) return;
  // Rows are collected apart and moved out only at the end, so a bad third row cannot leave the
  // first two in use.
  std::map<int32_t, std::shared_ptr<const Rec>> read;
  for (const LevelBehaviour::ModeRow& m : LevelBehaviour::kModes) {
    const auto row = tbl->GetRowAll(m.name);
    // A mode without a row is no error; GetInfo then answers null for it, and CheckTouch ignores a
    // gesture whose info is null.
    if (!row) continue;
    auto rec = parse(*row);
    if (!rec) {
      plat::EngineLog::Error(std::string("camera table ") + table + ": bad row " + m.name);
      return;
    }
    read[static_cast<int32_t>(m.mode)] = std::make_shared<const Rec>(*rec);
  }
  out = std::move(read);
}

}  // namespace

// The swipe limits of a mode, or null. The table is read on the first call for any mode and kept
// until ResetTables.
std::shared_ptr<const BattleCamera::CamRotation> BattleCamera::CamRotationInfo::GetInfo(Mode mode) {
  GestureTables& g = Gestures();
  if (!g.rotationLoaded) {
    // Set before loading, so a missing or bad table is tried and logged once, not again on each
    // call.
    g.rotationLoaded = true;
    LoadByMode<CamRotation>(
        cam_rotation_tbl, g.rotation, [](const std::vector<std::string>& r) -> std::optional<CamRotation> {
          if (r.size() < 5) return std::nullopt;
          auto minX = StrictFloat(r[0]), maxX = StrictFloat(r[1]), minY = StrictFloat(r[2]), maxY = StrictFloat(r[3]);
          auto tw = StrictTween(r[4]);
          if (!minX || !maxX || !minY || !maxY || !tw) return std::nullopt;
          // The row holds minX, maxX, minY, maxY, while the record is filled as minX, minY, maxX,
          // maxY. Cells "10 170 20 80" therefore become {10, 20, 170, 80}.
          return CamRotation{*minX, *minY, *maxX, *maxY, *tw};
        });
  }
  auto it = g.rotation.find(static_cast<int32_t>(mode));
  return it == g.rotation.end() ? nullptr : it->second;
}

// The pinch settings of a mode, or null; loaded once in the same way as the rotation table, under
// a flag of its own.
std::shared_ptr<const BattleCamera::CamZoom> BattleCamera::CamZoomInfo::GetInfo(Mode mode) {
  GestureTables& g = Gestures();
  if (!g.zoomLoaded) {
    g.zoomLoaded = true;
    LoadByMode<CamZoom>(cam_zoom_tbl, g.zoom, [](const std::vector<std::string>& r) -> std::optional<CamZoom> {
      if (r.size() < 4) return std::nullopt;
      auto mn = StrictFloat(r[0]), mx = StrictFloat(r[1]), sp = StrictFloat(r[2]);
      auto tw = StrictTween(r[3]);
      if (!mn || !mx || !sp || !tw) return std::nullopt;
      return CamZoom{*mn, *mx, *sp, *tw};
    });
  }
  auto it = g.zoom.find(static_cast<int32_t>(mode));
  return it == g.zoom.end() ? nullptr : it->second;
}

// Drops the cached tables so that the next GetInfo reads them again. Records already handed out
// live on through their shared pointers.
void BattleCamera::ResetTables() {
  Gestures() = GestureTables{};
  CamDict::Reset();
  CamSpecWinDict::Reset();
}

// ---- zoom ----

void BattleCamera::Zoom(float targetDis, float zoomSpeed, TweenType tweenType, bool preempt,
                        std::function<void()> onFinish) {
  // Without preempt a request made during a running zoom is dropped and its onFinish is never
  // called. With preempt the running zoom is stopped before its end, so it is the old onFinish
  // that stays uncalled.
  if (zoom.Running()) {
    if (!preempt) return;
    StopRoutine(zoom);
  }
  zoom = StartRoutine(DoZoomIn(targetDis, zoomSpeed, tweenType, std::move(onFinish)));
}

void BattleCamera::ZoomDefault(float zoomSpeed, TweenType tweenType, bool preempt, std::function<void()> onFinish) {
  if (zoom.Running()) {
    if (!preempt) return;
    StopRoutine(zoom);
  }
  zoom = StartRoutine(DoZoomDefault(zoomSpeed, tweenType, std::move(onFinish)));
}

plat::Routine BattleCamera::DoZoomIn(float targetDis, float zoomSpeed, TweenType tweenType,
                                     std::function<void()> onFinish) {
  // A target of 0 ends at once and leaves zoomDist as it is; the way back to 0 is DoZoomDefault.
  if (targetDis == 0) {
    zoom = plat::RoutineRef();
    if (onFinish) onFinish();
    co_return;
  }
  // A speed of 0 or below would never arrive: such a zoom jumps.
  const float duration = zoomSpeed > 0 ? std::fabs(targetDis - zoomDist) / zoomSpeed : 0.0f;
  // With zoomDist 2, a target of 8 and a speed of 3, the duration is 6 / 3 = 2 real seconds.
  const double start = RealNow();
  while (true) {
    const auto elapsed = static_cast<float>(RealNow() - start);
    const float progress =
        duration < 0.001f || elapsed >= duration ? 1.0f : plat::Clamp01(Eased(tweenType, elapsed / duration));
    zoomDist = zoomDist + (targetDis - zoomDist) * progress;
    // The exact comparison is sound because progress is either the literal 1 or a clamped value.
    // An easing that reaches or passes 1 before the duration is over ends the zoom early.
    if (progress == 1.0f) break;
    co_yield plat::NextFrame();
  }
  zoomDist = targetDis;
  // The slot is emptied before the callback, so that a zoom requested inside onFinish is not
  // turned away as if this one were still running.
  zoom = plat::RoutineRef();
  if (onFinish) onFinish();
}

// Brings zoomDist back to 0 from either sign, scaling the distance kept at the start. From -6 at
// speed 3 it takes 2 seconds and stands at -3 when progress is 0.5.
plat::Routine BattleCamera::DoZoomDefault(float zoomSpeed, TweenType tweenType, std::function<void()> onFinish) {
  if (std::fabs(zoomDist) < 0.001f) {
    zoom = plat::RoutineRef();
    if (onFinish) onFinish();
    co_return;
  }
  const float startDist = zoomDist;
  const float duration = zoomSpeed > 0 ? std::fabs(startDist) / zoomSpeed : 0.0f;
  const double start = RealNow();
  while (true) {
    const auto elapsed = static_cast<float>(RealNow() - start);
    const float progress =
        duration < 0.001f || elapsed >= duration ? 1.0f : plat::Clamp01(Eased(tweenType, elapsed / duration));
    zoomDist = startDist * (1 - progress);
    if (progress == 1.0f) break;
    co_yield plat::NextFrame();
  }
  zoom = plat::RoutineRef();
  if (onFinish) onFinish();
}

// ---- look at, look back, track ----

void BattleCamera::LookAt(Vec3 newLookPos, float sec, TweenType tweenType, bool preempt,
                          std::function<void()> onFinish) {
  if (lookAt.Running()) {
    if (!preempt) return;
    StopRoutine(lookAt);
  }
  lookAt = StartRoutine(DoLookAt(newLookPos, sec, tweenType, std::move(onFinish)));
}

void BattleCamera::LookDefault(float sec, TweenType tweenType, bool preempt, std::function<void()> onFinish) {
  // With no kept focus there is nothing to return to: the call does nothing, and onFinish is not
  // called.
  if (LastFocusUnset(lastFocusPos)) return;
  if (lookAt.Running()) {
    if (!preempt) return;
    StopRoutine(lookAt);
  }
  lookAt = StartRoutine(DoLookDefault(sec, tweenType, std::move(onFinish)));
}

plat::Routine BattleCamera::DoLookAt(Vec3 target, float sec, TweenType tweenType, std::function<void()> onFinish) {
  // A very short time, or a target within 0.1 of the focus, counts as finished: the callback runs,
  // but the focus is not moved.
  if (sec < 0.001f || Vec3::Distance(focusPos, target) <= 0.1f) {
    lookAt = plat::RoutineRef();
    if (onFinish) onFinish();
    co_return;
  }
  vec3Filter.Prewarm(focusPos, 2);
  const Vec3 from = focusPos;
  const double start = RealNow();
  for (auto elapsed = 0.0f; elapsed < sec; elapsed = static_cast<float>(RealNow() - start)) {
    focusPos = vec3Filter.Filter(Vec3::Lerp(from, target, Eased(tweenType, elapsed / sec)));
    // The offset from focus to camera is kept, so the camera slides along with the focus and its
    // viewing direction does not change.
    pos = focusPos + focusToPos;
    co_yield plat::NextFrame();
  }
  vec3Filter.Prewarm(focusPos, 6);
  lookAt = plat::RoutineRef();
  if (onFinish) onFinish();
}

// The look at the kept focus itself (not a nested task, so that stopping the slot's task stops it).
plat::Routine BattleCamera::DoLookDefault(float sec, TweenType tweenType, std::function<void()> onFinish) {
  return DoLookAt(lastFocusPos, sec, tweenType, std::move(onFinish));
}

// Tracking uses the look-at slot, so it always replaces a running look, and a LookAt without
// preempt is refused until it ends.
void BattleCamera::TrackZ(plat::SceneObject* obj, float sec) {
  if (lookAt.Running()) StopRoutine(lookAt);
  lookAt = StartRoutine(DoTrackZ(plat::LiveRef<plat::SceneObject>(obj), sec));
}

// Moves the camera by the object's own change in z: an object going from z 3 to z 5 adds 2 to
// pos.z, whatever distance lay between them. Unlike the looks, it counts the frame clock's delta
// time.
plat::Routine BattleCamera::DoTrackZ(plat::LiveRef<plat::SceneObject> obj, float sec) {
  float elapsed = 0;
  if (plat::SceneObject* o = obj.get()) {
    Vec3 last = o->position();
    while (elapsed < sec) {
      // The object may be destroyed between two frames, so it is fetched again after each wait and
      // the old pointer is not reused.
      o = obj.get();
      if (!o) break;
      pos.z += o->position().z - last.z;
      last = o->position();
      co_yield plat::NextFrame();
      elapsed += TheClock().deltaTime();
    }
  }
  // If the object was missing or vanished, the rest of the time is waited out and the slot stays
  // taken for the full duration: gone after 0.5 of 2 seconds, it waits 1.5 more.
  if (elapsed < sec) co_yield plat::WaitSeconds(sec - elapsed);
  lookAt = plat::RoutineRef();
}

// ---- close-up ----

void BattleCamera::StartCloseup(Vec2 groundPos, float sec) {
  // Kept only when unset, so a second close-up started during the first still returns to the focus
  // from before both.
  if (LastFocusUnset(lastFocusPos)) lastFocusPos = focusPos;
  LookAt(Vec3{groundPos.x, 0, groundPos.y}, sec, TweenType::EaseOutCubic, true);
  // Distance over time as the speed makes a zoom from 0 last exactly sec, in step with the look.
  // Without a positive time the huge speed gives a duration near 0, and the zoom jumps.
  Zoom(CLOSEUP_DIST, sec > 0 ? CLOSEUP_DIST / sec : kMaxFloat, TweenType::Linear, true);
}

void BattleCamera::StartCloseup(Soldier* unit, float sec) {
  if (!unit) return;
  // The target is recorded in boss mode too, although the camera is not moved there.
  closeupTarget = plat::LiveRef<Soldier>(unit);
  if (camMode != CamMode::Boss) StartCloseup(unit->Pos(), sec);
}

void BattleCamera::StopCloseup(Soldier* unit, float sec) {
  // Only the unit of the latest close-up can end it; a late stop for an earlier unit is ignored.
  if (!unit || closeupTarget.get() != unit || camMode == CamMode::Boss) return;
  // Target and kept focus are cleared only once the look back has finished. If a new close-up
  // preempts it, this callback never runs and the original focus survives for the next return.
  LookDefault(sec, TweenType::EaseOutCubic, true, [this] {
    closeupTarget = plat::LiveRef<Soldier>();
    lastFocusPos = Vec3{kMaxFloat, kMaxFloat, kMaxFloat};
  });
  ZoomDefault(sec > 0 ? CLOSEUP_DIST / sec : kMaxFloat, TweenType::Linear, true);
}

// ---- shake, slow motion, stop ----

void BattleCamera::Shake(float strength, float duringSec) {
  // The first shake wins: another one requested meanwhile is dropped, not added or queued.
  if (shake.Running()) return;
  shake = StartRoutine(DoShake(strength, duringSec));
}

plat::Routine BattleCamera::DoShake(float strength, float duringSec) {
  // The comparison includes the end, so a duration of 0 still gives one pass, with a fade of 0 and
  // thus no offset.
  for (float elapsed = 0; elapsed <= duringSec; elapsed += TheClock().deltaTime()) {
    // A random direction of the engine's unseeded source (never the battle's generator).
    Vec3 dir;
    // Points are drawn from a cube and those outside the unit sphere are rejected, so directions
    // do not crowd towards the cube's corners. Vectors close to zero are rejected because they
    // cannot be normalized reliably.
    do {
      dir = Vec3{plat::Random::Range(-1.0f, 1.0f), plat::Random::Range(-1.0f, 1.0f), plat::Random::Range(-1.0f, 1.0f)};
    } while (dir.SqrLength() < 1e-6f || dir.SqrLength() > 1);
    // Falls linearly from 1 to 0: 0.2 seconds into a shake of 0.5 the fade is 0.6.
    const float fade = duringSec > 0 ? 1 - elapsed / duringSec : 0.0f;
    // With a strength of 30, a frame of 0.02 seconds and a fade of 0.5, the offset is 0.3 long.
    shakeOffSet = dir.Normalized() * (TheClock().deltaTime() * strength * fade);
    co_yield plat::NextFrame();
  }
  shake = plat::RoutineRef();
  shakeOffSet = Vec3{};
}

void BattleCamera::SlowTime(float factor, float duringSec, std::function<void(float)> onUpdate) {
  // One slow motion at a time: a second request is dropped together with its onUpdate.
  if (slowing) return;
  StartRoutine(DoSlowTime(factor, duringSec, std::move(onUpdate)));
}

plat::Routine BattleCamera::DoSlowTime(float factor, float duringSec, std::function<void(float)> onUpdate) {
  slowing = true;
  TheClock().SetTimeScale(factor);
  // The fixed step shrinks with the time scale, so the number of fixed steps per real second stays
  // the same. At factor 0.5 a step of 0.02 becomes 0.01, which still takes 0.02 real seconds.
  TheClock().SetFixedDeltaTime(defFixedDeltaTime * factor);
  // Measured in real time, since the game clock itself is slowed: a duration of 3 lasts three real
  // seconds at any factor.
  const double start = RealNow();
  while (true) {
    const auto elapsed = static_cast<float>(RealNow() - start);
    // A duration of 0 fails this test on the first pass, so the division below never has a zero
    // divisor.
    if (elapsed < duringSec) {
      if (onUpdate) onUpdate(elapsed / duringSec);
      co_yield plat::NextFrame();
      continue;
    }
    // The callback gets exactly 1 once, at the end, while the clock is still slowed.
    if (onUpdate) onUpdate(1);
    TheClock().SetTimeScale(1);
    TheClock().SetFixedDeltaTime(defFixedDeltaTime);
    slowing = false;
    co_return;
  }
}

// Ends zoom and shake and undoes their offsets by hand, since a stopped routine does not reach its
// own closing lines. A zoom's onFinish is not called; looks and slow motion go on.
void BattleCamera::StopSpecialEffect() {
  StopRoutine(zoom);
  StopRoutine(shake);
  zoom = shake = plat::RoutineRef();
  zoomDist = 0;
  shakeOffSet = Vec3{};
}

// ---- transit ----

namespace {

// Spherical interpolation of two vectors: the direction turns along the great circle, the length
// blends linearly.
Vec3 SlerpVec(Vec3 a, Vec3 b, float t) {
  const float la = a.Length();
  const float lb = b.Length();
  // A vector of almost no length has no direction to turn, so the two are blended linearly.
  if (la < 1e-6f || lb < 1e-6f) return Vec3::Lerp(a, b, t);
  const Vec3 ua = a / la;
  const Vec3 ub = b / lb;
  // Rounding can push the product of two unit vectors slightly past 1, outside the range of the
  // arc cosine.
  const float cosA = plat::Clamp(Vec3::Dot(ua, ub), -1, 1);
  const float angle = plat::detmath::Acos(cosA) * plat::kRad2Deg;
  Vec3 axis = Vec3::Cross(ua, ub);
  if (axis.SqrLength() < 1e-12f) {
    // With parallel vectors the cross product gives no axis, and none is needed: only the length
    // changes.
    if (cosA > 0) return ua * (la + (lb - la) * t);
    // Opposite directions: any perpendicular axis.
    axis = Vec3::Cross(ua, std::fabs(ua.y) < 0.9f ? Vec3::Up() : Vec3::Right());
  }
  // From (0, 0, 2) to (4, 0, 0) at t = 0.5 the direction turns 45 of the 90 degrees and the length
  // is 3.
  return (Quat::AngleAxis(angle * t, axis.Normalized()) * ua) * (la + (lb - la) * t);
}

}  // namespace

// Moves focus, focus-to-camera offset and field of view together on one eased value, so that they
// start and arrive at the same time.
plat::Routine BattleCamera::DoTransitTo(float sec, Vec3 newFocusPos, Vec3 newFocusToPos, float fov,
                                        std::function<void()> onFinish) {
  const Vec3 oldFocus = focusPos;
  const Vec3 oldFocusTo = focusToPos;
  plat::Camera* cam = Camera();
  // Without a camera the field of view is simply not blended, while focus and offset still move.
  const float oldFov = cam ? cam->fieldOfView : fov;
  // The offset gets a filter of its own because vec3Filter is busy with the focus in the same
  // loop.
  LocalUtils::AdditionalMath::Vec3MeanFilter toFilter(2);
  toFilter.Prewarm(focusToPos);
  vec3Filter.Prewarm(focusPos, 2);
  const double start = RealNow();
  while (true) {
    const auto elapsed = static_cast<float>(RealNow() - start);
    // A time of 0 or below gives 1 on the first pass, so the whole transit is a single step.
    const float t = sec > 0 ? plat::Clamp01(elapsed / sec) : 1.0f;
    const float e = MyTween::EaseOutQuad(0.0f, 1.0f, t);
    focusPos = vec3Filter.Filter(Vec3::Lerp(oldFocus, newFocusPos, e));
    // Turning the offset instead of blending it straight makes the camera swing round the focus; a
    // straight blend between opposite sides would pass through the focus itself.
    const Vec3 to = SlerpVec(oldFocusTo, newFocusToPos, e);
    focusToPos = toFilter.Filter(to);
    if (cam) cam->fieldOfView = oldFov + (fov - oldFov) * e;
    // The offset points from the focus to the camera, so its negative is the viewing direction. A
    // zero offset has no direction and leaves the rotation alone.
    if (focusToPos.SqrLength() > 0) sceneObject()->SetRotation(Quat::LookRotation(-focusToPos, Vec3::Up()));
    if (t >= 1) break;
    co_yield plat::NextFrame();
  }
  vec3Filter.Prewarm(focusPos, 6);
  if (onFinish) onFinish();
}

// ---- touch ----

void BattleCamera::CheckTouch() {
  // Gestures are ignored while a zoom or a turn runs, which includes those started by earlier
  // gestures.
  if (zoom.Running() || rotating) return;
  const plat::InputState& in = plat::InputState::Current();
  if (in.touchCount() == 2 && zoomInfo) {
    const Vec2 a = in.GetTouch(0).position;
    const Vec2 b = in.GetTouch(1).position;
    // Only the order of two distances matters, so the squares are enough and no root is taken.
    zoomDeltaDs.push_back((a - b).SqrLength());
    // Two samples are needed to tell the direction. Fingers 100 and then 120 apart give 10000 and
    // 14400, which zooms towards maxZoomDist; an equal or smaller second sample zooms back to 0.
    if (zoomDeltaDs.size() >= 2) {
      if (zoomDeltaDs[0] < zoomDeltaDs[1])
        Zoom(zoomInfo->maxZoomDist, zoomInfo->speed, zoomInfo->tweenType, false);
      else
        ZoomDefault(zoomInfo->speed, zoomInfo->tweenType, false);
      zoomDeltaDs.clear();
    }
  } else if (in.touchCount() == 1 && rotateInfo) {
    const plat::Touch t = in.GetTouch(0);
    // The touch's frame time is the real length of this frame.
    const float dt = TheClock().unscaledDeltaTime();
    // The time check also guards the division that turns the finger's movement into a speed per
    // second.
    if (t.phase == plat::TouchPhase::Moved && dt > 0) {
      const Vec2 speed = t.deltaPosition / dt;
      if (!rotating) StartRoutine(DoRotate(rotateInfo, speed));
    }
  }
}

namespace {

// The unsigned angle between two vectors, in degrees.
float AngleDeg(Vec3 a, Vec3 b) {
  const float den = std::sqrt(a.SqrLength() * b.SqrLength());
  // For a vector of almost no length the angle is given as 0 instead of dividing by nearly
  // nothing.
  if (den < 1e-15f) return 0;
  return plat::detmath::Acos(plat::Clamp(Vec3::Dot(a, b) / den, -1, 1)) * plat::kRad2Deg;
}

}  // namespace

// One swipe becomes one turn of the focus-to-camera offset, sized by the swipe's speed and cut to
// the mode's limits. Holding the shared record by value keeps the limits alive if ResetTables runs
// during the turn.
plat::Routine BattleCamera::DoRotate(std::shared_ptr<const CamRotation> info, Vec2 speed) {
  const float len = speed.Length();
  if (len == 0 || !info) co_return;
  // Set only after the early exits, so that those cannot leave the gestures blocked.
  rotating = true;
  float dpi = plat::Screen::Current().dpi();
  // A screen that reports no density is taken as 100 dots per inch, which keeps the divisor below
  // from becoming 0.
  if (dpi <= 0) dpi = 100;
  // The share of the largest turn: a swipe at half of dpi * maxInch per second gives 0.5, and
  // anything at or above that speed gives 1.
  const float c = plat::Clamp01(len / (dpi * maxInch));
  const Vec2 dir = speed / len;
  Vec3 axis = Vec3::Up();
  float d = 0;
  // The stronger component alone decides between turning about the vertical and tilting; an exact
  // tie tilts.
  if (std::fabs(dir.x) > std::fabs(dir.y)) {
    d = (dir.x > 0 ? -c : c) * maxAngle;
    // The horizontal limits apply only when they add up to less than 360; otherwise the turn about
    // the vertical is unbounded.
    if (info->minX + info->maxX < 360) {
      const Vec3 flat{focusToPos.x, 0, focusToPos.z};
      float a = AngleDeg(flat, Vec3::Right());
      // Extends the unsigned angle to a full circle, counted in the same sense as a positive turn.
      // An offset along -z reads 90, one along +z reads 360 - 90 = 270.
      if (Vec3::Cross(flat, Vec3::Right()).y > 0) a = 360 - a;
      // Shortens the turn so that it ends on the limit: at 80 degrees with a maximum of 100, a
      // turn of 30 becomes 20.
      if (d > 0 && a + d > info->maxX)
        d = info->maxX - a;
      else if (d <= 0 && a + d < info->minX)
        d = info->minX - a;
    }
  } else {
    // The horizontal axis at right angles to the offset. A positive turn about it increases the
    // angle from straight up, which is the angle that minY and maxY bound.
    axis = Vec3::Cross(Vec3::Up(), focusToPos).Normalized();
    const float a = AngleDeg(Vec3::Up(), focusToPos);
    d = (dir.y > 0 ? -c : c) * maxAngle;
    if (d > 0 && a + d > info->maxY)
      d = info->maxY - a;
    else if (d <= 0 && a + d < info->minY)
      d = info->minY - a;
  }
  // Turns below one degree are skipped, such as a swipe against a limit already reached. The flag
  // must be cleared here too, or CheckTouch would ignore gestures from then on.
  if (std::fabs(d) < 1) {
    rotating = false;
    co_return;
  }
  const Vec3 from = focusToPos;
  const Quat full = Quat::AngleAxis(d, axis);
  // The turn runs at a constant average rate: at 60 degrees per second, 30 degrees take half a
  // second.
  const float duration = std::fabs(d) / angleSpeed;
  for (float elapsed = 0; elapsed < duration; elapsed += TheClock().deltaTime()) {
    const float e = Eased(info->tweenType, elapsed / duration);
    // Each frame turns the offset kept at the start, not the previous frame's result, so rounding
    // does not add up.
    focusToPos = Quat::Slerp(Quat::Identity(), full, e) * from;
    co_yield plat::NextFrame();
  }
  rotating = false;
}
