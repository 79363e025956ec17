// The fight-soul display helpers: the parts of an item id (ids of other kinds and ids short of two
// numbers give nothing), the round and item frames by star and kind, the name and quality colours,
// the "fightsoul" row key and the icon bound from the packed sample table through its atlas.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyFightSoulTbl.h"

namespace {

using H = NimblyFightSoulHelper;
using Info = H::Info;

TEST(NimblyFightSoulHelper, ItemIdsGiveTypeStarAndSubType) {
  struct Case {
    const char* id;
    Info info;
  } const cases[] = {
      {"fightsoul_3_5", {3, 5, 0}},
      {"fightsoul_8_6_2", {8, 6, 2}},
      {"fightsoul_11_6_1_9", {11, 6, 1}},  // parts after the sub-type are not read
      {"horse_12", {0, 0, 0}},
      {"soul_fightsoul_3_5", {0, 0, 0}},  // the prefix must open the id
      {"fightsoul_4", {0, 0, 0}},  // one number after the prefix
      {"fightsoul_", {0, 0, 0}},
      {"fightsoul_atk_3_1", {0, 3, 1}},  // a part that is no number reads 0
      {"fightsoul_3_5_", {3, 5, 0}},
      {"", {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(H::NimblyGetFighSoulInfo(c.id), c.info) << c.id;
}

TEST(NimblyFightSoulHelper, FramesFollowTheStarAndTheKind) {
  const std::pair<int32_t, const char*> round[] = {{1, "ui_com_yuankuang1"}, {3, "ui_com_yuankuang3"},
                                                   {5, "ui_com_yuankuang5"}, {6, "ui_com_yuankuang5"},
                                                   {0, "ui_com_yuankuang1"}, {7, "ui_com_yuankuang1"},
                                                   {-4, "ui_com_yuankuang1"}};
  for (const auto& [star, sprite] : round) EXPECT_EQ(H::NimblyfightSoulFrameSpriteName(star), sprite) << star;
  const std::pair<int32_t, const char*> item[] = {{1, "ui_com_wupinbai1"}, {2, "ui_com_wupinlv1"},
                                                  {3, "ui_com_wupinlan1"}, {4, "ui_com_wupinzi1"},
                                                  {5, "ui_com_wupincheng1"}, {0, "ui_com_wupincheng1"},
                                                  {9, "ui_com_wupincheng1"}};
  for (const auto& [type, sprite] : item) EXPECT_EQ(H::NimblyfightSoulAttrSpriteName(type), sprite) << type;
}

TEST(NimblyFightSoulHelper, NamesAreWhiteForExperienceAndNoKindGoldOtherwiseAndQualitiesShareOneColour) {
  const plat::Color gold{1, 228 / 255.0f, 0, 1};
  const std::pair<int32_t, plat::Color> kinds[] = {{6, plat::Color::White()}, {0, plat::Color::White()},
                                                   {-1, plat::Color::White()}, {1, gold},
                                                   {5, gold}, {7, gold}, {11, gold}};
  for (const auto& [type, colour] : kinds) {
    EXPECT_EQ(H::NimblyTypeColor(type), colour) << type;
    EXPECT_EQ(H::NimblyTypeColor(type, true), colour) << type << " on black";
  }
  const plat::Color quality{229 / 255.0f, 212 / 255.0f, 199 / 255.0f, 1};
  for (int32_t star : {0, 1, 4, 6, 9})
    for (bool black : {false, true}) EXPECT_EQ(H::NimblyStarColor(star, black), quality) << star;
}

class NimblyFightSoulHelperIcon : public UiTest {};

TEST_F(NimblyFightSoulHelperIcon, TheIconComesFromTheRowOfTypeStarAndSubType) {
  ServeSampleTables();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(NimblyFightSoulTbl::GetKey(8, 6, 2), "8_6_2");
  plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
  auto* icon = plat::SceneObject::Create("icon")->AddComponent<plat::ui::Sprite>();
  icon->SetDimensions(50, 50);
  H::BindIconSprite(icon, 8, 6, 2, false);
  ASSERT_TRUE(engine().driver().RunUntil([&] { return icon->atlasName() == "atlas_general"; }, 100));
  EXPECT_EQ(icon->spriteName(), "icon_fightsoul_8");
  EXPECT_EQ(icon->width(), 50) << "kept at its size";
  H::BindIconSprite(icon, 3, 6, 0, true);
  ASSERT_TRUE(engine().driver().RunUntil([&] { return icon->spriteName() == "icon_fightsoul_3"; }, 100));
  EXPECT_EQ(icon->width(), 72) << "the sprite's native size";
}

}  // namespace
