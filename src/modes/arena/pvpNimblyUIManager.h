#pragma once
// The ladder window "ui_win_pvp" (group "PVPLadder"), the home of the ladder arena and the first tab
// of the arena tab bar: the player's ladder rank, the fight value of the ladder formation with its
// five generals, wise skills and boss, the challenges left and per day, the cooldown before the
// next challenge and the top ten of the ladder. From here the player buys challenges, clears the
// cooldown, edits the ladder formation, picks an opponent ("ui_win_pvpdetail"), reads the fight
// records ("ui_win_fightrecord", whose lost defences lead to "ui_win_pvphostilitydetail"), the
// reward bands ("ui_win_rankreward") and the arena store ("ui_win_store" with "jjc").
//
// A challenge: the opponent window's fight returns to this window, which hears the chosen opponent
// (event 28, while enabled), and moves in its place to the battle launcher; the battle-end window's
// confirmation returns here three windows later, to a window made anew that loads the ladder again.
//
// The window's WidgetLists: labels 0 rank, 1 unRank, 2 fight, 3 leaveCount, 4 totalCount,
// 5 LeaveTimeLabel; objects 4 leaveCountLayout, 5 the ranking (NimblyPVPLadderRankList), 6 to 10
// the five general rows (NimblyPVPWuJiangItem); buttons 0 buyBtn ("Buy"), 1 opponentBtn
// ("Opponent"); the store button at "window/window/right/store". The wise-skill and boss cells are
// the display base's ("objects2", "objects3"). Handlers by widget name: Opponent, Buy, FightRecord,
// Reward, store, ChangeFormation, CloseBtn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

namespace plat::ui {
class Button;
class Label;
}  // namespace plat::ui
class NimblyHttpWrapper;
class NimblyPVPLadderRankList;
class NimblyPVPWuJiangItem;
struct NimblyFightRecord;
struct NimblyPlayerBaseInfo;
struct NimblyPVPInfo;
struct NimblyPVPLadderResp;
struct NimblyRankPlayerInfo;

class pvpNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pvp";
  static constexpr const char* kGroup = "PVPLadder";
  // The event of the chosen ladder opponent (payload: his NimblyPlayerBaseInfo).
  static constexpr int32_t Notify_PVPBattle = 28;
  static constexpr int32_t kLadderRows = 10;
  static constexpr int32_t kFightRecords = 20;
  static constexpr size_t kWuJiangRows = 5;
  static constexpr const char* kOpponentWindow = "ui_win_pvpdetail";
  static constexpr const char* kHostilityWindow = "ui_win_pvphostilitydetail";
  static constexpr const char* kFightRecordWindow = "ui_win_fightrecord";
  static constexpr const char* kRewardWindow = "ui_win_rankreward";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStoreType = "jjc";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr const char* kBattleWindow = "ui_win_pvpbattle";
  static constexpr const char* kStorePath = "window/window/right/store";
  static constexpr const char* kMusic = "music_main";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";
  // The reasons of the gold spends reported to the host.
  static constexpr const char* kBuyCountReason = "BuyPVPCount";
  static constexpr const char* kResetCDReason = "ResetPVPCD";

  pvpNimblyUIManager() = default;
  explicit pvpNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  // The cached ladder state itself, so that purchases and resets show through it.
  std::shared_ptr<NimblyPVPInfo> pvpInfo;
  std::shared_ptr<NimblyPVPLadderResp> initInfo;
  std::shared_ptr<NimblyPlayerBaseInfo> oppInfo;
  plat::LiveRef<plat::ui::Label> rank, unRank, fight, leaveCount, totalCount, LeaveTimeLabel;
  plat::LiveRef<plat::SceneObject> leaveCountLayout;
  plat::LiveRef<plat::ui::Button> buyBtn, opponentBtn;
  plat::LiveRef<NimblyPVPLadderRankList> rankList;
  std::array<plat::LiveRef<NimblyPVPWuJiangItem>, kWuJiangRows> wuJiangs;
  plat::LiveRef<plat::SceneObject> duihuanBtn;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyCheckAssets(std::vector<std::string>& assets) const;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override { InitValue(InitShowDone()); }
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyDoDisable() override;
  void NimblyDoShow3D() override;
  void NimblydoUnhide() override;

  // ---- operations ----
  // "GetPVPInfo", then "InitPVPLadder"; onFinished (when not empty) once the state is drawn.
  void InitValue(InitShowDone onFinished);
  void NimblyLoadValue(const std::shared_ptr<NimblyPVPInfo>& info);
  void NimblyUpdateValue();
  void NimblyLoadRankList(const std::shared_ptr<NimblyPVPLadderResp>& resp);
  void NimblyUpdateFight();
  // The formation editor's confirmation: [general names, wise-skill ids, ...].
  void NimblyChangeFormation(const plat::ValueArray& result);
  void NimblySetOppInfo(const plat::Value& obj);
  // Event 116: [the loaded units, the start action, ...].
  void NimblyLevelLoaded(const plat::Value& obj);
  void NimblyShowRecord(const std::shared_ptr<NimblyFightRecord>& record);
  void OnPVPRecordNimblyClick(const std::shared_ptr<NimblyFightRecord>& record);
  void OnRankItemDetailNimblyClick(const std::shared_ptr<NimblyRankPlayerInfo>& player);

  // The ladder formation's fight value times its wise skills' coefficient (the ladder window and
  // the opponent window show it).
  static int64_t LadderFormationFight();
  // The challenges the player's VIP level may buy a day (0 without a row).
  static int32_t BuyAllowance();

  // ---- handlers ----
  void OnOpponentNimblyClick(plat::SceneObject* sender);
  void OnBuyNimblyClick(plat::SceneObject* sender);
  void OnFightRecordNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnstoreNimblyClick(plat::SceneObject* sender);
  void OnChangeFormationNimblyClick(plat::SceneObject* sender);
  void onCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();

 private:
  void StartShowTime();
  void BuyCount();
  void ResetCD();
  // A purchase of the holder's taking a success callback: the spend reported to the host first,
  // a success redrawn with the currency bar.
  using Purchase = void (NimblyHttpWrapper::*)(std::function<void(bool)>, std::function<void()>);
  void SpendAndSend(int32_t amount, const char* reason, Purchase purchase);
  // Opens a window over the current one with the others hidden; this window's object is
  // deactivated once it is shown.
  void ShowOverHidden(const std::string& window, plat::ValueArray pars);
  void Subscribe(bool on);
};
