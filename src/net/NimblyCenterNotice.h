#pragma once
// The records of the centre-notice poll "getCenterNotice" (request: an empty ServerAccept): the
// short notices the server publishes for the centre of the screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

// One notice.
struct NimblyCenterNoticeItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyCenterNoticeItem);
  std::string content;  // the text, shown as sent (label markup allowed)
  int32_t seconds = 0;  // how long it stays on screen
  static constexpr auto kFields = Fields(PBF(1, content), PBF(2, seconds));
};

// The reply: the notices to show, in order.
struct NimblyCenterNotice : plat::proto::Record {
  NIMBLY_RECORD(NimblyCenterNotice);
  std::vector<std::shared_ptr<NimblyCenterNoticeItem>> noticeList;
  static constexpr auto kFields = Fields(PBF(1, noticeList));
};
