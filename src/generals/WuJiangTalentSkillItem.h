#pragma once
// The talent (faction) skill cell of the skill panel: the skill's icon and the frame of its level,
// its name and effect from table "skill", and its level once the general's break level opens it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"

// Sprites 0 icon, 1 frame; labels 0 skillName, 1 effect, 2 level; objects 0 locked; clicks 0 the
// cell.
class WuJiangTalentSkillItem : public plat::Component {
 public:
  using Click = std::function<void(plat::SceneObject* sender)>;
  static constexpr const char* kFrameKey = "wuJiangTS_framColor";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> skillName;
  plat::LiveRef<plat::ui::Label> effect;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> locked;
  plat::LiveRef<plat::SceneObject> onSkillNimblyClick;

  void SetUp() override;
  // Below NimblySysInfo::unLockFactionSkill (curBreakLevel is the general's) the level is empty
  // and the lock shows; from it on, the level text and no lock. The cell's click runs clickSkill.
  void NimblyBindValue(const std::shared_ptr<FactionSkillInfo>& skill, int32_t curBreakLevel, Click clickSkill);

  // The quality number a talent level's frame shows: the localised text of "wuJiangTS_framColor"
  // followed by the level, read as a whole number. A text that is no number gives 0, and is
  // logged once for each key.
  static int32_t FrameQuality(int32_t skillLevel);
};
