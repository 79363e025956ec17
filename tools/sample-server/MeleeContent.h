#pragma once
// The season melee arena of the sample server:
//   "InitMeleePVPEquip"  the arena's copies of the player's first six generals (wujiang_sample_0 to
//                        _5, or as many as a test sets), whose fights are kCopyFight + 100 i (unlike the general cache's), with
//                        a horse each and the fight souls below; or the refusal a test sets
//   "MeleePVPAutoEquip"  the copies again with the fights raised by kAutoEquipRise, recording the
//                        generals sent
//   "MeleePVPEquipHorse", "MeleePVPChangeHorse", "MeleePVPUnloadHorse"
//                        the change on a fresh snapshot (the first four copies ride their horses,
//                        the others' are free): the general, every horse, and the general who lost
//                        the horse taken; success false when a test refuses them
//   "MeleePVPEquipFightSoul", "MeleePVPUnloadFightSoul", "MeleePVPEquipFightSoulOne",
//   "MeleePVPUnloadFightSoulOne"
//                        the change kept across commands (wujiang_sample_0 starts with five souls,
//                        Huo in slot 2; wujiang_sample_1 with four, Huo in slot 2 and slot 3 empty;
//                        the loose souls 31 Huo, 32 experience x3, 33 Jin, 34 experience x0, 35 Shui);
//                        every snapshot carries them; success false when a test refuses them or
//                        nothing changed (a kind worn twice, a soul not loose)
//   "MeleePvpBattleEnd"  the fight recorded with the outcome sent and the score and power a test
//                        sets (12 and 0 at first; the outcome recorded), the sample player with
//                        kEndHonor honour; or the status a test sets (2: the result not accepted)
//   "InitMeleePvp"       the season a test holds (Season(): running, attempts 3 of 5, a recovery in
//                        600 s, grade 2 with 40 of 100 points, one fight of three today, five
//                        generals a team, one daily and one season reward row)
//   "RefreshMeleePVP"    its season state (counted)
//   "MeleePVPJoin"       a match (status 2, an opponent, 300 s to fight: the one a test sets, else
//                        one of zone "S2" without generals) or the status a test sets in
//                        joinStatus (the season's status 1 then); counted
//   "GetBattleReward"    the chest claimed (state 2), the sample player; counted
//   "MeleeRank"          two ranking rows, or with rankAsInit the whole opening reply (the reward
//                        button's use); counted
//   "RefreshMeleePVPOPP " (arriving without its blank) a new opponent ("S3", refresh count one up, both kept in
//                        the season held) with the sample player, or the refusal a test sets in
//                        refreshOppStatus; counted
//   "MeleeStartBattle"   the status a test sets in startStatus (0 at first) with the set-up a test
//                        sets (an empty one without), the request recorded; counted
//   "MeleePVPDeclaration" the text as stored (recorded; "****" in place of it when a test asks the
//                        server to mask it)
// A test holds the Arena to set the refusal and read what was sent.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct LevelInfo;
struct NimblyInitMeleePvpInfo;
struct NimblyMeleePVPPlayerInfo;
struct NimblyMeleeStartBattleReq;

namespace sample {

class GameServer;

class MeleeContent {
 public:
  static constexpr int32_t kCopies = 6;
  static constexpr int32_t kCopyFight = 50000;
  static constexpr int32_t kAutoEquipRise = 1000;
  static constexpr int32_t kEndHonor = 77;

  class Arena {
   public:
    // The error code (900 to 1154) "InitMeleePVPEquip" answers with (0: the snapshot).
    int32_t equipRefusal() const;
    void SetEquipRefusal(int32_t code);
    int32_t copies() const;
    void SetCopies(int32_t n);
    std::vector<std::vector<std::string>> autoEquips() const;
    void AddAutoEquip(std::vector<std::string> names);
    std::vector<std::string> horseCommands() const;
    void AddHorseCommand(std::string command);
    std::vector<std::string> soulCommands() const;
    void AddSoulCommand(std::string command);
    bool soulRefused() const;
    void SetSoulRefused(bool on);
    struct BattleEnd {
      int32_t score = 12;
      int32_t power = 0;
      int32_t status = 0;
    };
    BattleEnd battleEnd() const;
    void SetBattleEnd(BattleEnd end);
    std::vector<bool> battleEnds() const;
    void AddBattleEnd(bool isWin);
    // The season "InitMeleePvp" answers (a copy of it); Season() at first.
    std::shared_ptr<NimblyInitMeleePvpInfo> season() const;
    void SetSeason(std::shared_ptr<NimblyInitMeleePvpInfo> season);
    std::atomic<bool> rankAsInit{false};
    std::atomic<int32_t> joinStatus{2};
    int32_t joins() const;
    std::atomic<int32_t> refreshOppStatus{0};
    std::atomic<int32_t> startStatus{0};
    void SetStartLevel(std::shared_ptr<const LevelInfo> level);
    std::shared_ptr<const LevelInfo> startLevel() const;
    std::vector<std::shared_ptr<NimblyMeleeStartBattleReq>> starts() const;
    void AddStart(std::shared_ptr<NimblyMeleeStartBattleReq> req);
    // The counted commands in the order they came.
    std::vector<std::string> commands() const;
    int32_t refreshes() const;
    int32_t claims() const;
    int32_t rankAsks() const;
    void Count(const std::string& command);
    bool horseRefused() const;
    void SetHorseRefused(bool on);
    std::vector<std::string> declarations() const;
    void AddDeclaration(std::string text);
    bool maskDeclaration() const;
    void SetMaskDeclaration(bool on);
    // The opponent a match brings (a copy of it); null for the plain one.
    std::shared_ptr<NimblyMeleePVPPlayerInfo> joinOpponent() const;
    void SetJoinOpponent(std::shared_ptr<NimblyMeleePVPPlayerInfo> opp);

   private:
    mutable std::mutex mu_;
    int32_t equipRefusal_ = 0;
    int32_t copies_ = kCopies;
    std::vector<std::vector<std::string>> autoEquips_;
    std::vector<std::string> declarations_;
    bool maskDeclaration_ = false;
    std::vector<std::string> horseCommands_;
    bool horseRefused_ = false;
    std::vector<std::string> soulCommands_;
    bool soulRefused_ = false;
    BattleEnd battleEnd_;
    std::shared_ptr<NimblyInitMeleePvpInfo> season_;
    int32_t refreshes_ = 0, claims_ = 0, rankAsks_ = 0, joins_ = 0;
    std::vector<bool> battleEnds_;
    std::shared_ptr<const LevelInfo> startLevel_;
    std::vector<std::shared_ptr<NimblyMeleeStartBattleReq>> starts_;
    std::vector<std::string> commands_;
    std::shared_ptr<NimblyMeleePVPPlayerInfo> joinOpponent_;
  };
  struct SoulBag;

  // The sample season (a new record each call).
  static std::shared_ptr<NimblyInitMeleePvpInfo> Season();
  // The sample opponents' generals, in slot order (each with a model and a stand action).
  static constexpr const char* kOpponentGenerals[] = {"wujiang_dianwei", "wujiang_weiyan", "wujiang_xiahoudun",
                                                      "wujiang_jiangwei", "wujiang_huangyueying"};
  // An opponent of zone "S5" named "Cao [ff0000]Ren" (rank 7, level 30) with the first `generals` of
  // kOpponentGenerals (at most five; their heights 1.5, 1.6 ...), the declaration given, the wise
  // skill "wiseskill_fire" and the boss "caocao".
  static std::shared_ptr<NimblyMeleePVPPlayerInfo> Opponent(size_t generals, std::string declaration);
  static void Register(GameServer& server, std::shared_ptr<Arena> arena = nullptr);
};

}  // namespace sample
