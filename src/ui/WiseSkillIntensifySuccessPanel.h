#pragma once
// A success view of the wise-skill window (WiseSkillNimblyUIManager.h).
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "ui/NimblyWiseskillActiveSuccessPanel.h"

// The level-up view: as the activation view, plus label 1 the cached state's intensify level.
class WiseSkillIntensifySuccessPanel : public NimblyWiseskillActiveSuccessPanel {
 public:
  plat::LiveRef<plat::ui::Label> _level;
  void NimblyBindValue(const std::string& skillId);
  void SetUp() override;
};
