#pragma once
// Sample replies of the six equipment commands ("LevelupEquip", "AutoLevelupEquip",
// "LevelUpAllEquip", "AutoLevelupAllEquip", "EquipBreakup", "BreakUpAllEquip") over a state of its
// own that starts as the sample player of the main sync (MainSyncContent.h): the owned generals'
// full records, the player record and the bag. A test may replace a general, the player or a bag
// item, set the two limits, and make a command answer a status of its choice.
//
// The rules of the state:
//  - a level-up raises the piece by one level for its nextLevelMoney in silver, refused with 6 at
//    maxEquipLevel, 7 at the general's level and 8 short of silver; a step raises life by 20, hurt
//    by 5 and both defences by 3, and the next level costs 100 silver more. "LevelupEquip" answers
//    9 (Success); the automatic level-up repeats the step while it may (9, or the refusal of the
//    first step); "LevelUpAllEquip" raises the lowest piece again and again (the same statuses);
//    "AutoLevelupAllEquip" answers its own vocabulary (0, 1, 2, 3; 4 for an unknown general);
//  - a break-up spends the slot's two needs from the bag (the changed items go back in `mats`,
//    with count 0 when spent out), raises the break level and the attributes, asks for the same
//    materials, one more of each, at the next level and for 10 more general levels; it is refused
//    with 1 at maxEquipStar, 2 when a need is not met (an empty name never is) and 4 below the
//    needed general level, and answers 3 when the three pieces then share the general's new break
//    level, else 0. "BreakUpAllEquip" breaks up every piece at the lowest break level that may.
//  - a forced status of a command: a refusal changes nothing; a success applies the command (for
//    "LevelupEquip" a status of 1 to 5 raises that many levels) and answers the forced status.
//
// It also answers the horse bag's commands over a small horse state of the sample player (horses,
// horse souls and fodder stacks; see SampleHorses()), and, registered apart with RegisterBag, the
// bag's "useItem", "sellItem" and "sureGiftHorse" over its bag (for suites that serve no other bag:
// the arena and tavern content answer them without a state):
//  - "initHorse" lists the fodder stacks (by name), the horses and the highest horse level
//    kHorseMaxLevel;
//  - "checkHorse" lists the horses and the souls, "checkHorseSoul" the souls;
//  - "DropGuide" answers the sources of SampleHorseDropSources;
//  - "horseCompound" spends needCount souls of the kind for a new horse of it (level 1, the next
//    free id, the star of the kind's colour in the sample table: 5 "horse_chitu", 4 "horse_dilu",
//    else 3); the souls left come back (count 0 once spent out); 1 when the souls are short or the
//    kind has none;
//  - a decompose ("horseDecomposeReward" only tells, "horseDecompose" does it) takes a horse nobody
//    rides and gives, per horse, fodder by its star ("fodder_hay" up to star 3, else
//    "fodder_bean"), as many as its star plus its level minus 1; an awakened horse also gives back a
//    plain horse of its kind; 1 for a horse not owned or ridden;
//  - "horseDecomposeBatch" decomposes every plain horse (not awakened, level 1, no experience, not
//    ridden) of the stars asked, in state order, one fodder entry per horse; 1 when none is;
//  - "useItem" refuses (success false, nothing changed) an id not held, a count below 1 or above
//    the held count; a custom horse-talent box (type 10) offers its horse (its kind after the
//    prefix "horsebox_", star 5, talents 101 to 104) without being spent; a pick-one box (an item
//    with reward choices) gives the chosen reward times the count into the bag, refused without a
//    choice of its list; a fight-soul box ("box_fightsoul" ids) gives one fight soul per unit, of
//    type 6 (an experience soul) for ids with "fightsoulexp", else type 1; any other item gives 100
//    silver per unit; the units used are spent;
//  - "sellItem" refuses an id not held, a count below 1 or above the held count, and souls, tokens
//    and "inherite_stone"; else it spends the units for price x count silver (in 64 bits);
//  - "sureGiftHorse" spends one box of type 10 for the horse it offers (a new horse in the state);
//    success false for an id not held or of another type;
//  - the horse panel's feeding and break-up work on the full horse record of the general named
//    (3 when the general rides no horse): a horse's level cap is 5 x (breakLevel + 1), at most
//    kHorseMaxLevel, and it can break up (canBreakup) while it stands at a cap below
//    kHorseMaxLevel; a unit of fodder gives kFodderExp experience ("fodder_bean" four times as
//    much), a level costs nextExp (100 when unset) and adds 10 life; the horse's summary follows
//    the record; "eatFodder" eats one unit of the stack (1 for an empty stack, 2 at
//    kHorseMaxLevel, 4 at a cap), "autoEatFodder" eats units in stack name order until one level
//    is gained, or with isLevelUpMax until the cap or the fodder's end (the same refusals, 1 when
//    no stack holds any); "horseBreakup" (1 unless canBreakup, 2 short of material) eats the first
//    breakMaterialCount material horses (of the breakMaterialItem kind, level 1, not awakened,
//    ridden by nobody) and raises breakLevel by one;
//  - "horseDetail" answers an owned horse's full record (its rider's record, or one made from the
//    summary: stats by level, the highest aptitudes twice the current ones, at least 600; an empty
//    record for a horse not owned); "equipHorse" puts a horse on a general who rides none (1 for
//    a horse or general not known, 2 when the general rides one), "changeHorse" swaps the
//    general's horse for another (1 likewise or without a horse, 2 for the same horse), both
//    taking it from another rider, whose record comes back as anotherWuJiang; "unloadHorse" takes
//    the general's horse off (1 without one);
//  - the aptitude re-roll over the general's full horse record (kNoHorse 3 without one):
//    "initHorse" names the re-roll item kConciseItem and its gold price kConciseMoney;
//    "horseConcise" spends one kConciseItem while the bag holds one (the stack comes back as
//    `item`, count 0 once spent out), else kConciseMoney gold (2 when neither pays), and draws the
//    next four aptitudes of the draw sequence (SetConciseDraws; the last repeats, none keeps the
//    horse's), each held to 0..its maximum, as the general's pending result (`horse`); the re-roll
//    numbered SetConciseAwakeStep (counted over the content's life, from 1) also awakens the
//    horse, at once on the general's record; "saveConcise" makes the pending result the horse's
//    aptitudes (1 without one); "quickHorseConcise" re-rolls up to `count` times until the
//    expectations are met (or, with isAutoAwake, the horse is awakened) or the payment runs out,
//    and answers the last result; a forced 0 or 4 applies the command and answers that status;
//  - registered apart with ServeHorseTalents (in place of the tavern content's answers without a
//    state), the talent refresh over the general's full horse record: "refreshHorseTalent" (1 to
//    10 refreshes; kNoHorse without a horse or for another count, 4 for a locked position outside
//    0..3, given twice, or a lock count the lock table SampleHorseLockInfos() lacks, 2 short of
//    gold) pays every refresh with one kTalentScroll while the bag holds one, else with the row's
//    refreshCost in gold, and the row's lockCost in gold on each; every refresh redraws each talent
//    in force at an unlocked position from a fixed sequence of four talents (the refresh numbered
//    SetTalentUltimaStep, counted over the content's life from 1, draws its first at level 6) and
//    answers one outcome per refresh (result ids counted from 1); the scroll stack comes back
//    when spent; "sureTalent" makes an outcome of that general the horse's talents at their
//    positions, raises the general's fight by 100 per talent level gained (or lowers it), settles
//    every other outcome of that general and answers the general (success false for an outcome
//    not pending for that general, and for any forced status);
//  - a forced status ("checkHorse" and "checkHorseSoul" aside) is answered without a change; for
//    "useItem" and "sellItem" any forced value answers success false.
//
// Registered apart with RegisterForge, the exclusive forge over a forge state of its own (see
// SampleForge()) and the bag: "ExclusiveForge" answers the state, "exclusiveWeapons" its weapons
// (in place of the main sync's empty answer);
//  - "Quenching" feeds count units of a material to a weapon in state 0: each unit adds its
//    experience, costs its silver and one bag unit; the weapon leaves state 0 for 1 once the
//    requirement is met, and the general's fight rises by 100 then; refused (tips
//    "e_tips_weaponStateError", "e_tips_materialLack", "e_tips_inputNumLack", "e_tips_silverLack")
//    without a change;
//  - "Forge" spends the materials of the weapon's general and forge level for a forge of
//    ForgeRestAfterForge() milliseconds (state 2); "FastForge" takes the gold of every started
//    minute left ("e_tips_goldLack" when short) and finishes it (state 3); the content keeps no
//    clock, so "ForgeComplete" takes a weapon in state 3 or still in state 2 here, and raises
//    the forge level and the attributes and the general's fight by 200, and returns the weapon to
//    state 0 for the next level, or 4 at maxForgeLevel;
//  - ForceTips makes a forge command answer that key with success false and change nothing.
//
// Registered apart with RegisterBookTech, the book techniques of the generals (see the main sync's
// sample techniques; a test puts the books and materials in the bag):
//  - "BookTechActive" activates a technique not yet active for one of its books: 1 for an unknown
//    general or type, 3 when already active, 2 without the book; the book item after use, the
//    technique and the general come back on success;
//  - "BookTechResearchTen" runs up to count researches in order and stops at the first refusal,
//    which is the last result: 2 unknown general or type, 3 not active, 4 at maxLevel, 7 while
//    isBreakUp, 5 without the research material, 6 short of the price (researchGold in gold,
//    researchSilver in silver); a research spends one material and the price and adds
//    kBookExpPerResearch times its multiple (the crit sequence in turn, 1 when it is empty), and
//    a full bar (needExp above 0) levels up: status 1, exp carried over, addVal takes nextAddVal
//    and nextAddVal rises by kBookValueStep; the material's bag item comes back;
//  - "BookTechResearch" is one such research, answered with its result's status, multiple,
//    experience and cost, the general and the player;
//  - "BookTechIntensify" breaks through an active technique with isBreakUp set when the bag holds
//    every breakUpMats need (an empty list always passes): the needs are spent (their items come
//    back), the list emptied, isBreakUp cleared, breaklevel + 1 and maxLevel + kBookBreakLevels;
//    else status false and nothing changes. A forced status: 0 refuses, any other succeeds;
//  - a forced status of the first two answers that status without a change.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MainSyncContent.h"
#include "records/AllRecords.h"

namespace sample {

class GameServer;

class ItemsContent {
 public:
  struct Limits {
    int32_t maxEquipLevel = 100;
    int32_t maxEquipStar = 10;
  };

  explicit ItemsContent(const MainSyncShape& shape = MainSyncShape());
  // The equipment and the horse bag's commands.
  void Register(GameServer& server);
  // The bag's "useItem", "sellItem" and "sureGiftHorse".
  void RegisterBag(GameServer& server);
  // The forge commands and "exclusiveWeapons" (replacing the main sync's answer).
  void RegisterForge(GameServer& server);

  // The forge state the content starts with: a weapon for each of the first eight sample generals,
  // wujiang_sample_0 in state 0 with 1000 experience and 2 units fed, _1 in state 1 (forge level
  // 1), _2 forging (3725000 ms left), _3 forge complete, _4 at the top level, _5 not obtained, _6
  // not open and _7 in state 0 without experience; the materials "quench_stone" (100 experience, 50
  // silver) and "quench_jade" (500, 200); the forge of level 1 for _1 takes 2 "forge_iron", 1
  // "forge_coal" and 1 "forge_gem", every level costs 5 gold a minute; 50 units, 5 levels, 3000
  // experience, forges of 7200000 ms.
  static ExclusiveForgeResp SampleForge();
  void SetForge(const ExclusiveForgeResp& forge);
  ExclusiveForgeResp Forge() const;
  void SetForgeRestAfterForge(int64_t ms);
  void ForceTips(const std::string& command, std::optional<std::string> tips);

  // The horse state the content starts with: horses 1 ("horse_chitu", star 5, level 20), 2
  // ("horse_dilu", star 4, level 5, ridden by an owned general), 3 ("horse_jueying", star 3,
  // plain) and 4 ("horse_jueying", star 2, plain); 12 of 10 souls of "horse_chitu" and 3 of 10 of
  // "horse_dilu"; 5 "fodder_hay". Horse 2's rider (the first general by name) holds its full
  // record SampleRiddenHorse(): level 5 at its first cap, able to break up by eating the two plain
  // "horse_jueying"; horse 1 stands at kHorseMaxLevel.
  // The highest horse level "initHorse" answers (the sample's first horse stands at it).
  static constexpr int32_t kHorseMaxLevel = 20;
  static constexpr int32_t kFodderExp = 50;
  static constexpr const char* kConciseItem = "horse_concise_stone";
  static constexpr int32_t kConciseMoney = 20;
  // The horse talent refresh scroll "initHorse" names.
  static constexpr const char* kTalentScroll = "horse_talent_scroll";
  static std::vector<NimblyHorseBase> SampleHorses();
  static std::vector<NimblyHorseSoul> SampleHorseSouls();
  static std::shared_ptr<NimblyHorseDetailPB> SampleRiddenHorse();
  // The where-to-get sources "DropGuide" answers for a horse (each source's dropSource):
  // "horse_dilu" one reachable source of each type 1 to 10 (id1 3, or 0 for the biography
  // type 2, id2 5, status 2 + type % 3); "horse_chitu" a campaign stage 2-4 (status 3), a
  // biography stage out of reach (1) and the horse hunt (2); "horse_jueying" the arena out of
  // reach (0); any other item none. The reply names the item asked for.
  static std::vector<NimblyDropTableItem> SampleHorseDropSources(const std::string& horseName);
  // The sources "DropGuide" answers for the item-source finder's sample items, after a horse's:
  //  - "item_dropguide_mix", in this order: the campaign stage 150-3 out of reach (1), the campaign
  //    stage 201-2 (4), the campaign stage 100-1 (3), the biography stage "guanyu" 2 (2), the horse
  //    hunt (2), the soul hunt (2), the HengSao chapter 1 stage 2 (2), the star box of chapter 101
  //    (2), the QunXiong chapter 1 stage 1 (3), the arena (4), the endless attack (2), the arena
  //    exchange (2), the eight-trigram array (2), the melee exchange (0), the "specialChange" row
  //    "special_store" (2) and an unknown type 99 (3); each reachable source also drops "item_a"
  //    and "item_c";
  //  - "item_dropguide_shop": the arena exchange (2) alone;
  //  - "item_dropguide_special": the "specialChange" row "special_store" (2) alone;
  //  - "item_dropguide_far": the biography stage "guanyu" 1 out of reach (0) alone.
  // Any other item: none.
  static std::vector<std::shared_ptr<NimblyDropSourceItem>> SampleItemDropSources(const std::string& itemName);
  // The talent lock table the refresh prices by: 0 locks 10 gold a refresh; 1 lock 20 + 5; 2 locks
  // 30 + 15, from VIP 3.
  static std::vector<std::shared_ptr<HorseTalentLockInfo>> SampleHorseLockInfos();
  // "refreshHorseTalent" and "sureTalent" over the horse state, replacing their handlers.
  void ServeHorseTalents(GameServer& server);
  // The refresh that draws an Ultima talent (0: none); the refreshes run so far.
  void SetTalentUltimaStep(int32_t step);
  int32_t TalentRefreshCount() const;

  // Replaces the general of that name (or adds it), the player record, or a bag item's count (a
  // count below 1 removes the item).
  void SetGeneral(const NimblyWuJiang& general);
  void SetPlayer(const NimblyPlayerInfo& player);
  void SetBagItem(const std::string& itemId, int32_t count);
  void SetLimits(const Limits& limits);
  // Replaces (or adds) a bag item with all its fields (type, price, reward choices); a count below 1
  // removes it.
  void SetBagRecord(const NimblyPackageItemInfo& item);
  void SetHorses(const std::vector<NimblyHorseBase>& horses);
  void SetHorseSouls(const std::vector<NimblyHorseSoul>& souls);
  // The held count of a fodder stack (a stack at 0 stays listed).
  void SetFodder(const std::string& fodderName, int32_t count);
  // The book technique commands.
  void RegisterBookTech(GameServer& server);
  static constexpr int32_t kBookExpPerResearch = 10;
  static constexpr double kBookValueStep = 0.01;
  static constexpr int32_t kBookBreakLevels = 10;
  // The experience multiples of the next researches, used in turn from the first (the content
  // starts with 1, 1, 2).
  void SetBookCritSequence(std::vector<int32_t> multiples);
  // The aptitudes (life, physical hurt, magic hurt, crit) the re-rolls draw, in order; the re-roll
  // that awakens the horse (0: none); the re-rolls run since the draws were set (setting them
  // starts the count again).
  void SetConciseDraws(const std::vector<std::array<int32_t, 4>>& draws);
  void SetConciseAwakeStep(int32_t step);
  int32_t ConciseCount() const;
  // The status the next replies of the command carry (nothing: the rules decide again).
  void ForceStatus(const std::string& command, std::optional<int32_t> status);

  // Copies of the state.
  std::shared_ptr<NimblyWuJiang> General(const std::string& name) const;
  std::shared_ptr<NimblyPlayerInfo> Player() const;
  int32_t BagCount(const std::string& itemId) const;
  std::vector<NimblyHorseBase> Horses() const;
  std::vector<NimblyHorseSoul> HorseSouls() const;
  int32_t FodderCount(const std::string& fodderName) const;

 private:
  std::optional<int32_t> Forced(const std::string& command) const;
  // A bag item with all its fields and its held count (0 when not held).
  std::shared_ptr<NimblyPackageItemInfo> BagItem(const std::string& itemId) const;
  void RegisterHorses(GameServer& server);
  // The horse panel's feeding, break-up and equipping commands.
  void RegisterHorsePanel(GameServer& server);
  // The re-roll commands.
  void RegisterConcise(GameServer& server);
  ExclusiveWeapon* Weapon(const std::string& wuJiangName);
  // The summary and full record of a general with its fight raised.
  void RaiseFight(const std::string& name, int32_t by);
  std::shared_ptr<WuJiangBase> Summary(const std::string& name) const;

  mutable std::mutex mu_;  // guards what follows
  std::map<std::string, std::shared_ptr<NimblyWuJiang>> generals_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::map<std::string, int32_t> bag_;
  Limits limits_;
  std::map<std::string, int32_t> forced_;
  // The bag items' other fields, by id (the counts are in bag_).
  std::map<std::string, std::shared_ptr<NimblyPackageItemInfo>> records_;
  std::vector<std::shared_ptr<NimblyHorseBase>> horses_;
  std::vector<std::shared_ptr<NimblyHorseSoul>> horseSouls_;
  std::map<std::string, int32_t> fodders_;
  int32_t nextFightSoulId_ = 10000;
  std::map<std::string, std::shared_ptr<WuJiangBase>> summaries_;
  std::shared_ptr<ExclusiveForgeResp> forge_;
  int64_t forgeRestAfterForge_ = 5000;
  std::map<std::string, std::string> forcedTips_;
  std::vector<int32_t> bookCrits_ = {1, 1, 2};
  size_t nextBookCrit_ = 0;
  std::vector<std::array<int32_t, 4>> conciseDraws_;
  int32_t conciseAwakeStep_ = 0;
  int32_t conciseCount_ = 0;
  std::map<std::string, std::shared_ptr<NimblyHorseDetailPB>> pendingConcise_;
  std::vector<std::shared_ptr<HorseTalentLockInfo>> lockInfos_ = SampleHorseLockInfos();
  int32_t talentUltimaStep_ = 0;
  int32_t talentRefreshCount_ = 0;
  int32_t nextTalentResultId_ = 1;
  size_t nextTalentDraw_ = 0;
  // The outcomes not yet kept, by result id: the general's name and the outcome.
  std::map<int32_t, std::pair<std::string, std::shared_ptr<NimblyHorseTalentRefreshResult>>> pendingTalents_;

  friend struct ItemsRules;
};

}  // namespace sample
