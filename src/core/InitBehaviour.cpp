/*
 * Brings the shader switches, clock and device settings to a known state in AfterAwake, then lets
 * the setters change them one at a time. The fields mirror what was last sent to the shader
 * globals, and some setters use them to skip unchanged values. The configuration is read last, so
 * a bad key cannot stop the lighting set-up.
 */
#include "core/InitBehaviour.h"

#include "core/ConfigValue.h"
#include "core/QualityManager.h"
#include "core/ResDelegate.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Graphics.h"

namespace {

// Keeps the pair exclusive: one keyword is enabled and the other disabled on each call.
void Switch(const char* on, const char* off, bool value) {
  auto& g = plat::ShaderGlobals::Current();
  if (value) {
    g.EnableKeyword(on);
    g.DisableKeyword(off);
  } else {
    g.EnableKeyword(off);
    g.DisableKeyword(on);
  }
}

}  // namespace

void InitBehaviour::AfterAwake() {
  QualityManager::SetShowQuality();
  plat::Clock& clock = plat::Engine::Current().clock();
  fixedDeltaTime = clock.bootFixedDeltaTime();
  clock.SetTargetFrameRate(30);
  clock.SetVSyncCount(0);

  LightmapOn(!QualityManager::NoLightmap());
  // Set directly, not through Overexpose(false): the field already starts false, so the setter
  // would return early and leave both keywords unsent.
  overexpose = false;
  Switch("OVEREXPOSE_ON", "OVEREXPOSE_OFF", false);
  showMode = false;
  Switch("SHOWMODE_ON", "SHOWMODE_OFF", false);
  highlight = false;
  Switch("HIGHLIGHT_ON", "HIGHLIGHT_OFF", false);
  // The field starts at 0, so 1 counts as a change and reaches the shader.
  Intensity(1);
  ExposeFactor(1);

  // Each key is required; a missing or mistyped one stops the reading there (logged).
  auto config = ResDelegate::Config();
  const ConfigDict* c = config.get();
  auto boss = LoadRequiredConfigValue<int32_t>(c, "PreCacheBossCnt");
  if (!boss) return;
  preCacheEnemyBossCnt = *boss;
  auto soldiers = LoadRequiredConfigValue<int32_t>(c, "PreCacheCnt");
  // Values read before a failing key stay. If PreCacheCnt is missing, the boss count is set, while
  // the soldier count, needSaveMem and the volume keep their defaults.
  if (!soldiers) return;
  preCacheEnemySoldierCnt = *soldiers;
  auto minMem = LoadRequiredConfigValue<int32_t>(c, "minClearMemSize");
  if (!minMem) return;
  // Strictly less: with a minimum of 1000, a size of 999 needs saving and 1000 does not.
  needSaveMem = plat::DeviceInfo::Current().systemMemorySize < *minMem;
  auto volume = LoadRequiredConfigValue<double>(c, "battleMusicVolume");
  if (!volume) return;
  batMusicVolume = static_cast<float>(*volume);
}

void InitBehaviour::LightmapOn(bool on) {
  lightmapOn = on;
  Switch("LM_ON", "LM_OFF", on);
}

void InitBehaviour::Overexpose(bool on) {
  if (overexpose == on) return;
  overexpose = on;
  Switch("OVEREXPOSE_ON", "OVEREXPOSE_OFF", on);
}

void InitBehaviour::Highlight(bool on) {
  if (highlight == on) return;
  highlight = on;
  Switch("HIGHLIGHT_ON", "HIGHLIGHT_OFF", on);
}

void InitBehaviour::ShowMode(bool on) {
  showMode = on;
  Switch("SHOWMODE_ON", "SHOWMODE_OFF", on);
  if (on)
    QualityManager::SetShowQuality();
  else
    QualityManager::SetBattleQuality();
}

void InitBehaviour::Intensity(float v) {
  if (intensity == v) return;
  intensity = v;
  plat::ShaderGlobals::Current().SetGlobalFloat("_Intensity", v);
}

void InitBehaviour::ExposeFactor(float v) {
  if (exposeFactor == v) return;
  exposeFactor = v;
  plat::ShaderGlobals::Current().SetGlobalFloat("_Expose", v);
}

float InitBehaviour::BootFixedDeltaTime() {
  if (InitBehaviour* b = instance()) return b->InitFixedDeltaTime();
  return plat::Engine::Current().clock().bootFixedDeltaTime();
}

bool InitBehaviour::DeviceNeedsSaveMem() {
  InitBehaviour* b = instance();
  return b && b->NeedSaveMem();
}
