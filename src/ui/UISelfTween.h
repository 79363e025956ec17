#pragma once
// A widget that flies into its designed place: it remembers its local position in the asset,
// starts one design screen away (above, below, left, right) or where it is, and comes back along an
// easing curve, a Once pass optionally ending with a small scale pulse (the quake). Windows switch
// their self tweens off when set up and play them forward each time they are shown.
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/widgets/AnimationCurve.h"
#include "ui/UIManager.h"
#include "ui/UISelfTweenBase.h"

class UISelfTween : public UISelfTweenBase, public ISelfTween {
 public:
  enum class Method : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
  enum class DeparturePos : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
  enum class Style : int32_t { Once = 0, Loop = 1, PingPong = 2 };

  UISelfTween();

  // ---- fields, in order ----
  Method method = Method::Linear;
  DeparturePos InitialPosition = DeparturePos::None;
  Style style = Style::Once;
  float delay = 0;
  float duration = 0.3f;
  plat::Vec3 from_Position{};
  plat::Vec3 to_Position{};
  plat::ui::AnimationCurve PostionCurve;
  bool hasQuake = false;
  float quakeTime = 0.1f;
  float quakeScale = 1.05f;
  plat::ui::AnimationCurve ScaleCurve;
  bool ignoreTimeScale = true;
  bool steeperCurves = false;
  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;
  float timer = 0;
  int32_t cnt = 0;
  bool play = false;

  void Play(bool forward) override;
  void Play() { Play(true); }
  void PlayForward() override { Play(true); }
  void PlayReverse() { Play(false); }
  // The window base's switch-off before the window is shown.
  void SwitchOff() override { SetEnabled(false); }
  void Init();
  void Reset();
  void InitPosition();

  float tweenFactor() const { return mFactor; }
  void setTweenFactor(float f);
  float direction() const { return mAmountPerDelta < 0 ? -1.0f : 1.0f; }
  float amountPerDelta();
  plat::Vec3 value_Position() const;
  void setValue_Position(plat::Vec3 p);
  plat::Vec3 value_Scale() const;
  void setValue_Scale(plat::Vec3 s);

  // The eased value of a factor by method (before the position curve).
  float Ease(float f) const;
  // The bounce: 7.5685 v² on the first segment.
  static float Bounce(float v);
  // Eases f and places the widget between from_Position and to_Position.
  void Sample(float f);

  void SetUp() override;
  void FirstFrame() override;
  void OnDisable() override { mStarted = false; }
  void EveryFrame() override;
};
