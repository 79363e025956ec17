#pragma once
// The XianRen suites' fixture: the XianRen state shaped on the sample server and in the client's
// cache at once, the XianRen window opened as its tab opens it (and loaded again), and its labels,
// buttons and stage rows read as the player sees them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "modes/challenge/XianRenXiaoGuanList.h"
#include "modes/challenge/xianrenNimblyUIManager.h"
#include "net/NimblyXianRenCache.h"
#include "records/TimedModes.h"

namespace xianren_fixture {

using XianRen = xianrenNimblyUIManager;
inline constexpr int64_t kHour = 3600000;

// Open for an hour, two fights of three, five stages of which 0 to 2 are reached.
inline void OpenState(XianRenResp& r) {
  r.timesup = true;
  r.startTime = 0;
  r.endTime = kHour;
  r.startTimeStr = "20:00";
  r.endTimeStr = "21:00";
  r.leaveCount = 2;
  r.totalCount = 3;
  r.unlockLevelId = 2;
  r.unlockLevels = {10, 20, 30, 40, 50};
}

class XianRenWindowBase : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    formats["xianrentime"] = "{0}-{1}";
    formats["UnLockLevel"] = "lv{0}";
    ShapeBoss(OpenState);
  }
  // The XianRen state on the server and in the client's cache.
  void ShapeBoss(const std::function<void(XianRenResp&)>& shape) {
    challenge.ShapeXianRen([&](sample::XianRenState& s) { shape(*s.resp); });
    if (!Holder()) return;
    Holder()->xianRenCache.NimblyUpdateXianRenResp(challenge.XianRen().resp);
  }
  XianRenResp& Cached() const { return *Holder()->NimblyGetXianRenResp(); }
  bool OpenXianRen() {
    if (!ChangeTo(XianRen::kWindowName)) return false;
    return StepUntil([this] { return Sent("LoadXianRenResp") > 0 && Settled(); }, 600);
  }
  std::string Text(const std::string& rel) const { return Label(XianRen::kWindowName, rel); }
  bool Visible(const std::string& rel) const { return Shown(Path(XianRen::kWindowName, rel)); }
  bool FightTakes() const { return Clickable(Path(XianRen::kWindowName, "Fight")); }
  // The stage rows in list order.
  std::vector<XianRenXiaoGuanProp*> Rows() const {
    std::vector<XianRenXiaoGuanProp*> rows;
    XianRen* w = Window<XianRen>();
    if (!w || !w->xiaoguanList.get()) return rows;
    plat::SceneObject* list = w->xiaoguanList->sceneObject();
    std::function<void(plat::SceneObject*)> walk = [&](plat::SceneObject* o) {
      for (plat::SceneObject* c : o->children()) {
        if (auto* p = c->GetComponent<XianRenXiaoGuanProp>(); p && c->activeInHierarchy()) rows.push_back(p);
        walk(c);
      }
    };
    walk(list);
    return rows;
  }
};

}  // namespace xianren_fixture
