// The title card of drawn items on the card template of the packed sample content, over the main
// window: what each kind of item shows (count, stars, frame, soul marker, talent badge) and when
// its effect plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "generals/growth/NimblyTitleScript.h"
#include "records/Draws.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"

namespace {

class NimblyTitleScriptTest : public GrowthTest {
 protected:
  // A card made from the template under the main window, with its component.
  NimblyTitleScript* Card() {
    ObjectCache* cache = ObjectCache::instance();
    bool cached = false;
    cache->CacheAssets(false, "titlecardtest", nullptr, [&] { cached = true; }, {NimblyTitleScript::kAssetName});
    if (!StepUntil([&] { return cached; }, 300)) return nullptr;
    plat::SceneObject* o = cache->CreateObject(NimblyTitleScript::kAssetName, true, Ctrl()->CurrentWindowObject());
    return o ? o->AddComponent<NimblyTitleScript>() : nullptr;
  }
  static std::shared_ptr<NimblyLookForRespItem> Item(const std::string& name, int32_t count, int32_t star = 0) {
    auto i = std::make_shared<NimblyLookForRespItem>();
    i->name = name;
    i->count = count;
    i->star = star;
    return i;
  }
  static size_t Stars(NimblyTitleScript* c) { return c->starRoot->childCount(); }
  static bool Played(NimblyTitleScript* c) { return c->fx->IsPlaying() || c->fx->isPlayed; }
};

TEST_F(NimblyTitleScriptTest, EachKindOfItemShowsItsCardAndPlaysTheEffectWhenItShould) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    std::shared_ptr<NimblyLookForRespItem> item;
    std::string count, frame, talent;
    size_t stars;
    bool soulMarker, effect;
  };
  const Case cases[] = {
      {"a general of four stars", Item("wujiang_sample_0", 1, 4), "", NimblyStarHelper::NimblyGetHeadFrameName(0),
       "ui_com_biaozhi1", 4, false, true},
      {"30 souls of a general", Item("soul_wujiang_sample_0", 30), "30", NimblyStarHelper::NimblyGetHeadFrameName(8), "", 0,
       true, true},
      {"29 souls of a general", Item("soul_wujiang_sample_0", 29), "29", NimblyStarHelper::NimblyGetHeadFrameName(8), "", 0,
       true, false},
      {"an item of colour 3", Item("item_exp_potion", 2), "2", NimblyStarHelper::ItemFrameName(3), "", 0, false, false},
      {"an item of colour 5", Item("item_gold_seal", 1), "1", NimblyStarHelper::ItemFrameName(5), "", 0, false, true},
  };
  std::vector<NimblyTitleScript*> cards;
  for (const Case& c : cases) {
    NimblyTitleScript* card = Card();
    ASSERT_TRUE(card) << c.what;
    card->NimblyRespWuJiang(c.item);
    EXPECT_EQ(card->NimblyRespWuJiang(), c.item);
    cards.push_back(card);
  }
  // The stars, frames and effects come once their assets are there.
  ASSERT_TRUE(StepUntil([&] {
    for (size_t i = 0; i < cards.size(); ++i)
      if (Stars(cards[i]) != cases[i].stars || cards[i]->frame->spriteName() != cases[i].frame ||
          (cases[i].effect && !Played(cards[i])))
        return false;
    return true;
  }, 600));
  for (size_t i = 0; i < cards.size(); ++i) {
    const Case& c = cases[i];
    NimblyTitleScript* card = cards[i];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(card->nameLabel->text(), NimblyDropHelper::NimblyDropTitle(c.item->name));
    EXPECT_EQ(card->countLabel->text(), c.count);
    EXPECT_EQ(card->talent->spriteName(), c.talent);
    EXPECT_EQ(card->soulMarker->activeSelf(), c.soulMarker);
    EXPECT_EQ(Played(card), c.effect);
  }
  // A card bound again to another kind of item loses its stars.
  cards[0]->NimblyRespWuJiang(Item("item_exp_potion", 3));
  ASSERT_TRUE(StepUntil([&] { return Stars(cards[0]) == 0; }, 300));
  EXPECT_EQ(cards[0]->countLabel->text(), "3");
  EXPECT_EQ(cards[0]->talent->spriteName(), "");
}

}  // namespace
