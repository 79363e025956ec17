#pragma once
// The legion window "ui_win_legion" (group "Legion", currency bar reset), a member's home for his
// legion. The main window replaces the window stack with it, opened with
//   [the NimblyInitLegionInfo of the "InitLegion" reply (the legion, the player's standing, the
//    members and his own summary), an optional update action (kept, never run here)].
// Five tabs: 0 the legion and its members, 1 the log (asked for on every show), 2 the applications
// (asked for once in the window's life), 3 the settings panel, 4 the mail panel. A member row opens
// the member's detail, starts a duel through the spar dialog ("FriendDetail" once per member, then
// "LegionBattle" and the battle launcher with the server's set-up) or takes a share of his first red
// packet ("pickPacket", then the packet window). The buttons open the donation, research, activity,
// boss, war, store, rule and description windows.
//
// The records are the opener's and are shared with the windows this one opens, which change them in
// place or hand changes back through the operations below. A record the reply left out is taken as
// an empty one (logged). Names and texts of the server's go into labels through EscapeMarkup.
//
// The window's WidgetLists: labels 0 legionName, 1 legionId, 2 member count, 3 level, 4 experience,
// 5 declaration; sprites 0 the flag; sliders 0 the experience bar; objects 0 the mail panel, 1 the
// store button, 2 the applications tab button, 3 the settings tab button, 4 the mail tab button,
// 5 the member hint, 6 the application hint, 7 the donation hint, 8 the member list view, 9 the log
// list view, 10 the application list view, 11 the activity object, 12 the settings panel;
// pageTables 0 the tabs. The buttons ("Close", "ShowDesc", "LegionRule", "Exp", "DonateBtn",
// "LegionTec", "LegionActivity", "LegionPVE", "LegionPVP", "LegionStore", "Store") reach the
// handlers by name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "guild/legion/LegionMemberList.h"
#include "guild/legion/NimblyLegionApplyList.h"
#include "guild/legion/NimblyLegionLogList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "records/SessionCore.h"
#include "ui/UIManager.h"

class UIPageTable;

class legionNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legion";
  static constexpr const char* kGroup = "Legion";
  static constexpr const char* kActivityTable = "legionActivities";
  static constexpr int32_t kRuleType = 11;  // the legion's rule text
  // The tabs by page index.
  static constexpr int32_t kInfoTab = 0;
  static constexpr int32_t kLogTab = 1;
  static constexpr int32_t kApplyTab = 2;
  static constexpr int32_t kSetTab = 3;
  static constexpr int32_t kMailTab = 4;
  // The windows this one opens.
  static constexpr const char* kMemberDetailWindow = "ui_win_legionmemberdetail";
  static constexpr const char* kSparWindow = "ui_win_friendbattle";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kPacketWindow = "ui_win_legionpacket";
  static constexpr const char* kDonateWindow = "ui_win_donate";
  static constexpr const char* kTechWindow = "ui_win_legiontech";
  static constexpr const char* kActivityWindow = "ui_win_legionActivity";
  static constexpr const char* kBossWindow = "ui_win_legionboss";
  static constexpr const char* kWarWindow = "ui_win_legionWar";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kDescWindow = "ui_win_LuaUILegionDesc";

  using MemberPtr = std::shared_ptr<NimblyLegionMember>;
  using ApplyPtr = std::shared_ptr<NimblyApplyRecord>;
  using LogPtr = std::shared_ptr<NimblyLegionLogVal>;
  using PlayerPtr = std::shared_ptr<NimblyPlayerBaseInfo>;
  using LegionUpdate = std::function<void(const std::shared_ptr<NimblyLegionInfo>&)>;

  // What the window reaches of parts built later; start-up fills it and tests reset it.
  struct Seams {
    // Binds the mail panel of tab 4 with the legion, the player's standing, his own summary and the
    // action a changed legion record goes to. Unset: the mail page shows as it is.
    std::function<void(plat::SceneObject* mailPanel, const std::shared_ptr<NimblyLegionInfo>& legion,
                       const std::shared_ptr<NimblySelfInfo>& self, const PlayerPtr& myInfo, LegionUpdate update)>
        bindMail;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  // ---- widgets ----
  plat::LiveRef<plat::ui::Sprite> flagIcon;
  plat::LiveRef<plat::ui::Label> legionName, legionId, memberCount, level, exp, declaration;
  plat::LiveRef<plat::ui::Slider> expSlider;
  plat::LiveRef<plat::SceneObject> mailObj, storeBtn, applyTabBtn, setTabBtn, mailTabBtn;
  plat::LiveRef<plat::SceneObject> memberHint, applyHint, donateHint;
  plat::LiveRef<plat::SceneObject> memberView, logView, applyView, activityObj, setObj;
  plat::LiveRef<UIPageTable> tabs;

  // ---- state, in order ----
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblySelfInfo> selfInfo;
  std::vector<MemberPtr> members;
  std::vector<LogPtr> logs;
  std::vector<NimblyLegionActivity> activities;
  // Absent until the applications are first fetched.
  std::optional<std::vector<ApplyPtr>> applies;
  plat::LiveRef<LegionMemberList> memberList;
  plat::LiveRef<NimblyLegionLogList> logList;
  plat::LiveRef<NimblyLegionApplyList> applyList;
  PlayerPtr myInfo;
  // The opponents fetched with "FriendDetail", by player id, for the window's life.
  std::map<std::string, PlayerPtr> players;
  PlayerPtr oppInfo;
  plat::Value updateAction;
  plat::LiveRef<plat::SceneObject> ruleObj;
  int32_t index = 0;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // The rows of "legionActivities" into activities and their assets into the list: the member,
  // technology, application and activity rows and every activity's picture, each name once.
  void NimblyCheckAssets(std::vector<std::string>& assets);
  // The tab group's show callback.
  void NimblyDoOnPageShow(int32_t pageIndex, plat::SceneObject* sender);

  // ---- drawing ----
  void NimblyBindLegionInfo();
  void NimblyBindSelfInfo();
  // The duel flag on every member, the list from its first row (sliding in), the member hint.
  void NimblyBindMembers();
  // The duel flag on every member and the rows in use drawn again.
  void NimblyRefreshMembers();
  // The member hint: shown while some member offers a red packet.
  void NimblyUpdateMemberHint();

  // ---- operations the windows opened from here call back ----
  void NimblyDoUpdateMember(const MemberPtr& member);
  void NimblyDoDeleteMember(const MemberPtr& member);
  void NimblyDoUpdateDuty(const std::string& duty);
  void NimblyUpdateLegionInfo(const std::shared_ptr<NimblyLegionInfo>& info);
  // The given records become the window's (an absent one keeps the window's); a given member is
  // copied into the listed member of his id. The labels follow at the next show of tab 0.
  void NimblyDoUpdateInfo(const std::shared_ptr<NimblyLegionInfo>& legion, const std::shared_ptr<NimblySelfInfo>& self,
                          const MemberPtr& member);
  // Sends "LegionBattle" for the opponent (the spar dialog's battle operation).
  void NimblyDoBattle(const PlayerPtr& own, const PlayerPtr& opponent);
  // One activity entry: closed floats "legionAction_disable"; 2 the war entry, 1 the boss entry.
  void OnActivityNimblyClick(const NimblyLegionActivity& activity);

  // ---- list callbacks ----
  void OnMemberBtnNimblyClick(const MemberPtr& member);
  void OnMemberDetailNimblyClick(const MemberPtr& member);
  void OnMemberPacketNimblyClick(const MemberPtr& member);
  void OnApplyAcceptNimblyClick(const ApplyPtr& apply);
  void OnApplyRefuseNimblyClick(const ApplyPtr& apply);
  void NimblyDoApply(const ApplyPtr& apply, bool accept);

  // ---- click handlers ----
  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnShowDescNimblyClick(plat::SceneObject* sender);
  void OnLegionRuleNimblyClick(plat::SceneObject* sender);
  void OnExpNimblyClick(plat::SceneObject* sender);
  void OnDonateBtnNimblyClick(plat::SceneObject* sender);
  void OnLegionTecNimblyClick(plat::SceneObject* sender);
  void OnLegionActivityNimblyClick(plat::SceneObject* sender);
  void OnLegionPVENimblyClick(plat::SceneObject* sender);
  void OnLegionPVPNimblyClick(plat::SceneObject* sender);
  void OnLegionStoreNimblyClick(plat::SceneObject* sender);
  void OnStoreNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

  // The rows of "legionActivities" whose keys parse as numbers, in table order; a row whose key or
  // status does not parse is left out and logged once per key (ResetReported forgets them).
  static std::vector<NimblyLegionActivity> ReadActivities();
  static void ResetReported();

 private:
  // The shown log and application pages.
  void ShowLog();
  void ShowApplies();
  void OpenSpar(plat::SceneObject* sender);
  void OnBattleResp(const PlayerPtr& opponent, const std::shared_ptr<NimblyLegionBattleResp>& resp);
  void OnPacketResp(const MemberPtr& member, int32_t goldBefore, const std::shared_ptr<NimblyLegionPacketResp>& resp);
  void OnApplyResp(const ApplyPtr& apply, bool accept, const std::shared_ptr<NimblyApprovalApplyResp>& resp);
  // The warning of the key; its button goes back one window from this one.
  void WarnAndLeave(const std::string& key);
  void RemoveMember(const MemberPtr& member);
  // Whether the player's duty is "Chief" or "SubChief".
  bool Leads() const;
};
