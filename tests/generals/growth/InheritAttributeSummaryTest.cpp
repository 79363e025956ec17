// The inheritance window's attribute summary over one general: the base values alone, then one
// source at a time, each case naming the values it changes (computed by hand).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "generals/growth/InheritAttributeSummary.h"
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "support/EngineFixture.h"

namespace {

using generals_test::GeneralsWorld;
using growth::InheritAttributeSources;
using growth::WuJiangAttribute;

// Holds one general and the blocks the summary reads, and compares GetWuJiangAttributeInfo with
// hand-computed values. SetUp gives the general known base values and leaves the bonus blocks
// present but empty; a case then fills one of them through the helpers, and the expected result is
// Base() with just the named values changed. The world is a third input next to g and s, because
// legion research and destinies are read from there. Base() and SetUp have to be kept in step.
class InheritAttributeSummaryTest : public testing_support::EngineTest {
 public:
  // Also called by hand between cases, so g and s are replaced with fresh objects first; otherwise
  // souls, books or weapons of one case would count in the next.
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
    world.General("A");
    g = NimblyWuJiang();
    s = InheritAttributeSources();
    // The name ties the general to weapons whose owner is "A", and county 1 to faction entries of
    // country 1.
    g.name = "A";
    g.county = 1;
    g.currentExp = 15;
    g.detail = std::make_shared<NimblyWuJiangAttrDetail>();
    auto& d = *g.detail;
    // Round base values make percentages easy to follow: 10 % of life is 100, 10 % of hurt is 50.
    d.level = 30, d.fight = 4000, d.life = 1000, d.hurt = 500, d.normalDefense = 100, d.magicDefense = 90;
    d.hitRate = 80, d.dodge = 70, d.crit = 60;
    // This level is what the summary returns as intimacy, hence the 3 in Base().
    g.favorInfo->swornInfo->curSwornLevel = 3;
    // The blocks from here on exist but hold nothing, so a case can set a field directly. The
    // first case proves that empty blocks leave the base as it is.
    g.wujiangAwakeInfo = std::make_shared<NimblyWuJiangAwakeInfo>();
    g.wuJiangAwakeTotalAttribute = std::make_shared<NimblyWujiangAwakeAttribute>();
    g.mentor = std::make_shared<Mentor>();
    g.horse = std::make_shared<NimblyHorseDetailPB>();
    s.exclusiveWeaponsResp = std::make_shared<ExclusiveWeaponsAttributeResp>();
    s.zlzyAttirbute = std::make_shared<NimblyZlzyAttribute>();
    s.yybgAddAtrributte = std::make_shared<YybgAddAtrributte>();
    s.prestigeInfo = std::make_shared<PrestigeInfo>();
    s.wiseSkillPassiveAdd = std::make_shared<WiseSkillPassiveAdd>();
  }
  void TearDown() override {
    world.Stop();
    EngineTest::TearDown();
  }

  // The summary of the general as SetUp leaves it. exp comes from currentExp, intimacy from the
  // sworn level, and defcrite starts at 0 because the attribute block is given no such value.
  static WuJiangAttribute Base() {
    WuJiangAttribute a;
    a.level = 30, a.exp = 15, a.fight = 4000, a.life = 1000, a.hurt = 500, a.normalDefense = 100;
    a.magicDefense = 90, a.hit = 80, a.dodge = 70, a.crit = 60, a.defcrite = 0, a.intimacy = 3;
    return a;
  }
  // One named bonus, as used by the training, faction and therion lists. The same name can count
  // in one list and not in another: atkPercent 0.1 from training lifts hurt from 500 to 550, while
  // from therion it changes nothing.
  static std::shared_ptr<AttributeTeamAdd> Named(const std::string& name, float v) {
    auto a = std::make_shared<AttributeTeamAdd>();
    a->name = name;
    a->addVal = v;
    return a;
  }
  // addVal_1 and subType matter in the type 11 cases. Sub-type 1 adds only the second value to
  // defcrite; sub-type 0 also takes the first as a life percentage, so 10.7 and 4.9 truncate to 10
  // % of 1000 and 4, giving life 1100 and defcrite 4.
  void Soul(int32_t type, float a, float b = 0, int32_t subType = 0) {
    auto soul = std::make_shared<FightSoul>();
    soul->soulItem->type = type;
    soul->soulItem->addVal = a;
    soul->soulItem->addVal_1 = b;
    soul->soulItem->subType = subType;
    g.fightSouls.push_back(soul);
  }
  // Takes the list as a parameter so the same helper fills the real list and the preview copy. A
  // weapon's "hurt" counts for the default hurtType and "maghurt" for type 1 but not type 2,
  // unlike the team's magDam, which does count for type 2.
  static void Weapon(ExclusiveWeaponsAttributeResp& list, const std::string& owner, const std::string& attribute, float v) {
    auto w = std::make_shared<ExclusiveWeapon>();
    w->wuJiangName = owner;
    auto item = std::make_shared<ExclusiveAttributeItem>();
    item->attributeName = attribute;
    item->formerAttribute = v;
    w->exclusiveAttributes.push_back(item);
    list.exclusiveWeapons.push_back(w);
  }
  // Each call adds an entry of its own. Two entries of country 1 with crit 5 both count, 60 + 5 +
  // 5 = 70, and the 50 of country 2 is left out.
  void Faction(int32_t country, const std::string& name, float v) {
    auto f = std::make_shared<FactionWeaponAttr>();
    f->country = country;
    f->weaponFactionAdd.push_back(Named(name, v));
    s.factionWeaponAttr.push_back(f);
  }
  // Active at level 1 unless told otherwise, so a case about the value itself needs only type and
  // number.
  void Book(const std::string& type, double v, bool active = true, int32_t level = 1) {
    auto b = std::make_shared<NimblyBookTech>();
    b->techType = type, b->addVal = v, b->isActive = active, b->level = level;
    g.bookTechs.push_back(b);
  }
  // One item in the list is enough to count as awakened, even though the item is empty. Without it
  // the awakening totals are ignored.
  void Awake() { g.wujiangAwakeInfo->curAwakeItems.push_back(std::make_shared<NimblyAwakeItemMat>()); }
  void MentorAttr(const std::string& name, float v) {
    auto a = std::make_shared<AttributeItems>();
    a->name = name, a->value = v;
    g.mentor->attributes.push_back(a);
  }
  // The type decides which value the bond raises: type 7 goes to crit, and type 2 to the hurt of a
  // general with hurtType 1.
  void Bond(int32_t type, float v) {
    auto p = std::make_shared<AddProperty>();
    p->type = type, p->addValue = v;
    g.favorInfo->swornInfo->addProperties.push_back(p);
  }

  // Leaves g and s unchanged, so all effects of a case come from its change step.
  WuJiangAttribute Run() const { return growth::GetWuJiangAttributeInfo(g, s); }

  GeneralsWorld world;
  NimblyWuJiang g;
  InheritAttributeSources s;
};

TEST_F(InheritAttributeSummaryTest, EachSourceAddsByItsRule) {
  using T = InheritAttributeSummaryTest;
  // The lambdas capture nothing and get the fixture as an argument, so the table can be built once
  // while SetUp renews the state between cases.
  struct Case {
    const char* name;
    std::function<void(T&)> change;
    // Gets a copy of Base() and sets only what should differ; values not mentioned are expected to
    // stay the same.
    std::function<void(WuJiangAttribute&)> expect;  // from Base()
  };
  // Fractions are handled by source. A soul of type 2 keeps its 12.5 %, and 999 x 1.125 = 1123.875
  // is cut to 1123. A soul of type 9 is cut first, so 5.7 becomes 5 % of 500 and hurt 525, not
  // 528. Weapon values round half to even: 2.5 adds 2 and 3.5 adds 4. Awakening life is in
  // percent, so 0.002 on 1000000 adds 20, while 0.001 is not above the threshold and adds nothing.
  const std::vector<Case> cases = {
      {"nothing beyond the base", [](T&) {}, [](auto&) {}},
      // life percent on the base, the flat life after it
      {"12.5 % of 1000", [](T& t) { t.Soul(2, 12.5f); }, [](auto& a) { a.life = 1125; }},
      {"12.5 % and a flat 50", [](T& t) { t.g.horse->horseName = "h"; t.g.horse->lifeRate = 12.5f; t.g.horse->life = 50; },
       [](auto& a) { a.life = 1175; }},
      {"12.5 % of 999 truncates", [](T& t) { t.g.detail->life = 999; t.Soul(2, 12.5f); }, [](auto& a) { a.life = 1123; }},
      {"an empty horse adds nothing", [](T& t) { t.g.horse->life = 50; t.g.horse->crit = 5; }, [](auto&) {}},
      // the weapon's hurt names by hurt type
      {"weapon hurt, physical", [](T& t) { Weapon(*t.s.exclusiveWeaponsResp, "A", "hurt", 10); }, [](auto& a) { a.hurt = 510; }},
      {"weapon hurt, magic", [](T& t) { t.g.hurtType = 1; Weapon(*t.s.exclusiveWeaponsResp, "A", "hurt", 10); }, [](auto&) {}},
      {"weapon maghurt, type 1", [](T& t) { t.g.hurtType = 1; Weapon(*t.s.exclusiveWeaponsResp, "A", "maghurt", 10); },
       [](auto& a) { a.hurt = 510; }},
      {"weapon maghurt, type 2", [](T& t) { t.g.hurtType = 2; Weapon(*t.s.exclusiveWeaponsResp, "A", "maghurt", 10); }, [](auto&) {}},
      {"team magDam, type 2", [](T& t) { t.g.hurtType = 2; t.s.weaponTrainTeamAdd.push_back(Named("magDam", 10)); },
       [](auto& a) { a.hurt = 510; }},
      {"team magDam, physical", [](T& t) { t.s.weaponTrainTeamAdd.push_back(Named("magDam", 10)); }, [](auto&) {}},
      // weapon values rounded half to even
      {"weapon crit 2.5", [](T& t) { Weapon(*t.s.exclusiveWeaponsResp, "A", "crit", 2.5f); }, [](auto& a) { a.crit = 62; }},
      {"weapon crit 3.5", [](T& t) { Weapon(*t.s.exclusiveWeaponsResp, "A", "crit", 3.5f); }, [](auto& a) { a.crit = 64; }},
      {"another general's weapon", [](T& t) { Weapon(*t.s.exclusiveWeaponsResp, "B", "crit", 9); }, [](auto&) {}},
      {"no weapon list at all", [](T& t) { t.s.exclusiveWeaponsResp = nullptr; t.s.isTempData = true;
                                           // The preview is on and holds crit 9, yet without the
                                           // real list no weapon counts at all and crit stays 60.
                                           t.s.tempExclusiveWeaponsResp = std::make_shared<ExclusiveWeaponsAttributeResp>();
                                           Weapon(*t.s.tempExclusiveWeaponsResp, "A", "crit", 9); }, [](auto&) {}},
      // the preview copy's weapon while the preview is on
      {"preview weapon", [](T& t) { Weapon(*t.s.exclusiveWeaponsResp, "A", "crit", 5);
                                    // The preview replaces the real list and is not added to it:
                                    // 60 + 9 = 69, not 74.
                                    t.s.tempExclusiveWeaponsResp = std::make_shared<ExclusiveWeaponsAttributeResp>();
                                    Weapon(*t.s.tempExclusiveWeaponsResp, "A", "crit", 9); t.s.isTempData = true; },
       [](auto& a) { a.crit = 69; }},
      {"preview copy, preview off", [](T& t) { Weapon(*t.s.exclusiveWeaponsResp, "A", "crit", 5);
                                              // The copy is filled but isTempData stays off, so
                                              // the real weapon counts: 60 + 5 = 65.
                                              t.s.tempExclusiveWeaponsResp = std::make_shared<ExclusiveWeaponsAttributeResp>();
                                              Weapon(*t.s.tempExclusiveWeaponsResp, "A", "crit", 9); },
       [](auto& a) { a.crit = 65; }},
      // legion research by row form and level
      {"backlife, back row", [](T& t) { t.g.posType = 1; t.world.holder->wuJCache.NimblyupdateLegionTechInfo("backlife", 1, 0.1); },
       [](auto& a) { a.life = 1100; }},
      {"backlife, front row", [](T& t) { t.world.holder->wuJCache.NimblyupdateLegionTechInfo("backlife", 1, 0.1); }, [](auto&) {}},
      {"backlife at level 0", [](T& t) { t.g.posType = 1; t.world.holder->wuJCache.NimblyupdateLegionTechInfo("backlife", 0, 0.1); },
       [](auto&) {}},
      {"fronthit", [](T& t) { t.world.holder->wuJCache.NimblyupdateLegionTechInfo("fronthit", 2, 7.9); }, [](auto& a) { a.hit = 87; }},
      // faction weapons of the general's country, every entry
      {"two faction entries", [](T& t) { t.Faction(1, "crit", 5); t.Faction(2, "crit", 50); t.Faction(1, "crit", 5); },
       [](auto& a) { a.crit = 70; }},
      {"faction lifePercent", [](T& t) { t.Faction(1, "lifePercent", 0.1f); }, [](auto& a) { a.life = 1100; }},
      {"training atkPercent", [](T& t) { t.s.weaponTrainTeamAdd.push_back(Named("atkPercent", 0.1f)); }, [](auto& a) { a.hurt = 550; }},
      {"therion atkPercent ignored", [](T& t) { t.s.therionBossTeamAdd.push_back(Named("atkPercent", 0.1f)); }, [](auto&) {}},
      {"therion T5 as is", [](T& t) { t.s.therionBossTeamAdd.push_back(Named("T5", 2.5f)); }, [](auto& a) { a.life = 1025; }},
      {"therion hurt ignored", [](T& t) { t.s.therionBossTeamAdd.push_back(Named("hurt", 9)); }, [](auto&) {}},
      {"names compare with case", [](T& t) { t.s.weaponTrainTeamAdd.push_back(Named("Crit", 9)); }, [](auto&) {}},
      // awakening above 0.001 only, once awakened
      {"awakening 0.001", [](T& t) { t.g.detail->life = 1000000; t.Awake(); t.g.wuJiangAwakeTotalAttribute->life = 0.001f; },
       [](auto& a) { a.life = 1000000; }},
      {"awakening 0.002", [](T& t) { t.g.detail->life = 1000000; t.Awake(); t.g.wuJiangAwakeTotalAttribute->life = 0.002f; },
       [](auto& a) { a.life = 1000020; }},
      {"awakening dodge 3.7", [](T& t) { t.Awake(); t.g.wuJiangAwakeTotalAttribute->dodge = 3.7f; }, [](auto& a) { a.dodge = 73; }},
      {"awakening not awakened", [](T& t) { t.g.wuJiangAwakeTotalAttribute->dodge = 3.7f; }, [](auto&) {}},
      // fight souls
      {"soul 11 sub-type 1", [](T& t) { t.Soul(11, 10, 4, 1); }, [](auto& a) { a.defcrite = 4; }},
      {"soul 11 sub-type 0", [](T& t) { t.Soul(11, 10.7f, 4.9f, 0); }, [](auto& a) { a.defcrite = 4; a.life = 1100; }},
      {"soul 9 truncates", [](T& t) { t.Soul(9, 5.7f); }, [](auto& a) { a.hurt = 525; }},
      {"soul 6 nothing", [](T& t) { t.Soul(6, 50); }, [](auto&) {}},
      // book techniques, bond, mentor, conquest, wise skills, prestige, yin-yang
      {"book qns", [](T& t) { t.Book("qns", 0.05); }, [](auto& a) { a.life = 1050; }},
      {"book mdxs inactive", [](T& t) { t.Book("mdxs", 9, false); }, [](auto&) {}},
      {"book yj", [](T& t) { t.Book("yj", 9.9); }, [](auto& a) { a.magicDefense = 99; }},
      {"bond type 2 for a magic general", [](T& t) { t.g.hurtType = 1; t.Bond(2, 8); }, [](auto& a) { a.hurt = 508; }},
      {"bond type 7", [](T& t) { t.Bond(7, 3); }, [](auto& a) { a.crit = 63; }},
      {"mentor phyDam", [](T& t) { t.MentorAttr("phyDam", 7); }, [](auto& a) { a.hurt = 507; }},
      {"mentor lifePercent ignored", [](T& t) { t.MentorAttr("lifePercent", 1); }, [](auto&) {}},
      {"conquest", [](T& t) { t.s.zlzyAttirbute->teamHpPercent = 10; t.s.zlzyAttirbute->teamHp = 5;
                              // 10 % of 1000 is 100, and the flat 5 follows it, giving 1105.
                              // teamMogAtk is set as well and must leave this general's hurt at
                              // 500.
                              t.s.zlzyAttirbute->teamMogAtk = 40; t.s.zlzyAttirbute->defBao = 2; },
       [](auto& a) { a.life = 1105; a.defcrite = 2; }},
      {"wise skills", [](T& t) { t.s.wiseSkillPassiveAdd->phyDef = 4; t.s.wiseSkillPassiveAdd->magHurt = 9; },
       [](auto& a) { a.normalDefense = 104; }},
      {"prestige and yin-yang", [](T& t) { t.s.prestigeInfo->crit = 1; t.s.prestigeInfo->defCrit = 2; t.s.yybgAddAtrributte->defBao = 3.9; },
       [](auto& a) { a.crit = 61; a.defcrite = 5; }},
      // the completed destinies only
      {"destiny all collected", [](T& t) { auto d = t.world.Destiny(1, "A", {"A"}); d->currentdestinyLv->hurt = 10;
                                           // Destiny hurt is a percentage, 10 % of 500 = 50, while
                                           // crit is added flat, 60 + 3. The negative life must
                                           // not lower the 1000.
                                           d->currentdestinyLv->crit = 3; d->currentdestinyLv->life = -5; },
       [](auto& a) { a.hurt = 550; a.crit = 63; }},
      {"destiny not collected", [](T& t) { auto d = t.world.Destiny(1, "A", {"A", "Z"}); d->currentdestinyLv->crit = 3; }, [](auto&) {}},
      // missing parts add nothing
      {"no favour, awakening or mentor", [](T& t) { t.g.favorInfo = nullptr; t.g.wujiangAwakeInfo = nullptr; t.g.mentor = nullptr;
                                                    // With favorInfo gone the sworn level cannot be
                                                    // read, so intimacy drops to 0; the other missing
                                                    // parts leave their values at the base.
                                                    t.g.horse = nullptr; t.g.wuJiangAwakeTotalAttribute = nullptr; },
       [](auto& a) { a.intimacy = 0; }},
      {"no window blocks", [](T& t) { t.s = InheritAttributeSources(); }, [](auto&) {}},
      {"no attribute block", [](T& t) { t.g.detail = nullptr; t.Soul(1, 5); }, [](auto& a) { a = WuJiangAttribute(); }},
  };
  // The test framework has already run SetUp for the first case, so only later cases need a fresh
  // start.
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      // The world is rebuilt too, not just g and s, because some cases put legion research or
      // destinies into it. The last case is cleaned up by the framework's own TearDown.
      TearDown();
      SetUp();
    }
    first = false;
    c.change(*this);
    WuJiangAttribute want = Base();
    c.expect(want);
    const WuJiangAttribute got = Run();
    // Compares every value by index, so a bonus that also leaks into an attribute the case does
    // not name fails here.
    for (int i = 0; i < WuJiangAttribute::kCount; ++i) EXPECT_EQ(got.At(i), want.At(i)) << "value " << i;
  }
}

}  // namespace

namespace {

// Each column has its own number and the second row uses the nineties, so a swapped column or the
// wrong row shows up as a wrong value at once.
TEST_F(InheritAttributeSummaryTest, TheInheritanceTableReadsRowOne) {
  world.Tables({{"wujianginherit", {"key", "life", "hurt", "hit", "normaldefense", "dodge", "crit", "magicdefense"},
                 {{"1", "11", "12", "13", "14", "15", "16", "17"}, {"2", "91", "92", "93", "94", "95", "96", "97"}}}});
  EXPECT_EQ(growth::WuJiangInheritTbl::GetLife(), 11);
  EXPECT_EQ(growth::WuJiangInheritTbl::GetHurt(), 12);
  EXPECT_EQ(growth::WuJiangInheritTbl::GetHit(), 13);
  EXPECT_EQ(growth::WuJiangInheritTbl::GetNormalDefense(), 14);
  EXPECT_EQ(growth::WuJiangInheritTbl::GetDodge(), 15);
  EXPECT_EQ(growth::WuJiangInheritTbl::GetCrit(), 16);
  EXPECT_EQ(growth::WuJiangInheritTbl::GetMagicDefense(), 17);
}

}  // namespace
