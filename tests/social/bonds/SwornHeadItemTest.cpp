// The general's card of the sworn window: titles from "actor", the level of an owned general, the
// country colours, and the three preference lines with revealed and unrevealed entries.
#include <gtest/gtest.h>

#include <string>

#include "BondsFixture.h"
#include "social/bonds/SwornHeadItem.h"

namespace {

using SwornHeadItemTest = bonds_test::BondsTest;

TEST_F(SwornHeadItemTest, TheCardShowsTheTitlesTheLevelAndEachPreferenceFollowedByABlank) {
  SwornNimblyUIManager* w = OpenSworn("wujiang_sample_0");
  ASSERT_NE(w, nullptr);
  SwornHeadItem* card = w->headItem.get();
  ASSERT_NE(card, nullptr);
  auto text = [&](size_t i) { return card->labels[i].get() ? card->labels[i].get()->text() : std::string("(none)"); };
  EXPECT_EQ(text(3), "Sample general 1");
  EXPECT_EQ(text(2), "30");  // owned: its level
  EXPECT_TRUE(card->labels[2].get()->sceneObject()->activeSelf());
  EXPECT_EQ(text(8), "Jade pendant Unknown ");
  EXPECT_EQ(text(9), "Tea ");
  EXPECT_EQ(text(10), "Unknown Rice wine ");
  EXPECT_EQ(text(4), "");  // a column the row does not have
}

TEST_F(SwornHeadItemTest, CountriesTakeTheirColoursAndAnUnknownCodeNone) {
  ASSERT_TRUE(Boot());
  const struct {
    const char* code;
    const char* text;
  } cases[] = {{"0", "[42a9d9]Wei[-]"}, {"1", "[86c23d]Shu[-]"}, {"2", "[e52c2c]Wu[-]"}, {"3", "[af70ea]Qun[-]"},
               {"7", "[]country_7[-]"}};
  for (const auto& c : cases) EXPECT_EQ(SwornHeadItem::GetCountry(c.code), c.text) << c.code;
}

}  // namespace
