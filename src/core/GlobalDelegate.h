#pragma once
// The second static callback registry: story dialogues, returning home, combat texts, the battle
// data loaders and the pixel scale. Every slot starts empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DelegateSlot.h"

// Types of higher subsystems the slots name; only their owners define them.
class Soldier;                          // a battle unit
enum class FightHUDInfoType : int32_t;  // the kind of a combat text (the battle presentation defines it)
struct PBLevelInfo;
struct LevelInfo;
struct WarriorDataDict;

class GlobalDelegate {
 public:
  using Action = std::function<void()>;
  using Debate = void(const std::string& key, Action initDebate, Action onFinished, const std::string& playerWuJiang,
                      bool redialog);
  using ShowFightHUDText = void(Soldier* target, bool fromLeftToRight, FightHUDInfoType type, int32_t val);

  static DelegateSlot<Debate> debate;
  static DelegateSlot<void()> returnHome;
  static DelegateSlot<ShowFightHUDText> showFightHUDText;
  static DelegateSlot<std::shared_ptr<PBLevelInfo>(const std::string& name, bool decode)> loadFirstBattle;
  static DelegateSlot<std::shared_ptr<LevelInfo>(const std::string& name, bool decode)> loadShowSkillLevel;
  static DelegateSlot<std::shared_ptr<WarriorDataDict>(const std::string& name, bool decode)> loadWarriorDataDict;
  static DelegateSlot<float()> getPixelScale;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
