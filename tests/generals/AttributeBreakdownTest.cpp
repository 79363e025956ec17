// The attribute breakdown of the general detail window: a general with nothing beyond its base
// values, then one source at a time, each case naming the label texts it changes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "generals/AttributeBreakdown.h"
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "support/EngineFixture.h"

namespace {

using generals_test::GeneralsWorld;
using Texts = std::map<std::string, std::string>;

// The members are public because the case table's lambdas take an AttributeBreakdownTest& and
// change it from inside the test's own class, which derives from this one. C++ does not let a
// derived class reach protected members through a reference to its base, so with protected members
// the table would not compile.
class AttributeBreakdownTest : public testing_support::EngineTest {
 public:
  // This runs many times on one fixture object, since the case loop calls it again before each
  // case. Whatever a case can change therefore has to be rebuilt here.
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
    world.General("A");
    // Assigning fresh records drops what an earlier case left. The souls, for instance, are only
    // ever appended, so without this a soul from one case would still count in the next.
    g = NimblyWuJiang();
    added = WuJiangDetailAddAttribute();
    weapons = ExclusiveWeaponsAttributeResp();
    // The name ties the general to its sources: destinies and exclusive weapons are entered for
    // "A", and a weapon entered for "B" must change nothing.
    g.name = "A";
    // Country 1 is what the country weapon case depends on: of the weapons for countries 0, 1 and
    // 2, only the middle one may count.
    g.county = 1;
    g.detail = std::make_shared<NimblyWuJiangAttrDetail>();
    // These values are the totals in kBase, so changing one means changing kBase and the totals in
    // the cases too. No crit resistance is set, hence the "0" of totalDeCritL. The damage type and
    // row are also left alone; cases set hurtType or posType to 1 for a magic or a back-row
    // general.
    g.detail->life = 1234;
    g.detail->hurt = 500;
    g.detail->normalDefense = 100;
    g.detail->magicDefense = 90;
    g.detail->hitRate = 80;
    g.detail->dodge = 70;
    g.detail->crit = 60;
    // The blocks exist but hold default values, so a case can write through the pointers at once.
    // swornTeamAddValue is not created here, because its absence is a state of its own; the case
    // that needs it makes it.
    added.zlzyAttribute = std::make_shared<NimblyZlzyAttribute>();
    added.yybgAddAtrributte = std::make_shared<YybgAddAtrributte>();
    added.prestigeInfo = std::make_shared<PrestigeInfo>();
    added.wiseSkillPassiveAdd = std::make_shared<WiseSkillPassiveAdd>();
  }
  // Takes down in the reverse order of SetUp: the world stops while the engine fixture is still
  // up.
  void TearDown() override {
    world.Stop();
    EngineTest::TearDown();
  }

  // The unit of v depends on the list the bonus is put in. For phyCritDam, 0.1 in extraAdd shows
  // as "0.1%", while 0.1 in therionBossTeamAdd is a fraction and shows as "10.0%".
  static std::shared_ptr<AttributeTeamAdd> Named(const std::string& name, float v) {
    auto a = std::make_shared<AttributeTeamAdd>();
    a->name = name;
    a->addVal = v;
    return a;
  }
  // Adds one more soul; earlier ones stay. The type decides what a and b mean, and subType picks
  // the variant. For types 7 to 10, b is a country percent, for attack when subType is 0 and for
  // defence otherwise. For type 11, b is crit resistance, and a is a life percent with subType 0
  // but rage with subType 1.
  void Soul(int32_t type, float a, float b = 0, int32_t subType = 0) {
    auto s = std::make_shared<FightSoul>();
    s->soulItem->type = type;
    s->soulItem->addVal = a;
    s->soulItem->addVal_1 = b;
    s->soulItem->subType = subType;
    g.fightSouls.push_back(s);
  }
  // The horse brings no bonus until the case sets one. Call this before writing to g.horse, as the
  // flat life and country sum cases do.
  void Horse() {
    g.horse = std::make_shared<NimblyHorseDetailPB>();
    g.horse->horseName = "horse_chitu";
  }
  // An attribute of the owner's weapon; a weapon is added for an owner without one.
  void Exclusive(const std::string& owner, const std::string& attribute, float f) {
    std::shared_ptr<ExclusiveWeapon> w;
    for (const auto& e : weapons.exclusiveWeapons)
      if (e->wuJiangName == owner) w = e;
    // Only the first attribute of an owner creates a weapon; later ones join it. Two calls for "A"
    // with hurt and maghurt thus give one weapon with both attributes, of which the damage type
    // selects one.
    if (!w) {
      w = std::make_shared<ExclusiveWeapon>();
      w->wuJiangName = owner;
      weapons.exclusiveWeapons.push_back(w);
    }
    auto item = std::make_shared<ExclusiveAttributeItem>();
    item->attributeName = attribute;
    item->formerAttribute = f;
    w->exclusiveAttributes.push_back(item);
  }

  // The result depends on more than these three arguments: destinies and legion research are read
  // from the running world. Make every change before calling this, because the breakdown is
  // computed from the state at that moment.
  generals::AttributeBreakdown Run() { return generals::NimblyComputeDetailAddVal(g, &added, &weapons); }

  GeneralsWorld world;
  NimblyWuJiang g;
  WuJiangDetailAddAttribute added;
  ExclusiveWeaponsAttributeResp weapons;
};

// What a general with nothing beyond its base values shows.
const Texts kBase = {
    {"lifeAdd", ""}, {"hurtAdd", ""}, {"critAdd", ""}, {"dodgeAdd", ""}, {"hitAdd", ""}, {"normalDefenseAdd", ""},
    {"magicDefenseAdd", ""}, {"detail_defAddVal", ""}, {"lifeAddVal", "0"}, {"hurtAddval", "0"},
    {"atkTypeDesp", "normalAddVal"}, {"book_normalhurt", "0.0%"}, {"book_skillhurt", "0.0%"},
    {"book_normalCrit", "0.0%"}, {"book_skillCrit", "0.0%"}, {"finalLifeAdd", "0.0%"}, {"nuqi", "0"},
    {"atkShu", "0.0%"}, {"defShu", "0.0%"}, {"atkWei", "0.0%"}, {"defWei", "0.0%"}, {"atkWu", "0.0%"},
    {"defWu", "0.0%"}, {"atkQun", "0.0%"}, {"defQun", "0.0%"}, {"totalLifeL", "1234"}, {"totalHurtL", "500"},
    {"totalCritL", "60"}, {"totalDeCritL", "0"}, {"totalDodgeL", "70"}, {"totalHitL", "80"},
    {"totalNormalDefenseL", "100"}, {"totalMagicDefenseL", "90"}};

TEST_F(AttributeBreakdownTest, BaseValuesOnlyFillEveryLabel) {
  const auto b = Run();
  // Walks the code's own label list, so a label added there without a base text in kBase fails
  // here. The ASSERT comes first because at() would throw on a missing key.
  for (const char* label : generals::kBreakdownLabels) {
    SCOPED_TRACE(label);
    ASSERT_TRUE(kBase.count(label));
    EXPECT_EQ(b.Text(label), kBase.at(label));
  }
  // Without any reply (and without its blocks) the general shows the same.
  const auto bare = generals::NimblyComputeDetailAddVal(g, nullptr, nullptr);
  // Two kinds of absence are covered: null pointers for both replies, and a reply that is there
  // but has none of its blocks. In both, the totals still come from the general's own detail.
  WuJiangDetailAddAttribute empty;
  const auto blockless = generals::NimblyComputeDetailAddVal(g, &empty, nullptr);
  for (const auto& [label, text] : kBase) {
    EXPECT_EQ(bare.Text(label), text) << label;
    EXPECT_EQ(blockless.Text(label), text) << label;
  }
}

TEST_F(AttributeBreakdownTest, EachSourceChangesItsLabels) {
  using Change = std::function<void(AttributeBreakdownTest&)>;
  struct Case {
    const char* name;
    Change change;
    Texts texts;  // the labels that differ from kBase
  };
  // Percentages apply to the base value only, and flat bonuses are added afterwards: 10% and 100
  // flat give 1234 + 123.4 + 100 = 1457.4, shown as 1457, not 1.1 times 1334. Totals drop their
  // fraction instead of rounding, as 5% of legion research shows: 1295.7 becomes 1295. Where a
  // source truncates its percentage, that happens before the total is formed, so soul 9 with 5.7
  // counts as 5% and gives 525.
  const std::vector<Case> cases = {
      // completed destinies: their current level's positive values
      {"a destiny", [](auto& t) { auto d = t.world.Destiny(1, "A", {"A"}); d->currentdestinyLv->hurt = 10,
                                   d->currentdestinyLv->crit = 3, d->currentdestinyLv->life = -5; },
       {{"hurtAddval", "+10%"}, {"totalHurtL", "550"}, {"critAdd", "+3"}, {"totalCritL", "63"}}},
      // fight souls: type 9 truncates its attack percent, type 2 keeps the fraction
      {"soul 9 with 5.7", [](auto& t) { t.Soul(9, 5.7f, 1.5f); }, {{"hurtAddval", "+5%"}, {"totalHurtL", "525"}, {"atkQun", "1.5%"}}},
      {"soul 9 defence variant", [](auto& t) { t.Soul(9, 1, 2, 1); }, {{"hurtAddval", "+1%"}, {"totalHurtL", "505"}, {"defQun", "2.0%"}}},
      {"soul 2 with 5.7", [](auto& t) { t.Soul(2, 5.7f); }, {{"lifeAddVal", "+5.7%"}, {"totalLifeL", "1304"}}},
      {"life percent 12.0", [](auto& t) { t.Soul(2, 12.0f); }, {{"lifeAddVal", "+12%"}, {"totalLifeL", "1382"}}},
      {"life percent 12.5", [](auto& t) { t.Soul(2, 12.5f); }, {{"lifeAddVal", "+12.5%"}, {"totalLifeL", "1388"}}},
      {"soul 11: crit resistance and rage", [](auto& t) { t.Soul(11, 2.5f, 7.9f, 1); },
       {{"detail_defAddVal", "+7"}, {"totalDeCritL", "7"}, {"nuqi", "2.5"}}},
      {"soul 11 attack variant: crit resistance and life percent truncated", [](auto& t) { t.Soul(11, 3.5f, 7.9f, 0); },
       {{"detail_defAddVal", "+7"}, {"totalDeCritL", "7"}, {"lifeAddVal", "+3%"}, {"totalLifeL", "1271"}}},
      // the other country parts of fight souls: attack when subType is 0, defence otherwise
      {"soul 7 attack variant", [](auto& t) { t.Soul(7, 3.9f, 1.5f, 0); },
       {{"dodgeAdd", "+3"}, {"totalDodgeL", "73"}, {"atkWei", "1.5%"}}},
      {"soul 7 defence variant", [](auto& t) { t.Soul(7, 3.9f, 1.5f, 1); },
       {{"dodgeAdd", "+3"}, {"totalDodgeL", "73"}, {"defWei", "1.5%"}}},
      {"soul 8 attack variant", [](auto& t) { t.Soul(8, 3.9f, 1.5f, 0); },
       {{"hitAdd", "+3"}, {"totalHitL", "83"}, {"atkShu", "1.5%"}}},
      {"soul 8 defence variant", [](auto& t) { t.Soul(8, 3.9f, 1.5f, 1); },
       {{"hitAdd", "+3"}, {"totalHitL", "83"}, {"defShu", "1.5%"}}},
      {"soul 10 attack variant", [](auto& t) { t.Soul(10, 3.9f, 1.5f, 0); },
       {{"critAdd", "+3"}, {"totalCritL", "63"}, {"atkWu", "1.5%"}}},
      {"soul 10 defence variant", [](auto& t) { t.Soul(10, 3.9f, 1.5f, 1); },
       {{"critAdd", "+3"}, {"totalCritL", "63"}, {"defWu", "1.5%"}}},
      {"soul 6 adds nothing", [](auto& t) { t.Soul(6, 50); }, {}},
      // life percent 10 of 1234 and 100 flat
      {"life percent 10 and 100 flat life", [](auto& t) { t.Soul(2, 10), t.Horse(), t.g.horse->life = 100; },
       {{"lifeAddVal", "+10%"}, {"lifeAdd", "+100"}, {"totalLifeL", "1457"}}},
      // named bonuses: the same name counts differently by source
      {"extra phyCritDam 0.1", [](auto& t) { t.added.extraAdd = {Named("phyCritDam", 0.1f)}; }, {{"book_normalCrit", "0.1%"}}},
      {"therion-boss phyCritDam 0.1", [](auto& t) { t.added.therionBossTeamAdd = {Named("phyCritDam", 0.1f)}; },
       {{"book_normalCrit", "10.0%"}}},
      {"physical: extra phyHurt and phyHurtRate count, the magic ones not",
       [](auto& t) { t.added.extraAdd = {Named("phyHurt", 50), Named("phyHurtRate", 3), Named("magHurt", 70), Named("magHurtRate", 9)}; },
       {{"hurtAdd", "+50"}, {"hurtAddval", "+3%"}, {"totalHurtL", "565"}}},
      {"magic: extra magHurt and magHurtRate count, the physical ones not",
       [](auto& t) { t.g.hurtType = 1, t.added.extraAdd = {Named("phyHurt", 50), Named("phyHurtRate", 3), Named("magHurt", 70), Named("magHurtRate", 9)}; },
       {{"hurtAdd", "+70"}, {"hurtAddval", "+9%"}, {"totalHurtL", "615"}, {"atkTypeDesp", "magiclAddVal"}}},
      {"country weapons of the general's own country only",
       [](auto& t) {
         // The hits are 10, 20 and 30 for countries 0, 1 and 2. Only country 1 matches the
         // general, so the total is 80 + 20 = 100; counting all three would give 140.
         for (int32_t country : {0, 1, 2}) {
           auto fw = std::make_shared<FactionWeaponAttr>();
           fw->country = country;
           fw->weaponFactionAdd = {Named("hit", 10.0f * static_cast<float>(country + 1))};
           t.added.factionWeaponAttr.push_back(fw);
         }
       },
       {{"hitAdd", "+20"}, {"totalHitL", "100"}}},
      {"mentor antiWei and desQun",
       [](auto& t) {
         // The names differ from the labels they feed: antiWei goes to atkWei and desQun to
         // defQun. The values are already percents, so 2 shows as "2.0%".
         t.g.mentor = std::make_shared<Mentor>();
         for (auto [n, v] : {std::pair{"antiWei", 2.0f}, std::pair{"desQun", 3.0f}}) {
           auto a = std::make_shared<AttributeItems>();
           a->name = n;
           a->value = v;
           t.g.mentor->attributes.push_back(a);
         }
       },
       {{"atkWei", "2.0%"}, {"defQun", "3.0%"}}},
      // the exclusive weapon: halves to even, attack by the general's damage type
      {"exclusive crit 2.5", [](auto& t) { t.Exclusive("A", "crit", 2.5f); }, {{"critAdd", "+2"}, {"totalCritL", "62"}}},
      {"exclusive crit 3.5", [](auto& t) { t.Exclusive("A", "crit", 3.5f); }, {{"critAdd", "+4"}, {"totalCritL", "64"}}},
      {"exclusive weapon of another general", [](auto& t) { t.Exclusive("B", "crit", 3.5f); }, {}},
      {"exclusive hurt for a physical general", [](auto& t) { t.Exclusive("A", "hurt", 30); t.Exclusive("A", "maghurt", 40); },
       {{"hurtAdd", "+30"}, {"totalHurtL", "530"}}},
      {"exclusive maghurt for a magic general",
       [](auto& t) { t.g.hurtType = 1, t.Exclusive("A", "hurt", 30), t.Exclusive("A", "maghurt", 40); },
       {{"hurtAdd", "+40"}, {"totalHurtL", "540"}, {"atkTypeDesp", "magiclAddVal"}}},
      // legion research: level 1 and up, by row
      {"legion front life at level 1", [](auto& t) { t.world.holder->wuJCache.NimblyupdateLegionTechInfo("frontlife", 1, 0.05); },
       {{"lifeAddVal", "+5%"}, {"totalLifeL", "1295"}}},
      {"legion research at level 0", [](auto& t) { t.world.holder->wuJCache.NimblyupdateLegionTechInfo("frontlife", 0, 0.05); }, {}},
      {"a back-row general ignores front research",
       [](auto& t) {
         // Both rows have crit research, so a mix-up would show: the front value is 9, the back
         // value 4, and 60 + 4 = 64 is expected. The level only has to be at least 1 and does not
         // multiply the value, since level 3 still adds 4.
         t.g.posType = 1;
         t.world.holder->wuJCache.NimblyupdateLegionTechInfo("frontcrit", 3, 9);
         t.world.holder->wuJCache.NimblyupdateLegionTechInfo("backcrit", 3, 4);
       },
       {{"critAdd", "+4"}, {"totalCritL", "64"}}},
      // the partial dodge text stays when later bonuses take the total below 1
      {"dodge +5, then -10", [](auto& t) { t.Soul(3, 5), t.added.extraAdd = {Named("dodge", -10)}; },
       {{"dodgeAdd", "+5"}, {"totalDodgeL", "65"}}},
      // the sworn team value: absent adds nothing, present adds its fractions as percents
      {"sworn team value", [](auto& t) { t.added.swornTeamAddValue = std::make_shared<SwornTeamAddValue>(),
                                          t.added.swornTeamAddValue->hurtAddValue = 0.25f, t.added.swornTeamAddValue->finalLifeAddValue = 0.125f; },
       {{"book_normalhurt", "25.0%"}, {"finalLifeAdd", "12.5%"}}},
      // country labels: trigram (double) + soul and conquest values + the horse's
      {"country sums", [](auto& t) { t.added.yybgAddAtrributte->atkShu = 1.5; t.added.zlzyAttribute->atkShu = 2; t.Soul(8, 0, 0.5f);
                                      // Four sources meet in one label: 1.5 + 2 + 0.5 + 1 = 5.0.
                                      // The soul's first value is 0, so its hit bonus leaves
                                      // hitAdd at its base text.
                                      t.Horse(); t.g.horse->atkShu = 1; },
       {{"atkShu", "5.0%"}}},
      // conquest, prestige and passive wise skills
      {"conquest, prestige and wise skills",
       [](auto& t) {
         // teamMogAtk is 99 so that counting it for this physical general would be obvious. Attack
         // gets only teamPhyAtk 20 and the wise skills' 8, which makes +28.
         auto& z = *t.added.zlzyAttribute;
         z.teamHp = 10, z.teamPhyAtk = 20, z.teamMogAtk = 99, z.teamHit = 1, z.teamDodge = 2, z.teamCrit = 3, z.defBao = 4;
         // Crit adds up over all three sources, 3 + 5 + 14 = 22, and crit resistance over two,
         // defBao 4 + defCrit 6 = 10.
         t.added.prestigeInfo->crit = 5;
         t.added.prestigeInfo->defCrit = 6;
         auto& w = *t.added.wiseSkillPassiveAdd;
         w.life = 7, w.phyHurt = 8, w.phyDef = 9, w.magDef = 11, w.hit = 12, w.dodge = 13, w.crit = 14;
       },
       {{"lifeAdd", "+17"}, {"hurtAdd", "+28"}, {"hitAdd", "+13"}, {"dodgeAdd", "+15"}, {"critAdd", "+22"},
        {"normalDefenseAdd", "+9"}, {"magicDefenseAdd", "+11"}, {"detail_defAddVal", "+10"}, {"totalLifeL", "1251"},
        {"totalHurtL", "528"}, {"totalHitL", "93"}, {"totalDodgeL", "85"}, {"totalCritL", "82"}, {"totalDeCritL", "10"},
        {"totalNormalDefenseL", "109"}, {"totalMagicDefenseL", "101"}}},
      // sworn bond properties of the record
      {"sworn properties",
       [](auto& t) {
         // Cleared first so that only the three properties below can count.
         t.g.favorInfo->swornInfo->addProperties.clear();
         // The type sets the unit. Type 0 is flat life and is truncated, 30.9 to 30; type 8 is a
         // fraction, 0.05 shown as "5.0%"; type 10 must change no label, even with 99.
         for (auto [type, v] : {std::pair{0, 30.9f}, std::pair{8, 0.05f}, std::pair{10, 99.0f}}) {
           auto p = std::make_shared<AddProperty>();
           p->type = type;
           p->addValue = v;
           t.g.favorInfo->swornInfo->addProperties.push_back(p);
         }
       },
       {{"lifeAdd", "+30"}, {"totalLifeL", "1264"}, {"book_normalCrit", "5.0%"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp once, so each pass takes that down before building
    // anew. The last SetUp is matched by the framework's own TearDown, which keeps the calls
    // paired.
    TearDown();
    SetUp();
    c.change(*this);
    const auto b = Run();
    // Every label is compared, not just those the case names, so a source that leaks into another
    // label fails too. The loop runs over kBase, so a label named in a case is checked only if
    // kBase has it as well.
    for (const auto& [label, text] : kBase) {
      auto it = c.texts.find(label);
      EXPECT_EQ(b.Text(label), it == c.texts.end() ? text : it->second) << label;
    }
  }
}

}  // namespace
