/*
 * Decides from a general's summary whether some growth step is open to it now. The tests begin by
 * taking a Session through Current(), check their feature gate, and then compare the summary with
 * the player's silver, skill points and level or with the bag. Material needs come from table
 * cells read through HeldFromRow. Hint chains five of the tests, while CanLevelUpWuJiang stands
 * apart for potions.
 */
#include "generals/WuJiangHint.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "generals/GeneralTables.h"
#include "net/NimblyHttpWrapper.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace generals {

namespace {

// What every hint reads; absent without a holder, its player or its limits.
struct Session {
  // These are references into the holder's own records, so a Session is meant to live within one
  // call and not be stored.
  const NimblyHttpWrapper& h;
  const ::NimblyPlayerInfo& player;
  const ::NimblySysInfo& sys;

  bool Gate(int32_t level, int32_t levelId) const { return h.IsFeatureOpen(level, levelId); }
  bool Held(const std::string& item, int32_t count) const {
    std::shared_ptr<NimblyPackageItemInfo> p = h.NimblyGetPackageItem(item);
    // An item without a bag entry fails even for a count of 0, because the entry itself is
    // required.
    return p && p->count >= count;
  }
};

std::optional<Session> Current() {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->playerInfo || !h->sysInfo) return std::nullopt;
  return Session{*h, *h->playerInfo, *h->sysInfo};
}

// Held(material, count) with both read from the row's two cells; false for a missing row or count.
bool HeldFromRow(const Session& s, const char* table, const std::string& key, const char* matColumn,
                 const char* countColumn) {
  const std::optional<std::string> material = TableCell(table, key, matColumn);
  // ParseInt yields nothing for an absent or unparsable cell, which is kept apart from a parsed
  // count of 0.
  const std::optional<int32_t> count = ParseInt(TableCell(table, key, countColumn));
  return material && count && s.Held(*material, *count);
}

}  // namespace

bool CanStarUp(const WuJiangBase& g) {
  const auto s = Current();
  if (!s) return false;
  // Equality is enough for souls but not for the star: with a maximum of 7, a general at star 6
  // can pass and one at 7 cannot.
  return s->Gate(s->sys.starupLevel, s->sys.starupLevelId) && g.soulCount >= g.nextStarupSoul &&
         g.star < s->sys.maxWuJiangStar;
}

bool CanLevelUp(const WuJiangBase& g) {
  const auto s = Current();
  if (!s || !s->Gate(s->sys.equipupLevel, s->sys.equipupLevelId)) return false;
  struct Piece {
    int32_t level;
    int32_t price;
  };
  // One affordable piece is enough. Prices are compared one by one and not summed, so silver 500
  // passes with prices 900, 700 and 500 if the last piece is below the general's level.
  for (const Piece& p : {Piece{g.weaponLevel, g.weaponNextMoney}, Piece{g.armLevel, g.armNextMoney},
                         Piece{g.accLevel, g.accNextMoney}}) {
    if (p.level < g.level && s->player.silver >= p.price) return true;
  }
  return false;
}

bool CanBreakUp(const WuJiangBase& g) {
  const auto s = Current();
  if (!s || !s->Gate(s->sys.weaponupLevel, s->sys.weaponupLevelId)) return false;
  using T = NimblyBreakUpMatTbl;
  struct Piece {
    int32_t breakLevel;
    int32_t needLevel;
    const char* mat1;
    const char* mat1Count;
    const char* mat2;
    const char* mat2Count;
  };
  // The row key uses the general's break level, not the piece's, so the three pieces share one row
  // and differ in the columns they read.
  const std::string key = T::GetKey(g.name, g.breakLevel);
  for (const Piece& p : {Piece{g.weaponBreakLevel, g.nextBreakWeaponLevel, T::weaponMat1, T::weaponMat1Count,
                               T::weaponMat2, T::weaponMat2Count},
                         Piece{g.armBreakLevel, g.nextBreakClothLevel, T::armMat1, T::armMat1Count, T::armMat2,
                               T::armMat2Count},
                         Piece{g.accBreakLevel, g.nextBreakAccLevel, T::accMat1, T::accMat1Count, T::accMat2,
                               T::accMat2Count}}) {
    // The cheap comparisons come first, so table and bag lookups run just for a piece that has
    // passed its limits.
    if (p.breakLevel >= s->sys.maxEquipStar) continue;
    if (g.breakLevel < p.breakLevel) continue;
    if (g.level < p.needLevel) continue;
    if (HeldFromRow(*s, T::name, key, p.mat1, p.mat1Count) && HeldFromRow(*s, T::name, key, p.mat2, p.mat2Count))
      return true;
  }
  return false;
}

bool CanSkillUp(const WuJiangBase& g) {
  const auto s = Current();
  if (!s || !s->Gate(s->sys.skillupLevel, s->sys.skillupLevelId)) return false;
  struct Skill {
    int32_t breakLevel;
    int32_t level;
    int32_t price;
    int32_t unlock;
  };
  // The order matters: the array index also goes into the material key below, so moving an entry
  // would look up another skill's materials.
  const Skill skills[] = {{g.skill0BreakLevel, g.skill0Level, g.skill0Money, s->sys.unlockSkill0},
                          {g.skill1BreakLevel, g.skill1Level, g.skill1Money, s->sys.unlockSkill1},
                          {g.skill2BreakLevel, g.skill2Level, g.skill2Money, s->sys.unlockSkill2}};
  for (int32_t index = 0; index < 3; ++index) {
    const Skill& k = skills[index];
    // The maximum level rules out both ways of raising the skill, so a skill at that level gives
    // no hint even if its break level could still rise.
    if (g.breakLevel < k.unlock || k.level >= s->sys.maxSkillLevel) continue;
    // The fallback makes both tests below fail for an ordinary level: none is below the smallest
    // int, and none equals it.
    const int32_t threshold =
        ParseInt(TableCell(NimblySkillBreakUpLevelTbl::name, std::to_string(k.breakLevel), NimblySkillBreakUpLevelTbl::level))
            .value_or(std::numeric_limits<int32_t>::min());
    // Levelling and breaking through exclude each other. With a threshold of 20, a skill at 19 can
    // be levelled, while one at 20 needs the break-through test.
    const bool canLevel =
        k.level < threshold && k.level < g.level && s->player.skillNum > 0 && s->player.silver >= k.price;
    if (canLevel) return true;
    const bool canBreak = k.breakLevel < s->sys.maxSkillBreakLevel && k.level == threshold &&
                          HeldFromRow(*s, NimblySkillUpMatTbl::name, NimblySkillUpMatTbl::GetKey(g.name, index, k.breakLevel),
                                      NimblySkillUpMatTbl::skillMat, NimblySkillUpMatTbl::skillMatCount);
    if (canBreak) return true;
  }
  return false;
}

bool CanEquipFightSoul(const WuJiangBase& g) {
  const auto s = Current();
  if (!s || !s->Gate(s->sys.unlockFightSoulLevel, s->sys.unlockFightSoulLevelId)) return false;
  // This bag search comes before the slots are looked at, since a free slot is no use without a
  // soul of a type not yet worn.
  if (!s->h.NimblyExistCanEquipFightSoul(g.equipedSoulTypes)) return false;
  const size_t n = g.equipedSoulTypes.size();
  const int32_t level = s->player.Level;
  const int32_t slotLevels[] = {s->sys.fightSoul0Level, s->sys.fightSoul1Level, s->sys.fightSoul2Level,
                                s->sys.fightSoul3Level, s->sys.fightSoul4Level};
  // A slot counts as free when fewer souls are worn than its position. With 2 souls, slots 0 and 1
  // fail and slot 2 is the first to pass (2 < 3), if the player's level reaches its setting.
  for (size_t slot = 0; slot < 5; ++slot)
    if (n < slot + 1 && level >= slotLevels[slot]) return true;
  return false;
}

bool CanLevelUpWuJiang(const WuJiangBase& g) {
  const auto s = Current();
  if (!s) return false;
  bool potion = false;
  // One held kind settles the matter, so the search stops there; null entries are skipped.
  for (const auto& y : s->h.NimblyGetYaoShuis())
    if (y && s->Held(y->name, 1)) {
      potion = true;
      break;
    }
  // The comparison with the player's level is strict, so a general at level 30 gets no hint while
  // the player is also 30.
  return potion && s->Gate(s->sys.levelupLevel, s->sys.levelupLevelId) && g.level < s->sys.maxWuJiangLevel &&
         g.level < s->player.Level;
}

bool Hint(const WuJiangBase& g) {
  if (!g.isWuJiang) return false;
  return CanStarUp(g) || CanLevelUp(g) || CanBreakUp(g) || CanSkillUp(g) || CanEquipFightSoul(g);
}

int32_t CheckNeedBreakLevel(const NimblySkill& skill) {
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->sysInfo) return 0;
  if (skill.type == 1) return h->sysInfo->unlockSkill0;
  if (skill.type == 2) return h->sysInfo->unlockSkill1;
  return h->sysInfo->unlockSkill2;
}

}  // namespace generals
