// The GuoGuan gate run. Its state lives in fields of the holder: the run record info (loaded once),
// the last formation started (guoGuanFormation, guoGuanWiseSkillIds) and the gate reward table
// (guoGuanRewardNimbly). A gate index below 1000 belongs to the normal run, 1000 and above to the
// hard run. No request here has an error callback: a failure is shown in the standard alert and
// the caller is not called back.
//
// The reward claim, the reset, the battle end and the reward table need info: called before it
// was loaded they log one line, send nothing and call nothing (as after a failure); the formation
// builder answers an empty formation instead.
#include <algorithm>
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/GuoGuanRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGuoGuanInitInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardGuoGuanResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGuoGuanInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGuoGuanBattleEndResp>);

namespace {

// The request of the GuoGuan commands without a record of their own: the player's id.
std::shared_ptr<ServerAccept> PlayerAccept(const NimblyHttpWrapper& w) {
  return api::Accept(w.playerInfo ? w.playerInfo->playerId : std::string());
}

bool RefuseWithoutInfo(const NimblyHttpWrapper& w, const char* operation) {
  if (w.info) return false;
  plat::EngineLog::Warning(std::string(operation) + ": the GuoGuan record is not loaded; nothing sent");
  return true;
}

// The slot of the run record of that gate index.
std::shared_ptr<NimblyGuoGuanInfo>& RunSlot(NimblyGuoGuanInitInfo& info, int32_t current) {
  return current < 1000 ? info.normal : info.hard;
}

// Copies the reply into the run record of that gate index; a run the loaded record lacked takes
// the reply itself. Answers the cached run record.
std::shared_ptr<NimblyGuoGuanInfo> OverwriteRun(NimblyGuoGuanInitInfo& info, int32_t current,
                                                const std::shared_ptr<NimblyGuoGuanInfo>& reply) {
  std::shared_ptr<NimblyGuoGuanInfo>& slot = RunSlot(info, current);
  if (!reply) return slot;
  if (slot) {
    slot->CopyFrom(*reply);
  } else {
    slot = reply;
  }
  return slot;
}

// The rank the gate reward table shows: the normal run's current gate plus one.
int32_t RewardRank(const NimblyGuoGuanInitInfo& info) { return (info.normal ? info.normal->current : 0) + 1; }

}  // namespace

void NimblyHttpWrapper::NimblyCheckGuoGuanInfo(OnFinished<NimblyGuoGuanInitInfo> onFinished, OnError onError) {
  if (info) return api::Call(onFinished, info);
  api::Queued<NimblyGuoGuanInitInfo>(*this, "GuoGuanInfo", PlayerAccept(*this), std::move(onError), api::kDefault,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       w.info = resp;
                                       if (resp->normal) w.guoGuanCurrent = resp->normal->current;
                                       api::Call(onFinished, w.info);
                                     });
}

void NimblyHttpWrapper::NimblyGuoGuanReward(OnFinished<NimblyRewardGuoGuanResp> onFinished) {
  if (RefuseWithoutInfo(*this, "NimblyGuoGuanReward")) return;
  api::Queued<NimblyRewardGuoGuanResp>(*this, "RewardGuoGuan", PlayerAccept(*this), nullptr, api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         if (w.info) w.info->todayRewarded = resp->status == 0;
                                         api::MergePlayer(w, resp->playerInfo);
                                         w.wuJCache.NimblyUpdatePackageItems(resp->items);
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyResetGuoGuan(std::shared_ptr<ResetGuoGuanGuanQiaReq> req,
                                           OnFinished<NimblyGuoGuanInfo> onFinished) {
  if (!req) {
    plat::EngineLog::Warning("NimblyResetGuoGuan: no request record; nothing sent");
    return;
  }
  if (RefuseWithoutInfo(*this, "NimblyResetGuoGuan")) return;
  api::Queued<NimblyGuoGuanInfo>(*this, "ResetGuoGuanInfo", req, nullptr, api::kDefault,
                                 [req, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   if (RefuseWithoutInfo(w, "NimblyResetGuoGuan")) return;
                                   // The run is picked by the record's gate index as it stands now.
                                   api::Call(onFinished, OverwriteRun(*w.info, req->current, resp));
                                 });
}

void NimblyHttpWrapper::NimblyCheckGuoGuanRewards(OnFinished<NimblyCheckRewardResp> onFinished) {
  if (RefuseWithoutInfo(*this, "NimblyCheckGuoGuanRewards")) return;
  if (guoGuanRewardNimbly) {
    guoGuanRewardNimbly->myRank = RewardRank(*info);
    return api::Call(onFinished, guoGuanRewardNimbly);
  }
  api::Queued<NimblyCheckRewardResp>(*this, "GuoGuanReward", PlayerAccept(*this), nullptr, api::kDefault,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       if (RefuseWithoutInfo(w, "NimblyCheckGuoGuanRewards")) return;
                                       w.guoGuanRewardNimbly = resp;
                                       resp->myRank = RewardRank(*w.info);
                                       api::Call(onFinished, resp);
                                     });
}

void NimblyHttpWrapper::NimblyGuoGuanBattleEnd(std::shared_ptr<NimblyGuoGuanBattleEndReq> req,
                                               OnFinished<NimblyGuoGuanBattleEndResp> onFinished,
                                               OnError onError) {
  if (!req) {
    plat::EngineLog::Warning("NimblyGuoGuanBattleEnd: no request record; nothing sent");
    return;
  }
  if (RefuseWithoutInfo(*this, "NimblyGuoGuanBattleEnd")) return;
  // The run is picked when the request goes out.
  const int32_t current = req->current;
  std::shared_ptr<NimblyGuoGuanInitInfo> record = info;
  api::Queued<NimblyGuoGuanBattleEndResp>(
      *this, "GuoGuanBattleEnd", std::move(req), std::move(onError), api::kDefault,
      [current, record, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        api::MergePlayer(w, resp->playerInfo);
        w.wuJCache.NimblyUpdatePackageItems(resp->items);
        if (w.info == record) {
          record->guoGuanReward = resp->guoGuanReward;
          record->rewards = resp->rewards;
          OverwriteRun(*record, current, resp->info);
        }
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyGuoGuanFormation(
    int32_t current, std::function<void(std::shared_ptr<FormationResp<TongTianWuJiangEx>>)> onFinished,
    OnError /*onError*/) {
  auto r = std::make_shared<FormationResp<TongTianWuJiangEx>>();
  if (RefuseWithoutInfo(*this, "NimblyGuoGuanFormation")) return api::Call(onFinished, std::move(r));
  const NimblyGuoGuanInfo empty;
  const std::shared_ptr<NimblyGuoGuanInfo> picked = info->checkGuoGuanInfo(current);
  const NimblyGuoGuanInfo& run = picked ? *picked : empty;
  for (const auto& g : wuJCache.NimblyFindWuJiangs([](const WuJiangBase& b) { return b.isWuJiang; })) {
    auto row = std::make_shared<TongTianWuJiangEx>();
    row->wuJiang = g;
    row->isDead = run.isDead(g->name);
    r->wuJiangs.push_back(std::move(row));
  }
  // The living first, then higher star, then higher level; equal rows keep no defined order.
  std::sort(r->wuJiangs.begin(), r->wuJiangs.end(), [](const auto& a, const auto& b) {
    if (a->isDead != b->isDead) return !a->isDead;
    if (a->wuJiang->star != b->wuJiang->star) return a->wuJiang->star > b->wuJiang->star;
    return a->wuJiang->level > b->wuJiang->level;
  });
  // The stored formation minus the fallen; names no longer among the generals stay.
  for (const auto& name : guoGuanFormation)
    if (!run.isDead(name)) r->formationWuJiangs.push_back(name);
  api::Call(onFinished, std::move(r));
}

void NimblyHttpWrapper::NimblyresetGuoGuanWuJiang(const std::vector<std::string>& formation) {
  guoGuanFormation = formation;  // a copy, also of the holder's own list
}

void NimblyHttpWrapper::NimblyresetGuoGuanWuJiang(const std::vector<std::string>& formation,
                                                  const std::vector<std::string>& wiseSkillIds) {
  NimblyresetGuoGuanWuJiang(formation);
  guoGuanWiseSkillIds = wiseSkillIds;
}

const std::vector<std::string>& NimblyHttpWrapper::NimblyGetGuoGuanWiseSKillIds() const { return guoGuanWiseSkillIds; }
