#pragma once
// The skill cell of the skill panels.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"

class UI3DFX;

// The skill cell of the skill panels. Sprites 0 icon, 1 frame; labels 0 skillName, 1 effect,
// 2 level; objects 0 selected, 1 locked, 2 hint (set by the owning panel); clicks 0 the cell;
// effects 0 fx.
class NimblySkillItemProp : public plat::Component {
 public:
  using Click = std::function<void(plat::SceneObject* sender)>;
  static constexpr const char* kNameColor = "ffe5d2";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> skillName;
  plat::LiveRef<plat::ui::Label> effect;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> selected;
  plat::LiveRef<plat::SceneObject> locked;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<plat::SceneObject> onSkillNimblyClick;
  plat::LiveRef<UI3DFX> fx;
  std::shared_ptr<NimblySkill> skill;

  void SetUp() override;
  // The skill's icon and break-level frame, its coloured title and effect from table "skill", its
  // level ("" while locked), the lock, and the selection (with its effect) exactly when the
  // current skill type is the skill's; the cell's click calls onClick.
  void NimblyBindValue(const std::shared_ptr<NimblySkill>& value, bool isLocked, int32_t currentSkillType, Click onClick);
};
