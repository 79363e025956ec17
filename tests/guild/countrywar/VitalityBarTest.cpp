// The fill of a task bar with reward boxes, over the cases of the country task and daily-task
// windows and the thresholds a server may send that the formula cannot take as written.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "guild/countrywar/VitalityBar.h"
#include "records/CountryWar.h"
#include "records/MailTasks.h"

namespace {

using Boxes = std::vector<VitalityBar::Box>;

// Thresholds with the first `reached` boxes reached (status 1, or 3 once claimed) and the rest not.
Boxes Chain(std::vector<int64_t> thresholds, size_t reached) {
  Boxes out;
  for (size_t i = 0; i < thresholds.size(); ++i) out.push_back({thresholds[i], i < reached ? (i % 2 ? 3 : 1) : 2});
  return out;
}

TEST(VitalityBar, FillFollowsTheReachedBoxes) {
  struct Case {
    const char* what;
    Boxes boxes;
    int64_t vitality;
    float fill;
  };
  const std::vector<int64_t> five = {100, 200, 300, 400, 500};
  const Case cases[] = {
      {"five boxes, none reached", Chain(five, 0), 50, 0.1f},
      {"five boxes, two reached", Chain(five, 2), 250, 0.5f},
      {"five boxes, four reached", Chain(five, 4), 450, 0.9f},
      {"five boxes, all reached", Chain(five, 5), 500, 1.0f},
      {"one box at half", Chain({80}, 0), 40, 0.5f},
      {"four boxes, two reached", Chain({20, 40, 60, 80}, 2), 50, 0.625f},
      {"four boxes, all reached", Chain({20, 40, 60, 80}, 4), 90, 1.0f},
      // Only the last box not unreached counts, not how many are.
      {"a gap in the reached boxes", {{100, 1}, {200, 2}, {300, 1}, {400, 2}}, 350, 0.875f},
      // What the formula cannot take as written: a full segment, and the fill held to 0..1.
      {"no boxes", {}, 50, 0.0f},
      {"a first threshold of 0", Chain({0, 100}, 0), 50, 0.5f},
      {"a negative first threshold", Chain({-10, 100}, 0), 50, 0.5f},
      {"two equal neighbours", Chain({100, 100, 300}, 1), 100, 2.0f / 3},
      {"thresholds out of order", Chain({300, 100, 200}, 1), 250, 2.0f / 3},
      {"vitality beyond the next box", Chain({100, 200}, 0), 900, 1.0f},
      {"negative vitality", Chain({100, 200}, 0), -50, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(VitalityBar::Fill(c.boxes, c.vitality), c.fill, 1e-6);
  }
}

// Both box records: the country chain's 64-bit thresholds and the daily boxes' 32-bit ones; a null
// box counts as unreached.
TEST(VitalityBar, FillOverBoxRecords) {
  std::vector<std::shared_ptr<NimblyTaskVitalityBox>> country;
  for (int64_t t : {int64_t{5'000'000'000}, int64_t{10'000'000'000}}) {
    auto b = std::make_shared<NimblyTaskVitalityBox>();
    b->vitality = t;
    b->status = t == 5'000'000'000 ? 1 : 2;
    country.push_back(b);
  }
  EXPECT_NEAR(VitalityBar::Fill(country, 7'500'000'000), 0.75, 1e-6);

  std::vector<std::shared_ptr<NimblyDailyTaskVitalityBox>> daily(2);
  daily[1] = std::make_shared<NimblyDailyTaskVitalityBox>();
  daily[1]->vitality = 80;
  daily[1]->status = 2;
  EXPECT_NEAR(VitalityBar::Fill(daily, 40), 0.5, 1e-6) << "the null first box: threshold 0, a full first segment";
}

}  // namespace
