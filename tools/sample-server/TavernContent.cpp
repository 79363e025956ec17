#include "TavernContent.h"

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
using Content = TavernContent;
using namespace parts;

// The sample tavern: an ordinary event (a silver-priced gift) and the sample general's event, the
// day's talks, drinks and purchases. The handlers change it as their replies say, on the server's
// thread; each registration starts a fresh one.
struct TavernState {
  std::mutex mu;
  int32_t talkLeaveCount = Content::kTavernTalks;
  int32_t talkTotalCount = Content::kTavernTalks;
  int32_t curDrinkCount = 0;
  int32_t buyCount = 0;
  int32_t feasts = 0;
  bool talked[2] = {false, false};
};

// The state's record; currentExp of the general's record tells a talk's reply (504) from the others
// (505).
std::shared_ptr<NimblyTavernInviteResp> Tavern(const TavernState& st, int32_t currentExp) {
  auto t = std::make_shared<NimblyTavernInviteResp>();
  t->talkLeaveCount = st.talkLeaveCount;
  t->talkTotalCount = st.talkTotalCount;
  t->drinkSilverPrice = Content::kDrinkSilver;
  t->drinkGoldPrice = Content::kDrinkGold;
  t->curDrinkCount = st.curDrinkCount;
  t->maxSliverDrinkCount = Content::kSilverDrinks;
  t->feastGoldPrice = Content::kFeastGold;
  t->buyCount = st.buyCount;
  t->buyPrice = Content::kTalkPrice;
  auto talk = std::make_shared<TavernItem>();
  talk->id = 101;
  talk->eventId = 1;
  talk->price = Content::kGiftPrice;
  talk->priceType = 2;
  talk->eventLevel = 2;
  talk->rewardItem = SampleReward("gift_wine", 1);
  talk->status = st.talked[0];
  talk->uuId = Content::kTalkEvent;
  auto general = std::make_shared<TavernItem>();
  general->id = 102;
  general->eventId = 5;
  general->eventLevel = 3;
  general->rewardItem = SampleReward(Content::kGeneral, 10);
  general->status = st.talked[1];
  general->uuId = Content::kGeneralEvent;
  general->detail = Detail(Content::kGeneral, currentExp);
  t->items = {talk, general};
  return t;
}

void RegisterTavern(GameServer& s) {
  auto st = std::make_shared<TavernState>();
  s.Handle("initJiuGuanInfo", Always([st] {
             std::lock_guard<std::mutex> lock(st->mu);
             return Tavern(*st, 505);
           }));
  // "1" is a feast, any other kind a drink; the second feast calls in the wandering trader.
  s.Handle("jiuGuanRefreshEvent", From<TavernRefreshReq>([st](const TavernRefreshReq& req) {
             std::lock_guard<std::mutex> lock(st->mu);
             auto r = std::make_shared<TavernRefreshResp>();
             if (req.typeId == "1") {
               r->activateYunYou = ++st->feasts == 2;
               if (r->activateYunYou) r->btnLastTime = Content::kTraderTime;
             } else {
               ++st->curDrinkCount;
             }
             st->talked[0] = st->talked[1] = false;
             r->success = true;
             r->playerInfo = Player();
             r->tavernResp = Tavern(*st, 505);
             return r;
           }));
  // A talk uses one of the talks left and marks its event talked; none left is refused.
  s.Handle("jiuGuanTalk", From<TavernReq>([st](const TavernReq& req) {
             std::lock_guard<std::mutex> lock(st->mu);
             auto r = std::make_shared<NimblyRewardTavernResp>();
             if (st->talkLeaveCount <= 0) return r;
             --st->talkLeaveCount;
             if (req.id == Content::kTalkEvent) st->talked[0] = true;
             if (req.id == Content::kGeneralEvent) st->talked[1] = true;
             r->success = true;
             r->packageItems = {Item("tavern_wine", 3)};
             r->playerInfo = Player();
             if (req.id == Content::kGeneralEvent) r->wuJangBase = Summary(Content::kGeneral, 25);
             r->tarvernResp = Tavern(*st, 504);
             return r;
           }));
  // A purchase adds one talk while the purchases stay below kTalkPurchases.
  s.Handle("jiuGuanTalkVipBuy", Always([st] {
             std::lock_guard<std::mutex> lock(st->mu);
             auto r = std::make_shared<NimblyBuyTavernCountResp>();
             r->playerInfo = Player();
             if (st->buyCount >= Content::kTalkPurchases) return r;
             ++st->buyCount;
             ++st->talkLeaveCount;
             ++st->talkTotalCount;
             r->success = true;
             r->totalCount = st->talkTotalCount;
             r->leaveCount = st->talkLeaveCount;
             return r;
           }));
}

}  // namespace

void TavernContent::Register(GameServer& server) { RegisterTavern(server); }

}  // namespace sample
