#pragma once
// The general card of the battle window (the asset "ui_item_battlewujiang"): bound to one unit,
// it follows that unit's health and skill state. It keeps state only; the prologue window places
// one per hero general.
#include <cstdint>
#include <string>

#include "battle/Soldier.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class NimblyFightWuJiang : public plat::Component {
 public:
  std::string wujiangId;          // the unit's object name
  bool NimblyIsPrologue = false;  // a card of the prologue
  plat::LiveRef<plat::SceneObject> NimblyBindSoldier;  // the bound unit's object
  int32_t blood = 0;        // health shown: the unit's health at binding, lowered by each hit
  bool stopped = false;     // the card no longer follows its unit
  bool skillReady = false;  // the unit's skill can be released

  // Binds the card to the unit and takes its health.
  void NimblyInit(plat::SceneObject* soldier);
  // Starts following the unit again with its current health.
  void NimblyReset();
  void NimblyStop() { stopped = true; }
  // Lowers the shown health by the damage (a negative amount raises it), within 0 .. the int32
  // maximum; nothing once stopped.
  void NimblyDecreaseBlood(int64_t decrease);
  bool NimblyisSkillReady() const { return skillReady && !stopped; }
};
