/*
 * Answers four gift-claim commands with fixed sample records. Register hands the server to
 * RegisterClaims, which installs one handler per command; three take a typed request through From,
 * and the create-role claim needs no request and goes through Always. The handlers keep no state
 * between calls, so the same claim sent twice gets the same reply.
 */
#include "GiftClaimContent.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "SampleReplyParts.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"
#include "records/ConquestTavern.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using Content = GiftClaimContent;
using namespace parts;

void RegisterClaims(GameServer& s) {
  s.Handle("getConditionalReward", From<NimblyConditionGiftReq>([](const NimblyConditionGiftReq& req) {
             auto r = std::make_shared<ConditionalRewardResp>();
             // An empty item id is refused, but the player, box and summary are filled in either
             // way, so success is what tells the two cases apart.
             r->success = !req.itemId.empty();
             r->playerInfo = Player();
             r->packageItems = {Item("condition_box", 1)};
             r->infos = {Summary("DaQiao", 1)};
             return r;
           }));
  s.Handle("chaoZhiGiftReward", From<NimblyDayPayLittleReq>([](const NimblyDayPayLittleReq& req) {
             auto r = std::make_shared<DayPayLittleRewardResp>();
             // Ids 1 to 3 succeed. The id is also the box count, so id 2 answers two of
             // day_pay_box.
             r->success = req.id >= 1 && req.id <= 3;
             r->playerInfo = Player();
             r->packageItems = {Item("day_pay_box", req.id)};
             return r;
           }));
  s.Handle("getAccLoginGift", From<NimblyLeiJiLoginGiftReq>([](const NimblyLeiJiLoginGiftReq& req) {
             auto r = std::make_shared<LeiJiLoginGiftRewardResp>();
             r->success = req.id > 0;
             r->playerInfo = Player();
             r->packageItems = {Item("login_box", 1)};
             return r;
           }));
  s.Handle("GetCreateRoleGift", Always([] {
             auto r = std::make_shared<GetCreateRoleRewardResp>();
             r->success = true;
             r->resp = std::make_shared<CreateRoleRewardResp>();
             r->resp->nextTime = 3600000;
             r->resp->rewarItemList = {SampleReward("gold", 50)};
             r->playerInfo = Player();
             r->wujiangInfo = {Summary("XiaoQiao", 1)};
             r->packageItems = {Item("create_role_box", 1)};
             return r;
           }));
}

}  // namespace

void GiftClaimContent::Register(GameServer& server) { RegisterClaims(server); }

}  // namespace sample
