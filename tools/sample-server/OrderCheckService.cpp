#include "OrderCheckService.h"

#include "GameServer.h"
#include "records/AllRecords.h"

namespace sample {

void OrderCheckService::SetReply(const NimblyCheckOrderResp& r) {
  std::lock_guard<std::mutex> lock(mu_);
  reply_.CopyFrom(r);
}

std::vector<std::vector<std::string>> OrderCheckService::receiptChecks() const {
  std::lock_guard<std::mutex> lock(mu_);
  return checks_;
}

void OrderCheckService::Register(GameServer& game) {
  auto plain = [this](const GameServer::Command&) {
    if (answer) return GameServer::Answer::Ok(answer());
    std::lock_guard<std::mutex> lock(mu_);
    return GameServer::Answer::Ok(reply_);
  };
  for (const char* c : {"checkSelfPayOrder", "checkAibeiOrder", "checkUnionOrder", "checkBFBOrder"})
    game.Handle(c, plain);
  game.Handle(hostCommand, [this, plain](const GameServer::Command& cmd) {
    if (!hostTakesReceipts) return plain(cmd);
    auto req = cmd.Decode<NimblyCheckOrderIosReq>();
    if (!req) return GameServer::Answer::Code(908);
    NimblyCheckOrderIosResp resp;
    resp.resp = std::make_shared<NimblyCheckOrderResp>();
    if (answer) resp.resp->CopyFrom(answer());
    std::lock_guard<std::mutex> lock(mu_);
    checks_.push_back(req->receipts);
    if (!answer) resp.resp->CopyFrom(reply_);
    for (const auto& r : req->receipts)
      if (settleAll || settle.count(r)) resp.receipts.push_back(r);
    return GameServer::Answer::Ok(resp);
  });
}

}  // namespace sample
