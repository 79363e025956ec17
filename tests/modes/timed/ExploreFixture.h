#pragma once
// The expedition windows over the client's real start-up against the sample server (the fixture
// of the expedition suites): the escort windows' fixture with the sample server's expedition
// (ExploreContent), whose record the main sync carries, so a test shapes the expedition on both
// sides at once (ShapeExplore, PutExpedition) before it opens. The start city's row key is the
// localised "explorestartcity" ("Luoyang" here, as in the packed texts).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EscortFixture.h"
#include "ExploreContent.h"
#include "modes/timed/NimblyExploreProps.h"
#include "modes/timed/NimblyExploreTbl.h"
#include "modes/timed/exploreNimblyUIManager.h"
#include "net/NimblyExploreCache.h"
#include "records/TimedModes.h"

class ExploreTest : public EscortTest {
 protected:
  using Explore = exploreNimblyUIManager;

  void SetUp() override {
    EscortTest::SetUp();
    explore.Register(game);
    auto escortSync = shapeSync;
    shapeSync = [this, escortSync](NimblyMainPBRespExt& r) {
      if (escortSync) escortSync(r);
      r.initExploreResp = explore.Explore();
    };
    formats["explorestartcity"] = sample::ExploreContent::kStartCity;
  }

  void ShapeExplore(const std::function<void(NimblyInitExploreResp&)>& shape) { explore.ShapeExplore(shape); }
  // The sample expedition of the generals on the grade, `elapsed` seconds under way.
  void PutExpedition(const std::vector<std::string>& generals, int32_t grade, int64_t elapsed) {
    explore.PutExpedition(generals, grade, elapsed);
  }

  // The expedition window in place of the current one; true once current and idle, its one-time
  // rule dialog closed.
  bool OpenExplore() { return ChangeTo(Explore::kWindowName) && Idle(); }
  // The window opened afresh over the state the server now holds (the main sync carries it).
  bool ReopenExplore() { return Ready() && ShowMain() && Resync() && OpenExplore(); }
  // The client's caches from a main sync of the server's state as it now stands.
  bool Resync() {
    Holder()->exploreCache.NimblyUpdateInitExploreResp(explore.Explore());
    return true;
  }

  static std::string ExplorePath(const std::string& rel) { return Path(Explore::kWindowName, rel); }
  std::string Text(const std::string& path) const { return ui->LabelText(path); }
  Explore* Win() const { return Window<Explore>(); }
  NimblyInitExploreResp& Record() const { return *Holder()->exploreCache.resp; }
  NimblyExploreResp& State() const { return *Record().resp; }
  NimblyExploreAddWuJiangProp* Slot(size_t i) const {
    Explore* w = Win();
    return w && i < w->addWuJiangs.size() ? w->addWuJiangs[i].get() : nullptr;
  }
  // The events the event list shows, as "<general>@<seconds>".
  std::vector<std::string> ShownEvents() const {
    std::vector<std::string> out;
    Explore* w = Win();
    const auto* list = w ? w->eventList.get() : nullptr;
    if (!list || !list->NimblyData()) return out;
    for (const auto& e : *list->NimblyData())
      if (e) out.push_back(e->wuJiang + "@" + std::to_string(e->seconds));
    return out;
  }
  // The reward list on display, as "name xcount".
  std::vector<std::string> ShownRewards() const {
    std::vector<std::string> out;
    Explore* w = Win();
    const auto* list = w ? w->rewardList.get() : nullptr;
    if (!list || !list->NimblyData()) return out;
    for (const auto& r : *list->NimblyData())
      if (r) out.push_back(r->itemName + " x" + std::to_string(r->count));
    return out;
  }

  sample::ExploreContent explore;
};
