#pragma once
// A drop in the end windows.
//
// Row widgets by position in the row template's WidgetLists: sprites 0 icon, 1 spItemFrame, 2
// jinengshu; labels 0 count; objects 0 chipSprite (a sprite), 1 starRoot
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Challenge.h"
#include "ui/NimblyListBase.h"

class NimblyBattleEndItemProp : public NimblyListItemBase<std::shared_ptr<BattleDropItem>>,
                                public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> spItemFrame;
  plat::LiveRef<plat::ui::Sprite> jinengshu;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::ui::Sprite> chipSprite;
  plat::LiveRef<plat::SceneObject> starRoot;
  std::string itemName;
  bool isNull = true;
  // The tooltip depth, fixed at the first press.
  int32_t depth = -1;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<BattleDropItem>& item) override;
  // The press-and-hold tooltip of the drop; nothing for an empty row.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
