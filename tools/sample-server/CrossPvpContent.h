#pragma once
// The cross-server relay arena of the sample server:
//   "initCrossPvp"          the counters (3 of 5 fights, 2 s to the next, 1500 points), a ranking
//                           of four, three relay formations, last season's podium (three places,
//                           or as many as a test sets) and the worship statuses 1, 0, 1
//   "CrossPvpBuyCount"      one fight more with the counters, or the refusal a test sets
//   "CrossPvpResetCD"       the cooldown cleared with the counters, or the refusal a test sets
//   "ChangeCrossFormation"  the formations sent, stored and returned last first, with the counters
//   "CheckCrossPvpReward"   a rank row, a score row, a row without a condition (minScore -1) and a
//                           row of six rewards
//   "selectCrossPvpOpp"     an opponent of zone 8 with three formations (as many hidden as a test
//                           sets), or the refusal a test sets
//   "getRevengeCrossPvpOpp" the record's opponent (the same player, no zone number)
//   "startCrossPvpBattle"   the relay referee's first round: places (0, 0) with the battle set-up
//                           (915 before one is given)
//   "CrossPvpBattleEnd"     the survivors kept, the next places (a won round moves the opponent's
//                           place on, a lost one the player's) with the set-up
//   "CrossPvpAllBattleEnd"  the score change: kWinScore for a won match, kLossScore for a lost one
// The opponents' generals all have the basic fight a test sets (0 unless set).
// A test holds the Arena to shape the podium and the refusals between requests.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "records/ArenaRequests.h"
#include "records/CrossPvp.h"

struct LevelInfo;

namespace sample {

class GameServer;

class CrossPvpContent {
 public:
  // What a purchase answers: status 0 is done; a refusal carries its status and msg (may be empty).
  struct Purchase {
    int32_t status = 0;
    std::string msg;
  };

  class Arena {
   public:
    int32_t podium() const;
    void SetPodium(int32_t places);  // 0 to 3
    Purchase buy() const;
    void SetBuy(Purchase p);
    Purchase resetCD() const;
    void SetResetCD(Purchase p);
    Purchase opponent() const;  // the lookup's status and msg
    void SetOpponent(Purchase p);
    int32_t hideCount() const;
    void SetHideCount(int32_t n);
    int32_t oppFight() const;
    void SetOppFight(int32_t fight);
    // The relay referee's set-up for every round.
    void SetLevel(std::shared_ptr<const LevelInfo> level);
    std::shared_ptr<const LevelInfo> level() const;
    // The requests the referee was sent, in order.
    std::vector<NimblyCrossFormationPB> starts() const;
    std::vector<NimblyCrossPvpBattleEndReq> roundEnds() const;
    std::vector<bool> matchEnds() const;
    // Answers a round's end with the next places; the places of the round now due.
    std::pair<int32_t, int32_t> Start(const NimblyCrossFormationPB& req);
    std::pair<int32_t, int32_t> EndRound(const NimblyCrossPvpBattleEndReq& req);
    void EndMatch(bool isWin);

   private:
    mutable std::mutex mu_;
    int32_t podium_ = 3;
    Purchase buy_;
    Purchase resetCD_;
    Purchase opponent_;
    int32_t hideCount_ = 1;
    int32_t oppFight_ = 0;
    std::shared_ptr<const LevelInfo> level_;
    int32_t my_ = 0, opp_ = 0;
    std::vector<NimblyCrossFormationPB> starts_;
    std::vector<NimblyCrossPvpBattleEndReq> roundEnds_;
    std::vector<bool> matchEnds_;
  };

  static constexpr int32_t kWinScore = 24;
  static constexpr int32_t kLossScore = -16;

  static void Register(GameServer& server, std::shared_ptr<Arena> arena = nullptr);
};

}  // namespace sample
