#pragma once
// The small view of a formation's wise skill elsewhere: sprites 0 the frame and 1 the icon.
#include <optional>
#include <string>

#include "generals/detail/FormationWiseSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Sprite.h"

class FormationWiseSkillItem : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> m_WiseSkillFrame;
  plat::LiveRef<plat::ui::Sprite> m_WiseSkillIcon;

  void SetUp() override;
  // None hides the view; else the icon, the frame of its frameColor and the press tooltip on the
  // frame (offset LegionWarAssignTeamItem).
  void BindValue(const std::optional<std::string>& skillId);
  void BindValue(const WiseSkillDataPtr& wiseskillData);
};
