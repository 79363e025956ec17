/*
 * Answers the sample server's commands for sweeping stages, buying attempts and tokens, ending
 * fights and changing the formation. The constructor builds one main sync; Register then installs
 * handlers that look a stage up in it, check the request, change the counters and reply from the
 * state as it then stands. Handlers that use this kept state hold mu_ from lookup to reply, and
 * the lookup helpers take no lock themselves but rely on the caller's. Handlers capture this and
 * references into the state, so the object must outlive their use by the server. A request that
 * does not decode is answered 908 before any state is touched.
 */
#include "StageSweepContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "records/Orders.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "records/WelfareRequests.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// A won result of count sweeps (or of one fight): three stars (or the stars given), the stage's
// silver and experience and one of each drop per sweep.
std::shared_ptr<NimblyBattleEndRespExt> Won(int32_t count, int32_t silver, int32_t exp,
                                            const std::vector<std::string>& drops, int32_t star = 3) {
  // This only describes the reward and credits nothing to the kept player. Totals are per sweep
  // times count: 3 sweeps of a stage worth 100 silver give moneyAdd 300, and each drop is one
  // entry with count 3, not three entries.
  auto r = std::make_shared<NimblyBattleEndRespExt>();
  r->resp = std::make_shared<NimblyBattleEndResp>();
  r->resp->isWin = true;
  r->resp->star = star;
  r->resp->count = count;
  r->resp->moneyAdd = silver * count;
  r->resp->playerExpAdd = exp * count;
  for (const std::string& name : drops) {
    auto drop = std::make_shared<BattleDropItem>();
    drop->name = name;
    drop->count = count;
    r->resp->items.push_back(std::move(drop));
  }
  return r;
}

std::shared_ptr<NimblyBattleEndRespExt> Lost() {
  // The inner resp is created even for a loss, with its fields left at their defaults, so a reply
  // carries a result object either way.
  auto r = std::make_shared<NimblyBattleEndRespExt>();
  r->resp = std::make_shared<NimblyBattleEndResp>();
  return r;
}

// Takes gold from the kept player; false (nothing taken) when it is short.
bool Spend(NimblyPlayerInfo& p, int64_t gold) {
  // A negative price is refused because subtracting it would add gold. The comparison runs in 64
  // bits, and once it passes, gold is no larger than p.gold, so the narrowing cast below keeps its
  // value.
  if (gold < 0 || p.gold < gold) return false;
  p.gold -= static_cast<decltype(p.gold)>(gold);
  return true;
}

// The event of one general: the event's generals, the general's three stages and the counts.
std::shared_ptr<ActivityPveInitResp> Event(const std::string& general) {
  // Expects a general that Known accepts or a literal from kEventGenerals; the name is written
  // into the detail unchecked.
  auto r = std::make_shared<ActivityPveInitResp>();
  for (const char* g : StageSweepContent::kEventGenerals) {
    auto e = std::make_shared<ActivtySummon>();
    e->wujiangName = g;
    e->guanQiaName = std::string("The trial of ") + g;
    r->wuJiangs.push_back(std::move(e));
  }
  r->detail = std::make_shared<ActivityItem>();
  r->detail->wuJiang = general;
  // The stages form a chain: stage 1 has difficulty 0, is already passed and points to 2; stage 3
  // has difficulty 2, points to 0 as the end of the chain and needs level 99.
  for (int32_t id = 1; id <= 3; ++id) {
    auto s = std::make_shared<ActivityXiaoGuan>();
    s->guanqiaId = id;
    s->wuJiang = general;
    s->difficulty = id - 1;
    s->nextGuanQiaId = id < 3 ? id + 1 : 0;
    s->isPassed = id == 1;
    s->unlockLevel = id == 3 ? StageSweepContent::kEventLockLevel : 1;
    s->xiaoguanLeaveCount = 2;
    s->xiaoguanCount = 2;
    s->guanQiaDescription = "Stage " + std::to_string(id) + " of the trial";
    s->dropItems = std::vector<std::string>{"item_a"};
    r->detail->xiaoGuans.push_back(std::move(s));
  }
  // These entries are shared by the three stages, on top of each stage's own 2 attempts. eventEnd
  // checks and lowers both counters.
  r->leaveCount = 3;
  r->totalCount = 5;
  r->useMaterial = StageSweepContent::kEventMaterial;
  r->leaveTime = 86'400'000;
  r->topContent = "The trials of the season";
  return r;
}

bool Known(const std::string& general) {
  // The comparison is between a std::string and a C string, so it goes by content and not by
  // pointer.
  return std::any_of(std::begin(StageSweepContent::kEventGenerals), std::end(StageSweepContent::kEventGenerals),
                     [&](const char* g) { return general == g; });
}

// An attempt purchase: a known stage's attempts refilled for kBuyCountGold gold, the stage (when
// known) and the player answered.
template <class Reply, class Stage>
const Reply& Refill(Reply& r, Stage* s, NimblyPlayerInfo& player) {
  // The stage is tested first, so an unknown stage never costs gold. A template serves both
  // purchase commands because their stage and reply types use the same field names.
  if (s && Spend(player, StageSweepContent::kBuyCountGold)) {
    s->leaveCount = s->totalCount;
    ++s->buyCount;
    r.success = true;
  }
  // Both copies are made after the purchase, so they show the refilled attempts and the lowered
  // gold. After a refusal they show the unchanged values, and an unknown stage leaves xiaoGuan
  // unset. The returned reference is to the caller's own reply object.
  if (s) r.xiaoGuan = plat::proto::Clone(*s);
  r.playerInfo = plat::proto::Clone(player);
  return r;
}

}  // namespace

// The state is built once per object, so spent attempts and gold last across requests until the
// object is destroyed.
StageSweepContent::StageSweepContent() : state_(BuildMainSync()) {}

void StageSweepContent::Register(GameServer& server, std::shared_ptr<const LevelInfo> level) {
  auto& st = *state_;
  // The main sync must already hold a player here. The handlers keep this reference, so later code
  // may change the player's fields but must not put another object in resp->playerInfo.
  NimblyPlayerInfo& player = *st.resp->playerInfo;
  // Returns a raw pointer into the kept state, or null when the chapter or stage is unknown. Use
  // it only while mu_ is held, and copy whatever goes into the reply.
  const auto stage = [&st](int32_t chapter, int32_t id) -> NimblyXiaoGuan* {
    for (const auto& d : st.pveDaGuanDetails)
      if (d && d->info && d->info->id == chapter)
        for (const auto& s : d->xiaoGuans)
          if (s && s->id == id) return s.get();
    return nullptr;
  };
  const auto biography = [&st](const std::string& general) -> NimblyLieZhuanItem* {
    for (const auto& l : st.lieZhuans)
      if (l && l->wuJiang == general) return l.get();
    return nullptr;
  };
  // Finds the general first and the stage second, so null can mean either is unknown. A non-null
  // result also proves that biography finds an entry for the same name, which the sweep and
  // fight-end handlers rely on.
  const auto biographyStage = [biography](const std::string& general, int32_t id) -> NimblyLieZhuanXiaoGuan* {
    NimblyLieZhuanItem* l = biography(general);
    if (!l) return nullptr;
    for (const auto& s : l->xiaoGuans)
      if (s && s->xiaoguanId == id) return s.get();
    return nullptr;
  };

  server.Handle("BuyPVECount", [this, stage, &player](const Command& cmd) {
    auto req = cmd.Decode<NimblyBuyPVECountReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyBuyPVECountResp r;
    return Answer::Ok(Refill(r, stage(req->daguanID, req->xiaoguanID), player));
  });
  server.Handle("BuyLieZhuanCount", [this, biographyStage, &player](const Command& cmd) {
    auto req = cmd.Decode<NimblyBuyLieZhuanCountReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyBuyLieZhuanCountResp r;
    r.xiaoguanId = req->xiaoguanId;
    return Answer::Ok(Refill(r, biographyStage(req->wuJiangName, req->xiaoguanId), player));
  });
  server.Handle("BuySaodangling", [this, &st, &player](const Command& cmd) {
    auto req = cmd.Decode<NimblyBuySaodanglingReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyBuySaodanglingResp r;
    std::shared_ptr<NimblyPackageItemInfo> token;
    for (const auto& i : st.packageItems)
      if (i && i->itemId == kSweepToken) token = i;
    // The cost is computed in 64 bits so that a huge count cannot wrap: 2,000,000,000 tokens cost
    // 4,000,000,000 gold, more than an int32_t holds. The count is tested before Spend, so a zero
    // or negative count takes nothing.
    if (req->count >= 1 && Spend(player, int64_t{kTokenGold} * req->count)) {
      // The stack is created only after the gold is taken, so a refused purchase leaves no empty
      // stack in the bag.
      if (!token) {
        token = std::make_shared<NimblyPackageItemInfo>();
        token->itemId = kSweepToken;
        st.packageItems.push_back(token);
      }
      token->count += req->count;
      r.success = true;
    }
    // A refused purchase still reports the existing stack; without one, item stays unset.
    if (token) r.item = plat::proto::Clone(*token);
    r.playerInfo = plat::proto::Clone(player);
    return Answer::Ok(r);
  });
  server.Handle("PVESaoDang", [this, stage](const Command& cmd) {
    auto req = cmd.Decode<NimblyPVESaoDangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyXiaoGuan* s = stage(req->daguanID, req->xiaoguanID);
    if (!s) return Answer::Code(909);
    NimblyPVEBattleResp r;
    // Besides being passed, a campaign stage needs three stars here, while the biography sweep
    // below asks only for a pass. Sweeps are all or nothing: with 2 attempts left, a count of 3 is
    // answered as a loss and spends none.
    if (s->pass && s->star >= 3 && req->count >= 1 && s->leaveCount >= req->count) {
      s->leaveCount -= req->count;
      r.battleEndResp = Won(req->count, s->silver, s->exp, s->dropItems);
      r.battleEndResp->resp->leaveCount = s->leaveCount;
    } else {
      r.battleEndResp = Lost();
    }
    r.currentDaGuanIndex = req->daguanID;
    r.currentXiaoGuanIndex = req->xiaoguanID;
    // The copy is taken after both branches, so the client sees the lowered attempts after a win
    // and the untouched stage after a loss.
    r.currentXiaoGuan = plat::proto::Clone(*s);
    return Answer::Ok(r);
  });
  server.Handle("LieZhuanSaoDang", [this, biography, biographyStage](const Command& cmd) {
    auto req = cmd.Decode<NimblyLieZhuanSaoDangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLieZhuanXiaoGuan* s = biographyStage(req->wuJiangName, req->xiaoguanId);
    if (!s) return Answer::Code(909);
    NimblyLieZhuanBattleResp r;
    if (s->isPassed && req->count >= 1 && s->leaveCount >= req->count) {
      s->leaveCount -= req->count;
      r.battleEndResp = Won(req->count, s->silver, s->exp, s->dropItems);
    } else {
      r.battleEndResp = Lost();
    }
    // Dereferencing is valid because s was found through this same general under the same lock.
    r.lieZhuan = plat::proto::Clone(*biography(req->wuJiangName));
    return Answer::Ok(r);
  });
  server.Handle("LieZhuanBattleEnd", [this, biography, biographyStage](const Command& cmd) {
    auto req = cmd.Decode<NimblyLieZhuanEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLieZhuanXiaoGuan* s = biographyStage(req->wuJiangName, req->xiaoguanId);
    if (!s || req->activeCount < 0 || req->duration < 0) return Answer::Code(909);
    NimblyLieZhuanBattleResp r;
    // A reported win with no attempts left is answered as a loss and changes nothing.
    if (req->isWin && s->leaveCount > 0) {
      --s->leaveCount;
      s->isPassed = true;
      // The stored stars keep the best result while the reply shows this fight's. With activeCount
      // 0, 1 and 2 the fight earns 1, 2 and 3 stars, and higher counts stay at 3; a 1-star win on
      // a 3-star stage leaves 3 stored.
      s->star = std::max(s->star, std::clamp(req->activeCount + 1, 1, 3));
      r.battleEndResp = Won(1, s->silver, s->exp, s->dropItems, std::clamp(req->activeCount + 1, 1, 3));
    } else {
      r.battleEndResp = Lost();
    }
    r.lieZhuan = plat::proto::Clone(*biography(req->wuJiangName));
    return Answer::Ok(r);
  });
  server.Handle("HengSaoSaoDang", [this, &st](const Command& cmd) {
    auto req = cmd.Decode<NimblyHengSaoSaoDangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    std::shared_ptr<NimblyHengSaoDaGuanAll> chapter;
    // Either chapter may be absent, so each pointer is checked before its id is read.
    if (st.hengSaoInitPb)
      for (const auto& c : {st.hengSaoInitPb->changbanpo, st.hengSaoInitPb->qixingguan})
        if (c && c->info && c->info->id == req->daguanId) chapter = c;
    std::shared_ptr<NimblyHengSaoXiaoGuanInfo> s;
    if (chapter)
      for (const auto& x : chapter->xiaoguans)
        if (x && x->id == req->xiaoguanId) s = x;
    // The order of these tests matters: a found s implies that chapter and its info exist, so the
    // last test may read them. Attempts belong to the chapter, so sweeping one stage lowers what
    // the others have left.
    if (!s || req->count < 1 || chapter->info->leaveCount < req->count) return Answer::Code(909);
    chapter->info->leaveCount -= req->count;
    NimblyHengSaoSaoDangResp r;
    r.daGuanInfo = plat::proto::Clone(*chapter->info);
    r.xiaoGuanInfo = plat::proto::Clone(*s);
    // Silver and experience are passed as 0, so this result carries only the stage's drops.
    r.battleEndResp = Won(req->count, 0, 0, s->dropItems);
    return Answer::Ok(r);
  });
  server.Handle("QunXiongSaoDang", [this, &st](const Command& cmd) {
    auto req = cmd.Decode<NimblyQunXiongSaoDangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    std::shared_ptr<NimblyQunXiongDaGuanAll> chapter;
    // A locked chapter is skipped like an unknown one, so sweeping it ends in 909 with nothing
    // spent.
    if (st.qunxiong)
      for (const auto& c : st.qunxiong->daGuans)
        if (c && c->info && c->info->id == req->daguanID && !c->info->islocked) chapter = c;
    std::shared_ptr<NimblyQunXiongXiaoGuanInfo> s;
    if (chapter)
      for (const auto& x : chapter->xiaoguans)
        if (x && x->id == req->xiaoguanID) s = x;
    if (!s || req->count < 1 || chapter->info->leaveCount < req->count) return Answer::Code(909);
    chapter->info->leaveCount -= req->count;
    NimblyQunXiongBattleEndResp r;
    r.battleEndResp = Won(req->count, 0, 0, s->dropItems);
    r.daGuanInfo = plat::proto::Clone(*chapter->info);
    r.xiaoGuanInfo = plat::proto::Clone(*s);
    return Answer::Ok(r);
  });
  server.Handle("GetHengSaoRank", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyHengSaoRankReq>();
    if (!req) return Answer::Code(908);
    auto board = SampleFivePlayerRanking();
    // The sign is tested before the cast, since a negative count would turn into a huge size; such
    // a request gets the whole board. Resizing only ever shrinks, because growing would add null
    // rows.
    if (req->count >= 0 && board->players.size() > static_cast<size_t>(req->count)) board->players.resize(req->count);
    return Answer::Ok(*board);
  });
  server.Handle("ChangeFormation", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyChangeFormationReq>();
    if (!req) return Answer::Code(908);
    // The formation is filled before the lock is taken because it is still local to this request.
    // Storing it replaces an earlier formation of the same name.
    auto f = std::make_shared<NimblyFormation>();
    f->name = req->formationName;
    f->wuJiangs = req->wuJiangs;
    f->wiseSkillIds = req->wiseSkillIds;
    f->bossID = req->bossID;
    std::lock_guard<std::mutex> lock(mu_);
    formations_[req->formationName.value_or("")] = f;
    return Answer::Ok(*f);
  });
  // The event: one kept state per general, made when first asked for.
  const auto event = [this](const std::string& general) -> std::shared_ptr<ActivityPveInitResp> {
    // Unknown names are turned away before operator[] is used, as that would insert an empty entry
    // for each of them. The caller must hold mu_.
    if (!Known(general)) return nullptr;
    auto& e = events_[general];
    if (!e) e = Event(general);
    return e;
  };
  server.Handle("ActivityPveDetail", [this, event](const Command& cmd) {
    auto req = cmd.Decode<NimblyLieZhuanReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    auto e = event(req->wuJiangName.empty() ? std::string(kEventGenerals[0]) : req->wuJiangName);
    if (!e) {
      // A general the event does not list: the event without stages.
      auto bare = Event(kEventGenerals[0]);
      bare->detail = nullptr;
      return Answer::Ok(*bare);
    }
    return Answer::Ok(*e);
  });
  // Shared by sweeps and fight ends. It must be called with mu_ held and must not lock it again,
  // since std::mutex is not recursive.
  const auto eventEnd = [event](const std::string& general, int32_t id, int32_t count, bool sweep, bool isWin,
                                int32_t activeCount) -> Answer {
    auto e = event(general);
    std::shared_ptr<ActivityXiaoGuan> s = e ? e->detail->FindXiaoGuan(id) : nullptr;
    if (!s || count < 1 || activeCount < 0) return Answer::Code(909);
    ActivityPveBattleResp r;
    // A sweep needs an earlier pass, a fight only a win, and both need attempts in the stage and
    // in the event. After 2 sweeps of stage 1 and a win on stage 2, the event's 3 entries are
    // gone, so stage 3 is answered as a loss although it still has its own 2.
    const bool allowed = (sweep ? s->isPassed : isWin) && s->xiaoguanLeaveCount >= count && e->leaveCount >= count;
    if (allowed) {
      s->xiaoguanLeaveCount -= count;
      e->leaveCount -= count;
      s->isPassed = true;
      // Each attempt is worth 500 silver and 50 experience, so 2 sweeps report 1000 and 100. A
      // sweep reports three stars, a fight one to three by activeCount.
      r.battleEndResp = Won(count, 500, 50, s->dropItems, sweep ? 3 : std::clamp(activeCount + 1, 1, 3));
    } else {
      r.battleEndResp = Lost();
    }
    r.ActivityPve = plat::proto::Clone(*e);
    return Answer::Ok(r);
  };
  server.Handle("ActivityPveSaoDang", [this, eventEnd](const Command& cmd) {
    auto req = cmd.Decode<ActivityPveSaoDangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    return eventEnd(req->wuJiangName, req->xiaoguanId, req->count, true, true, 0);
  });
  server.Handle("ActivityPveBattleEnd", [this, eventEnd](const Command& cmd) {
    auto req = cmd.Decode<NimblyLieZhuanEndReq>();
    if (!req) return Answer::Code(908);
    if (req->duration < 0) return Answer::Code(910);
    std::lock_guard<std::mutex> lock(mu_);
    return eventEnd(req->wuJiangName, req->xiaoguanId, 1, false, req->isWin, req->activeCount);
  });
  // The fights' starts answer the set-up.
  const auto start = [level](auto decoded) {
    // The request's content is not used, only whether it decoded, so one generic lambda serves
    // three request types. The decode test comes first, so 908 takes precedence over 915. The
    // captured shared_ptr keeps the level alive, and being const it is read without the lock.
    if (!decoded) return Answer::Code(908);
    if (!level) return Answer::Code(915);
    return Answer::Ok(*level);
  };
  server.Handle("ActivityPveBattle", [start](const Command& cmd) { return start(cmd.Decode<StartActivityPveReq>()); });
  server.Handle("LieZhuanBattle", [start](const Command& cmd) { return start(cmd.Decode<NimblyStartLieZhuanReq>()); });
  server.Handle("startGeneralBattle",
                [start](const Command& cmd) { return start(cmd.Decode<NimblyStartGlobalPVEPB>()); });
  server.Handle("initGeneralBattle", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyGlobalPVEInfoReq>();
    if (!req) return Answer::Code(908);
    NimblyGlobalPVEInfoResp r;
    r.activityID = req->activityID;
    r.levelID = kGlobalLevel;
    r.levelName = "The server's stage";
    r.rewards = {"item_a", "soul_wujiang_sample_1"};
    return Answer::Ok(r);
  });
  server.Handle("endGeneralBattle", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyGlobalPVEEndReq>();
    if (!req) return Answer::Code(908);
    if (req->levelID != kGlobalLevel || req->activeCount < 0 || req->duration < 0) return Answer::Code(909);
    // Won and Lost return temporary pointers that live until the end of this statement, so Ok must
    // take the dereferenced result within the same expression.
    return Answer::Ok(req->isWin ? *Won(1, 1000, 100, {"item_a"}, std::clamp(req->activeCount + 1, 1, 3)) : *Lost());
  });
}

}  // namespace sample
