// The summoning window on the window stack against the sample server's "SummonWuJiang", over a copy
// of the sample tables that gives the sample generals their "actor" display columns, "startAni" rows
// and skills: the candidates and their order, the rows, the detail and its ability bars read once
// per process, summoning (refused without souls, then the showcase), thin data. The order is also
// checked as a property over a table of candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RecruitFixture.h"
#include "generals/growth/NimblySummonSkillProp.h"
#include "generals/growth/lookforNimblyUIManager.h"
#include "generals/growth/summonNimblyUIManager.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Widget.h"
#include "ui/UIPageTable.h"
#include "ui/NimblyFloatView.h"

namespace growth_test {
namespace {

using Summon = summonNimblyUIManager;
constexpr const char* kSummon = Summon::kWindowName;
constexpr const char* kShowcase = ShowWujiangNimblyUIManager::kWindowName;

// Candidates: not owned 8 (Wei, quality 2), 9 (Shu, quality 5), 10 (Wei, quality 4); 11 is in
// "startAni" but not listed by the server; owned 0 (quality 5) and 2 (quality 2).
class SummonWindow : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    Summon::AbilityState::Reset();
  }
  void TearDown() override {
    Summon::AbilityState::Reset();
    RecruitTest::TearDown();
  }
  void ServeTables(const std::string& rank8 = "10,20,30,40,50") {
    ServeChangedTables(
        [&](const std::string& table, nlohmann::json& t) {
          if (table == "actor") {
            AddColumns(t, {"quality", "rank", "qualityIcon", "soulRescruit", "initialstar", "country", "orientation"},
                       {{"wujiang_sample_0", {"5", "90,90,90,90,90", "ui_com_pinzhi5", "80", "3", "1", "Vanguard"}},
                        {"wujiang_sample_2", {"2", "50,50,50,50,50", "ui_com_pinzhi2", "80", "2", "2", "Archer"}},
                        {"wujiang_sample_8", {"2", rank8, "ui_com_pinzhi2", "80", "3", "0", "Strategist"}},
                        {"wujiang_sample_9", {"5", "70,70,70,70,70", "ui_com_pinzhi5", "80", "4", "1", "Guard"}},
                        {"wujiang_sample_10", {"four", "60", "ui_com_pinzhi4", "80", "3", "0", "Rider"}},
                        {"wujiang_sample_11", {"5", "", "", "10", "5", "3", ""}}});
          } else if (table == "startAni") {
            for (int i : {9, 10, 11})
              t["rows"].push_back({"wujiang_sample_" + std::to_string(i), "0", "", "", "jianshi_stand", "", "", "jianshi"});
          } else if (table == "skill") {
            for (int i = 0; i < 4; ++i)
              t["rows"].push_back({"sample_8" + std::to_string(i), "", "", "Skill " + std::to_string(i), "", "",
                                   "Description " + std::to_string(i), "Effect " + std::to_string(i)});
          }
        },
        {"actor", "startAni", "skill"});
  }
  // The sample player in the game, the tables above, the server's list and the souls, and the
  // window open (with its parameters).
  void Ready(std::optional<plat::ValueArray> pars = std::nullopt, const std::string& rank8 = "10,20,30,40,50") {
    ServeTables(rank8);
    ASSERT_FALSE(HasFatalFailure());
    EnterServed();
    ASSERT_FALSE(HasFatalFailure());
    Sys().showWuJiangs = {"wujiang_sample_8", "wujiang_sample_9", "wujiang_sample_10"};
    Sys().maxWuJiangStar = 7;
    Souls("wujiang_sample_8", 79);
    Souls("wujiang_sample_9", 10);
    Souls("wujiang_sample_10", 80);
    ASSERT_TRUE(OpenWindow(kSummon, std::move(pars))) << ctrl->currentWindow << testing::PrintToString(log().texts());
    plat::SceneObject* o = Window(kSummon);
    win = o ? o->GetComponent<Summon>() : nullptr;
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(StepUntil([&] { return win->currentWuJiang != nullptr; }));
  }
  void Souls(const std::string& name, int32_t souls) { Summary(name)->soulCount = souls; }
  std::vector<std::string> Names(const std::vector<WuJiangBasePtr>& list) const {
    std::vector<std::string> out;
    for (const auto& g : list) out.push_back(g->name.substr(std::string("wujiang_sample_").size()));
    return out;
  }
  std::string WText(const std::string& p) const { return ui->LabelText(At(kSummon, p)); }
  bool Shown(const std::string& p) const { return ShownAt(At(kSummon, p)); }
  float Bar(const std::string& p) const {
    plat::SceneObject* o = ui->Find(At(kSummon, p));
    auto* s = o ? o->GetComponent<plat::ui::Slider>() : nullptr;
    return s ? s->value() : -1;
  }
  // The list's row of a general.
  SummonWuJiangItem* Row(const std::string& name) const {
    SummonWuJiangList* l = win->wuJiangList.get();
    for (plat::SceneObject* o : l->items)
      if (auto* r = o->GetComponent<SummonWuJiangItem>(); r && r->NimblyValue() && r->NimblyValue()->name == name) return r;
    return nullptr;
  }
  void Select(const std::string& name) {
    SummonWuJiangItem* r = Row(name);
    ASSERT_NE(r, nullptr) << name;
    ClickObject(r->sceneObject());
    ASSERT_TRUE(StepUntil([&] { return win->currentWuJiang && win->currentWuJiang->name == name; }));
  }
  bool ButtonTakesTaps() const {
    plat::SceneObject* b = ui->Find(At(kSummon, "detail/SummonBtn"));
    auto* c = b ? b->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  std::string ButtonSprite() const {
    plat::SceneObject* b = ui->Find(At(kSummon, "detail/SummonBtn"));
    auto* s = b ? b->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string();
  }

  Summon* win = nullptr;
};

TEST_F(SummonWindow, OrderPutsEveryGeneralNotOwnedFirstThenReadinessQualityAndStars) {
  // A property over many candidates: whatever the input order, the sorted list never breaks the
  // three keys (equal keys may come in any order).
  std::mt19937 rng(7);
  struct Candidate {
    WuJiangBase g;
    int32_t quality;
  };
  for (int round = 0; round < 50; ++round) {
    std::vector<Candidate> cs(1 + rng() % 40);
    for (auto& c : cs) {
      c.g.isWuJiang = rng() % 2;
      c.g.soulRescruit = 80;
      c.g.soulCount = static_cast<int32_t>(rng() % 3 == 0 ? 80 + rng() % 5 : rng() % 80);
      c.g.star = static_cast<int32_t>(rng() % 7);
      c.quality = static_cast<int32_t>(rng() % 6);
    }
    std::sort(cs.begin(), cs.end(),
              [](const Candidate& a, const Candidate& b) { return Summon::Compare(a.g, b.g, a.quality, b.quality) < 0; });
    for (size_t i = 0; i + 1 < cs.size(); ++i) {
      const Candidate& a = cs[i];
      const Candidate& b = cs[i + 1];
      SCOPED_TRACE(round);
      ASSERT_FALSE(a.g.isWuJiang && !b.g.isWuJiang) << "an owned general before one not owned";
      if (a.g.isWuJiang != b.g.isWuJiang) continue;
      const bool ra = !a.g.isWuJiang && Summon::Ready(a.g), rb = !b.g.isWuJiang && Summon::Ready(b.g);
      ASSERT_FALSE(!ra && rb) << "a general not ready before a ready one";
      if (ra != rb) continue;
      ASSERT_GE(a.quality, b.quality);
      if (a.quality == b.quality) {
        ASSERT_GE(a.g.star, b.g.star);
      }
    }
  }
  // The pinned cases: not owned, a ready quality 2 before a quality 5 not ready; owned, quality 5
  // before 2; equal quality, 4 stars before 3.
  struct Case {
    bool ownedA, readyA;
    int32_t qualityA, starA;
    bool ownedB, readyB;
    int32_t qualityB, starB;
  } const cases[] = {{false, true, 2, 1, false, false, 5, 6},
                     {true, false, 5, 1, true, false, 2, 6},
                     {false, false, 3, 4, false, false, 3, 3},
                     {false, false, 0, 0, true, true, 5, 7}};
  for (const Case& c : cases) {
    WuJiangBase a, b;
    a.isWuJiang = c.ownedA;
    a.soulRescruit = b.soulRescruit = 80;
    a.soulCount = c.readyA ? 80 : 79;
    a.star = c.starA;
    b.isWuJiang = c.ownedB;
    b.soulCount = c.readyB ? 80 : 79;
    b.star = c.starB;
    EXPECT_LT(Summon::Compare(a, b, c.qualityA, c.qualityB), 0);
    EXPECT_GT(Summon::Compare(b, a, c.qualityB, c.qualityA), 0);
  }
}

TEST_F(SummonWindow, CandidatesRowsHintsAndTheDetailOfTheSelectedGeneral) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // 10 (ready) and 8, 9 not ready by quality (9 is 5, 8 is 2), then the owned generals; 11 is not
  // listed by the server, and each owned general is listed once.
  const std::vector<std::string> order = Names(win->wujiangs);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3), (std::vector<std::string>{"10", "9", "8"}));
  EXPECT_EQ(std::count(order.begin(), order.end(), "11"), 0);
  for (const auto& g : win->wujiangs)
    if (g->isWuJiang) {
      EXPECT_EQ(std::count(order.begin(), order.end(), g->name.substr(15)), 1) << g->name;
    }
  EXPECT_EQ(win->curCountry, Summon::kAllTab);
  EXPECT_EQ(win->currentWuJiang->name, "wujiang_sample_10") << "the first general of the all tab";
  // Rows: the progress of each general not owned, none on owned rows.
  ASSERT_NE(Row("wujiang_sample_8"), nullptr);
  EXPECT_EQ(Row("wujiang_sample_8")->progress->text(), "[FEFCDD]79/80[-]");
  EXPECT_EQ(Row("wujiang_sample_10")->progress->text(), "canSummonWuJiang");
  EXPECT_TRUE(Row("wujiang_sample_8")->hei->activeSelf());
  for (const auto& g : win->wujiangs)
    if (g->isWuJiang && Row(g->name)) {
      EXPECT_FALSE(Row(g->name)->hei->activeSelf()) << g->name;
    }
  // Hints: Wei holds a ready general (10), Shu does not; the all tab's hint follows.
  EXPECT_TRUE(Shown("tabs/Tab0/hint"));
  EXPECT_FALSE(Shown("tabs/Tab1/hint"));
  EXPECT_TRUE(Shown("tabs/Tab4/hint"));

  // General 8: 79 of 80 souls, white name, the button shown disabled that still takes taps (a tap
  // says the souls are short and sends nothing), bars from "rank", three stars, Wei, its skills.
  Select("wujiang_sample_8");
  EXPECT_EQ(WText("detail/soul/soulCount"), "79/80");
  EXPECT_EQ(WText("detail/name").rfind("[ffffff]", 0), 0u) << WText("detail/name");
  EXPECT_EQ(ButtonSprite(), "ui_com_anniu2");
  EXPECT_TRUE(ButtonTakesTaps());
  EXPECT_EQ(WText("detail/SummonBtn/btnLabel"), "summon");
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Bar("detail/ability" + std::to_string(i)), 0.1f * (i + 1)) << i;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Shown("detail/star" + std::to_string(i)), i < 3) << i;
  for (int i = 0; i < 4; ++i) {
    const std::string cell = "detail/skill" + std::to_string(i) + "/detail/";
    EXPECT_EQ(WText(cell + "name"), "Skill " + std::to_string(i));
    EXPECT_EQ(WText(cell + "desp"), "Description " + std::to_string(i));
    EXPECT_FALSE(Shown("detail/skill" + std::to_string(i) + "/detail"));
  }
  server.game().ClearLog();
  ClickFull(At(kSummon, "detail/SummonBtn"));
  Step(2);
  EXPECT_EQ(Toast(), "summonsoulnotenough");
  EXPECT_EQ(server.Sent("SummonWuJiang"), 0u);

  // The Shu tab holds general 9 (and owned Shu generals); a tab change selects its first general.
  if (UIPageTable* t = win->pageTable.get()) t->Check(1, true);
  ASSERT_TRUE(StepUntil([&] { return win->curCountry == 1; }));
  EXPECT_EQ(win->currentWuJiang->name, "wujiang_sample_9");
  for (const auto& g : win->curPosWuJiangs) EXPECT_EQ(g->county, 1) << g->name;
}

TEST_F(SummonWindow, SummoningKeepsTheGeneralSelectedAsOwnedAndShowsItAsNew) {
  Ready(plat::ValueArray{plat::Value("wujiang_sample_8")});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(win->currentWuJiang->name, "wujiang_sample_8") << "the first parameter selects";
  // With 80 souls the general can be summoned: the row, hints and the button say so.
  Souls("wujiang_sample_8", 80);
  win->NimblyDoUpdateValue();
  EXPECT_EQ(Row("wujiang_sample_8")->progress->text(), "canSummonWuJiang");
  EXPECT_EQ(ButtonSprite(), "ui_com_anniu1");
  EXPECT_NE(WText("detail/name").rfind("[ffffff]", 0), 0u) << "the break-level colour";
  ClickFull(At(kSummon, "detail/SummonBtn"));
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(kShowcase) || IsCurrent(kDestinyOffer); }))
      << ctrl->currentWindow << " sent " << server.Sent("SummonWuJiang") << " " << testing::PrintToString(warnings)
      << Toast();
  EXPECT_EQ(server.Sent("SummonWuJiang"), 1u);
  EXPECT_EQ(ShowcaseEntries(), (std::vector<std::string>{"wujiang_sample_8/" + std::to_string(Summary("wujiang_sample_8")->star) + "/new"}));
  CloseShowcase();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(kSummon); }));
  ASSERT_TRUE(win->currentWuJiang);
  EXPECT_EQ(win->currentWuJiang->name, "wujiang_sample_8");
  EXPECT_TRUE(win->currentWuJiang->isWuJiang);
  EXPECT_EQ(WText("detail/SummonBtn/btnLabel"), "summon_haswujiang");
  EXPECT_FALSE(ButtonTakesTaps());
  const std::vector<std::string> order = Names(win->wujiangs);
  EXPECT_EQ(std::count(order.begin(), order.end(), "8"), 1);
  EXPECT_FALSE(Row("wujiang_sample_8")->hei->activeSelf()) << "now in the owned block";
  EXPECT_TRUE(Shown("stretch"));
}

TEST_F(SummonWindow, ThinDataAndTheProcessWideAbilityValues) {
  // A first parameter naming no candidate selects the first general of the all tab; a short "rank"
  // cell leaves the missing bars at 0 (general 10's "quality" cell is no number and counts as 0; it
  // leads as the one ready general).
  Ready(plat::ValueArray{plat::Value("wujiang_nobody")}, "10,20");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(win->currentWuJiang->name, win->wujiangs.front()->name);
  Select("wujiang_sample_8");
  const float short8[] = {0.1f, 0.2f, 0, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Bar("detail/ability" + std::to_string(i)), short8[i]) << i;
  // Each thin cell is logged once, however often it is shown or sorted.
  win->NimblyDoUpdateValue();
  Select("wujiang_sample_10");
  Select("wujiang_sample_8");
  auto logged = [&](const std::string& part) {
    const auto texts = log().texts();
    return std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
  };
  EXPECT_EQ(logged("wujiang_sample_8: its \"rank\" cell"), 1);
  EXPECT_EQ(logged("wujiang_sample_10: its \"quality\" cell"), 1);
  EXPECT_EQ(logged("wujiang_nobody is not among the candidates"), 1);
  // The Qun tab has no candidate: an empty list and no hint.
  if (UIPageTable* t = win->pageTable.get()) t->Check(3, true);
  ASSERT_TRUE(StepUntil([&] { return win->curCountry == 3; }));
  EXPECT_TRUE(win->curPosWuJiangs.empty() || std::all_of(win->curPosWuJiangs.begin(), win->curPosWuJiangs.end(),
                                                            [](const WuJiangBasePtr& g) { return g->county == 3; }));
  EXPECT_FALSE(Shown("tabs/Tab3/hint"));
  // An owned general at the top star: no soul text, a full bar.
  std::shared_ptr<WuJiangBase> owned;
  for (const auto& g : win->wujiangs)
    if (g->isWuJiang) owned = g;
  ASSERT_TRUE(owned);
  owned->star = Sys().maxWuJiangStar;
  win->NimblyLoadWuJiangDetail(owned);
  EXPECT_EQ(WText("detail/soul/soulCount"), "");
  EXPECT_FLOAT_EQ(Bar("detail/soul"), 1.0f);
  EXPECT_EQ(WText("detail/SummonBtn/btnLabel"), "summon_haswujiang");
  // The values were read once for the process: a changed cell is not seen, until they are cleared.
  ServeTables("90,90,90,90,90");
  ASSERT_FALSE(HasFatalFailure());
  auto g8 = std::make_shared<WuJiangBase>();
  g8->name = "wujiang_sample_8";
  win->NimblyLoadWuJiangDetail(g8);
  EXPECT_FLOAT_EQ(Bar("detail/ability0"), 0.1f);
  Summon::AbilityState::Reset();
  win->NimblyLoadWuJiangDetail(g8);
  EXPECT_FLOAT_EQ(Bar("detail/ability0"), 0.9f);
}

TEST_F(SummonWindow, TheFeatureBarOfTheDrawWindowOpensItByName) {
  ServeTables();
  ASSERT_FALSE(HasFatalFailure());
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(OpenWindow(lookforNimblyUIManager::kWindowName));
  auto* draws = Window(lookforNimblyUIManager::kWindowName)->GetComponent<lookforNimblyUIManager>();
  ASSERT_NE(draws, nullptr);
  draws->OnZhaoXiangNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(kSummon); })) << ctrl->currentWindow;
  ASSERT_NE(Window(kSummon)->GetComponent<Summon>(), nullptr);
  EXPECT_EQ(Window(lookforNimblyUIManager::kWindowName), nullptr) << "the bar replaces the window";
}

// The skill cell, on the summoning window's first cell.
class NimblySummonSkillPropCell : public SummonWindow {
 protected:
  static constexpr const char* kCell = "detail/skill0";
  NimblySummonSkillProp* Cell() const {
    plat::SceneObject* o = ui->Find(At(kSummon, kCell));
    return o ? o->GetComponent<NimblySummonSkillProp>() : nullptr;
  }
  int Height(const char* part) const {
    plat::SceneObject* o = ui->Find(At(kSummon, std::string(kCell) + "/detail/" + part));
    auto* w = o ? o->GetComponent<plat::ui::Widget>() : nullptr;
    return w ? w->height() : -1;
  }
  bool PanelShown() const { return Shown(std::string(kCell) + "/detail"); }
};

TEST_F(NimblySummonSkillPropCell, TheBackgroundFollowsTheDescriptionAFrameLater) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  NimblySummonSkillProp* cell = Cell();
  ASSERT_NE(cell, nullptr);
  cell->NimblyBindValue("sample_80", Summon::kSkillLogo, Summon::kSkillStartHeight);
  const int one = Height("desp");
  EXPECT_EQ(Height("bg"), one + Summon::kSkillStartHeight);
  // A description that wraps onto more lines: the background is taller in the next frame.
  cell->desp->SetText(std::string(400, 'x'));
  Step();
  ASSERT_GT(Height("desp"), one);
  EXPECT_EQ(Height("bg"), Height("desp") + Summon::kSkillStartHeight);
  // Of the same height: the background stays.
  const int tall = Height("bg");
  cell->desp->SetText(std::string(399, 'y'));
  Step();
  EXPECT_EQ(Height("bg"), tall);
  // Another start height (the store's) counts from the binding on.
  cell->NimblyBindValue("sample_81", Summon::kSkillLogo, 22);
  Step();
  EXPECT_EQ(Height("bg"), Height("desp") + 22);
}

TEST_F(NimblySummonSkillPropCell, PressShowsTheDetailAtTheDepthOfItsFirstPressAndBindingHidesIt) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  NimblySummonSkillProp* cell = Cell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->depth, -1);
  EXPECT_FALSE(PanelShown());
  const int32_t expected = ctrl->CalcDepthOffset() + 1;
  ASSERT_TRUE(ui->Press(At(kSummon, kCell)));
  Step();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(cell->depth, expected);
  EXPECT_EQ(cell->detailPanel->depth, expected);
  // Binding while the finger is down hides the panel; the next press shows it again.
  cell->NimblyBindValue("sample_81", Summon::kSkillLogo, Summon::kSkillStartHeight);
  EXPECT_FALSE(PanelShown());
  ui->Release();
  Step();
  EXPECT_FALSE(PanelShown());
  // Over a deeper window stack the first press's depth holds.
  ctrl->ShowWindow(nullptr, "ui_win_b", std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return IsCurrent("ui_win_b"); }));
  ASSERT_NE(ctrl->CalcDepthOffset() + 1, expected);
  cell->OnPress(true);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(cell->detailPanel->depth, expected);
  cell->OnPress(false);
  EXPECT_FALSE(PanelShown());
}

TEST_F(NimblySummonSkillPropCell, OnlyTheNaturalLogoSizeKeepsTheIconsOwnSize) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  NimblySummonSkillProp* cell = Cell();
  ASSERT_NE(cell, nullptr);
  cell->NimblyBindValue("sample_80", 60, Summon::kSkillStartHeight);
  EXPECT_EQ(cell->icon->width(), NimblySummonSkillProp::kIconSize);
  EXPECT_EQ(cell->icon->height(), NimblySummonSkillProp::kIconSize);
  EXPECT_EQ(cell->frame->width(), NimblySummonSkillProp::kFrameSize);
  EXPECT_EQ(cell->lbName->text(), "Skill 0");
  EXPECT_EQ(cell->effect->text(), "Effect 0");
  // A skill the table lacks: empty texts, nothing else breaks.
  cell->NimblyBindValue("no_such_skill", Summon::kSkillLogo, Summon::kSkillStartHeight);
  EXPECT_EQ(cell->lbName->text(), "");
  EXPECT_EQ(cell->desp->text(), "");
  EXPECT_FALSE(PanelShown());
}

}  // namespace
}  // namespace growth_test
