#pragma once
// A cell of the received-items popup (NimblyReceivedItemView): one reward, or the empty cell for a
// null reward; while it is pressed, the reward's description shows.
//
// The cell asset "ui_item_receiveditem": labels 0 lbName, 1 lbCount, 2 fightsoulName,
// 3 fightsoulCount; sprites 0 logo, 1 itemFrame, 2 soul, 3 jinengshu, 4 fightsoulFrame,
// 5 jiangling, 6 fightSoulIcon; objects 0 itemObj, 1 fightsoulObj, 2 starRoot, 3 emptyObj.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

struct NimblyRewardItem;

using NimblyRewardItemPtr = std::shared_ptr<NimblyRewardItem>;

class NimblyReceivedItemProp : public NimblyListItemBase<NimblyRewardItemPtr>, public plat::ui::EventHandler {
 public:
  plat::LiveRef<plat::ui::Label> lbName, lbCount, fightsoulName, fightsoulCount;
  plat::LiveRef<plat::ui::Sprite> logo, itemFrame, soul, jinengshu, fightsoulFrame, jiangling, fightSoulIcon;
  plat::LiveRef<plat::SceneObject> itemObj, fightsoulObj, starRoot, emptyObj;
  std::string itemName;
  // The tooltip depth, taken on the first press.
  int32_t depth = -1;
  // No tooltip for this cell.
  bool isNull = false;

  void SetUp() override;
  // A null reward draws as the empty cell.
  void NimblyDoBindValue(const NimblyRewardItemPtr& val) override;
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
