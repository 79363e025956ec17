#pragma once
// The sweep window "ui_win_saodang", through which five stage modes sweep a stage (the server
// grants its rewards as if won) once or several times. Opening parameters [mode, record, refresh,
// record] by mode (NimblyESaodangType):
//   pve          [pve, NimblyXiaoGuan stage, refresh]
//   liezhuan     [liezhuan, NimblyLieZhuanXiaoGuan stage, refresh, general name]
//   hengsao      [hengsao, NimblyHengSaoDaGuanInfo chapter, refresh, NimblyHengSaoXiaoGuanInfo stage]
//   qunxiong     [qunxiong, NimblyQunXiongXiaoGuanInfo stage, refresh, NimblyQunXiongDaGuanInfo chapter]
//   activityPve  [activityPve, ActivityXiaoGuan stage, refresh, ActivityPveInitResp mode state]
// The records are the openers' cached ones: after every reply the window reads them again.
//
// The window's WidgetLists: labels 0 expAdd, 1 moneyAdd, 2 saodangTitle, 3 saodang10Title,
// 6 saodanglingCount, 7 leaveCountLabel, 8 cunsume (its parent is the cost row), 9 desTitle;
// objects 0 the item list, 1 the generals list, 2 goAdd (the gains row), 3 saodang, 4 saodang10,
// 5 reset, 6 activityObj (its first UI3DFX below it plays while shown). Handlers by widget name:
// SaoDang, SaoDang10, Reset, Close.
//
// The two result lists are the battle end window's (NimblyBattleEndPVEWuJiangList and
// NimblyBattleEndItemList on objects 1 and 0); this window keeps the generals' rows itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/stages/NimblyESaodangType.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class UI3DFX;
struct NimblyXiaoGuan;
struct NimblyLieZhuanXiaoGuan;
struct NimblyHengSaoDaGuanInfo;
struct NimblyHengSaoXiaoGuanInfo;
struct NimblyQunXiongXiaoGuanInfo;
struct NimblyQunXiongDaGuanInfo;
struct ActivityXiaoGuan;
struct ActivityPveInitResp;
struct NimblyBattleEndResp;
struct NimblyBattleEndWuJiang;
struct BattleDropItem;

class saodangNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_saodang";
  static constexpr const char* kGroup = "saodang";
  static constexpr const char* kItemContent = "ui_win_battleend_itemContent";
  static constexpr const char* kWuJiangContent = "ui_win_battleend_pvewujiangContent";
  static constexpr const char* kCountFormat = "[ff3917]{0}[-][ffe5d2]/{1}[-]";
  static constexpr int32_t kMaxSweeps = 10;

  saodangNimblyUIManager() = default;
  explicit saodangNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> itemList;
  plat::LiveRef<plat::SceneObject> wujiangList;
  plat::LiveRef<plat::SceneObject> goAdd;
  plat::LiveRef<plat::ui::Label> expAdd, moneyAdd;
  plat::LiveRef<plat::ui::Label> saodangTitle, saodang10Title;
  plat::LiveRef<plat::SceneObject> saodang, saodang10;
  plat::LiveRef<plat::SceneObject> reset;
  plat::LiveRef<plat::ui::Label> saodanglingCount;
  plat::LiveRef<plat::ui::Label> leaveCountLabel;
  plat::LiveRef<plat::ui::Label> cunsume;
  plat::LiveRef<plat::ui::Label> desTitle;
  plat::LiveRef<plat::SceneObject> activityObj;
  plat::LiveRef<UI3DFX> activityFx;
  NimblyESaodangType saodangType = NimblyESaodangType::pve;
  std::shared_ptr<NimblyXiaoGuan> pveXiaoguan;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> liezhuanXiaoguan;
  std::shared_ptr<ActivityXiaoGuan> activityXiaoguan;
  std::shared_ptr<ActivityPveInitResp> activityPveInitResp;
  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> qunxiongXiaoguan;
  std::shared_ptr<NimblyQunXiongDaGuanInfo> qunxiongDaguan;
  std::shared_ptr<NimblyHengSaoDaGuanInfo> hengsaoDaGuan;
  std::shared_ptr<NimblyHengSaoXiaoGuanInfo> hengsaoXiaoGuan;
  std::shared_ptr<NimblyBattleEndResp> battleEndResp;
  std::string wujiangName;
  std::function<void()> OnBackChange;
  int32_t maxSaoDangCount = 0;
  bool canBuy = false;
  int32_t activityleaveCount = 0;
  int32_t activityCount = 0;
  // The generals' rows the list shows.
  std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> wujiangRows;

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void InitValue();
  void SetButtonActive(int32_t leaveCount, int32_t needPower, int32_t totalCount);
  int32_t CalcSaodangCount(int32_t leaveCount, int32_t needPower);
  void InitWujiangList(const std::vector<std::string>& names);
  void LoadValue(const std::shared_ptr<NimblyBattleEndResp>& resp);
  void LoadWujiangList(const std::shared_ptr<NimblyBattleEndResp>& resp);
  void LoadItemList(const std::shared_ptr<NimblyBattleEndResp>& resp);
  bool CheckHengsaoLeaveCount();
  bool CheckQunXiongLeaveCount();

  // ---- click handlers ----
  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnSaoDangNimblyClick(plat::SceneObject* sender);
  void OnSaoDang10NimblyClick(plat::SceneObject* sender);
  void OnResetNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // Sends the mode's sweep request for count sweeps; many marks the sweep-many button.
  void Send(int32_t count, bool many);
  // The activity campaign's request: at once while the mode has attempts, else after the material
  // confirmation.
  void SendActivity(int32_t count, bool many);
  void OnSwept(const std::shared_ptr<NimblyBattleEndResp>& resp, bool many);
  void BuyCount();
  std::function<void()> Refresh();
};
