// The conquest rank window opened from the map's rank button over the sample campaign's ranking:
// the player's own place (a number up to 100, the `unRank` mark above), level and power; the rows
// with medals for the first three, the head rules (none, a skill icon through table "skill", a
// general's icon, and the heads no atlas holds), zone and name through the format as plain text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ConquestFixture.h"
#include "modes/conquest/ConquerRankNimblyUIManager.h"
#include "modes/conquest/NimblyConquerRankItem.h"
#include "modes/conquest/NimblyConquerRankList.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"

namespace {

using Rank = ConquerRankNimblyUIManager;

class ConquestRankWindow : public ConquestTest {
 protected:
  // The rank window from the map's button, current and idle.
  bool OpenRank() {
    if (!M() && !OpenMap()) return false;
    M()->Invoke(nullptr, "OnRankBtnNimblyClick");
    return WaitFor(Rank::kWindowName) && Idle();
  }
  Rank* R() const {
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == Rank::kWindowName && !c->destroyPending()) return c->GetComponent<Rank>();
    return nullptr;
  }
  std::vector<NimblyConquerRankItem*> Rows() const {
    std::vector<NimblyConquerRankItem*> out;
    if (NimblyConquerRankList* l = R()->conquerRankList.get())
      out = l->sceneObject()->GetComponentsInChildren<NimblyConquerRankItem>(false);
    return out;
  }
};

TEST_F(ConquestRankWindow, OwnPlaceUpToOneHundredIsShownAboveItTheMark) {
  struct Case {
    int32_t rank;
    std::string shown;
    bool mark;
  } const cases[] = {{1, "1", false}, {100, "100", false}, {101, "", true}, {5000, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    campaign->SetOwnRank(c.rank);
    ASSERT_TRUE(OpenRank());
    EXPECT_FALSE(Map::statics().isEnabelMapMove) << "the map is covered";
    Rank* r = R();
    EXPECT_EQ(r->myRank->text(), c.shown);
    EXPECT_EQ(r->unRank->activeSelf(), c.mark);
    EXPECT_EQ(r->myLevel->text(), "RankLevel " + std::to_string(Holder()->playerInfo->Level));
    EXPECT_EQ(r->myPower->text(), "Power 12345");
    r->OnCloseBtnNimblyClick(r->sceneObject());
    ASSERT_TRUE(WaitFor(Map::kWindowName));
    EXPECT_TRUE(Map::statics().isEnabelMapMove) << "current again";
  }
}

TEST_F(ConquestRankWindow, RowsMedalsHeadsAndNames) {
  // A name that reads as markup is shown as written.
  game.Replace("reqZlzyRank", [](const sample::GameServer::Command&) {
    auto r = std::make_shared<NimblyRespZlzyRankInfo>();
    r->rank = 7;
    const char* heads[] = {"", "ui_skill_sunjian0", "ZhaoYun", "ui_skill_", "ui_skill_nobody"};
    for (int32_t i = 1; i <= 5; ++i) {
      auto row = std::make_shared<NimblyConquerRank>();
      row->rank = i;
      row->zoneId = std::to_string(i);
      row->playerName = i == 2 ? "[ff0000]red" : "p" + std::to_string(i);
      row->headTexture = heads[i - 1];
      row->capacity = 100 * i;
      row->level = 10 + i;
      row->breakLevel = i;
      r->playerRankInfos.push_back(row);
    }
    r->playerRankInfos.insert(r->playerRankInfos.begin() + 1, nullptr);  // a null row is skipped
    return sample::GameServer::Answer::Ok(*r);
  });
  ASSERT_TRUE(OpenRank());
  std::vector<NimblyConquerRankItem*> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  struct Case {
    bool medal;
    std::string headAtlas, head;
  } const cases[] = {
      {true, "atlas_head", "ui_head_npc54"},
      {true, "atlas_legionflag", "ui_skill_sunjian0"},
      {true, "atlas_head", NimblyDropHelper::NimblyDropIconKey("ZhaoYun")},
      {false, "atlas_head", "ui_head_npc54"},  // "ui_skill_" alone
      {false, "atlas_head", "ui_head_npc54"},  // a skill the table lacks
  };
  // The atlases load before the heads show.
  ASSERT_TRUE(StepUntil([&] {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->head->atlasName() != cases[i].headAtlas) return false;
    return true;
  }));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    NimblyConquerRankItem* row = rows[i];
    const Case& c = cases[i];
    const std::string rank = std::to_string(i + 1);
    EXPECT_EQ(row->medal->sceneObject()->activeSelf(), c.medal);
    EXPECT_EQ(row->rankLabel->sceneObject()->activeSelf(), !c.medal);
    if (c.medal) { EXPECT_EQ(row->medal->spriteName(), "ui_paihangbang_xiao" + rank); }
    EXPECT_EQ(row->rankLabel->text(), rank);
    EXPECT_EQ(row->head->spriteName(), c.head);
    EXPECT_EQ(row->head->atlasName(), c.headAtlas);
    EXPECT_EQ(row->levelLabel->text(), NimblyStarHelper::NimblyLevelFormat(11 + static_cast<int32_t>(i)));
    EXPECT_EQ(row->valueLabel->text(), "Power " + std::to_string(100 * (i + 1)));
    const std::string name = i == 1 ? EscapeMarkup("[ff0000]red") : "p" + rank;
    EXPECT_EQ(row->nameLabel->text(), rank + "|" + name);
  }
}

TEST_F(ConquestRankWindow, AnEmptyRankingStillBindsTheOwnLine) {
  game.Replace("reqZlzyRank", [](const sample::GameServer::Command&) {
    NimblyRespZlzyRankInfo r;
    r.rank = 3;
    r.capacity = 9;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(OpenRank());
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(R()->myRank->text(), "3");
  EXPECT_EQ(R()->myPower->text(), "Power 9");
}

}  // namespace
