#pragma once
// The three donation events, one window design: the snowman ("ui_win_Snowman"), the straw boats
// ("ui_win_CaoChuanJieJian") and the army review ("ui_win_DaYanSanJun"). During an event the
// players give donation items; four targets on the server-wide count unlock boxes the player then
// claims. The window shows the player's and the shared count, a four-stage progress bar, the
// picture of the stage reached, the four boxes, the time left, the description, the yields of the
// donation items, the rule and the donors' ranking. It is opened by the main window with the init
// reply (the state record) as its one parameter, edits that record in place and writes it back as
// the event's hint record after every redraw.
//
// The window's WidgetLists: objects 0 to 3 the target rows, 4 the yield panel, 5 the donate
// button, then (snowman) 6 the stage's skeletal animation and 7 to 9 the yield rows, or (the other
// two) 6 to 8 the yield rows; labels 0 own count, 1 shared count, 2 time left, 3 description;
// sprites 0 the progress fill; textures 0 the stage picture (not the snowman's); effects 0 the
// window's effect.
// A target row: labels 0 the target's count, 1 its text; objects 0 to 3 the reward cells; panels 0
// the contents tooltip; effects 0 the claimable glow; clicks 0 the box; sprites 0 the box.
// A yield row: labels 0 the score; objects 0 the donation item's cell, 1 and 2 the reward cells.
// Handlers by widget name: BulidSonwman, ShowReward, CloseDetailBtn, RuleBtn, RankBtn, CloseBtn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Events.h"
#include "records/DonationRequests.h"
#include "records/TimedModes.h"
#include "ui/BaseNimblyUIManager.h"

class NimblyHttpWrapper;
class NimblyRewardItemProp;
class NimblyPayGiftItemRewardProp;
class OnClickWrapper;
class UI3DFX;
namespace plat {
class Asset;
}
namespace plat::ui {
class Label;
class Panel;
class Sprite;
class Texture;
class SkeletonAnimation;
}  // namespace plat::ui

// How an event shows the stage reached.
enum class DonationStage { Skeleton, Texture, TextureWithEffect };

// One event's names and values; everything else is common.
struct DonationConfig {
  const char* window;
  const char* className;
  const char* group;  // begins with a blank
  std::vector<std::string> cached;  // the stages' skeleton data (snowman) or nothing
  const char* initCommand;
  const char* donateCommand;
  const char* claimCommand;
  int32_t ruleType;
  int32_t rankType;
  DonationStage stage;
  std::array<const char*, 4> stageTextures;  // the texture events' pictures
  std::array<plat::Vec3, 4> fxPositions;    // the army review's effect positions
  const char* timeOver;
};


// A target row: its count ("W" for ten thousands), its text, up to four rewards in the tooltip held
// up while pressed, and the box by status (the click only while claimable).
class DonationTargetRow : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr const char* kClosed = "ui_com_baoxiang3";
  static constexpr const char* kClaimable = "ui_com_baoxiang3_2";
  static constexpr const char* kOpened = "ui_com_baoxiang3_3";
  using Click = std::function<void(int32_t id)>;

  plat::LiveRef<OnClickWrapper> onBtnNimblyClick;
  plat::LiveRef<plat::ui::Panel> rewardPanel;
  plat::LiveRef<UI3DFX> fx;
  std::vector<plat::LiveRef<NimblyRewardItemProp>> rewardProps;
  plat::LiveRef<plat::ui::Label> starHint, starCount;
  plat::LiveRef<plat::ui::Sprite> icon;
  int32_t id = 0;
  Click clickAction;
  int32_t depth = -1;

  void SetUp() override;
  // Draws a target: its id, count, status, needCount and rewards.
  void BindTarget(int32_t targetId, int32_t status, int32_t needCount,
                  const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, Click onClick);
  void DoClick(plat::SceneObject* sender);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
  static std::string TransToNum(int32_t n);

 private:
  bool taken_ = false;
  bool clickable_ = false;
  void TakeWidgets();
};

template <class Target>
class DonationTargetProp : public DonationTargetRow {
 public:
  void BindValue(const std::shared_ptr<Target>& target, Click onClick) {
    if (target)
      BindTarget(target->id, target->status, target->needCount, target->rewardItems, std::move(onClick));
  }
};

// A donation item's yield: its score, the item, and its first two rewards.
class DonationYieldRow : public plat::Component {
 public:
  plat::LiveRef<NimblyPayGiftItemRewardProp> _donateReward;
  std::vector<plat::LiveRef<NimblyPayGiftItemRewardProp>> _rewardProps;
  plat::LiveRef<plat::ui::Label> _scoreLabel;

  void SetUp() override;
  void BindYield(const std::string& donateItem, int32_t donateScore,
                 const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards);

 private:
  bool taken_ = false;
  void TakeWidgets();
};

template <class Yield>
class DonationYieldProp : public DonationYieldRow {
 public:
  void NimblyBindValue(const std::shared_ptr<Yield>& yield) {
    if (yield) BindYield(yield->donateItem, yield->donateScore, yield->rewardItems);
  }
};

class SnowmanRewardProp : public DonationTargetProp<SnowManRewardItem> {};
class CaoChuanJieJianRewardProp : public DonationTargetProp<CaoChuanJieJianRewardItem> {};
class DaYanSanJunRewardProp : public DonationTargetProp<DaYanSanJunRewardItem> {};
class SnowmanDonateRewardProp : public DonationYieldProp<SnowManDonateReward> {};
class CaoChuanJieJianDonateRewardProp : public DonationYieldProp<CaoChuanJieJianDonateReward> {};
class DaYanSanJunDonateRewardProp : public DonationYieldProp<DaYanSanJunDonateReward> {};

// The record set of one event.
template <class TState, class TYield, class TTarget, class TClaimReq, class TClaimResp, class TDonateResp,
          class TRow, class TYieldRow>
struct DonationSet {
  using Row = TRow;
  using YieldRow = TYieldRow;
  using State = TState;
  using Yield = TYield;
  using Target = TTarget;
  using ClaimReq = TClaimReq;
  using ClaimResp = TClaimResp;
  using DonateResp = TDonateResp;
};

using SnowmanSet = DonationSet<SnowmanInitResp, SnowManDonateReward, SnowManRewardItem, SnowManTargertRewardReq,
                               SnowManTarfgerRewardResp, BuildSnowManResp, SnowmanRewardProp, SnowmanDonateRewardProp>;
using CaoChuanJieJianSet =
    DonationSet<CaoChuanJieJianInitResp, CaoChuanJieJianDonateReward, CaoChuanJieJianRewardItem,
                CaoChuanJieJianTargertRewardReq, CaoChuanJieJianTarfgerRewardResp, BuildCaoChuanJieJianResp,
                CaoChuanJieJianRewardProp, CaoChuanJieJianDonateRewardProp>;
using DaYanSanJunSet =
    DonationSet<DaYanSanJunInitResp, DaYanSanJunDonateReward, DaYanSanJunRewardItem, DaYanSanJunTargertRewardReq,
                DaYanSanJunTarfgerRewardResp, BuildDaYanSanJunResp, DaYanSanJunRewardProp, DaYanSanJunDonateRewardProp>;

// The progress fill: the plain ratio, replaced by the quarter of the first target not reached
// (full once every target is reached); a zero divisor gives the segment's start, never NaN. `k` is
// the first unreached target's id (or the number of targets), the stage s = k - 1.
inline constexpr std::array<float, 5> kDonationProgressVals = {0, 0.25f, 0.5f, 0.75f, 1};
struct DonationProgress {
  float fill = 0;
  int32_t stage = 0;  // clamped to 0..3
};
DonationProgress DonationFill(int32_t curCount, int32_t needCount, const std::vector<int32_t>& targetIds,
                              const std::vector<int32_t>& targetNeeds);
template <class Set>
class DonationWindow : public BaseNimblyUIManager {
 public:
  using State = typename Set::State;
  using Yield = typename Set::Yield;
  using Target = typename Set::Target;
  static constexpr const std::array<float, 5>& progressVals = kDonationProgressVals;
  static constexpr const char* kTimeTask = "showLeaveTime";

  // ---- state ----
  std::shared_ptr<State> info;
  plat::LiveRef<plat::SceneObject> ruleObj, viewObj, cfwCam;
  std::vector<std::shared_ptr<plat::Asset>> data;  // the stages' skeleton data (snowman)
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> matList;
  std::string dayText;

  // ---- widgets ----
  std::vector<plat::LiveRef<typename Set::Row>> targetReward;
  std::vector<plat::LiveRef<typename Set::YieldRow>> donateRewardList;
  plat::LiveRef<plat::SceneObject> singleRewardObj, BuildSonwmanBtn;
  plat::LiveRef<plat::ui::Label> myBuild, allBuild, leaveTime, desLabel;
  plat::LiveRef<plat::ui::Sprite> progress;
  plat::LiveRef<plat::ui::Texture> stageTexture;
  plat::LiveRef<plat::ui::SkeletonAnimation> stageAnimation;
  plat::LiveRef<UI3DFX> windowFx;

  static const DonationConfig& Config();
  static std::shared_ptr<State>& Hint(NimblyHttpWrapper& h);

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return Config().group; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void LoadValue();
  plat::Routine showLeaveTime();
  void ClickTargetReward(int32_t id);
  static std::string NimblyCompleteZero(int n);

  void OnBulidSonwmanNimblyClick(plat::SceneObject* sender);
  void OnShowRewardNimblyClick(plat::SceneObject* sender);
  void OnCloseDetailBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnRankBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void ShowStage(int32_t stage);
  void Donate();
  // The merges every decoded reply brings, whatever its status, then the redraw.
  void AfterReply(const std::shared_ptr<NimblyPlayerInfo>& player, const std::vector<std::shared_ptr<WuJiangBase>>& infos,
                  const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& items);
  void ShowRewards(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards);
};

class SnowmanNimblyUIManager : public DonationWindow<SnowmanSet> {};
class CaoChuanJieJianNimblyUIManager : public DonationWindow<CaoChuanJieJianSet> {};
class DaYanSanJunNimblyUIManager : public DonationWindow<DaYanSanJunSet> {};

template <>
const DonationConfig& DonationWindow<SnowmanSet>::Config();
template <>
const DonationConfig& DonationWindow<CaoChuanJieJianSet>::Config();
template <>
const DonationConfig& DonationWindow<DaYanSanJunSet>::Config();
template <>
std::shared_ptr<SnowmanInitResp>& DonationWindow<SnowmanSet>::Hint(NimblyHttpWrapper& h);
template <>
std::shared_ptr<CaoChuanJieJianInitResp>& DonationWindow<CaoChuanJieJianSet>::Hint(NimblyHttpWrapper& h);
template <>
std::shared_ptr<DaYanSanJunInitResp>& DonationWindow<DaYanSanJunSet>::Hint(NimblyHttpWrapper& h);

extern template class DonationWindow<SnowmanSet>;
extern template class DonationWindow<CaoChuanJieJianSet>;
extern template class DonationWindow<DaYanSanJunSet>;

// The three windows' classes registered by name.
void RegisterDonationEvents();
