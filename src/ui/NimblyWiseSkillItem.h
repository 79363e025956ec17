#pragma once
// A cell of the wise-skill list (WiseSkillList.h).
//
// The cell asset "ui_item_WiseSkill": objects 0 the check mark, 1 the shade, 2 the level holder,
// 3 the red dot; sprites 0 the frame, 1 the icon, 2 the type badge; labels 0 the name, 1 the level;
// clicks 0 the cell.
#include <memory>

#include "platform/engine/Object.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Sprite;
class Label;
}  // namespace plat::ui

struct NimblyWiseSkillData;

class NimblyWiseSkillItem : public NimblyCheckedItemBase<std::shared_ptr<NimblyWiseSkillData>> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> _checkedObj;  // also the base's check mark
  plat::LiveRef<plat::SceneObject> _shade;
  plat::LiveRef<plat::SceneObject> _levelObj;
  plat::LiveRef<plat::SceneObject> _hint;
  plat::LiveRef<plat::ui::Sprite> _frame;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Sprite> _wiseSkillType;
  plat::LiveRef<plat::ui::Label> _name;
  plat::LiveRef<plat::ui::Label> _level;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyWiseSkillData>& data) override;
};
