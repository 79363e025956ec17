#pragma once
// One cell of the wise-skill window's intensify window: an item that gives experience, with its
// icon, frame, experience, bag count and piece mark. A click with the item in the bag hands the
// item and the cell to the window; without it, the toast of "wiseSkill_materialLack". The add button
// opens the item's sources ("ui_win_dropguide") with [item id, count, nothing].
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace plat::ui {
class Sprite;
class Label;
}  // namespace plat::ui

struct NimblyIntensifyItem;

class NimblyWiseSkillIntesifyItem : public plat::Component {
 public:
  static constexpr const char* kAsset = "ui_item_wiseSkillIntesify";

  std::function<void(const std::shared_ptr<NimblyIntensifyItem>&, NimblyWiseSkillIntesifyItem*)>
      DoOnIntensifyItemNimblyClick;
  std::function<void()> DoOnAddBtnNimblyClick;  // not set by the window
  std::string _itemId;
  int32_t count = 0;  // the item's experience, passed to the drop guide
  std::shared_ptr<NimblyIntensifyItem> _intensifyItem;
  bool _hasInitUi = false;
  plat::LiveRef<plat::SceneObject> _hint;
  plat::LiveRef<plat::SceneObject> _shade;
  plat::LiveRef<plat::SceneObject> _addBtn;
  plat::LiveRef<plat::ui::Sprite> _icon;
  plat::LiveRef<plat::ui::Sprite> _frame;
  plat::LiveRef<plat::ui::Label> _exp;
  plat::LiveRef<plat::ui::Label> _own;

  void SetUp() override;
  void NimblyBindValue(const std::shared_ptr<NimblyIntensifyItem>& item);
  void OnIntensifyItemNimblyClick(plat::SceneObject* sender);
  void OnAddBtnNimblyClick(plat::SceneObject* sender);
};
