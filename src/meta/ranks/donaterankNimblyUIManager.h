#pragma once
// The donation rank popup "ui_win_donaterank" (group "donaterank"), opened over a donation
// activity's window with the before-3D flag: the activity's reward bands with the players at the
// top places, and in the footer the player's own place and the rewards of the band that holds it.
// [0] the rows (KuafuRank), [1] the player's place (below 1: not ranked), [2] the own band's
// rewards (NimblyRewardItem) or none. It requests nothing itself; DonateRankPars builds the
// parameters from the activity's bands and its "LoadLadder" reply.
//
// The popup's WidgetLists: objects 0 the row list, 1-3 the footer's reward cells; labels 0 the own
// place; sprites 0 the own head.
// Rows "ui_item_donaterank": sprites 0 the medal, 1 the head; labels 0 the place, 1 the name;
// objects 0-2 the reward cells, 3 the head's object.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/UIManager.h"

// One row of the popup, built by the caller; never sent anywhere.
struct KuafuRank : plat::Boxed {
  std::optional<std::string> nickname;  // the player at this band's position of the board; none without one
  std::string head;                     // that player's head picture (an item name)
  int32_t minRank = 0;
  int32_t maxRank = 0;
  bool IsPlayer = false;
  std::vector<std::shared_ptr<NimblyRewardItem>> rankRewards;
};
using KuafuRankPtr = std::shared_ptr<KuafuRank>;

using RewardCells = std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 3>;

class donateItemProp : public NimblyListItemBase<KuafuRankPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> medal, head;
  plat::LiveRef<plat::ui::Label> rank, name;
  RewardCells cells;
  plat::LiveRef<plat::SceneObject> headObj;

  void SetUp() override;
  void NimblyDoBindValue(const KuafuRankPtr& v) override;
};

class donateRankList : public NimblyListBase<KuafuRankPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_donaterank";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<donateItemProp>(); }
};

class donaterankNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_donaterank";
  static constexpr const char* kGroup = "donaterank";

  std::vector<KuafuRankPtr> players;
  int32_t myRanking = 0;
  std::optional<std::vector<std::shared_ptr<NimblyRewardItem>>> personalRankRewards;
  plat::LiveRef<donateRankList> donateRankListView;
  RewardCells cells;
  plat::LiveRef<plat::ui::Label> myRank;
  plat::LiveRef<plat::ui::Sprite> myHead;

  // One row per band, in band order; the n-th band's row takes the n-th place of the board when
  // the board has that many (then IsPlayer), and the band's items (not its silver and gold).
  static std::vector<KuafuRankPtr> BuildRows(const std::vector<std::shared_ptr<NimblyRewardRecord>>& bands,
                                             const NimblyRankResp& board);
  // The items of the first band holding the place; none below place 1 or when no band holds it.
  static std::optional<std::vector<std::shared_ptr<NimblyRewardItem>>> BandRewards(
      const std::vector<std::shared_ptr<NimblyRewardRecord>>& bands, int32_t place);
  // The opening parameters of a donation activity's bands and its board ("LoadLadder" of rank type
  // 13, 14 or 15 with 10 places): the rows, the board's own place, the own band's rewards or none.
  static plat::ValueArray DonateRankPars(const std::vector<std::shared_ptr<NimblyRewardRecord>>& bands,
                                         const NimblyRankResp& board);

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void BindMyRankRewards();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();
};
