#pragma once
// The legion war's three lists of the server's rows and the fight records split by lane and kind.
//
// NimblyLegionWarRankList / NimblylegionWarRankItem ("ui_item_legionWarRank"): a legion of the
// ranking. Places 1 to 3 show the top-three object with the medal "ui_paihangbang_xiao<place>" at
// its pixel size, other places the ordinary object with the number; the legion as
// "legionwar_enemyLegionNameFormat" (zone, name), its wins, its flag (the flag helper, native size)
// and the selection mark exactly when the row's zone, "#" and legion id equal the list's
// myLegionID, which the list hands every row before it draws. Row WidgetLists: objects 0 top
// three, 1 ordinary, 2 the mark; sprites 0 medal, 1 flag; labels 0 place, 1 name, 2 wins.
//
// NimblylegionwarBattleRecordList / NimblylegionwarBattleRecordItem
// ("ui_item_legionwarBattleRecord"): one fight: both nicknames, both levels as
// "legionwar_record_playerLevel", both heads (drop icons, not at native size) and "ui_jt_shengli"
// for a won fight, "ui_jt_shibai" for a lost one. Row WidgetLists: labels 0 own name, 1 own level,
// 2 enemy name, 3 enemy level; sprites 0 own head, 1 enemy head, 2 the result; clicks 0 the detail.
//
// NimblylegionwarSituationList / NimblylegionwarSituationItem ("ui_item_legionwarSituation"): a
// player of the war: the enemy marker for a player of the other legion, head, nickname, kills,
// generals alive and the expected reward, as the server sent them. Row WidgetLists: objects 0 the
// enemy marker; sprites 0 head; labels 0 name, 1 kills, 2 alive, 3 reward.
//
// NimblySetRecords: the six views of a record list (attack and defence on lanes 1 to 3), each in
// the list's order; a record on another lane (or null) is in none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/LegionWar.h"
#include "ui/NimblyListBase.h"

using LegionWarRankItemPtr = std::shared_ptr<LegionWarRankItem>;
using NimblyLegionWarFightRecordPtr = std::shared_ptr<NimblyLegionWarFightRecord>;
using NimblyLegionWarRewardItemPtr = std::shared_ptr<NimblyLegionWarRewardItem>;

class NimblySetRecords {
 public:
  using Records = std::vector<NimblyLegionWarFightRecordPtr>;

  NimblySetRecords() = default;
  explicit NimblySetRecords(const Records& records);

  const Records& TopAttackTeam() const { return views_[0]; }
  const Records& MidAttackTeam() const { return views_[1]; }
  const Records& BotAttackTeam() const { return views_[2]; }
  const Records& TopDefenseTeam() const { return views_[3]; }
  const Records& MidDefenseTeam() const { return views_[4]; }
  const Records& BotDefenseTeam() const { return views_[5]; }
  // The view of a lane (1 to 3) and kind (attack or not); null for another lane.
  const Records* View(int32_t lane, bool attack) const;

 private:
  Records views_[6];
};

class NimblylegionWarRankItem : public NimblyListItemBase<LegionWarRankItemPtr> {
 public:
  static constexpr const char* kMedalPrefix = "ui_paihangbang_xiao";

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> top3Obj, normalObj, selectObj;
  plat::LiveRef<plat::ui::Sprite> rankSprite, legionIcon;
  plat::LiveRef<plat::ui::Label> rankLbl, legionNameLbl, winCountLbl;
  std::string myLegionID;

  void SetUp() override;
  void NimblyDoBindValue(const LegionWarRankItemPtr& val) override;
};

class NimblyLegionWarRankList : public NimblyListBase<LegionWarRankItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionWarRank";
  std::string myLegionID;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblylegionWarRankItem>(); }
  void NimblyBindValue(const LegionWarRankItemPtr& v, plat::SceneObject* obj) override;
};

class NimblylegionwarBattleRecordItem : public NimblyListItemBase<NimblyLegionWarFightRecordPtr> {
 public:
  static constexpr const char* kWin = "ui_jt_shengli";
  static constexpr const char* kLose = "ui_jt_shibai";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> myName, myLevel, enemyName, enemyLevel;
  plat::LiveRef<plat::ui::Sprite> myIcon, enemyIcon, result;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionWarFightRecordPtr& val) override;
};

class NimblylegionwarBattleRecordList : public NimblyListBase<NimblyLegionWarFightRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionwarBattleRecord";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblylegionwarBattleRecordItem>();
  }
};

class NimblylegionwarSituationItem : public NimblyListItemBase<NimblyLegionWarRewardItemPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> enemyObj;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> nameLbl, killLbl, aliveLbl, rewardLbl;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionWarRewardItemPtr& val) override;
};

class NimblylegionwarSituationList : public NimblyListBase<NimblyLegionWarRewardItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionwarSituation";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblylegionwarSituationItem>();
  }
};
