#pragma once
// Sample replies of the conquest campaign commands (map configuration, team bonuses, governors,
// gold and silver visits, patrol configuration, random events, and the map window's summary,
// barriers, fight purchase, barrier fight start and end, level-up, output, quick appointment,
// celebration, pass awards and rank, answered from one sample campaign that a test may shape through a Campaign given to Register),
// the sworn-bond commands and the create-role gift, and of the tavern, BaGua, BaZhenTu,
// reward-claim, horse-talent, optimiser, general-lock, cache-update and talent-skill commands.
// Each reply is built from its request where the request names something (a general, an item, a
// layer, a tier), so a client sees its own ask answered; the player record every reply carries is
// the sample player at level 30 with 5000 gold.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SampleBonds.h"

struct NimblyConquerSummaryInfo;
struct NimblyWujiangTeamInfo;
struct NimblyZlzyAttribute;
struct NimblyRespZlzyRankInfo;
struct LevelInfo;
struct BuffOrDebuffEffect;
struct NimblyBaZhenTuLayer;
struct NimblyBaZhenTuResp;
struct NimblyBaGuaItem;
struct NimblyBaGuaYinYangInitResp;
struct NimblyPackageItemInfo;

namespace sample {

class GameServer;

struct ConquestTavernContent {
  // The sample general whose full record the sworn-bond and tavern replies carry.
  static constexpr const char* kGeneral = "ZhaoYun";
  // The tavern events: kTalkEvent is an ordinary event, kGeneralEvent the general's event (id 5)
  // whose detail is the full record of kGeneral.
  static constexpr const char* kTalkEvent = "evt-talk";
  static constexpr const char* kGeneralEvent = "evt-general";
  // The sample tavern: its daily talks, the drink prices (silver for the first kSilverDrinks
  // drinks, then gold), the feast price, the ordinary event's silver price, and the talk purchases
  // (kTalkPrice gold each, kTalkPurchases a day). The second feast calls in the wandering trader
  // with kTraderTime.
  static constexpr int32_t kTavernTalks = 5;
  static constexpr int32_t kDrinkSilver = 2000;
  static constexpr int32_t kDrinkGold = 50;
  static constexpr int32_t kSilverDrinks = 3;
  static constexpr int32_t kFeastGold = 100;
  static constexpr int32_t kGiftPrice = 500;
  static constexpr int32_t kTalkPrice = 20;
  static constexpr int32_t kTalkPurchases = 3;
  static constexpr int64_t kTraderTime = 3600000;
  // A drink-or-sleep request of at least this count is answered with a newborn descendant.
  static constexpr int kDescendantCount = 3;

  // The sample campaign: 13 states of four cities each (city ids 4 × (state − 1) + 1 to 4), and
  // the player's progress in the first `unlocked` of them. Every unlocked state but the last is
  // passed; the last is the frontier (its first city taken, the others with a barrier open) unless
  // allPassed. State 1 waits for its celebration, has prosperity enough for a level-up, output
  // below its cap, governors in its first two cities and pass awards of statuses {3, 2}; state 2 is
  // at kMaxLevel with its output at the cap and awards {1, 2}; state 3 needs no prosperity
  // (needBoom 0). In every state city j's pass award has status j at the first difficulty and 3 at
  // the second; a state award carries five rewards (the second a "[" random kind), a city award two. The handlers read and change it on the server's thread; shape it between
  // requests.
  //
  // Its governors ("reqWujiangTeamInfo", DefaultGovernors unless a test sets others) follow the
  // appointments: "appointedManager" seats a general in a conquered city of an unlocked state (off
  // the city he governed before) or, with an empty name, empties the city; "reqWuJiangUpTitle"
  // raises a general holding the tokens his next title needs to that title (the sample's next
  // titles raise four team fields: teamPhyAtk and teamHp by kTitleRise, teamPhyAtkPercent to 2 and
  // teamHpPercent to 4), with the envelope's team fight sum set to the fight gain a test picks (none
  // by default).
  class Campaign {
   public:
    using Shape = std::function<void(NimblyConquerSummaryInfo&)>;
    using Governors = std::vector<std::shared_ptr<NimblyWujiangTeamInfo>>;
    Campaign();
    // Rebuilds the progress with n unlocked states (0 to 13).
    void Reset(int32_t unlocked, bool allPassed = false);
    // Changes the progress held now (the handlers change it this way too).
    void Edit(const Shape& shape);
    // The own rank and power "reqZlzyRank" answers with; its four rows stay.
    void SetOwnRank(int32_t rank);
    // How many generals the quick appointment has to seat (default 2).
    void SetFreeGenerals(int32_t n);
    // Reads the barrier fights' set-up (a LevelInfo, as BattleStartContent reads it); without it
    // "reqZlzyBattleBegin" answers 915. False, with the reason, when the file cannot be read.
    bool LoadBattle(const std::string& file, std::string* why);
    // While set, "reqZlzyBattleEnd" is refused (code 916).
    void SetEndRefused(bool refused);

    // The governor records "reqWujiangTeamInfo" answers with (copies are kept and handed out).
    void SetGovernors(const Governors& governors);
    Governors governors() const;
    // Edits the governor records held now (the handlers change them this way too).
    void EditGovernors(const std::function<void(Governors&)>& edit);
    // While set, "appointedManager" answers result false and changes nothing.
    void SetAppointRefused(bool refused);
    bool appointRefused() const;
    // While set, "reqWuJiangUpTitle" answers success false and changes nothing.
    void SetTitleRefused(bool refused);
    bool titleRefused() const;
    // The team fight sum of the level-up's envelope (0: none, the fight stays).
    void SetTitleFightGain(float teamFightSum);
    float titleFightGain() const;
    // The records "reqZlzyAttribute" answers with, one per request in turn, the last one again
    // once they run out (by default one record: teamPhyAtk 40, teamHp 300).
    void SetAttributes(const std::vector<NimblyZlzyAttribute>& records);
    std::shared_ptr<NimblyZlzyAttribute> NextAttribute();

    // The territory visits and the random events (see Visits).
    struct Visits;
    void EditVisits(const std::function<void(Visits&)>& edit);
    Visits visits() const;

    // A copy of the progress held now.
    std::shared_ptr<NimblyConquerSummaryInfo> Summary() const;
    int32_t ownRank() const;
    int32_t freeGenerals() const;
    std::shared_ptr<const LevelInfo> battle() const;
    bool endRefused() const;

   private:
    mutable std::mutex mu_;
    std::shared_ptr<Visits> visits_;
    std::shared_ptr<NimblyConquerSummaryInfo> summary_;
    int32_t ownRank_ = 100;
    int32_t freeGenerals_ = 2;
    std::shared_ptr<const LevelInfo> battle_;
    bool endRefused_ = false;
    Governors governors_;
    bool appointRefused_ = false;
    bool titleRefused_ = false;
    float titleFightGain_ = 0;
    std::vector<std::shared_ptr<NimblyZlzyAttribute>> attributes_;
    size_t attributeNext_ = 0;
  };
  // The sample governors, in this order: kGovernors[0] (faction 0, governing the first city of
  // state 1, title 2, 5 of 10 tokens), kGovernors[1] (faction 0, the second city, title 1, 3 of 10),
  // kGovernors[2] (faction 1, no city, title 3, 20 of 10 tokens: enough), kBannedGeneral (faction 2, state 1's banned faction, no city, title 1),
  // kTopGeneral (faction 3, no city, at kTopTitle, no next title), the server's empty-name
  // placeholder (faction 0, 0 of 1), kPlainGeneral (faction 1, no city, title 2, 1 of 5, no next title).
  static Campaign::Governors DefaultGovernors();
  static constexpr const char* kBannedGeneral = "LvBu";
  static constexpr const char* kTopGeneral = "HuangZhong";
  static constexpr const char* kPlainGeneral = "XuChu";
  static constexpr int32_t kTopTitle = 5;  // the sample title table's last row
  static constexpr int32_t kTitleRise = 10;
  static constexpr int32_t kStates = 13;
  static constexpr int32_t kCitiesPerState = 4;
  static constexpr int32_t kUnlocked = 5;  // the sample's unlocked states
  static constexpr int32_t kMaxLevel = 10;  // the states' highest level (the main sync's limit)
  // The governors the quick appointment seats, in turn.
  static constexpr const char* kGovernors[] = {"GuanYu", "ZhangFei", "ZhaoYun", "MaChao"};
  // The barrier fights' set-up, relative to the project folder (the sample campaign battle).
  static constexpr const char* kBarrierBattleFile = "content/battles/pve-1-1.level.json";
  // A barrier win's drops: kNewGeneral twice (a general the sample player does not own before),
  // kOwnedGeneral (one it owns) and an item; no silver (moneyAdd 0) and kWinExp experience.
  static constexpr const char* kNewGeneral = "wujiang_sample_8";
  static constexpr const char* kOwnedGeneral = "wujiang_sample_0";
  static constexpr int32_t kWinExp = 25;

  // The speed-up tokens of the silver journey: the five button's (kFiveHours off for kFiveNeed)
  // and the ten button's (kTenHours off for kTenNeed).
  static constexpr const char* kFiveToken = "item_jiasuling_5";
  static constexpr const char* kTenToken = "item_jiasuling_10";
  static constexpr int32_t kFiveHours = 5, kFiveNeed = 1, kTenHours = 10, kTenNeed = 2;
  static constexpr int64_t kJourneyMs = 86'400'000;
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

  // The sample yin-yang growth: the eight trigrams (types 0 to 7) and the yin-yang (8, at
  // kBaGuaYinYangLevel), trigram 0 at the yin-yang's cap (its level + kBaGuaOver), trigram 1 one
  // below it, the others at 2, every item without experience; level L needs 100 × (L + 1)
  // experience for the next and gives a bonus of 0.5 × L (percent) for a trigram, 10 × L for the
  // yin-yang (SetBaGuaLevel). Potions: kBaGuaSmallPotion (50 experience) and kBaGuaLargePotion
  // (150) for the trigrams, kBaGuaYinYangPotion (100) for the yin-yang; the bag holds
  // kBaGuaSmallHeld, none and kBaGuaYinYangHeld of them (SampleBaGuaBag, the counts the client's
  // bag needs to match). "yybgLevelup" puts the named potion into the item: status 4 without it
  // or for another kind, 2 at kBaGuaMaxLevel, 3 for a trigram at the cap, else 1 when the item
  // gained a level (the rest of the experience carried) or 0; "yybgAutoLevelOnce" uses the held
  // potions that suit in order until a level is gained, "yybgAutoLevelup" up to the cap or the
  // highest level (4 when no potion was used). Every reply carries the whole state and the bag
  // items it changed.
  static constexpr int32_t kBaGuaYinYang = 8;
  static constexpr int32_t kBaGuaMaxLevel = 10;
  static constexpr int32_t kBaGuaOver = 2;
  static constexpr int32_t kBaGuaYinYangLevel = 3;
  static constexpr const char* kBaGuaSmallPotion = "yybg_yaoshui_1";
  static constexpr const char* kBaGuaLargePotion = "yybg_yaoshui_2";
  static constexpr const char* kBaGuaYinYangPotion = "yybg_yaoshui_yy";
  static constexpr int32_t kBaGuaSmallHeld = 40;
  static constexpr int32_t kBaGuaYinYangHeld = 4;
  static std::shared_ptr<NimblyBaGuaYinYangInitResp> SampleBaGuaYinYang();
  static std::vector<std::shared_ptr<NimblyPackageItemInfo>> SampleBaGuaBag();
  static void SetBaGuaLevel(NimblyBaGuaItem& item, int32_t level, int32_t maxLevel);

  // The sworn handlers answer the bonded generals of `bonds` (a fresh sample state when none). With
  // plainHorseGift false, "sureGiftHorse" is left to a bag with a state of its own
  // (ItemsContent::RegisterBag).
  static void Register(GameServer& server, std::shared_ptr<Campaign> campaign = nullptr,
                       std::shared_ptr<SampleBonds> bonds = nullptr, bool plainHorseGift = true);
};

// The sample state of the territory visits and the random events.
struct ConquestTavernContent::Campaign::Visits {
  // "ZlzyPatrolAreaConfig": the gold visit (visits left of the allowance, price) ...
  int32_t goldLeft = 3, goldTotal = 5, goldPrice = 50;
  // ... and the silver journey: status (0 not started, 1 travelling, 2 ended), time left, silver
  // price, its two states and how many of the two speed-up materials it lists (2, 1 or 0).
  int32_t silverStatus = 0;
  int64_t timeLeft = 0;
  int32_t silverPrice = 1000, fromState = 1, toState = 2, materials = 2;
  // "ZlzyTianZiLookFor": the status it answers and the rewards of a success (a success uses a visit).
  int32_t goldStatus = 0;
  std::vector<std::string> goldRewards{"zlzy_gold_box"};
  // "ZlzyLingDiLookForBegin" starts the journey (the whole kJourneyMs); "ZlzyLingDiLookForEnd"
  // answers endStatus and, on 0, collects silverRewards and resets the journey.
  int32_t endStatus = 0;
  std::vector<std::string> silverRewards{"zlzy_silver_box"};
  // "ZlzyLingDiSpeed": a material takes its hours off, the reply's token stack holds tokensLeft;
  // without a material the journey ends for nowGold gold. A journey at 0 left has ended (status 2).
  int32_t tokensLeft = 0, nowGold = 100;
  // "ZlzyRandomEvent": the event lists answered in turn (the last one again), with nextTime.
  struct Event {
    int32_t posID = 0, type = 0, questionID = 0;
    std::vector<std::string> rewards;
  };
  std::vector<std::vector<Event>> events{
      {{1, 1, 0, {"zlzy_box_1"}}, {2, 2, 1, {"jiangling_wujiang_sample_3"}}, {3, 1, 0, {"zlzy_box_3"}},
       {4, 2, 2, {}}, {5, 1, 0, {"zlzy_box_5"}}},
      {{6, 1, 0, {"zlzy_box_6"}}, {2, 2, 1, {}}, {3, 2, 3, {}}}};
  size_t eventsNext = 0;
  int64_t nextTime = 0;
  // "ZlzyRandomEventtRewards" answers boxSuccess; "ZlzyRandomEventtQuestion" is right for rightAnswer.
  bool boxSuccess = true;
  int32_t rightAnswer = 1;
};

}  // namespace sample
