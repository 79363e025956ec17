// Legion research over the client's real start-up: the technology table and its fight bonus through
// the general cache and the fight formula, and the research offer row with its money test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "LegionFixture.h"
#include "generals/GeneralTables.h"
#include "generals/NimblyDestinyHelper.h"
#include "guild/legion/NimblyLegionTechResearch.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/Legion.h"
#include "records/SessionCore.h"

namespace {

using Tbl = NimblyLegionTechTbl;

// Exercises the technology table and the research offer row on a client that LegionTest has
// brought up. The fight test records the generals' figures, makes one cache update and checks the
// differences, so it does not depend on the absolute figures. The row tests build a small scene by
// hand, register its widgets by list and bind offers made by the record builders. The verdicts
// depend on state held outside the row, the player's jt and gold and the token item in the bag, so
// those are set before a verdict is asked for.
class LegionTechFightBonus : public LegionTest {};

TEST_F(LegionTechFightBonus, TheTableGivesPointsPerLevelAndEveryGeneralGainsThem) {
  ASSERT_TRUE(Ready());
  // The sample table: front life 0.5 a level, life 0; an unknown type has no row.
  const struct {
    const char* type;
    int32_t level;
    // Points are level times the row's value, with no clamp at zero: 7 * 0.5 = 3.5 and -2 * 0.5 =
    // -1.
    float points;
  } cases[] = {
      {"frontlife", 0, 0.0f}, {"frontlife", 7, 3.5f}, {"frontlife", -2, -1.0f},
      {"life", 9, 0.0f},      {"nosuch", 7, 0.0f},    {"", 7, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.level));
    EXPECT_FLOAT_EQ(Tbl::getAddFight(c.type, c.level), c.points);
  }
  EXPECT_EQ(Tbl::getTechName("frontlife"), "Front Life");
  EXPECT_TRUE(Tbl::getShowPercent("frontlife"));
  EXPECT_FALSE(Tbl::getShowPercent("hubao"));
  EXPECT_FALSE(Tbl::getShowPercent("nosuch"));
  // An unknown type falls back to frame 0 and an empty description instead of failing, so callers
  // may ask for one without checking first.
  EXPECT_EQ(Tbl::getFrame("nosuch"), 0);
  EXPECT_EQ(Tbl::getDesc("nosuch"), "");

  NimblyHttpWrapper* h = Holder();
  // With no generals the loops below would pass without checking anything.
  ASSERT_NE(h->NimblyGetAllWuJiangs().size(), 0u);
  // Front life at level 7 over what the main synchronisation's research already gives.
  ASSERT_TRUE(h->wuJiangFight);
  // The figures are stored by position. The second loop reads them back with a running index, so
  // both passes rely on the list keeping its order across the update.
  std::vector<int64_t> before;
  for (const auto& g : h->NimblyGetAllWuJiangs()) before.push_back(h->wuJiangFight(*g));
  const int64_t topBefore = h->NimblyTopFight();
  // A base fight of 10000 under a name that is no general's turns the bonus into a round figure:
  // 3.5 % of it is 350.
  const double base = NimblyDestinyHelper::FightValue("nobody", 10000, 0);

  // The last argument is the bonus as a fraction, 7 levels * 0.5 / 100 = 0.035.
  h->wuJCache.NimblyupdateLegionTechInfo("frontlife", 7, 0.035);
  // The team's share multiplies the gain by 1 + t. It is read after the update, and the expected
  // gains below use this one figure.
  const double t = NimblyDestinyHelper::RoundTeamFight(h->NimblyTeamFightSum);
  EXPECT_NEAR(NimblyDestinyHelper::FightValue("nobody", 10000, 0) - base, (t + 1.0) * 350.0, 1e-6);
  size_t i = 0;
  for (const auto& g : h->NimblyGetAllWuJiangs()) {
    SCOPED_TRACE(g->name);
    // 3.5 % of the general's base fight on top of what it had (each figure truncated once).
    const double gain = (t + 1.0) * static_cast<double>(g->fight) * 3.5 / 100.0;
    // Both figures are whole numbers, so their difference can miss the exact gain by just under 1:
    // with a gain of 3.5, 100.0 to 103.5 gives 3, while 100.6 to 104.1 gives 4. EXPECT_NEAR
    // evaluates its arguments once, so i moves one general at a time.
    EXPECT_NEAR(static_cast<double>(h->wuJiangFight(*g) - before[i++]), gain, 1.0);
  }
  // The top fight has to follow the update as well, not keep its earlier figure.
  EXPECT_GT(h->NimblyTopFight(), topBefore);
}

// ---- the research offer row ----

class LegionResearchWidgets : public LegionTest {
 protected:
  // Plain pointers into the scene under root, usable until the test destroys root.
  struct Row {
    plat::SceneObject* root = nullptr;
    NimblyLegionTechResearch* row = nullptr;
    plat::SceneObject *btn = nullptr, *tenbtn = nullptr;
  };

  // The collider sits on the button itself, the sprite and the label on children. The readers
  // below depend on this: Hit asks the button, SpriteName and Caption search its children.
  static plat::SceneObject* Button(const std::string& name, plat::SceneObject* parent) {
    plat::SceneObject* b = plat::SceneObject::Create(name, parent);
    b->AddComponent<plat::BoxCollider>();
    plat::SceneObject::Create("bg", b)->AddComponent<plat::ui::Sprite>();
    plat::SceneObject::Create("caption", b)->AddComponent<plat::ui::Label>();
    return b;
  }

  Row MakeRow() {
    Row r;
    r.root = plat::SceneObject::Create("research");
    plat::ui::WidgetLists::List labels;
    for (const char* n : {"needVal", "title", "title1"}) {
      plat::SceneObject* o = plat::SceneObject::Create(n, r.root);
      o->AddComponent<plat::ui::Label>();
      labels.emplace_back(o);
    }
    r.btn = Button("btn", r.root);
    r.tenbtn = Button("tenbtn", r.root);
    // Both lists are filled before the row component is added, so its widgets are already there
    // when it first looks for them.
    auto* lists = r.root->AddComponent<plat::ui::WidgetLists>();
    lists->Set("labels", labels);
    lists->Set("objects", {r.btn, r.tenbtn});
    r.row = r.root->AddComponent<NimblyLegionTechResearch>();
    return r;
  }

  // The token cases pass a total of -1; for those the row shows "+" where it otherwise shows the
  // count left, such as "X4".
  static std::shared_ptr<NimblyLegionResearch> Offer(int32_t type, int32_t left, int32_t total, int32_t price) {
    auto o = std::make_shared<NimblyLegionResearch>();
    o->researchType = type;
    o->leaveCount = left;
    o->totalCount = total;
    o->needVal = price;
    return o;
  }

  // Three limits decide whether a level can be researched: level must be below maxLevel and below
  // cap, the highest the legion allows now, and the legion must have reached level need.
  static std::shared_ptr<NimblyLegionTech> Tech(int32_t level, int32_t maxLevel, int32_t cap, int32_t need) {
    auto t = std::make_shared<NimblyLegionTech>();
    t->techType = "frontlife";
    t->level = level;
    t->maxLevel = maxLevel;
    t->currentLegionMaxTechLevel = cap;
    t->needLegionLevel = need;
    return t;
  }

  // Sets the count held instead of adding to it: after a case with 3 tokens, Tokens(2) leaves 2,
  // which is short of a price of 3.
  void Tokens(int32_t count) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = NimblyLegionTechTbl::Token_Key;
    item->count = count;
    Holder()->wuJCache.NimblyUpdatePackageItem(item);
  }

  static std::string SpriteName(plat::SceneObject* b) {
    return b->GetComponentInChildren<plat::ui::Sprite>(true)->spriteName();
  }
  static plat::Color Caption(plat::SceneObject* b) { return b->GetComponentInChildren<plat::ui::Label>(true)->color; }
  static bool Hit(plat::SceneObject* b) { return b->GetComponent<plat::BoxCollider>()->enabled(); }
};

// The amount held must be at least the price, so an equal amount passes. Type 0 is paid from jt, 1
// from gold and 2 from tokens; another type or a null offer is refused. An absent token item
// refuses even a price of 0, while a negative gold price passes.
TEST_F(LegionResearchWidgets, TheMoneyTestComparesEachCurrencyWithThePrice) {
  ASSERT_TRUE(Ready());
  NimblyPlayerInfo& p = *Holder()->playerInfo;
  p.jt = 50;
  p.gold = 20;
  const struct {
    const char* name;
    int32_t tokens;  // -1: the item absent
    std::shared_ptr<NimblyLegionResearch> offer;
    bool enough;
  } cases[] = {
      {"contribution equal", -1, Offer(0, 1, 5, 50), true},
      {"contribution short", -1, Offer(0, 1, 5, 51), false},
      {"gold", -1, Offer(1, 1, 5, 20), true},
      {"gold short", -1, Offer(1, 1, 5, 21), false},
      {"tokens absent", -1, Offer(2, 1, -1, 0), false},
      {"tokens held", 3, Offer(2, 1, -1, 3), true},
      {"tokens short", 2, Offer(2, 1, -1, 3), false},
      {"another currency", 3, Offer(9, 1, 5, 0), false},
      {"a negative price", -1, Offer(1, 1, 5, -4), true},
      {"no offer", -1, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bag keeps its content from case to case, so the count is set anew each time.
    Tokens(c.tokens < 0 ? 0 : c.tokens);  // a count of 0 takes the item out of the bag
    EXPECT_EQ(NimblyLegionTechResearch::NimblyGetIsMoneyEnough(c.offer), c.enough);
  }
}

TEST_F(LegionResearchWidgets, TheRowShowsTheOfferAndItsVerdict) {
  ASSERT_TRUE(Ready());
  // For contribution and gold {0} is the offer's researches left; for tokens it is the number
  // held, so 6 held with 3 left reads "tokens 6".
  formats["legiontech_researchbtn_0"] = "contribution {0}";
  formats["legiontech_researchbtn_1"] = "gold {0}";
  formats["legiontech_researchbtn_2"] = "tokens {0}";
  NimblyPlayerInfo& p = *Holder()->playerInfo;
  p.jt = 100;
  p.gold = 100;
  // One row serves all the cases, so each bind must overwrite what the previous one left,
  // including the return from disabled to enabled in the last case.
  Row r = MakeRow();
  const plat::Color grey{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
  const struct {
    const char* name;
    int32_t tokens;
    std::shared_ptr<NimblyLegionResearch> offer;
    std::shared_ptr<NimblyLegionTech> tech;
    int32_t legionLevel;
    const char *title, *title1;
    // Each refused case breaks one condition and keeps the others. At the top, for example, level
    // 10 equals maxLevel 10 while the cap is 12, and the price of 10 is covered by 100 gold.
    bool enabled;
  } cases[] = {
      {"contribution", 0, Offer(0, 4, 5, 10), Tech(2, 10, 5, 1), 3, "contribution 4", "X4", true},
      {"none left", 0, Offer(1, 0, 5, 10), Tech(2, 10, 5, 1), 3, "gold 0", "X0", false},
      {"legion too low", 0, Offer(1, 2, 5, 10), Tech(2, 10, 5, 4), 3, "gold 2", "X2", false},
      {"at the legion's cap", 0, Offer(1, 2, 5, 10), Tech(5, 10, 5, 1), 3, "gold 2", "X2", false},
      {"at the top", 0, Offer(1, 2, 5, 10), Tech(10, 10, 12, 1), 3, "gold 2", "X2", false},
      {"money short", 0, Offer(1, 2, 5, 101), Tech(2, 10, 5, 1), 3, "gold 2", "X2", false},
      {"tokens absent", 0, Offer(2, 3, -1, 1), Tech(2, 10, 5, 1), 3, "tokens 0", "+", false},
      {"tokens held", 6, Offer(2, 3, -1, 1), Tech(2, 10, 5, 1), 3, "tokens 6", "+", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tokens go in before the bind, which takes both the title and the verdict from the bag.
    Tokens(c.tokens);
    r.row->NimblyBindValue(c.offer, c.tech, c.legionLevel);
    EXPECT_EQ(r.row->title->text(), c.title);
    EXPECT_EQ(r.row->title1->text(), c.title1);
    EXPECT_EQ(r.row->needVal->text(), std::to_string(c.offer->needVal));
    EXPECT_EQ(SpriteName(r.btn), c.enabled ? "ui_com_anniu1" : "ui_com_anniu2");
    EXPECT_TRUE(Hit(r.btn));  // clickable even when it looks disabled
    // The two buttons have different disabled pictures, and the ten button also changes its
    // caption from black to grey.
    EXPECT_EQ(SpriteName(r.tenbtn), c.enabled ? "ui_com_anniu1" : "ui_com_anniu8");
    const plat::Color caption = Caption(r.tenbtn);
    EXPECT_NEAR(caption.r, c.enabled ? 0.0f : grey.r, 1e-6);
    EXPECT_NEAR(caption.g, c.enabled ? 0.0f : grey.g, 1e-6);
    EXPECT_NEAR(caption.b, c.enabled ? 0.0f : grey.b, 1e-6);
  }
  plat::Engine::Current().scene().Destroy(r.root);
}

}  // namespace
