#pragma once
// The expedition's game-data tables and the expedition state as the windows read it.
//
//   NimblyExploreGradeTbl        "exploregrade"        grade "1".."3": hours, logo, level to unlock, title
//   NimblyExploreWuJiangCountTbl "explorewujiangcount" count "1".."3": VIP level to send that many
//   NimblyExploreCityTbl         "explorecity"         city name: map placement and marker place
//   NimblyExploreEventTbl        "exploreevent"        event id: the event text and its outcomes
//                                                      ("result0", "result1", ...)
//
// An empty or missing integer cell reads as ResTableFullNameWrapper::kUndefinedInt (the integer
// minimum); a missing text cell as the empty text. The start city has no row key of its own: it is
// the row whose key is the localised text of "explorestartcity".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Math.h"

struct NimblyExploreResp;
struct NimblyInitExploreResp;

class NimblyExploreGradeTbl {
 public:
  static constexpr const char* tblName = "exploregrade";
  static constexpr const char* grade = "grade";
  static constexpr const char* hour = "hour";
  static constexpr const char* unlockLevel = "unlockLevel";
  static constexpr const char* title = "title";
  static constexpr const char* logo = "logo";

  static int32_t getHour(int32_t grade);
  static std::string getLogo(int32_t grade);
  static int32_t getUnlockLevel(int32_t grade);
  static std::string getTitle(int32_t grade);
};

class NimblyExploreWuJiangCountTbl {
 public:
  static constexpr const char* tblName = "explorewujiangcount";
  static constexpr const char* wuJiangCount = "wuJiangCount";
  static constexpr const char* unlockVipLevel = "unlockVipLevel";

  static int32_t getUnlockVip(int32_t wuJiangCount);
};

class NimblyExploreCityTbl {
 public:
  static constexpr const char* tblName = "explorecity";
  static constexpr const char* city = "city";
  static constexpr const char* mapX = "mapX";
  static constexpr const char* mapY = "mapY";
  static constexpr const char* wujiangX = "wujiangX";
  static constexpr const char* wujiangY = "wujiangY";
  // The localisation key whose text is the start city's row key.
  static constexpr const char* kStartCityKey = "explorestartcity";

  // (x, y, 0); a missing cell reads as the integer minimum.
  static plat::Vec3 getMapPos(const std::string& city);
  static plat::Vec3 getWuJiangPos(const std::string& city);
  // The start city's row key.
  static std::string StartCity();
  // The city itself, the start city for an empty name.
  static std::string OrStart(const std::string& city);
};

class NimblyExploreEventTbl {
 public:
  static constexpr const char* tblName = "exploreevent";
  static constexpr const char* id = "id";
  static constexpr const char* event = "event";
  static constexpr const char* result = "result";
  static constexpr const char* kRed = "[ff0000]";
  static constexpr const char* kEnd = "[-]";
  // Follows a general's title wherever the expedition names one.
  static constexpr const char* kJiangJunKey = "explorejiangjun";

  // The "event" cell followed by the "result<index>" cell; with a second general the outcome is
  // formatted with its red title and "explorejiangjun", otherwise left as it stands.
  static std::string getEventAndResult(int32_t id, int32_t index, const std::string& comboWuJiang);
};

// The expedition state as the client reads it.
enum class NimblyExploreState : int32_t {
  Idle = 0,     // status 0: no expedition
  Running = 1,  // status 1, leaveTime 1 or more: events are revealed as time passes
  Ended = 2,    // status 1, leaveTime below 1: the rewards wait to be collected
  Unknown = 3,  // any other status: only the chapter banner is drawn
};
NimblyExploreState NimblyGetExploreState(const NimblyExploreResp* resp);
// The state of the record's expedition; a record without one is idle.
NimblyExploreState NimblyGetExploreState(const NimblyInitExploreResp* record);
