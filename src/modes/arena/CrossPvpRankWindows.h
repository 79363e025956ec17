#pragma once
// The cross-server arena's two list windows, opened from the main window:
//   "ui_win_CrossPvpRank" (group "CrossPvpRank"), [the opening reply's ranking rows]: rows of
//     "ui_item_crosspvprank" with the medal "ui_paihangbang_xiao" + rank for ranks 1 to 3, else the
//     number; the title as sent ("-1" stays "-1"); the ranked name; the divider on even ranks.
//   "ui_win_CrossPvpRankReward" (group "CrossPvpRankReward"), [the title reward rows, the player's
//     title]: rows of "ui_item_crosspvprankreward" from the first row of the player's title (else
//     the first row), each with its title, its condition ("crossPvpScore" with minScore for a score
//     row, "CrossPVP_rankReward" with the rank for a rank row, none for a negative minScore), four
//     reward cells and the mark of the player's own title.
// Both: window animations, the shadow (a tap on it closes), a close button ("CloseBtn"); the
// window's WidgetLists objects 0 is the list.
//
// Rows: "ui_item_crosspvprank" sprites 0 medal; labels 0 rank, 1 title, 2 name; objects 0 divider.
// "ui_item_crosspvprankreward" labels 0 title, 1 condition; objects 0-3 the reward cells, 4 the
// mark.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/CrossPvp.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyRankRewardItemProp.h"
#include "ui/UIManager.h"

using NimblyCrossRankPtr = std::shared_ptr<NimblyCrossRank>;
using NimblyCrossPvpRewardItemPtr = std::shared_ptr<NimblyCrossPvpRewardItem>;

class NimblyCrossPvpRankItem : public NimblyListItemBase<NimblyCrossRankPtr> {
 public:
  static constexpr const char* kMedalSprite = "ui_paihangbang_xiao";
  static constexpr int32_t kMedalRanks = 3;

  plat::LiveRef<plat::ui::Sprite> medal;
  plat::LiveRef<plat::ui::Label> rank, title, name;
  plat::LiveRef<plat::SceneObject> line;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyCrossRankPtr& row) override;
};

class NimblyCrossPvpRankList : public NimblyListBase<NimblyCrossRankPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_crosspvprank";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyCrossPvpRankItem>(); }
};

class NimblyCrossPvpRankRewardProp : public NimblyListItemBase<NimblyCrossPvpRewardItemPtr> {
 public:
  static constexpr size_t kCells = 4;

  plat::LiveRef<plat::ui::Label> title, condition;
  std::array<plat::LiveRef<NimblyRankRewardItemProp>, kCells> items;
  plat::LiveRef<plat::SceneObject> myOfficialHint;
  std::string MyOfficial;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyCrossPvpRewardItemPtr& row) override;
};

class NimblyCrossPvpRewardList : public NimblyListBase<NimblyCrossPvpRewardItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_crosspvprankreward";
  std::string MyOfficial;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyCrossPvpRankRewardProp>();
  }
  void NimblyBindValue(const NimblyCrossPvpRewardItemPtr& v, plat::SceneObject* obj) override;
};

class CrossPvpRankNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CrossPvpRank";
  static constexpr const char* kGroup = "CrossPvpRank";

  std::vector<NimblyCrossRankPtr> players;
  plat::LiveRef<NimblyCrossPvpRankList> rankList;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
};

class CrossPvpRankRewardNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CrossPvpRankReward";
  static constexpr const char* kGroup = "CrossPvpRankReward";

  std::vector<NimblyCrossPvpRewardItemPtr> ranks;
  std::string myOfficial;
  plat::LiveRef<NimblyCrossPvpRewardList> rewardList;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  // The list from the first row of the player's title (the first row when none has it).
  void LoadValue();
  int StartIndex() const;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
};

namespace crosspvp {
// Makes the two list windows and their rows known by name.
void RegisterRankWindows();
}  // namespace crosspvp
