#pragma once
// The member detail dialog "ui_win_legionmemberdetail" (group "legionmemberdetail"; shadow, open
// animation), opened over the legion window with
//   [the NimblyLegionMember shown (the legion window's own record),
//    the player's own role (text),
//    the legion id (int),
//    doUpdate: a BoxedRecordAction<NimblyLegionMember>, redraws that member's row,
//    doUpdateDuty: a BoxedTextAction, hands the legion window the player's role afterwards,
//    doDelete: a BoxedRecordAction<NimblyLegionMember>, removes the member from the list,
//    onlySelf: a boxed bool, the legion has exactly one member and it is the player].
// It shows the member and offers by the two roles: hand over the chief role ("Appoint" Chief),
// appoint or demote a sub-chief ("Appoint" SubChief, "Demote"), dismiss ("Dimiss") or leave
// ("quitLegion"). Each action is confirmed first; its reply is reported with the command's status
// text and goes back to the legion window (or past it) through the three actions. The player's
// role is read once, at opening.
//
// The window's WidgetLists: labels 0 nickName, 1 memberType, 2 level, 3 loginTime, 4 todayDonate,
// 5 weekDonate; sprites 0 head; objects 0 cheifBtn, 1 subCheifBtn, 2 dimissBtn, 3 quitBtn,
// 4 sureBtn, 5 soldierBtn. The buttons and "Close" reach the handlers by their names.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/BoxedAction.h"
#include "guild/legion/BoxedTextAction.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "ui/UIManager.h"

class legionmemberdetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_legionmemberdetail";
  static constexpr const char* kGroup = "legionmemberdetail";
  using MemberPtr = std::shared_ptr<NimblyLegionMember>;
  using MemberAction = BoxedRecordAction<NimblyLegionMember>::Action;
  using DutyAction = BoxedTextAction::Action;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::ui::Label> nickName, memberType, level, loginTime, todayDonate, weekDonate;
  plat::LiveRef<plat::SceneObject> cheifBtn, subCheifBtn, dimissBtn, quitBtn, sureBtn, soldierBtn;
  MemberPtr member;
  std::string duty;
  int32_t armyId = 0;
  MemberAction doUpdate;
  DutyAction doUpdateDuty;
  MemberAction doDelete;
  bool onlySelf = false;

  // ---- window steps, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  void NimblyBindValue();
  // Shows the buttons the two roles allow and hides the others.
  void NimblyBindBtn();

  // ---- handlers ----
  void OnCheifBtnNimblyClick(plat::SceneObject* sender);
  void OnSubCheifBtnNimblyClick(plat::SceneObject* sender);
  void OnSoldierBtnNimblyClick(plat::SceneObject* sender);
  void OnDimissBtnNimblyClick(plat::SceneObject* sender);
  void OnQuitBtnNimblyClick(plat::SceneObject* sender);
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);

  // The confirmation of the key, then "Appoint" for the role.
  void NimblyAppoint(const std::string& role, const std::string& key);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  // Whether the member shown is the player himself.
  bool IsSelf() const;
  void SendAppoint(const std::string& role);
  void SendDemote();
  void SendDimiss();
  void SendQuit();
  void OnAppointResp(const std::string& role, const std::shared_ptr<NimblyAppointResp>& resp);
  void OnDemoteResp(const std::shared_ptr<NimblyDemoteResp>& resp);
  void OnDimissResp(const std::shared_ptr<NimblyDimissResp>& resp);
  void OnQuitResp(const std::shared_ptr<NimblyQuitResp>& resp);
  // Goes back `levels` windows from this dialog, then runs then (which must not reach the dialog).
  void Back(int32_t levels, std::function<void()> then = nullptr);
  // The warning of the key; its button goes back `levels` windows (0: it only closes).
  void WarnAndBack(const std::string& key, int32_t levels);
  // The reply's member copied into the shown one (when the reply carries one), then doUpdate.
  static void CopyAndUpdate(const MemberPtr& shown, const MemberPtr& fromReply, const MemberAction& update);
};
