#pragma once
// The escort window "ui_win_hubao" (cache group "hubao"), the entry of the escort mode, opened from
// the challenge tab bar. It shows the four escort slots of the session's escort state (slot i the
// cached slot i; a slot the state lacks is hidden and takes no clicks), the rob stamina with the
// time to its next point (hidden at the maximum) and the silver price of a search. A slot's click
// starts an escort on a free slot (the start dialog "ui_win_hubaodetail"), shows a running one
// ("ui_win_hubaoitemdetail") or collects a finished one; a locked slot only shows the VIP prompt.
// The search asks the server for an escort to rob and opens the search dialog "ui_win_hubaosearch".
// The window holds the cached escort state itself, which replies update in place, and rebinds its
// slots to the cached slot objects at every redraw.
//
// The window's WidgetLists: labels 0 the rob stamina, 1 the time to the next point, 2 the search
// price; sprites 0 the timer's background; objects 0 to 3 the slots, 4 the timer, 5 the search
// button, 6 the VIP prompt. Handlers by widget name: Search, RobRecord, Store, Rule, RuleClose,
// VipClose, VipStretch, VipBtn, CloseBtn.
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

class NimblyHuBaoItemProp;
struct NimblyHuBaoItem;
struct NimblyHuBaoResp;
struct NimblyHuBaoRewardResp;
struct NimblyPlayerBaseInfo;

class hubaoNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hubao";
  static constexpr const char* kGroup = "hubao";
  static constexpr const char* kDetailWindow = "ui_win_hubaodetail";
  static constexpr const char* kItemDetailWindow = "ui_win_hubaoitemdetail";
  static constexpr const char* kSearchWindow = "ui_win_hubaosearch";
  static constexpr const char* kRobRecordWindow = "ui_win_hubaorobrecord";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStoreType = "hb";
  static constexpr const char* kBattleWindow = "ui_win_pvpbattle";
  static constexpr const char* kCameraName = "HuBaoCam";
  static constexpr const char* kPowerFormat = "[ff5a00]{0}[-][ffe5d2]/{1}[-]";
  static constexpr const char* kPowerTimeRoutine = "ShowPowerTime";
  static constexpr const char* kSearchFailKey = "hubaosearchfail";
  // The reason the host is told with a collected escort's gold.
  static constexpr const char* kRewardReason = "HuBaoReward";
  static constexpr int32_t kRuleType = 3;
  static constexpr int32_t kRuleDialogType = 3;
  static constexpr int32_t kSlotCount = 4;
  // The timer's background: narrow while the stamina is full, wide while a point is under way.
  static constexpr int32_t kTimerFullWidth = 116;
  static constexpr int32_t kTimerWidth = 253;
  // The search dialog goes back this far before a robbery starts (to this window's place).
  static constexpr int32_t kSearchBackLevel = 2;
  // The event of the player to rob (payload the other player's NimblyPlayerBaseInfo).
  static constexpr int32_t Notify_HuBaoBattle = 29;

  hubaoNimblyUIManager() = default;
  explicit hubaoNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::vector<plat::LiveRef<NimblyHuBaoItemProp>> props;
  // The cached escort state itself.
  std::shared_ptr<NimblyHuBaoResp> myResp;
  plat::LiveRef<plat::ui::Label> robPowerLabel, robPowerTimeLabel, searchMoneyLabel;
  plat::LiveRef<plat::SceneObject> robPowerTimeObj;
  plat::LiveRef<plat::ui::Sprite> robPowerTimeBg;
  plat::LiveRef<plat::SceneObject> searchBtn;
  plat::LiveRef<plat::SceneObject> vipObj;
  plat::LiveRef<plat::SceneObject> camObj;
  // Made by the first use and shown again by later ones.
  plat::LiveRef<plat::SceneObject> receivedItemObj, ruleObj;
  // The player being robbed, from the event Notify_HuBaoBattle.
  std::shared_ptr<NimblyPlayerBaseInfo> oppInfo;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  void NimblyDoDisable() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  // Draws the rob stamina, the search price and the search button, rebinds the slots and restarts
  // the stamina timer.
  void NimblyLoadValue();
  // Asks the server for the escort state ("LoadHuBaoResp"), then redraws.
  void NimblyReloadValue();
  // Slot i shows cached slot i; slots beyond the cached ones are hidden.
  void NimblyBindProps();
  // The tutorial's hint condition: false while the one-time rule dialog is open over the window.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- click handlers ----
  void OnItemNimblyClick(const std::shared_ptr<NimblyHuBaoItem>& item);
  void OnSearchNimblyClick(plat::SceneObject* sender);
  void OnRobRecordNimblyClick(plat::SceneObject* sender);
  void OnStoreNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnRuleCloseNimblyClick(plat::SceneObject* sender);
  void OnVipCloseNimblyClick(plat::SceneObject* sender);
  void OnVipStretchNimblyClick(plat::SceneObject* sender);
  void OnVipBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  // ---- event handlers ----
  void NimblySetOppInfo(const plat::Value& payload);
  void NimblyLevelLoaded(const plat::Value& payload);

  static void RegisterWindowType();

 private:
  // One pass of the stamina timer; false once the stamina is full.
  bool ShowPowerTime();
  void Collect(const std::shared_ptr<NimblyHuBaoItem>& item);
  void OnCollected(const NimblyHuBaoRewardResp& reply, int32_t type, int32_t goldBefore,
                   const std::vector<std::string>& names);
  void Subscribe(bool on);
};
