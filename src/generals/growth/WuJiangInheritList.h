#pragma once
// The inheritance window's choice list of owned generals: rows drawn from the general summaries,
// the clicked general reported to the window (which owns the click rules).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

namespace growth {

using WuJiangBasePtr = std::shared_ptr<WuJiangBase>;

// Which side a row's general is confirmed for.
enum class WuJiangSelectedState : int32_t { NotSelected = -1, FirstPost = 0, SecondPost = 1 };

// One general of the choice list. Clicks 0 the row; objects 0 check mark, 1 star parent, 2 red
// dot, 3 formation badge, 4 lock badge; sprites 0 icon, 1 head frame, 2 talent badge; labels 0
// name, 1 level; effects 0 an effect slot the row does not play.
class WuJiangInheritListItem : public NimblyListItemBase<WuJiangBasePtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> headFrame;
  plat::LiveRef<plat::ui::Label> wuJiangName;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<plat::SceneObject> yishangzhen;
  plat::LiveRef<plat::SceneObject> checkObj;
  plat::LiveRef<plat::SceneObject> lockedObj;
  WuJiangSelectedState _selectedState = WuJiangSelectedState::NotSelected;

  WuJiangSelectedState SelectedState() const { return _selectedState; }
  // Stores the state; the check mark shows exactly when it is not NotSelected.
  void SelectedState(WuJiangSelectedState state);
  void ShowSelectedObj(bool on);

  void SetUp() override;
  // Clears the mark, then the icon, name ("title" of "actor"), level of an owned general, the tint
  // (grey for a general not owned), the stars, the talent badge, the red dot, the head frame of the
  // break level, the formation badge and the lock badge.
  void NimblyDoBindValue(const WuJiangBasePtr& v) override;
};

class WuJiangInheritList : public NimblyListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangdetailwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<WuJiangInheritListItem>();
  }
};

}  // namespace growth
