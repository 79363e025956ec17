#pragma once
// A curve through keys, each with a value and incoming and outgoing slopes, joined by cubic Hermite
// segments; before the first key and after the last it holds their values.
#include <vector>

namespace plat::ui {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Keys are kept in time order.
  void AddKey(Keyframe k);
  // 0 without keys.
  float Evaluate(float t) const;
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace plat::ui
