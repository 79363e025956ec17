#pragma once
// Sample replies of the general growth commands of the sample player: star-up ("WuJiangBreakup"),
// the start and the levels of awakening ("WuJiangAwakeup"), the activation of awakening slots
// ("wuJiangActive") and the raise of a destiny of the sample settings ("addwujiangDestiny").
//
// The content keeps its own copy of the player's owned generals (full records and summaries) and
// of the settings' destinies, taken from the sample main sync, changes it as each command does and
// answers with it, so a client sees its record change step by step. A test puts a record of its own
// in place (the client's, after it changed it) and may set the refusal status a command answers
// until it is cleared. Replies are built on the server's thread; the state is guarded.
//
//   "WuJiangBreakup"     the star + 1 (the next star's attributes one star further), the souls of
//                        the star spent; 1 for too few souls, 3 for a general it does not know
//   "WuJiangAwakeup"     at 7 stars without slots: 8 inactive slots (ids 0 to 7) at level 1 of
//                        kAwakeMaxLevel, each activation needing kActivationSouls souls; with all 8
//                        active: the level + 1 with 8 fresh slots below the top, the slots kept at
//                        the top; 2 below 7 stars or with a slot inactive
//   "wuJiangActive"      the first inactive slot active, its value added to the totals, the souls
//                        spent; 1 for too few souls, 2 without an inactive slot
//   "addwujiangDestiny"  the destiny one level up (no next level once it reaches the settings' top
//                        level); 1 for an id it does not know, 2 at the top level
//
// The fight souls: the player's loose souls (the main sync's, or what PutFightSouls put) and the
// generals' worn slots. A refusal status set for one of these commands makes its reply fail
// (success false) without a change; so does a general, slot or soul it does not know. A slot's soul
// needs NeedExp(level) experience to the next level, up to kFightSoulMaxLevel, and gains
// kAddPerLevel on its first value (and its second, red kinds) per level; a worn soul adds
// kFightPerLevel per level to its general's fight.
//   "EquipFightSoul"       the loose soul into the slot (a record made when the slot has none), the
//                          soul worn there before back among the loose ones; fails for an
//                          experience soul or a kind another slot wears. Always answers the general
//                          and the whole loose collection.
//   "UnloadFightSoul"      the slot's soul back among the loose ones and the slot's record gone;
//                          fails for an empty slot
//   "EatFightSoul"         the named loose souls fed (each gives its totalExp, an experience stack
//                          its totalExp times its count) and removed; unknown ids are skipped, and
//                          the reply fails when none was known
//   "EatFightSoulExp"      one soul of the first experience stack of that star with a count fed;
//                          the stack answered after it (gone from the collection at 0)
//   "autoEatFightSoulExp"  experience souls fed one at a time, lower stars first, until the soul
//                          levels up once, reaches the top or the stacks run out; the stacks fed
//                          answered after it
//
// The recruitment draws: "DoLookFor" answers from the sample player's draw state (the main sync's,
// or what PutLookFor put) and purse (the main sync's gold and silver, or SetPurse): once or ten
// items of a fixed sample pool chosen by the request's count (SetDrawPool replaces one), the
// state's free flags and times updated, the gold or silver lowered, the drawn generals among the
// summaries answered. A free gold once-draw waits kGoldFreeWait for the next, a free silver one
// kSilverFreeWait; a purse short of the price answers the result "no money" without items. A
// refusal set for "DoLookFor" is the error code the client sees (900 to 1154).
//
// The hunts: "DoHuntSoul" and "DoHuntHorse" answer from the sample player's hunt states (the main
// sync's, or what PutHuntSoul / PutHuntHorse put) and the same purse: one or ten items of a fixed
// pool (SetHuntPool replaces one), a free single draw (next free time at or below 0) restarting the
// free time at kGoldFreeWait, a paid one lowering the gold; "no money" when the purse is short and
// "full" while SetHuntFull holds, both without items. Won fight souls join the loose souls.
//
// The limited-time general event: "InitLimitWuJiang" answers the sample event state (featured
// general kLimitGeneral, six boxes needing 10 to 60 points, a ranking of five players, the free
// one-draw available, or what PutLimitWuJiang put); "StartLimitWuJiang" draws one (kLimitOne) or
// ten (kLimitTen: two copies of kLimitNewGeneral among them), a free one-draw restarting the free
// time at kGoldFreeWait, a ten-draw paid with one of the tokens SetLimitTokens gave while any are
// left (the token stack answered among the bag items), any other draw lowering the gold ("no
// success" when it is short); each draw adds its count to the points and opens the boxes reached
// (status 1). "RewardLimitWuJiang" claims an open box (status 2, its rewards answered) and fails
// for any other; "CheckRankReward" answers the bands of the ranking asked for (types 1, 2, 3 and
// 7) with the sample player's place 5.
//
// The inheritance: "WuJiangInheritInfo" (the preview) and "WuJiangInherit" answer the two named
// generals after a sample transfer of the server's own: the right general takes the left one's
// level and stars and the left one the right one's (the summaries follow), and the right general's
// exclusive weapon (of those PutWeapons gave) one forge level up. The preview answers it without
// changing anything; the inheritance keeps it, spends kInheritStones of the stones SetInheritStones
// gave (the stone stack answered) and answers the changed weapon. Both fail (success false, nothing
// changed) for an unknown general, the same general on both sides or a refusal set for the
// command; the inheritance also when the stones are short.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

struct FightSoulItem;
struct NimblyLookForInitResp;
struct NimblyHuntSoulInitResp;
struct NimblyHuntHorseInitResp;
struct NimblyLimitWuJiangResp;
struct NimblyLookForRespItem;
struct NimblyDestiny;
struct NimblyWuJiang;
struct WuJiangBase;
struct ExclusiveWeapon;

namespace sample {

class GameServer;

class GrowthContent {
 public:
  static constexpr int32_t kAwakeStar = 7;
  static constexpr int32_t kAwakeSlots = 8;
  static constexpr int32_t kAwakeMaxLevel = 3;
  static constexpr int32_t kActivationSouls = 20;
  // The value slot i adds (life and hurt in percent).
  static constexpr float kSlotValues[kAwakeSlots] = {12.5f, 3, 150, 150, 10, 10, 15, 10};

  static constexpr int32_t kFightSoulMaxLevel = 10;
  static constexpr float kAddPerLevel = 2;
  static constexpr int32_t kFightPerLevel = 10;
  // Experience a worn soul needs at a level to reach the next one.
  static constexpr int32_t NeedExp(int32_t level) { return 80 * level; }

  static constexpr int64_t kGoldFreeWait = 24LL * 3600 * 1000;
  static constexpr int64_t kSilverFreeWait = 10LL * 60 * 1000;
  static constexpr const char* kLimitGeneral = "wujiang_zhaoyun";
  static constexpr const char* kLimitNewGeneral = "wujiang_sample_8";
  static constexpr const char* kLimitOne = "item_exp_potion";
  static constexpr int32_t kLimitMoney = 100;
  static constexpr int32_t kLimitTenMoney = 900;
  static constexpr const char* kInheritStone = "inherite_stone";
  static constexpr int32_t kInheritStones = 1;

  // The sample player's generals, destinies and loose fight souls as the default main sync
  // carries them.
  GrowthContent();
  void Register(GameServer& server);

  // Replaces the server's copy of a general (its record and summary, copied).
  void PutGeneral(const NimblyWuJiang& record, const WuJiangBase& summary);
  // Replaces the server's copy of a destiny of the settings (copied).
  void PutDestiny(const NimblyDestiny& destiny);
  void SetDestinyMaxLevel(int32_t level);
  // Replaces the server's loose fight souls (copied).
  void PutFightSouls(const std::vector<FightSoulItem>& souls);
  std::vector<std::shared_ptr<FightSoulItem>> FightSouls() const;
  // The draw state, the purse and the items a draw of `count` (1 or 10) answers from now on.
  void PutLookFor(const NimblyLookForInitResp& state);
  void SetPurse(int32_t gold, int64_t silver);
  void SetDrawPool(int32_t count, const std::vector<NimblyLookForRespItem>& items);
  std::shared_ptr<NimblyLookForInitResp> LookFor() const;
  void PutHuntSoul(const NimblyHuntSoulInitResp& state);
  void PutHuntHorse(const NimblyHuntHorseInitResp& state);
  // The items (name, count) a hunt command's draw of `count` answers from now on.
  void SetHuntPool(const std::string& command, int32_t count, const std::vector<std::pair<std::string, int32_t>>& items);
  void SetHuntFull(bool full);
  // The limited-general event state draws answer from (copied), and the tokens the player holds.
  void PutLimitWuJiang(const NimblyLimitWuJiangResp& state);
  void SetLimitTokens(int32_t count);
  std::shared_ptr<NimblyLimitWuJiangResp> LimitWuJiang() const;
  // The exclusive weapons the inheritance changes (copied) and the inheritance stones held.
  void PutWeapons(const std::vector<ExclusiveWeapon>& weapons);
  std::vector<std::shared_ptr<ExclusiveWeapon>> Weapons() const;
  void SetInheritStones(int32_t count);
  int32_t InheritStones() const;
  // The status a command answers from now on without changing anything; 0 answers normally again.
  void Refuse(const std::string& command, int32_t status);
  // Copies of what the server holds now; null for an unknown name or id.
  std::shared_ptr<NimblyWuJiang> General(const std::string& name) const;
  std::shared_ptr<NimblyDestiny> Destiny(int32_t id) const;

 private:
  struct State {
    std::mutex mu;
    std::map<std::string, std::shared_ptr<NimblyWuJiang>> generals;
    std::map<std::string, std::shared_ptr<WuJiangBase>> summaries;
    std::map<int32_t, std::shared_ptr<NimblyDestiny>> destinies;
    int32_t destinyMaxLevel = 0;
    std::map<std::string, int32_t> refusals;
    std::vector<std::shared_ptr<FightSoulItem>> souls;
    std::shared_ptr<NimblyLookForInitResp> lookFor;
    int32_t gold = 0;
    int64_t silver = 0;
    std::map<int32_t, std::vector<std::shared_ptr<NimblyLookForRespItem>>> pools;
    std::shared_ptr<NimblyHuntSoulInitResp> huntSoul;
    std::shared_ptr<NimblyHuntHorseInitResp> huntHorse;
    std::map<std::string, std::map<int32_t, std::vector<std::pair<std::string, int32_t>>>> huntPools;
    bool huntFull = false;
    std::shared_ptr<NimblyLimitWuJiangResp> limit;
    int32_t limitTokens = 0;
    std::vector<std::shared_ptr<ExclusiveWeapon>> weapons;
    int32_t inheritStones = 0;
  };
  void RegisterHunts(GameServer& server);
  void RegisterFightSouls(GameServer& server);
  void RegisterDraws(GameServer& server);
  void RegisterLimitWuJiang(GameServer& server);
  void RegisterInherit(GameServer& server);
  std::shared_ptr<State> state_;
};

}  // namespace sample
