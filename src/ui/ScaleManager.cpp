/*
 * Compares the screen with the design size. Attach computes the scale through Init and publishes
 * it, and a later change of screen size reaches it only when Init runs again, whereas the rates
 * read the screen at each call.
 */
#include "ui/ScaleManager.h"

#include <algorithm>

#include "core/GlobalDelegate.h"
#include "platform/engine/Screen.h"

float ScaleManager::Width() {
  const plat::Screen& s = plat::Screen::Current();
  return static_cast<float>(std::max(s.width(), s.height()));
}

float ScaleManager::Height() {
  const plat::Screen& s = plat::Screen::Current();
  return static_cast<float>(std::min(s.width(), s.height()));
}

// The smaller ratio lets the whole design fit: 1920 x 1200 gives min(1.5, 1.667) = 1.5.
void ScaleManager::Init() { scale = std::min(Width() / DesignWidth, Height() / DesignHeight); }

float ScaleManager::XRate() const { return Width() / DesignWidth; }
float ScaleManager::YRate() const { return Height() / DesignHeight; }

float ScaleManager::CamFieldOfViewScall() const {
  // A 2400 x 1080 screen gives 2.222 / 1.778 = 1.25.
  const float a = Width() / Height(), d = DesignWidth / DesignHeight;
  return a >= d ? a / d : 1;
}

float ScaleManager::CaculateLessScaleOfDesignFieldOfView() const {
  const float a = Width() / Height(), d = DesignWidth / DesignHeight;
  return a < d ? a / d : 1;
}

float ScaleManager::XOffset() {
  if (_xOffset > 0) return _xOffset;
  _xOffset = Width() / DesignWidth;
  return _xOffset;
}

ScaleManager* ScaleManager::Attach(plat::SceneObject* obj) {
  if (!obj) return nullptr;
  auto* m = obj->GetOrAddComponent<ScaleManager>();
  m->DesignWidth = 1280;
  m->DesignHeight = 720;
  m->Init();
  // The instance is looked up at each call, so the hook answers 1 when there is no manager.
  GlobalDelegate::getPixelScale = [] {
    ScaleManager* s = ScaleManager::instance();
    return s ? s->Scale() : 1.0f;
  };
  return m;
}
