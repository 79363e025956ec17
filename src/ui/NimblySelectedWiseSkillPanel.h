#pragma once
// The detail of the chosen skill inside the wise-skill window: its cell (icon, wise-skill frame,
// name, level), its progress (pieces held against the activation count before it is activated,
// experience against the level's need after), the button of its state (activate or intensify), its
// description, and in state advance the advance panel with the two materials; holding the skill's
// cell in state advance previews the description after the advance.
//
// Its WidgetLists: sprites 0 the frame, 1 the icon, 2 the fill bar; labels 0 the name, 1 the level,
// 2 own, 3 the fraction; objects 0 the level holder, 1 the intensify button, 2 the advance panel,
// 3 the activate button, 4 the piece progress, 5 the experience progress, 6 the part the advance
// preview covers, 7 the description, 8 the advance preview, 9 and 10 the two materials, 11 the
// skill's cell (the press target).
#include <string>

#include "platform/engine/Component.h"
#include "records/Generals.h"
#include "ui/NimblySelectedWiseSkillItemPressHelper.h"

namespace plat::ui {
class Sprite;
class Label;
}  // namespace plat::ui

class NimblySelectedWiseSkillItemPressHelper;
class NimblyWiseSkillDescriptionPanel;
class NimblyWiseSkillAdvanceItem;

class NimblySelectedWiseSkillPanel : public plat::Component {
 public:
  // ---- fields, in order ----
  NimblyWiseSkillInfo _wiseSkillInfo;
  NimblyWiseSkillState _wiseSkillState = NimblyWiseSkillState::inactive;
  plat::LiveRef<NimblySelectedWiseSkillItemPressHelper> _pressHelper;
  plat::LiveRef<NimblyWiseSkillDescriptionPanel> _desPanel;
  plat::LiveRef<NimblyWiseSkillDescriptionPanel> _advanceDesPanel;
  plat::LiveRef<NimblyWiseSkillAdvanceItem> _advanceItem1;
  plat::LiveRef<NimblyWiseSkillAdvanceItem> _advanceItem2;
  plat::LiveRef<plat::ui::Sprite> _frame;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Sprite> _front;
  plat::LiveRef<plat::ui::Label> _name;
  plat::LiveRef<plat::ui::Label> _level;
  plat::LiveRef<plat::ui::Label> _own;
  plat::LiveRef<plat::ui::Label> _pencentage;
  plat::LiveRef<plat::SceneObject> _levelObj;
  plat::LiveRef<plat::SceneObject> _intensifyBtn;
  plat::LiveRef<plat::SceneObject> _advancePanel;
  plat::LiveRef<plat::SceneObject> _activeBtn;
  plat::LiveRef<plat::SceneObject> _chip;
  plat::LiveRef<plat::SceneObject> _exp;
  plat::LiveRef<plat::SceneObject> _managerObj;

  void SetUp() override;
  // Shows the skill of info; a state number outside 0 to 3 keeps the previous state. Nothing
  // without a skill state.
  void NimblyDoBindValue(const NimblyWiseSkillInfo& info);
  // Binds the same info again (the materials' refresh); logs "DoUpdateValue!!!".
  void NimblyDoUpdateValue();
  // The fill of have / need: a need of 0 counts as full.
  static float Fill(int64_t have, int64_t need);

 private:
  void OnSkillPress(bool pressed);
};
