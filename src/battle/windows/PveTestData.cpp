/*
 * Keeps the test set-up as JSON text in one preference. Save turns the two formations and the
 * coefficients into an object through to_json, and Load reads them back through from_json, which
 * uses ReadMember for each part.
 */
#include "battle/windows/PveTestData.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataUtils.h"
#include "platform/io/PrefStore.h"
#include "platform/proto/Record.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"

namespace {

constexpr const char* kFirst = "FirstFormation";
constexpr const char* kSecond = "SecondFormation";
constexpr const char* kInfo = "pveInfo";

// The member is replaced by a fresh object first, so a missing or null key yields defaults and not
// a null pointer. A malformed part throws, with its key at the front of the message.
template <class T>
void ReadMember(const nlohmann::json& j, const char* key, std::shared_ptr<T>& member) {
  member = std::make_shared<T>();
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  std::string error;
  if (!plat::proto::FromJson(*member, *it, &error)) throw std::runtime_error(std::string(key) + ": " + error);
}

}  // namespace

PveTestData::PveTestData()
    : FirstFormation(std::make_shared<NimblyFormation>()),
      SecondFormation(std::make_shared<NimblyFormation>()),
      pveInfo(std::make_shared<WuJiangcoefficient>()) {}

// A null member is written as JSON null, which ReadMember turns back into a default object.
void to_json(nlohmann::json& j, const PveTestData& d) {
  j = nlohmann::json::object();
  j[kFirst] = d.FirstFormation ? plat::proto::ToJson(*d.FirstFormation) : nlohmann::json();
  j[kSecond] = d.SecondFormation ? plat::proto::ToJson(*d.SecondFormation) : nlohmann::json();
  j[kInfo] = d.pveInfo ? plat::proto::ToJson(*d.pveInfo) : nlohmann::json();
}

// The parts are read in turn, so a throw on the second leaves the first already replaced.
void from_json(const nlohmann::json& j, PveTestData& d) {
  if (!j.is_object()) throw std::runtime_error("the test set-up is no object");
  ReadMember(j, kFirst, d.FirstFormation);
  ReadMember(j, kSecond, d.SecondFormation);
  ReadMember(j, kInfo, d.pveInfo);
}

std::optional<PveTestData> PveTestData::Load() {
  const std::string text = plat::PrefStore::Default().GetString(kPrefKey);
  if (text.empty()) return std::nullopt;
  return LocalUtils::Utils::FromJson<PveTestData>(text);
}

// An empty text is not stored, which leaves the previous set-up in place.
void PveTestData::Save() const {
  const std::string text = LocalUtils::Utils::ToJson(*this);
  if (text.empty()) return;
  plat::PrefStore& store = plat::PrefStore::Default();
  store.SetString(kPrefKey, text);
  store.Save();
}
