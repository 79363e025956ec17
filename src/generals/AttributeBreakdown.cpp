/*
 * Sums what many optional sources add to one general and turns the sums into label texts. The main
 * function first adds the sources it can read field by field, then assigns the flat life and
 * attack sums, then sends the name-and-value bonuses through a rule table that picks the
 * accumulator, the scale and the attack kind. Only after that are the texts written, so they see
 * complete sums. Local flat parts for hit, dodge and crit are held back and joined just before
 * their labels. The order of these stages matters, because some steps assign instead of adding.
 */
#include "generals/AttributeBreakdown.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/NimblyDestinyHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace generals {
namespace {

// The float or double value truncated toward zero, as the int accumulators take it.
int32_t Trunc(double v) {
  // Only NaN differs from itself; it becomes 0 because casting it to an int is undefined.
  if (!(v == v)) return 0;
  // Values outside the int range are clamped for the same reason. In between, the cast drops the
  // fraction, so 2.7 gives 2 and -2.7 gives -2.
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}
// Rounded to the nearest integer, halves to the even one.
int32_t R(float v) { return Trunc(RoundHalfEven(static_cast<double>(v))); }

// This order is shared by AttributeBreakdown::country and the three value readers below: attack at
// even indexes, defence at the odd index after it. Changing it here alone would put values under
// the wrong label.
const char* const kCountryNames[8] = {"atkShu", "defShu", "atkWei", "defWei", "atkWu", "defWu", "atkQun", "defQun"};
int CountryIndex(const std::string& name) {
  for (int i = 0; i < 8; ++i)
    if (name == kCountryNames[i]) return i;
  return -1;
}

// Where a named bonus goes.
enum class To { None, FlatLife, Hit, Dodge, Crit, DeCrit, NormalDef, MagicDef, FlatAttack, PhyCritDam, MagCritDam,
                HurtVal, LifeVal, SkillHurt, NormalHurt, FinalLife, Country };
enum class Only { Any, Phys, Mag };
// A default Rule drops the bonus. The factor is applied before the value is added, 100 turning a
// fraction into percent points; country is an index into kCountryNames and is read only for
// To::Country.
struct Rule {
  To to = To::None;
  float factor = 1;
  Only only = Only::Any;
  int country = -1;
};

// The five columns of named bonuses: therion boss, country weapon and weapon training, mentor,
// magic weapon, extra.
enum class Source { Therion, FactionWeapon, Mentor, MagicWeapon, Extra };

// Maps a bonus name to its rule. The same name can mean different things in different sources, so
// the source must be passed correctly: a phyCritDam of 0.15 from Therion becomes 15 points, while
// from Extra it is added unscaled and from Mentor it is dropped.
Rule RuleFor(Source s, const std::string& n) {
  const bool T = s == Source::Therion, FW = s == Source::FactionWeapon, M = s == Source::Mentor,
             MW = s == Source::MagicWeapon, E = s == Source::Extra;
  if (n == "life") return {To::FlatLife};
  if (n == "hit") return {To::Hit};
  if (n == "dodge") return {To::Dodge};
  if (n == "crit") return {To::Crit};
  if (n == "defCrit") return {To::DeCrit};
  if (n == "phyDef") return {To::NormalDef};
  if (n == "magDef") return {To::MagicDef};
  // Therion is the one source whose plain hurt is ignored; elsewhere it counts for both attack
  // kinds.
  if (n == "hurt") return T ? Rule{} : Rule{To::FlatAttack};
  if (n == "phyDam") return (T || FW || M) ? Rule{To::FlatAttack, 1, Only::Phys} : Rule{};
  if (n == "magDam") return (T || FW || M) ? Rule{To::FlatAttack, 1, Only::Mag} : Rule{};
  if (n == "phyHurt") return (MW || E) ? Rule{To::FlatAttack, 1, Only::Phys} : Rule{};
  if (n == "magHurt") return (MW || E) ? Rule{To::FlatAttack, 1, Only::Mag} : Rule{};
  if (n == "phyCritDam") return (T || FW) ? Rule{To::PhyCritDam, 100} : E ? Rule{To::PhyCritDam} : Rule{};
  if (n == "magCritDam") return (T || FW) ? Rule{To::MagCritDam, 100} : Rule{};
  if (n == "atkPercent") return FW ? Rule{To::HurtVal, 100} : Rule{};
  if (n == "hurtPercent") return (MW || E) ? Rule{To::HurtVal, 100} : Rule{};
  if (n == "lifePercent") return (FW || MW || E) ? Rule{To::LifeVal, 100} : Rule{};
  // For the magic weapon this rate feeds critical damage, scaled by 100. For Extra it feeds the
  // attack percent unscaled, and only for a physical general.
  if (n == "phyHurtRate") return MW ? Rule{To::PhyCritDam, 100} : E ? Rule{To::HurtVal, 1, Only::Phys} : Rule{};
  if (n == "magHurtRate") return MW ? Rule{To::MagCritDam, 100} : E ? Rule{To::HurtVal, 1, Only::Mag} : Rule{};
  if (n == "skillHurtPercent") return E ? Rule{To::SkillHurt} : Rule{};
  if (n == "skillCritDam") return E ? Rule{To::MagCritDam} : Rule{};
  if (n == "finalHurtPercent") return E ? Rule{To::NormalHurt} : Rule{};
  if (n == "finalLifePercent") return E ? Rule{To::FinalLife} : Rule{};
  if (T) {
    static const To kT[] = {To::NormalHurt, To::SkillHurt, To::PhyCritDam, To::MagCritDam,
                            To::LifeVal,    To::NormalDef, To::MagicDef};
    // The size and digit checks keep the index within the seven entries; T3 gives index 2,
    // PhyCritDam.
    if (n.size() == 2 && n[0] == 'T' && n[1] >= '1' && n[1] <= '7') return {kT[n[1] - '1']};
  }
  // These two sources use the country names directly, so the index found is the slot.
  if (MW || E) {
    if (int c = CountryIndex(n); c >= 0) return {To::Country, 1, Only::Any, c};
  }
  // The mentor has its own names: an anti name goes to the attack slot 2 * i and a des name to the
  // defence slot after it. For desWei i is 1, which gives slot 3, defWei.
  if (M) {
    static const char* const kAnti[4] = {"antiShu", "antiWei", "antiWu", "antiQun"};
    static const char* const kDes[4] = {"desShu", "desWei", "desWu", "desQun"};
    for (int i = 0; i < 4; ++i) {
      if (n == kAnti[i]) return {To::Country, 1, Only::Any, 2 * i};
      if (n == kDes[i]) return {To::Country, 1, Only::Any, 2 * i + 1};
    }
  }
  // A name that no rule covers for this source is ignored silently.
  return {};
}

// Applies named bonuses to one breakdown. It holds a reference, so the breakdown must outlive it,
// and physical must match the general whose sums are being built.
struct Walk {
  AttributeBreakdown& b;
  bool physical;

  void Apply(Source s, const std::string& name, float v) {
    const Rule r = RuleFor(s, name);
    if (r.only == Only::Phys && !physical) return;
    if (r.only == Only::Mag && physical) return;
    // Scaling comes before the truncation below, so no fraction is lost early. Int targets
    // truncate each bonus on its own: two hits of 1.6 add 1 + 1 = 2, not 3.
    const float f = r.factor == 1 ? v : v * r.factor;
    switch (r.to) {
      case To::None: break;
      case To::FlatLife: b.flatLife += Trunc(f); break;
      case To::Hit: b.hitVal += Trunc(f); break;
      case To::Dodge: b.dodgeVal += Trunc(f); break;
      case To::Crit: b.critVal += Trunc(f); break;
      case To::DeCrit: b.deCritVal += Trunc(f); break;
      case To::NormalDef: b.normalDefenseVal += Trunc(f); break;
      case To::MagicDef: b.magicDefenseVal += Trunc(f); break;
      case To::FlatAttack: b.flatAttack += Trunc(f); break;
      case To::PhyCritDam: b.PhyCritDamAddVal += f; break;
      case To::MagCritDam: b.MagCritDamAddVal += f; break;
      case To::HurtVal: b.hurtVal += f; break;
      case To::LifeVal: b.lifeVal += f; break;
      case To::SkillHurt: b.skillHurtAddVal += f; break;
      case To::NormalHurt: b.normalHurtAddVal += f; break;
      case To::FinalLife: b.finalLife += f; break;
      case To::Country: b.country[r.country] += f; break;
    }
  }
  void Team(Source s, const std::vector<std::shared_ptr<AttributeTeamAdd>>& list) {
    for (const auto& e : list)
      if (e) Apply(s, e->name, e->addVal);
  }
};

// The index must be 0 to 7 and is not checked here. The array repeats the order of kCountryNames,
// as in the next two functions.
double YybgValue(const YybgAddAtrributte& y, int i) {
  const double v[8] = {y.atkShu, y.defShu, y.atkWei, y.defWei, y.atkWu, y.defWu, y.atkQun, y.defQun};
  return v[i];
}
int32_t ZlzyValue(const NimblyZlzyAttribute& z, int i) {
  const int32_t v[8] = {z.atkShu, z.defShu, z.atkWei, z.defWei, z.atkWu, z.defWu, z.atkQun, z.defQun};
  return v[i];
}
float HorseValue(const NimblyHorseDetailPB& h, int i) {
  const float v[8] = {h.atkShu, h.defShu, h.atkWei, h.defWei, h.atkWu, h.defWu, h.atkQun, h.defQun};
  return v[i];
}

// "+12%" for a whole percent, "+12.5%" otherwise, "0" for none.
std::string PercentText(float v) {
  // Values this close to zero count as none, which absorbs float noise from the summing.
  if (std::fabs(v) <= 0.001f) return "0";
  const float a = std::fabs(v);
  // The fraction is compared with a small tolerance from above only: 12.0004 prints as +12%, while
  // 12.9995 takes the one-decimal form and prints as +13.0%.
  if (a - std::trunc(a) < 0.001f) return StringFormatArgs("+{0}%", Trunc(v));
  return StringFormatArgs("+{0:F1}%", v);
}

}  // namespace

// Uses find, since operator[] would insert a missing label and cannot run on a const map. The
// reference points into this breakdown or at a static empty string, so do not keep it past the
// breakdown's life.
const std::string& AttributeBreakdown::Text(const std::string& label) const {
  static const std::string kNone;
  auto it = texts.find(label);
  return it == texts.end() ? kNone : it->second;
}

// A hurtType of 0 makes the general physical, and that choice picks the attack fields throughout.
// New sources of flat life or flat attack belong after the flat sums, and any new source must be
// added before the labels are written.
AttributeBreakdown NimblyComputeDetailAddVal(const NimblyWuJiang& g, const WuJiangDetailAddAttribute* added,
                                             const ExclusiveWeaponsAttributeResp* weapons) {
  AttributeBreakdown b;
  auto& t = b.texts;
  const bool physical = g.hurtType == 0;
  Walk walk{b, physical};

  // Clear.
  for (const char* l : {"critAdd", "lifeAdd", "dodgeAdd", "hurtAdd", "hitAdd", "normalDefenseAdd",
                        "magicDefenseAdd", "detail_defAddVal"})
    t[l] = "";
  for (const char* l : {"book_skillCrit", "book_normalCrit", "book_skillhurt", "book_normalhurt"}) t[l] = "+0";

  // Destinies.
  if (auto destinies = NimblyDestinyHelper::NimblyGetDestinies(g.name, true)) {
    for (const auto& d : *destinies) {
      if (!d || !d->currentdestinyLv) continue;
      const auto& L = *d->currentdestinyLv;
      // Only positive destiny values count; the life and hurt values are already in percent points
      // and are not scaled.
      if (L.hurt > 0) b.hurtVal += L.hurt;
      if (L.life > 0) b.lifeVal += L.life;
      if (L.crit > 0) b.critVal += L.crit;
      if (L.defCrit > 0) b.deCritVal += L.defCrit;
    }
  }

  // Fight souls.
  for (const auto& soul : g.fightSouls) {
    if (!soul || !soul->soulItem) continue;
    const auto& s = *soul->soulItem;
    const float a = s.addVal, bb = s.addVal_1;
    // Types 7 to 10 also feed a country pair with bb: 7 Wei, 8 Shu, 9 Qun, 10 Wu. A subType of 0
    // takes the attack slot, others the defence slot, so type 7 with subType 1 and bb 3 adds 3 to
    // country[3], defWei.
    const bool def = s.subType != 0;
    switch (s.type) {
      case 1: b.critVal += Trunc(a); break;
      case 2: b.lifeVal += a; break;
      case 3: b.dodgeVal += Trunc(a); break;
      case 4: b.hurtVal += a; break;
      case 5: b.hitVal += Trunc(a); break;
      case 7: b.dodgeVal += Trunc(a); b.country[def ? 3 : 2] += bb; break;
      case 8: b.hitVal += Trunc(a); b.country[def ? 1 : 0] += bb; break;
      // The percent is truncated here but not for type 4: a value of 7.8 adds 7 in this case and
      // 7.8 in that one.
      case 9: b.hurtVal += static_cast<float>(Trunc(a)); b.country[def ? 7 : 6] += bb; break;
      case 10: b.critVal += Trunc(a); b.country[def ? 5 : 4] += bb; break;
      case 11:
        // For type 11 the second value is the critical defence, and subType decides whether the
        // first one is rage or life percent.
        b.deCritVal += Trunc(bb);
        if (def) {
          b.rage += a;
        } else {
          b.lifeVal += static_cast<float>(Trunc(a));
        }
        break;
      default: break;
    }
  }

  // Legion research.
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) {
    // Research types are a row prefix followed by the attribute, so frontlife counts only for a
    // general whose posType is 0.
    const std::string side = g.posType == 0 ? "front" : "back";
    for (const auto& tech : h->wuJCache.legionInfos) {
      if (!tech || tech->level < 1) continue;
      const std::string& type = tech->type;
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (type.rfind(side, 0) != 0) continue;
      const std::string what = type.substr(side.size());
      // Life and hurt arrive as fractions and become percent points; crit, dodge and hit below use
      // the unscaled value, truncated.
      const auto percent = static_cast<float>(RoundHalfEven(tech->addVal * 100, 1));
      if (what == "life") b.lifeVal += percent;
      else if (what == "hurt") b.hurtVal += percent;
      else if (what == "crit") b.critVal += Trunc(tech->addVal);
      else if (what == "dodge") b.dodgeVal += Trunc(tech->addVal);
      else if (what == "hit") b.hitVal += Trunc(tech->addVal);
    }
  }

  // Partial dodge and hit (written again with the totals when they end above 0).
  if (b.dodgeVal > 0) t["dodgeAdd"] = StringFormatArgs("+{0}", b.dodgeVal);
  if (b.hitVal > 0) t["hitAdd"] = StringFormatArgs("+{0}", b.hitVal);

  // Horse.
  const bool hasHorse = g.horse && !g.horse->isEmpty();
  // Flat values from the horse and, later, the exclusive weapon collect in these locals until the
  // flat sums read them.
  int32_t gearLife = 0, gearAttack = 0, gearCrit = 0;
  if (hasHorse) {
    gearLife = g.horse->life;
    gearAttack = physical ? g.horse->phyHurt : g.horse->magHurt;
    gearCrit = g.horse->crit;
  }

  // Book techniques.
  for (const auto& tech : g.bookTechs) {
    // Level 0 still counts; only inactive techniques and negative levels are skipped.
    if (!tech || !tech->isActive || tech->level < 0) continue;
    // The scaled value serves the percent accumulators, while the two defence cases use the raw
    // one: 0.08 under qns adds 8 to lifeVal, and 30.9 under mdxs adds 30.
    const float v = static_cast<float>(tech->addVal) * 100;
    const std::string& k = tech->techType;
    if (k == "mdxs") b.normalDefenseVal += Trunc(tech->addVal);
    else if (k == "yj") b.magicDefenseVal += Trunc(tech->addVal);
    else if (k == "szbf") { if (std::fabs(v) > 0.001f) b.normalHurtAddVal += v; }
    else if (k == "bsessj") { if (std::fabs(v) > 0.001f) b.skillHurtAddVal += v; }
    else if (k == "tpys") { if (std::fabs(v) > 0.001f) b.PhyCritDamAddVal += v; }
    else if (k == "sllt") { if (std::fabs(v) > 0.001f) b.MagCritDamAddVal += v; }
    else if (k == "qns") b.lifeVal += v;
  }

  // Awakening.
  if (g.wujiangAwakeInfo && g.wujiangAwakeInfo->NimblyWuJiangIsAwake() && g.wuJiangAwakeTotalAttribute) {
    const auto& A = *g.wuJiangAwakeTotalAttribute;
    // Lets only values above 0.001 through, so zero and negative awakening values change nothing.
    auto counts = [](float v) { return v > 0.001f; };
    if (counts(A.life)) b.lifeVal += A.life;
    if (counts(A.hurt)) b.hurtVal += A.hurt;
    if (counts(A.normalDefense)) b.normalDefenseVal += Trunc(A.normalDefense);
    if (counts(A.magicDefense)) b.magicDefenseVal += Trunc(A.magicDefense);
    if (counts(A.hitRate)) b.hitVal += Trunc(A.hitRate);
    if (counts(A.dodge)) b.dodgeVal += Trunc(A.dodge);
    if (counts(A.crit)) b.critVal += Trunc(A.crit);
    if (counts(A.defCrit)) b.deCritVal += Trunc(A.defCrit);
  }

  // The exclusive weapon.
  int32_t exclusiveHit = 0, exclusiveDodge = 0;
  if (weapons) {
    const ExclusiveWeapon* weapon = nullptr;
    for (const auto& w : weapons->exclusiveWeapons)
      if (w && w->wuJiangName == g.name) {
        // The first weapon with the general's name wins, and later entries with that name are not
        // read. The raw pointer stays valid because the reply still owns the weapon.
        weapon = w.get();
        break;
      }
    if (weapon) {
      for (const auto& item : weapon->exclusiveAttributes) {
        if (!item) continue;
        const std::string& n = item->attributeName;
        // Flat values go through R: 1.5 and 2.5 both give 2. The hurt entry counts only for
        // hurtType 0 and maghurt only for 1, and the two critical damage entries are fractions
        // scaled by 100.
        const float f = item->formerAttribute;
        if (n == "hitRate") exclusiveHit += R(f);
        else if (n == "dodge") exclusiveDodge += R(f);
        else if (n == "life") gearLife += R(f);
        else if (n == "crit") gearCrit += R(f);
        else if (n == "hurt") { if (g.hurtType == 0) gearAttack += R(f); }
        else if (n == "maghurt") { if (g.hurtType == 1) gearAttack += R(f); }
        else if (n == "normalDefense") b.normalDefenseVal += R(f);
        else if (n == "magicDefense") b.magicDefenseVal += R(f);
        else if (n == "phyCritDam") b.PhyCritDamAddVal += f * 100;
        else if (n == "magCritDam") b.MagCritDamAddVal += f * 100;
      }
    }
  }

  // Conquest team bonuses, trigram, prestige and passive wise skills.
  static const NimblyZlzyAttribute kNoZlzy;
  // These shared constants let the references below bind to an object when a block or the whole
  // reply is absent, so the sums need no null checks.
  static const YybgAddAtrributte kNoYybg;
  static const PrestigeInfo kNoPrestige;
  static const WiseSkillPassiveAdd kNoWise;
  const auto& Z = added && added->zlzyAttribute ? *added->zlzyAttribute : kNoZlzy;
  const auto& Y = added && added->yybgAddAtrributte ? *added->yybgAddAtrributte : kNoYybg;
  const auto& P = added && added->prestigeInfo ? *added->prestigeInfo : kNoPrestige;
  const auto& W = added && added->wiseSkillPassiveAdd ? *added->wiseSkillPassiveAdd : kNoWise;
  b.deCritVal += Z.defBao;
  b.lifeVal += static_cast<float>(Z.teamHpPercent);
  b.hurtVal += static_cast<float>(physical ? Z.teamPhyAtkPercent : Z.teamMogAtkPercent);
  // Held in a local because flatAttack is assigned later and would overwrite anything added to it
  // now.
  const int32_t zAttack = physical ? Z.teamPhyAtk : Z.teamMogAtk;
  b.deCritVal += Trunc(Y.defBao);
  b.deCritVal += P.defCrit;
  const int32_t wAttack = physical ? W.phyHurt : W.magHurt;
  b.deCritVal += W.defBao;
  b.normalDefenseVal += W.phyDef;
  b.magicDefenseVal += W.magDef;
  b.hitVal += W.hit;

  // Horse rates.
  if (hasHorse) {
    const auto& H = *g.horse;
    b.lifeVal += H.lifeRate;
    b.hurtVal += physical ? H.phyHurtRate : H.magHurtRate;
    b.dodgeVal += H.dodge;
    b.hitVal += H.hit;
    b.deCritVal += H.defBao;
  }

  // The sworn team value.
  if (added && added->swornTeamAddValue) {
    // The reply gives a fraction, so 0.05 adds 5 percent points.
    b.normalHurtAddVal += added->swornTeamAddValue->hurtAddValue * 100;
    // This assigns, so it must stay ahead of the named bonuses, where finalLifePercent adds to the
    // same field.
    b.finalLife = added->swornTeamAddValue->finalLifeAddValue * 100;
  }

  // Flat sums.
  b.flatLife = Z.teamHp + gearLife + W.life;
  // Flat life and flat attack are assigned here. The bond properties and named bonuses that add to
  // them must therefore run afterwards.
  b.flatAttack = zAttack + gearAttack + wAttack;
  // These three parts wait in locals until the labels are built, while bond and named bonuses go
  // straight to the accumulators.
  int32_t flatHit = Z.teamHit + exclusiveHit;
  int32_t flatDodge = exclusiveDodge + Z.teamDodge + W.dodge;
  int32_t flatCrit = Z.teamCrit + gearCrit + P.crit + W.crit;

  // Sworn bond properties.
  if (g.favorInfo && g.favorInfo->swornInfo) {
    for (const auto& p : g.favorInfo->swornInfo->addProperties) {
      if (!p) continue;
      // The truncated value serves types 0 to 7. Types 8 and 9 read the original, because a
      // fraction such as 0.25 would truncate to 0 instead of giving 25 points.
      const int32_t v = Trunc(p->addValue);
      switch (p->type) {
        case 0: b.flatLife += v; break;
        case 1:
        case 2: b.flatAttack += v; break;
        case 3: b.normalDefenseVal += v; break;
        case 4: b.magicDefenseVal += v; break;
        case 5: b.hitVal += v; break;
        case 6: b.dodgeVal += v; break;
        case 7: b.critVal += v; break;
        case 8: b.PhyCritDamAddVal += p->addValue * 100; break;
        case 9: b.MagCritDamAddVal += p->addValue * 100; break;
        default: break;
      }
    }
  }

  // Named bonuses.
  if (added) {
    walk.Team(Source::Therion, added->therionBossTeamAdd);
    // A country weapon counts only when its country equals the general's; the weapon training
    // below uses the same rules without that test.
    for (const auto& fw : added->factionWeaponAttr)
      if (fw && fw->country == g.county) walk.Team(Source::FactionWeapon, fw->weaponFactionAdd);
    walk.Team(Source::FactionWeapon, added->weaponTrainTeamAdd);
  }
  if (g.mentor)
    for (const auto& a : g.mentor->attributes)
      if (a) walk.Apply(Source::Mentor, a->name, a->value);
  walk.Team(Source::MagicWeapon, g.magicWeapon);
  if (added) walk.Team(Source::Extra, added->extraAdd);

  // The talent skill.
  if (g.factionSkill && g.factionSkill->factionSkillTotalAdd) {
    const auto& F = *g.factionSkill->factionSkillTotalAdd;
    b.hurtVal += F.hurtPro;
    b.lifeVal += F.lifePro;
    b.deCritVal += F.defCrit;
  }

  // Country labels.
  for (int i = 0; i < 8; ++i) {
    // The sum stays local and is not written back, so the returned country array holds only fight
    // souls and named bonuses, while the text also includes these other sources. With 3 in the
    // array, 2 from Z, 1.5 from Y and 0.5 from the horse, the label reads 7.0%.
    const float sum = b.country[i] + static_cast<float>(ZlzyValue(Z, i));
    const double shown = YybgValue(Y, i) + static_cast<double>(sum) +
                         static_cast<double>(hasHorse ? HorseValue(*g.horse, i) : 0.0f);
    t[kCountryNames[i]] = StringFormatArgs("{0:F1}%", shown);
  }

  // Percent and add labels.
  t["book_normalhurt"] = StringFormatArgs("{0:F1}%", b.normalHurtAddVal);
  t["book_skillhurt"] = StringFormatArgs("{0:F1}%", b.skillHurtAddVal);
  t["book_normalCrit"] = StringFormatArgs("{0:F1}%", b.PhyCritDamAddVal);
  t["book_skillCrit"] = StringFormatArgs("{0:F1}%", b.MagCritDamAddVal);
  t["finalLifeAdd"] = StringFormatArgs("{0:F1}%", b.finalLife);
  // A label whose test fails here keeps the empty text set at the start. Critical defence is
  // tested against zero, the flat sums for being positive.
  if (b.deCritVal != 0) t["detail_defAddVal"] = StringFormatArgs("+{0}", b.deCritVal);
  if (b.flatLife > 0) t["lifeAdd"] = StringFormatArgs("+{0}", b.flatLife);
  if (b.flatAttack > 0) t["hurtAdd"] = StringFormatArgs("+{0}", b.flatAttack);
  // The held-back flat parts join here, once, so that both the labels and the totals below include
  // them.
  b.critVal += flatCrit;
  b.dodgeVal += flatDodge;
  b.hitVal += flatHit;
  const std::pair<const char*, int32_t> adds[] = {{"critAdd", b.critVal},
                                                  {"dodgeAdd", b.dodgeVal},
                                                  {"hitAdd", b.hitVal},
                                                  {"normalDefenseAdd", b.normalDefenseVal},
                                                  {"magicDefenseAdd", b.magicDefenseVal}};
  for (const auto& [label, v] : adds)
    if (v > 0) t[label] = StringFormatArgs("+{0}", v);
  t["lifeAddVal"] = PercentText(b.lifeVal);
  t["atkTypeDesp"] = SysDelegate::Localised(physical ? "normalAddVal" : "magiclAddVal");
  t["hurtAddval"] = PercentText(b.hurtVal);
  t["nuqi"] = StringFormatArgs("{0}", b.rage);

  // Totals.
  static const NimblyWuJiangAttrDetail kNoDetail;
  // Without a base record the base values come from the default object.
  const auto& D = g.detail ? *g.detail : kNoDetail;
  // The percent applies to the base value alone and is truncated before the flat parts join. With
  // base life 1000, lifeVal 12.5 and flatLife 300, the total is 125 + 300 + 1000 = 1425.
  t["totalLifeL"] = std::to_string(Trunc(b.lifeVal / 100 * static_cast<float>(D.life)) + b.flatLife + D.life);
  t["totalHurtL"] = std::to_string(Trunc(b.hurtVal / 100 * static_cast<float>(D.hurt)) + b.flatAttack + D.hurt);
  // From here on no percent is involved; each total is the accumulator plus its base value, except
  // critical defence, which has no base added.
  t["totalNormalDefenseL"] = std::to_string(b.normalDefenseVal + D.normalDefense);
  t["totalMagicDefenseL"] = std::to_string(b.magicDefenseVal + D.magicDefense);
  t["totalHitL"] = std::to_string(b.hitVal + D.hitRate);
  t["totalDodgeL"] = std::to_string(b.dodgeVal + D.dodge);
  t["totalCritL"] = std::to_string(b.critVal + D.crit);
  t["totalDeCritL"] = std::to_string(b.deCritVal);
  return b;
}

}  // namespace generals
