/*
 * Works out what the general detail window marks, enables and shows. NimblyLoadHint runs the
 * separate predicates over one general's full record and gathers their answers, whereas
 * NimblyLoadBtns and NimblyLoadIsHideBtn depend on the player and limits alone. Level and star
 * come from the record's detail, but souls and item counts come from the holder's caches, so an
 * answer holds only for the moment it is computed. Predicates that need the holder fetch it again
 * through Current(), which lets other views call them singly.
 */
#include "generals/WuJiangHintDots.h"

#include <limits>
#include <optional>

#include "generals/GeneralTables.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/WuJiangHint.h"
#include "net/NimblyHttpWrapper.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace generals {
namespace {

// Borrowed references, valid while the holder keeps these records; build one per call through
// Current().
struct Session {
  const NimblyHttpWrapper& h;
  const ::NimblyPlayerInfo& player;
  const ::NimblySysInfo& sys;

  bool Open(int32_t level, int32_t levelId) const { return h.IsFeatureOpen(level, levelId); }
  int32_t BagCount(const std::string& item) const {
    std::shared_ptr<NimblyPackageItemInfo> p = h.NimblyGetPackageItem(item);
    return p ? p->count : 0;
  }
  // Tests for an entry whatever its count, unlike BagCount, which gives 0 both for no entry and
  // for an entry counting 0.
  bool InBag(const std::string& item) const { return h.NimblyGetPackageItem(item) != nullptr; }
};

std::optional<Session> Current() {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->playerInfo || !h->sysInfo) return std::nullopt;
  return Session{*h, *h->playerInfo, *h->sysInfo};
}

// A record without detail reads as level 0, and likewise star 0, so comparisons still work on a
// partly filled record.
int32_t Level(const NimblyWuJiang& g) { return g.detail ? g.detail->level : 0; }
int32_t Star(const NimblyWuJiang& g) { return g.detail ? g.detail->star : 0; }
// The soul count is taken from the cached summary of the same name; a general without one has 0
// souls here.
int32_t SoulCount(const Session& s, const NimblyWuJiang& g) {
  auto summary = s.h.NimblyGetWuJiang(g.name);
  return summary ? summary->soulCount : 0;
}

// The material is in the bag with at least its needed count.
bool HeldMaterial(const Session& s, const NimblyUseMaterial* m) {
  // A null material counts as not held, so a piece lacking either material cannot be broken
  // through.
  if (!m) return false;
  auto p = s.h.NimblyGetPackageItem(m->name);
  return p && p->count >= m->needCount;
}

// The "skillbreakuplevel" level of the skill's break level; the smallest int when absent.
int32_t BreakLevelCap(const NimblySkill& skill) {
  // A skill without detail is looked up as break level 0.
  const int32_t breakLevel = skill.detail ? skill.detail->breakLevel : 0;
  return ParseInt(TableCell(NimblySkillBreakUpLevelTbl::name, std::to_string(breakLevel),
                            NimblySkillBreakUpLevelTbl::level))
      .value_or(std::numeric_limits<int32_t>::min());
}

}  // namespace

std::shared_ptr<NimblyYaoShuiItem> NimblyHasYaoShui(const YaoShuiList& yaoshuis) {
  const auto s = Current();
  if (!s) return nullptr;
  for (const auto& y : yaoshuis)
    if (y && s->BagCount(y->name) > 0) return y;
  return nullptr;
}

bool NimblyCanLevelupWuJiang(const NimblyWuJiang& g, const YaoShuiList& yaoshuis) {
  const auto s = Current();
  // The potion check needs just one held kind; which kind it is plays no part in the answer.
  if (!s || !NimblyHasYaoShui(yaoshuis)) return false;
  return s->Open(s->sys.levelupLevel, s->sys.levelupLevelId) && Level(g) < s->sys.maxWuJiangLevel &&
         Level(g) < s->player.Level;
}

bool NimblyCanStarupWuJiang(const NimblyWuJiang& g) {
  const auto s = Current();
  if (!s || !s->Open(s->sys.starupLevel, s->sys.starupLevelId)) return false;
  // With nextStarupSoul at 0, a general without a cached summary still meets the soul test, as 0
  // >= 0.
  return SoulCount(*s, g) >= g.nextStarupSoul && Star(g) < s->sys.maxWuJiangStar;
}

bool NimblyCanAwakeWuJiang(const NimblyWuJiang& g) {
  const auto s = Current();
  if (!s || !g.wujiangAwakeInfo) return false;
  const auto& a = *g.wujiangAwakeInfo;
  // First way: already awakened, with souls for the next level and room below the maximum. The
  // souls are compared with needMat's count and not looked up in the bag.
  if (a.level >= 1 && a.needMat && SoulCount(*s, g) >= a.needMat->needCount && a.level < a.Maxlevel) return true;
  // Second way: exactly star 7 with no awakening items listed. The awakening level is not
  // consulted, so this also covers level 0.
  if (Star(g) == 7 && a.curAwakeItems.empty()) return true;
  // Active items count only from awakening level 1 on.
  if (a.level < 1) return false;
  int active = 0;
  for (const auto& item : a.curAwakeItems)
    if (item && item->isActive) ++active;
  // Third way: exactly eight active items; null entries are not counted, and seven are not enough.
  return active == 8;
}

int32_t NimblyUseKillItemGetKillNum() {
  const auto s = Current();
  if (!s) return 0;
  int32_t sum = 0;
  // Bag counts are multiplied by each kind's exp: 3 of a 10-exp item and 1 of a 50-exp item add
  // 80.
  for (const auto& item : s->h.NimblygetWuJiangKillYaoShuiItems())
    if (item) sum += s->BagCount(item->name) * item->exp;
  return sum;
}

bool NimblyCanKilllevelUp(const NimblyWuJiang& g) {
  const auto s = Current();
  if (!s || !s->Open(s->sys.unlockKillLevel, s->sys.unlockKillLevelId)) return false;
  if (g.killLevel >= s->sys.maxKillLevel) return false;
  // The maximum is checked above, and a null next detail is a further stop, since there would be
  // no target to compare with.
  auto next = g.NextKillDetail(s->sys.maxKillLevel);
  if (!next) return false;
  // Kills already made may suffice alone or together with held items. With 80 kills, a target of
  // 100 and items worth 20, the second test passes at exactly 100.
  return g.killNum >= next->killNum || g.killNum + NimblyUseKillItemGetKillNum() >= next->killNum;
}

bool NimblyCanDestinyLevelUp(const NimblyWuJiang& g) {
  // A null list gives no hint, and the first destiny that can rise settles the answer.
  auto destinies = NimblyDestinyHelper::NimblyGetDestinies(g.name, true);
  if (!destinies) return false;
  for (const auto& d : *destinies)
    if (d && NimblyDestinyHelper::CanlevelUp(*d)) return true;
  return false;
}

bool CanBreakupEquip(const NimblyWuJiang& g, const NimblyEquipment* equipment, const NimblyUseMaterial* mat1,
                     const NimblyUseMaterial* mat2, int32_t neededLevel) {
  const auto s = Current();
  if (!s || !equipment || !s->Open(s->sys.weaponupLevel, s->sys.weaponupLevelId)) return false;
  // Both materials are required, each with its own count.
  if (!HeldMaterial(*s, mat1) || !HeldMaterial(*s, mat2)) return false;
  const int32_t breakLevel = equipment->detail ? equipment->detail->breakLevel : 0;
  // The piece may equal the general's break level but not exceed it: a piece at 3 passes for a
  // general at 3 and fails for one at 2.
  return breakLevel < s->sys.maxEquipStar && g.CurBreakLevel() >= breakLevel && Level(g) >= neededLevel;
}

bool CanLevelUpEquip(const NimblyWuJiang& g, const NimblyEquipment* equipment) {
  const auto s = Current();
  if (!s || !equipment || !s->Open(s->sys.equipupLevel, s->sys.equipupLevelId)) return false;
  const int32_t level = equipment->detail ? equipment->detail->level : 0;
  // Equipment stays strictly below the general's level, so a piece at level 40 on a level 40
  // general waits for the general. Missing detail counts as level 0.
  return level < Level(g) && s->player.silver >= equipment->nextLevelMoney;
}

bool CanSkillLevelup(const NimblyWuJiang& g, const NimblySkill& skill) {
  const auto s = Current();
  if (!s) return false;
  const int32_t level = skill.detail ? skill.detail->level : 0;
  // An absent cap is the smallest int, so the first comparison already refuses the skill.
  if (level >= BreakLevelCap(skill) || s->player.skillNum < 1 || level >= Level(g)) return false;
  // The price is stored on the general and not on the skill, hence the choice by type; types other
  // than 1 and 2 take autoSkill2Cost.
  const int32_t cost = skill.type == 1 ? g.activeSkillCost : skill.type == 2 ? g.autoSkill1Cost : g.autoSkill2Cost;
  return s->player.silver >= cost;
}

bool CanSkillBreakup(const NimblyWuJiang&, const NimblySkill& skill, const NimblyUseMaterial* material) {
  const auto s = Current();
  // The entry must exist, so a needed count of 0 still fails without one.
  if (!s || !material || !s->InBag(material->name)) return false;
  const int32_t level = skill.detail ? skill.detail->level : 0;
  // The level must sit exactly on the cap. With a cap of 20, level 19 is a case for
  // CanSkillLevelup and 20 for this test.
  return level == BreakLevelCap(skill) && s->BagCount(material->name) >= material->needCount;
}

bool CanSkillup(const NimblyWuJiang& g, const NimblySkill* skill, const NimblyUseMaterial* material) {
  const auto s = Current();
  if (!s || !skill || !s->Open(s->sys.skillupLevel, s->sys.skillupLevelId)) return false;
  if (g.CurBreakLevel() < CheckNeedBreakLevel(*skill)) return false;
  const int32_t level = skill->detail ? skill->detail->level : 0;
  const int32_t breakLevel = skill->detail ? skill->detail->breakLevel : 0;
  // This limit comes before both tests, so a skill at the maximum level is not offered a
  // break-through either.
  if (level >= s->sys.maxSkillLevel) return false;
  if (CanSkillLevelup(g, *skill)) return true;
  // The limit on break level is tested here and not in CanSkillBreakup, so a direct caller of that
  // function must check it separately.
  return breakLevel < s->sys.maxSkillBreakLevel && CanSkillBreakup(g, *skill, material);
}

bool NimblycanEatFightSoul(const NimblyWuJiang& g) {
  const auto s = Current();
  if (!s || !s->Open(s->sys.unlockFightSoulLevel, s->sys.unlockFightSoulLevelId)) return false;
  // Only souls with an item supply a type, while the slot test below counts the whole list.
  std::vector<int32_t> types;
  for (const auto& soul : g.fightSouls)
    if (soul && soul->soulItem) types.push_back(soul->soulItem->type);
  if (!s->h.NimblyExistCanEquipFightSoul(types)) return false;
  const size_t n = g.fightSouls.size();
  const int32_t L = s->player.Level;
  // Slots open one after another. With 3 souls the first three tests fail, the fourth (n <= 3)
  // passes if the level reaches fightSoul3Level, and 5 souls leave nothing open.
  return (n < 1 && L >= s->sys.fightSoul0Level) || (n < 2 && L >= s->sys.fightSoul1Level) ||
         (n < 3 && L >= s->sys.fightSoul2Level) || (n <= 3 && L >= s->sys.fightSoul3Level) ||
         (n < 5 && L >= s->sys.fightSoul4Level);
}

bool NimblyCanExclusiveWeapon(const NimblyWuJiang& g, const ExclusiveWeaponsAttributeResp* weapons) {
  if (!weapons) return false;
  // The first entry bearing the general's name decides, so a later one with the same name is not
  // consulted.
  for (const auto& w : weapons->exclusiveWeapons)
    if (w && w->wuJiangName == g.name) return w->weaponState == 3;
  return false;
}

bool NimblyBookCanResearch(const NimblyWuJiang& g) {
  // A book technique flagged isBreakUp is enough by itself, so this pass runs before the session
  // is needed.
  for (const auto& t : g.bookTechs)
    if (t && t->isBreakUp) return true;
  const auto s = Current();
  if (!s) return false;
  for (const auto& t : g.bookTechs) {
    if (!t) continue;
    // An inactive technique needs its book, and an active one below its maximum needs its research
    // material. Both tests ask just for a bag entry and compare no count.
    if (!t->isActive && s->InBag(NimblyBookTechTbl::GetBookName(t->techType))) return true;
    if (t->isActive && t->level < t->maxLevel && s->InBag(t->researchMat)) return true;
  }
  return false;
}

bool NimblyHorseHint(const NimblyWuJiang& g) {
  const auto s = Current();
  if (!s) return false;
  // The fight-soul settings on purpose, with the level strictly above.
  return s->player.Level > s->sys.unlockFightSoulLevel && s->h.CurrentLevelId() >= s->sys.unlockFightSoulLevelId &&
         (!g.horse || g.horse->isEmpty());
}

WuJiangHintDots NimblyLoadHint(const NimblyWuJiang& g, const YaoShuiList& yaoshuis,
                               const ExclusiveWeaponsAttributeResp* weapons) {
  WuJiangHintDots d;
  const auto s = Current();
  // Without a session the defaults go back unchanged, so the two lock marks are false as well,
  // although a closed gate would set them.
  if (!s) return d;
  d.levelup = NimblyCanLevelupWuJiang(g, yaoshuis);
  // One dot covers three pieces and two kinds of growth: break-throughs are tried first, then
  // levelling, and the first success ends the chain.
  d.weaponBreakup = CanBreakupEquip(g, g.weapon.get(), g.weaponMat1.get(), g.weaponMat2.get(), g.nextBreakWeaponLevel) ||
                    CanBreakupEquip(g, g.cloth.get(), g.clothMat1.get(), g.clothMat2.get(), g.nextBreakClothLevel) ||
                    CanBreakupEquip(g, g.accessory.get(), g.accMat1.get(), g.accMat2.get(), g.nextBreakAccLevel) ||
                    CanLevelUpEquip(g, g.weapon.get()) || CanLevelUpEquip(g, g.cloth.get()) ||
                    CanLevelUpEquip(g, g.accessory.get());
  d.skillLevelup = CanSkillup(g, g.activeSkill.get(), g.activeSkillMat.get()) ||
                   CanSkillup(g, g.autoSkill1.get(), g.autoSkill1Mat.get()) ||
                   CanSkillup(g, g.autoSkill2.get(), g.autoSkill2Mat.get());
  d.fightSoul = NimblycanEatFightSoul(g);
  d.horse = NimblyHorseHint(g);
  d.book = NimblyBookCanResearch(g);
  d.exclusiveForge = NimblyCanExclusiveWeapon(g, weapons);
  // Starring up and awakening share this dot.
  d.startup = NimblyCanStarupWuJiang(g) || NimblyCanAwakeWuJiang(g);
  d.kill = NimblyCanKilllevelUp(g);
  d.destiny = NimblyCanDestinyLevelUp(g);
  d.magicWeapon = s->Open(s->sys.unLockMagicWeaponLevel, s->sys.unLockMagicWeaponLevelId);
  // Lock marks are the negated gates. The star lock uses the same pair of settings as
  // NimblyCanStarupWuJiang, so a closed gate rules out that half of the startup dot.
  d.starUpLock = !s->Open(s->sys.starupLevel, s->sys.starupLevelId);
  d.killLock = !s->Open(s->sys.unlockKillLevel, s->sys.unlockKillLevelId);
  d.descendantBtn = s->Open(s->sys.unlockSwornLevel, s->sys.unlockSwornLevelId);
  return d;
}

WuJiangButtonStates NimblyLoadBtns() {
  WuJiangButtonStates b;
  const auto s = Current();
  if (!s) return b;
  const auto& y = s->sys;
  const int32_t L = s->player.Level;
  // The position is the only link between a state and its button, so this order must match the one
  // given beside kGrowthButtonCount.
  const bool states[kGrowthButtonCount] = {
      s->Open(y.levelupLevel, y.levelupLevelId),
      s->Open(y.starupLevel, y.starupLevelId),
      s->Open(y.equipupLevel, y.equipupLevelId),
      s->Open(y.skillupLevel, y.skillupLevelId),
      s->Open(y.unlockFightSoulLevel, y.unlockFightSoulLevelId),
      s->Open(y.unlockHorseLevel, y.unlockHorseLevelId),
      L >= y.unlockBookTechLevel,
      L >= y.unlockExclusiveForgeLevel,
      s->Open(y.unLockMagicWeaponLevel, y.unLockMagicWeaponLevelId)};
  for (int i = 0; i < kGrowthButtonCount; ++i) b.enabled[i] = states[i];
  return b;
}

WuJiangButtonVisibility NimblyLoadIsHideBtn(bool hideSubmit) {
  WuJiangButtonVisibility v;
  const auto s = Current();
  // With hideSubmit set, the six buttons stay hidden whatever the player's level.
  if (!s || hideSubmit) return v;
  const auto& y = s->sys;
  const int32_t L = s->player.Level;
  v.horseBtn = s->Open(y.unlockHorseLevel, y.unlockHorseLevelId);
  // A setting below 1 keeps the book button hidden at any level; without the second test, a
  // setting of 0 would show it to everyone.
  v.bookBtn = L >= y.unlockBookTechLevel && y.unlockBookTechLevel >= 1;
  // By level alone, whereas the enabled state in NimblyLoadBtns also asks for the stage, so the
  // button can be visible yet disabled.
  v.fightSoulBtn = L >= y.unlockFightSoulLevel;
  v.exclusiveForgeBtn = L >= y.unlockExclusiveForgeLevel;
  v.startUpbtn = s->Open(y.starupLevel, y.starupLevelId);
  v.killBtn = s->Open(y.unlockKillLevel, y.unlockKillLevelId);
  return v;
}

}  // namespace generals
