/*
 * Computes a general's summary by gathering bonuses from many sources into one scratch record and
 * applying them to the base attributes at the end. Each Add step takes that record plus its own
 * source and sorts what it finds into percentages, flat amounts and plain counters.
 * GetWuJiangAttributeInfo runs the steps, and WithPercent then joins base, percentage and flat
 * amount for life and hurt, while the other counters are simply added. The horse step assigns the
 * flat amounts, so its place in the sequence matters. The inherit table getters at the end are
 * separate from this computation.
 */
#include "generals/growth/InheritAttributeSummary.h"

#include <string>

#include "core/Format.h"
#include "generals/NimblyDestinyHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ResTableFullNameWrapper.h"

namespace growth {
namespace {

// Toward zero, held inside the int range; NaN gives 0.
int32_t ToInt(double v) {
  // NaN is the one value that differs from itself, so this test catches it before the range
  // checks, which it would pass through.
  if (v != v) return 0;
  // The bounds are tested before the cast because casting an out-of-range double to int is
  // undefined.
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(v);
}

// The working values of one computation.
struct Work {
  // Percentages are held in points, not fractions: 12.5 here means 12.5 percent more. Sources that
  // deliver fractions must be multiplied by 100 before they are added.
  float lifePct = 0, hurtPct = 0;
  int32_t crit = 0, defcrit = 0, dodge = 0, hit = 0, phyDef = 0, magDef = 0;
  // Flat amounts are added after the percentage has been applied, so they are never scaled by it.
  int32_t flatLife = 0, flatHurt = 0;
};

// Where a named bonus of the team lists and the mentor goes.
enum class To { None, FlatLife, FlatHurt, FlatHurtPhys, FlatHurtMag, PhyDef, MagDef, LifePct, Crit, Hit, Dodge,
                // The two targets ending in 100 take fractions and store points, so 0.25 becomes
                // 25; LifePct takes a value that is already in points.
                DefCrit, HurtPct100, LifePct100 };
// The values index NamedBonus::to, so their order must match the order of the three entries in
// each table row.
enum Column { kTherion, kTeam, kMentor };

// One row maps a bonus name to its target in each column, because the same name may count in one
// source and be ignored in another: "hurt" adds nothing from the therion list but is flat hurt
// from the other two.
struct NamedBonus {
  const char* name;
  To to[3];  // by Column
};
// The named bonuses: the therion-boss list, the faction weapon and weapon training lists, the mentor.
constexpr NamedBonus kNamedBonuses[] = {
    {"life", {To::FlatLife, To::FlatLife, To::FlatLife}},
    {"hurt", {To::None, To::FlatHurt, To::FlatHurt}},
    {"phyDam", {To::FlatHurtPhys, To::FlatHurtPhys, To::FlatHurtPhys}},
    {"magDam", {To::FlatHurtMag, To::FlatHurtMag, To::FlatHurtMag}},
    {"phyDef", {To::PhyDef, To::PhyDef, To::PhyDef}},
    {"magDef", {To::MagDef, To::MagDef, To::MagDef}},
    {"T5", {To::LifePct, To::None, To::None}},
    {"T6", {To::PhyDef, To::None, To::None}},
    {"T7", {To::MagDef, To::None, To::None}},
    {"crit", {To::Crit, To::Crit, To::Crit}},
    {"hit", {To::Hit, To::Hit, To::Hit}},
    {"dodge", {To::Dodge, To::Dodge, To::Dodge}},
    {"defCrit", {To::DefCrit, To::DefCrit, To::DefCrit}},
    {"atkPercent", {To::None, To::HurtPct100, To::None}},
    {"lifePercent", {To::None, To::LifePct100, To::None}},
};

// Looks the name up in the table, then applies the value to the target of the given column. A name
// without a row keeps To::None and adds nothing. Integer targets drop the fraction of every single
// bonus, so two bonuses of 1.5 add 2, not 3.
void AddNamed(Work& w, Column column, const std::string& name, float v, bool physical) {
  To to = To::None;
  for (const auto& row : kNamedBonuses)
    if (name == row.name) {
      to = row.to[column];
      break;
    }
  switch (to) {
    case To::None: break;
    case To::FlatLife: w.flatLife += ToInt(v); break;
    case To::FlatHurt: w.flatHurt += ToInt(v); break;
    // Damage bound to one kind counts only for generals of that kind; a physical bonus on a magic
    // general is dropped, not converted.
    case To::FlatHurtPhys: if (physical) w.flatHurt += ToInt(v); break;
    case To::FlatHurtMag: if (!physical) w.flatHurt += ToInt(v); break;
    case To::PhyDef: w.phyDef += ToInt(v); break;
    case To::MagDef: w.magDef += ToInt(v); break;
    case To::LifePct: w.lifePct += v; break;
    case To::Crit: w.crit += ToInt(v); break;
    case To::Hit: w.hit += ToInt(v); break;
    case To::Dodge: w.dodge += ToInt(v); break;
    case To::DefCrit: w.defcrit += ToInt(v); break;
    case To::HurtPct100: w.hurtPct += v * 100; break;
    case To::LifePct100: w.lifePct += v * 100; break;
  }
}

void AddTeamList(Work& w, Column column, const std::vector<std::shared_ptr<AttributeTeamAdd>>& list, bool physical) {
  for (const auto& e : list)
    if (e) AddNamed(w, column, e->name, e->addVal, physical);
}

// Sorts each equipped soul by its type number; empty slots and types without a case add nothing.
// Types 4 and 9 both raise the hurt percentage, but 9 drops the fraction first: 7.5 adds 7.5 under
// type 4 and 7 under type 9.
void AddFightSouls(Work& w, const NimblyWuJiang& g) {
  for (const auto& slot : g.fightSouls) {
    if (!slot || !slot->soulItem) continue;
    const FightSoulItem& s = *slot->soulItem;
    const float v = s.addVal;
    switch (s.type) {
      case 1: case 10: w.crit += ToInt(v); break;
      case 2: w.lifePct += v; break;
      case 3: case 7: w.dodge += ToInt(v); break;
      case 4: w.hurtPct += v; break;
      case 5: case 8: w.hit += ToInt(v); break;
      case 9: w.hurtPct += static_cast<float>(ToInt(v)); break;
      // This type carries two values: addVal_1 goes to defcrit whatever the subtype, while addVal
      // counts as a life percentage for subtype 0 alone.
      case 11:
        w.defcrit += ToInt(s.addVal_1);
        if (s.subType == 0) w.lifePct += static_cast<float>(ToInt(v));
        break;
      default: break;
    }
  }
}

// A tech's type is a row prefix followed by the attribute, and only techs for the general's own
// row count. With posType 0, "frontlife" passes the prefix test and leaves "life", while
// "backlife" is skipped.
void AddLegionTechs(Work& w, const NimblyWuJiang& g) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) return;
  const std::string side = g.posType == 0 ? "front" : "back";
  for (const auto& tech : holder->NimblycheckLegionTechInfoList()) {
    // The prefix test also guards the substr below: a type shorter than the prefix cannot match,
    // so the start position is never past the end.
    if (!tech || tech->level < 1 || tech->type.compare(0, side.size(), side) != 0) continue;
    const std::string what = tech->type.substr(side.size());
    const double v = tech->addVal;
    // Life and hurt arrive as fractions and are turned into points, while crit, dodge and hit are
    // taken as whole amounts.
    if (what == "life") w.lifePct += static_cast<float>(RoundHalfEven(v * 100, 1));
    else if (what == "hurt") w.hurtPct += static_cast<float>(RoundHalfEven(v * 100, 1));
    else if (what == "crit") w.crit += ToInt(v);
    else if (what == "dodge") w.dodge += ToInt(v);
    else if (what == "hit") w.hit += ToInt(v);
  }
}

// Adds the horse's values, choosing the physical or magic hurt pair by the general's damage kind.
void AddHorse(Work& w, const NimblyWuJiang& g, bool physical) {
  if (!g.horse || g.horse->isEmpty()) return;
  const NimblyHorseDetailPB& h = *g.horse;
  // The flat amounts are assigned, not added, so this step has to run before any other that fills
  // flatLife or flatHurt. The destiny, fight-soul and legion steps ahead of it touch only
  // percentages and counters; moving a flat source ahead of it would lose that source's amount.
  w.flatLife = h.life;
  w.flatHurt = physical ? h.phyHurt : h.magHurt;
  w.crit += h.crit;
  w.lifePct += h.lifeRate;
  w.hurtPct += physical ? h.phyHurtRate : h.magHurtRate;
  w.dodge += h.dodge;
  w.hit += h.hit;
  w.defcrit += h.defBao;
}

void AddBookTechs(Work& w, const NimblyWuJiang& g) {
  for (const auto& tech : g.bookTechs) {
    // Level 0 still counts as long as the tech is active; only negative levels are skipped.
    if (!tech || !tech->isActive || tech->level < 0) continue;
    if (tech->techType == "qns") w.lifePct += static_cast<float>(tech->addVal) * 100;
    else if (tech->techType == "mdxs") w.phyDef += ToInt(tech->addVal);
    else if (tech->techType == "yj") w.magDef += ToInt(tech->addVal);
  }
}

// Needs both a non-empty list of current awakening items and the total block; the totals alone add
// nothing.
void AddAwakening(Work& w, const NimblyWuJiang& g) {
  if (!g.wujiangAwakeInfo || g.wujiangAwakeInfo->curAwakeItems.empty() || !g.wuJiangAwakeTotalAttribute) return;
  const NimblyWujiangAwakeAttribute& a = *g.wuJiangAwakeTotalAttribute;
  // Values at or below this floor, negative ones included, are ignored. An integer target can
  // still receive 0 from a value above it, since 0.5 passes the test and is then truncated.
  constexpr float kFloor = 0.001f;
  if (a.life > kFloor) w.lifePct += a.life;
  if (a.hurt > kFloor) w.hurtPct += a.hurt;
  if (a.normalDefense > kFloor) w.phyDef += ToInt(a.normalDefense);
  if (a.magicDefense > kFloor) w.magDef += ToInt(a.magicDefense);
  if (a.hitRate > kFloor) w.hit += ToInt(a.hitRate);
  if (a.dodge > kFloor) w.dodge += ToInt(a.dodge);
  if (a.crit > kFloor) w.crit += ToInt(a.crit);
  if (a.defCrit > kFloor) w.defcrit += ToInt(a.defCrit);
}

// Finds the first weapon entry bearing the general's name and adds its attributes. The regular
// response must be present even when the preview copy is the one that is read.
void AddExclusiveWeapon(Work& w, const NimblyWuJiang& g, const InheritAttributeSources& s) {
  if (!s.exclusiveWeaponsResp) return;
  const ExclusiveWeaponsAttributeResp* list = s.isTempData ? s.tempExclusiveWeaponsResp.get() : s.exclusiveWeaponsResp.get();
  if (!list) return;
  const ExclusiveWeapon* weapon = nullptr;
  for (const auto& e : list->exclusiveWeapons)
    if (e && e->wuJiangName == g.name) {
      weapon = e.get();
      break;
    }
  if (!weapon) return;
  for (const auto& attr : weapon->exclusiveAttributes) {
    if (!attr) continue;
    // Rounding comes before ToInt, which on its own would merely cut the fraction off.
    const int32_t v = ToInt(RoundHalfEven(static_cast<double>(attr->formerAttribute)));
    const std::string& n = attr->attributeName;
    if (n == "life") w.flatLife += v;
    else if (n == "hurt") { if (g.hurtType == 0) w.flatHurt += v; }
    else if (n == "maghurt") { if (g.hurtType == 1) w.flatHurt += v; }
    else if (n == "crit") w.crit += v;
    else if (n == "dodge") w.dodge += v;
    else if (n == "hitRate") w.hit += v;
  }
}

void AddConquest(Work& w, const NimblyZlzyAttribute* z, bool physical) {
  if (!z) return;
  w.defcrit += z->defBao;
  w.flatLife += z->teamHp;
  // The percent fields are already in points and are therefore not multiplied by 100.
  w.lifePct += static_cast<float>(z->teamHpPercent);
  w.dodge += z->teamDodge;
  w.hit += z->teamHit;
  w.crit += z->teamCrit;
  w.flatHurt += physical ? z->teamPhyAtk : z->teamMogAtk;
  w.hurtPct += static_cast<float>(physical ? z->teamPhyAtkPercent : z->teamMogAtkPercent);
}

void AddWiseSkills(Work& w, const WiseSkillPassiveAdd* p, bool physical) {
  if (!p) return;
  w.flatLife += p->life;
  w.flatHurt += physical ? p->phyHurt : p->magHurt;
  w.defcrit += p->defBao;
  w.phyDef += p->phyDef;
  w.magDef += p->magDef;
  w.hit += p->hit;
  w.dodge += p->dodge;
  w.crit += p->crit;
}

// Maps the numeric property types of the sworn bond to targets. Types 1 and 2 both raise flat hurt
// without regard to the general's damage kind, and unknown types are ignored.
void AddBond(Work& w, const AfterSwornInfo* sworn) {
  if (!sworn) return;
  for (const auto& p : sworn->addProperties) {
    if (!p) continue;
    const int32_t v = ToInt(p->addValue);
    switch (p->type) {
      case 0: w.flatLife += v; break;
      case 1: case 2: w.flatHurt += v; break;
      case 3: w.phyDef += v; break;
      case 4: w.magDef += v; break;
      case 5: w.hit += v; break;
      case 6: w.dodge += v; break;
      case 7: w.crit += v; break;
      default: break;
    }
  }
}

// flat + trunc(base × (percent / 100 + 1)), in single precision.
int32_t WithPercent(int32_t flat, int32_t base, float percent) {
  // For base 999, percent 50 and flat 10 the product is 1498.5, cut to 1498, and the result is
  // 1508. Single precision holds whole numbers exactly only up to 16777216, so larger bases may
  // come out slightly rounded.
  const float scaled = static_cast<float>(base) * (percent / 100.0f + 1.0f);
  // The sum is formed in double so that it cannot overflow before ToInt clamps it.
  return ToInt(static_cast<double>(flat) + static_cast<double>(ToInt(scaled)));
}

}  // namespace

// Casting const away is harmless to the summary, since the other overload writes only to its
// fallback value and this one returns a copy.
int32_t WuJiangAttribute::At(int index) const { return const_cast<WuJiangAttribute*>(this)->At(index); }

int32_t& WuJiangAttribute::At(int index) {
  // The order must follow the field order in the header, because callers address the values by
  // position.
  int32_t* const values[kCount] = {&level, &exp, &fight, &life, &hurt, &normalDefense, &magicDefense,
                                   &hit,   &dodge, &crit, &defcrite, &intimacy};
  static int32_t outside = 0;
  // A bad index yields a shared fallback reset to 0 on each such call, so a value written through
  // an earlier bad index is not read back here.
  if (index < 0 || index >= kCount) return outside = 0;
  return *values[index];
}

// Collects every source into one Work, then fills the result from the base block. Apart from the
// horse step, which must precede the flat sources, the steps only add.
WuJiangAttribute GetWuJiangAttributeInfo(const NimblyWuJiang& g, const InheritAttributeSources& s) {
  WuJiangAttribute r;
  if (!g.detail) {
    plat::EngineLog::Warning("inheritance summary: " + g.name + " has no attribute block");
    return r;
  }
  const NimblyWuJiangAttrDetail& d = *g.detail;
  const bool physical = g.hurtType == 0;
  const AfterSwornInfo* sworn = g.favorInfo ? g.favorInfo->swornInfo.get() : nullptr;
  Work w;

  if (auto destinies = NimblyDestinyHelper::NimblyGetDestinies(g.name, true)) {
    for (const auto& destiny : *destinies) {
      if (!destiny || !destiny->currentdestinyLv) continue;
      const NimblyDestinyLvItem& lv = *destiny->currentdestinyLv;
      // Only positive destiny values count; zero or negative ones leave the totals alone.
      if (lv.hurt > 0) w.hurtPct += static_cast<float>(lv.hurt);
      if (lv.life > 0) w.lifePct += static_cast<float>(lv.life);
      if (lv.crit > 0) w.crit += lv.crit;
      if (lv.defCrit > 0) w.defcrit += lv.defCrit;
    }
  }
  AddFightSouls(w, g);
  AddLegionTechs(w, g);
  AddHorse(w, g, physical);
  AddBookTechs(w, g);
  AddAwakening(w, g);
  AddExclusiveWeapon(w, g, s);
  AddConquest(w, s.zlzyAttirbute.get(), physical);
  if (s.yybgAddAtrributte) w.defcrit += ToInt(s.yybgAddAtrributte->defBao);
  AddTeamList(w, kTherion, s.therionBossTeamAdd, physical);
  // A faction's weapon list applies only to generals of the same country, and several matching
  // entries would all be added.
  for (const auto& country : s.factionWeaponAttr)
    if (country && country->country == g.county) AddTeamList(w, kTeam, country->weaponFactionAdd, physical);
  AddTeamList(w, kTeam, s.weaponTrainTeamAdd, physical);
  if (s.prestigeInfo) {
    w.crit += s.prestigeInfo->crit;
    w.defcrit += s.prestigeInfo->defCrit;
  }
  AddWiseSkills(w, s.wiseSkillPassiveAdd.get(), physical);
  AddBond(w, sworn);
  if (g.mentor)
    for (const auto& a : g.mentor->attributes)
      if (a) AddNamed(w, kMentor, a->name, a->value, physical);

  r.level = d.level;
  r.exp = g.currentExp;
  r.fight = d.fight;
  // Intimacy is the current sworn level, or 0 for a general without a bond record.
  r.intimacy = sworn ? sworn->curSwornLevel : 0;
  r.life = WithPercent(w.flatLife, d.life, w.lifePct);
  r.hurt = WithPercent(w.flatHurt, d.hurt, w.hurtPct);
  r.normalDefense = d.normalDefense + w.phyDef;
  r.magicDefense = d.magicDefense + w.magDef;
  r.hit = d.hitRate + w.hit;
  r.dodge = d.dodge + w.dodge;
  r.crit = d.crit + w.crit;
  // Unlike the other values, this one takes nothing from the base block: it is the sum of the
  // bonuses alone.
  r.defcrite = w.defcrit;
  return r;
}

namespace {
int32_t InheritCell(const char* column) { return ResTableFullNameWrapper::GetIntItem(WuJiangInheritTbl::tblName, "1", column); }
}  // namespace

int32_t WuJiangInheritTbl::GetLife() { return InheritCell("life"); }
int32_t WuJiangInheritTbl::GetHurt() { return InheritCell("hurt"); }
int32_t WuJiangInheritTbl::GetHit() { return InheritCell("hit"); }
// Column names are all lower case, unlike the summary's field names.
int32_t WuJiangInheritTbl::GetNormalDefense() { return InheritCell("normaldefense"); }
int32_t WuJiangInheritTbl::GetDodge() { return InheritCell("dodge"); }
int32_t WuJiangInheritTbl::GetCrit() { return InheritCell("crit"); }
int32_t WuJiangInheritTbl::GetMagicDefense() { return InheritCell("magicdefense"); }

}  // namespace growth
