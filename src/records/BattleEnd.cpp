/*
 * Turns the end of a battle into JSON by walking the kJsonFields table each battle-end struct
 * carries. The three ToJson overloads share ByTable, which passes each member to MemberJson; the
 * player and enemy lists lead back into ToJson, one object per entry. A member added to a table
 * appears in the output with no change here, provided MemberJson can convert its type.
 */
#include "records/BattleEnd.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyBattleEndRespForLua);
NIMBLY_RECORD_IMPL(NimblyBattleEndPBForLua);

namespace {

nlohmann::json ValueJson(const plat::Value& v) {
  // A value that is neither a record nor bytes falls through to null.
  if (auto record = v.As<plat::proto::Record>())
    return nlohmann::json{{"type", record->TypeName()}, {"record", plat::proto::ToJson(*record)}};
  if (v.IsBytes()) return plat::crypto::Base64Encode(plat::crypto::ByteView(v.AsBytes().data(), v.AsBytes().size()));
  return nullptr;
}

template <class T>
nlohmann::json MemberJson(const T& member) {
  if constexpr (std::is_same_v<T, plat::Value>) {
    return ValueJson(member);
  } else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<PlayerInfoOnBattleEnd>>> ||
                       std::is_same_v<T, std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>>>) {
    // Starting from array() makes an empty list print as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    // A null entry is kept as JSON null, so later entries hold their positions.
    for (const auto& e : member) list.push_back(e ? ToJson(*e) : nlohmann::json(nullptr));
    return list;
  } else {
    return nlohmann::json(member);
  }
}

template <class C>
nlohmann::json ByTable(const C& object) {
  nlohmann::json out = nlohmann::json::object();
  std::apply([&](const auto&... field) { ((out[field.name] = MemberJson(object.*(field.ptr))), ...); }, C::kJsonFields);
  return out;
}

}  // namespace

nlohmann::json ToJson(const BattleEndInfo& info) { return ByTable(info); }
nlohmann::json ToJson(const PlayerInfoOnBattleEnd& entry) { return ByTable(entry); }
nlohmann::json ToJson(const EnemyInfoOnBattleEnd& entry) { return ByTable(entry); }

std::string ToJsonText(const BattleEndInfo& info) {
  // The replace handler turns invalid UTF-8 into U+FFFD; the default one would throw.
  return ToJson(info).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace records {
NIMBLY_RECORD_UNIT(BattleEndRecords);
}  // namespace records
