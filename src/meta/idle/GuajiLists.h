#pragma once
// The two lists of the idle window: the idle squad, each general with three level-up buttons
// priced in silver, and the ranking of players by stage.
//
// A squad row ("ui_item_guajiwujiang"), WidgetLists: labels 0 the name, 1 the level, 2 attack,
// 3 life, 4..6 the prices of the +1, +10 and +100 buttons; sprites 0 the head, 1 the head frame;
// clicks 0..2 the three buttons.
// A ranking row ("ui_item_guaji"), WidgetLists: labels 0 the place, 1 the name, 2 the stage;
// sprites 0 the medal; objects 0 the separator.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Idle.h"
#include "ui/NimblyListBase.h"

class OnClickWrapper;

using GuajiwujiangInfoPtr = std::shared_ptr<GuajiwujiangInfo>;
using GuajiPlayersInfoPtr = std::shared_ptr<GuajiPlayersInfo>;

class AddWujiangItem : public NimblyListItemBase<GuajiwujiangInfoPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nickName, Lv, ATK, HP;
  plat::LiveRef<plat::ui::Label> xiaohao1, xiaohao10, xiaohao100;
  plat::LiveRef<plat::ui::Sprite> wujiang, waikuang;
  plat::LiveRef<OnClickWrapper> xiaohao1Click, xiaohao10Click, xiaohao100Click;
  // The row's request, owned from its creation on; the price buttons fill it before every use.
  std::shared_ptr<LevelData> sendVal = std::make_shared<LevelData>();
  int32_t xiaohaoValuezhi = 0;  // the price of the last pressed button
  std::function<void(AddWujiangItem*)> onLevelup;

  void SetUp() override;
  void NimblyDoBindValue(const GuajiwujiangInfoPtr& v) override;
  void Add1();
  void Add10();
  void Add100();

  // Short numbers: 1,000 to 999,999 in thousands with one decimal and "K", from 1,000,000 in
  // millions and "M", below 1,000 (negatives too) the plain integer.
  static std::string x(int32_t z);

 private:
  void changeVal(int32_t price, int32_t step);
};

class AddWujiangList : public NimblyListBase<GuajiwujiangInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_guajiwujiang";

  // The level-up action: the row's request and the price of the pressed button; set by the window.
  std::function<void(std::shared_ptr<LevelData>, int32_t)> onIconEvent;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<AddWujiangItem>(); }
  void NimblyBindValue(const GuajiwujiangInfoPtr& v, plat::SceneObject* row) override;
  // Finds the row among the sender's parents and calls onIconEvent with its request and price.
  void OnIconClickEvent(plat::SceneObject* sender);
};

class GuajiRankItem : public NimblyListItemBase<GuajiPlayersInfoPtr> {
 public:
  static constexpr const char* kMedalPrefix = "ui_com_paiming";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> medal;
  plat::LiveRef<plat::ui::Label> rank, playerName, guanqia;
  plat::LiveRef<plat::SceneObject> line;

  void SetUp() override;
  void NimblyDoBindValue(const GuajiPlayersInfoPtr& v) override;
  // The colour of a place: "f27c12", "e864fa", "26ad3c" for 1 to 3, "ffffff" otherwise.
  static std::string PlaceColour(int32_t place);
};

class GuajiRankItemScrollList : public NimblyListBase<GuajiPlayersInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_guaji";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<GuajiRankItem>(); }
};
