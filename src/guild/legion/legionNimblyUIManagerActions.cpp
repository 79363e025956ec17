// The legion window's actions: the member rows (detail, duel through the spar dialog, red packet),
// the applications and the buttons that open the legion's other windows.
#include <algorithm>
#include <string>
#include <utility>

#include "battle/LevelBehaviour.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/legion/BoxedTextAction.h"
#include "guild/legion/BoxedUpdateInfoAction.h"
#include "guild/legion/detail/LegionEntries.h"
#include "guild/legion/detail/LegionSteps.h"
#include "guild/legion/legionNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "records/BattleStarts.h"
#include "records/LegionWar.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "ui/NimblyRuleView.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;

namespace {

using Member = legionNimblyUIManager::MemberPtr;

// The status number becomes part of the text key, so status 3 with the prefix "pickPacket_" looks
// up "pickPacket_3". A status the server adds therefore needs a text of that name.
std::string StatusKey(const char* prefix, int32_t status) { return prefix + std::to_string(status); }

// A free function, so it can be handed on as a plain callback and still works once the window is
// gone. The hook may be unset, in which case nothing happens.
void HideLoadingScreen() {
  if (SysDelegate::hideBattleLoading) SysDelegate::hideBattleLoading();
}

}  // namespace

// The warning can outlive the window, so its action holds a live reference and goes back only if
// the window still exists when the action runs.
void legionNimblyUIManager::WarnAndLeave(const std::string& key) {
  plat::LiveRef<legionNimblyUIManager> self(this);
  legion_steps::Warn(key, [self] {
    if (legionNimblyUIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
  });
}

// ---- the member rows ----

void legionNimblyUIManager::OnMemberDetailNimblyClick(const MemberPtr& member) {
  if (!member) return;
  const std::string own = legion_steps::OwnPlayerId();
  // True only when the list holds one member and he is the player himself, e.g. own id "7" and a
  // single member "7". An unknown (empty) own id counts as false, so that it cannot match a member
  // without an id.
  const bool onlySelf = members.size() == 1 && !own.empty() && members[0]->playerId == own;
  plat::LiveRef<legionNimblyUIManager> self(this);
  // Wraps one of this window's member handlers as a boxed action. The window is looked up when the
  // action runs, not now, because the detail window may call back after this one has gone.
  auto to = [self](void (legionNimblyUIManager::*handler)(const MemberPtr&)) {
    return BoxedRecordAction<NimblyLegionMember>::Make([self, handler](const MemberPtr& m) {
      if (legionNimblyUIManager* w = self.get()) (w->*handler)(m);
    });
  };
  // The parameters go by position. The update and the delete action have the same boxed type, so
  // swapping them would still compile and would turn an update into a removal.
  plat::ValueArray pars{plat::Value(member),
                        plat::Value(selfInfo->memberType),
                        plat::Value(legionInfo->id),
                        to(&legionNimblyUIManager::NimblyDoUpdateMember),
                        BoxedTextAction::Make([self](const std::string& duty) {
                          if (legionNimblyUIManager* w = self.get()) w->NimblyDoUpdateDuty(duty);
                        }),
                        to(&legionNimblyUIManager::NimblyDoDeleteMember),
                        plat::Value(onlySelf)};
  NimblyShowWindow(sceneObject(), kMemberDetailWindow, std::move(pars), false, nullptr);
}

void legionNimblyUIManager::OnMemberBtnNimblyClick(const MemberPtr& member) {
  if (!member) return;
  // A member who can't be fought is refused here, before a request is spent on his details.
  if (!member->hasBattleCount) return legion_steps::Warn("LegionBattle_1");
  // An opponent fetched earlier is reused without a request. oppInfo has to be set before
  // OpenSpar, which reads the opponent from there and not from an argument.
  if (auto it = players.find(member->playerId); it != players.end()) {
    oppInfo = it->second;
    return OpenSpar(sceneObject());
  }
  auto req = std::make_shared<NimblySingleReq>();
  req->playerId = member->playerId;
  plat::LiveRef<legionNimblyUIManager> self(this);
  // The id is copied from the member into the callback, since the request itself is moved away by
  // this same call. A null reply leaves players and oppInfo as they were, so the next click asks
  // again.
  legion_steps::Send<NimblySingleReq, NimblyPlayerBaseInfo>(
      "FriendDetail", std::move(req), [self, id = member->playerId](std::shared_ptr<NimblyPlayerBaseInfo> player) {
        legionNimblyUIManager* w = self.get();
        if (!w || !player) return;
        w->players[id] = player;
        w->oppInfo = player;
        w->OpenSpar(w->sceneObject());
      });
}

// Works from myInfo and oppInfo, so a caller sets oppInfo first. The dialog gets NimblyDoBattle as
// its battle operation, which closes the loop from the dialog back to this window.
void legionNimblyUIManager::OpenSpar(plat::SceneObject* sender) {
  plat::LiveRef<legionNimblyUIManager> self(this);
  plat::ValueArray pars{plat::Value(myInfo), plat::Value(oppInfo),
                        friendbattleNimblyUIManager::BoxedBattle::Make([self](const PlayerPtr& own, const PlayerPtr& opp) {
                          if (legionNimblyUIManager* w = self.get()) w->NimblyDoBattle(own, opp);
                        }),
                        plat::Value(selfInfo->todayBattleCount), plat::Value(selfInfo->maxBattleCount)};
  NimblyShowWindow(sender, kSparWindow, std::move(pars), false, nullptr);
}

void legionNimblyUIManager::NimblyDoBattle(const PlayerPtr&, const PlayerPtr& opponent) {
  // The battle loading screen is up; whatever keeps the fight from starting hides it again.
  if (!opponent) return HideLoadingScreen();
  auto req = std::make_shared<NimblyLegionBattleReq>();
  // The request names just the opponent; the player's own summary, the first argument, is not
  // used.
  req->oppId = opponent->playerID;
  plat::LiveRef<legionNimblyUIManager> self(this);
  legion_steps::Send<NimblyLegionBattleReq, NimblyLegionBattleResp>(
      "LegionBattle", std::move(req),
      [self, opponent](std::shared_ptr<NimblyLegionBattleResp> resp) {
        // With the window gone there is nobody to take the reply, so the loading screen has to be
        // hidden right here or it would stay up. A failed request hides it through the last
        // argument of the send.
        if (legionNimblyUIManager* w = self.get())
          w->OnBattleResp(opponent, resp);
        else
          HideLoadingScreen();
      },
      &HideLoadingScreen);
}

// Sorts the reply into three outcomes. No duels left warns and stays in the window, another
// refusal warns and goes back one window, and success takes over the records and opens the
// launcher. Both warnings hide the loading screen through their action.
void legionNimblyUIManager::OnBattleResp(const PlayerPtr& opponent, const std::shared_ptr<NimblyLegionBattleResp>& resp) {
  if (!resp) return HideLoadingScreen();
  if (resp->status == NimblyLegionBattleStatus::status_NoCount) return legion_steps::Warn("LegionBattle_1", &HideLoadingScreen);
  if (resp->status != NimblyLegionBattleStatus::status_success) {
    plat::LiveRef<legionNimblyUIManager> self(this);
    return legion_steps::Warn("LegionBattle_2", [self] {
      HideLoadingScreen();
      if (legionNimblyUIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
    });
  }
  // The new standing is copied into the existing record instead of replacing the pointer, because
  // other windows opened from here were given the same record and must see the new counts.
  if (resp->selfInfo) selfInfo->CopyFrom(*resp->selfInfo);
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance(); h && h->NimblyPlayerInfo())
    h->NimblyPlayerInfo()->CopyFrom(resp->playerInfo);
  if (LevelBehaviour* director = LevelBehaviour::instance()) director->NullInfo();
  UIController* ctrl = UIController::instance();
  // A missing level record is passed as an empty value, which keeps the opponent's id, name and
  // picture at their positions.
  plat::ValueArray pars{resp->levelInfo ? plat::Value(resp->levelInfo) : plat::Value(), plat::Value(opponent->playerID),
                        plat::Value(opponent->playerName), plat::Value(opponent->headTexture)};
  // The launcher is opened from the window now on top, which may be the spar dialog, and from this
  // window only when there is no controller.
  NimblyShowWindowWithOthersHide(ctrl ? ctrl->CurrentWindowObject() : sceneObject(), kLauncherWindow, std::move(pars), true,
                                 nullptr);
  // The standing has changed above, and the duel flags on the members are worked out again from
  // it.
  NimblyRefreshMembers();
}

void legionNimblyUIManager::OnMemberPacketNimblyClick(const MemberPtr& member) {
  if (!member) return;
  // A share is taken from the first packet in the member's list, so an empty list or a null first
  // entry ends here with a warning.
  if (member->packets.empty() || !member->packets.front()) return legion_steps::Warn("NoPacket");
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  // The gold is noted before the request because the reply overwrites the player's record.
  // OnPacketResp needs the old figure to work out the gain.
  const int32_t goldBefore = player ? player->gold : 0;
  auto req = std::make_shared<NimblyLegionPacketReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = legionInfo->id;
  req->memberId = member->playerId;
  req->packetId = member->packets.front()->id;
  plat::LiveRef<legionNimblyUIManager> self(this);
  legion_steps::Send<NimblyLegionPacketReq, NimblyLegionPacketResp>(
      "pickPacket", std::move(req), [self, member, goldBefore](std::shared_ptr<NimblyLegionPacketResp> resp) {
        if (legionNimblyUIManager* w = self.get()) w->OnPacketResp(member, goldBefore, resp);
      });
}

void legionNimblyUIManager::OnPacketResp(const MemberPtr& member, int32_t goldBefore,
                                         const std::shared_ptr<NimblyLegionPacketResp>& resp) {
  if (!resp) return;
  // The member first, whatever the status.
  if (resp->member) {
    // The values are copied into the member object the row was clicked with, so holders of that
    // object see them too. A reply without a member takes him off the list in the other branch.
    member->CopyFrom(*resp->member);
    NimblyDoUpdateMember(member);
  } else {
    RemoveMember(member);
  }
  switch (resp->status) {
    case NimblyLegionPacketStatus::Status_Success: {
      plat::ValueArray logs;
      // Null log entries are dropped so that the packet window gets a list of real records.
      for (const auto& log : resp->logs)
        if (log) logs.emplace_back(log);
      plat::ValueArray pars{plat::Value(member->nickName), plat::Value(resp->gold), plat::Value(resp->pickedCount),
                            plat::Value(resp->allCount),   plat::Value(std::move(logs)), plat::Value(resp->totalGold)};
      NimblyShowWindow(sceneObject(), kPacketWindow, std::move(pars), false, nullptr);
      NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
      NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
      if (player) {
        // From here on player->gold is the new amount, and goldBefore is the only trace of the old
        // one.
        player->CopyFrom(resp->playerInfo);
        GenSDKHelper* sdk = GenSDKHelper::instance();
        // Gold is reported only when it rose. With 500 before and 620 after, the gain is 120 and
        // the new total 620; with 500 and 500 nothing is reported.
        if (sdk && player->gold > goldBefore)
          sdk->give(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName, player->gold - goldBefore,
                    "PickPacket", player->gold);
      }
      // The packet just shared may have been the last one on offer, so the hint is worked out
      // again.
      NimblyUpdateMemberHint();
      return;
    }
    case NimblyLegionPacketStatus::Status_PacketIsEmpty:
      return legion_steps::Warn(StatusKey("pickPacket_", resp->status));
    case NimblyLegionPacketStatus::Status_NotInArmy:
      // A player who is no longer in the legion has no business in its window, so this status also
      // leaves it, unlike the other refusals.
      return WarnAndLeave(StatusKey("pickPacket_", resp->status));
    default:
      return legion_steps::Warn(StatusKey("pickPacket_", resp->status));
  }
}

// ---- the applications ----

void legionNimblyUIManager::OnApplyAcceptNimblyClick(const ApplyPtr& apply) { NimblyDoApply(apply, true); }
void legionNimblyUIManager::OnApplyRefuseNimblyClick(const ApplyPtr& apply) { NimblyDoApply(apply, false); }

// Accepting and refusing differ only in the flag. It goes into the request and also into the
// callback, where OnApplyResp compares it with the status to see whether the wish was carried out.
void legionNimblyUIManager::NimblyDoApply(const ApplyPtr& apply, bool accept) {
  if (!apply) return;
  auto req = std::make_shared<NimblyApprovalApplyReq>();
  req->cheifId = legion_steps::OwnPlayerId();
  req->playerId = apply->playerId;
  req->armyId = legionInfo->id;
  req->accept = accept;
  plat::LiveRef<legionNimblyUIManager> self(this);
  legion_steps::Send<NimblyApprovalApplyReq, NimblyApprovalApplyResp>(
      "ApprovalApply", std::move(req), [self, apply, accept](std::shared_ptr<NimblyApprovalApplyResp> resp) {
        if (legionNimblyUIManager* w = self.get()) w->OnApplyResp(apply, accept, resp);
      });
}

void legionNimblyUIManager::OnApplyResp(const ApplyPtr& apply, bool accept, const std::shared_ptr<NimblyApprovalApplyResp>& resp) {
  if (!resp) return;
  // The application goes whatever the status.
  if (applies) std::erase(*applies, apply);
  if (NimblyLegionApplyList* list = applyList.get()) list->Remove(apply);
  // applies is absent until the applications are first fetched; that case hides the hint just as
  // an empty list does.
  widget_steps::SetShown(applyHint.get(), applies && !applies->empty());
  if (const MemberPtr& joined = resp->member) {
    // An applicant listed already (a repeated application) is not listed twice.
    auto same = std::find_if(members.begin(), members.end(), [&](const MemberPtr& m) { return m->playerId == joined->playerId; });
    // For an id already listed the new values are copied into the existing object, so that
    // pointers held elsewhere keep pointing at the listed member.
    if (same == members.end())
      members.push_back(joined);
    else
      (*same)->CopyFrom(*joined);
  }
  const int32_t status = resp->status;
  // Silence means the server did what was asked: Pass after accepting, Deny after refusing.
  // Accepting and getting Deny, for example, falls through and floats the text of that status.
  if ((accept && status == NimblyApplyStatus::Pass) || (!accept && status == NimblyApplyStatus::Deny)) return;
  // These two statuses mean the legion is gone or the player may no longer decide, so staying in
  // the window makes no sense.
  if (status == NimblyApplyStatus::NoSuchArmy || status == NimblyApplyStatus::NoAuthority)
    return WarnAndLeave(StatusKey("LegionApplyStatus_", status));
  legion_steps::Float(L(StatusKey("LegionApplyStatus_", status)));
}

// ---- the entries ----

void legionNimblyUIManager::OnActivityNimblyClick(const NimblyLegionActivity& activity) {
  // The status is checked before the id, so a closed entry floats its text whatever its id. An
  // open entry with an id other than 1 or 2 does nothing.
  if (activity.activityStatus < 1) return legion_steps::Float(L("legionAction_disable"));
  if (activity.activityID == 2) return OnLegionPVPNimblyClick(nullptr);
  if (activity.activityID == 1) return OnLegionPVENimblyClick(nullptr);
}

void legionNimblyUIManager::OnLegionPVENimblyClick(plat::SceneObject*) {
  legion_steps::EnterBoss(this, legionInfo, selfInfo);
}

void legionNimblyUIManager::OnLegionPVPNimblyClick(plat::SceneObject* sender) {
  legion_steps::EnterWar(this, sender, legionInfo, selfInfo);
}

void legionNimblyUIManager::OnLegionTecNimblyClick(plat::SceneObject*) {
  plat::LiveRef<legionNimblyUIManager> self(this);
  legion_steps::Send<ServerAccept, NimblyLegionTechResp>(
      "InitLegionTech", std::make_shared<ServerAccept>(), [self](std::shared_ptr<NimblyLegionTechResp> techs) {
        // The window opens only once the reply is there. The legion record is read at that moment,
        // so a record replaced while waiting is the one passed on.
        legionNimblyUIManager* w = self.get();
        if (!w || !techs) return;
        w->NimblyShowWindow(w->sceneObject(), kTechWindow, plat::ValueArray{plat::Value(techs), plat::Value(w->legionInfo)}, true,
                            nullptr);
      });
}

void legionNimblyUIManager::OnLegionActivityNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), kActivityWindow, plat::ValueArray{plat::Value(legionInfo), plat::Value(selfInfo)}, false,
                   nullptr);
}

void legionNimblyUIManager::OnDonateBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<legionNimblyUIManager> self(this);
  // The action leads to NimblyDoUpdateInfo, by which the donation window hands changed records
  // back to this one.
  auto update = BoxedUpdateInfoAction::Make([self](const std::shared_ptr<NimblyLegionInfo>& legion,
                                                   const std::shared_ptr<NimblySelfInfo>& standing, const MemberPtr& member) {
    if (legionNimblyUIManager* w = self.get()) w->NimblyDoUpdateInfo(legion, standing, member);
  });
  NimblyShowWindow(sceneObject(), kDonateWindow,
                   plat::ValueArray{plat::Value(legionInfo), plat::Value(selfInfo), std::move(update)}, false, nullptr);
}

// This entry and the next open the same store with the same parameter. This one shows it over
// hidden windows, the next one changes to it.
void legionNimblyUIManager::OnLegionStoreNimblyClick(plat::SceneObject*) {
  NimblyShowWindowWithOthersHide(sceneObject(), kStoreWindow, plat::ValueArray{plat::Value("jt")}, false, nullptr);
}

void legionNimblyUIManager::OnStoreNimblyClick(plat::SceneObject*) {
  NimblyChangeWindow(sceneObject(), kStoreWindow, plat::ValueArray{plat::Value("jt")}, false, nullptr);
}

void legionNimblyUIManager::OnShowDescNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), kDescWindow, std::nullopt, false, nullptr);
}

void legionNimblyUIManager::OnLegionRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<legionNimblyUIManager> self(this);
  // The view made by the first click is stored in ruleObj by the callback and handed in again on
  // later clicks.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (legionNimblyUIManager* w = self.get()) w->ruleObj = view;
  });
}

void legionNimblyUIManager::OnExpNimblyClick(plat::SceneObject*) {
  const std::string limit = std::to_string(legionInfo->dailyLimitExp);
  // The limit fills two places of the text. With a limit of 100 and 40 donated today the arguments
  // are 100, 40 and 100.
  legion_steps::WarnText(StringFormatArgs(L("LegionExpGZ"), limit, std::to_string(selfInfo->todayDonate), limit));
}
