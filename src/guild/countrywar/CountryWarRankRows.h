#pragma once
// The country-war ranks' rows: the rank-type buttons of table "CountryWarRank", the ranked
// players of the rank window, and the lobby's top list (the top player of every rank type).
//
// A praise button of another player's row shows "ui_gz_zan" for the own country and "ui_gz_cai"
// otherwise, from "atlas_legion_1" while the player is among those praised today and praises are
// left, else from "atlas_legion".
//
// Layouts (WidgetLists):
//  - rank-type button ("ui_item_rankBtn"): sprites 0 the icon, 1 the chosen mark; labels 0 the
//    title; clicks 0 the detail click;
//  - ranked player ("ui_item_CountryWarRankItem"): sprites 0 the medal, 1 the praise button;
//    labels 0 rank, 1 name, 2 level, 3 value 1, 4 value 2; clicks 0 the praise button;
//  - top-list row ("ui_item_CountryWarSuperRank"): labels 0 title, 1 name, 2 level, 3 fight,
//    4 value, 5 praise count; sprites 0 head, 1 praise button; objects 0 the player group, 1 the
//    "nobody" group; clicks 0 the praise button.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/CountryWar.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

struct CountryWarRankBtnInfo {
  int32_t rankType = 0;
  std::string rankTitle;
  std::string iconAtlas;
  std::string iconSpriteName;
};
using CountryWarRankBtnInfoPtr = std::shared_ptr<CountryWarRankBtnInfo>;

class CountryWarRankBtnTbl {
 public:
  static constexpr const char* kTable = "CountryWarRank";
  // One button per row of the table in table order (a table without rows or a "rankId" column
  // gives none); a "rankType" that is no number reads 0.
  static std::vector<CountryWarRankBtnInfoPtr> AllBtnInfos();
};

class CountryWarRankBtnItem : public NimblyCheckedItemBase<CountryWarRankBtnInfoPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> title;
  void SetUp() override;
  void NimblyDoBindValue(const CountryWarRankBtnInfoPtr& info) override;
  // The title's colour follows the choice.
  void NimblyafterCheck(bool checked) override;
};

class CountryWarRankBtnList : public NimblyCheckedListBase<CountryWarRankBtnInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_rankBtn";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarRankBtnItem>();
  }
};

using CountryWarRankPlayerPtr = std::shared_ptr<CountryWarRankPlayer>;

class CountryWarRankItem : public NimblyListItemBase<CountryWarRankPlayerPtr> {
 public:
  static constexpr const char* kMedalPrefix = "ui_paihangbang_xiao";
  plat::LiveRef<plat::ui::Sprite> medal, praiseSprite;
  plat::LiveRef<plat::ui::Label> rankLabel, nameLabel, levelLabel, val1Label, val2Label;
  bool BMyCountry = false;
  void SetUp() override;
  void NimblyDoBindValue(const CountryWarRankPlayerPtr& player) override;
};

class CountryWarRankList : public NimblyListBase<CountryWarRankPlayerPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarRankItem";
  bool BMyCountry = false;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarRankItem>();
  }
  void NimblyBindValue(const CountryWarRankPlayerPtr& v, plat::SceneObject* obj) override;
};

using CountryWarRankPtr = std::shared_ptr<CountryWarRank>;

class CountryWarSuperRankItem : public NimblyListItemBase<CountryWarRankPtr> {
 public:
  static constexpr const char* kDefaultHead = "ui_head_npc54";
  static constexpr const char* kHeadAtlas = "atlas_head";
  plat::LiveRef<plat::ui::Label> titleLabel, nameLabel, levelLabel, fightLabel, valLabel, praiseCountLabel;
  plat::LiveRef<plat::ui::Sprite> head, praiseSprite;
  plat::LiveRef<plat::SceneObject> playerGroup, nobodyGroup;
  void SetUp() override;
  void NimblyDoBindValue(const CountryWarRankPtr& rank) override;
  // The head picture rule: empty: the default head; "ui_skill_" and a row of table "skill": that
  // row's atlas at natural size; any other text: its drop icon from "atlas_head". A "ui_skill_"
  // text naming no row shows the default head.
  static void BindHead(plat::ui::Sprite* sprite, const std::string& headTexture);
};

class CountryWarSuperRankList : public NimblyListBase<CountryWarRankPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarSuperRank";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarSuperRankItem>();
  }
};
