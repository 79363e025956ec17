#include "CountryContent.h"

#include <memory>
#include <string>

#include "GameServer.h"
#include "records/AllRecords.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

std::shared_ptr<NimblyPlayerInfo> Player() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "sample-player";
  p->nickName = "Sample";
  p->Level = 30;
  p->gold = 5000;
  p->silver = 120000;
  return p;
}

std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  return i;
}

std::shared_ptr<WuJiangBase> General(const std::string& name) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->level = 10;
  return g;
}

std::shared_ptr<Descendant> Child(const std::string& id) {
  auto d = std::make_shared<Descendant>();
  d->id = id;
  d->name = "child " + id;
  d->sex = 1;
  return d;
}

std::shared_ptr<TrainBookInfo> Training(int32_t trainCount, int32_t buyTrainCount) {
  auto t = std::make_shared<TrainBookInfo>();
  t->trainCount = trainCount;
  t->maxTrainCount = 5;
  t->buyTrainCount = buyTrainCount;
  return t;
}

template <class TReq, class Fn>
GameServer::Handler From(Fn fn) {
  return [fn](const Command& cmd) {
    auto req = cmd.Decode<TReq>();
    return req ? Answer::Ok(*fn(*req)) : Answer::Code(908);
  };
}

template <class T>
GameServer::Handler Empty() {
  return [](const Command&) { return Answer::Ok(T()); };
}

// A task reward: the player, one general and one item named after the id claimed.
template <class TResp>
GameServer::Handler TaskReward() {
  return From<ServerAccept>([](const ServerAccept& req) {
    auto r = std::make_shared<TResp>();
    r->playerInfo = Player();
    r->infos.push_back(General("reward_general"));
    r->packageItems.push_back(Item("item_reward_" + req.accStr, 2));
    return r;
  });
}

void RegisterDescendants(GameServer& s) {
  s.Handle("initChildInfo", From<ServerAccept>([](const ServerAccept&) {
             auto r = std::make_shared<InitDescendant>();
             r->descendants = {Child("d1"), Child("d2")};
             r->maxChildPosCount = 4;
             r->buyChildPosCount = 0;
             r->trainInfo = Training(5, 0);
             r->marriageGeneraldata = std::make_shared<MarriageGeneraldata>();
             return r;
           }));
  s.Handle("setChildName", From<SetNickNameReq>([](const SetNickNameReq& req) {
             auto r = std::make_shared<SetNickNameResp>();
             r->descendant = Child(req.id);
             r->descendant->name = req.name;
             return r;
           }));
  s.Handle("ApprenticWujiang", From<ApprenticWujiangReq>([](const ApprenticWujiangReq& req) {
             auto r = std::make_shared<ApprenticWujiangResp>();
             r->descendant = Child(req.id);
             r->descendant->master = req.name;
             r->wujiang = General(req.name);
             return r;
           }));
  s.Handle("TrainChild", From<TrainBookReq>([](const TrainBookReq& req) {
             auto r = std::make_shared<TrainBookResp>();
             r->descendant = Child(req.id);
             r->descendant->qulityValue = 12;
             r->descendantTrainInfo = Training(4, 0);
             r->playerInfo = Player();
             r->packageItems.push_back(Item(req.bookID, 1));
             return r;
           }));
  s.Handle("BuyTrainTimes", From<TrainBuyBookReq>([](const TrainBuyBookReq& req) {
             auto r = std::make_shared<TrainBuyBookResp>();
             r->descendantTrainInfo = Training(5 + req.num, req.num);
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("SearchMarriageObject", Empty<SearchPartnerResp>());
  s.Handle("SearchSpecificObject", Empty<SearchPartnerResp>());
  s.Handle("PublishMarriageInfo", From<PostChildInfoReq>([](const PostChildInfoReq& req) {
             auto r = std::make_shared<PostChildInfoResp>();
             r->playerInfo = Player();
             r->descendant = Child(req.id);
             r->descendant->searchingInfo = std::make_shared<SearchingInfo>();
             r->descendant->searchingInfo->isSearching = true;
             r->descendant->searchingInfo->postTimeType = req.postTimeType;
             r->descendant->searchingInfo->searchQuality = req.qualityList;
             return r;
           }));
  s.Handle("GetMarriage", From<MarriageReq>([](const MarriageReq& req) {
             auto r = std::make_shared<MarriageResp>();
             r->descendant = Child(req.id);
             r->descendant->partner = std::make_shared<Partner>();
             r->descendant->partner->id = req.partnerId;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("revokeChildInfo", From<RevokeChildInfoReq>([](const RevokeChildInfoReq& req) {
             auto r = std::make_shared<RevokeChildInfoResp>();
             r->descendant = Child(req.id);
             r->descendant->searchingInfo = std::make_shared<SearchingInfo>();
             return r;
           }));
  s.Handle("BuyChildPosCount", From<BuyChildPosCountReq>([](const BuyChildPosCountReq&) {
             auto r = std::make_shared<BuyChildPosCountResp>();
             r->maxChildPosCount = 5;
             r->buyChildPosCount = 1;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("BuyMentorPos", From<BuyApprenticePosCountReq>([](const BuyApprenticePosCountReq&) {
             auto r = std::make_shared<BuyChildPosCountResp>();
             r->maxChildPosCount = 3;
             r->buyChildPosCount = 1;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("MentoringDisciple", From<GraduateReq>([](const GraduateReq& req) {
             auto r = std::make_shared<GraduateResp>();
             r->master = General(req.name);
             r->master->mentor = std::make_shared<Mentor>();
             auto out = Child(req.id);
             out->master = req.name;
             out->isLeaveMaster = true;
             r->master->mentor->apprenticesOut.push_back(out);
             return r;
           }));
}

void RegisterCountryWar(GameServer& s) {
  s.Handle("CountryWarRefreshFormation", From<CountryWarRefreshFormationReq>([](const CountryWarRefreshFormationReq& req) {
             auto r = std::make_shared<CountryWarFormation>();
             r->formation = std::make_shared<NimblyFormation>();
             r->formation->name = req.formationName;
             r->force = 80;
             r->maxForce = 100;
             r->currentCity = 1;
             return r;
           }));
  s.Handle("CountryWarRefreshCity", From<CountryWarRefreshCityReq>([](const CountryWarRefreshCityReq& req) {
             auto r = std::make_shared<CountryWarCity>();
             r->cityId = req.cityId;
             r->cityName = "city " + std::to_string(req.cityId);
             r->belongToCountry = 1;
             return r;
           }));
  s.Handle("CountryWarRefreshWorldEvent", Empty<CountryWarRefreshWorldEventResp>());
  s.Handle("CountryWarRefreshPersonEvent", Empty<CountryWarPersonEvent>());
  s.Handle("CountryWarRefresh", Empty<CountryWarRefreshResp>());
  s.Handle("CountryWarCityDetail", Empty<CountryWarCityDetail>());
  s.Handle("CountryWarStartBattle", Empty<CountryWarStartBattleResp>());
  s.Handle("CountryWarAttack", From<CountryWarAttackReq>([](const CountryWarAttackReq&) {
             auto r = std::make_shared<CountryWarAttackResp>();
             r->battleInfo = std::make_shared<CountryWarBattleEndResp>();
             r->battleInfo->packageItemInfo = Item(CountryContent::kWarItem, CountryContent::kWarItemCount);
             return r;
           }));
  auto battleEnd = [](const Command&) {
    CountryWarBattleEndResp r;
    r.packageItemInfo = Item(CountryContent::kWarItem, CountryContent::kWarItemCount);
    return Answer::Ok(r);
  };
  s.Handle("CountryWarBattleEnd", battleEnd);
  s.Handle("CountryWarPersonEventEnd", battleEnd);
  s.Handle("CountryWarStartPersonEvent", Empty<CountryWarStartPersonEventResp>());
  s.Handle("CountryWarRank", Empty<CountryWarRankResp>());
  s.Handle("CountryWarFastRevive", From<CountryWarFastReviveReq>([](const CountryWarFastReviveReq&) {
             auto r = std::make_shared<CountryWarFastReviveResp>();
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("CountryWarOpenFightBox", [](const Command&) {
    CountryWarOpenFightBoxResp r;
    r.packageItemInfos.push_back(Item("item_cw_box", 1));
    r.wuJiangs.push_back(General("box_general"));
    r.playerInfo = Player();
    return Answer::Ok(r);
  });
  s.Handle("CountryWarFightRecord", Empty<CountryWarFightRecordResp>());
}

void RegisterCountryTasks(GameServer& s) {
  s.Handle("initCWDailyTask", Empty<NimblyInitCountryDailyTask>());
  s.Handle("initCountryTask", Empty<NimblyInitCountryTaskVitalityBox>());
  s.Handle("getCWDailyTaskReward", TaskReward<CountryDailyTaskResp>());
  s.Handle("getCWDailyBoxReward", TaskReward<NimblyCountryDailyTaskVitalityRewardResp>());
  s.Handle("getCountryTaskReward", TaskReward<NimblyCountryTaskRewardResp>());
  s.Handle("getCountryTaskPersonalReward", TaskReward<NimblySingleTaskRewardResp>());
}

}  // namespace

void CountryContent::Register(GameServer& server) {
  RegisterDescendants(server);
  RegisterCountryWar(server);
  RegisterCountryTasks(server);
}

}  // namespace sample
