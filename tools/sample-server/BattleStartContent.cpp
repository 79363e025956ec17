/*
 * Answers the start and end commands of three battle modes from one set-up that Load parses from
 * JSON. Load has to succeed before Register, because Register copies the current pointer into its
 * handlers and a later Load does not reach them. Each mode keeps its last start request in a slot
 * shared by its two handlers: a start fills the slot and an accepted end empties it, so a start
 * can be ended once. The ends check the report against that slot and the set-up before they build
 * a reply from fixed sample values and the reported kills.
 */
#include "BattleStartContent.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/BattleUnit.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/LevelInfo.h"

namespace sample {

namespace {

// Whether an end report fits the set-up: kills only of its player units, none negative, survivors
// no more than the generals reported and no negative duration.
bool EndFits(const LevelInfo& level, const std::vector<std::shared_ptr<KillWuJiangItem>>& kills, int32_t survivors,
             int32_t duration) {
  // Matches by warriorName on the player side only, so naming an enemy unit fails. Null entries in
  // the list never match.
  const auto fought = [&level](const std::string& name) {
    return std::any_of(level.playerWarrior.begin(), level.playerWarrior.end(),
                       [&](const auto& w) { return w && w->warriorName == name; });
  };
  // Survivors are bounded by the report's own list, not by the set-up: with two kill entries 2
  // survivors pass and 3 fail, and an empty list admits only 0.
  if (duration < 0 || survivors < 0 || survivors > static_cast<int32_t>(kills.size())) return false;
  for (const auto& k : kills)
    if (!k || !fought(k->wuJiang) || k->killCount < 0) return false;
  return true;
}

// The shared result of a stage win: stars (survivors + 1, at most 3), silver, experience, one card
// per general with its kills and two drops; a loss gets the result alone.
std::shared_ptr<NimblyBattleEndResp> StageResult(bool isWin, int32_t survivors,
                                                 const std::vector<std::shared_ptr<KillWuJiangItem>>& kills) {
  auto result = std::make_shared<NimblyBattleEndResp>();
  result->isWin = isWin;
  result->leaveCount = 5;
  result->needPower = 6;
  // A loss leaves here, so its star, silver, experience, cards and items keep the record's
  // defaults.
  if (!isWin) return result;
  // 0 survivors give 1 star, 1 gives 2, and 2 or more give 3.
  result->star = std::clamp(survivors + 1, 1, 3);
  result->moneyAdd = 120;
  result->playerExpAdd = 30;
  // Entries are dereferenced without a test. This relies on EndFits having refused null ones, so a
  // caller must run it first.
  for (const auto& k : kills) {
    auto w = std::make_shared<NimblyBattleEndWuJiang>();
    w->name = k->wuJiang;
    w->oldLevel = w->newLevel = 10;
    w->expAdd = 50;
    w->oldExpRate = 0.2f;
    w->newExpRate = 0.4f;
    // killNum is a fixed 100 plus this battle's kills and addNum the kills alone: 7 kills give 107
    // and 7.
    w->killNum = 100 + k->killCount;
    w->addNum = k->killCount;
    result->wuJiangs.push_back(std::move(w));
  }
  for (const char* name : {"item_tongyongcailiao1", "soul_guanyu"}) {
    auto drop = std::make_shared<BattleDropItem>();
    drop->name = name;
    drop->count = 2;
    result->items.push_back(std::move(drop));
  }
  return result;
}

}  // namespace

// Every failure returns before pveLevel_ is assigned, so a set-up read earlier stays in place. The
// reason is written only when why is not null.
bool BattleStartContent::Load(const std::string& file, std::string* why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (why) *why = "cannot read " + file;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto level = std::make_shared<LevelInfo>();
  std::string error;
  if (!plat::proto::FromJsonText(*level, text.str(), &error)) {
    if (why) *why = file + " is no battle set-up: " + error;
    return false;
  }
  pveLevel_ = std::move(level);
  return true;
}

// The handlers capture shared pointers and not this, so they keep working after the content object
// is gone. Without a loaded set-up the starts answer 915 and the ends 908.
void BattleStartContent::Register(GameServer& server) const {
  std::shared_ptr<const LevelInfo> level = pveLevel_;
  // The stage of the last campaign battle started, which its end must name.
  auto started = std::make_shared<std::shared_ptr<NimblyStartPVEPB>>();
  // A new start replaces the one still pending, so only the newest battle can be ended. A start
  // refused with 908 or 915 leaves the slot as it was.
  server.Handle("PVEBattle", [level, started](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyStartPVEPB>();
    if (!req) return GameServer::Answer::Code(908);
    if (!level) return GameServer::Answer::Code(915);
    *started = req;
    return GameServer::Answer::Ok(*level);
  });
  server.Handle("PVEBattleEnd", [level, started](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyPVEBattleEndReq>();
    if (!req || !level) return GameServer::Answer::Code(908);
    const auto& start = *started;
    // The null test has to come first, since the slot is empty before the first start and again
    // after an accepted end.
    if (!start || req->daguanID != start->daguanID || req->xiaoguanID != start->xiaoguanID)
      return GameServer::Answer::Code(909);
    if (!EndFits(*level, req->killItems, req->activePlayerCount, req->duration)) return GameServer::Answer::Code(910);
    // Emptied only once all checks have passed, so a report refused with 909 or 910 can be sent
    // again corrected. start refers to this very slot and is null from here on, which is why the
    // reply takes its ids from req.
    started->reset();
    NimblyPVEBattleResp reply;
    reply.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    reply.battleEndResp->resp = StageResult(req->isWin, req->activePlayerCount, req->killItems);
    reply.currentDaGuanIndex = req->daguanID;
    reply.currentXiaoGuanIndex = req->xiaoguanID;
    return GameServer::Answer::Ok(reply);
  });
  // HengSao: the same set-up; the end names the stage started and reports kills only of the
  // set-up's player units (909, 910 otherwise), and is answered with the kills summed, rank 7,
  // one card per general and one drop.
  auto hengSao = std::make_shared<std::shared_ptr<NimblyStartHengSaoReq>>();
  server.Handle("startHengSao", [level, hengSao](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyStartHengSaoReq>();
    if (!req) return GameServer::Answer::Code(908);
    if (!level) return GameServer::Answer::Code(915);
    *hengSao = req;
    return GameServer::Answer::Ok(*level);
  });
  // Here the kills are checked while the reply is being built. A bad entry at any position drops
  // the half-built reply with 910, and the slot stays filled because it is reset only after the
  // loop.
  server.Handle("HengSaoBattleEnd", [level, hengSao](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyHengSaoEndPB>();
    if (!req || !level) return GameServer::Answer::Code(908);
    const auto& start = *hengSao;
    if (!start || req->daguanID != start->daGuanId || req->xiaoguanID != start->xiaoGuanId)
      return GameServer::Answer::Code(909);
    NimblyHengSaoBattleEndResp reply;
    reply.battleEnd = std::make_shared<NimblyHengSaoBattleEnd>();
    for (const auto& k : req->killItems) {
      const bool fought = k && std::any_of(level->playerWarrior.begin(), level->playerWarrior.end(),
                                           [&](const auto& w) { return w && w->warriorName == k->wuJiang; });
      if (!fought || k->killCount < 0) return GameServer::Answer::Code(910);
      // Sums over all entries: kills of 3 and 4 add 7 to the reply's count, while each card
      // carries its own.
      reply.battleEnd->killCount += k->killCount;
      auto w = std::make_shared<NimblyBattleEndWuJiang>();
      w->name = k->wuJiang;
      w->oldLevel = w->newLevel = 10;
      w->killNum = 100 + k->killCount;
      w->addNum = k->killCount;
      reply.battleEnd->wuJiangs.push_back(std::move(w));
    }
    auto drop = std::make_shared<BattleDropItem>();
    drop->name = "item_tongyongcailiao1";
    drop->count = 1;
    reply.battleEnd->items.push_back(std::move(drop));
    reply.battleEnd->rank = 7;
    hengSao->reset();
    return GameServer::Answer::Ok(reply);
  });
  // QunXiong: the same set-up; the end is checked as the campaign's and answered with its result,
  // the chapter with one attempt fewer and the stage with the stars won.
  auto qunXiong = std::make_shared<std::shared_ptr<NimblyStartQunXiongReq>>();
  server.Handle("startQunXiong", [level, qunXiong](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyStartQunXiongReq>();
    if (!req) return GameServer::Answer::Code(908);
    if (!level) return GameServer::Answer::Code(915);
    *qunXiong = req;
    return GameServer::Answer::Ok(*level);
  });
  server.Handle("QunXiongBattleEnd", [level, qunXiong](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyQunXiongEndPB>();
    if (!req || !level) return GameServer::Answer::Code(908);
    const auto& start = *qunXiong;
    if (!start || req->daguanID != start->daGuanId || req->xiaoguanID != start->xiaoGuanId)
      return GameServer::Answer::Code(909);
    if (!EndFits(*level, req->killItems, req->activePlayerCount, req->duration)) return GameServer::Answer::Code(910);
    qunXiong->reset();
    NimblyQunXiongBattleEndResp reply;
    reply.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    reply.battleEndResp->resp = StageResult(req->isWin, req->activePlayerCount, req->killItems);
    reply.daGuanInfo = std::make_shared<NimblyQunXiongDaGuanInfo>();
    reply.daGuanInfo->id = req->daguanID;
    // Both counts are constants. No attempts are kept between battles, so each accepted end, won
    // or lost, answers one left of two.
    reply.daGuanInfo->leaveCount = 1;
    reply.daGuanInfo->totalCount = 2;
    reply.xiaoGuanInfo = std::make_shared<NimblyQunXiongXiaoGuanInfo>();
    reply.xiaoGuanInfo->daguanId = req->daguanID;
    reply.xiaoGuanInfo->id = req->xiaoguanID;
    // StageResult sets star only for a win, so after a loss this passes on the field's default.
    reply.xiaoGuanInfo->star = reply.battleEndResp->resp->star;
    return GameServer::Answer::Ok(reply);
  });
}

}  // namespace sample
