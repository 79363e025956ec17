#pragma once
// A success view of the wise-skill window (WiseSkillNimblyUIManager.h).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class NimblyWiseSkillDescriptionPanel;

// The activation success view: sprites 0 and 1 the frame and icon, label 0 the name, object 2 the
// description (its panel added when missing).
class NimblyWiseskillActiveSuccessPanel : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> _frame;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Label> _name;
  plat::LiveRef<NimblyWiseSkillDescriptionPanel> _desPanel;
  // Shows the skill's icon, frame, name and description of its cached state and passive info.
  void NimblyBindValue(const std::string& skillId);
  void SetUp() override;
};
