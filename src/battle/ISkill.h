#pragma once
// The face of a live skill that code outside the skill reaches it by: the skill itself (ISkill:
// its owner, rounds and box sound). Its hit volume is the other face (battle/ISkillCollider.h).
#include "platform/engine/Component.h"

class ISkill {
 public:
  virtual ~ISkill() = default;
  // The unit that owns the skill.
  virtual plat::Component* GetOwner() const = 0;
  // Whether the owner is on the player's side.
  virtual bool IsRed() const = 0;
  virtual bool IsOwnerAlive() const = 0;
  // Counts an attack round of the owner; the owner gains rage when accQi is set.
  virtual void IncRound(bool accQi) = 0;
  // Counts a round of a multi-stage skill.
  virtual void IncMultiSkillRound() = 0;
  // The sound of the skill's hit box switching on.
  virtual void PlaySkillBoxEnableSound() = 0;
};
