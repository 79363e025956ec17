#pragma once
// The description of one wise skill inside the wise-skill window and its selected-skill panel: the
// type badge, the trigger and effect texts, the current passive attributes and, when the state has
// next ones, the preview of those. The scrolled widget grows with the current attribute text.
#include <string>

#include "platform/engine/Component.h"

namespace plat::ui {
class Sprite;
class Label;
class Widget;
class ScrollView;
}  // namespace plat::ui

struct NimblyWiseSkillInfo;

class NimblyWiseSkillDescriptionPanel : public plat::Component {
 public:
  // Binds a skill state with its passive information; a missing state binds nothing, a missing
  // passive information shows no attribute lines (and hides the next ones).
  void NimblyBindValue(const NimblyWiseSkillInfo& info);

  bool _hasInitUi = false;
  plat::LiveRef<plat::ui::Sprite> _type;
  plat::LiveRef<plat::ui::Label> _triggerContent;
  plat::LiveRef<plat::ui::Label> _effectContent;
  plat::LiveRef<plat::ui::Label> _curAttributeContent;
  plat::LiveRef<plat::ui::Label> _nextAttributeContent;
  plat::LiveRef<plat::ui::Widget> _bgWidget;
  plat::LiveRef<plat::ui::ScrollView> _scrollView;
  plat::LiveRef<plat::SceneObject> _toObj;
  int _startHeight = 0;

 private:
  void InitUi();
};
