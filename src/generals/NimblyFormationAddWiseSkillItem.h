#pragma once
// A wise-skill slot of the formation window with wise skills: objects 0 _open, 1 _notOpen;
// sprites 0 _icon, 1 _frame.
#include <cstdint>
#include <functional>

#include "generals/detail/FormationWiseSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"

class NimblyFormationAddWiseSkillItem : public plat::Component {
 public:
  // ---- fields, in order ----
  int32_t Index = 0;
  std::function<void(NimblyFormationAddWiseSkillItem*)> OnAddBtnNimblyClickAction;
  WiseSkillDataPtr Data;
  bool _hasInitUi = false;
  plat::LiveRef<plat::SceneObject> _open;
  plat::LiveRef<plat::SceneObject> _notOpen;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Sprite> _frame;

  // Locked: the locked marker; open and empty: the open marker and the empty frame; open with a
  // skill: its icon and the frame of its frameColor.
  void NimblyDoBindValue(const WiseSkillDataPtr& data);
  bool NimblyCheckIsOpen() const { return formation_wise::IsOpen(Index); }
  // An open slot calls its action; a locked one toasts "wiseSkill_openLevel" with its level.
  void OnClick();
};
