#pragma once
// The leader boards of the sample server. "LoadLadder" answers a board per rank type: as many
// places as asked (at most 50), first place first, their ids "rank-<type>-<place>" (on the
// best-of-three arena's board the first three are the arena's sample opponents "wz-1" to "wz-3",
// whose "WangZheRankPlayerDetail" WangZheContent answers), their heads in turn a skill's picture
// ("ui_skill_rende"), an item's ("head_guanyu") and none, their values falling from the top (the
// level board's values 0). The account holds place kMyRank with kMyVal on every board but the
// kill board, where it is not ranked (-1), and the legion board, where its legion holds
// kMyArmyRank; a test may set the own place of a type. DetailOf gives the details
// "RankPlayerDetail" answers for a board's place (ArenaGiftContent serves that command).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct NimblyRankResp;
struct NimblyRankPlayerDetailResp;

namespace sample {

class GameServer;

class RanksContent {
 public:
  static constexpr int32_t kPlaces = 50;
  static constexpr int32_t kMyRank = 12;
  static constexpr int32_t kMyArmyRank = 4;
  static constexpr int64_t kMyVal = 4321;
  static constexpr int32_t kUnrankedType = 7;
  static constexpr int32_t kArmyType = 10;

  // The board of a type with the own places set so far.
  std::shared_ptr<NimblyRankResp> Board(int32_t type, int32_t count) const;
  void SetMyRank(int32_t type, int32_t rank);
  // Three generals, the legion's name and a wise skill for an id of a board's place; null for
  // another id.
  static std::shared_ptr<NimblyRankPlayerDetailResp> DetailOf(const std::string& playerId);
  // Serves "LoadLadder" from this object (it must outlive the server's use).
  void Register(GameServer& server);

 private:
  mutable std::mutex mu_;
  std::map<int32_t, int32_t> myRanks_;
};

}  // namespace sample
