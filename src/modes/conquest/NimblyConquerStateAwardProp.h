#pragma once
// A row of the state pass-award window's city list ("ui_item_ConquerStateAward"): the city's name
// and status text, its four reward slots and its button (enabled for the statuses "not yet
// earned" and "ready"; "ready" receives the award, "not yet earned" leads to the map's frontier).
//
// The row asset's WidgetLists: objects 0-3 the reward slots (NimblyConquerStateAwardItem); clicks 0
// cityBtn (the list's button click); sprites 0 btnSprit (the button's child sprite); labels 0
// cityReward_label.
#include <memory>
#include <string>
#include <vector>

#include "modes/conquest/NimblyConquerStateAwardItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "ui/NimblyListBase.h"

using NimblyCityAwardItemPtr = std::shared_ptr<NimblyCityAwardItem>;

class NimblyConquerStateAwardProp : public NimblyListItemBase<NimblyCityAwardItemPtr> {
 public:
  static constexpr const char* kCityTable = "ConquerPve";

  // ---- fields, in order ----
  std::vector<plat::LiveRef<NimblyConquerStateAwardItem>> StateAwarditems;
  plat::LiveRef<plat::SceneObject> cityBtn;
  plat::LiveRef<plat::ui::Sprite> btnSprit;
  plat::LiveRef<plat::ui::Label> cityReward_label;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyCityAwardItemPtr& item) override;
};

// The city award list: rows of NimblyConquerStateAwardProp.
class NimblyConquerStateAwardList : public NimblyListBase<NimblyCityAwardItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_ConquerStateAward";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyConquerStateAwardProp>();
  }
};
