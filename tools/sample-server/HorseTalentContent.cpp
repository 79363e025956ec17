/*
 * Builds each horse reply from its request and fixed sample values, so the commands can arrive in
 * any order and the same request gets the same answer. Register passes straight to RegisterHorses,
 * which installs one handler per command name. The flag decides only whether the gift command is
 * among them.
 */
#include "HorseTalentContent.h"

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
using Content = HorseTalentContent;
using namespace parts;

void RegisterHorses(GameServer& s, bool plainHorseGift) {
  // A refresh count below 1 is refused (status 3); the player and the scrolls come back either way,
  // and a granted refresh has one outcome per refresh.
  s.Handle("refreshHorseTalent", From<NimblyHorseTalentRefreshReq>([](const NimblyHorseTalentRefreshReq& req) {
             auto r = std::make_shared<NimblyHorseTalentRefreshResp>();
             r->status = req.refreshCount < 1 ? 3 : 0;
             r->playerInfo = Player();
             // The stack is counted from 10 for each request, since nothing is kept: a refresh of
             // 3 answers 7, and so does the next one.
             r->packageItems = {Item("horse_talent_scroll", 10 - req.refreshCount)};
             // A refused request leaves the list empty through the status test. A count of 3 gives
             // the result ids 1, 2 and 3.
             for (int32_t i = 1; r->status == 0 && i <= req.refreshCount; ++i) {
               auto outcome = std::make_shared<NimblyHorseTalentRefreshResult>();
               outcome->talentResultId = i;
               r->refreshResults.push_back(outcome);
             }
             return r;
           }));
  s.Handle("sureTalent", From<NimblyHorseTalentRefreshSureReq>([](const NimblyHorseTalentRefreshSureReq& req) {
             auto r = std::make_shared<NimblyHorseTalentRefreshSureResp>();
             // The id picked from the refresh is carried into the detail as an offset from 700, so
             // result 2 comes back as 702.
             r->wuJiang = Detail(req.wuJiang, 700 + req.talentResultId);
             return r;
           }));
  if (plainHorseGift)
    s.Handle("sureGiftHorse", From<NimblyHorseTalentCustomGetReq>([](const NimblyHorseTalentCustomGetReq& req) {
               auto r = std::make_shared<NimblyHorseTalentCustomGetResp>();
               r->playerInfo = Player();
               // The box is named by the request's own id, with 0 as its number.
               r->packageItems = {Item(req.horseCustomBoxId, 0)};
               return r;
             }));
  s.Handle("UpdateHorses", Always([] {
             auto r = std::make_shared<UpdatelHorsesResp>();
             r->horse = std::make_shared<NimblyInitHorseResp>();
             r->horse->maxLevel = 60;
             r->horse->talentRefreshUseMat = "horse_talent_scroll";
             return r;
           }));
}

}  // namespace

void HorseTalentContent::Register(GameServer& server, bool plainHorseGift) { RegisterHorses(server, plainHorseGift); }

}  // namespace sample
