/*
 * Fits the logo content to the screen once, then counts frames to start the game scene load.
 */
#include "login/LogoScript.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Sprite.h"

void LogoScript::FirstFrame() {
  if (plat::SceneObject* s = slider.get()) s->SetActive(false);
  if (plat::SceneObject* a = alert.get()) a->SetActive(false);
  const plat::Screen& screen = plat::Screen::Current();
  xscale = static_cast<float>(screen.width()) / DesignWidth;
  yscale = static_cast<float>(screen.height()) / DesignHeight;
  scale = std::min(xscale, yscale);
  sceneObject()->SetLocalScale({scale, scale, scale});
  if (plat::ui::Sprite* bg = background.get()) {
    // The background's scale multiplies the content's, so the content's is divided out. On 1920 x
    // 960 the ratios are 2 and 1.5: the content gets 1.5, the background 2 / 1.5, together 2.
    const float fill = std::max(xscale, yscale) / scale;
    bg->sceneObject()->SetLocalScale({fill, fill, 1});
  }
}

void LogoScript::EveryFrame() {
  ++count;
  // The flag keeps later frames from loading the scene again.
  if (count >= 2 && !isLoadScene) {
    isLoadScene = true;
    plat::Engine::Current().scene().Load(kGameScene);
  }
}
