#pragma once
// The daily reward general "ui_win_rewardwujiang" (asset group "rewardwujiang"): for some days the
// server hands the player a daily portion of one general's souls. The window shows that general's
// model in a small day or night scene (by the device's local hour, LocalClock), the name, stars, row
// position, country, three skills and the rule text with the offer's terms; one button claims
// today's portion ("RewardWuJiang"), after which the souls pop in and the button shows the portion
// received. It always shows the session's cached offer (the record itself); no parameters.
//
// The window's WidgetLists:
//   labels   0 name, 1 rule text, 2 the portion's count
//   objects  0 to 4 the stars, 5 to 7 the skill cells (NimblySummonSkillProp), 8 the detail group,
//            9 the result group, 10 the continue object, 11 the continue hint, 12 the stretch object
//   sprites  0 talent, 1 row position, 2 country, 3 result icon, 4 result frame
//   buttons  0 the claim button (its first label the button text)
//   effects  0 the window effect
// Handlers by widget name: RewardBtn, Background, CloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/BaseNimblyUIManager.h"

struct NimblyRewardWuJiangInitResp;
enum class LightmapTime : int32_t;
class NimblySummonSkillProp;
class UI3DFX;

// The offer's states (rewardWuJiangStatus).
enum NimblyERewardWuJiangStatus : int32_t {
  TODAY_CANRECEIVE = 0,
  TODAY_RECEIVED = 1,
  FINISHED = 2,
};

class rewardwujiangNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_rewardwujiang";
  static constexpr const char* kClassName = "rewardwujiangNimblyUIManager";
  static constexpr const char* kGroup = "rewardwujiang";
  static constexpr const char* kDayScene = "cs_chat_day";
  static constexpr const char* kNightScene = "cs_chat_night";
  static constexpr const char* kRuleRow = "8";  // NimblyERuleType::RewardWuJiang
  static constexpr size_t kStars = 5;
  static constexpr int32_t kSkillLogo = 77;
  static constexpr int32_t kSkillStartHeight = 65;
  static constexpr float kPopFor = 0.2f;
  static constexpr float kPopGrow = 0.3f;

  std::shared_ptr<NimblyRewardWuJiangInitResp> myResp;
  plat::LiveRef<plat::SceneObject> cfwCam, obj;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> nameLabel, tip, count;
  std::vector<plat::LiveRef<plat::SceneObject>> stars;
  std::vector<plat::LiveRef<NimblySummonSkillProp>> skills;
  plat::LiveRef<plat::SceneObject> goDetail, result, goContinue, goContinueHint, stretch;
  plat::LiveRef<plat::ui::Sprite> talent, posSprite, country, resultIcon, resultFrame;
  plat::LiveRef<plat::SceneObject> rewardBtn;
  plat::LiveRef<UI3DFX> uiFx;

  // The general's item name: soulName without "soul_" (empty when it is shorter).
  std::string NimblyWuJiangName() const;
  // The scene and lightmap of a local hour: day from 7 to 18.
  static std::string SceneName(int32_t hour);
  static LightmapTime LightTime(int32_t hour);
  static int32_t LocalHour();

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoActive() override;
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void LoadWuJiangDetail();
  plat::Routine ShowResult();

  void OnRewardBtnNimblyClick(plat::SceneObject* sender);
  void OnBackgroundNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
