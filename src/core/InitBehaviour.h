#pragma once
// The boot object's scene lighting switches (lightmaps, over-exposure, display mode, highlight,
// intensity, exposure) as global shader keywords and values, and the device settings read from
// the configuration at start-up (fixed step, frame rate, memory saving, enemy pre-creation counts,
// battle music volume).
#include <cstdint>

#include "core/Singleton.h"

class InitBehaviour : public SingletonBehaviour<InitBehaviour> {
 public:
  bool LightmapOn() const { return lightmapOn; }
  // Always applied: "LM_ON" on and "LM_OFF" off, or the reverse.
  void LightmapOn(bool on);
  bool Overexpose() const { return overexpose; }
  // Ignored when unchanged; otherwise switches "OVEREXPOSE_ON" / "OVEREXPOSE_OFF".
  void Overexpose(bool on);
  bool Highlight() const { return highlight; }
  void Highlight(bool on);
  bool ShowMode() const { return showMode; }
  // Always applied: display mode ("SHOWMODE_ON", the display quality preset) or battle mode
  // ("SHOWMODE_OFF", the battle quality preset).
  void ShowMode(bool on);
  float Intensity() const { return intensity; }
  // When changed: the global shader value "_Intensity".
  void Intensity(float v);
  float ExposeFactor() const { return exposeFactor; }
  // When changed: the global shader value "_Expose".
  void ExposeFactor(float v);

  float InitFixedDeltaTime() const { return fixedDeltaTime; }
  bool NeedSaveMem() const { return needSaveMem; }
  float BatMusicVolume() const { return batMusicVolume; }
  int32_t PreCacheEnemySoldierCnt() const { return preCacheEnemySoldierCnt; }
  int32_t PreCacheEnemyBossCnt() const { return preCacheEnemyBossCnt; }

  // The boot-time fixed step: the live instance's, else the engine's own record of it.
  static float BootFixedDeltaTime();
  // Whether the device must save memory; false while there is no instance.
  static bool DeviceNeedsSaveMem();

 protected:
  void AfterAwake() override;

 private:
  float intensity = 0;
  float exposeFactor = 0;
  float fixedDeltaTime = 0;
  bool showMode = false;
  bool highlight = false;
  bool overexpose = false;
  bool lightmapOn = false;
  int32_t preCacheEnemyBossCnt = 0;
  int32_t preCacheEnemySoldierCnt = 0;
  bool needSaveMem = false;
  float batMusicVolume = 0;
};
