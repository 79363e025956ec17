#pragma once
// The values the country-war records derive with the help of the caches above the records (the
// general cache, the player record, the lobby's own country, the localised texts), standing for
// the records' own properties, which src/records cannot compute.
#include <cstdint>
#include <optional>
#include <string>

struct CountryWarCountry;
struct CountryWarFormation;
struct CountryWarReport;

namespace countrywar {

// The line-up's name as a number, plus 1 (the number the player sees). A name that is no decimal
// number counts as 0 (logged).
int32_t FormationNumber(const CountryWarFormation& team);
// The fight values of the team's generals that the general cache knows (the others count 0),
// times the wise-skill coefficient of the line-up's wise-skill states, truncated.
int32_t FormationFight(const CountryWarFormation& team);
// The line-up's first general; for a team without generals the player's head texture.
std::string FormationCaptainName(const CountryWarFormation& team);
// Whether the team stands in its country's start city (the lobby's own country); false while the
// lobby has not told it.
bool InStartCity(const CountryWarFormation& team);
// The boss of the player's main formation (none while the general cache has no formation).
std::optional<std::string> MainBossID();
// The localised "CountryWar_Country" followed by the country id.
std::string CountryName(const CountryWarCountry& country);
std::string CountryName(int32_t countryId);
// The report's ally: the localised "CountryWar_Country" followed by alliedCountry.
std::string AlliedCountryName(const CountryWarReport& report);

}  // namespace countrywar
