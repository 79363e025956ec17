/*
 * Answers two stage-detail commands with stages built afresh from each request, so nothing is
 * remembered between calls. The only shared state is the atomic power_, which SetPower may change
 * while handlers run.
 */
#include "DropGuideContent.h"

#include <memory>

#include "GameServer.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

}  // namespace

void DropGuideContent::Register(GameServer& server) {
  // The handlers capture this, so the object must outlive the server's use of them.
  server.Handle("LoadPVEDaGuanDetail", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyDaGuanDetailReq>();
    if (!req) return Answer::Code(908);
    NimblyDaGuanDetail r;
    r.info = std::make_shared<NimblyDaGuanInfo>();
    r.info->id = req->daguanID;
    // Integer division: chapter 305 gives difficulty 3.
    r.info->difficulty = req->daguanID / 100;
    for (int32_t n = 1; n <= 10; ++n) {
      auto s = std::make_shared<NimblyXiaoGuan>();
      s->daguanID = req->daguanID;
      s->id = n;
      s->pass = true;
      // Cycles 2, 1, 3 over the stages, so no stage is ever out of attempts.
      s->leaveCount = 3 - n % 3;
      s->totalCount = 3;
      // Any value from 0 up replaces the stage's own power, 0 included; a negative one restores
      // it.
      s->power = power_ >= 0 ? power_.load() : 6;
      s->star = 3;
      s->dropItems = {"item_a"};
      r.xiaoGuans.push_back(s);
    }
    return Answer::Ok(r);
  });
  server.Handle("LieZhuanDetail", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLieZhuanReq>();
    if (!req) return Answer::Code(908);
    NimblyLieZhuanItem r;
    r.wuJiang = req->wuJiangName;
    for (int32_t n = 1; n <= 3; ++n) {
      auto s = std::make_shared<NimblyLieZhuanXiaoGuan>();
      s->wuJiang = req->wuJiangName;
      s->xiaoguanId = n;
      s->isPassed = true;
      s->leaveCount = 2;
      s->totalCount = 5;
      s->power = power_ >= 0 ? power_.load() : 12;
      s->star = 3;
      s->dropItems = {"item_c"};
      r.xiaoGuans.push_back(s);
    }
    return Answer::Ok(r);
  });
}

}  // namespace sample
