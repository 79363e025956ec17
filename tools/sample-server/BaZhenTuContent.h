#pragma once
// Sample replies of the eight-trigram array's commands ("initBaZhenTu", "BaZhenTuNextLayer",
// "changeGateLimitInfo", "BahZhenTuLayerReward", "BaZhenTuSaoDang", "BaZhenTuFightStart",
// "BaZhenTuFightEnd") over a sample array that each registration starts afresh; its fights use the
// battle set-up of the conquest campaign given to Register (ConquestContent::Campaign::LoadBattle).
#include <cstdint>
#include <memory>
#include <vector>

#include "ConquestContent.h"

struct BuffOrDebuffEffect;
struct NimblyBaZhenTuLayer;
struct NimblyBaZhenTuResp;

namespace sample {

class GameServer;

struct BaZhenTuContent {
  // The sample eight-trigram array: kBaZhenTuLayers layers of kBaZhenTuGates gates (gate i: id i,
  // gateId i + 1, five defenders "wujiang_sample_0" to 4, the first gate's army named
  // kBaZhenTuMarkupName with the boss "boss_bzt", the conditions SampleBaZhenTuConditions(i)).
  // Layers below kBaZhenTuCurrent are cleared with their reward received and their last two gates
  // left to sweep; layer kBaZhenTuCurrent is current, every gate won and its reward ready (status
  // 1); the later layers are not opened yet. The replies carry the opened layers: "BaZhenTuNextLayer"
  // opens the next one once the last opened layer's reward was received. kBaZhenTuFights of
  // kBaZhenTuTotal fights are left; a prayer costs kBaZhenTuPrice gold, rising by
  // kBaZhenTuPriceRise each time; a won sweep drops kBaZhenTuSweepDrop (layer + 1 of it).
  // "BaZhenTuFightStart" starts a fight on a gate of an opened layer while fights are left (909
  // otherwise) with the campaign's battle set-up (Campaign::LoadBattle; 915 without one);
  // "BaZhenTuFightEnd" spends a fight, a win takes the gate with the sweep's drops, and the
  // reply's formation lists the reported generals.
  static constexpr int32_t kBaZhenTuLayers = 8;
  static constexpr int32_t kBaZhenTuGates = 8;
  static constexpr int32_t kBaZhenTuCurrent = 5;
  static constexpr int32_t kBaZhenTuFights = 3;
  static constexpr int32_t kBaZhenTuTotal = 5;
  static constexpr int32_t kBaZhenTuPrice = 40;
  static constexpr int32_t kBaZhenTuPriceRise = 20;
  static constexpr const char* kBaZhenTuSweepDrop = "bzt_coin";
  static constexpr const char* kBaZhenTuMarkupName = "[ff0000]Dong Zhuo[-]";
  // The generals the conditions of kinds 9 and 10 name.
  static constexpr const char* kBaZhenTuGenerals[] = {"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2"};
  // The conditions of entry n of the fixed sequence (n mod 8): entry k holds kind k with its change
  // (-0.2, 0.155, 0.1, -0.05, 0.25, 0.3, -0.125); entry 0 also kind 8 (0.01), entry 1 kind 9 naming
  // the first two generals, entry 2 kind 10 naming the third; entry 7 holds none.
  static std::vector<std::shared_ptr<BuffOrDebuffEffect>> SampleBaZhenTuConditions(int32_t n);
  static std::vector<std::shared_ptr<NimblyBaZhenTuLayer>> SampleBaZhenTuLayers();
  // The state as "initBaZhenTu" first answers it (a test shapes a copy to serve with Replace).
  static std::shared_ptr<NimblyBaZhenTuResp> SampleBaZhenTu();

  static void Register(GameServer& server, std::shared_ptr<ConquestContent::Campaign> campaign = nullptr);
};

}  // namespace sample
