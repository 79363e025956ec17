#pragma once
// The request and reply records of the player's account services in the hub: the password change
// "repassword" and the feedback "playerFeedback".
#include <string>

#include "platform/proto/Record.h"

// The request of "repassword". The two passwords travel as the UTF-8 bytes of the Base64 text of
// their digests; never the password itself.
struct NimblyChangePasswordReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangePasswordReq);
  std::string userName;        // the player id
  plat::Bytes oldPassword;     // the current password's digest, encoded
  plat::Bytes changePassword;  // the new password's digest, encoded
  static constexpr auto kFields = Fields(PBF(1, userName), PBF(2, oldPassword), PBF(3, changePassword));
};

// The reply of "repassword".
struct NimblyChangePasswordResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangePasswordResp);
  bool success = false;  // the password was changed
  static constexpr auto kFields = Fields(PBF(1, success));
};

// The request of "playerFeedback": a titled text from the player.
struct UpdateBugReq : plat::proto::Record {
  NIMBLY_RECORD(UpdateBugReq);
  std::string title;
  std::string text;
  std::string playerId;
  std::string nickName;
  static constexpr auto kFields = Fields(PBF(1, title), PBF(2, text), PBF(3, playerId), PBF(4, nickName));
};

// The reply of "playerFeedback".
struct UpdateBugRes : plat::proto::Record {
  NIMBLY_RECORD(UpdateBugRes);
  bool result = false;  // the server's acknowledgement
  static constexpr auto kFields = Fields(PBF(1, result));
};
