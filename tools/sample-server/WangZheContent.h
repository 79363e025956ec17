#pragma once
// The best-of-three arena of the sample server: the player's saved formations, the opponents on
// offer and the series.
//   "SelectWangZheOpp"        the opponents on offer (three sample players); formations sent with
//                             the changed flag are saved
//   "WangZheChangeFormation"  saves the formations sent; success
//   "WangZheBattle"           one battle set-up per round, in round order: the given level three
//                             times, or as many times as a test sets (an opponent not on offer is
//                             refused with 935, the arena's own code; 915 when no level was
//                             given); the request's opponent, changed flag and formations are
//                             recorded, changed formations saved
//   "WangZheBattleEnd"        the series' verdict (more wins than losses unless a test sets it)
//                             and the counters after it: one challenge less (not below 0) and a
//                             wait of ten minutes
//   "WangZheRankPlayerDetail" an offered opponent's arena details (an unknown id: an empty entry)
//   "LoadWangZheRank"         the player's arena rank (the counters' rank)
//   "BuyWangZheCount"         one challenge more, one purchase counted, with the counters; refused
//                             (success false, nothing else) when a test asks
//   "WangZheResetCD"          the wait cleared, with the counters; refused likewise
// The state lives in an Arena that a test may hold, read and shape; the handlers use it on the
// server's thread, so it is read and set between requests.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct LevelInfo;
struct NimblyFormation;
struct NimblyWangZheInfo;
struct NimblyWangZheOpp;

namespace sample {

class GameServer;

class WangZheContent {
 public:
  static constexpr int32_t kRounds = 3;
  static constexpr int64_t kWaitAfterSeries = 10 * 60 * 1000;

  // What the last "WangZheBattle" asked for.
  struct Battle {
    std::string oppId;
    bool changeFormation = false;
    std::vector<std::shared_ptr<NimblyFormation>> formations;
  };

  class Arena {
   public:
    Arena();
    // The opponents "SelectWangZheOpp" offers (and "WangZheBattle" accepts).
    std::vector<std::shared_ptr<NimblyWangZheOpp>> opponents() const;
    void SetOpponents(std::vector<std::shared_ptr<NimblyWangZheOpp>> opps);
    // The formations saved last (empty until a request saved some).
    std::vector<std::shared_ptr<NimblyFormation>> saved() const;
    // The last "WangZheBattle", if any came.
    std::optional<Battle> lastBattle() const;
    // The number of set-ups "WangZheBattle" answers (kRounds unless set).
    int32_t rounds() const;
    void SetRounds(int32_t rounds);
    // The verdict "WangZheBattleEnd" answers; unset: more wins than losses.
    void SetVerdict(std::optional<bool> verdict);
    // The counters before the next series ends (a copy).
    std::shared_ptr<NimblyWangZheInfo> counters() const;

    // Replaces the counters (the rank "LoadWangZheRank" answers among them).
    void SetCounters(const NimblyWangZheInfo& counters);
    // Purchases and resets answer success false while set.
    void SetRefusePurchases(bool refuse);
    bool refusePurchases() const;

    // The handlers' side.
    void Save(std::vector<std::shared_ptr<NimblyFormation>> formations);
    void Record(Battle battle);
    // The verdict of a series and the counters after it.
    bool EndSeries(int32_t wins, int32_t losses, NimblyWangZheInfo& after);
    // One challenge bought, or the wait cleared; the counters after it.
    void BuyCount(NimblyWangZheInfo& after);
    void ResetCD(NimblyWangZheInfo& after);

   private:
    mutable std::mutex mu_;
    std::vector<std::shared_ptr<NimblyWangZheOpp>> opponents_;
    std::vector<std::shared_ptr<NimblyFormation>> saved_;
    std::optional<Battle> lastBattle_;
    std::optional<bool> verdict_;
    int32_t rounds_ = kRounds;
    bool refusePurchases_ = false;
    std::shared_ptr<NimblyWangZheInfo> counters_;
  };

  // The three sample opponents: "wz-1" to "wz-3", ranks 12, 60 and 400, each with three named
  // formations of generals they also list.
  static std::vector<std::shared_ptr<NimblyWangZheOpp>> SampleOpponents();

  // Serves the commands above with the level (a battle set-up) for every round.
  static void Register(GameServer& server, std::shared_ptr<const LevelInfo> level,
                       std::shared_ptr<Arena> arena = nullptr);
};

}  // namespace sample
