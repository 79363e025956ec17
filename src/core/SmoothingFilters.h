#pragma once
// Smoothing filters for jittery per-frame values: moving averages over the last few values, and
// frame-time low-pass filters for vectors and rotations.
#include <deque>

#include "platform/engine/Math.h"

namespace LocalUtils::AdditionalMath {

class IFilter {
 public:
  virtual ~IFilter() = default;
  virtual void Clear() = 0;
};

class IVec3TimeFilter : public IFilter {
 public:
  virtual plat::Vec3 TimeLowPass(plat::Vec3 target, float t) = 0;
};

class IQuaterionTimeFilter : public IFilter {
 public:
  virtual plat::Quat TimeLowPass(plat::Quat target, float maxDeltaAngle, float t) = 0;
};

// Moving average over the last maxCnt values. The running sum is kept, never recomputed; Clear and
// Prewarm reset it. A window below 1 counts as a window of 1.
template <class T>
class MeanFilter : public IFilter {
 public:
  explicit MeanFilter(int cnt) : maxCnt(cnt < 1 ? 1 : cnt) {}
  // Adds x (dropping the oldest value when the window is full) and returns the mean of the window.
  T Filter(T x) {
    if (static_cast<int>(his.size()) >= maxCnt) {
      acc -= his.front();
      his.pop_front();
    }
    his.push_back(x);
    acc += x;
    return acc / static_cast<float>(his.size());
  }
  // Fills the window with maxCnt copies of x.
  void Prewarm(T x) {
    Clear();
    for (int i = 0; i < maxCnt; ++i) {
      his.push_back(x);
      acc += x;
    }
  }
  void Clear() override {
    his.clear();
    acc = T{};
  }

  std::deque<T> his;
  int maxCnt;

 protected:
  T acc{};
};

class FloatMeanFilter : public MeanFilter<float> {
 public:
  explicit FloatMeanFilter(int cnt) : MeanFilter(cnt) {}
  float accFloat() const { return acc; }
};

class Vec2MeanFilter : public MeanFilter<plat::Vec2> {
 public:
  explicit Vec2MeanFilter(int cnt) : MeanFilter(cnt) {}
  plat::Vec2 accVec() const { return acc; }
};

class Vec3MeanFilter : public MeanFilter<plat::Vec3> {
 public:
  explicit Vec3MeanFilter(int cnt) : MeanFilter(cnt) {}
  using MeanFilter::Prewarm;
  // A newSize above 0 re-sizes the window first.
  void Prewarm(plat::Vec3 x, int newSize) {
    if (newSize > 0) maxCnt = newSize;
    Prewarm(x);
  }
  plat::Vec3 accVec() const { return acc; }
};

// Follows its target by clamp01(frame time × speed) of the way each call; the first call after
// creation or Clear takes the target as it is.
class Vec3Filter : public IVec3TimeFilter {
 public:
  plat::Vec3 TimeLowPass(plat::Vec3 target, float speed) override;
  void Clear() override { inited = false; }
  plat::Vec3 cache;
  bool inited = false;
};

// The same for rotations by spherical interpolation; a target more than maxDeltaAngle degrees away
// (when maxDeltaAngle > 0) is taken at once.
class QuaternionFilter : public IQuaterionTimeFilter {
 public:
  plat::Quat TimeLowPass(plat::Quat target, float maxDeltaAngle, float speed) override;
  void Clear() override { inited = false; }
  plat::Quat cache;
  bool inited = false;
};

}  // namespace LocalUtils::AdditionalMath
