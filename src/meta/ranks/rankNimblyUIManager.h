#pragma once
// The rank window "ui_win_rank" (group "RankGroup"): a column of tabs, one per rank type of the
// table "rank", chooses a board of "LoadLadder" (50 places); the footer shows the player's own
// place and value. A tapped place opens that player's details (the best-of-three arena board: the
// opponent's formations). Opened with [0] the first rank type; the main window passes 6.
//
// The window's WidgetLists: objects 0 the board list, 1 the tab list, 2 the not-ranked marker;
// labels 0 the own place, 1 the own value, 2 the caption before the own place.
// Board rows "ui_item_rankItem": sprites 0-2 the medals of places 1-3, 3 the head; labels 0 the
// place, 1 the name, 2 the level, 3 the value; clicks 0 the row's detail click.
// Tabs "ui_item_rankBtn": labels 0 the title; sprites 0 the icon, 1 the check mark; clicks 0 the
// tab's click.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Ranks.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

using NimblyRankPlayerInfoPtr = std::shared_ptr<NimblyRankPlayerInfo>;

// The table "rank": one row per tab, keyed by the rank type, in tab order.
struct NimblyRankBtnTbl {
  static constexpr const char* tblName = "rank";
  static constexpr const char* id = "id";
  static constexpr const char* title = "title";
  static constexpr const char* atlas = "atlas";
  static constexpr const char* icon = "icon";
  // The rank types of the table's rows, in order. A row whose id is not an integer, a repeated
  // id, and a row without atlas or icon are left out (one log line each).
  static std::vector<int32_t> Ids();
  // The title, atlas and icon of the first row whose id reads as the type; nothing without one.
  static std::optional<std::vector<std::string>> Row(int32_t type);
};

class NimblyRankItem : public NimblyListItemBase<NimblyRankPlayerInfoPtr> {
 public:
  static constexpr const char* kDefaultHead = "ui_head_npc54";
  static constexpr const char* kHeadAtlas = "atlas_head";
  static constexpr const char* kSkillHead = "ui_skill_";

  std::string ValStrFormat;
  std::array<plat::LiveRef<plat::ui::Sprite>, 3> medals;
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::ui::Label> rank, name, level, value;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyRankPlayerInfoPtr& v) override;
  // The head picture: "ui_head_npc54" for an empty text (and for a "ui_skill_" head whose skill
  // row names no atlas), a skill's sprite from the skill row's atlas at native size, else the drop
  // icon of the text from "atlas_head".
  static void BindHead(plat::ui::Sprite* sprite, const std::string& headTexture);
};

class NimblyRankList : public NimblyListBase<NimblyRankPlayerInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_rankItem";
  std::string ValStrFormat;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyRankItem>(); }
  void NimblyBindValue(const NimblyRankPlayerInfoPtr& v, plat::SceneObject* obj) override;
};

class NimblyRankBtnItemProp : public NimblyCheckedItemBase<int32_t> {
 public:
  static constexpr plat::Color kChecked{226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1};
  static constexpr plat::Color kUnchecked{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};

  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Sprite> icon;

  void SetUp() override;
  void NimblyDoBindValue(const int32_t& type) override;
  void NimblyafterCheck(bool checked) override;
};

class NimblyRankBtnList : public NimblyCheckedListBase<int32_t> {
 public:
  static constexpr const char* kRowAsset = "ui_item_rankBtn";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyRankBtnItemProp>(); }
};

class rankNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_rank";
  static constexpr const char* kGroup = "RankGroup";
  static constexpr const char* kArenaWindow = "ui_win_wangzheoppformation";
  static constexpr int32_t kCount = 50;

  int32_t type = 0;
  int32_t count = kCount;
  std::vector<int32_t> tabIds;
  std::shared_ptr<NimblyRankResp> myResp;
  // The best-of-three arena details fetched so far, by player id, for the window's life.
  std::map<std::string, std::shared_ptr<NimblyWangZheRankPlayerInfo>> players;
  plat::LiveRef<NimblyRankList> rankList;
  plat::LiveRef<NimblyRankBtnList> rankBtnList;
  plat::LiveRef<plat::SceneObject> unRank;
  plat::LiveRef<plat::ui::Label> myRank, myVal, myArmyRank;

  // The value format of a board: none for types 1, 3, 5 and 10, else the localised
  // "rankformat_" + type.
  static std::string ValFormatOf(int32_t type);

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyLoadValue(int32_t index);
  void NimblyOnPageChanged(int32_t index);
  void NimblyBindList();
  void NimblyOnDetail(const NimblyRankPlayerInfoPtr& player);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();

 private:
  void OnLadder(const std::shared_ptr<NimblyRankResp>& resp);
  void OpenArena(const std::shared_ptr<NimblyWangZheRankPlayerInfo>& info);
};
