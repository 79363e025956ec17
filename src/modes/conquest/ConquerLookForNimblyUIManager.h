#pragma once
// The visits window "ui_win_ConquerLookFor" (group "ConquerLookFor"), opened by the conquest map
// with [the NimblyInitConquerLookFor reply of "ZlzyPatrolAreaConfig"]: the gold visit (instant,
// paid in gold, a limited number a day) with its reward panel, the silver visit (a 24-hour journey
// along a route between two states, its countdown, its token and gold speed-ups and the collection
// of its rewards), and the random events of the event area with their quiz.
//
// A journey reply with fewer than two speed-up materials disables the button of the missing one
// (its collider off, its count "0"); a press never reads past the list.
//
// The window's WidgetLists:
//   objects 0 lookForPanel, 1 restTimePanel (speed-ups), 2 rewardPanel, 3 rewardList, 4 fightSoulList,
//     5 silverPriceGroup, 6 silverTimeGroup, 7 marker, 8 bigFx (UI3DFX), 9 eventArea, 10 questionPanel,
//     11 questioner (Sprite), 12-15 the answer cells, 16 rewardAni (SkeletonAnimation), 17 routeAni
//     (SkeletonAnimation);
//   clicks 0 reward sure, 1 reward close, 2 again, 3 five, 4 ten, 5 now, 6 speed-up close, 7 quiz close;
//   labels 0 leaveCount, 1 goldPrice, 2 silverPrice, 3 silverTime, 4 status, 5 visit, 6 restTime,
//     7 token five, 8 token ten, 9 nowPrice, 10 rewardPrice, 11 rewardLeaveCount, 12 question.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modes/conquest/NimblyRandomEventManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "records/ConquestTavern.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/UI3DFX.h"
#include "ui/UIManager.h"

class ConquerLookForNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kClassName = "ConquerLookForNimblyUIManager";
  static constexpr const char* kWindowName = "ui_win_ConquerLookFor";
  static constexpr const char* kGroup = "ConquerLookFor";
  static constexpr const char* kStateTable = "ConquerPve_State";
  static constexpr const char* kQuestionTable = "ConquerRandomQuestion";
  static constexpr const char* kLookForTask = "ShowLookForTime";
  static constexpr const char* kEventTask = "ShowRandomEventTime";
  static constexpr const char* kRouteAnimation = "animation";
  static constexpr const char* kRewardAnimation = "animation";
  static constexpr int LookForTotalTime = 24;
  static constexpr float kGoldFxSeconds = 2.0f;
  static constexpr float kCellFxSeconds = 0.2f;
  static constexpr int kAnswers = 4;

  enum Label : size_t {
    kLeaveCount, kGoldPrice, kSilverPrice, kSilverTime, kStatus, kVisit, kRestTime, kTokenFive, kTokenTen,
    kNowPrice, kRewardPrice, kRewardLeaveCount, kQuestion, kLabels
  };

  // ---- state ----
  std::shared_ptr<NimblyInitConquerLookFor> initLookFor = std::make_shared<NimblyInitConquerLookFor>();
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  std::vector<std::string> allWuJiangs;
  bool isShowFx = true;
  bool isStopItemFx = false;
  int32_t curSpendGoldCount = 0;
  plat::LiveRef<plat::SceneObject> viewObj;
  std::shared_ptr<NimblyRespRandomEventItem> randomEventResp;
  std::shared_ptr<NimblyRandomEventItem> curEventItem;
  // The route places of the sample's states, read once at set-up (row = state id).
  std::vector<std::pair<int32_t, plat::Vec3>> routePos;
  std::vector<int32_t> routeMissingLogged;
  // The showcase entries of the latest reward panel (empty when none opened).
  std::vector<std::shared_ptr<NimblyShowWuJiangItem>> lastShowcase;

  // ---- widgets ----
  plat::LiveRef<plat::SceneObject> lookForPanel, restTimePanel, rewardPanel, silverPriceGroup, silverTimeGroup, marker,
      eventArea, questionPanel, againBtn, fiveBtn, tenBtn;
  plat::LiveRef<NimblyReceivedItemScrollList> rewardList, fightSoulList;
  plat::LiveRef<UI3DFX> bigFx;
  plat::LiveRef<plat::ui::SkeletonAnimation> rewardAni, routeAni;
  plat::LiveRef<plat::ui::Sprite> questioner;
  plat::LiveRef<NimblyRandomEventManager> eventManager;
  std::array<plat::LiveRef<NimblyLookForAnswerItem>, kAnswers> answers;
  std::array<plat::LiveRef<plat::ui::Label>, kLabels> labels;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblydoHide() override {}

  NimblyGoldLookFor& Gold();
  NimblySilverLookFor& Silver();

  // ---- the visits ----
  void NimblyBindGoldLookforValue();
  void NimblyBindSliverLookforValue();
  void ShowLookForAnimation(int32_t startState, int32_t endState, int64_t timeLeft);
  // The marker for the journey held now.
  void PlaceMarker();
  std::optional<plat::Vec3> RoutePos(int32_t stateId) const;
  plat::Routine ShowLookForTime();
  bool CheckLeaveCount();
  bool CanPayGoldVisit();
  void StartGoldLookFor();
  plat::Routine ShowGlodLookForFx();
  void ShowReward(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool isShowAgain);
  plat::Routine showItemFx(NimblyReceivedItemScrollList* list);
  plat::Routine RepositionLater(NimblyReceivedItemScrollList* list);
  void NimblyCloseReward(plat::SceneObject* sender);
  void ReLoadLookForClick(plat::SceneObject* sender);
  void StartSilverLookFor();
  void RewardSilverLookFor();
  void UpSpeedFive(plat::SceneObject* sender);
  void UpSpeedTen(plat::SceneObject* sender);
  void UpSpeedNow(plat::SceneObject* sender);
  void UpSpeedWith(size_t index, const char* notEnoughKey);
  void UptoSpeed(const std::shared_ptr<NimblySpendMat>& mat);
  void NimblyCloseRestTimePanel(plat::SceneObject* sender);

  // ---- the random events ----
  void GetRandomEvent();
  plat::Routine ShowRandomEventTime();
  void OnRandomEventNimblyClick(const NimblyRandomEventPtr& item);
  void OnAnswerNimblyClick(int32_t answerID);
  void NimblyCloesQuestionPanel(plat::SceneObject* sender);
  void ShowRewardPopup(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool isPause);

  // ---- handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnGoldLookForBtnNimblyClick(plat::SceneObject* sender);
  void OnSliverLookForBtnNimblyClick(plat::SceneObject* sender);
  void OnLookForNimblyClick(plat::SceneObject* sender);
  void OnCloseLookForNimblyClick(plat::SceneObject* sender);
  void OnCloseRestTimeNimblyClick(plat::SceneObject* sender);
  void OnCloseQuestionNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
