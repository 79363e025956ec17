#pragma once
// The pending payment receipts: receipts the host returned that the game server has not yet
// settled, kept in the player-scoped preferences under "Order" until a receipt check lists them.
//
// Stored form (JSON): {"allOrders":[{"orderSN":"","receipt":"..."}, ...]}, in the order added,
// receipts unique. A missing key reads as the empty store. A value whose mark fails, that is not
// JSON, or JSON of another shape also reads as the empty store, after its raw entries (mark and all)
// were copied once under "Order_unreadable<n>" of the same scope, with one log line: the next save
// then cannot overwrite receipts that may be unsettled. Receipts are never logged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NimblyOneOrder {
  std::string orderSN;  // always stored empty by the client
  std::string receipt;  // the host's result text
  bool operator==(const NimblyOneOrder&) const = default;
};

class NimblyOrders {
 public:
  static constexpr const char* kKey = "Order";

  std::vector<NimblyOneOrder> allOrders;

  // The store under "Order" of the current player and zone (empty when absent or unreadable; an
  // unreadable one is kept aside first).
  static NimblyOrders loadOrders();
  // Writes the store under "Order" and saves the preferences to disk.
  static void save(const NimblyOrders& orders);

  // The first order with exactly this receipt, or null.
  const NimblyOneOrder* findOrder(const std::string& receipt) const;
  // Appends an order unless one with the same receipt is stored.
  void addOrder(std::string orderSN, std::string receipt);
  // Removes the order with that receipt, if any.
  void deleteOrder(const std::string& receipt);
  bool empty() const { return allOrders.empty(); }

  // The JSON text of the stored form; and its reading (nullopt for anything else).
  std::string ToJson() const;
  static std::optional<NimblyOrders> FromJson(std::string_view text);
};
