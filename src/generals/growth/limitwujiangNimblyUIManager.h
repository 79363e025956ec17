#pragma once
// The limited-time general event "ui_win_limitwujiang" (asset group "limitWuJiang"): the featured
// general's stars, quality, country, role and five ability bars, the event's times, a one-draw that
// is free once per free period and otherwise costs gold, a ten-draw paid with limited-general tokens
// while any are held and with gold otherwise, the points with a progress bar over six reward boxes,
// the points ranking, and the ranking's rewards, the rule text and the skill demonstration. It
// always shows the session's cached event state (the record itself) and closes itself once the
// event's week flag is clear. Opened without parameters.
//
// The window's WidgetLists:
//   objects  0 to 5 the reward-box cells, 6 the points rank list, 7 the free marker, 8 the
//            next-free-time group, 9 the one-draw price group, 10 to 14 the stars, 15 the result
//            panel, 16 to 25 the ten-draw cells and 26 the one-draw cell (NimblyRewardItemProp),
//            27 the continue object, 28 the stretch object
//   labels   0 name, 1 points, 2 start time, 3 end time, 4 next free time, 5 one-draw price,
//            6 ten-draw price, 7 own rank, 8 own gold, 9 role, 10 quality
//   sprites  0 country, 1 progress fill, 2 ten-draw currency icon, 3 quality icon
//   sliders  0 to 4 the ability bars
//   panels   0 the background panel
// and the celebration at "result/flarex/flarex".
// Handlers by widget name: LimitWuJiangBtn, LimitWuJiangTenBtn, Reward, Rule, ShowSkillBtn,
// Continue, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/TimedModes.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/NimblyListBase.h"

struct NimblyLimitWuJiangResp;
struct NimblyBoxRewardItem;
struct NimblyRewardItem;
namespace plat::ui {
class SkeletonAnimation;
}

using NimblyRankPlayerInfoPtr = std::shared_ptr<NimblyRankPlayerInfo>;

// A row of the points ranking (asset "ui_item_pointrank"): click wrappers 0 the detail click (no
// action here); sprites 0 the medal, 1 the background; labels 0 rank, 1 player name, 2 points. The
// background shows on even ranks; ranks 1 to 3 show their medal "ui_paihangbang_xiao<rank>" and
// no number.
class NimblyPointRankItem : public NimblyListItemBase<NimblyRankPlayerInfoPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> medal, background;
  plat::LiveRef<plat::ui::Label> rankLabel, nameLabel, pointsLabel;
  void SetUp() override;
  void NimblyDoBindValue(const NimblyRankPlayerInfoPtr& row) override;
};

class NimblyPointRankList : public NimblyListBase<NimblyRankPlayerInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_pointrank";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyPointRankItem>(); }
  // The ranking's places from the first, without the slide-in, and the list back at its start.
  void BindRanking(const std::shared_ptr<NimblySingleRankResp>& ranking);
};

class limitwujiangNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_limitwujiang";
  static constexpr const char* kClassName = "limitwujiangNimblyUIManager";
  static constexpr const char* kGroup = "limitWuJiang";
  static constexpr const char* limitWujiangMat = "summon_limithero";
  static constexpr const char* kRefreshTask = "Refresh";
  static constexpr const char* kFreeTimeTask = "ShowFreeTime";
  static constexpr const char* kFlarePath = "result/flarex/flarex";
  static constexpr size_t kBoxes = 6;
  static constexpr size_t kStars = 5;
  static constexpr size_t kBars = 5;
  static constexpr size_t kTenCells = 10;
  static constexpr float kPopFor = 0.2f;  // a cell's pop-in, and the wait before the next cell
  static constexpr float kPopGrow = 0.3f;
  static constexpr int32_t kRuleType = 21;  // NimblyERuleType::LimitWuJiang
  // The fill positions of the progress bar: position k + 1 belongs to box k.
  static constexpr float progressVals[kBoxes + 1] = {0, 0.09f, 0.27f, 0.44f, 0.6f, 0.77f, 1};

  using BoxPtr = std::shared_ptr<NimblyBoxRewardItem>;
  using RewardPtr = std::shared_ptr<NimblyRewardItem>;

  // ---- state ----
  std::shared_ptr<NimblyLimitWuJiangResp> myResp;
  std::vector<std::string> allWuJiangNames;
  plat::LiveRef<plat::SceneObject> viewObj, ruleObj;
  plat::LiveRef<plat::SceneObject> cfwCam, obj;  // the model camera and the current model

  // ---- widgets ----
  std::vector<plat::LiveRef<plat::SceneObject>> boxCells, stars, tenCells;
  plat::LiveRef<NimblyPointRankList> rankList;
  plat::LiveRef<plat::SceneObject> freeObj, nextFreeObj, moneyObj, resultPanel, oneCell, continueObj,
      stretchObj;
  plat::LiveRef<plat::ui::Label> nameLabel, pointsLabel, startLabel, endLabel, freeTimeLabel, moneyLabel, tenMoneyLabel,
      rankLabel, goldLabel, orientationLabel, qualityLabel;
  plat::LiveRef<plat::ui::Sprite> countrySprite, progressSprite, tenIcon, qualityIcon;
  std::vector<plat::LiveRef<plat::ui::Slider>> bars;
  plat::LiveRef<plat::ui::Panel> backPanel;
  plat::LiveRef<plat::ui::SkeletonAnimation> flare;

  limitwujiangNimblyUIManager();

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoActive() override;
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override { InitValue(nullptr); }
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void InitValue(std::function<void()> onFinished);
  void NimblyLoadValue();
  void NimblyUpdateValue() { NimblyLoadValue(); }
  void NimblyBindFreeTime();
  void NimblyBindProgress();
  // The tokens held.
  int32_t limitWujiangLing() const;
  // The one-draw is free: isFree, or the next free time below 1.
  bool IsFree() const;
  // The progress fill of `count` points over the boxes, or nullopt to leave it: a zero divisor keeps
  // the segment at its start, a missing next box fills to the last box reached, clamped to [0, 1].
  static std::optional<float> ProgressFill(const std::vector<BoxPtr>& boxes, int32_t count);
  // The remaining free time as "hh:mm:ss", the hours of the day.
  static std::string FreeTimeText(int64_t ms);

  plat::Routine Refresh();
  plat::Routine ShowFreeTime();
  plat::Routine ShowResult(std::vector<RewardPtr> rewardItems, bool isOne);
  plat::Routine ShowItem(plat::LiveRef<plat::SceneObject> cell);

  void OnLimitWuJiangBtnNimblyClick(plat::SceneObject* sender);
  void OnLimitWuJiangTenBtnNimblyClick(plat::SceneObject* sender);
  void OnLimitWuJiangRewardNimblyClick(const BoxPtr& box);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnShowSkillBtnNimblyClick(plat::SceneObject* sender);
  void OnContinueNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void Draw(bool isOne);
  void LoadModel();
};
