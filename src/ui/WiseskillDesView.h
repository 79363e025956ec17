#pragma once
// The press-and-hold tooltip of a wise skill: the view itself (one for the client, on the scene
// object "WiseskillDesWindow") and the tooltip offsets of the windows that show wise skills. Cells
// carry the press components (WiseskillItemPressHelper, NimblySelectedWiseSkillItemPressHelper)
// on their frame.
//
// The view's children: "Sprite_type" (the skill's type badge), "Label_triggerContent" (when it
// acts) and "Label_effectContent" (what it does); its own Panel takes the depth. The view starts
// hidden; it is placed at the pressed cell's world position plus the caller's offset.
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

struct NimblyWiseSkillData;

// The tooltip offset each window passes, fixed for the life of the client. DontShow means that
// the display attaches no press component.
struct NimblyWiseskillDesPanelOffset {
  static constexpr plat::Vec3 DontShow{0, 0, 0};
  static constexpr plat::Vec3 Friend{0, -100, 0};
  static constexpr plat::Vec3 Hengsao{0, 100, 0};
  static constexpr plat::Vec3 HubaoItem{0, 100, 0};
  static constexpr plat::Vec3 HubaoSearch{0, 100, 0};
  static constexpr plat::Vec3 LegionWar{0, -100, 0};
  static constexpr plat::Vec3 Liezhuan{0, 100, 0};
  static constexpr plat::Vec3 MellePvpRank{0, 100, 0};
  static constexpr plat::Vec3 Pvp{0, -100, 0};
  static constexpr plat::Vec3 Qunxiong{0, 100, 0};
  static constexpr plat::Vec3 Tongtian{0, 100, 0};
  static constexpr plat::Vec3 Xianren{0, 100, 0};
  static constexpr plat::Vec3 PveXiaoguan{0, 100, 0};
  static constexpr plat::Vec3 CrossPvpFormation{0, -100, 0};
  static constexpr plat::Vec3 CrossPvpOpp{0, -100, 0};
  static constexpr plat::Vec3 WangzheOpp{0, -100, 0};
  static constexpr plat::Vec3 WangzheUI{0, -100, 0};
  static constexpr plat::Vec3 MeleePvp{-120, 50, 0};
  static constexpr plat::Vec3 PlayerDetail{-120, 50, 0};
  static constexpr plat::Vec3 PvpDetail{-120, 50, 0};
  static constexpr plat::Vec3 LegionWarSetTeamItem{-70, 100, 0};
  static constexpr plat::Vec3 LegionWarAssignTeamItem{0, -80, 0};
  static constexpr plat::Vec3 BaZhenTu{0, 100, 0};
};

class WiseskillDesView : public SingletonBehaviour<WiseskillDesView> {
 public:
  // The depth above the window opened on top of the current one.
  static constexpr int32_t kDepthAboveWindow = 5;

  // ---- fields, in order ----
  // Set at creation and by every display window's deactivation: the next Show takes a new depth.
  bool RecalDepth = true;
  plat::LiveRef<plat::ui::Sprite> typeSprite;
  plat::LiveRef<plat::ui::Label> triggerContent;
  plat::LiveRef<plat::ui::Label> effectContent;
  plat::LiveRef<plat::ui::Panel> panel;

  // The player's cached state of the id (an inactive state of that id when none is cached).
  void Show(const std::string& wiseskillId, plat::SceneObject* item, plat::Vec3 offset);
  void Show(const NimblyWiseSkillData& wiseskillData, plat::SceneObject* item, plat::Vec3 offset);
  void Hide();

 protected:
  void AfterAwake() override;
};

// Makes "WiseskillDesView", "WiseskillItemPressHelper" and "NimblySelectedWiseSkillItemPressHelper"
// usable by name. Safe to call more than once.
void RegisterWiseSkillDisplayComponents();
