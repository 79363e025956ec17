// The limited general showcase over the main window on the client's real start-up: the picture and
// places from the table "showwujiang", the three skill cells, the gain button shown by its route,
// and each route's window reached after the showcase has gone back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "core/SocialMetaDelegate.h"
#include "generals/growth/showlimitwujiangNimblyUIManager.h"
#include "net/NimblyPayCache.h"
#include "platform/engine/TypeRegistry.h"
#include "records/AllRecords.h"

namespace {

using W = showlimitwujiangNimblyUIManager;
constexpr const char* kGeneral = "wujiang_caocao";

class ShowLimitWuJiang : public GrowthTest {
 protected:
  void TearDown() override {
    SocialMetaDelegate::Reset();
    GrowthTest::TearDown();
  }
  bool Show(int32_t type) {
    Ctrl()->ShowWindow(nullptr, W::kWindowName, plat::ValueArray{plat::Value(std::string(kGeneral)), plat::Value(type)},
                       false, nullptr);
    return StepUntil([&] { return Current() == W::kWindowName && Settled(); });
  }
  W* Window() const {
    plat::SceneObject* o = Ctrl()->CurrentWindowObject();
    return o ? o->GetComponent<W>() : nullptr;
  }
  std::string P(const std::string& p) const { return std::string("root/") + W::kWindowName + "/" + p; }
  bool On(const std::string& p) const {
    plat::SceneObject* o = ui->Find(P(p));
    return o && o->activeInHierarchy();
  }
  // The week flags (the event, the roulette), the month-card gift and the pay gift.
  void Routes(bool open) {
    Holder()->weekActivities.assign(16, open);
    auto card = std::make_shared<NimblyMonthCardResp>();
    card->monthCardGiftStatus = open ? 1 : 0;
    Holder()->payCache.monthCard = card;
    if (const auto& gift = Holder()->payCache.payGiftResp) gift->timesup = open;
  }
};

TEST_F(ShowLimitWuJiang, PlacesItsPictureAndSkillsAndShowsTheGainButtonByItsRoute) {
  ASSERT_TRUE(Open());
  Routes(false);
  ASSERT_TRUE(Show(1)) << Current();
  W* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w->tex->mainTexture(), nullptr) << "the picture of the row";
  EXPECT_FLOAT_EQ(ui->Find(P("skill1"))->localPosition().x, -210);
  EXPECT_FLOAT_EQ(ui->Find(P("gainbtn"))->localPosition().y, -240);
  // The skills are caocao0 to caocao2; the table has caocao0 only.
  EXPECT_FALSE(ui->LabelText(P("skill1/name")).empty());
  EXPECT_TRUE(ui->LabelText(P("skill2/name")).empty());
  // Pressing a skill shows its detail above the window until released, at a depth taken once.
  auto* cell = w->limtwujiangskills[0].get();
  cell->OnPress(true);
  EXPECT_TRUE(On("skill1/detail"));
  const int32_t depth = cell->depth;
  EXPECT_GT(depth, 0);
  cell->OnPress(false);
  EXPECT_FALSE(On("skill1/detail"));
  EXPECT_EQ(cell->depth, depth);

  struct Case {
    int32_t type;
    bool closed, open;  // the button while the routes are closed / open
  } const cases[] = {{0, false, true}, {1, true, true}, {2, true, true}, {3, false, true},
                     {8, false, true}, {9, false, true}, {10, true, true}, {11, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Window()->curType = c.type;
    Routes(false);
    EXPECT_EQ(Window()->NimblyShowHuoDong(), c.closed);
    Routes(true);
    EXPECT_EQ(Window()->NimblyShowHuoDong(), c.open);
  }
}

TEST_F(ShowLimitWuJiang, TheGainButtonLeadsToItsRouteAfterTheShowcaseHasGone) {
  ASSERT_TRUE(Open());
  // The event windows' own classes would ask for their states; the plain templates stand in.
  plat::TypeRegistry::Instance().Unregister("limitwujiangNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("rouletteNimblyUIManager");
  std::vector<int32_t> entries;
  SocialMetaDelegate::selectJiangLiEntry = [&](int32_t e) { entries.push_back(e); };
  struct Case {
    int32_t type;
    const char* window;
    int32_t entry;
  } const cases[] = {
      {1, "ui_win_jiangli", 2}, {2, "ui_win_jiangli", 3}, {0, "ui_win_limitwujiang", 0},
      {8, "ui_win_monthcardgift", 0}, {9, "ui_win_roulette", 0}, {10, "ui_win_pay", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    if (Current() != mainNimblyUIManager::kWindowName) {
      ASSERT_TRUE(ShowMain());
    }
    Routes(true);
    ASSERT_TRUE(Show(c.type));
    entries.clear();
    Window()->OngainbtnNimblyClick(ui->Find(P("gainbtn")));
    ASSERT_TRUE(StepUntil([&] { return Current() == c.window && Settled(); })) << Current();
    EXPECT_EQ(entries, c.entry ? std::vector<int32_t>{c.entry} : std::vector<int32_t>{});
  }
  // The route closed while the showcase was up: it only goes back.
  ASSERT_TRUE(ShowMain());
  Routes(true);
  ASSERT_TRUE(Show(0));
  Routes(false);
  Window()->OngainbtnNimblyClick(ui->Find(P("gainbtn")));
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  Step(30);
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
}

}  // namespace
