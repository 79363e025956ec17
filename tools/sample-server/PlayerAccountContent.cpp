#include "PlayerAccountContent.h"

#include "GameServer.h"
#include "net/HttpBehaviour.h"
#include "net/PasswordSettings.h"
#include "records/Envelope.h"

namespace sample {

namespace {
using Answer = GameServer::Answer;
using Command = GameServer::Command;

plat::Bytes Encoded(const std::string& digest) {
  return HttpBehaviour::ToBase64Bytes(plat::Bytes(digest.begin(), digest.end()));
}
}  // namespace

PlayerAccountContent::PlayerAccountContent() : encoded_(Encoded(net::PasswordDigest(kSamplePassword))) {}

void PlayerAccountContent::SetPassword(const std::string& password) {
  std::lock_guard lock(mu_);
  encoded_ = Encoded(net::PasswordDigest(password));
}

void PlayerAccountContent::SetFeedbackResult(bool result) {
  std::lock_guard lock(mu_);
  feedbackResult_ = result;
}

std::vector<UpdateBugReq> PlayerAccountContent::feedbacks() const {
  std::lock_guard lock(mu_);
  return feedbacks_;
}

void PlayerAccountContent::Register(GameServer& server) {
  server.Handle("repassword", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyChangePasswordReq>();
    if (!req) return Answer::Code(908);
    NimblyChangePasswordResp reply;
    std::lock_guard lock(mu_);
    // The new password travels as a digest too: as long as the held one.
    reply.success = !req->userName.empty() && req->oldPassword == encoded_ &&
                    req->changePassword.size() == encoded_.size();
    if (reply.success) encoded_ = req->changePassword;
    return Answer::Ok(reply);
  });
  server.Handle("playerFeedback", [this](const Command& cmd) {
    auto req = cmd.Decode<UpdateBugReq>();
    if (!req) return Answer::Code(908);
    UpdateBugRes reply;
    std::lock_guard lock(mu_);
    feedbacks_.push_back(*req);
    reply.result = feedbackResult_;
    return Answer::Ok(reply);
  });
}

}  // namespace sample
