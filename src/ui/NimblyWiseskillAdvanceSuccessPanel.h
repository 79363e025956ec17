#pragma once
// A success view of the wise-skill window (WiseSkillNimblyUIManager.h).
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"

struct NimblyWiseSkillData;

// The advance success view: labels 0 and 1 the levels before and after (10 x advanceLevel + 10),
// objects 0 and 1 the skill before and after ("Sprite_icon", "Sprite_frame",
// "Label_wiseskillName", "levelObj/Label_level").
class NimblyWiseskillAdvanceSuccessPanel : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Label> _levelPre;
  plat::LiveRef<plat::ui::Label> _levelLater;
  plat::LiveRef<plat::SceneObject> _wiseskillItemPre;
  plat::LiveRef<plat::SceneObject> _wiseskillItemLater;
  void NimblyBindValue(const NimblyWiseSkillData& before, const NimblyWiseSkillData& after);
  void SetUp() override;
  static int32_t AdvanceLabel(int32_t advanceLevel) { return 10 * advanceLevel + 10; }
};
