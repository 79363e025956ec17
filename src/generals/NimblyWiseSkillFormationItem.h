#pragma once
// A wise-skill cell of the formation window's wise-skill list: objects 0 check marker, 1 obj (the
// content), 2 _shade, 3 _levelObj, 4 locked; sprites 0 _icon, 1 _frame, 2 _type; labels 0 _name,
// 1 _des, 2 _level.
#include "generals/detail/FormationWiseSteps.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

class NimblyWiseSkillFormationItem : public NimblyCheckedItemBase<WiseSkillDataPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> _frame;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Sprite> _type;
  plat::LiveRef<plat::ui::Label> _name;
  plat::LiveRef<plat::ui::Label> _des;
  plat::LiveRef<plat::ui::Label> _level;
  plat::LiveRef<plat::SceneObject> obj;
  plat::LiveRef<plat::SceneObject> _shade;
  plat::LiveRef<plat::SceneObject> _levelObj;
  plat::LiveRef<plat::SceneObject> locked;

  void SetUp() override;
  bool NimblyCanClickDetail() override;
  void NimblyDoBindValue(const WiseSkillDataPtr& value) override;
};
