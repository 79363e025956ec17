#include "RanksContent.h"

#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "records/AllRecords.h"

namespace sample {
namespace {

constexpr const char* kPrefix = "rank-";
constexpr int32_t kWangZhe = 3;
constexpr int32_t kLevel = 5;

std::string IdOf(int32_t type, int32_t place) {
  if (type == kWangZhe && place <= 3) return "wz-" + std::to_string(place);
  return kPrefix + std::to_string(type) + "-" + std::to_string(place);
}

const char* HeadOf(int32_t place) {
  switch (place % 3) {
    case 1: return "ui_skill_rende";
    case 2: return "head_guanyu";
    default: return "";
  }
}

}  // namespace

std::shared_ptr<NimblyRankResp> RanksContent::Board(int32_t type, int32_t count) const {
  auto r = std::make_shared<NimblyRankResp>();
  const int32_t n = std::clamp(count, 0, kPlaces);
  for (int32_t place = 1; place <= n; ++place) {
    auto row = std::make_shared<NimblyRankPlayerInfo>();
    row->rank = place;
    row->val = type == kLevel ? 0 : int64_t{100000} - place * 997;
    NimblyPlayerBaseInfo& p = *row->playerBaseInfo;
    p.playerID = IdOf(type, place);
    p.playerName = type == kArmyType ? "Legion " + std::to_string(place) : "Ranked " + std::to_string(place);
    p.headTexture = HeadOf(place);
    p.level = 80 - place;
    p.fight = static_cast<int32_t>(row->val);
    r->infos.push_back(std::move(row));
  }
  std::lock_guard<std::mutex> lock(mu_);
  if (auto it = myRanks_.find(type); it != myRanks_.end())
    r->myRank = it->second;
  else
    r->myRank = type == kUnrankedType ? -1 : type == kArmyType ? kMyArmyRank : kMyRank;
  r->myVal = kMyVal;
  return r;
}

void RanksContent::SetMyRank(int32_t type, int32_t rank) {
  std::lock_guard<std::mutex> lock(mu_);
  myRanks_[type] = rank;
}

std::shared_ptr<NimblyRankPlayerDetailResp> RanksContent::DetailOf(const std::string& playerId) {
  if (playerId.rfind(kPrefix, 0) != 0) return nullptr;
  static const char* const kGenerals[] = {"guanyu", "zhangfei", "liubei"};
  auto d = std::make_shared<NimblyRankPlayerDetailResp>();
  for (int32_t i = 0; i < 3; ++i) {
    auto w = std::make_shared<NimblyPlayerWuJiangInfo>();
    w->wuJiangName = kGenerals[i];
    w->star = 3 + i;
    w->level = 50;
    w->fight = 30000 + 1000 * i;
    d->wuJiangs.push_back(std::move(w));
  }
  d->armyName = "Tigers";
  auto skill = std::make_shared<NimblyWiseSkillData>();
  skill->skillId = "1";
  skill->intensifyLevel = 3;
  skill->state = 1;
  d->wiseskillDatas.push_back(std::move(skill));
  return d;
}

void RanksContent::Register(GameServer& server) {
  server.Handle("LoadLadder", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyRankReq>();
    if (!req) return GameServer::Answer::Code(908);
    return GameServer::Answer::Ok(*Board(req->rankType, req->count));
  });
}

}  // namespace sample
