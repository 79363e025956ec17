// The login window's zone list panel over the packed sample content and the sample server: the
// player opens the list from the zone group, clicks groups and zones with the real input path,
// and enters the zone chosen there.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "LoginWindowFixture.h"
#include "login/NimblyZoneProp.h"
#include "platform/widgets/Sprite.h"

using namespace login_window_test;

namespace {

class NimblyZonePropLoopback : public ZoneEntryLoopback {
 protected:
  void SetUp() override {
    ZoneEntryLoopback::SetUp();
    if (HasFatalFailure()) return;
    SysDelegate::getLocalStr = [](const std::string& key) {
      static const std::map<std::string, std::string> texts = {
          {"start_zoneformat", "S{0}"}, {"MyzoneProp_title", "My zones"}, {"zoneProp1_title", "Zones {0}-{1}"}};
      auto it = texts.find(key);
      return it == texts.end() ? key : it->second;
    };
  }

  NimblyZoneProp* Prop() { return Win() ? Win()->zoneProp.get() : nullptr; }
  NimblyLeftZoneList* Left() { return Prop() ? Prop()->leftZoneList.get() : nullptr; }
  NimblyRightZoneList* Right() { return Prop() ? Prop()->rightZoneList.get() : nullptr; }

  // Opens the list the way the player does (closed first) and waits until it shows.
  void OpenList() {
    ASSERT_NE(Prop(), nullptr);
    if (Active("zones")) CloseList();
    ASSERT_FALSE(Active("zones"));
    plat::LogCapture cap;
    if (Active("zone/zoneName")) ui->Click(kWin + "zone/zoneName");
    else Win()->NimblyinitZoneInfo();
    ASSERT_TRUE(Wait([&] { return Active("zones"); }));
    ASSERT_TRUE(Left() && Left()->NimblyData());
    if (Left()->items.empty())
      for (const auto& t : cap.texts()) ADD_FAILURE() << t;
  }
  // The rows in use, in data order, with the text of their label.
  std::vector<std::string> LeftTitles() {
    std::vector<std::string> out;
    for (plat::SceneObject* o : Left()->items) out.push_back(o->GetComponent<NimblyLeftZoneProp>()->zone->text());
    return out;
  }
  // The right column's zones as "<zoneId>" (fillers as "-"), checked ones marked with "*".
  std::vector<std::string> RightRows() {
    std::vector<std::string> out;
    for (plat::SceneObject* o : Right()->items) {
      auto* row = o->GetComponent<NimblyRightZoneProp>();
      std::string t = row->obj->activeSelf() ? row->zoneName->text() : "-";
      if (row->checkObj->activeSelf()) t += "*";
      out.push_back(t);
    }
    return out;
  }
  plat::SceneObject* RightRowOf(int32_t zoneId) {
    for (plat::SceneObject* o : Right()->items) {
      auto* row = o->GetComponent<NimblyRightZoneProp>();
      if (row->NimblyValue() && row->NimblyValue()->zoneId == zoneId) return o;
    }
    return nullptr;
  }
  // A click on the row's own collider (the right row's content, the left row's body).
  void ClickRow(plat::SceneObject* row) {
    ASSERT_NE(row, nullptr);
    plat::SceneObject* target = row->Find("content") ? row->Find("content") : row;
    auto at = ui->ScreenCentreOf(target);
    ASSERT_TRUE(at.has_value());
    Step(kPastDoubleClick);
    ui->ClickAt(*at);
    Step();
  }
  // Two clicks closer than the toolkit's double-click time make a double click.
  static constexpr int kPastDoubleClick = 9;
  void CloseList() {
    Step(kPastDoubleClick);
    ui->Click(kWin + "zones/close");
  }
  void LogIn() {
    Open();
    ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
    TypeAndLogIn(kAccount, kPassword);
    ASSERT_TRUE(Wait([&] { return logins_ == 1; }));
  }
  static std::shared_ptr<ZoneStatus> Zone(int32_t id, std::string name, std::string chName, int32_t status = 0,
                                          std::string nick = "") {
    auto z = std::make_shared<ZoneStatus>();
    z->zoneId = id;
    z->name = std::move(name);
    z->chName = std::move(chName);
    z->status = status;
    z->nickName = std::move(nick);
    return z;
  }
};

TEST_F(NimblyZonePropLoopback, ThePlayerPicksAZoneFromTheListAndEntersIt) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(OpenList());
  // 23 zones without characters: the own-zones group is empty, the last zone (zoneId 5) is in 1-10
  ASSERT_EQ(LeftTitles(), (std::vector<std::string>{"My zones", "Zones 21-30", "Zones 11-20", "Zones 1-10"}));
  EXPECT_EQ(ui->LabelText(kWin + "zones/lastZoneName"), "S5-Zone 5");
  EXPECT_EQ(RightRows(), (std::vector<std::string>{"S10-Zone 10", "S9-Zone 9", "S8-Zone 8", "S7-Zone 7", "S6-Zone 6",
                                                   "S5-Zone 5*", "S4-Zone 4", "S3-Zone 3", "S2-Zone 2", "S1-Zone 1",
                                                   "-", "-"}));
  EXPECT_TRUE(Left()->items[3]->Find("check")->activeSelf());

  // the newest group: three zones padded with fillers; zone 23's status 1 shows its icon
  ClickRow(Left()->items[1]);
  EXPECT_TRUE(Left()->items[1]->Find("check")->activeSelf());
  EXPECT_FALSE(Left()->items[3]->Find("check")->activeSelf());
  const auto rows = RightRows();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
            (std::vector<std::string>{"S23-Zone 23", "S22-Zone 22", "S21-Zone 21", "-"}));
  EXPECT_EQ(RightRowOf(23)->GetComponent<NimblyRightZoneProp>()->zoneStatus->spriteName(), "ui_dl_tishi03");
  // a filler takes no click: the panel stays and nothing is chosen
  ClickRow(Right()->items[5]);
  EXPECT_TRUE(Active("zones"));
  EXPECT_EQ(Win()->curZoneDbName, "1005");

  ClickRow(RightRowOf(22));
  EXPECT_FALSE(Active("zones"));
  EXPECT_EQ(Win()->curZoneDbName, "1022");
  EXPECT_EQ(Win()->curZoneName, "Zone 22");
  EXPECT_EQ(Win()->curZoneIndex, 1);
  EXPECT_EQ(ui->LabelText(kWin + "zone/zoneName"), "S22-Zone 22");

  // opened again, the list checks the new choice's group and row
  ASSERT_NO_FATAL_FAILURE(OpenList());
  EXPECT_TRUE(Left()->items[1]->Find("check")->activeSelf());
  EXPECT_EQ(RightRows()[1], "S22-Zone 22*");
  EXPECT_EQ(ui->LabelText(kWin + "zones/lastZoneName"), "S22-Zone 22");
  CloseList();
  EXPECT_FALSE(Active("zones"));
  EXPECT_EQ(Win()->curZoneDbName, "1022");

  ui->Click(kWin + "zone/gotoGame");
  ASSERT_TRUE(Wait([&] { return !entered.empty(); }));
  EXPECT_EQ(LastSent<NimblyLoginZoneRequest>("doChooseZone")->zone, "1022");
  EXPECT_NE(http->serverURL.find("/zone1022/"), std::string::npos);
  EXPECT_EQ(LocalPlayerData::CurrentZoneName(), "1022");
  LocalPlayerData::SetCurrentZoneName("");
  EXPECT_EQ(LocalPrefs::GetInt("LASTZONE"), 1022);
  EXPECT_EQ(ctrl->MainWindow, "ui_win_main");
}

TEST_F(NimblyZonePropLoopback, OwnZonesComeFirstAndBadListsNeverBreakThePanel) {
  Open();
  ASSERT_TRUE(Wait([&] { return !paths.empty(); }));
  startNimblyUIManager* w = Win();
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<ZoneStatus>> zones;
    std::string lastZone;
    std::vector<std::string> left;
    std::vector<std::string> right;  // the checked group's first rows
    std::string chosen;              // curZoneDbName
  };
  const Case cases[] = {
      {"characters in two zones: the own-zones group is checked",
       {Zone(1, "1001", "A", 2, "liubei"), Zone(2, "1002", "B"), Zone(3, "1003", "C", 4, "guanyu")},
       "1002",
       {"My zones", "Zones 1-10"},
       {"S3-C", "S1-A", "-"},
       "1002"},
      {"a last zone not in the list: the highest zoneId",
       {Zone(4, "1004", "D"), Zone(9, "1009", "I"), Zone(6, "1006", "F")},
       "9999",
       {"My zones", "Zones 1-10"},
       {"S9-I*", "S6-F", "S4-D", "-"},
       "1009"},
      {"an empty list", {}, "1001", {"My zones"}, {"-", "-"}, ""},
      {"duplicate ids and names",
       {Zone(7, "1007", "G"), Zone(7, "1007", "G2"), Zone(5, "1005", "E")},
       "1007",
       {"My zones", "Zones 1-10"},
       {"S7-G*", "S7-G2", "S5-E"},
       "1007"},
      {"negative and huge ids, empty names",
       {Zone(-5, "1000", "Minus"), Zone(INT32_MAX, "2147483647", "Huge"), Zone(3, "", "")},
       "",
       {"My zones", "Zones 1-10"},
       {"S2147483647-Huge*", "S3-", "-", "-"},
       "2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->lastZone = c.lastZone;
    w->NimblyCheckZoneInfo(c.zones);
    EXPECT_EQ(w->curZoneDbName, c.chosen);
    ASSERT_NO_FATAL_FAILURE(OpenList());
    EXPECT_EQ(LeftTitles(), c.left);
    auto rows = RightRows();
    ASSERT_GE(rows.size(), c.right.size());
    rows.resize(c.right.size());
    EXPECT_EQ(rows, c.right);
    CloseList();
    EXPECT_FALSE(Active("zones"));
  }
  // The own zones keep the list order (highest first) and show their status icons.
  w->NimblyCheckZoneInfo(cases[0].zones);
  ASSERT_NO_FATAL_FAILURE(OpenList());
  EXPECT_EQ(RightRowOf(3)->GetComponent<NimblyRightZoneProp>()->zoneStatus->spriteName(), "ui_dl_tishi01");
  EXPECT_EQ(RightRowOf(1)->GetComponent<NimblyRightZoneProp>()->zoneStatus->spriteName(), "ui_dl_tishi02");

  // A zone with a negative id is drawn as a filler and takes no click; one without a database
  // name can be chosen but is never asked for.
  w->lastZone = "";
  w->NimblyCheckZoneInfo(cases[4].zones);
  ASSERT_NO_FATAL_FAILURE(OpenList());
  ClickRow(Left()->items[1]);
  EXPECT_EQ(RightRows(), (std::vector<std::string>{"S2147483647-Huge*", "S3-", "-", "-", "-", "-", "-", "-", "-", "-",
                                                   "-", "-"}));
  ClickRow(RightRowOf(-5));
  EXPECT_TRUE(Active("zones"));
  ClickRow(RightRowOf(3));
  EXPECT_FALSE(Active("zones"));
  EXPECT_EQ(w->curZoneDbName, "");
  EXPECT_EQ(w->curZoneIndex, 1);
  game->ClearLog();
  w->OngotoGameNimblyClick(nullptr);
  Step(3);
  EXPECT_TRUE(game->CommandsNamed("doChooseZone").empty());
}

}  // namespace
