/*
 * Shows one legion member and offers the commands that the viewer's duty allows on him.
 * NimblyDoInitShow takes over the opener's arguments, fills the labels and chooses the buttons. A
 * command button first asks for confirmation; then a Send method builds the request, and the
 * matching reply handler decides by status whether to go back, warn or change the record. Results
 * reach the opener through doUpdate, doUpdateDuty and doDelete. Callbacks that need the window
 * hold it by a live reference, since it may close while a question or request is pending.
 */
#include "guild/legion/legionmemberdetailNimblyUIManager.h"

#include <functional>
#include <optional>
#include <utility>

#include "core/Format.h"
#include "core/LegionDelegate.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using Member = legionmemberdetailNimblyUIManager::MemberPtr;

const std::string kChief = NimblyMemberType::DUTY_CHIEF;
const std::string kSubChief = NimblyMemberType::DUTY_SUBCHIEF;
const std::string kSoldier = NimblyMemberType::DUTY_SOLDIER;

// The number completes the text key: "QuitStatus_" with 2 gives "QuitStatus_2". A new status
// therefore needs a text under the matching key.
std::string StatusKey(const char* prefix, int32_t status) { return prefix + std::to_string(status); }

}  // namespace

void legionmemberdetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionmemberdetailNimblyUIManager>("legionmemberdetailNimblyUIManager");
}

const UIHandlers& legionmemberdetailNimblyUIManager::Handlers() const {
  using W = legionmemberdetailNimblyUIManager;
  // The table is built on the first call and shared by later ones. It starts from the base's
  // handlers, so those stay reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCheifBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSubCheifBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSoldierBtnNimblyClick)
                                      .NIMBLY_ON(W, OnDimissBtnNimblyClick)
                                      .NIMBLY_ON(W, OnQuitBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSureBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void legionmemberdetailNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nickName = At<plat::ui::Label>(o, "labels", 0);
  memberType = At<plat::ui::Label>(o, "labels", 1);
  level = At<plat::ui::Label>(o, "labels", 2);
  loginTime = At<plat::ui::Label>(o, "labels", 3);
  todayDonate = At<plat::ui::Label>(o, "labels", 4);
  weekDonate = At<plat::ui::Label>(o, "labels", 5);
  head = At<plat::ui::Sprite>(o, "sprites", 0);
  cheifBtn = plat::ui::ObjectAt(o, "objects", 0);
  subCheifBtn = plat::ui::ObjectAt(o, "objects", 1);
  dimissBtn = plat::ui::ObjectAt(o, "objects", 2);
  quitBtn = plat::ui::ObjectAt(o, "objects", 3);
  sureBtn = plat::ui::ObjectAt(o, "objects", 4);
  soldierBtn = plat::ui::ObjectAt(o, "objects", 5);
}

void legionmemberdetailNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &legionmemberdetailNimblyUIManager::OnCloseNimblyClick);
}

void legionmemberdetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // An index past the end yields an empty value, so an opener may leave out trailing arguments.
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  // The opener must keep this order: member, viewer's duty, legion id, update action, duty action,
  // delete action, only-member flag. The duty is the viewer's own; that of the shown member is in
  // his record.
  member = at(0).As<NimblyLegionMember>();
  duty = at(1).AsText();
  armyId = static_cast<int32_t>(at(2).ToInt64());
  doUpdate = BoxedRecordAction<NimblyLegionMember>::From(at(3));
  doUpdateDuty = BoxedTextAction::From(at(4));
  doDelete = BoxedRecordAction<NimblyLegionMember>::From(at(5));
  onlySelf = at(6).AsBool();
  // Both steps read the fields set above, so they must come after the unpacking: the labels need
  // member, the buttons also duty and onlySelf.
  NimblyBindValue();
  NimblyBindBtn();
  onFinished();
}

void legionmemberdetailNimblyUIManager::NimblyBindValue() {
  // Without a member the labels keep what they had; NimblyBindBtn then offers only the button that
  // closes the window.
  if (!member) return;
  const NimblyLegionMember& m = *member;
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), m.headTexture, true);
  // Names come from players, so markup in them is escaped and shown as plain text.
  SetText(nickName, EscapeMarkup(m.nickName));
  SetText(memberType, L(NimblyMemberType::kNameKeyPrefix + m.memberType));
  SetText(level, NimblyStarHelper::NimblyLevelFormat(m.level));
  SetText(loginTime, StringFormatArgs(L("legionLoginTime"), EscapeMarkup(m.loginTime)));
  SetText(todayDonate, std::to_string(m.todayDonate));
  SetText(weekDonate, std::to_string(m.weekDonate));
}

// An empty own id counts as no match. Without that check a member with an empty id would be taken
// for the player himself and be offered the quit button.
bool legionmemberdetailNimblyUIManager::IsSelf() const {
  const std::string own = legion_steps::OwnPlayerId();
  return member && !own.empty() && member->playerId == own;
}

void legionmemberdetailNimblyUIManager::NimblyBindBtn() {
  // All six buttons are hidden first, so each branch below only has to show its own and none is
  // left over from an earlier member.
  for (plat::SceneObject* b : {cheifBtn.get(), subCheifBtn.get(), dimissBtn.get(), quitBtn.get(), sureBtn.get(),
                               soldierBtn.get()})
    SetShown(b, false);
  // The branches go from the special cases to the general one. A chief looking at a sub-chief gets
  // the chief, dismiss and soldier buttons; looking at a soldier he gets the sub-chief button in
  // place of the soldier one.
  const std::string target = member ? member->memberType : std::string();
  if (!member) {
    SetShown(sureBtn.get(), true);
  } else if (IsSelf()) {
    // The chief may leave only a legion of which he is the only member.
    SetShown(duty == kChief && !onlySelf ? sureBtn.get() : quitBtn.get(), true);
  } else if (duty == kChief) {
    SetShown(cheifBtn.get(), true);
    SetShown(dimissBtn.get(), true);
    SetShown(target == kSubChief ? soldierBtn.get() : subCheifBtn.get(), true);
  } else if (duty == kSubChief && target == kSoldier) {
    // A sub-chief may dismiss soldiers only. The button stands alone here, so it is moved to its
    // parent's origin.
    SetShown(dimissBtn.get(), true);
    if (plat::SceneObject* b = dimissBtn.get()) b->SetLocalPosition({0, 0, 0});
  } else {
    // This leaves a soldier looking at somebody else, and a sub-chief looking at the chief or at
    // another sub-chief: they can only close the window.
    SetShown(sureBtn.get(), true);
  }
}

// ---- handlers ----

void legionmemberdetailNimblyUIManager::OnCheifBtnNimblyClick(plat::SceneObject*) { NimblyAppoint(kChief, "ChangeCheif"); }

void legionmemberdetailNimblyUIManager::OnSubCheifBtnNimblyClick(plat::SceneObject*) {
  NimblyAppoint(kSubChief, "setSubCheif");
}

// The key picks the question, the role goes into the request. The role is copied into the callback
// because the answer comes after this call has returned.
void legionmemberdetailNimblyUIManager::NimblyAppoint(const std::string& role, const std::string& key) {
  if (!member) return;
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Confirm(key, member->nickName, [self, role] {
    if (auto* w = self.get()) w->SendAppoint(role);
  });
}

// Taking the sub-chief duty away is a request of its own, not an appointment to soldier, so it has
// its own reply statuses.
void legionmemberdetailNimblyUIManager::OnSoldierBtnNimblyClick(plat::SceneObject*) {
  if (!member) return;
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Confirm("cancelSubCheif", member->nickName, [self] {
    if (auto* w = self.get()) w->SendDemote();
  });
}

void legionmemberdetailNimblyUIManager::OnDimissBtnNimblyClick(plat::SceneObject*) {
  if (!member) return;
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Confirm("dimissLegion", member->nickName, [self] {
    if (auto* w = self.get()) w->SendDimiss();
  });
}

// NimblyBindBtn shows this button only when the member is the player himself, so the name in the
// question is his own.
void legionmemberdetailNimblyUIManager::OnQuitBtnNimblyClick(plat::SceneObject*) {
  if (!member) return;
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Confirm("quitLegion", member->nickName, [self] {
    if (auto* w = self.get()) w->SendQuit();
  });
}

void legionmemberdetailNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject*) { Back(1); }
void legionmemberdetailNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) { Back(1); }

// ---- commands ----

void legionmemberdetailNimblyUIManager::SendAppoint(const std::string& role) {
  auto req = std::make_shared<NimblyAppointReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = armyId;
  // The member is checked again because this runs from the confirmation's callback, later than the
  // check made on the click.
  req->memberId = member ? member->playerId : std::string();
  req->duty = role;
  // The role travels on to the reply handler, which treats a new chief differently from a new
  // sub-chief.
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Send<NimblyAppointReq, NimblyAppointResp>("Appoint", std::move(req),
                                                          [self, role](std::shared_ptr<NimblyAppointResp> resp) {
                                                            if (auto* w = self.get()) w->OnAppointResp(role, resp);
                                                          });
}

void legionmemberdetailNimblyUIManager::SendDemote() {
  auto req = std::make_shared<NimblyDemoteReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = armyId;
  req->memberId = member ? member->playerId : std::string();
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Send<NimblyDemoteReq, NimblyDemoteResp>("Demote", std::move(req), [self](std::shared_ptr<NimblyDemoteResp> resp) {
    if (auto* w = self.get()) w->OnDemoteResp(resp);
  });
}

void legionmemberdetailNimblyUIManager::SendDimiss() {
  auto req = std::make_shared<NimblyDimissReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = armyId;
  req->memberId = member ? member->playerId : std::string();
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Send<NimblyDimissReq, NimblyDimissResp>("Dimiss", std::move(req), [self](std::shared_ptr<NimblyDimissResp> resp) {
    if (auto* w = self.get()) w->OnDimissResp(resp);
  });
}

void legionmemberdetailNimblyUIManager::SendQuit() {
  auto req = std::make_shared<NimblyQuitReq>();
  req->playerId = legion_steps::OwnPlayerId();
  // No member id is set: the player's own id and the legion say who is leaving.
  req->armyId = armyId;
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Send<NimblyQuitReq, NimblyQuitResp>("quitLegion", std::move(req), [self](std::shared_ptr<NimblyQuitResp> resp) {
    if (auto* w = self.get()) w->OnQuitResp(resp);
  });
}

// ---- replies ----

void legionmemberdetailNimblyUIManager::Back(int32_t levels, std::function<void()> then) {
  NimblyReturnBack(sceneObject(), levels, std::move(then));
}

// The step back waits for the warning's callback. With 0 levels only the warning is shown and the
// window stays open.
void legionmemberdetailNimblyUIManager::WarnAndBack(const std::string& key, int32_t levels) {
  plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
  legion_steps::Warn(key, [self, levels] {
    if (auto* w = self.get(); w && levels > 0) w->Back(levels);
  });
}

void legionmemberdetailNimblyUIManager::CopyAndUpdate(const MemberPtr& shown, const MemberPtr& fromReply,
                                                      const MemberAction& update) {
  // The reply is copied into the shown record rather than replacing it, so the action receives the
  // same object the window was drawn from. Without a reply record the action still runs, with the
  // record unchanged.
  if (shown && fromReply) shown->CopyFrom(*fromReply);
  if (update) update(shown);
}

void legionmemberdetailNimblyUIManager::OnAppointResp(const std::string& role, const std::shared_ptr<NimblyAppointResp>& resp) {
  if (!resp) return;
  // The record is held apart from the window, so the callbacks below can still use it after the
  // window has closed.
  const MemberPtr shown = member;
  switch (resp->status) {
    case NimblyAppointStatus::status_Success:
      // Handing over the chief's duty goes back two windows after the message and runs none of the
      // opener's actions.
      if (role == kChief) return WarnAndBack("ChangeCheifSuccess", 2);
      // The member's record is updated first, then the opener is told the player's own duty from
      // the reply. Both happen in the callback of going back, not before it.
      return Back(1, [shown, reply = resp->member, ownRole = resp->memberType, update = doUpdate, updateDuty = doUpdateDuty] {
        CopyAndUpdate(shown, reply, update);
        if (updateDuty) updateDuty(ownRole);
      });
    case NimblyAppointStatus::status_NoSuchMember:
      // The text of the first status stands for the missing member as well.
      return legion_steps::Warn(StatusKey("AppointStatus_", NimblyAppointStatus::status_NoAuthority),
                                [shown, remove = doDelete] {
                                  if (remove) remove(shown);
                                });
    // When the duty is already full, the opener is updated only if the reply brings a record. The
    // window itself isn't told to go back.
    case NimblyAppointStatus::status_MaxCount:
      return legion_steps::Warn(StatusKey("AppointStatus_", resp->status), [shown, reply = resp->member, update = doUpdate] {
        if (reply) CopyAndUpdate(shown, reply, update);
      });
    // Other statuses, a lack of authority among them, go back two windows after their warning.
    default:
      return WarnAndBack(StatusKey("AppointStatus_", resp->status), 2);
  }
}

void legionmemberdetailNimblyUIManager::OnDemoteResp(const std::shared_ptr<NimblyDemoteResp>& resp) {
  if (!resp) return;
  const MemberPtr shown = member;
  switch (resp->status) {
    case NimblyDemoteStatus::status_Success:
      return Back(1, [shown, reply = resp->member, update = doUpdate] { CopyAndUpdate(shown, reply, update); });
    // The member was no sub-chief any more, so after the warning his record is brought up to the
    // server's state, just as after a success.
    case NimblyDemoteStatus::status_TargetIsNotSubChief:
      return legion_steps::Warn(StatusKey("DemoteStatus_", resp->status), [shown, reply = resp->member, update = doUpdate] {
        CopyAndUpdate(shown, reply, update);
      });
    default:
      return WarnAndBack(StatusKey("DemoteStatus_", resp->status), 2);
  }
}

void legionmemberdetailNimblyUIManager::OnDimissResp(const std::shared_ptr<NimblyDimissResp>& resp) {
  if (!resp) return;
  const MemberPtr shown = member;
  // Only the record and the action are captured, not the window, so this can run once the window
  // is gone. Two of the statuses below share it.
  auto removeAfterBack = [shown, remove = doDelete] {
    if (remove) remove(shown);
  };
  switch (resp->status) {
    case NimblyDimissStatus::status_Success:
      return Back(1, removeAfterBack);
    case NimblyDimissStatus::status_TargetNotInTheArmy: {
      // The member has left meanwhile: his row goes too.
      plat::LiveRef<legionmemberdetailNimblyUIManager> self(this);
      return legion_steps::Warn(StatusKey("DismissStatus_", resp->status), [self, removeAfterBack] {
        if (auto* w = self.get()) w->Back(1, removeAfterBack);
      });
    }
    // The refusal concerns this member alone, so 0 levels are passed and the window stays open.
    case NimblyDimissStatus::status_CanNotDismissTarget:
      return WarnAndBack(StatusKey("DismissStatus_", resp->status), 0);
    default:
      return WarnAndBack(StatusKey("DismissStatus_", resp->status), 2);
  }
}

void legionmemberdetailNimblyUIManager::OnQuitResp(const std::shared_ptr<NimblyQuitResp>& resp) {
  if (!resp) return;
  // The legion chat is left whatever the status, a refused leave included.
  LegionDelegate::resetLegion(std::nullopt);
  // Success and refusal end alike: the status text is shown, then two windows are closed. A
  // missing reply has already returned above, before the chat is left.
  WarnAndBack(StatusKey("QuitStatus_", resp->status), 2);
}
