#pragma once
// Easing curves (Penner's equations over a duration of 1, single precision) and the timed tween
// task that feeds eased values from 0 to 1 to a handler.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace LocalUtils::Animations {

struct TimeTween01Info;

class MyTween {
 public:
  // The curve kinds. The member names are also the table format: game-data tables name curves by them.
  enum class TweenType : int32_t {
    EaseInQuad = 0,
    EaseOutQuad = 1,
    EaseInOutQuad = 2,
    EaseInCubic = 3,
    EaseOutCubic = 4,
    EaseInOutCubic = 5,
    EaseInQuart = 6,
    EaseOutQuart = 7,
    EaseInOutQuart = 8,
    EaseInQuint = 9,
    EaseOutQuint = 10,
    EaseInOutQuint = 11,
    EaseInSine = 12,
    EaseOutSine = 13,
    EaseInOutSine = 14,
    EaseInExpo = 15,
    EaseOutExpo = 16,
    EaseInOutExpo = 17,
    EaseInCirc = 18,
    EaseOutCirc = 19,
    EaseInOutCirc = 20,
    Linear = 21,
    Spring = 22,
    EaseInBounce = 23,
    EaseOutBounce = 24,
    EaseInOutBounce = 25,
    EaseInBack = 26,
    EaseOutBack = 27,
    EaseInOutBack = 28,
    EaseInElastic = 29,
    EaseOutElastic = 30,
    EaseInOutElastic = 31,
  };
  static constexpr int kTypeCount = 32;
  // Member names by value, for the table reader that turns a cell's text into a member.
  static constexpr std::array<std::string_view, kTypeCount> kTypeNames = {
      "EaseInQuad",    "EaseOutQuad",    "EaseInOutQuad",    "EaseInCubic",    "EaseOutCubic",   "EaseInOutCubic",
      "EaseInQuart",   "EaseOutQuart",   "EaseInOutQuart",   "EaseInQuint",    "EaseOutQuint",   "EaseInOutQuint",
      "EaseInSine",    "EaseOutSine",    "EaseInOutSine",    "EaseInExpo",     "EaseOutExpo",    "EaseInOutExpo",
      "EaseInCirc",    "EaseOutCirc",    "EaseInOutCirc",    "Linear",         "Spring",         "EaseInBounce",
      "EaseOutBounce", "EaseInOutBounce", "EaseInBack",      "EaseOutBack",    "EaseInOutBack",  "EaseInElastic",
      "EaseOutElastic", "EaseInOutElastic"};

  // One function per curve: from begin to target at t. t is not clamped (values outside 0..1
  // extrapolate the formula) except by Linear and Spring.
  static float EaseInQuad(float begin, float target, float t);
  static float EaseOutQuad(float begin, float target, float t);
  static float EaseInOutQuad(float begin, float target, float t);
  static float EaseInCubic(float begin, float target, float t);
  static float EaseOutCubic(float begin, float target, float t);
  static float EaseInOutCubic(float begin, float target, float t);
  static float EaseInQuart(float begin, float target, float t);
  static float EaseOutQuart(float begin, float target, float t);
  static float EaseInOutQuart(float begin, float target, float t);
  static float EaseInQuint(float begin, float target, float t);
  static float EaseOutQuint(float begin, float target, float t);
  static float EaseInOutQuint(float begin, float target, float t);
  static float EaseInSine(float begin, float target, float t);
  static float EaseOutSine(float begin, float target, float t);
  static float EaseInOutSine(float begin, float target, float t);
  static float EaseInExpo(float begin, float target, float t);
  static float EaseOutExpo(float begin, float target, float t);
  static float EaseInOutExpo(float begin, float target, float t);
  static float EaseInCirc(float begin, float target, float t);
  static float EaseOutCirc(float begin, float target, float t);
  static float EaseInOutCirc(float begin, float target, float t);
  static float Linear(float begin, float target, float t);
  static float Spring(float begin, float target, float t);
  static float EaseInBounce(float begin, float target, float t);
  static float EaseOutBounce(float begin, float target, float t);
  static float EaseInOutBounce(float begin, float target, float t);
  static float EaseInBack(float begin, float target, float t);
  static float EaseOutBack(float begin, float target, float t);
  static float EaseInOutBack(float begin, float target, float t);
  static float EaseInElastic(float begin, float target, float t);
  static float EaseOutElastic(float begin, float target, float t);
  static float EaseInOutElastic(float begin, float target, float t);
  // The out-quad curve on each component of a 3D vector.
  static plat::Vec3 EaseOutQuad(plat::Vec3 begin, plat::Vec3 target, float t);

  // The curve of the type; a type outside 0..31 logs "tween mothod not specified" and gives begin.
  static float Tween(TweenType type, float begin, float target, float t);
  // Tween(type, 0, 1, t) with t clamped to 0..1 first.
  static float Tween01(TweenType type, float t);

  // The timed tween task; the caller runs it on a component's routines. From its first step on it
  // calls handler with the eased share of duringTime that has passed (real time since start-up when
  // useRealTime, else game time), once a frame, and finally with exactly 1.
  static plat::Routine TimeTween01(float duringTime, bool useRealTime, TweenType type,
                                   std::function<void(float)> handler);
  static plat::Routine TimeTween01(TimeTween01Info info);
};

// The arguments of a timed tween.
struct TimeTween01Info {
  TimeTween01Info(float duringTime, bool useRealTime, MyTween::TweenType type, std::function<void(float)> handler)
      : duringTime(duringTime), useRealTime(useRealTime), type(type), handler(std::move(handler)) {}
  float duringTime;
  bool useRealTime;
  MyTween::TweenType type;
  std::function<void(float)> handler;
};

}  // namespace LocalUtils::Animations
