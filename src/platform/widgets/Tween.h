#pragma once
// Tweens move a value from `from` to `to` over `duration` seconds while the component is enabled:
// on real time (ignoreTimeScale, the default: they go on while the game is paused) or on game time
// (they stop at time scale 0). A Once tween disables itself at its end and runs its finish
// notifications once; Loop starts over; PingPong goes back and forth and never finishes.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/AnimationCurve.h"
#include "platform/widgets/Notification.h"

namespace plat::ui {

class Tweener : public Component {
 public:
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
  enum class Style { Once, Loop, PingPong };

  Tweener();

  Method method = Method::Linear;
  Style style = Style::Once;
  // Applied to the eased factor; the default is the straight line from (0, 0) to (1, 1).
  AnimationCurve animationCurve;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  NotificationList onFinished;

  // A function, or a method name sent to a component or object (its message handler), that runs
  // when a pass ends.
  void AddOnFinished(std::function<void()> fn) { onFinished.Add(std::move(fn)); }
  void AddOnFinished(Component* target, std::string method) { onFinished.Add(Notification::Message(target, std::move(method))); }
  void AddOnFinished(SceneObject* target, std::string method) { onFinished.Add(Notification::Message(target, std::move(method))); }

  float tweenFactor() const { return factor_; }
  void SetTweenFactor(float f) { factor_ = Clamp01(f); }
  // 1 forward, -1 backward.
  int direction() const { return amountPerDelta_ < 0 ? -1 : 1; }
  // Factor change per second, signed by direction.
  float amountPerDelta();

  // Starts a pass forward (towards `to`) or backward, enabling the component.
  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Plays in the other direction from where it is.
  void Toggle();
  // Back to the start of the current direction, shown at once.
  void ResetToBeginning();
  // Shows the tween at a factor.
  void Sample(float factor, bool isFinished);

  void EveryFrame() override;
  void OnDisable() override { started_ = false; }

 protected:
  // Applies the eased value (0 at `from`, 1 at `to`; curves may overshoot).
  virtual void OnUpdate(float value, bool isFinished) = 0;

 private:
  float factor_ = 0;
  float amountPerDelta_ = 1000;
  float durationSeen_ = 0;
  bool started_ = false;
  double startTime_ = 0;
};

class TweenPosition : public Tweener {
 public:
  Vec3 from{};
  Vec3 to{};
  Vec3 value() const;
  void SetValue(Vec3 v);

 protected:
  void OnUpdate(float value, bool isFinished) override;
};

class TweenScale : public Tweener {
 public:
  Vec3 from{1, 1, 1};
  Vec3 to{1, 1, 1};

 protected:
  void OnUpdate(float value, bool isFinished) override;
};

// Fades the widget on its object, or else the panel on its object.
class TweenAlpha : public Tweener {
 public:
  float from = 1;
  float to = 1;
  float value() const;
  void SetValue(float a);

 protected:
  void OnUpdate(float value, bool isFinished) override;
};

}  // namespace plat::ui
