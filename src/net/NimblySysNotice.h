#pragma once
// The records of the notice poll "syncSysInfo": the announcements with the server's time record
// and the player record.
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/SessionCore.h"

// The announcements handed to the caller of the poll.
struct NimblySysNotice : plat::proto::Record {
  NIMBLY_RECORD(NimblySysNotice);
  std::vector<std::string> noticeList;  // announcement texts, in order of display
  std::string time;                     // not used by the client
  static constexpr auto kFields = Fields(PBF(1, noticeList), PBF(2, time));
};

// The reply of "syncSysInfo".
struct NimblySysNoticeEx : plat::proto::Record {
  NIMBLY_RECORD(NimblySysNoticeEx);
  std::shared_ptr<NimblySysNotice> notice;
  std::shared_ptr<NimblyLoadTimeResp> time;      // the server's time record
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player record
  bool success = false;                          // the time and player fields are valid
  static constexpr auto kFields = Fields(PBF(1, notice), PBF(2, time), PBF(3, playerInfo), PBF(4, success));
};
