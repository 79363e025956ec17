// The sign-in's general card over the reward fixture's tables (generals with their initial stars,
// here also with their positions): the head at the entry's icon size, the name, the initial stars
// above the name and the position; a general the tables do not know leaves every part empty, and a
// card bound again shows only the new general's stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "meta/tasks/SignRows.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"

namespace {

class SignWuJiangCard : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // The reward tables with the generals' positions.
    std::vector<pack::TableSource> tables = Tables();
    for (pack::TableSource& t : tables) {
      if (t.name != "actor") continue;
      t.columns.push_back("orientation");
      for (auto& row : t.rows) row.push_back(row[0] == "wujiang_guanyu" ? "Vanguard" : "");
      t.rows.push_back({"wujiang_nostar", "Nameless", "atlas_head", "head_nobody", "", "", "", "", "Guard"});
    }
    auto root = pack::BuildRoot(tables);
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };

    card = plat::SceneObject::Create("card", Parent());
    auto add = [&](const char* name) { return plat::SceneObject::Create(name, card); };
    plat::SceneObject* logoObj = add("logo");
    logo = logoObj->AddComponent<plat::ui::Sprite>();
    logo->SetDimensions(40, 40);
    plat::SceneObject* titleObj = add("title");
    title = titleObj->AddComponent<plat::ui::Label>();
    title->depth = 20;
    plat::SceneObject* posObj = add("pos");
    pos = posObj->AddComponent<plat::ui::Label>();
    stars = add("stars");
    auto* lists = card->AddComponent<plat::ui::WidgetLists>();
    lists->Set("sprites", {plat::LiveRef<plat::SceneObject>(logoObj)});
    lists->Set("labels", {plat::LiveRef<plat::SceneObject>(titleObj), plat::LiveRef<plat::SceneObject>(posObj)});
    lists->Set("objects", {plat::LiveRef<plat::SceneObject>(stars)});
    item = card->AddComponent<NimblySignWuJiangItem>();
  }

  plat::SceneObject* card = nullptr;
  plat::SceneObject* stars = nullptr;
  plat::ui::Sprite* logo = nullptr;
  plat::ui::Label* title = nullptr;
  plat::ui::Label* pos = nullptr;
  NimblySignWuJiangItem* item = nullptr;
};

TEST_F(SignWuJiangCard, ShowsTheGeneralsHeadNameInitialStarsAndPosition) {
  struct Case {
    const char* general;
    std::string title, head, position;
    size_t stars;
  };
  const Case cases[] = {
      {"wujiang_guanyu", "Guan Yu", "head_guanyu", "Vanguard", 5},
      {"wujiang_liubei", "Liu Bei", "head_liubei", "", 3},
      {"wujiang_nostar", "Nameless", "head_nobody", "Guard", 0},
      {"wujiang_nobody", "", "", "", 0},
  };
  // Each case after a five-star general: the row holds the new general's stars only.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.general);
    item->NimblyBindValue("wujiang_guanyu");
    ASSERT_TRUE(StepUntil([&] { return Stars(stars).size() == 5u; }, 100)) << "the star template on first use";
    logo->SetSpriteName("");
    item->NimblyBindValue(c.general);
    ASSERT_TRUE(StepUntil([&] { return Stars(stars).size() == c.stars; }, 100));
    EXPECT_EQ(title->text(), c.title);
    EXPECT_EQ(pos->text(), c.position);
    EXPECT_EQ(logo->spriteName(), c.head);
    EXPECT_EQ(logo->width(), NimblySignRewardProp::kIconSize);
    EXPECT_EQ(logo->height(), NimblySignRewardProp::kIconSize);
    for (plat::SceneObject* s : Stars(stars)) EXPECT_EQ(s->GetComponent<plat::ui::Sprite>()->depth, title->depth + 1);
  }
}

}  // namespace
