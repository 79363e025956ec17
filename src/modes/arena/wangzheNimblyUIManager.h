#pragma once
// The best-of-three arena's main window "ui_win_wangzhe" (group "WangZhe"), the second tab of the
// arena tab bar: the player's arena rank, the challenges left of the period, the wait before the
// next challenge and the player's three arena formations (NimblyWangZheBaseWindow). From here the
// player picks an opponent ("ui_win_wangzheopp"), buys challenges, clears the wait, optimises the
// three formations' equipment, and opens the ranking ("ui_win_singlerank", rank type 3), the fight
// records ("ui_win_fightrecord", whose lost and unanswered defences lead to the challenge-back
// window "ui_win_wangzhehostility"), the reward bands, the rules and the arena store.
//
// The window edits a copy of the cached arena record (`info`); the counters are taken from the
// cache again after a purchase or a reset.
//
// The window's WidgetLists: labels 0 rank, 1 unRank, 2 the challenges label, 3 the wait label;
// objects 0 the window body, 1 the challenges area, 2 the three-formation panel, 3 the wait area;
// sprites 0 the opponent button's sprite. The wise-skill and boss cells are the display base's
// ("objects2", "objects3"). Handlers by widget name: OppBtn, Buy, RankBtn, FightRecordBtn,
// EnemyBtn, RuleBtn, StoreBtn, OptimizeBtn, CloseBtn.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/NimblyListBase.h"
#include "ui/WiseSkillsDisplayNimblyUIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class NimblyHttpWrapper;
struct NimblyFightRecord;
struct NimblyRankPlayerInfo;
struct NimblyWangZhePB;
struct NimblyWangZheRankPlayerInfo;
struct StoreItem;

// The arena store's item list (rows made from "ui_win_wzstore_content"); no window of this arena
// makes one itself.
class NimblyWangZheStoreItemList : public NimblyListBase<std::shared_ptr<StoreItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_wzstore_content";
};

class wangzheNimblyUIManager : public WiseSkillsDisplayNimblyUIManager, public NimblyWangZheFormationSaver {
 public:
  static constexpr const char* kWindowName = "ui_win_wangzhe";
  static constexpr const char* kGroup = "WangZhe";
  static constexpr const char* kOppWindow = "ui_win_wangzheopp";
  static constexpr const char* kHostilityWindow = "ui_win_wangzhehostility";
  static constexpr const char* kOppFormationWindow = "ui_win_wangzheoppformation";
  static constexpr const char* kRankWindow = "ui_win_singlerank";
  static constexpr const char* kFightRecordWindow = "ui_win_fightrecord";
  static constexpr const char* kRewardWindow = "ui_win_rankreward";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStoreType = "wz";
  static constexpr const char* kCanFightSprite = "ui_zd_btn01";
  static constexpr const char* kNoFightSprite = "ui_zd_btn02";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";
  static constexpr const char* kCountFormat = "[ffe5d2][ff5a00]{0}[-]/{1}[-]";
  static constexpr const char* kBuyCountReason = "BuyWangZheCount";
  static constexpr const char* kResetCDReason = "ResetWangZheCD";
  // The ranking's rank type and rows, the fight records asked for, the rule type.
  static constexpr int32_t kRankType = 3;
  static constexpr int32_t kRankRows = 50;
  static constexpr int32_t kFightRecords = 20;
  static constexpr int32_t kRuleType = 7;

  wangzheNimblyUIManager() = default;
  explicit wangzheNimblyUIManager(FromTemplate t) : WiseSkillsDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyWangZhePB> info;
  // Other players' arena details fetched since the ranking was last opened, by player id.
  std::map<std::string, std::shared_ptr<NimblyWangZheRankPlayerInfo>> players;
  plat::LiveRef<plat::SceneObject> ruleObj;
  plat::LiveRef<NimblyWangZheBaseWindow> baseWindow;
  plat::LiveRef<plat::ui::Label> rank, unRank, leaveCountLabel, timeLabel;
  plat::LiveRef<plat::SceneObject> leaveCountLayout, cdLayout;
  plat::LiveRef<plat::ui::Sprite> oppBtnSprite;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;

  // ---- operations ----
  // Redraws everything from a record (its formations sorted by name in place).
  void NimblyloadValue(const std::shared_ptr<NimblyWangZhePB>& record);
  void NimblyRefresh() { NimblyloadValue(info); }
  void NimblyUpdateValue() { NimblyloadValue(info); }
  // Sends "WangZheChangeFormation" with the record's formations; the reply is not read.
  void NimblyChangeFormation() override;
  void NimblyOnRankDetail(const std::shared_ptr<NimblyRankPlayerInfo>& rankInfo);
  void NimblyFightRecordDetail(const std::shared_ptr<NimblyFightRecord>& record);
  void NimblyShowRecord(const std::shared_ptr<NimblyFightRecord>& record);

  // ---- handlers ----
  void OnOppBtnNimblyClick(plat::SceneObject* sender);
  void OnBuyNimblyClick(plat::SceneObject* sender);
  void OnRankBtnNimblyClick(plat::SceneObject* sender);
  void OnFightRecordBtnNimblyClick(plat::SceneObject* sender);
  void OnEnemyBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnStoreBtnNimblyClick(plat::SceneObject* sender);
  void OnOptimizeBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();

 private:
  // The two purchase checks (each shows its own refusal); true when both pass.
  bool PurchaseAllowed();
  void ShowBuyAlert();
  void ShowResetAlert(plat::SceneObject* sender);
  // The spend reported to the host, then the purchase; a success copies the cached counters.
  using Purchase = void (NimblyHttpWrapper::*)(std::function<void(bool)>, std::function<void()>);
  void SpendAndSend(int32_t amount, const char* reason, Purchase purchase);
  void ShowRank(int32_t value);
  void FillBosses();
  // The other player's details from `players` or, once, from the server.
  void WithPlayer(const std::string& playerId,
                  std::function<void(const std::shared_ptr<NimblyWangZheRankPlayerInfo>&)> then);
  void StartShowTime();
};
