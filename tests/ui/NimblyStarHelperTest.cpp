// The star, frame and colour helpers over the packed sample content: star rows of a kind made from
// the star templates on first use (the permanent group "star"), rows of a template moving, freeing
// and adding stars, the clearing of a parent, frames bound through the atlas manager with the
// sample atlases, the break-level colours, the level text and the release of the star group.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/SysDelegate.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyStarHelper.h"

namespace {

using H = NimblyStarHelper;

// Runs the static star helper against a parent that already holds one child that is no star. The
// helper keeps its templates in a static state, and star assets and atlases arrive over several
// frames, so the tests start from an empty state, call the helper, step until the result shows and
// then read the children back through Named, Xs and SpriteOf.
class NimblyStarHelperTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The state is static and outlives a test, so templates remembered from an earlier one are
    // forgotten before any row is asked for.
    H::state() = H::State();
    atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    parent = plat::SceneObject::Create("stars");
    other = plat::SceneObject::Create("label", parent);
  }
  void TearDown() override {
    // The template references are dropped before the base class takes its own parts down.
    H::state() = H::State();
    UiTest::TearDown();
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 300) {
    // The predicate is tested before each step and once more at the end, so a condition that
    // already holds costs no frame and one that comes true on the last frame still counts.
    for (int i = 0; i < maxFrames && !pred(); ++i) Step();
    return pred();
  }
  std::vector<plat::SceneObject*> Named(const std::string& name) const {
    std::vector<plat::SceneObject*> out;
    for (size_t i = 0; i < parent->childCount(); ++i) {
      plat::SceneObject* c = parent->GetChild(i);
      // A destroyed object can stay among the children until the engine steps; it is skipped so
      // that a freed star no longer counts.
      if (!c->destroyPending() && c->name() == name) out.push_back(c);
    }
    return out;
  }
  static std::vector<float> Xs(const std::vector<plat::SceneObject*>& stars) {
    std::vector<float> xs;
    for (plat::SceneObject* s : stars) xs.push_back(s->localPosition().x);
    return xs;
  }
  static plat::ui::Sprite* SpriteOf(plat::SceneObject* o) { return o->GetComponent<plat::ui::Sprite>(); }

  AtlasManager* atlases = nullptr;
  plat::SceneObject* parent = nullptr;
  plat::SceneObject* other = nullptr;  // a child that is no star
};

TEST_F(NimblyStarHelperTest, RowsOfAKindComeFromTheirTemplateMadeOnFirstUseAndTouchOnlyTheirStars) {
  // The last two flags are centring and star kind: true, true asks for a centred row of small
  // stars, false, false for a row of big stars that starts at the position.
  H::NimblyShowStar(parent, 3, 7, {0, 0, 0}, {30, 0, 0}, 12, true, true);
  EXPECT_FALSE(H::state().smallStarPrefab) << "the star group is cached first";
  ASSERT_TRUE(StepUntil([&] { return Named(H::SMALLSTARPREFAB_NAME).size() == 3u; }));
  plat::SceneObject* small = H::state().smallStarPrefab.get();
  ASSERT_TRUE(small);
  EXPECT_FALSE(small->activeSelf()) << "the template stays inactive";
  EXPECT_FALSE(H::state().starPrefab) << "only the kind asked for";
  for (plat::SceneObject* s : Named(H::SMALLSTARPREFAB_NAME)) {
    EXPECT_TRUE(s->activeSelf());
    EXPECT_EQ(SpriteOf(s)->spriteName(), "ui_com_xing_small");
    EXPECT_EQ(SpriteOf(s)->depth, 7);
    EXPECT_EQ(SpriteOf(s)->width(), 12) << "shrunk from the template's 20";
  }
  // Centred with a spacing of 30, the first of 3 stars lies at -(3 - 1) * 30 / 2 = -30.
  EXPECT_EQ(Xs(Named(H::SMALLSTARPREFAB_NAME)), (std::vector<float>{-30, 0, 30}));

  // A big row beside it, then the small row emptied: each kind counts only its own children.
  H::NimblyShowStar(parent, 2, 3, {0, 0, 0}, {40, 0, 0}, 100, false, false);
  ASSERT_TRUE(StepUntil([&] { return Named(H::STARPREFAB_NAME).size() == 2u; }));
  // The size argument is only an upper bound: 100 is asked for, and the star keeps the template's
  // 30.
  EXPECT_EQ(SpriteOf(Named(H::STARPREFAB_NAME)[1])->width(), 30) << "never enlarged";
  EXPECT_EQ(Named(H::SMALLSTARPREFAB_NAME).size(), 3u);
  H::NimblyShowStar(parent, 0, 7, {0, 0, 0}, {30, 0, 0}, 12, true, true);
  EXPECT_TRUE(Named(H::SMALLSTARPREFAB_NAME).empty()) << "the template exists: at once";
  EXPECT_EQ(Named(H::STARPREFAB_NAME).size(), 2u);
  EXPECT_EQ(other->parent(), parent);
  EXPECT_FALSE(other->destroyPending());

  // A template the engine destroyed is made again by the next row that needs it.
  plat::LiveRef<plat::SceneObject> destroyed(small);
  // small is a plain pointer and must not be used after the step that carries out the destruction.
  // The live reference taken above turns empty instead, and so does the one in the state, so the
  // next row finds no template and has to make one.
  plat::Destroy(small);
  Step();
  EXPECT_FALSE(destroyed);
  EXPECT_FALSE(H::state().smallStarPrefab);
  H::NimblyShowStar(parent, 1, 7, {0, 0, 0}, {30, 0, 0}, 12, true, true);
  ASSERT_TRUE(StepUntil([&] { return Named(H::SMALLSTARPREFAB_NAME).size() == 1u; }));
  ASSERT_TRUE(H::state().smallStarPrefab);
  EXPECT_FALSE(H::state().smallStarPrefab->activeSelf());
}

TEST_F(NimblyStarHelperTest, ARowMovesTheStarsItKeepsFreesTheTailAndAddsTheMissingOnes) {
  // This overload takes the template directly, so no asset has to arrive and each row is complete
  // when the call returns. Stars are recognised by the template's name.
  plat::SceneObject* tpl = plat::SceneObject::Create("tpl_star");
  tpl->AddComponent<plat::ui::Sprite>()->SetDimensions(20, 20);
  // With an inactive template, the activeSelf check below shows that the helper activates the
  // stars it makes.
  tpl->SetActive(false);
  // Each row starts from the stars the one before it left, so the order of the table matters.
  // Growing from 3 to 5 at x 10 moves the old stars to 10, 40 and 70 and adds two at 100 and 130;
  // only those two get depth 9 and width min(40, 20) = 20, while the old ones stay at 5 and 12.
  struct Row {
    const char* what;
    int32_t count;
    bool center;
    plat::Vec3 pos;
    int32_t depth, size;
    std::vector<float> xs;
    size_t kept;  // stars of the previous row still there, in front
  } const rows[] = {
      {"a centred row of 3", 3, true, {0, 0, 0}, 5, 12, {-30, 0, 30}, 0},
      {"grown to 5", 5, false, {10, 0, 0}, 9, 40, {10, 40, 70, 100, 130}, 3},
      {"shrunk to 2", 2, true, {0, 0, 0}, 1, 1, {-15, 15}, 2},
      {"grown again to 3", 3, false, {0, 0, 0}, 4, 15, {0, 30, 60}, 2},
      {"none", 0, true, {0, 0, 0}, 1, 1, {}, 0},
      {"a negative count", -2, true, {0, 0, 0}, 1, 1, {}, 0},
  };
  // Depth and width are compared with what the stars really had, not with the previous table
  // entry, because a kept star may date from an earlier row: after the shrink to 2, both still
  // have depth 5 and width 12 from the first row.
  std::vector<plat::SceneObject*> before;
  std::vector<int> depths, widths;  // of the stars before
  for (const auto& s : rows) {
    SCOPED_TRACE(s.what);
    H::NimblyShowStar(parent, tpl, s.count, s.depth, s.pos, {30, 0, 0}, s.size, s.center);
    // Freed stars are already left out here, so a shrunk row reads back with its new length before
    // the engine has stepped.
    const auto stars = H::NimblyCheckStars(parent, tpl);
    EXPECT_EQ(Xs(stars), s.xs);
    for (size_t k = 0; k < stars.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_TRUE(stars[k]->activeSelf());
      if (k < s.kept) {
        EXPECT_EQ(stars[k], before[k]) << "moved, not made again";
        EXPECT_EQ(SpriteOf(stars[k])->depth, depths[k]) << "a kept star keeps its depth";
        EXPECT_EQ(SpriteOf(stars[k])->width(), widths[k]);
      } else {
        EXPECT_EQ(SpriteOf(stars[k])->depth, s.depth);
        EXPECT_EQ(SpriteOf(stars[k])->width(), std::min(s.size, 20));
      }
    }
    // The pointers to the tail are still valid here, since the freed stars are destroyed only by
    // the Step that ends the round.
    for (size_t k = stars.size(); k < before.size(); ++k) { EXPECT_TRUE(before[k]->destroyPending()) << "freed"; }
    // This has to happen ahead of that Step, or before would keep pointers to destroyed stars.
    before = stars;
    depths.clear();
    widths.clear();
    for (plat::SceneObject* star : stars) {
      depths.push_back(SpriteOf(star)->depth);
      widths.push_back(SpriteOf(star)->width());
    }
    Step();
  }
  EXPECT_EQ(other->parent(), parent) << "a child of another name is never a star";
  EXPECT_FALSE(other->destroyPending());
}

TEST_F(NimblyStarHelperTest, ClearingAParentFreesEveryChildNotOnlyStars) {
  plat::SceneObject* tpl = plat::SceneObject::Create("tpl_star");
  tpl->AddComponent<plat::ui::Sprite>();
  H::NimblyShowStar(parent, tpl, 2, 1, {0, 0, 0}, {10, 0, 0}, 10, false);
  // Two stars plus the label. Clearing empties the whole parent, unlike a row of 0, which leaves
  // children of other names alone.
  ASSERT_EQ(parent->childCount(), 3u);
  // Live references are taken first, because after the Step below plain pointers could not be
  // asked whether their objects are gone.
  plat::LiveRef<plat::SceneObject> star(H::NimblyCheckStars(parent, tpl)[0]);
  plat::LiveRef<plat::SceneObject> label(other);
  H::NimblyClearStar(parent);
  EXPECT_EQ(parent->childCount(), 0u) << "detached at once";
  // The label is detached and inactive but not yet destroyed, so it can still be read until the
  // Step.
  EXPECT_FALSE(label->activeSelf());
  Step();
  EXPECT_FALSE(star);
  EXPECT_FALSE(label);
  H::NimblyClearStar(nullptr);  // nothing to clear
}

TEST_F(NimblyStarHelperTest, FramesFollowTheTablesAndBindThroughTheirAtlas) {
  // The values index bind below, so both must keep the same order.
  enum Kind { Head, Item, Wise };
  const std::function<void(plat::ui::Sprite*, int32_t, bool)> bind[] = {
      &H::NimblyBindHeadFrame, &H::NimblyBindItemFrame, &H::NimblyBindWiseSkillFrame};
  // A head number is one less than the number in its sprite, 23 giving ui_com_touxiangnew24,
  // except -1, which shares the sprite of item -1. Items 8 to 10 take their frames from the head
  // atlas. Items 12 and -2 get the same frame as 6 and 7, and wise skill -1 the same as 5.
  const struct {
    Kind kind;
    int32_t num;
    const char* sprite;
    const char* atlas;
  } cases[] = {
      {Head, -1, "ui_com_wupinbai2", "atlas_head"},      {Head, 0, "ui_com_touxiangnew1", "atlas_head"},
      {Head, 23, "ui_com_touxiangnew24", "atlas_head"},  {Head, 30, "ui_com_touxiangnew31", "atlas_head"},
      {Item, -1, "ui_com_wupinbai2", "atlas_general"},   {Item, 0, "ui_com_wupinbai1", "atlas_general"},
      {Item, 1, "ui_com_wupinbai1", "atlas_general"},    {Item, 2, "ui_com_wupinlv1", "atlas_general"},
      {Item, 3, "ui_com_wupinlan1", "atlas_general"},    {Item, 4, "ui_com_wupinzi1", "atlas_general"},
      {Item, 5, "ui_com_wupincheng1", "atlas_general"},  {Item, 6, "ui_com_wupinhong1", "atlas_general"},
      {Item, 7, "ui_com_wupinhong1", "atlas_general"},   {Item, 8, "ui_com_wupinlan1_lw", "atlas_head"},
      {Item, 9, "ui_com_wupinzi1_lw", "atlas_head"},     {Item, 10, "ui_com_wupincheng1_lw", "atlas_head"},
      {Item, 11, "ui_com_wupincheng1_tz", "atlas_general"}, {Item, 12, "ui_com_wupinhong1", "atlas_general"},
      {Item, -2, "ui_com_wupinhong1", "atlas_general"},  {Wise, 0, "ui_com_duobian1", "atlas_wiseskill"},
      {Wise, 1, "ui_com_duobian5", "atlas_wiseskill"},   {Wise, 2, "ui_com_duobian4", "atlas_wiseskill"},
      {Wise, 3, "ui_com_duobian6", "atlas_wiseskill"},   {Wise, 4, "ui_com_duobian2", "atlas_wiseskill"},
      {Wise, 5, "ui_com_duobian3", "atlas_wiseskill"},   {Wise, -1, "ui_com_duobian3", "atlas_wiseskill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.num));
    // Each case gets a new sprite, so the atlas name waited for cannot be left over from the case
    // before.
    auto* sprite = plat::SceneObject::Create("frame")->AddComponent<plat::ui::Sprite>();
    // A known size is set so that a frame resized without normalSize would show up in the width
    // check.
    sprite->SetDimensions(50, 40);
    bind[c.kind](sprite, c.num, false);
    ASSERT_TRUE(StepUntil([&] { return sprite->atlasName() == c.atlas; })) << "the atlas arrives";
    EXPECT_EQ(sprite->spriteName(), c.sprite);
    EXPECT_EQ(sprite->width(), 50) << "without normalSize the widget keeps its size";
    if (c.kind == Head) { EXPECT_EQ(H::NimblyGetHeadFrameName(c.num), c.sprite); }
  }
  // With normalSize the frame takes the sprite's own size in its atlas, here at once.
  auto* sprite = plat::SceneObject::Create("frame")->AddComponent<plat::ui::Sprite>();
  // The loop above has already brought in this atlas, so name and size are there without a step;
  // 96 is the sprite's own width.
  H::NimblyBindWiseSkillFrame(sprite, 0, true);
  EXPECT_EQ(sprite->spriteName(), "ui_com_duobian1");
  EXPECT_EQ(sprite->width(), 96);
  H::NimblyBindItemFrame(nullptr, 3, true);  // no sprite: nothing
}

TEST_F(NimblyStarHelperTest, BreakLevelColoursShareTheirBandsAndTheLabelColourNeverChanges) {
  // The entries sit on both edges of each band: 1 to 3, 4 to 7, 8 to 12, 13 to 17 and 18 to 23;
  // -1, 0 and 24 lie outside and share the plain colour. code and r, g, b are separate palettes
  // over the same bands: at level 1, 26ad3c is 38, 173, 60, while the colour is 81, 251, 89.
  const struct {
    int32_t level;
    const char* code;
    int r, g, b;
  } cases[] = {
      {-1, "333333", 255, 255, 255}, {0, "333333", 255, 255, 255}, {1, "26ad3c", 81, 251, 89},
      {3, "26ad3c", 81, 251, 89},    {4, "0071f6", 17, 172, 255},  {7, "0071f6", 17, 172, 255},
      {8, "930be8", 212, 114, 255},  {12, "930be8", 212, 114, 255}, {13, "f27c12", 249, 192, 40},
      {17, "f27c12", 249, 192, 40},  {18, "ff0000", 255, 0, 0},     {23, "ff0000", 255, 0, 0},
      {24, "333333", 255, 255, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(H::NimblyBreakColor(c.level), c.code);
    const plat::Color colour = H::NimblyWuJiangBreakColor(c.level);
    // Channels run from 0 to 1, and scaling back by 255 may round, so the comparison allows for
    // float error.
    EXPECT_FLOAT_EQ(colour.r * 255, static_cast<float>(c.r));
    EXPECT_FLOAT_EQ(colour.g * 255, static_cast<float>(c.g));
    EXPECT_FLOAT_EQ(colour.b * 255, static_cast<float>(c.b));
    EXPECT_EQ(colour.a, 1.0f);
    EXPECT_EQ(H::NimblyLabelColor(c.level), "ffe5d2");
  }
  // Only the key level gets a pattern; other keys come back unchanged. The number takes the place
  // of {0}, so 12 gives Lv.12.
  SysDelegate::getLocalStr = [](const std::string& key) { return key == "level" ? "Lv.{0}" : key; };
  EXPECT_EQ(H::NimblyLevelFormat(12), "Lv.12");
}

TEST_F(NimblyStarHelperTest, ReleasingTheStarGroupLeavesItsPermanentAssetsForTheNextRow) {
  // An asset can have several records, each with its own module names, so one record naming the
  // star group is enough. An asset without records is in no group.
  auto inStarGroup = [this](const char* asset) {
    const auto* records = cache->Records(asset);
    if (!records) return false;
    for (const auto& r : *records)
      if (r.ModuleNames.count(H::STAR_GROUP)) return true;
    return false;
  };
  H::NimblyShowStar(parent, 1, 1, {0, 0, 0}, {10, 0, 0}, 10, true, false);
  // Only the big template is made for this row, though the group brings both assets into the
  // cache.
  ASSERT_TRUE(StepUntil([&] { return Named(H::STARPREFAB_NAME).size() == 1u; }));
  EXPECT_TRUE(inStarGroup(H::STARPREFAB_NAME));
  EXPECT_TRUE(inStarGroup(H::SMALLSTARPREFAB_NAME)) << "both assets are cached together";
  // The release takes the group's name off the records of both assets but does not evict them from
  // the cache.
  H::NimblyClearResource();
  EXPECT_FALSE(inStarGroup(H::STARPREFAB_NAME));
  EXPECT_FALSE(inStarGroup(H::SMALLSTARPREFAB_NAME));
  EXPECT_TRUE(cache->IsCached(H::SMALLSTARPREFAB_NAME)) << "permanent";
  // No small row was asked for earlier in this test, so its template has to be made now from the
  // asset that stayed cached after the release.
  H::NimblyShowStar(parent, 2, 1, {0, 0, 0}, {10, 0, 0}, 10, true, true);
  EXPECT_TRUE(StepUntil([&] { return Named(H::SMALLSTARPREFAB_NAME).size() == 2u; }));
}

}  // namespace
