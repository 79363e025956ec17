#pragma once
// The graphics level and what it switches. One level (0 the lowest, the configuration's
// "maxGraphicLevel" the highest) turns into eleven switches read from the table "graphicMatrix"
// (one row per level), and picks the engine's quality preset for battles and display scenes.
//
// The level comes from the preference "QualityLevel" once a frame-rate probe has stored one;
// until then from the device (cores and memory), lowered by the probe during the first battle
// until the battle runs fast enough. The player's settings choice, stored as "Quality_Level",
// changes the switches only (never the level or the probe), and is applied again at start-up.
//
// The state is class-wide; it is made on first use and Reset drops it (tests).
#include <cstdint>
#include <memory>
#include <optional>


class QualityManager {
 public:
  enum class DetectState { Start = 0, Wait = 1, Compute = 2, Detected = 3 };
  static constexpr int32_t DETECT_TOTAL_BAT_CNT = 1;
  static constexpr const char* QualityLevelKey = "QualityLevel";
  static constexpr const char* MatrixTable = "graphicMatrix";

  static int32_t GLevel();
  static bool HitFx();
  static bool SoulFx();
  static bool StarFx();
  static bool WeaponFx();
  static bool HudText();
  static bool WaterFx();
  static bool FogFx();
  static bool ActorShadow();
  static bool ActorRenderQueue();
  static bool FullQiFx();
  static bool NoLightmap();

  // The switches from the row of that level, then the fog keywords; the level itself stays.
  static void ReloadQualityVars(int32_t gLevel);
  static void ResetFog();
  static int32_t ComputeDefaultGLevel();
  static void SetBattleQuality();
  static void SetShowQuality();
  static void ResetBattleGraphicLevel(int32_t gLevel);
  // One step of the probe, every battle frame.
  static void DetectOnUpdate();
  // A battle is torn down.
  static void ClearDetectState();

  // Makes the state now (the boot behaviour's creation does); later uses find it made.
  static void Init();
  // --- state, for tests and diagnostics ---
  static DetectState detectState();
  static bool probing();
  static int32_t defGLevel();
  static int32_t maxGraphicLevel();
  static int32_t detectedBattleCnt();
  static void Reset();

 private:
  struct State;
  // The state, made and loaded at the first call (the settings are read many times a frame).
  static State& S() {
    if (state_) [[likely]]
      return *state_;
    return Load();
  }
  static State& Load();
  static std::unique_ptr<State> state_;
};
