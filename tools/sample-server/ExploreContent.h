#pragma once
// The sample server's expedition. It keeps the sample player's expedition record (the form the
// main sync carries, initExploreResp): chapter 1 chosen with its weekly and daily generals, visits
// at 50 gold from VIP 1, the next free visit in an hour, and no expedition under way. A test puts
// the expedition in the running or ended state, or shapes it freely, before the client opens.
//
// "LoadExploreResp" answers the expedition as it stands; "StartExplore" starts one for one to
// three generals on a grade of the table (hours 2, 4, 8), with the sample events (below), while
// none is under way (success false otherwise); "GetExploreReward" collects an ended one: its
// rewards summed by name, the state back to idle (success false while none has ended);
// "ExploreVisit" answers six rewards (one the general "wujiang_sample_0", which the sample player
// owns, one "wujiang_zhaoyun", which it does not) and restarts the free-visit countdown;
// "ChangeExploreLevelId" takes the chapter and answers its generals. A test may refuse the next
// start, collect or visit outright (RefuseNext).
//
// The sample events of a start with generals g0, g1, g2 (as many as sent): for g0 a group entry at
// second 0 in the start city naming every general with a trailing comma, silver at 60 s in
// Changan (with g1 as the second general when there is one), experience at 120 s in Xuchang,
// "item_3" x2 half-way through in Jianye and the general "wujiang_zhaoyun" 30 s later there; for
// g1 experience at 60 s in Changan (due with g0's at the same second, in the same city) and
// "item_4" at 180 s in Xuchang; for g2 silver at 60 s in Jianye.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct NimblyExploreResp;
struct NimblyInitExploreResp;

namespace sample {

class GameServer;

class ExploreContent {
 public:
  static constexpr const char* kStartCity = "Luoyang";
  static constexpr const char* kOwnedGeneral = "wujiang_sample_0";
  static constexpr const char* kNewGeneral = "wujiang_zhaoyun";
  static constexpr int64_t kFreeVisitMs = 3600 * 1000;

  ExploreContent();

  void Register(GameServer& server);

  // A copy of the expedition record as it stands (the form the main sync carries).
  std::shared_ptr<NimblyInitExploreResp> Explore() const;
  void ShapeExplore(const std::function<void(NimblyInitExploreResp&)>& shape);
  // The expedition of the generals on the grade with the sample events, `elapsed` seconds under
  // way (ended once the grade's hours have passed); the idle state for no generals.
  void PutExpedition(const std::vector<std::string>& generals, int32_t grade, int64_t elapsed);
  // The sample events of a start (see above).
  static std::shared_ptr<NimblyExploreResp> SampleExpedition(const std::vector<std::string>& generals, int32_t grade,
                                                             int64_t elapsed);
  // Hours of a grade as the sample table has them; 0 for a grade it lacks.
  static int32_t HoursOf(int32_t grade);
  void RefuseNext(const std::string& command);

 private:
  bool TakeRefusal(const std::string& command);

  mutable std::mutex mu_;
  std::shared_ptr<NimblyInitExploreResp> record_;
  std::set<std::string> refuse_;
};

}  // namespace sample
