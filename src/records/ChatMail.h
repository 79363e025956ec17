#pragma once
// The records of the polled chat ("syncChatInfo", "doChat") and of the mail box commands
// ("getAllMailAttachement", "clickMailAttachement", "deleteAllMail", "deleteMail", "readMail").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

struct NimblyChatDetail;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyPlayerMailDetail;
struct NimblyRewardItem;
struct WuJiangBase;
struct NimblyMailReq;
struct NimblyMailResult;

// The request of "syncChatInfo", built by the caller.
struct NimblySysChatReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySysChatReq);
  std::string time;  // the time from which history is wanted; empty for all
  int32_t chatType = 0;
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, chatType));
};

// The request of "doChat", built by the caller.
struct NimblyDoChatReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDoChatReq);
  std::string time;  // the time text of the page's last reply ("-1" before the first)
  std::string content;  // the message text, already passed through the word filter
  int32_t chatType = 0;
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, content), PBF(3, chatType));
};

// The reply of the chat commands, handed to the caller as it came.
struct NimblyChatInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyChatInfo);
  std::vector<std::shared_ptr<NimblyChatDetail>> detailList;  // chat lines to show, in display order
  std::string time;  // time text to send with the next request of this page
  int32_t num_xiaolaba = 0;  // small trumpets after the command
  std::string headTex;  // the player's chat head picture
  bool silenced = false;
  int32_t silenceHour = 0;
  int32_t num_dalaba = 0;  // big trumpets after the command
  int32_t num_jinlaba = 0;  // golden trumpets after the command
  bool success = false;
  int64_t serverTime = 0;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> wujiangsList;
  int32_t status = 0;  // 2: the reply carries call-out gift rewards
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields = Fields(
      PBF(1, detailList), PBF(2, time), PBF(3, num_xiaolaba), PBF(4, headTex), PBF(5, silenced), PBF(6, silenceHour),
      PBF(7, num_dalaba), PBF(8, num_jinlaba), PBF(9, success), PBF(10, serverTime), PBF(11, packageItems),
      PBF(12, playerInfo), PBF(13, wujiangsList), PBF(14, status), PBF(15, rewardItems));
};

// One line of the polled chat.
struct NimblyChatDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyChatDetail);
  std::string sender;
  std::string context;
  int32_t vip = 0;
  std::string time;
  bool isMy = false;
  std::string textureName;
  std::string senderId;
  bool isFriend = false;
  static constexpr auto kFields = Fields(PBF(1, sender), PBF(2, context), PBF(3, vip), PBF(4, time), PBF(5, isMy),
                                         PBF(6, textureName), PBF(7, senderId), PBF(8, isFriend));
};

// One mail named in a request: "clickMailAttachement", "deleteMail", "readMail", and the element
// of NimblyAllMailReq.
struct NimblyMailReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMailReq);
  bool isPersonal = false;
  int64_t mailId = 0;
  static constexpr auto kFields = Fields(PBF(1, isPersonal), PBF(2, mailId));
};

// The request of "getAllMailAttachement" and "deleteAllMail".
struct NimblyAllMailReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAllMailReq);
  std::vector<std::shared_ptr<NimblyMailReq>> listReq;
  static constexpr auto kFields = Fields(PBF(1, listReq));
};

// The outcome of one mail's attachment claim.
struct NimblyMailResult : plat::proto::Record {
  NIMBLY_RECORD(NimblyMailResult);
  static constexpr int32_t Status_Success = 0;
  static constexpr int32_t Status_Fail = 1;
  static constexpr int32_t Status_expired = 2;
  int32_t status = 0;
  std::shared_ptr<NimblyPlayerMailDetail> mail;  // the mail after the claim; may be absent
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, mail));
};

// The reply of "getAllMailAttachement".
struct NimblyGetAllMailItemResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetAllMailItemResp);
  std::vector<std::shared_ptr<NimblyMailResult>> result;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, result), PBF(2, playerInfo), PBF(3, infos), PBF(4, packageItems));
};

// The reply of "clickMailAttachement".
struct NimblyClickMailAttachementResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyClickMailAttachementResp);
  static constexpr int32_t Status_Success = 0;
  static constexpr int32_t Status_Fail = 1;
  static constexpr int32_t Status_expired = 2;
  int32_t status = 0;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPlayerMailDetail> mail;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, playerInfo), PBF(3, mail), PBF(4, infos), PBF(5, packageItems));
};

// The reply of "deleteAllMail".
struct NimblyListPlayerMail : plat::proto::Record {
  NIMBLY_RECORD(NimblyListPlayerMail);
  std::vector<std::shared_ptr<NimblyPlayerMailDetail>> listMail;
  static constexpr auto kFields = Fields(PBF(1, listMail));
};
