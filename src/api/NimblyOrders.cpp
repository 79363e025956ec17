#include "api/NimblyOrders.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/LocalPlayerData.h"
#include "core/LocalPrefs.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/io/PrefStore.h"

namespace {

// Copies the three raw entries of an unreadable store (value, mark and mark key) under
// "Order_unreadable<n>" of the same scope, so the next save cannot destroy receipts that may still be
// unsettled. A copy equal to one already kept is not made again. Answers the key the bytes are under.
std::string KeepUnreadableAside(const std::string& scopedKey) {
  plat::PrefStore& store = plat::PrefStore::Default();
  auto copyEntry = [&store](const std::string& from, const std::string& to) {
    switch (store.KindOf(from)) {
      case plat::PrefStore::Kind::Int: store.SetInt(to, store.GetInt(from)); break;
      case plat::PrefStore::Kind::Float: store.SetFloat(to, store.GetFloat(from)); break;
      case plat::PrefStore::Kind::String: store.SetString(to, store.GetString(from)); break;
      case plat::PrefStore::Kind::None: store.DeleteKey(to); break;
    }
  };
  auto sameEntry = [&store](const std::string& a, const std::string& b) {
    if (store.KindOf(a) != store.KindOf(b)) return false;
    switch (store.KindOf(a)) {
      case plat::PrefStore::Kind::Int: return store.GetInt(a) == store.GetInt(b);
      case plat::PrefStore::Kind::Float: return store.GetFloat(a) == store.GetFloat(b);
      case plat::PrefStore::Kind::String: return store.GetString(a) == store.GetString(b);
      case plat::PrefStore::Kind::None: return true;
    }
    return false;
  };
  const std::string suffixes[] = {std::string(), std::string(LocalPrefs::kCheckSuffix),
                                  std::string(LocalPrefs::kUsedKeySuffix)};
  for (int n = 1;; ++n) {
    const std::string aside = scopedKey + "_unreadable" + std::to_string(n);
    if (store.HasKey(aside)) {
      bool same = true;
      for (const auto& sfx : suffixes) same = same && sameEntry(scopedKey + sfx, aside + sfx);
      if (same) return aside;
      continue;
    }
    for (const auto& sfx : suffixes) copyEntry(scopedKey + sfx, aside + sfx);
    store.Save();
    return aside;
  }
}

}  // namespace

NimblyOrders NimblyOrders::loadOrders() {
  if (!LocalPlayerData::HasKey(kKey)) return NimblyOrders();
  const std::string key = LocalPlayerData::GetKey(kKey);
  // The mark names the type written, not the kind held: a value of another kind is unreadable too.
  if (LocalPrefs::CheckMark(key, "String") && plat::PrefStore::Default().KindOf(key) == plat::PrefStore::Kind::String) {
    const std::string text = LocalPrefs::GetString(key);
    if (text.empty()) return NimblyOrders();
    if (auto parsed = FromJson(text)) return std::move(*parsed);
  }
  // A store that is there but cannot be read may hold unsettled receipts: its bytes are kept (the
  // client never deletes the copies) and the receipts from now on start a readable store.
  const std::string aside = KeepUnreadableAside(key);
  plat::EngineLog::Warning("NimblyOrders: the stored orders are unreadable; kept aside under \"" + aside +
                           "\"; the store starts empty");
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
