// The zone list's groups, titles, icons and the zone entry's address and database-name checks.
#include <gtest/gtest.h>

#include "login/ZoneRules.h"

namespace {

// Builds the list newest first: Zones(3) gives ids 3, 2, 1 with names "1003", "1002", "1001". Ids
// listed in withCharacter get a nickname, which marks a zone where the player has a character.
std::vector<std::shared_ptr<ZoneStatus>> Zones(int n, std::vector<int> withCharacter = {}) {
  std::vector<std::shared_ptr<ZoneStatus>> out;
  for (int id = n; id >= 1; --id) {
    auto z = std::make_shared<ZoneStatus>();
    z->zoneId = id;
    z->name = std::to_string(1000 + id);
    z->chName = "Zone " + std::to_string(id);
    for (int c : withCharacter)
      if (c == id) z->nickName = "hero";
    out.push_back(z);
  }
  return out;
}

// Reads through each pointer, so it suits lists without null entries.
std::vector<int> Ids(const ZoonLeftItem& g) {
  std::vector<int> ids;
  for (const auto& z : g.zoneStatus) ids.push_back(z->zoneId);
  return ids;
}

TEST(NimblyZoneProp, GroupsCountDownFromTheNewestInWholeTens) {
  struct Case {
    int zones;
    std::vector<std::tuple<int, int, int, int>> groups;  // min, max, first zoneId, count
  };
  // With 23 zones the newest group covers 21 to 30 but holds just 23, 22 and 21; the groups below
  // it are full. The bounds name the whole ten even when it is partly filled, as 1 zone still
  // gives 1 to 10.
  const Case cases[] = {
      {23, {{21, 30, 23, 3}, {11, 20, 20, 10}, {1, 10, 10, 10}}},
      {10, {{1, 10, 10, 10}}},
      {11, {{11, 20, 11, 1}, {1, 10, 10, 10}}},
      {1, {{1, 10, 1, 1}}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zones);
    const auto groups = NimblyZoneGroups(Zones(c.zones));
    // The extra group is the player's own zones at index 0. It is present even for an empty list,
    // and empty here because no zone has a nickname.
    ASSERT_EQ(groups.size(), c.groups.size() + 1);
    EXPECT_EQ(groups[0].id, 0);
    EXPECT_TRUE(groups[0].zoneStatus.empty());
    for (size_t i = 0; i < c.groups.size(); ++i) {
      const auto& [mn, mx, first, count] = c.groups[i];
      const ZoonLeftItem& g = groups[i + 1];
      EXPECT_EQ(g.id, static_cast<int>(i + 1));
      EXPECT_EQ(g.minZoonId, mn);
      EXPECT_EQ(g.maxZoonId, mx);
      ASSERT_EQ(g.zoneStatus.size(), static_cast<size_t>(count));
      EXPECT_EQ(g.zoneStatus.front()->zoneId, first);
    }
  }
}

TEST(NimblyZoneProp, OwnZonesGroupKeepsListOrderAndOddListsDoNotCrash) {
  auto groups = NimblyZoneGroups(Zones(23, {5, 17, 22}));
  // The ids were passed as 5, 17, 22 and come back as 22, 17, 5: the group follows the zone list,
  // not the request.
  EXPECT_EQ(Ids(groups[0]), (std::vector<int>{22, 17, 5}));
  // nulls, duplicates and odd ids are grouped by position, never by value
  auto odd = Zones(3);
  odd.push_back(nullptr);
  odd.push_back(odd[0]);
  odd[1]->zoneId = -7;
  odd[2]->zoneId = 2147483647;
  odd[2]->chName.clear();
  groups = NimblyZoneGroups(odd);
  ASSERT_EQ(groups.size(), 2u);
  // Five entries went in, one of them null, and four come out. The id 2147483647 opens no group of
  // its own, so there are two groups in all.
  EXPECT_EQ(groups[1].zoneStatus.size(), 4u);
}

TEST(NimblyZoneProp, TitleAndStatusIcon) {
  ZoneStatus z;
  z.zoneId = 7;
  z.chName = "Red Cliff";
  EXPECT_EQ(NimblyZoneTitle("S{0}", z), "S7-Red Cliff");
  z.chName = "{oops";  // a malformed format comes back as its text
  // The zone's name becomes part of the format, so its stray brace spoils the whole text and even
  // {0} stays unreplaced.
  EXPECT_EQ(NimblyZoneTitle("S{0}", z), "S{0}-{oops");
  // Statuses 1 and 5 share an icon; 0, 6 and -1 lie outside the known range and must give null.
  const std::pair<int, const char*> icons[] = {{1, "ui_dl_tishi03"}, {2, "ui_dl_tishi02"}, {3, "ui_dl_tishi04"},
                                               {4, "ui_dl_tishi01"}, {5, "ui_dl_tishi03"}, {0, nullptr},
                                               {6, nullptr},         {-1, nullptr}};
  for (const auto& [status, sprite] : icons) {
    const char* got = NimblyZoneStatusSprite(status);
    if (!sprite)
      EXPECT_EQ(got, nullptr) << status;
    else
      EXPECT_STREQ(got, sprite) << status;
  }
}

TEST(ZoneEntry, GameServerAddressCheck) {
  // The second address is the login server's: once that is https, the zone must be https too,
  // while an empty one sets no such condition. The scheme is compared without regard to case, a
  // host is required even when a port is given, and a space is refused.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"http://127.0.0.1:8080/game", "http://127.0.0.1:8000", true},
      {"https://zone.example/game", "https://login.example", true},
      {"HTTPS://zone.example", "https://login.example", true},
      {"http://zone.example/game", "https://login.example", false},  // no downgrade
      {"http://[::1]:9/x", "", true},
      {"ftp://zone.example", "", false},
      {"file:///etc/passwd", "", false},
      {"http://", "", false},
      {"http://:80/x", "", false},
      {"zone.example", "", false},
      {"", "", false},
      {"http://zone.example/a b", "", false},
  };
  for (const auto& [url, login, ok] : cases) { EXPECT_EQ(NimblyZoneUrlAcceptable(url, login), ok) << url << " " << login; }
}

TEST(ZoneEntry, DatabaseNameAsNumber) {
  EXPECT_EQ(NimblyZoneDbNumber("1005"), 1005);
  EXPECT_EQ(NimblyZoneDbNumber("-3"), -3);
  // The whole text must be a number: a leading minus is accepted, but a plus, a space, trailing
  // letters or a value too large are not.
  for (const char* bad : {"", "10-05", "12a", " 12", "+5", "99999999999", "review-1"})
    EXPECT_FALSE(NimblyZoneDbNumber(bad)) << bad;
}

}  // namespace
