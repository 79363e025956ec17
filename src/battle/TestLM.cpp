/*
 * Prepares global shader state, scene and lightmaps in one pass on the first frame; only the
 * batching depends on finding a child object.
 */
#include "battle/TestLM.h"

#include <string>
#include <vector>

#include "core/LightmapWrapper.h"
#include "core/ResDelegate.h"
#include "platform/engine/Log.h"
#include "platform/media/Graphics.h"

void TestLM::FirstFrame() {
  auto& shader = plat::ShaderGlobals::Current();
  for (const char* off : {"LM_OFF", "OVEREXPOSE_ON", "HIGHLIGHT_ON", "SHOW_MODE_ON"}) shader.DisableKeyword(off);
  for (const char* on : {"LM_ON", "OVEREXPOSE_OFF", "HIGHLIGHT_OFF", "SHOW_MODE_OFF"}) shader.EnableKeyword(on);
  scene = ResDelegate::createObject ? ResDelegate::createObject(kScene, true, nullptr) : nullptr;
  // Binding comes before the scene check, so the lightmaps are bound even when the scene could not
  // be made.
  LightmapWrapper::Bind(std::vector<std::string>{kLightmap1, kLightmap2});
  if (!scene) {
    plat::EngineLog::Error(std::string("TestLM: no scene ") + kScene);
    return;
  }
  // A scene without "combine" simply stays unbatched.
  if (plat::SceneObject* combine = scene->FindDeep("combine")) plat::StaticBatching::Current().Combine(combine);
}
