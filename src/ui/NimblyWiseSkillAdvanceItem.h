#pragma once
// One advance material of the wise-skill window's selected-skill panel: the item's icon and frame,
// its name, the bag count against the number needed ("3/10"), a shade while the bag holds none, the
// piece mark for a wise skill's piece, and the add button that opens the item's sources with the
// number still missing and the panel's refresh.
//
// Children found on the first binding: "Sprite_shade", "Sprite_hint", "Sprite_frame",
// "Sprite_icon", "Label_name", "Label_own" and the button "AddBtn".
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace plat::ui {
class Sprite;
class Label;
}  // namespace plat::ui

class NimblyWiseSkillAdvanceItem : public plat::Component {
 public:
  // ---- fields, in order ----
  // Handed to the item-source window, which runs it after anything that may have changed the bag.
  std::function<void()> UpdateValue;
  std::string _itemId;
  bool _hasInit = false;
  int32_t _lackCount = 0;  // |bag count - needed|
  plat::LiveRef<plat::ui::Sprite> _frame;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Label> _name;
  plat::LiveRef<plat::ui::Label> _own;
  plat::LiveRef<plat::SceneObject> _shade;
  plat::LiveRef<plat::SceneObject> _hint;
  plat::LiveRef<plat::SceneObject> _addBtn;

  void NimblyBindValue(const std::string& itemId, int32_t requiredNum);
  // Opens "ui_win_dropguide" on top of the current window with [item id, _lackCount, UpdateValue].
  void OnAddBtnNimblyClick(plat::SceneObject* sender);

 private:
  void InitUi();
};
