/*
 * Computes display values and rules for country-war records from the record itself and from state
 * held elsewhere. The functions keep nothing between calls and read the helper's state and the
 * HTTP wrapper's caches afresh, so a result can change while the record does not. Missing data
 * leads to a fallback value and not to a failure.
 */
#include "guild/countrywar/CountryWarValues.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangFight.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "records/CountryWarRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace countrywar {

int32_t FormationNumber(const CountryWarFormation& team) {
  const std::string name = team.formation ? team.formation->name.value_or(std::string()) : std::string();
  int32_t n = 0;
  const char* end = name.data() + name.size();
  auto [p, ec] = std::from_chars(name.data(), end, n);
  // The whole name has to be a number: "3" gives 4, while "", "3a" and a number too large for 32
  // bits count as 0 and give 1. The largest int32_t is refused as well, because adding 1 to it
  // would overflow.
  if (name.empty() || ec != std::errc() || p != end || n == std::numeric_limits<int32_t>::max()) {
    Debuger::Log("country war: the team name \"" + name + "\" is no team number; it counts as 0", LogLevel::Error);
    n = 0;
  }
  return n + 1;
}

int32_t FormationFight(const CountryWarFormation& team) {
  if (!team.formation) return 0;
  const NimblyFormation& f = *team.formation;
  // Summed in 64 bits so that adding several fight values does not overflow before the range check
  // below.
  int64_t sum = 0;
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    for (const std::string& name : f.wuJiangs)
      if (!name.empty())
        if (std::shared_ptr<WuJiangBase> g = h->NimblyGetWuJiang(name)) sum += generals::Fight(*g);
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(f.wiseSkillDatas);
  const double fight = static_cast<double>(static_cast<float>(sum) * coefficient);
  // Truncated toward zero; a value beyond the 32-bit range is held at its end.
  if (!(fight < static_cast<double>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
  // Both tests are negated comparisons, so a NaN already fails the first one and gives the upper
  // limit instead of reaching the cast. In range, a sum of 1001 with coefficient 1.5 is 1501.5 and
  // returns 1501.
  if (!(fight > static_cast<double>(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::trunc(fight));
}

std::string FormationCaptainName(const CountryWarFormation& team) {
  if (team.formation)
    for (const std::string& name : team.formation->wuJiangs)
      if (!name.empty()) return name;
  // Reached when there is no line-up or when all its places are blank; without a player record the
  // result is an empty string.
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::shared_ptr<NimblyPlayerInfo> player = h ? h->NimblyPlayerInfo() : nullptr;
  return player ? player->headTexture : std::string();
}

bool InStartCity(const CountryWarFormation& team) {
  // Null until the player's own country is known, so it is tested before the city ids are
  // compared.
  const std::shared_ptr<CountryWarCountry>& mine = CountryWarHelper::State().m_MyCountryInfo;
  return mine && team.currentCity == mine->startCityId;
}

std::optional<std::string> MainBossID() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Two cases give no boss here: no wrapper and no battle formation. Callers pass the empty
  // optional on as it is.
  if (!h || !h->BattleFormation()) return std::nullopt;
  return h->BattleFormation()->bossID;
}

std::string CountryName(int32_t countryId) {
  // Country 2, for example, looks up the key "CountryWar_Country2".
  return SysDelegate::Localised("CountryWar_Country" + std::to_string(countryId));
}

std::string CountryName(const CountryWarCountry& country) { return CountryName(country.countryId); }

std::string AlliedCountryName(const CountryWarReport& report) { return CountryName(report.alliedCountry); }

}  // namespace countrywar
