#pragma once
// The other face of a live skill: its hit volume (ISkillCollider), an engine component whose
// contacts the hit receivers of the units turn into skill hits.
#include <memory>

#include "battle/ISkill.h"
#include "platform/engine/Component.h"

class ISkillCollider : public plat::Component {
 public:
  virtual void StartTest() = 0;
  virtual void Halt() = 0;
  // The skill whose hits the volume delivers.
  virtual std::shared_ptr<ISkill> skill() const = 0;
  virtual void SetSkill(std::shared_ptr<ISkill> s) = 0;
  virtual bool IsIndependent() const = 0;
};
