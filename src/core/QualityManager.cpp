/*
 * Chooses a graphics level, expands it into effect switches and lowers it while battles run too
 * slowly. S() builds the shared state on first use through Load, which takes the stored level or
 * else estimates one from the device and creates the probe. DetectOnUpdate advances the probe
 * frame by frame, and ClearDetectState, at the end of a battle, either restarts it or stores the
 * averaged level and drops it. The level and the switches are separate: ReloadQualityVars changes
 * only the switches.
 */
#include "core/QualityManager.h"

#include <string>

#include "core/ConfigValue.h"
#include "core/DataUtils.h"
#include "core/Format.h"
#include "core/LocalPrefs.h"
#include "core/NimblyMusicSetting.h"
#include "core/PausableFPSDetector.h"
#include "core/ResDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Paths.h"
#include "platform/media/DeviceInfo.h"
#include "platform/media/Graphics.h"

struct QualityManager::State {
  float DETECT_WAIT_SEC = 0;
  float DETECT_COUNT_SEC = 0;
  float DETECT_TARGET_FPS = 0;
  DetectState detectState = DetectState::Start;
  float timeFlag = 0;
  int32_t gLevel = 0;
  // Holds a value only while the level is still being probed; DetectOnUpdate and ClearDetectState
  // do nothing without it.
  std::optional<LocalUtils::PausableFPSDetector> fps;
  // The number of battles whose probe settled and, below, the sum of the levels they settled on;
  // their mean becomes the stored level.
  int32_t detectedBattleCnt = 0;
  int32_t detectedSumGLevel = 0;
  // The device's estimate, kept so that an unfinished probe can start again from it.
  int32_t defGLevel = 0;
  int32_t maxGraphicLevel = 0;
  bool hitFx = false, soulFx = false, starFx = false, weaponFx = false, hudText = false, waterFx = false, fogFx = false,
       actorShadow = false, actorRenderQueue = false, fullQiFx = false, hasLightmap = false;
};

namespace {

float RealNow() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

// A whole-number configuration value stored as a float; a missing or mistyped key keeps 0 (logged).
float ConfigSeconds(const ConfigDict* config, const char* key) {
  auto v = LoadRequiredConfigValue<int32_t>(config, key);
  return v ? static_cast<float>(*v) : 0.0f;
}

}  // namespace

std::unique_ptr<QualityManager::State> QualityManager::state_;

void QualityManager::Reset() { state_.reset(); }

void QualityManager::Init() { S(); }

QualityManager::State& QualityManager::Load() {
  // The state must be in place before the rest of the loading: ComputeDefaultGLevel and
  // ReloadQualityVars reach it through S(), which would call Load again while state_ is null.
  state_ = std::make_unique<State>();
  State& s = *state_;
  auto config = ResDelegate::Config();
  // Read before the level is chosen, since ComputeDefaultGLevel derives its result from it.
  if (auto v = LoadRequiredConfigValue<int32_t>(config.get(), "maxGraphicLevel")) s.maxGraphicLevel = *v;
  s.DETECT_WAIT_SEC = ConfigSeconds(config.get(), "waitSec");
  s.DETECT_COUNT_SEC = ConfigSeconds(config.get(), "countSec");
  s.DETECT_TARGET_FPS = ConfigSeconds(config.get(), "targetFPS");

  // -1 stands for "nothing stored"; real levels start at 0. Only this case creates the probe, so a
  // stored level is never measured again.
  s.gLevel = LocalPrefs::GetInt(QualityLevelKey, -1);
  if (s.gLevel == -1) {
    s.fps.emplace();
    s.defGLevel = ComputeDefaultGLevel();
    s.gLevel = s.defGLevel;
  } else {
    plat::EngineLog::Info("loaded gLevel = " + std::to_string(s.gLevel));
  }
  plat::ShaderGlobals::Current().WarmupAllShaders();
  ReloadQualityVars(s.gLevel);
  // The settings panel's choice survives a restart: its switches apply over the level's own,
  // leaving the level and the probe as they are.
  if (NimblyMusicSetting::HasStoredQuality()) ReloadQualityVars(NimblyMusicSetting::NimblyQuality());
  return s;
}

int32_t QualityManager::GLevel() { return S().gLevel; }
bool QualityManager::HitFx() { return S().hitFx; }
bool QualityManager::SoulFx() { return S().soulFx; }
bool QualityManager::StarFx() { return S().starFx; }
bool QualityManager::WeaponFx() { return S().weaponFx; }
bool QualityManager::HudText() { return S().hudText; }
bool QualityManager::WaterFx() { return S().waterFx; }
bool QualityManager::FogFx() { return S().fogFx; }
bool QualityManager::ActorShadow() { return S().actorShadow; }
bool QualityManager::ActorRenderQueue() { return S().actorRenderQueue; }
bool QualityManager::FullQiFx() { return S().fullQiFx; }
bool QualityManager::NoLightmap() { return !S().hasLightmap; }
QualityManager::DetectState QualityManager::detectState() { return S().detectState; }
bool QualityManager::probing() { return S().fps.has_value(); }
int32_t QualityManager::defGLevel() { return S().defGLevel; }
int32_t QualityManager::maxGraphicLevel() { return S().maxGraphicLevel; }
int32_t QualityManager::detectedBattleCnt() { return S().detectedBattleCnt; }

void QualityManager::ReloadQualityVars(int32_t gLevel) {
  State& s = S();
  std::string key = std::to_string(gLevel);
  // With the slot empty there is no row either, so the error below is logged and the switches keep
  // their values.
  auto row = ResDelegate::getRowAll ? ResDelegate::getRowAll(MatrixTable, key) : ResDelegate::Cells();
  if (!row) {
    plat::EngineLog::Error(std::string(MatrixTable) + " has no row for graphics level " + key);
  } else {
    // The order here is the column order of the table: the first cell drives hitFx, the last
    // hasLightmap. Moving an entry makes a cell control a different effect.
    bool* switches[] = {&s.hitFx,     &s.soulFx,      &s.starFx,           &s.weaponFx, &s.hudText,    &s.waterFx,
                        &s.fogFx,     &s.actorShadow, &s.actorRenderQueue, &s.fullQiFx, &s.hasLightmap};
    const size_t n = std::size(switches);
    // The last column is optional, so ten cells pass without the warning and nine do not.
    if (row->size() < n - 1)
      plat::EngineLog::Warning(std::string(MatrixTable) + " row " + key + " has " + std::to_string(row->size()) +
                               " cells; the switches past them keep their values");
    // A row of ten cells leaves the lightmap switch as it was.
    for (size_t i = 0; i < n && i < row->size(); ++i) *switches[i] = LocalUtils::Utils::TryParse((*row)[i], int32_t{0}) > 0;
  }
  // Runs after a missing row too, so the shader keywords match fogFx in every case.
  ResetFog();
}

// Sets both keywords each time, so that switching fog over never leaves the previous one enabled
// beside the new one.
void QualityManager::ResetFog() {
  auto& g = plat::ShaderGlobals::Current();
  if (S().fogFx) {
    g.EnableKeyword("FOG_ON");
    g.DisableKeyword("FOG_OFF");
  } else {
    g.EnableKeyword("FOG_OFF");
    g.DisableKeyword("FOG_ON");
  }
}

int32_t QualityManager::ComputeDefaultGLevel() {
  State& s = S();
  auto& d = plat::DeviceInfo::Current();
  plat::RuntimePlatform p = plat::Paths::Platform();
  int32_t level;
  if (p == plat::RuntimePlatform::MacEditor || p == plat::RuntimePlatform::WindowsEditor ||
      p == plat::RuntimePlatform::LinuxEditor || p == plat::RuntimePlatform::IPhonePlayer) {
    level = s.maxGraphicLevel;
  } else if (p == plat::RuntimePlatform::WindowsStoreArm) {
    level = 0;
  } else if (d.processorCount < 4 || d.systemMemorySize < 1501) {
    // One step below the top, but not below 0: a top level of 3 gives 2, and a top level of 0
    // stays 0.
    level = s.maxGraphicLevel - 1 < 0 ? 0 : s.maxGraphicLevel - 1;
  } else {
    level = s.maxGraphicLevel;
  }
  plat::EngineLog::Info("SystemInfo = " + d.graphicsDeviceName + "," + std::to_string(d.graphicsPixelFillrate) + "," +
                        std::to_string(d.graphicsMemorySize) + "," + std::to_string(d.processorCount) + "," +
                        std::to_string(d.systemMemorySize) + "," + std::to_string(level));
  return level;
}

void QualityManager::SetBattleQuality() {
  // Battles use presets 0 and 1: levels 0 and 1 give preset 0, level 2 and up give preset 1.
  plat::QualitySettings::Current().SetQualityLevel(S().gLevel > 1 ? 1 : 0, false);
}

void QualityManager::SetShowQuality() {
  // Display scenes use presets 2 and 3; only level 0 gets the lower one.
  plat::QualitySettings::Current().SetQualityLevel(S().gLevel != 0 ? 3 : 2, false);
}

// The argument picks the switches only, while SetBattleQuality reads the level from the state. A
// caller therefore stores the new level in gLevel first, as both callers here do.
void QualityManager::ResetBattleGraphicLevel(int32_t gLevel) {
  ReloadQualityVars(gLevel);
  SetBattleQuality();
}

// The probe goes from Start through Wait to Compute, and each lowering sends it back to Start for
// a new wait and measurement. With a target of 25, level 2 measured at 20 drops to level 1; if
// that then measures 30, level 1 is recorded and the probe rests until the battle ends.
void QualityManager::DetectOnUpdate() {
  State& s = S();
  if (!s.fps || s.detectState == DetectState::Detected) return;
  switch (s.detectState) {
    case DetectState::Start:
      // The wait is measured in real time, so it also runs on while the game is paused; Compute
      // counts frame time instead.
      s.timeFlag = RealNow();
      s.detectState = DetectState::Wait;
      return;
    case DetectState::Wait: {
      float now = RealNow();
      if (now - s.timeFlag > s.DETECT_WAIT_SEC) {
        s.timeFlag = now;
        s.detectState = DetectState::Compute;
      }
      return;
    }
    case DetectState::Compute: {
      s.fps->Update();
      // Nothing is decided until more than the configured time is gathered. Even with a count of 0
      // some time must have been added, so FPS() does not give its -1 for "no time" here.
      if (s.fps->AccSec() <= s.DETECT_COUNT_SEC) return;
      float rate = s.fps->FPS();
      // Level 0 is accepted at whatever rate it runs, as there is no lower level to try.
      if (rate > s.DETECT_TARGET_FPS || s.gLevel < 1) {
        s.detectState = DetectState::Detected;
      } else {
        s.gLevel -= 1;
        plat::EngineLog::Info("dec gLevel " + std::to_string(s.gLevel) + "," + FloatToString(rate));
        ResetBattleGraphicLevel(s.gLevel);
        // Reaching level 0 ends the probe without another measurement; a higher level is measured
        // afresh, from the counters cleared below.
        s.detectState = s.gLevel > 0 ? DetectState::Start : DetectState::Detected;
        s.fps->Clear();
      }
      // Both branches above can end here. A battle is counted once, because the check at the top
      // turns away later frames in the Detected state.
      if (s.detectState == DetectState::Detected) {
        plat::EngineLog::Info("gLevel detected " + std::to_string(s.gLevel) + "," + FloatToString(rate));
        s.detectedBattleCnt += 1;
        s.detectedSumGLevel += s.gLevel;
      }
      return;
    }
    default:
      s.detectState = DetectState::Detected;
  }
}

void QualityManager::ClearDetectState() {
  State& s = S();
  if (!s.fps) return;
  // A battle that ended before its probe settled adds nothing to the count, so the next one starts
  // over from the device's level and no preference is written.
  if (s.detectedBattleCnt < DETECT_TOTAL_BAT_CNT) {
    s.fps->Clear();
    s.gLevel = s.defGLevel;
    s.detectState = DetectState::Start;
    return;
  }
  // The check above keeps the divisor at 1 or more. Levels 2 and 3 would average 2.5 and round to
  // the even 2; a single battle gives its own level.
  s.gLevel = static_cast<int32_t>(RoundHalfEven(static_cast<double>(s.detectedSumGLevel) / s.detectedBattleCnt));
  ResetBattleGraphicLevel(s.gLevel);
  plat::EngineLog::Info("final gLevel = " + std::to_string(s.gLevel));
  // Dropping the probe ends the measuring for this run, and the preference written below makes the
  // next Load skip it.
  s.fps.reset();
  s.detectState = DetectState::Detected;
  LocalPrefs::SetInt(QualityLevelKey, s.gLevel);
}
