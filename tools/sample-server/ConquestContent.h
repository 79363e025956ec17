#pragma once
// Sample replies of the conquest campaign commands (map configuration, team bonuses, governors,
// gold and silver visits, patrol configuration, random events, and the map window's summary,
// barriers, fight purchase, barrier fight start and end, level-up, output, quick appointment,
// celebration, pass awards and rank), answered from one sample campaign that a test may shape
// through a Campaign given to Register. Each reply is built from its request where the request
// names something (a city, a general, a state), so a client sees its own ask answered; the player
// record every reply carries is the sample player at level 30 with 5000 gold.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct NimblyConquerSummaryInfo;
struct NimblyWujiangTeamInfo;
struct NimblyZlzyAttribute;
struct NimblyRespZlzyRankInfo;
struct LevelInfo;

namespace sample {

class GameServer;

struct ConquestContent {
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

  static void Register(GameServer& server, std::shared_ptr<Campaign> campaign = nullptr);
};

// The sample state of the territory visits and the random events.
struct ConquestContent::Campaign::Visits {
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
