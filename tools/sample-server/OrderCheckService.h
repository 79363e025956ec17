#pragma once
// The order checks: the plain check under the route commands "checkSelfPayOrder",
// "checkAibeiOrder", "checkUnionOrder", "checkBFBOrder" and the host's command (`hostCommand`),
// answered with `reply`; and, when `hostTakesReceipts` is set, the receipt check under the host's
// command, which keeps the receipts it was sent (every check's list, in arrival order) and
// settles those in `settle` (every receipt when `settleAll`). With `answer` set, every check is
// answered with what it gives (called on the server's thread, once per check) in place of `reply`.
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "records/Orders.h"

namespace sample {

class GameServer;

class OrderCheckService {
 public:
  std::string hostCommand = "checkHostOrder";
  bool hostTakesReceipts = false;
  bool settleAll = false;
  std::set<std::string> settle;
  std::function<NimblyCheckOrderResp()> answer;

  // Registers the commands; the reply may be changed afterwards through SetReply.
  void Register(GameServer& game);
  void SetReply(const NimblyCheckOrderResp& r);
  // The receipt lists the receipt check was sent, one per check.
  std::vector<std::vector<std::string>> receiptChecks() const;

 private:
  mutable std::mutex mu_;
  NimblyCheckOrderResp reply_;
  std::vector<std::vector<std::string>> checks_;
};

}  // namespace sample
