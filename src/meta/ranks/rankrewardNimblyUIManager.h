#pragma once
// The rank reward popup "ui_win_rankreward" (group "RankReward"), opened over the calling window
// by every ranked mode: [0] the bands (a NimblyCheckRewardResp, or a LuaPbInfo holding an encoded
// one), [1] optional: the range title's localisation key, [2] optional: the single place's key.
// The list starts at the first band holding the player's place (the first band when none does);
// the title comes from RankRewardTitle.
//
// The popup's WidgetLists: objects 0 the band list; its title label is at "window/title/title".
// Rows "ui_item_rankreward": objects 0 the medal, 1 the title, 2 the own-band marker, 3-6 the
// reward cells; sprites 0 the medal sprite; labels 0 the title label.
#include <array>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyRankRewardItemProp.h"
#include "ui/UIManager.h"

using NimblyRewardRecordPtr = std::shared_ptr<NimblyRewardRecord>;

class NimblyRankRewardItem : public NimblyListItemBase<NimblyRewardRecordPtr> {
 public:
  static constexpr size_t kCells = 4;
  static constexpr const char* kMedalSprite = "ui_paihangbang_xiao{0}";
  static constexpr const char* kDefaultHint = "PVPRank";
  static constexpr const char* kDefaultLabel = "ranklabel";
  // The hint of the new-role reward race, whose bands are durations in minutes.
  static constexpr const char* kCreateRoleHint = "createRoleRewardRank";
  static constexpr const char* kSilver = "money_silver";
  static constexpr const char* kGold = "money_gold";

  int32_t currentRank = 0;
  std::string rankHint, rankLabel;
  plat::LiveRef<plat::SceneObject> medalObj, titleObj, mine;
  plat::LiveRef<plat::ui::Sprite> medal;
  plat::LiveRef<plat::ui::Label> title;
  std::array<plat::LiveRef<NimblyRankRewardItemProp>, kCells> cells;

  std::string NimblyRankHint() const { return rankHint.empty() ? kDefaultHint : rankHint; }
  std::string NimblyRankLabel() const { return rankLabel.empty() ? kDefaultLabel : rankLabel; }
  // The duration text of a band of the new-role race: whole hours, then the minutes left over.
  static std::string DurationText(int32_t minutes);

  void SetUp() override;
  void NimblyDoBindValue(const NimblyRewardRecordPtr& val) override;
};

class NimblyRankRewardList : public NimblyListBase<NimblyRewardRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_rankreward";
  int32_t NimblyCurrentBank = 0;
  std::string NimblyRankHint, NimblyRankLabel;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyRankRewardItem>(); }
  void NimblyBindValue(const NimblyRewardRecordPtr& v, plat::SceneObject* obj) override;
};

class rankrewardNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_rankreward";
  static constexpr const char* kGroup = "RankReward";
  static constexpr const char* kTitlePath = "window/title/title";

  std::shared_ptr<NimblyCheckRewardResp> rewardResp;
  std::string rankHint, rankLabel;
  plat::LiveRef<NimblyRankRewardList> rewardList;
  plat::LiveRef<plat::ui::Label> titleLabel;

  // The bands of an opening parameter: the record itself, or the one a LuaPbInfo's bytes encode;
  // null for anything else (bytes that do not decode included).
  static std::shared_ptr<NimblyCheckRewardResp> BandsOf(const plat::Value& v);
  // The first band holding the place; 0 when none does.
  static int StartBand(const NimblyCheckRewardResp& resp);

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyLoadValue(const std::shared_ptr<NimblyCheckRewardResp>& resp);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnDestroy() override;
  const UIHandlers& Handlers() const override;

  // Makes the popup known by name.
  static void RegisterWindowType();
};
