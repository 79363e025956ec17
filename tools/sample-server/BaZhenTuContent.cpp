#include "BaZhenTuContent.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "SampleReplyParts.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"
#include "records/BattleStarts.h"
#include "records/ChallengeRequests.h"
#include "records/ConquestTavern.h"
#include "records/LevelInfo.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using Content = BaZhenTuContent;
using namespace parts;

// A won sweep's or fight's drops: the layer's coins (layer + 1 of them), into the bag as well.
void AddLayerCoins(NimblyBattleEndRespExt& r, int32_t layer) {
  auto drop = std::make_shared<BattleDropItem>();
  drop->name = Content::kBaZhenTuSweepDrop;
  drop->count = layer + 1;
  r.resp->items = {drop};
  r.packageItems = {Item(Content::kBaZhenTuSweepDrop, layer + 1)};
}

// The eight-trigram array the handlers keep: kBaZhenTuLayers layers of kBaZhenTuGates gates,
// layers 0 to kBaZhenTuCurrent opened (the replies carry the opened layers), the current one's
// reward ready to receive.
struct BaZhenTuState {
  std::mutex mu;
  std::vector<std::shared_ptr<NimblyBaZhenTuLayer>> layers = Content::SampleBaZhenTuLayers();
  int32_t opened = Content::kBaZhenTuCurrent;
  int32_t current = Content::kBaZhenTuCurrent;
  int32_t leaveCount = Content::kBaZhenTuFights;
  int32_t totalCount = Content::kBaZhenTuTotal;
  int32_t price = Content::kBaZhenTuPrice;
  int32_t prayers = 0;
  int32_t gold = 5000;

  // The layer index a request's text names: decimal digits only, else -1.
  static int32_t Index(const std::string& text) {
    if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return -1;
    return std::stoi(text);
  }
  // The index of an opened layer the text names, else -1.
  int32_t Opened(const std::string& text) const {
    const int32_t i = Index(text);
    return i >= 0 && i <= opened ? i : -1;
  }
  NimblyBaZhenTuArray* Gate(int32_t layer, int32_t id) {
    if (layer < 0 || layer > opened) return nullptr;
    for (const auto& g : layers[layer]->arrayInfo)
      if (g && g->id == id) return g.get();
    return nullptr;
  }
  std::shared_ptr<NimblyBaZhenTuResp> Reply() const {
    auto r = std::make_shared<NimblyBaZhenTuResp>();
    for (int32_t i = 0; i <= opened; ++i) r->baZhenTuLayers.push_back(plat::proto::Clone(*layers[i]));
    r->leaveCount = leaveCount;
    r->totalCount = totalCount;
    r->curPassedStorey = current;
    r->price = price;
    r->formation->wuJiangs = {"wujiang_sample_0", "wujiang_sample_1"};
    return r;
  }
  // The conditions of prayer n: gate i takes the sequence's entry (n + i).
  static void Roll(NimblyBaZhenTuLayer& layer, int32_t n) {
    for (const auto& g : layer.arrayInfo)
      if (g) g->buffOrDebuffEffects = Content::SampleBaZhenTuConditions(n + g->id);
  }
};


void RegisterBaZhenTu(GameServer& s, const std::shared_ptr<ConquestContent::Campaign>& campaign) {
  auto array = std::make_shared<BaZhenTuState>();
  s.Handle("initBaZhenTu", Always([array] {
             std::lock_guard<std::mutex> lock(array->mu);
             return array->Reply();
           }));
  // The next layer opens once the reward of the last layer opened was received.
  s.Handle("BaZhenTuNextLayer", Always([array] {
             std::lock_guard<std::mutex> lock(array->mu);
             if (array->opened < Content::kBaZhenTuLayers - 1 && array->layers[array->opened]->status == 2) {
               ++array->opened;
               array->current = array->opened;
             }
             return array->Reply();
           }));
  // A prayer re-rolls an opened layer's conditions from the fixed sequence for the price, which
  // then rises; a layer that is no opened layer's index (or too little gold) is refused at the
  // price of the next prayer.
  s.Handle("changeGateLimitInfo", From<NimblyBaZhenTuReq>([array](const NimblyBaZhenTuReq& req) {
             std::lock_guard<std::mutex> lock(array->mu);
             auto r = std::make_shared<NimblyChangeGateLimitInfoResp>();
             const int32_t layer = array->Opened(req.layerId);
             if (layer >= 0 && array->gold >= array->price) {
               array->gold -= array->price;
               array->price += Content::kBaZhenTuPriceRise;
               ++array->prayers;
               BaZhenTuState::Roll(*array->layers[layer], array->prayers);
               r->baZhenTuLayer = plat::proto::Clone(*array->layers[layer]);
               r->success = true;
             }
             r->playerInfo = Player();
             r->playerInfo->gold = array->gold;
             r->price = array->price;
             return r;
           }));
  // The reward of an opened layer ready to receive (status 1) is given once. A layer text that is
  // no number gets the plain reply the catalogue suites read (a box named after it).
  s.Handle("BahZhenTuLayerReward", From<NimblyBaZhenTuReq>([array](const NimblyBaZhenTuReq& req) {
             std::lock_guard<std::mutex> lock(array->mu);
             auto r = std::make_shared<NimblyBaZhenTuRewardResp>();
             r->playerInfo = Player();
             r->infos = {Summary("LvBu", 60)};
             const int32_t layer = array->Opened(req.layerId);
             if (layer < 0 && BaZhenTuState::Index(req.layerId) < 0) {
               r->rewardItems = {SampleReward("bzt_box_" + req.layerId, 1)};
               r->packageItemInfos = {Item("bzt_box_" + req.layerId, 1)};
               r->success = true;
               return r;
             }
             if (layer < 0 || array->layers[layer]->status != 1) return r;
             NimblyBaZhenTuLayer& l = *array->layers[layer];
             l.status = 2;
             l.isPassLayer = true;
             for (const auto& reward : l.rewards) {
               r->rewardItems.push_back(plat::proto::Clone(*reward));
               r->packageItemInfos.push_back(Item(reward->itemName, reward->count));
             }
             r->success = true;
             return r;
           }));
  // A sweep of a gate of a cleared layer wins (the gate is marked won and a fight is spent); a
  // gate of a layer not cleared, or with no fights left, loses.
  s.Handle("BaZhenTuSaoDang", From<NimblyBaZhenTuSaoDangReq>([array](const NimblyBaZhenTuSaoDangReq& req) {
             std::lock_guard<std::mutex> lock(array->mu);
             auto r = std::make_shared<NimblyBattleEndRespExt>();
             r->resp = std::make_shared<NimblyBattleEndResp>();
             r->playerInfo = Player();
             NimblyBaZhenTuArray* gate = array->Gate(req.curLayer, req.guanQia);
             if (gate && array->layers[req.curLayer]->isPassLayer && array->leaveCount > 0) {
               gate->isPass = true;
               --array->leaveCount;
               r->resp->isWin = true;
               AddLayerCoins(*r, req.curLayer);
             }
             r->resp->leaveCount = array->leaveCount;
             return r;
           }));
  // An array fight starts on a gate of an opened layer while fights are left, with the campaign's
  // battle set-up (915 without one).
  s.Handle("BaZhenTuFightStart", [array, campaign](const Command& cmd) {
    auto req = cmd.Decode<NimlbyBaZhenTuFightReq>();
    if (!req) return Answer::Code(908);
    {
      std::lock_guard<std::mutex> lock(array->mu);
      if (!array->Gate(req->curLayer, req->guanQiaId) || array->leaveCount < 1) return Answer::Code(909);
    }
    auto level = campaign->battle();
    return level ? Answer::Ok(*level) : Answer::Code(915);
  });
  // Its end spends a fight; a win takes the gate and drops the layer's coins. The reply's formation
  // is the reported generals.
  s.Handle("BaZhenTuFightEnd", [array](const Command& cmd) {
    auto req = cmd.Decode<NimblyBaZhenTuBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(array->mu);
    NimblyBaZhenTuArray* gate = array->Gate(req->curLayer, req->guanQia);
    if (!gate || array->leaveCount < 1) return Answer::Code(909);
    --array->leaveCount;
    auto r = std::make_shared<NimblyBattleEndRespExt>();
    r->resp = std::make_shared<NimblyBattleEndResp>();
    r->playerInfo = Player();
    r->formation = std::make_shared<NimblyFormation>();
    for (const auto& k : req->killItems)
      if (k && !k->wuJiang.empty()) r->formation->wuJiangs.push_back(k->wuJiang);
    r->resp->isWin = req->isWin;
    if (req->isWin) {
      gate->isPass = true;
      AddLayerCoins(*r, req->curLayer);
    }
    r->resp->leaveCount = array->leaveCount;
    return Answer::Ok(*r);
  });
}

}  // namespace

std::vector<std::shared_ptr<BuffOrDebuffEffect>> BaZhenTuContent::SampleBaZhenTuConditions(int32_t n) {
  // Every kind in turn: the attribute kinds with their changes, then two generals strengthened and
  // one weakened; every eighth gate has no condition.
  static const char* const kChanges[] = {"-0.2", "0.155", "0.1", "-0.05", "0.25", "0.3", "-0.125"};
  std::vector<std::shared_ptr<BuffOrDebuffEffect>> list;
  const int32_t k = ((n % 8) + 8) % 8;
  if (k == 7) return list;
  auto add = [&](int32_t type, std::string attributes) {
    auto e = std::make_shared<BuffOrDebuffEffect>();
    e->type = type;
    e->attributes = std::move(attributes);
    list.push_back(std::move(e));
  };
  add(k, kChanges[k]);
  if (k == 0) add(8, "0.01");
  if (k == 1) add(9, std::string(kBaZhenTuGenerals[0]) + "," + kBaZhenTuGenerals[1]);
  if (k == 2) add(10, kBaZhenTuGenerals[2]);
  return list;
}

std::vector<std::shared_ptr<NimblyBaZhenTuLayer>> BaZhenTuContent::SampleBaZhenTuLayers() {
  std::vector<std::shared_ptr<NimblyBaZhenTuLayer>> layers;
  for (int32_t l = 0; l < kBaZhenTuLayers; ++l) {
    auto layer = std::make_shared<NimblyBaZhenTuLayer>();
    layer->layerId = l;
    const bool cleared = l < kBaZhenTuCurrent;
    layer->isPassLayer = cleared;
    layer->status = cleared ? 2 : l == kBaZhenTuCurrent ? 1 : 0;
    layer->rewards = {SampleReward("bzt_box_" + std::to_string(l), 1), SampleReward("money_gold", 10 * (l + 1))};
    for (int32_t i = 0; i < kBaZhenTuGates; ++i) {
      auto g = std::make_shared<NimblyBaZhenTuArray>();
      g->id = i;
      g->gateId = i + 1;
      g->oppName = i == 0 ? kBaZhenTuMarkupName : "Army " + std::to_string(l) + "-" + std::to_string(i);
      g->oppId = "bzt-opp-" + std::to_string(l) + "-" + std::to_string(i);
      g->headTexture = "head_bzt_" + std::to_string(i);
      g->totalFight = 10000 + 1000 * l + 100 * i;
      g->bossID = i == 0 ? "boss_bzt" : "";
      // Cleared layers: the last two gates are left to sweep; the current layer: every gate won.
      g->isPass = (cleared && i < kBaZhenTuGates - 2) || l == kBaZhenTuCurrent;
      for (int32_t j = 0; j < 5; ++j) {
        auto d = std::make_shared<BaZhenTuOppWuJiang>();
        d->wjName = "wujiang_sample_" + std::to_string(j);
        d->star = 1 + (i + j) % 5;
        d->level = 10 * (l + 1) + j;
        d->breakLevel = j % 3;
        d->isAwake = j == 0 && i % 2 == 1;
        g->formationWuJiangs.push_back(std::move(d));
      }
      g->buffOrDebuffEffects = SampleBaZhenTuConditions(i);
      layer->arrayInfo.push_back(std::move(g));
    }
    layers.push_back(std::move(layer));
  }
  return layers;
}

std::shared_ptr<NimblyBaZhenTuResp> BaZhenTuContent::SampleBaZhenTu() {
  BaZhenTuState st;
  return st.Reply();
}
void BaZhenTuContent::Register(GameServer& server, std::shared_ptr<ConquestContent::Campaign> campaign) {
  RegisterBaZhenTu(server, campaign ? std::move(campaign) : std::make_shared<ConquestContent::Campaign>());
}

}  // namespace sample
