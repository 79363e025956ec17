// The rank reward popup over the main window: the start band and the own-band marker, medals,
// titles and cells of the bands, the new-role race's durations, the bands handed over as script
// bytes, and the shared title that does not outlive the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthContent.h"
#include "PlayerWindowsFixture.h"
#include "SampleServer.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/ranks/RankRewardTitle.h"
#include "meta/ranks/rankrewardNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "script/LuaPbInfo.h"

namespace {

using Popup = rankrewardNimblyUIManager;

std::shared_ptr<NimblyRewardRecord> Band(int32_t from, int32_t to, int32_t silver = 0, int32_t gold = 0, int items = 0) {
  auto b = std::make_shared<NimblyRewardRecord>();
  b->minRank = from;
  b->maxRank = to;
  b->silver = silver;
  b->gold = gold;
  for (int i = 0; i < items; ++i) {
    auto item = std::make_shared<NimblyRewardItem>();
    item->itemName = "item_" + std::to_string(i + 1);
    item->count = i + 1;
    b->items.push_back(item);
  }
  return b;
}

class RankRewardPopup : public PlayerWindowsTest {
 protected:
  void TearDown() override {
    RankRewardTitle::Current().clear();
    PlayerWindowsTest::TearDown();
  }
  std::string L(const std::string& key) const { return SysDelegate::Localised(key); }
  // Opens the popup over the main window with these parameters; true once current and idle.
  bool Show(plat::ValueArray pars) {
    if (Current() != "ui_win_main" && !(Holder() ? ShowMain() : OpenMain())) return false;
    Main()->NimblyShowWindow(Main()->sceneObject(), Popup::kWindowName, std::move(pars), false, nullptr);
    return StepUntil([this] { return Current() == Popup::kWindowName && Settled() && Win(); });
  }
  Popup* Win() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<Popup>() : nullptr;
  }
  // The rows in use, in list order.
  std::vector<NimblyRankRewardItem*> Rows() const {
    std::vector<NimblyRankRewardItem*> out;
    Popup* w = Win();
    plat::SceneObject* grid = w && w->rewardList ? w->rewardList->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i) {
      auto* row = grid->GetChild(i)->GetComponent<NimblyRankRewardItem>();
      if (row && row->val && grid->GetChild(i)->activeSelf()) out.push_back(row);
    }
    return out;
  }
  NimblyRankRewardItem* RowOf(const std::shared_ptr<NimblyRewardRecord>& band) const {
    for (NimblyRankRewardItem* r : Rows())
      if (r->val == band) return r;
    return nullptr;
  }
  // What a row shows: the medal sprite or the title text, then the cells ("-" for an empty one),
  // then "mine" when the marker shows.
  static std::string Drawn(NimblyRankRewardItem* r) {
    if (!r) return "(no row)";
    std::string out = r->medalObj->activeSelf() ? r->medal->spriteName() : r->title->text();
    for (const auto& c : r->cells) out += " " + (c->isNull ? std::string("-") : c->itemName + c->count->text());
    if (r->mine->activeSelf()) out += " mine";
    return out;
  }
  // The encoded bands as a script hands them over.
  static plat::Value Script(const NimblyCheckRewardResp& resp) {
    auto info = std::make_shared<Client::Library::LuaPbInfo>();
    info->Bytes = plat::proto::Encode(resp);
    return plat::Value(info);
  }
};

// Bands (1-1), (2-2), (3-3) take medals, a band of several places the default range title; silver
// and gold come first, then the items, as far as four cells go. The own band is the one marked,
// and a player outside every band sees the first band and no marker.
TEST_F(RankRewardPopup, BandsDrawMedalsTitlesAndCellsAndMarkTheOwnBand) {
  auto resp = std::make_shared<NimblyCheckRewardResp>();
  resp->records = {Band(1, 1, 0, 0, 1), Band(2, 2, 0, 0, 1), Band(3, 3, 0, 0, 1), Band(4, 10, 0, 100, 3),
                   Band(11, 20, 500, 60, 3)};
  // Enough bands below for the list to start anywhere.
  for (int32_t k = 0; k < 12; ++k) resp->records.push_back(Band(21 + 10 * k, 30 + 10 * k));
  for (int32_t rank : {0, 7}) {
    SCOPED_TRACE(rank);
    resp->myRank = rank;
    ASSERT_TRUE(Show({plat::Value(resp)}));
    EXPECT_EQ(Popup::StartBand(*resp), rank == 0 ? 0 : 3);
    // The list is moved to the own band (the line before it shows first).
    EXPECT_EQ(Win()->rewardList->startShow > 0, rank != 0);
    const std::string places = StringFormatArgs(L("PVPRank"), 4, 10);
    const std::string mine = rank == 7 ? " mine" : "";
    if (rank == 0) {
      EXPECT_EQ(Drawn(RowOf(resp->records[0])), "ui_paihangbang_xiao1 item_1x1 - - -");
      EXPECT_EQ(Drawn(RowOf(resp->records[1])), "ui_paihangbang_xiao2 item_1x1 - - -");
      EXPECT_EQ(Drawn(RowOf(resp->records[2])), "ui_paihangbang_xiao3 item_1x1 - - -");
    }
    EXPECT_EQ(Drawn(RowOf(resp->records[3])), places + " money_goldx100 item_1x1 item_2x2 item_3x3" + mine);
    EXPECT_EQ(Drawn(RowOf(resp->records[4])), StringFormatArgs(L("PVPRank"), 11, 20) +
                                                    " money_silverx500 money_goldx60 item_1x1 item_2x2");
    Win()->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  }
}

// The new-role race's bands are durations: whole hours, then the minutes left; the callers' keys
// take the single places' and ranges' titles; bad bands draw without a crash.
TEST_F(RankRewardPopup, TheCallersKeysAndTheNewRoleRaceDurationsTitleTheBands) {
  auto race = std::make_shared<NimblyCheckRewardResp>();
  race->records = {Band(90, 90), Band(45, 45), Band(120, 120), Band(-30, -30)};
  ASSERT_TRUE(Show({plat::Value(race), plat::Value("createRoleRewardRank")}));
  const std::string h = L("createRole_hours"), m = L("createRole_minutes"), t = L("createRoleRewardRank");
  const std::vector<std::string> durations = {StringFormatArgs(h, 1) + StringFormatArgs(m, 30), StringFormatArgs(m, 45),
                                              StringFormatArgs(h, 2), ""};
  for (size_t i = 0; i < durations.size(); ++i)
    EXPECT_EQ(Drawn(RowOf(race->records[i])), StringFormatArgs(t, durations[i]) + " - - - -") << i;
  Win()->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));

  auto gates = std::make_shared<NimblyCheckRewardResp>();
  gates->records = {Band(1, 1), Band(5, 5), Band(6, 9), Band(9, 6)};  // the last one upside down
  ASSERT_TRUE(Show({plat::Value(gates), plat::Value("GuoGuanRank"), plat::Value("GuoGuanRankLabel")}));
  EXPECT_EQ(Drawn(RowOf(gates->records[0])), "ui_paihangbang_xiao1 - - - -");
  EXPECT_EQ(Drawn(RowOf(gates->records[1])), StringFormatArgs(L("GuoGuanRankLabel"), 5) + " - - - -");
  EXPECT_EQ(Drawn(RowOf(gates->records[2])), StringFormatArgs(L("GuoGuanRank"), 6, 9) + " - - - -");
  EXPECT_EQ(Drawn(RowOf(gates->records[3])), StringFormatArgs(L("GuoGuanRank"), 9, 6) + " - - - -");
}

// Bands handed over as script bytes draw as the record they encode; bytes that do not decode, or
// no bands at all, open an empty list.
TEST_F(RankRewardPopup, ScriptBytesDrawAsTheirRecordAndBadBytesOpenAnEmptyList) {
  NimblyCheckRewardResp resp;
  resp.records = {Band(1, 1, 10, 0, 0), Band(2, 5, 0, 0, 2)};
  resp.myRank = 3;
  ASSERT_TRUE(Show({Script(resp)}));
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Drawn(Rows()[0]), "ui_paihangbang_xiao1 money_silverx10 - - -");
  EXPECT_EQ(Drawn(Rows()[1]), StringFormatArgs(L("PVPRank"), 2, 5) + " item_1x1 item_2x2 - - mine");
  Win()->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));

  auto bad = std::make_shared<Client::Library::LuaPbInfo>();
  bad->Bytes = plat::Bytes{0xFF, 0xFF, 0xFF};
  const plat::Value cases[] = {plat::Value(bad), plat::Value(), plat::Value("not bands")};
  for (const plat::Value& v : cases) {
    ASSERT_TRUE(Show({v})) << v.ToString();
    EXPECT_TRUE(Rows().empty());
    Win()->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }));
  }
  // No parameters at all.
  ASSERT_TRUE(Show({}));
  EXPECT_TRUE(Rows().empty());
}

// A caller's title shows on its popup only: once that popup is gone the next one shows the default.
TEST_F(RankRewardPopup, ACallersTitleDoesNotCarryOverToTheNextPopup) {
  auto resp = std::make_shared<NimblyCheckRewardResp>();
  resp->records = {Band(1, 1)};
  ASSERT_TRUE(OpenMain());
  RankRewardTitle::Current() = L("GuoGuanRankTitle");
  ASSERT_TRUE(Show({plat::Value(resp), plat::Value("GuoGuanRank"), plat::Value("GuoGuanRankLabel")}));
  EXPECT_EQ(Text("window/title/title"), L("GuoGuanRankTitle"));
  ASSERT_TRUE(Tap("window/CloseBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled() && !ui->Find("root/ui_win_rankreward"); }));
  ASSERT_TRUE(Show({plat::Value(resp)}));
  EXPECT_EQ(Text("window/title/title"), L("mailmain_jiangli"));
}

// The new-role race's bands as the sample server answers "CheckRankReward" type 7, through the
// request catalogue, drawn with the race's hint: durations, and no marker for a place outside them.
TEST_F(RankRewardPopup, TheServersRaceBandsOpenWithTheirDurations) {
  // The growth content's handler of the command, on this fixture's server.
  sample::SampleServer other(sample::SampleServer::Options{});
  sample::GameServer otherGame(other);
  sample::GrowthContent growth;
  growth.Register(otherGame);
  game.Replace("CheckRankReward", otherGame.Replace("CheckRankReward", nullptr));
  ASSERT_TRUE(OpenMain());
  std::shared_ptr<NimblyCheckRewardResp> bands;
  Holder()->NimblyCheckRankReward(7, [&](const std::shared_ptr<NimblyCheckRewardResp>& r) { bands = r; });
  ASSERT_TRUE(StepUntil([&] { return bands != nullptr; }));
  ASSERT_TRUE(Show({plat::Value(bands), plat::Value("createRoleRewardRank")}));
  const std::string h = L("createRole_hours"), m = L("createRole_minutes"), t = L("createRoleRewardRank");
  std::vector<std::string> drawn;
  for (NimblyRankRewardItem* r : Rows()) drawn.push_back(Drawn(r));
  EXPECT_EQ(drawn, (std::vector<std::string>{StringFormatArgs(t, StringFormatArgs(m, 45)) + " money_goldx100 - - -",
                                             StringFormatArgs(t, StringFormatArgs(h, 1) + StringFormatArgs(m, 30)) +
                                                 " money_goldx100 - - -",
                                             StringFormatArgs(t, StringFormatArgs(h, 2)) + " money_goldx100 - - -"}));
}

}  // namespace
