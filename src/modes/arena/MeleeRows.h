#pragma once
// The melee arena's list rows and the lists that hold them, and the cells its windows lay out
// themselves (the daily chest, a ranking entry's general, a formation slot).
//
// Widgets, by the assets' WidgetLists:
//   daily chest (NimblyMeleeDailyRewardProp): objects 0-3 the reward cells (NimblyRewardItemProp),
//     panels 0 the detail panel, clicks 0 the click receiver; the chest object needs a hit area for
//     its presses.
//   "ui_item_MeleeLimitformation": sprites 0 icon; labels 0 limit.
//   "ui_item_meleePvpRank": sprites 0 grade badge, 1 head; labels 0 rank, 1 name, 2 score, 3 wins;
//     objects 0 the divider; clicks 0 the row (the list's button click).
//   ranking entry cell (NimblyMeleePvpRankFormationItem), laid out as the general detail row
//     ("ui_item_wujiangdetailwujiang"): sprites 0 icon, 1 head frame, 2 talent; labels 0 name,
//     1 level; objects 1 the star row's parent.
//   "ui_item_meleepvprankreward": sprites 0 grade badge; labels 0 condition; objects 0-3 the reward
//     cells (NimblyRankRewardItemProp), 4 the own-grade mark.
//   "ui_item_wujiangdetailwujiang": the general detail row's (generals/WuJiangDetailWuJiangItem.h).
//   "ui_item_meleepvpformationwujiang": the formation cell's (generals/FormationBaseNimblyUIManager.h)
//     with object 3 the barred marker and object 4 the lock marker.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/WuJiangDetailWuJiangItem.h"
#include "modes/arena/NimblyMeleeLimitTbl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Arena.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyRankRewardItemProp.h"

namespace plat::ui {
class Panel;
}
class NimblyRewardItemProp;
class OnClickWrapper;

using NimblyMeleeRankPtr = std::shared_ptr<NimblyMeleeRank>;
using NimblyMeleePvpRewardItemPtr = std::shared_ptr<NimblyMeleePvpRewardItem>;

// ---- the daily chest ----

// Takes a click only while today's fights reach the need and the chest is ready (rewardStatus 1);
// shows the row's first four rewards; its detail panel shows while it is pressed.
class NimblyMeleeDailyRewardProp : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr size_t kCells = 4;
  using Click = std::function<void(const NimblyMeleePvpRewardItemPtr&)>;

  // ---- fields, in order ----
  std::array<plat::LiveRef<NimblyRewardItemProp>, kCells> items;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  NimblyMeleePvpRewardItemPtr myVal;
  Click clickAction;
  int32_t depth = -1;  // the detail panel's, fixed at the first press

  void SetUp() override;
  // A null row shows no rewards and takes no click.
  void NimblyBindValue(const std::shared_ptr<NimblyMeleePvpInfo>& info, const NimblyMeleePvpRewardItemPtr& row, Click click);
  void DoClick(plat::SceneObject* sender);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }

 private:
  bool canClick = false;
};

// ---- the limit rows ----

class NimblyMeleePvpLimitItem : public NimblyListItemBase<NimblylimitMode> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> limit;

  void SetUp() override;
  // The icon from the id's atlas and sprite; the description, for id 11 formatted with the named
  // general's title. An id the table lacks shows no icon and no text.
  void NimblyDoBindValue(const NimblylimitMode& value) override;
};

class NimblyMeleeFormationLimitList : public NimblyListBase<NimblylimitMode> {
 public:
  static constexpr const char* kRowAsset = "ui_item_MeleeLimitformation";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyMeleePvpLimitItem>(); }
};

// ---- the ranking ----

class NimblyMeleePvpRankItem : public NimblyListItemBase<NimblyMeleeRankPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, head;
  plat::LiveRef<plat::ui::Label> rank, playerName, score, winCount;
  plat::LiveRef<plat::SceneObject> fenge;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyMeleeRankPtr& value) override;
};

class NimblyMeleePvpRankList : public NimblyListBase<NimblyMeleeRankPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_meleePvpRank";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyMeleePvpRankItem>(); }
};

// One general of a ranking entry: level only for an owned general.
class NimblyMeleePvpRankFormationItem : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, headFrame, talent;
  plat::LiveRef<plat::ui::Label> wuJiangName, level;
  plat::LiveRef<plat::SceneObject> starRoot;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<WuJiangBase>& general);
};

// ---- the season reward rows ----

class NimblyMeleePvpRankRewardProp : public NimblyListItemBase<NimblyMeleePvpRewardItemPtr> {
 public:
  static constexpr size_t kCells = 4;

  plat::LiveRef<plat::ui::Sprite> grade;
  plat::LiveRef<plat::ui::Label> score;
  std::array<plat::LiveRef<NimblyRankRewardItemProp>, kCells> items;
  plat::LiveRef<plat::SceneObject> myOfficialHint;
  int32_t NimblyMyGrade = 0;
  int32_t NimblyMaxGrade = 0;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyMeleePvpRewardItemPtr& row) override;
};

class NimblyMeleePvpRewardList : public NimblyListBase<NimblyMeleePvpRewardItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_meleepvprankreward";
  int32_t NimblyGrade = 0;
  int32_t NimblyMaxGrade = 0;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyMeleePvpRankRewardProp>();
  }
  void NimblyBindValue(const NimblyMeleePvpRewardItemPtr& v, plat::SceneObject* obj) override;
};

// ---- the equipment window's generals ----

// The general detail row with the melee formation's in-formation mark and no lock mark.
class NimblyMeleePVPWuJiangDetailItem : public WuJiangDetailWuJiangItem {
 public:
  std::vector<std::string> wuJiangs;  // the melee formation's names

  void NimblyDoBindValue(const WuJiangBasePtr& v) override;
  void NimblyPlayFx() { PlayFx(); }
};

class NimblyMeleePVPWuJiangDetaiList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangdetailwujiang";
  std::vector<std::string> WuJiangs;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyMeleePVPWuJiangDetailItem>();
  }
  void NimblyBindValue(const WuJiangBasePtr& v, plat::SceneObject* obj) override;
  // Plays the break effect of the first checked row on show.
  void NimblyplayFx();
};

// ---- the formation window's slots and cells ----

class NimblyMeleePVPFormationWuJiang : public NimblyFormationBaseWuJiang<NimblyMeleePVPWuJiangEx> {};

// A cell covered while locked, selected or barred, with the barred marker while barred; a
// placeholder shows neither.
class NimblyMeleePVPFormationWuJiangItem : public NimblyFormationBaseListItem<NimblyMeleePVPWuJiangEx> {
 public:
  using Base = NimblyFormationBaseListItem<NimblyMeleePVPWuJiangEx>;
  plat::LiveRef<plat::SceneObject> Limited;

  void SetUp() override;
  void NimblyDoBindValue(const FormationEntry<NimblyMeleePVPWuJiangEx>& entry) override;
};

class MeleePVPFormationWuJiangList : public NimblyFormationBaseList<NimblyMeleePVPWuJiangEx> {
 public:
  static constexpr const char* kRowAsset = "ui_item_meleepvpformationwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyMeleePVPFormationWuJiangItem>();
  }
  bool AddEmptyIfNotFull() const override { return true; }
  // A locked entry whose general has an empty name.
  FormationEntry<NimblyMeleePVPWuJiangEx> CreateEmptyItem() override;
};

namespace melee {
// Makes the rows, cells and lists known by name for layout templates.
void RegisterRows();
}  // namespace melee
