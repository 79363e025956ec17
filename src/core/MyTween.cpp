/*
 * Computes easing curves and plays them over time. A scalar curve takes a progress t, meant to run
 * from 0 to 1, and scales the change c = target - begin by the curve's shape before adding begin.
 * Tween picks a curve by its type, Tween01 runs it from 0 to 1, and the TimeTween01 routine turns
 * elapsed time into progress and passes the eased value to a handler frame by frame. Of the
 * curves, only Linear and Spring clamp t themselves, so direct callers of the others must keep it
 * in range.
 */
#include "core/MyTween.h"

#include <cmath>

#include "platform/engine/DetMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace LocalUtils::Animations {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// With this value EaseInBack dips about 10% of the change below begin, near t = 0.42.
constexpr float kBackS = 1.70158f;
constexpr float kElasticP = 0.3f;
// A quarter of the period, which shifts the sine so that ElasticSin(0) is -1, a full swing.
constexpr float kElasticS = kElasticP / 4.0f;

// The curves run on the battle's path, so their functions give the same bits everywhere.
float Sin(float x) { return plat::detmath::Sin(x); }
float Cos(float x) { return plat::detmath::Cos(x); }
// An IEEE square root is correctly rounded, so the standard function already gives the same bits
// everywhere.
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }
float Pow(float x, float y) { return plat::detmath::Pow(x, y); }

float ElasticSin(float u) { return Sin((u - kElasticS) * (2.0f * kPi) / kElasticP); }

}  // namespace

float MyTween::EaseInQuad(float begin, float target, float t) {
  float c = target - begin;
  // From 10 to 20 at t = 0.5: 10 * 0.25 + 10 = 12.5.
  return c * t * t + begin;
}

float MyTween::EaseOutQuad(float begin, float target, float t) {
  float c = target - begin;
  // The mirror of EaseInQuad: from 10 to 20 at t = 0.5 it gives 17.5.
  return -c * t * (t - 2.0f) + begin;
}

float MyTween::EaseInOutQuad(float begin, float target, float t) {
  float c = target - begin;
  // Doubling t gives each half of the curve a run of length 1 over half the change. At the middle
  // t is 1, then 0 after the shift, and the second formula gives c / 2, where the first one ends.
  t *= 2.0f;
  if (t < 1.0f) return c * 0.5f * t * t + begin;
  t -= 1.0f;
  return -c * 0.5f * (t * (t - 2.0f) - 1.0f) + begin;
}

float MyTween::EaseInCubic(float begin, float target, float t) {
  float c = target - begin;
  return c * t * t * t + begin;
}

float MyTween::EaseOutCubic(float begin, float target, float t) {
  float c = target - begin;
  // t now runs from -1 to 0, so the cube climbs from -1 to 0 and the added 1 lifts that to 0 to 1.
  t -= 1.0f;
  return c * (t * t * t + 1.0f) + begin;
}

float MyTween::EaseInOutCubic(float begin, float target, float t) {
  float c = target - begin;
  t *= 2.0f;
  if (t < 1.0f) return c * 0.5f * t * t * t + begin;
  // Shifting by 2 moves the second half to -1 to 0; at the middle (-1 + 2) / 2 gives half the
  // change.
  t -= 2.0f;
  return c * 0.5f * (t * t * t + 2.0f) + begin;
}

float MyTween::EaseInQuart(float begin, float target, float t) {
  float c = target - begin;
  return c * t * t * t * t + begin;
}

float MyTween::EaseOutQuart(float begin, float target, float t) {
  float c = target - begin;
  t -= 1.0f;
  // An even power loses the sign: t to the fourth falls from 1 to 0, so the bracket runs from -1
  // to 0 and needs -c and an end value of its own. At the start -c * (1 - 1) is 0, at the end -c *
  // (0 - 1) is c.
  return -c * (t * t * t * t - 1.0f) + begin;
}

float MyTween::EaseInOutQuart(float begin, float target, float t) {
  float c = target - begin;
  t *= 2.0f;
  if (t < 1.0f) return c * 0.5f * t * t * t * t + begin;
  t -= 2.0f;
  return -c * 0.5f * (t * t * t * t - 2.0f) + begin;
}

float MyTween::EaseInQuint(float begin, float target, float t) {
  float c = target - begin;
  return c * t * t * t * t * t + begin;
}

float MyTween::EaseOutQuint(float begin, float target, float t) {
  float c = target - begin;
  t -= 1.0f;
  // An odd power keeps the sign of t, so this has the form of EaseOutCubic.
  return c * (t * t * t * t * t + 1.0f) + begin;
}

float MyTween::EaseInOutQuint(float begin, float target, float t) {
  float c = target - begin;
  t *= 2.0f;
  if (t < 1.0f) return c * 0.5f * t * t * t * t * t + begin;
  t -= 2.0f;
  return c * 0.5f * (t * t * t * t * t + 2.0f) + begin;
}

float MyTween::EaseInSine(float begin, float target, float t) {
  float c = target - begin;
  // The cosine falls from 1 to 0 over a quarter turn, so c minus its share rises from 0 to c.
  return -c * Cos(t * (kPi * 0.5f)) + c + begin;
}

float MyTween::EaseOutSine(float begin, float target, float t) {
  float c = target - begin;
  return c * Sin(t * (kPi * 0.5f)) + begin;
}

float MyTween::EaseInOutSine(float begin, float target, float t) {
  float c = target - begin;
  // Over a half turn the cosine goes from 1 to -1; it is 0 at t = 0.5, which gives half the
  // change.
  return -c * 0.5f * (Cos(kPi * t) - 1.0f) + begin;
}

// The exponential curves have no special end points: 2^-10 of the change stays at either end.
float MyTween::EaseInExpo(float begin, float target, float t) {
  float c = target - begin;
  // From 0 to 1024 the curve starts at 1, not 0, and ends at 1024.
  return c * Pow(2.0f, 10.0f * (t - 1.0f)) + begin;
}

float MyTween::EaseOutExpo(float begin, float target, float t) {
  float c = target - begin;
  return c * (-Pow(2.0f, -10.0f * t) + 1.0f) + begin;
}

float MyTween::EaseInOutExpo(float begin, float target, float t) {
  float c = target - begin;
  t *= 2.0f;
  if (t < 1.0f) return c * 0.5f * Pow(2.0f, 10.0f * (t - 1.0f)) + begin;
  t -= 1.0f;
  // Each half carries c / 2, so here the remainder is c / 2048 at either end.
  return c * 0.5f * (-Pow(2.0f, -10.0f * t) + 2.0f) + begin;
}

float MyTween::EaseInCirc(float begin, float target, float t) {
  float c = target - begin;
  // For t above 1 the root's argument is negative and the result is not a number.
  return -c * (Sqrt(1.0f - t * t) - 1.0f) + begin;
}

float MyTween::EaseOutCirc(float begin, float target, float t) {
  float c = target - begin;
  t -= 1.0f;
  return c * Sqrt(1.0f - t * t) + begin;
}

float MyTween::EaseInOutCirc(float begin, float target, float t) {
  float c = target - begin;
  t *= 2.0f;
  if (t < 1.0f) return -c * 0.5f * (Sqrt(1.0f - t * t) - 1.0f) + begin;
  t -= 2.0f;
  return c * 0.5f * (Sqrt(1.0f - t * t) + 1.0f) + begin;
}

float MyTween::Linear(float begin, float target, float t) { return begin + (target - begin) * plat::Clamp01(t); }

float MyTween::Spring(float begin, float target, float t) {
  t = plat::Clamp01(t);
  // The clamp above keeps u from going negative, which a power of 2.2 can't take. At t = 1, u is
  // 0, so the swing and the extra factor vanish and the curve ends on target.
  float u = 1.0f - t;
  t = (Sin(t * kPi * (0.2f + 2.5f * t * t * t)) * Pow(u, 2.2f) + t) * (1.0f + 1.2f * u);
  return begin + (target - begin) * t;
}

float MyTween::EaseOutBounce(float begin, float target, float t) {
  float c = target - begin;
  // Four parabolas of one steepness, 7.5625 = 2.75 squared, so the first reaches the target at t =
  // 1 / 2.75. Each later one is centred on its shift, and its added constant is its lowest point:
  // the second dips to 0.75 and is back at 0.25 + 0.75 = 1 where the third begins.
  if (t < 1.0f / 2.75f) return c * (7.5625f * t * t) + begin;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return c * (7.5625f * t * t + 0.75f) + begin;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return c * (7.5625f * t * t + 0.9375f) + begin;
  }
  t -= 2.625f / 2.75f;
  return c * (7.5625f * t * t + 0.984375f) + begin;
}

float MyTween::EaseInBounce(float begin, float target, float t) {
  float c = target - begin;
  // EaseOutBounce run backwards and taken from c. It is called with begin 0 because only the
  // offset is wanted here.
  return c - EaseOutBounce(0.0f, c, 1.0f - t) + begin;
}

float MyTween::EaseInOutBounce(float begin, float target, float t) {
  float c = target - begin;
  if (t < 0.5f) return EaseInBounce(0.0f, c, t * 2.0f) * 0.5f + begin;
  // The second half starts from c / 2 and adds half of a full bounce, so t = 1 gives c / 2 + c /
  // 2.
  return EaseOutBounce(0.0f, c, t * 2.0f - 1.0f) * 0.5f + c * 0.5f + begin;
}

float MyTween::EaseInBack(float begin, float target, float t) {
  float c = target - begin;
  return c * t * t * ((kBackS + 1.0f) * t - kBackS) + begin;
}

float MyTween::EaseOutBack(float begin, float target, float t) {
  float c = target - begin;
  t -= 1.0f;
  // At the start t is -1 and the bracket is -1 + 1 = 0; at the end t is 0 and it is 1. In between
  // it passes 1, so the value overshoots the target.
  return c * (t * t * ((kBackS + 1.0f) * t + kBackS) + 1.0f) + begin;
}

float MyTween::EaseInOutBack(float begin, float target, float t) {
  float c = target - begin;
  // Each half covers only half the change, so the constant is raised to about 2.595 to keep the
  // overshoot near 10% of the whole.
  float s = kBackS * 1.525f;
  t *= 2.0f;
  if (t < 1.0f) return c * 0.5f * (t * t * ((s + 1.0f) * t - s)) + begin;
  t -= 2.0f;
  return c * 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f) + begin;
}

// The elastic curves swing with period 0.3 and amplitude c, in all three forms.
float MyTween::EaseInElastic(float begin, float target, float t) {
  float c = target - begin;
  // The exact ends are returned directly: at t = 0 the formula would start about c / 2048 off
  // begin.
  if (t == 0.0f) return begin;
  if (t == 1.0f) return begin + c;
  float u = t - 1.0f;
  return -(c * Pow(2.0f, 10.0f * u) * ElasticSin(u)) + begin;
}

float MyTween::EaseOutElastic(float begin, float target, float t) {
  float c = target - begin;
  if (t == 0.0f) return begin;
  if (t == 1.0f) return begin + c;
  return c * Pow(2.0f, -10.0f * t) * ElasticSin(t) + c + begin;
}

float MyTween::EaseInOutElastic(float begin, float target, float t) {
  float c = target - begin;
  if (t == 0.0f) return begin;
  t *= 2.0f;
  // Tests the end after the doubling, so 2 stands for the original t = 1.
  if (t == 2.0f) return begin + c;
  float u = t - 1.0f;
  if (t < 1.0f) return -0.5f * (c * Pow(2.0f, 10.0f * u) * ElasticSin(u)) + begin;
  // Both formulas give c / 2 at u = 0, where ElasticSin is -1, so the halves join without a jump.
  return c * Pow(2.0f, -10.0f * u) * ElasticSin(u) * 0.5f + c + begin;
}

plat::Vec3 MyTween::EaseOutQuad(plat::Vec3 begin, plat::Vec3 target, float t) {
  // The axes share one progress value, so the point moves on a straight line from begin to target.
  return {EaseOutQuad(begin.x, target.x, t), EaseOutQuad(begin.y, target.y, t), EaseOutQuad(begin.z, target.z, t)};
}

float MyTween::Tween(TweenType type, float begin, float target, float t) {
  switch (type) {
    case TweenType::EaseInQuad: return EaseInQuad(begin, target, t);
    case TweenType::EaseOutQuad: return EaseOutQuad(begin, target, t);
    case TweenType::EaseInOutQuad: return EaseInOutQuad(begin, target, t);
    case TweenType::EaseInCubic: return EaseInCubic(begin, target, t);
    case TweenType::EaseOutCubic: return EaseOutCubic(begin, target, t);
    case TweenType::EaseInOutCubic: return EaseInOutCubic(begin, target, t);
    case TweenType::EaseInQuart: return EaseInQuart(begin, target, t);
    case TweenType::EaseOutQuart: return EaseOutQuart(begin, target, t);
    case TweenType::EaseInOutQuart: return EaseInOutQuart(begin, target, t);
    case TweenType::EaseInQuint: return EaseInQuint(begin, target, t);
    case TweenType::EaseOutQuint: return EaseOutQuint(begin, target, t);
    case TweenType::EaseInOutQuint: return EaseInOutQuint(begin, target, t);
    case TweenType::EaseInSine: return EaseInSine(begin, target, t);
    case TweenType::EaseOutSine: return EaseOutSine(begin, target, t);
    case TweenType::EaseInOutSine: return EaseInOutSine(begin, target, t);
    case TweenType::EaseInExpo: return EaseInExpo(begin, target, t);
    case TweenType::EaseOutExpo: return EaseOutExpo(begin, target, t);
    case TweenType::EaseInOutExpo: return EaseInOutExpo(begin, target, t);
    case TweenType::EaseInCirc: return EaseInCirc(begin, target, t);
    case TweenType::EaseOutCirc: return EaseOutCirc(begin, target, t);
    case TweenType::EaseInOutCirc: return EaseInOutCirc(begin, target, t);
    case TweenType::Linear: return Linear(begin, target, t);
    case TweenType::Spring: return Spring(begin, target, t);
    case TweenType::EaseInBounce: return EaseInBounce(begin, target, t);
    case TweenType::EaseOutBounce: return EaseOutBounce(begin, target, t);
    case TweenType::EaseInOutBounce: return EaseInOutBounce(begin, target, t);
    case TweenType::EaseInBack: return EaseInBack(begin, target, t);
    case TweenType::EaseOutBack: return EaseOutBack(begin, target, t);
    case TweenType::EaseInOutBack: return EaseInOutBack(begin, target, t);
    case TweenType::EaseInElastic: return EaseInElastic(begin, target, t);
    case TweenType::EaseOutElastic: return EaseOutElastic(begin, target, t);
    case TweenType::EaseInOutElastic: return EaseInOutElastic(begin, target, t);
  }
  // Reached only by a type value that has no case above; the result then stays at begin.
  plat::EngineLog::Error("tween mothod not specified");
  return begin;
}

// Progress outside 0 to 1 is clamped first, so 1.5 gives the curve's end value.
float MyTween::Tween01(TweenType type, float t) { return Tween(type, 0.0f, 1.0f, plat::Clamp01(t)); }

// The parameters are taken by value, so the routine keeps its own handler between frames.
plat::Routine MyTween::TimeTween01(float duringTime, bool useRealTime, TweenType type,
                                   std::function<void(float)> handler) {
  auto clockNow = [useRealTime] {
    plat::Clock& c = plat::Engine::Current().clock();
    return useRealTime ? c.realtimeSinceStartup() : c.time();
  };
  float start = clockNow();
  float end = start + duringTime;
  for (;;) {
    float now = clockNow();
    // With a duration of 0 or less this holds on the first pass, so the handler gets 1 at once and
    // the division below never sees a zero duration.
    if (now >= end) {
      // Passes 1 itself rather than the curve's end, so EaseOutExpo, which stops at 1023 / 1024,
      // still finishes at 1.
      if (handler) handler(1.0f);
      co_return;
    }
    // Started at 10 with a duration of 2, a clock of 10.5 gives progress 0.25. An empty handler is
    // skipped, but the routine still runs its full time.
    if (handler) handler(Tween(type, 0.0f, 1.0f, plat::Clamp01((now - start) / duringTime)));
    co_yield plat::NextFrame();
  }
}

plat::Routine MyTween::TimeTween01(TimeTween01Info info) {
  // A plain call, not a coroutine itself: it returns the other overload's routine, which takes
  // over the handler from this copy of info.
  return TimeTween01(info.duringTime, info.useRealTime, info.type, std::move(info.handler));
}

}  // namespace LocalUtils::Animations
