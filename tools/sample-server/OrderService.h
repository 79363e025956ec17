#pragma once
// The payment order commands of the web and transaction-number routes: "doAibeiOrder" (the AB
// provider's order, under the name the host gives; settable), "upOrderTopayfu" (the BFB
// provider's order) and "doUnionOrder" (a UnionPay transaction number). Each accepted order
// gets a payment page under `pageBase` ("<pageBase><provider>/<order>") or a transaction number
// "tn-<order>"; an order number listed in `refused` is refused (success false, "1" for BFB).
// Every order seen is kept, in arrival order.
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace sample {

class GameServer;

class OrderService {
 public:
  struct Order {
    std::string command;
    std::string order;
    std::string pid;
    std::string detail;  // BFB: the pay way; UnionPay: the description
  };

  std::string abCommand = "doAibeiOrder";
  std::string pageBase = "http://pay.sample.test/";
  std::set<std::string> refused;
  // Answers these page addresses in place of the built one, by order number (a server that sends
  // a bad address).
  std::vector<std::pair<std::string, std::string>> pageOverrides;

  // Registers the three commands (set the fields first).
  void Register(GameServer& game);
  std::vector<Order> orders() const;

 private:
  std::string PageFor(const std::string& provider, const std::string& order) const;
  void Keep(Order o);
  mutable std::mutex mu_;
  std::vector<Order> orders_;
};

}  // namespace sample
