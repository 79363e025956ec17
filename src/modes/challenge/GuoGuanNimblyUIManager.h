#pragma once
// The gates' home window "ui_win_GuoGuan" (cache group "GuoGuan"), opened from the challenge tab
// bar. Five gate slots along the road with the current gate marked, the record holders of the
// current gate, the daily gift with its reward panel and claim, the pass-reward button of the next
// milestone group, the switches between the normal and hard difficulty with the hard gate's
// condition and handicap, the reset of the current gate, the reward bands, the ranking, the store's
// "zj" tab, the rules and the tab bar. The window holds the catalogue's stored GuoGuan record
// (`info`) and the progress shown (`currentInfo`, its normal or hard record), so replies merged in
// place show through.
//
// A gate slot or the challenge button opens the gate detail "ui_win_GuoGuanDetail" with [fight
// callback, progress, gate]. The fight callback stores the formation chosen in the catalogue first,
// then (with a general named) shows the battle loading screen, goes back its back level and moves
// to the launcher with [NimblyGuoGuanBattleReq, true].
//
// A current gate the server's gate list lacks shows empty holder, condition and handicap labels;
// its detail opens with no gate, so nothing can be fought there.
//
// The window's WidgetLists: sprites 0 the claim, 1 the gift, 2 the normal indicator, 3 the hard
// indicator, 4 the pass-reward button's icon; labels 0 the fastest pass, 1 the lowest-fight pass,
// 2 the hard limit, 3 the hard condition, 4 and 5 the pass-reward texts; objects 0 to 4 the gate
// slots, 5 the reward panel, 6 to 9 its reward slots, 10 the normal button, 11 the hard button, 12
// the limit object, 13 and 14 the gift objects, 15 the pass-reward button, 16 its effect (a
// UI3DFX). Handlers by widget name: TiaoZhan, hardModel, normalModel, Gift, Reward, GiftReward,
// RankBtn, PassRewardBtn, Reset, shoppingBtn, Rule, Ditu, CloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

class NimblyGuoGuanGuanQia;
class NimblyGuoGuanRewardItem;
class UI3DFX;
struct NimblyGuoGuanGuanQiaInfo;
struct NimblyGuoGuanInfo;
struct NimblyGuoGuanInitInfo;
struct NimblyRewardGuoGuanResp;

class GuoGuanNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_GuoGuan";
  static constexpr const char* kGroup = "GuoGuan";
  static constexpr const char* kDetailWindow = "ui_win_GuoGuanDetail";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kPassRewardWindow = "ui_win_pveChapterReward";
  static constexpr const char* kRankWindow = "ui_win_singlerank";
  static constexpr const char* kRankRewardWindow = "ui_win_rankreward";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStoreTab = "zj";
  static constexpr int32_t kRuleType = 12;
  static constexpr int32_t kChapterRewardMode = 2;
  static constexpr int32_t kRankNormal = 17;
  static constexpr int32_t kRankHard = 16;
  static constexpr int32_t kRankCount = 10;
  // The last normal gate from which the hard difficulty stays closed.
  static constexpr int32_t kHardFromAbove = 99;
  static constexpr size_t kGates = 5;
  static constexpr size_t kRewards = 4;

  GuoGuanNimblyUIManager() = default;
  explicit GuoGuanNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyGuoGuanInitInfo> info;
  std::shared_ptr<NimblyGuoGuanInfo> currentInfo;
  std::vector<plat::LiveRef<NimblyGuoGuanGuanQia>> guanQias;
  plat::LiveRef<plat::SceneObject> rewardPanel;
  std::vector<plat::LiveRef<NimblyGuoGuanRewardItem>> rewards;
  plat::LiveRef<plat::ui::Sprite> rewardSprite, giftSprite, normalSprite, hardSprite, passRewardSprite;
  plat::LiveRef<plat::ui::Label> fastestLabel, lowestLabel, hardLimitLabel, conditionLabel, passText1, passText2;
  plat::LiveRef<plat::SceneObject> normalBtn, hardBtn, limitObj, giftObj1, giftObj2, passRewardBtn;
  plat::LiveRef<UI3DFX> passRewardFx;
  plat::LiveRef<plat::SceneObject> ruleObj, rewardObj;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoShow3D() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyLoadValue();
  // The fight callback of the formation window: [general names, back level, wise-skill ids].
  void NimblyDoFormationFight(const plat::ValueArray& pars);
  // The tutorial's hint condition: false while the one-time rule dialog is open over the window.
  bool ShowHint(plat::SceneObject* obj) const;
  bool IsNormalPage() const;

  // ---- click handlers ----
  void OnGuoQuanNimblyClick(const std::shared_ptr<NimblyGuoGuanGuanQiaInfo>& gate);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);
  void OnhardModelNimblyClick(plat::SceneObject* sender);
  void OnnormalModelNimblyClick(plat::SceneObject* sender);
  void OnGiftNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnGiftRewardNimblyClick(plat::SceneObject* sender);
  void OnRankBtnNimblyClick(plat::SceneObject* sender);
  void OnPassRewardBtnNimblyClick(plat::SceneObject* sender);
  void OnResetNimblyClick(plat::SceneObject* sender);
  void OnshoppingBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnDituNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void TakeInfo();
  void BindGates();
  void BindPassReward();
  void HideRewardPanel();
  void OpenDetail(const std::shared_ptr<NimblyGuoGuanGuanQiaInfo>& gate);
  void OnGiftReply(const std::shared_ptr<NimblyRewardGuoGuanResp>& reply, const std::vector<std::string>& owned);
  plat::Value FightCallback();
};
