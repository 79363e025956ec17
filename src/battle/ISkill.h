#pragma once
// The two faces of a live skill that code outside the skill reaches it by: the skill itself
// (ISkill: its owner, rounds and box sound) and a skill's hit volume (ISkillCollider, an engine
// component whose contacts the hit receivers of the units turn into skill hits).
#include <memory>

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

class ISkillCollider : public plat::Component {
 public:
  virtual void StartTest() = 0;
  virtual void Halt() = 0;
  // The skill whose hits the volume delivers.
  virtual std::shared_ptr<ISkill> skill() const = 0;
  virtual void SetSkill(std::shared_ptr<ISkill> s) = 0;
  virtual bool IsIndependent() const = 0;
};
