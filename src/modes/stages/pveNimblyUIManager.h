#pragma once
// The campaign window "ui_win_pve": a chapter map with its stage buttons, the chapter list of the
// shown difficulty, the difficulty selector, the chapter's stars with its star boxes, the chapter
// reward button, the bubble of what the next stage opens, and the arrows (and swipes) between
// chapters. A stage button opens the stage popup "ui_win_pvexiaoguandetail"; the popup goes back
// here and broadcasts the chosen line-up (event 125), and this window builds the start record
// NimblyStartPVEPB and replaces itself with the battle launcher "ui_win_BattleTemp".
//
// The stage cursor (the chapter and stage being played, the difficulty shown and their companions)
// lives for the whole run in the window's statics: the fight start advances it, the battle end
// window moves it back after a lost campaign battle (BackXiaoGuan), scripts read the chapter, and
// the logout reset sets the chapter and stage back to 0 (ClearCursor).
//
// Opening parameters (boxed integers, all optional): none keeps the cursor; [chapter] shows that
// chapter; [chapter, stage] also opens that stage's popup once the window shows.
//
// The window's WidgetLists: labels 0 title, 1 currentStar, 2 needStar, 3 btnDesc1, 4 btnDesc2,
// 5 nextUnlock; sprites 0 passRewardProgress, 1 chapterRewardBtnSprite; textures 0 ditu; objects
// 0 the normal stage root (10 stage buttons as children), 1 the elite stage root (4), 2
// normalRewardPanel (3 star boxes), 3 specialRewardPanel (2), 4 dropDown (the 3 difficulty
// entries normal, hard, hell), 5 nextRewardPanel, 6 nextRewardContent, 7 nextRewardArrow, 8
// passRewardBtn, 9 activityObj, 10 soulWeekActivity, 11 the chapter list's scroll view, 12 the
// swipe area; cells 0 and 1 the bubble's reward cells; effects 0 leftFX, 1 rightFX, 2 activeFx,
// 3 soulFx, 4 chapterRewardBtnFx; bars 0 the navigation bar. Buttons by name: LeftBtn, RightBtn,
// PassRewardBtn, RuleBtn and the navigation bar's.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "ui/BaseNimblyUIManager.h"

class UI3DFX;
class FingerMove;
class NimblyPVEDaGuanList;
class NimblyPVEXiaoGuanItem;
class NimblyPVEStarRewardProp;
class NimblyPvePopupPro;
class NimblyRewardItemProp;
struct NimblyInitPVEResp;
struct NimblyDaGuanIndex;
struct NimblyDaGuanDetail;
struct NimblyDaGuanReward;
struct NimblyXiaoGuan;
struct NimblyPveChapterRewardResp;

// What the campaign window reaches of subsystems that are not built here; start-up fills it and
// tests reset it.
struct CampaignWindowSeams {
  // The battle loading screen is showing (NimblyBattleLoading::NimblyisShowing). Unset: it is not.
  std::function<bool()> battleLoadingShowing;

  static CampaignWindowSeams& Current();
  static void Reset();
};

class pveNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pve";
  static constexpr const char* kGroup = "pve";
  static constexpr const char* kStagePopup = "ui_win_pvexiaoguandetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  // The rule text of the campaign (NimblyERuleType pve).
  static constexpr int32_t kRuleType = 22;
  // Above this progress number the next-opening bubble never shows.
  static constexpr int32_t kLastBubbleLevel = 158;

  // The stage cursor and its companions: shared by every instance and live for the run.
  struct Statics {
    int32_t currentDaGuan = 0;    // chapter shown, and chapter of the stage being fought
    int32_t currentModel = 0;     // difficulty shown: 0 normal, 1 hard, 2 hell
    int32_t currentXiaoGuan = 0;  // stage opened or being fought, 0 when none
    bool showDaguan = true;       // set by a fight on the last stage of the progress chapter
    int32_t currentHardDaGuan = 0;  // last open chapter of the elite difficulty shown
    // chapter id -> ids of its chapter reward entries, filled on first use and never cleared
    std::map<int32_t, std::vector<int32_t>> chapterRewardIdDic;
  };
  static Statics& statics();
  // Every static back to its first value (tests).
  static void ResetStatics();
  // The logout's clear: the chapter and the stage back to 0.
  static void ClearCursor();
  // After a lost campaign battle: moves the cursor back (see the body for the rule).
  static void BackXiaoGuan();
  // A fight was started on the last stage of the progress chapter, which is still shown.
  static bool NimblyCheckShowDialog();
  static void RegisterWindowType();

  // ---- instance state ----
  std::shared_ptr<NimblyInitPVEResp> pveInfo;
  int32_t startHardPvEDaguan = 109;
  int32_t startHellPvEDaguan = 216;
  std::vector<std::shared_ptr<NimblyDaGuanReward>> daGuanRewards;
  std::optional<std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>> rewardResps;
  int32_t playerLevel = 0;
  plat::LiveRef<plat::SceneObject> viewObj;
  plat::LiveRef<plat::SceneObject> _ruleObj;

  // ---- widgets ----
  plat::LiveRef<NimblyPVEDaGuanList> daguanList;
  plat::LiveRef<plat::SceneObject> xiaoguans, eliteXiaoguans;
  std::vector<plat::LiveRef<NimblyPVEXiaoGuanItem>> xiaoguanList, eliteXiaoguansList;
  plat::LiveRef<plat::SceneObject> normalRewardPanel, specialRewardPanel;
  std::vector<plat::LiveRef<NimblyPVEStarRewardProp>> normalStarRewardProps, specialStarRewardProps;
  std::vector<plat::LiveRef<NimblyPvePopupPro>> PvePopupProList;
  plat::LiveRef<plat::SceneObject> dropDown;
  plat::LiveRef<plat::SceneObject> nextRewardPanel, nextRewardContent, nextRewardArrow;
  std::vector<plat::LiveRef<NimblyRewardItemProp>> nextRewardProps;
  plat::LiveRef<plat::ui::Label> nextUnlock, title, currentStar, needStar, btnDesc1, btnDesc2;
  plat::LiveRef<plat::ui::Texture> ditu;
  plat::LiveRef<plat::ui::Sprite> passRewardProgress, chapterRewardBtnSprite;
  plat::LiveRef<plat::SceneObject> passRewardBtn, activityObj, soulWeekActivity;
  plat::LiveRef<UI3DFX> leftFX, rightFX, activeFx, soulFx, chapterRewardBtnFx;
  plat::LiveRef<FingerMove> fingerMove;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblydoUnhide() override;
  void NimblyDoAfterChangeWindow() override;
  const UIHandlers& Handlers() const override;

  // ---- click handlers ----
  void OnLeftBtnNimblyClick(plat::SceneObject* sender);
  void OnRightBtnNimblyClick(plat::SceneObject* sender);
  void OnPassRewardBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnXiaoGuanNimblyClick(const std::shared_ptr<NimblyXiaoGuan>& xiaoguan);
  void OnDaGuanDetailNimblyClick(const std::shared_ptr<NimblyDaGuanIndex>& daguan);
  void NimblyOnSelectChange(NimblyPvePopupPro* pvePro, const std::shared_ptr<NimblyDaGuanIndex>& daguan);
  void OnStarBoxNimblyClick(int32_t star, int32_t starStatus);
  // Event 125: the line-up chosen in the stage popup (payload [general names, wise-skill ids, ...]).
  void NimblyStartFightClick(const plat::Value& obj);

  // ---- steps ----
  void NimblyInitPopupListValue();
  void NimblyloadCurrentModelValue();
  void NimblyLoadValue();
  void NimblyLoadDaGuan();
  void NimblyLoadCurrentModelXiaoGuan();
  void NimblyLoadXiaoGuan();
  void NimblyLoadEliteXiaoGuan();
  void NimblyLoadDaGuanDetail(const std::shared_ptr<NimblyDaGuanDetail>& daguan, bool playBoxFx = false);
  void NimblyLoadNextRewardInfo();
  void NimblyPlayChapterRewardBtnFx();
  void NimblyPlayFX();
  void NimblyMoveLeft();
  void NimblyMoveRight();
  void NimblyClickCurrent();
  void NimblydoChangeWindow();
  bool NimblyCheckCurDaGuanReward() const;
  bool NimblyisCurrentXiaoguan(const NimblyXiaoGuan& stage) const;
  // The tutorial's hint condition: false while the chapter reward window is showing.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- properties ----
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> NimblyGetDaGuans() const;
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> NimblygetNormalDaguans() const;
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> NimblygetHardDaguans() const;
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> NimblygetHellDaguans() const;
  // The chapter reward ids of currentDaGuan; null when it has none.
  const std::vector<int32_t>* NimblyGetRewardId() const;
  // The id of the chapter pveInfo shows (0 before it has one).
  int32_t ShownDaGuanId() const;

 private:
  void RefreshRewardResps();
  std::shared_ptr<NimblyDaGuanIndex> FindDaGuan(int32_t id) const;
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> DaGuansOf(int32_t difficulty) const;
};
