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
// A test holds the Arena to shape the podium and the refusals between requests.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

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

   private:
    mutable std::mutex mu_;
    int32_t podium_ = 3;
    Purchase buy_;
    Purchase resetCD_;
    Purchase opponent_;
    int32_t hideCount_ = 1;
  };

  static void Register(GameServer& server, std::shared_ptr<Arena> arena = nullptr);
};

}  // namespace sample
