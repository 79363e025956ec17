#include "GeneralToolsContent.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "SampleReplyParts.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"
#include "records/ChallengeRequests.h"
#include "records/ConquestTavern.h"
#include "records/MainSync.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using Content = GeneralToolsContent;
using namespace parts;

void RegisterTools(GameServer& s) {
  s.Handle("optimize", From<NimblyOptimizeFormationReq>([](const NimblyOptimizeFormationReq& req) {
             auto r = std::make_shared<NimblyOptimizeFormationResp>();
             r->success = !req.allFormation.empty();
             if (!r->success) return r;
             for (const auto& f : req.allFormation)
               if (f)
                 for (const auto& name : f->wuJiangs) r->allwuJiangs.push_back(Detail(name, 800));
             auto soul = std::make_shared<FightSoulItem>();
             soul->id = 1;
             soul->level = 9;
             r->soulItems = {soul};
             return r;
           }));
  s.Handle("lockoptimize", From<NimblyWuJiangReq>([](const NimblyWuJiangReq& req) {
             auto r = std::make_shared<NimblyLockWuJiangResp>();
             r->wuJiang = Summary(req.wuJiangName, 40);
             r->success = true;
             return r;
           }));
  s.Handle("updataCache", Always([] {
             auto r = std::make_shared<UpdataCacheResp>();
             r->alwaysAttackInfo = std::make_shared<NimblyAlwaysAttackInfo>();
             r->alwaysAttackInfo->todayCount = 2;
             r->alwaysAttackInfo->chongFengCount = 1;
             r->tongTianInfo = std::make_shared<NimblyTongTianInfo>();
             r->tongTianInfo->currentFloor = 12;
             r->tongTianInfo->todayCount = 1;
             return r;
           }));
  s.Handle("levelUpFactionSkill", From<WuJiangTalentLevelUpReq>([](const WuJiangTalentLevelUpReq& req) {
             auto r = std::make_shared<WuJiangTalentLevelUpResp>();
             r->status = req.wuJiangName.empty() ? 3 : 0;
             r->playerInfo = Player();
             r->wuJiangDetails = {Detail(req.wuJiangName, 900)};
             return r;
           }));
}

}  // namespace

void GeneralToolsContent::Register(GameServer& server) { RegisterTools(server); }

}  // namespace sample
