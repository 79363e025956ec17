#include "api/NimblyOrders.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/LocalPlayerData.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"

NimblyOrders NimblyOrders::loadOrders() {
  const std::string text = LocalPlayerData::GetString(kKey);
  if (text.empty()) return NimblyOrders();
  if (auto parsed = FromJson(text)) return std::move(*parsed);
  plat::EngineLog::Warning("NimblyOrders: the stored orders are unreadable; the store starts empty");
  return NimblyOrders();
}

void NimblyOrders::save(const NimblyOrders& orders) {
  LocalPlayerData::SetString(kKey, orders.ToJson());
  LocalPlayerData::SaveToDisk();
}

const NimblyOneOrder* NimblyOrders::findOrder(const std::string& receipt) const {
  for (const auto& o : allOrders)
    if (o.receipt == receipt) return &o;
  return nullptr;
}

void NimblyOrders::addOrder(std::string orderSN, std::string receipt) {
  if (findOrder(receipt)) return;
  allOrders.push_back(NimblyOneOrder{std::move(orderSN), std::move(receipt)});
}

void NimblyOrders::deleteOrder(const std::string& receipt) {
  auto it = std::find_if(allOrders.begin(), allOrders.end(), [&](const auto& o) { return o.receipt == receipt; });
  if (it != allOrders.end()) allOrders.erase(it);
}

std::string NimblyOrders::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& o : allOrders) {
    nlohmann::ordered_json one = nlohmann::ordered_json::object();
    one["orderSN"] = o.orderSN;
    one["receipt"] = o.receipt;
    list.push_back(std::move(one));
  }
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root["allOrders"] = std::move(list);
  // Bytes that are not UTF-8 are written as U+FFFD rather than failing the save.
  return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<NimblyOrders> NimblyOrders::FromJson(std::string_view text) {
  if (!plat::JsonDepthWithinLimit(text, "stored orders")) return std::nullopt;
  const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  const auto it = root.find("allOrders");
  if (it == root.end() || !it->is_array()) return std::nullopt;
  NimblyOrders out;
  for (const auto& one : *it) {
    if (!one.is_object()) return std::nullopt;
    const auto sn = one.find("orderSN");
    const auto receipt = one.find("receipt");
    if (sn == one.end() || receipt == one.end() || !sn->is_string() || !receipt->is_string()) return std::nullopt;
    out.addOrder(sn->get<std::string>(), receipt->get<std::string>());
  }
  return out;
}
