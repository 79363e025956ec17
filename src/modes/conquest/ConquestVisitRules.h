#pragma once
// The visits window's readings of its records: the price of finishing the silver journey now, the
// route marker's place, the journey's minutes left, the speed-up materials by position and the
// questioner of a random event's quiz.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "records/Conquest.h"

namespace conquest {

// The silver journey lasts this long (24 hours, in milliseconds).
inline constexpr int64_t kLookForTotalMs = 86'400'000;

// The gold price of finishing the journey with `minutes` left: minutes × 200 / 1440 in integers,
// but 10 whenever minutes × 200 is below 15,840 (never less than 10).
int32_t NimblyCalculateSpendGold(int64_t minutes);

// Whole minutes left of a time in milliseconds (hours × 60 + minutes); 0 for none.
int64_t NimblyMinutesLeft(int64_t ms);

// The route marker's place between the start and the end state for a journey status and time left:
// the start while not started and no time is left, the share travelled while travelling with time
// left, the end once arrived with no time left; nothing (the marker stays) for any other pair.
std::optional<plat::Vec3> NimblyRoutePosition(int32_t status, int64_t timeLeft, plat::Vec3 start, plat::Vec3 end);

// The speed-up material at a position of the journey's list (0 the five button's, 1 the ten
// button's); null past the end of the list.
std::shared_ptr<NimblySpendMat> NimblySpendMatAt(const NimblySilverLookFor& silver, size_t index);

// The quiz's questioner: the general named by the first "jiangling_" reward (its name after the ten
// characters of the prefix); nothing without such a reward or when the name after it is empty.
std::optional<std::string> NimblyQuestioner(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards);

// A place from a table: row `row`, the float columns colX and colY (z 0); nothing when the table,
// the row or a column is missing or holds no number.
std::optional<plat::Vec3> NimblyTablePosition(const std::string& table, const std::string& row, const std::string& colX,
                                              const std::string& colY);

}  // namespace conquest
