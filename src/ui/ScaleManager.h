#pragma once
// The screen-fitting figures against the design size (1280 x 720): the one owner of the design
// scale. The screen's larger side counts as its width and the smaller as its height, so that the
// figures are those of landscape whatever orientation the device reports.
#include "core/Singleton.h"

class ScaleManager : public SingletonBehaviour<ScaleManager> {
 public:
  static constexpr const char* kObjectName = "ScaleManager";

  // ---- fields, in order ----
  float scale = 1;
  float DesignWidth = 1280;
  float DesignHeight = 720;
  float _xOffset = 0;

  // scale = min(width / DesignWidth, height / DesignHeight).
  void Init();
  float Scale() const { return scale; }
  float XRate() const;
  float YRate() const;
  // With a = width / height and d = DesignWidth / DesignHeight: a / d when a >= d, else 1.
  float CamFieldOfViewScall() const;
  // a / d when a < d, else 1.
  float CaculateLessScaleOfDesignFieldOfView() const;
  // width / DesignWidth, computed on first use and kept.
  float XOffset();

  // Adds the manager to the object "ScaleManager" (made at start-up), sets the design size, runs
  // Init and points GlobalDelegate::getPixelScale at Scale.
  static ScaleManager* Attach(plat::SceneObject* obj);

 private:
  static float Width();
  static float Height();
};
