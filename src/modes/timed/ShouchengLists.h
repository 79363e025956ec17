#pragma once
// The two lists of the city-defence window: the defending generals, each with three level-up
// buttons priced in silver, and the city-defence ranking.
//
// A general row ("ui_item_shouchengwujiang"), WidgetLists: labels 0 the name, 1 the level,
// 2 attack, 3 hit points, 4..6 the prices of the +1, +10 and +100 buttons; sprites 0 the head,
// 1 the head frame, 2..4 the three buttons' backgrounds; clicks 0..2 the three buttons.
// A ranking row ("ui_item_shoucheng"), WidgetLists: labels 0 the place, 1 the name, 2 the stage;
// sprites 0 the medal; objects 0 the plain place marker.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/CityDefence.h"
#include "ui/NimblyListBase.h"

class OnClickWrapper;

using ShouChengwujiangInfoPtr = std::shared_ptr<ShouChengwujiangInfo>;
using ShouChengPlayersInfoPtr = std::shared_ptr<ShouChengPlayersInfo>;

class ShouchengAddWujiangItem : public NimblyListItemBase<ShouChengwujiangInfoPtr> {
 public:
  static constexpr const char* kAffordable = "ui_com_anniu1";
  static constexpr const char* kTooDear = "ui_com_anniu8";
  static constexpr plat::Color kRed{1, 0, 0, 1};

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nickName, Lv, ATK, HP;
  plat::LiveRef<plat::ui::Label> xiaohao1, xiaohao10, xiaohao100;
  plat::LiveRef<plat::ui::Sprite> wujiang, waikuang;
  plat::LiveRef<plat::ui::Sprite> background1, background2, background3;
  plat::LiveRef<OnClickWrapper> xiaohao1Click, xiaohao10Click, xiaohao100Click;
  std::shared_ptr<ShouchengLevelData> sendVal = std::make_shared<ShouchengLevelData>();
  int32_t xiaohaoValuezhi = 0;  // the price of the last pressed button
  std::function<void(ShouchengAddWujiangItem*)> onLevelup;
  std::string name;  // the general's key, kept at the first binding

  void SetUp() override;
  void NimblyDoBindValue(const ShouChengwujiangInfoPtr& v) override;
  // Red price and "ui_com_anniu8" for each price above the silver, black and "ui_com_anniu1" else.
  void ChangeColor(int32_t silver);
  void Add1();
  void Add10();
  void Add100();
  // The step code (1, 2, 3) and the price of the pressed button, then onLevelup.
  void changeVal(int32_t price, int32_t step);

  // Short numbers: 1,000 to 999,999 in thousands with one decimal and "K", from 1,000,000 in
  // millions and "M", below 1,000 (negatives too) the plain integer.
  static std::string x(int32_t value);

 private:
  bool bound_ = false;
};

class ShouchengAddWujiangList : public NimblyListBase<ShouChengwujiangInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_shouchengwujiang";

  // The level-up action: the record to send and the price; set by the window.
  std::function<void(std::shared_ptr<ShouchengLevelData>, int32_t)> onIconEvent;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<ShouchengAddWujiangItem>();
  }
  void NimblyBindValue(const ShouChengwujiangInfoPtr& v, plat::SceneObject* row) override;
  // Finds the row among the sender's parents and calls onIconEvent with its record and price.
  void OnIconClickEvent(plat::SceneObject* sender);
};

class ShouchengRankItem : public NimblyListItemBase<ShouChengPlayersInfoPtr> {
 public:
  static constexpr const char* kMedalPrefix = "ui_com_paiming";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> background;
  plat::LiveRef<plat::ui::Label> rank, playerName, guanqia;
  plat::LiveRef<plat::SceneObject> yuanqiu;

  void SetUp() override;
  void NimblyDoBindValue(const ShouChengPlayersInfoPtr& v) override;
  // The colour of a place: "f27c12", "e864fa", "26ad3c" for 1 to 3, "333333" otherwise.
  static std::string PlaceColour(int32_t place);
};

class ShouchengRankItemScrollList : public NimblyListBase<ShouChengPlayersInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_shoucheng";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<ShouchengRankItem>();
  }
};
