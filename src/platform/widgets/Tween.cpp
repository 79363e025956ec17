/*
 * Turns elapsed time into a blended value. EveryFrame moves a factor between 0 and 1, Sample eases
 * it and sends it through the curve, and the subclass's OnUpdate mixes from and to by the result.
 * The sign of amountPerDelta_ is the direction, shared by Play, Toggle and the PingPong turn.
 * Clearing started_ makes the next frame count the delay afresh.
 */
#include "platform/widgets/Tween.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas that meet at 1, near v = 0.3636, 0.7273 and 0.9091; between those points the
// value dips to 0.75, 0.9375 and 0.984375.
float Bounce(float v) {
  if (v < 0.363636f) return 7.5625f * v * v;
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

float Ease(Tweener::Method m, float f, bool steeper) {
  switch (m) {
    case Tweener::Method::Linear: return f;
    case Tweener::Method::EaseIn: {
      float e = 1.0f - std::sin((1.0f - f) * kPi * 0.5f);
      return steeper ? e * e : e;
    }
    case Tweener::Method::EaseOut: {
      float e = std::sin(f * kPi * 0.5f);
      return steeper ? 1.0f - (1.0f - e) * (1.0f - e) : e;
    }
    case Tweener::Method::EaseInOut: {
      float e = f - std::sin(f * 2.0f * kPi) / (2.0f * kPi);
      if (!steeper) return e;
      // Squares the distance to the nearer end: e = 0.25 gives b = -0.5, then 0.5, and a result of
      // 0.125.
      float b = e * 2.0f - 1.0f;
      float s = b < 0 ? -1.0f : 1.0f;
      b = 1.0f - std::fabs(b);
      return (1.0f - b * b) * s * 0.5f + 0.5f;
    }
    case Tweener::Method::BounceIn: return Bounce(f);
    case Tweener::Method::BounceOut: return 1.0f - Bounce(1.0f - f);
  }
  return f;
}

}  // namespace

Tweener::Tweener() : animationCurve(AnimationCurve::Linear(0, 0, 1, 1)) {}

// Recomputed only when duration has changed, keeping the direction: 0.5 seconds gives 2 per
// second, or -2 backward. A duration of zero or less gives 1000, which ends a pass almost at once.
float Tweener::amountPerDelta() {
  if (duration != durationSeen_) {
    durationSeen_ = duration;
    float mag = duration > 0 ? std::fabs(1.0f / duration) : 1000.0f;
    amountPerDelta_ = amountPerDelta_ < 0 ? -mag : mag;
  }
  return amountPerDelta_;
}

void Tweener::Play(bool forward) {
  float mag = std::fabs(amountPerDelta());
  amountPerDelta_ = forward ? mag : -mag;
  started_ = false;
  SetEnabled(true);
}

void Tweener::Toggle() {
  if (factor_ > 0)
    amountPerDelta_ = -amountPerDelta();
  else
    amountPerDelta_ = std::fabs(amountPerDelta());
  started_ = false;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(factor_, false);
}

void Tweener::Sample(float factor, bool isFinished) {
  float f = Clamp01(factor);
  float e = Ease(method, f, steeperCurves);
  OnUpdate(animationCurve.keys().empty() ? e : animationCurve.Evaluate(e), isFinished);
}

void Tweener::EveryFrame() {
  Clock& clock = Engine::Current().clock();
  float dt = ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime();
  double now = ignoreTimeScale ? clock.realtimeD() : clock.timeD();
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
  }
  if (now < startTime_ - 1e-9) return;
  factor_ += dt * amountPerDelta();
  if (style == Style::Loop) {
    if (factor_ > 1) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1) {
      // Reflects the overshoot: 1.2 becomes 0.8, moving backward.
      factor_ = 1.0f - (factor_ - std::floor(factor_));
      amountPerDelta_ = -amountPerDelta_;
    } else if (factor_ < 0) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      amountPerDelta_ = -amountPerDelta_;
    }
  }
  if (style == Style::Once && (duration == 0 || factor_ > 1 || factor_ < 0)) {
    // Clamping makes the exact comparisons with 1 and 0 below valid.
    factor_ = Clamp01(factor_);
    Sample(factor_, true);
    bool ended = (factor_ == 1 && amountPerDelta_ > 0) || (factor_ == 0 && amountPerDelta_ < 0);
    if (ended) {
      // Disabled before the notifications run, so a handler that calls Play leaves the tween
      // enabled.
      SetEnabled(false);
      onFinished.Fire();
    }
    return;
  }
  Sample(factor_, false);
}

// ------------------------------------------------------------------ position, scale, alpha

Vec3 TweenPosition::value() const { return sceneObject() ? sceneObject()->localPosition() : Vec3{}; }
void TweenPosition::SetValue(Vec3 v) {
  if (sceneObject()) sceneObject()->SetLocalPosition(v);
}
void TweenPosition::OnUpdate(float v, bool) { SetValue(from * (1.0f - v) + to * v); }

void TweenScale::OnUpdate(float v, bool) {
  if (sceneObject()) sceneObject()->SetLocalScale(from * (1.0f - v) + to * v);
}

float TweenAlpha::value() const {
  if (auto* w = GetComponent<Widget>()) return w->alpha();
  if (auto* p = GetComponent<Panel>()) return p->alpha;
  return 1;
}

void TweenAlpha::SetValue(float a) {
  if (auto* w = GetComponent<Widget>())
    w->SetAlpha(a);
  else if (auto* p = GetComponent<Panel>())
    p->alpha = a;
}

void TweenAlpha::OnUpdate(float v, bool) { SetValue(from * (1.0f - v) + to * v); }

}  // namespace plat::ui
