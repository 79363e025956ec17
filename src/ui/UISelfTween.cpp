/*
 * Moves a widget from from_Position to to_Position by a factor that EveryFrame advances and Sample
 * turns into a place through Ease and PostionCurve. SetUp must read the target before InitPosition
 * displaces the widget. Play, Init and an enabled FirstFrame restart the run; the first EveryFrame
 * after that is skipped and the second starts the delay. A Once pass ends by disabling the
 * component, while Loop and PingPong run on.
 */
#include "ui/UISelfTween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/ScaleManager.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;

float Clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }
float Frac(float f) { return f - std::floor(f); }

plat::Vec3 Add(plat::Vec3 a, plat::Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
plat::Vec3 Mul(plat::Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

}  // namespace

UISelfTween::UISelfTween()
    : PostionCurve({{0, 0, 0, 1}, {1, 1, 0, 0}}), ScaleCurve({{0, 0, 0, 1}, {0.5f, 1, 0, 0}, {1, 0, -1, 0}}) {}

void UISelfTween::SetUp() { to_Position = sceneObject()->localPosition(); }

void UISelfTween::FirstFrame() {
  if (!enabled()) return;
  mStarted = false;
  play = true;
  InitPosition();
}

void UISelfTween::Init() {
  mStarted = false;
  play = true;
  InitPosition();
}

void UISelfTween::Reset() {
  if (mStarted) return;
  from_Position = to_Position = sceneObject()->localPosition();
}

void UISelfTween::InitPosition() {
  cnt = 0;
  mStartTime = 0;
  mDuration = 0;
  mAmountPerDelta = 1000;
  mFactor = 0;
  float w = 1280, h = 720, s = 1;
  if (ScaleManager* m = ScaleManager::instance()) {
    w = m->DesignWidth;
    h = m->DesignHeight;
    s = m->Scale();
  }
  const plat::Vec3 cur = sceneObject()->localPosition();
  switch (InitialPosition) {
    case DeparturePos::None: from_Position = cur; break;
    // With cur at (100, 50, 0), h 720 and s 1, the start is (100, 770, 0).
    case DeparturePos::Up: from_Position = Mul(Add(cur, {0, h, 0}), s); break;
    case DeparturePos::Down: from_Position = Mul(Add(cur, {0, -h, 0}), s); break;
    case DeparturePos::Left: from_Position = Mul(Add(cur, {-w, 0, 0}), s); break;
    case DeparturePos::Right: from_Position = Mul(Add(cur, {w, 0, 0}), s); break;
  }
  sceneObject()->SetLocalPosition(from_Position);
}

float UISelfTween::amountPerDelta() {
  // Recomputed only when duration changes, so a sign set by Play or PingPong survives. Duration
  // 0.3 gives about 3.33 per second; 0 matches the mDuration that InitPosition cleared and keeps
  // its preset 1000.
  if (duration != mDuration) {
    mDuration = duration;
    mAmountPerDelta = duration > 0 ? std::fabs(1.0f / duration) : 1000.0f;
  }
  return mAmountPerDelta;
}

void UISelfTween::setTweenFactor(float f) { mFactor = Clamp01(f); }

plat::Vec3 UISelfTween::value_Position() const { return sceneObject()->localPosition(); }
void UISelfTween::setValue_Position(plat::Vec3 p) { sceneObject()->SetLocalPosition(p); }
plat::Vec3 UISelfTween::value_Scale() const { return sceneObject()->localScale(); }
void UISelfTween::setValue_Scale(plat::Vec3 s) { sceneObject()->SetLocalScale(s); }

void UISelfTween::Play(bool forward) {
  mStarted = false;
  play = true;
  InitPosition();
  // Fills the cache before the sign is set; otherwise the first step would see a changed duration
  // and store a positive rate again.
  const float a = std::fabs(amountPerDelta());
  mAmountPerDelta = forward ? a : -a;
  SetEnabled(true);
}

float UISelfTween::Bounce(float v) {
  if (v < 0.363636f) return 7.5685f * v * v;
  if (v < 0.727272f) {
    v -= 0.545454f;
    return 7.5625f * v * v + 0.75f;
  }
  if (v < 0.90909f) {
    v -= 0.818181f;
    return 7.5625f * v * v + 0.9375f;
  }
  v -= 0.9545454f;
  return 7.5625f * v * v + 0.984375f;
}

float UISelfTween::Ease(float f) const {
  f = Clamp01(f);
  float e = f;
  switch (method) {
    case Method::Linear: break;
    case Method::EaseIn:
      e = 1 - std::sin((1 - f) * kPi / 2);
      if (steeperCurves) e = e * e;
      break;
    case Method::EaseOut:
      e = std::sin(f * kPi / 2);
      if (steeperCurves) e = 1 - (1 - e) * (1 - e);
      break;
    case Method::EaseInOut:
      e = f - std::sin(2 * kPi * f) / (2 * kPi);
      // Flattens both ends further: f = 0.25 gives an e of about 0.091, b becomes about 0.182 and
      // e about 0.017.
      if (steeperCurves) {
        float b = 2 * e - 1;
        const float s = b < 0 ? -1.0f : (b > 0 ? 1.0f : 0.0f);
        b = 1 - std::fabs(b);
        e = (1 - b * b) * s * 0.5f + 0.5f;
      }
      break;
    case Method::BounceIn: e = Bounce(f); break;
    case Method::BounceOut: e = 1 - Bounce(1 - f); break;
  }
  return e;
}

void UISelfTween::Sample(float f) {
  float e = Ease(f);
  if (!PostionCurve.keys().empty()) e = PostionCurve.Evaluate(e);
  sceneObject()->SetLocalPosition(Add(Mul(from_Position, 1 - e), Mul(to_Position, e)));
}

void UISelfTween::EveryFrame() {
  if (!play) return;
  plat::Clock& clock = plat::Engine::Current().clock();
  const float dt = ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime();
  const float now = ignoreTimeScale ? clock.unscaledTime() : clock.time();
  if (!mStarted) {
    // cnt stays 1 when OnDisable clears mStarted, so re-enabling restarts the delay at once and
    // goes on from the old mFactor.
    if (cnt < 1) {
      ++cnt;
      return;
    }
    mStarted = true;
    timer = 0;
    mStartTime = now + delay;
  }
  if (now < mStartTime) return;
  mFactor += dt * amountPerDelta();
  if (style == Style::Loop) {
    if (mFactor > 1) mFactor = Frac(mFactor);
    Sample(mFactor);
    return;
  }
  if (style == Style::PingPong) {
    // The overshoot is reflected: 1.2 becomes 0.8 going back, and -0.2 becomes 0.2 going forward.
    if (mFactor > 1) {
      mFactor = 1 - Frac(mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0) {
      mFactor = Frac(-mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    }
    Sample(mFactor);
    return;
  }
  if (mFactor >= 0 && mFactor <= 1 && !(mFactor == 1 && mAmountPerDelta > 0) && !(mFactor == 0 && mAmountPerDelta < 0)) {
    Sample(mFactor);
    return;
  }
  mFactor = Clamp01(mFactor);
  Sample(mFactor);
  const bool ended = (mFactor == 1 && mAmountPerDelta > 0) || (mFactor == 0 && mAmountPerDelta < 0);
  if (!ended) return;
  // timer counts only after the factor has reached its end, and the clamp above keeps it there
  // meanwhile. With the default curve and settings, a timer of 0.05 out of 0.1 gives k = 1.05, the
  // peak.
  if (hasQuake && timer <= quakeTime) {
    timer += dt;
    const float k = 1 + (quakeScale - 1) * ScaleCurve.Evaluate(timer / quakeTime);
    sceneObject()->SetLocalScale({k, k, k});
    return;
  }
  // The widget ends at scale 1, whatever scale it had before.
  sceneObject()->SetLocalScale({1, 1, 1});
  SetEnabled(false);
  play = false;
}
