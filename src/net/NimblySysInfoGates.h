#pragma once
// The unlock rule of the server-sent limits: a feature with a level member and a stage member of
// NimblySysInfo opens when the player's level reaches the level member and the current campaign
// stage number (NimblyHttpWrapper::CurrentLevelId) reaches the stage member; a stage member of -1
// means no requirement. Each feature words its refusal with the keys "<feature>Unlock" (the level
// is missing) and "<feature>UnlockLevelId" (the stage is missing).
#include <cstdint>
#include <string>

// What a gate refuses first: the level, then the stage.
enum class NimblyGateRefusal { None, Level, Stage };

class NimblyUnlockGate {
 public:
  static constexpr int32_t kNoStageRequirement = -1;

  static NimblyGateRefusal Check(int32_t playerLevel, int32_t currentLevelId, int32_t needLevel, int32_t needStage) {
    if (playerLevel < needLevel) return NimblyGateRefusal::Level;
    if (needStage != kNoStageRequirement && currentLevelId < needStage) return NimblyGateRefusal::Stage;
    return NimblyGateRefusal::None;
  }
  // A feature with a level member alone.
  static NimblyGateRefusal CheckLevel(int32_t playerLevel, int32_t needLevel) {
    return playerLevel < needLevel ? NimblyGateRefusal::Level : NimblyGateRefusal::None;
  }
  // The refusal's localisation key: feature + "Unlock" or feature + "UnlockLevelId"; empty when open.
  static std::string RefusalKey(const std::string& feature, NimblyGateRefusal refusal) {
    switch (refusal) {
      case NimblyGateRefusal::Level:
        return feature + "Unlock";
      case NimblyGateRefusal::Stage:
        return feature + "UnlockLevelId";
      case NimblyGateRefusal::None:
        break;
    }
    return std::string();
  }
};
