/*
 * Answers the sworn-bond commands in two steps: most handlers first ask the shared SampleBonds
 * state, and when it returns null they build a plain reply from the request alone. Register makes
 * sure a state exists, and the handlers that use it capture the same shared_ptr, so they all work
 * on one set of bonds, which lives as long as they do. Where a handler touches the state's members
 * itself it takes bonds->mu first. The number passed to Detail differs by command and often by
 * request, which shows which path produced a reply.
 */
#include "SwornContent.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "SampleReplyParts.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"
#include "MainSyncContent.h"
#include "records/CampaignRequests.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using Content = SwornContent;
using namespace parts;

void RegisterSworn(GameServer& s, std::shared_ptr<SampleBonds> bonds) {
  s.Handle("enterHongYanJieYi", From<NimblyWuJiangReq>([bonds](const NimblyWuJiangReq& req) { return bonds->Enter(req.wuJiangName); }));
  // The sample general records: a bonded general with its bond, an owned one as the main sync
  // gives it; a name the sample player does not have is refused (922, as for an unknown command).
  s.Handle("WuJiangDetail", [bonds](const Command& cmd) {
    auto req = cmd.Decode<NimblyWuJiangReq>();
    if (!req) return Answer::Code(908);
    {
      // Find hands out a pointer into the shared state, so the lock is held until the record has
      // been answered. The block ends before the main sync is built, which needs no lock on the
      // bonds.
      std::lock_guard lock(bonds->mu);
      if (SampleBonds::Bond* b = bonds->Find(req->wuJiangName)) return Answer::Ok(*bonds->Record(*b));
    }
    const auto sync = BuildMainSync();
    for (const auto& g : sync->wuJiangDetails)
      if (g && g->name == req->wuJiangName) return Answer::Ok(*g);
    return Answer::Code(922);
  });
  s.Handle("initPackageInfo", From<NimblyWuJiangReq>([bonds](const NimblyWuJiangReq& req) {
             // A non-null result is the whole reply; null falls through to the plain one, which
             // succeeds for a non-empty name.
             if (auto bonded = bonds->InitGift(req.wuJiangName)) return bonded;
             auto r = std::make_shared<InitGiftResp>();
             r->success = !req.wuJiangName.empty();
             return r;
           }));
  s.Handle("useJieYiGift", From<UseGiftReq>([bonds](const UseGiftReq& req) {
             if (auto bonded = bonds->UseGift(req.wujName, req.itemId, req.count)) return bonded;
             auto r = std::make_shared<UseGiftResp>();
             // A count of zero or less, or an empty item id, leaves success false and detail
             // unset. A count of 3 succeeds with Detail(name, 30).
             r->success = req.count > 0 && !req.itemId.empty();
             if (r->success) r->detail = Detail(req.wujName, 10 * req.count);
             return r;
           }));
  // Unlike its neighbours this handler captures no bonds, so its reply depends on the name alone.
  s.Handle("jieYi", From<NimblyWuJiangReq>([](const NimblyWuJiangReq& req) {
             auto r = std::make_shared<SwornResp>();
             r->detail = Detail(req.wuJiangName, 100);
             return r;
           }));
  s.Handle("jieYiTalk", From<NimblyWuJiangReq>([bonds](const NimblyWuJiangReq& req) {
             if (auto bonded = bonds->Talk(req.wuJiangName)) return bonded;
             auto r = std::make_shared<SwornTalkResp>();
             r->detail = Detail(req.wuJiangName, 110);
             return r;
           }));
  s.Handle("jieYiDrinkOrSleep", From<SwornDrinkOrSleepReq>([bonds](const SwornDrinkOrSleepReq& req) {
             if (auto bonded = bonds->DrinkOrSleep(req.wujName, req.count)) {
               // The state's reply gets the player's record here, so both paths carry one.
               bonded->playerInfo = Player();
               return bonded;
             }
             auto r = std::make_shared<SwornDrinkOrSleepResp>();
             r->detail = Detail(req.wujName, 200 + req.count);
             r->playerInfo = Player();
             // A count of 2 gives 202 and no descendant; a count of 3 gives 203 and the descendant
             // "child-" plus the name.
             if (req.count >= Content::kDescendantCount) {
               r->descendant = std::make_shared<DescendantDetail>();
               r->descendant->id = "child-" + req.wujName;
               r->descendant->sex = 1;
             }
             return r;
           }));
  s.Handle("SureWeiWang", Always([bonds] {
             auto r = std::make_shared<PrestigeLevelUpResp>();
             {
               // The lock covers just the copy of the status; the rest of the reply does not come
               // from the bonds.
               std::lock_guard lock(bonds->mu);
               r->status = bonds->prestigeStatus;
             }
             r->prestigeInfo = Prestige(4);
             return r;
           }));
  s.Handle("biographyRewards", From<BiographyReq>([bonds](const BiographyReq& req) {
             if (auto bonded = bonds->Claim(req.wuJiangName, req.id)) {
               bonded->playerInfo = Player();
               return bonded;
             }
             auto r = std::make_shared<BiographyResp>();
             // The id shows in both the record and the item: id 2 gives 302 and one
             // "biography_box_2".
             r->detail = Detail(req.wuJiangName, 300 + req.id);
             r->playerInfo = Player();
             r->items = {Item("biography_box_" + std::to_string(req.id), 1)};
             r->infos = {Summary(req.wuJiangName, 31)};
             return r;
           }));
}

}  // namespace

void SwornContent::Register(GameServer& server, std::shared_ptr<SampleBonds> bonds) {
  RegisterSworn(server, bonds ? std::move(bonds) : std::make_shared<SampleBonds>());
}

}  // namespace sample
