#pragma once
// The growth hints of a general summary: whether it could now be starred up, have an equipment
// piece levelled or broken through, have a skill raised or take another fight soul. Each is a pure
// test over the summary, the session holder's player, server limits (NimblySysInfo), campaign
// position and bag, and the game-data tables; it changes nothing. Without a session holder, its
// player or its limits every hint is false. They stand for WuJiangBase's read-only hint
// properties, which a record cannot compute; the session holder reaches Hint through its seam
// wuJiangHint.
//
// A gate (a level field with its stage field of NimblySysInfo, such as starupLevel with
// starupLevelId) holds when the player's level and the campaign stage reach both. "Held(item, n)":
// the bag holds an item of that id with a count of at least n.
#include <cstdint>

struct WuJiangBase;
struct NimblySkill;

namespace generals {

// False for a general not owned; otherwise CanStarUp, CanLevelUp, CanBreakUp, CanSkillUp or
// CanEquipFightSoul, tested in this order up to the first that holds.
bool Hint(const WuJiangBase& wuJiang);
// Gate starupLevel, souls for the next star, and a star below NimblySysInfo::maxWuJiangStar.
bool CanStarUp(const WuJiangBase& wuJiang);
// Gate equipupLevel, and a piece (weapon, armour, accessory) below the general's level whose next
// level the player's silver pays.
bool CanLevelUp(const WuJiangBase& wuJiang);
// Gate weaponupLevel, and a piece whose break level is below NimblySysInfo::maxEquipStar and not
// above the general's break level (so only pieces at the lowest break level), whose two materials
// of the "wujiangbreakupmat" row of the general's break level are held, and whose required general
// level is reached. A missing row or a count that is not a whole number offers nothing.
bool CanBreakUp(const WuJiangBase& wuJiang);
// Gate skillupLevel, and a skill (active, then the two automatic ones) unlocked by the general's
// break level, below NimblySysInfo::maxSkillLevel, that can either be levelled (below the
// "skillbreakuplevel" level of its break level and the general's level, a skill point left and
// the silver for it) or broken through (below NimblySysInfo::maxSkillBreakLevel, exactly at that
// level, its "wujiangskillupmat" material held). A missing or empty level cell reads as the
// smallest int, so neither passes.
bool CanSkillUp(const WuJiangBase& wuJiang);
// Gate unlockFightSoulLevel, a soul of a missing type 1 to 5 in the fight-soul bag, and a slot
// open to the player's level for the number of souls equipped (fightSoul0Level to fightSoul4Level).
bool CanEquipFightSoul(const WuJiangBase& wuJiang);
// A potion level-up: some cached potion kind is held, gate levelupLevel, and the general's level
// below both NimblySysInfo::maxWuJiangLevel and the player's level. Not part of Hint.
bool CanLevelUpWuJiang(const WuJiangBase& wuJiang);
// The general break level that unlocks the skill: NimblySysInfo::unlockSkill0 for the active
// skill (type 1), unlockSkill1 for type 2, unlockSkill2 for any other; 0 without limits.
int32_t CheckNeedBreakLevel(const NimblySkill& skill);

}  // namespace generals
