#pragma once
// Sample replies of the player's account services: the password change "repassword" (changed
// only when the current password's digest matches the one the server holds) and the feedback
// "playerFeedback" (acknowledged unless told otherwise). What the server saw stays readable.
#include <mutex>
#include <string>
#include <vector>

#include "records/AccountServices.h"

namespace sample {

class GameServer;

class PlayerAccountContent {
 public:
  // The sample account's password; the server holds only its digest.
  static constexpr const char* kSamplePassword = "sample-pass";

  PlayerAccountContent();
  void Register(GameServer& server);

  // The password whose digest the server holds from now on.
  void SetPassword(const std::string& password);
  // Whether the next feedback replies acknowledge.
  void SetFeedbackResult(bool result);
  std::vector<UpdateBugReq> feedbacks() const;

 private:
  mutable std::mutex mu_;
  plat::Bytes encoded_;  // the held digest as it travels (Base64 text bytes)
  bool feedbackResult_ = true;
  std::vector<UpdateBugReq> feedbacks_;
};

}  // namespace sample
