#pragma once
// The sample player's state as the game server sends it: the main sync "syncMainInfo", the time
// record of "loadTime", the notice poll "syncSysInfo" and the centre notices "getCenterNotice".
//
// The player has generals (owned and known by their souls), a bag, campaign chapters with their
// stages, fight souls, mails, and every mode and gift state, each with countdowns that run, so a
// client that applies the main sync has every cache filled. The sizes are a shape: the default is
// a fresh mid-level player; Grown() is the player of a long-running account (about 390 KB encoded).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ChatWindowContent.h"
#include "FriendsContent.h"
#include "records/AllRecords.h"
#include "net/NimblyCenterNotice.h"
#include "net/NimblySysNotice.h"

namespace sample {

class GameServer;

struct MainSyncShape {
  int generals = 12;        // summaries; the first `owned` of them are owned, with full records
  int owned = 8;
  int bagItems = 30;
  int chapters = 5;         // campaign chapters of `stages` stages each
  int stages = 10;
  int fightSouls = 8;
  int mails = 4;
  int32_t refreshTime = 6 * 3600 * 1000;  // milliseconds until the daily refresh
  int64_t serverTime = 1766000000000LL;

  // A long-running account: 150 generals, 300 bag items, 40 chapters, 50 fight souls, 20 mails.
  static MainSyncShape Grown();
};

// A complete main sync reply of the sample player.
std::shared_ptr<NimblyMainPBRespExt> BuildMainSync(const MainSyncShape& shape = MainSyncShape());

// The sample player's daily tasks, which the main sync's reply envelope carries (finishTask): a
// finished daily task, an unfinished one-off task, an unfinished main-line task and a claimed
// multi task (types 1, 0, 2 and 3). Fresh records on each call.
std::vector<std::shared_ptr<NimblyTaskContent>> SampleDailyTasks();

// The time record of the same player, as "loadTime" and the notice poll answer it.
std::shared_ptr<NimblyLoadTimeResp> BuildLoadTime(const MainSyncShape& shape = MainSyncShape());

// Serves "syncMainInfo", "loadTime", "syncSysInfo", "getCenterNotice" and "getActivityList" from the sample player. Each main sync is
// built afresh from the current shape, so two syncs carry equal but distinct records. The chat
// window's start ("chatInitInfo", which the main window sends after each main sync) and its player
// actions are served with it (chat()).
class MainSyncContent {
 public:
  explicit MainSyncContent(MainSyncShape shape = MainSyncShape()) : shape_(shape) {}
  void Register(GameServer& server);

  void SetShape(const MainSyncShape& shape);
  MainSyncShape shape() const;
  // The notice texts the next "syncSysInfo" replies carry, and whether those replies are valid.
  void SetNotices(std::vector<std::string> notices, bool success = true);
  // The centre notices the next "getCenterNotice" replies carry: (text, seconds on screen).
  struct CenterNotice {
    std::string content;
    int32_t seconds = 0;
  };
  void SetCenterNotices(std::vector<CenterNotice> notices);
  // How many running activities the left list of "getActivityList" carries (0 by default).
  void SetRunningActivities(int count);
  // With on, "getActivityList" answers the full sample activity list (BuildActivityHub) of that
  // version instead of the bare running activities.
  void SetActivityHub(bool on, int version = 1);
  // Shapes every main sync reply before it goes out (the composition's modules put their state
  // there); none by default.
  void SetAdjust(std::function<void(NimblyMainPBRespExt&)> adjust);
  ChatWindowContent& chat() { return chat_; }
  FriendsContent& friends() { return friends_; }

 private:
  ChatWindowContent chat_;
  FriendsContent friends_;
  mutable std::mutex mu_;
  MainSyncShape shape_;
  int runningActivities_ = 0;
  bool activityHub_ = false;
  std::function<void(NimblyMainPBRespExt&)> adjust_;
  int activityHubVersion_ = 1;
  std::vector<std::string> notices_{"sample notice"};
  bool noticeSuccess_ = true;
  std::vector<CenterNotice> centerNotices_{{"[ffdf7f]Double drops in the campaign tonight[-]", 5},
                                           {"Maintenance at 02:00 server time", 8}};
};

}  // namespace sample
