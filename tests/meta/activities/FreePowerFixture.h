#pragma once
// The free-stamina claim over the main window on the real start-up: the sample player's main sync
// with one claim window open (of the kind a test asks for), the sample server's "GetFreePower", and
// the window opened through the main window's free-stamina button. Frames are 0.02 s of game time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DailyMailContent.h"
#include "HubFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "records/TimedModes.h"

class FreePowerTest : public HubTest {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    HubTest::SetUp();
    daily.Register(game);
    adjust = [this](NimblyMainPBRespExt& r) {
      r.isGongGaoDailyFirst = false;
      if (!r.freePowerResp) return;
      r.freePowerResp->freePowerType = kind;
      for (auto& t : r.freePowerResp->times)
        if (t) t->freePowerType = kind;
    };
  }
  void TearDown() override {
    SingletonScriptableRegistry::ResetAll();
    HubTest::TearDown();
  }

  // The main window, then the free-stamina button; true once the window of that name is current
  // and idle.
  bool OpenFrom(const std::string& window) {
    if (!OpenMain()) return false;
    Quiet();
    plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
    plat::Random::Seed(20261231);
    MainWindowSeams::Current().freePowerOpen = [this] { return Holder()->NimblyShowFreePower(); };
    Main()->OnFreePowerNimblyClick(nullptr);
    return StepUntil([&] { return Current() == window && Settled() && !Holder()->isRequiring; });
  }
  template <class T>
  T* Win() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Whether the object at that path under the current window is shown.
  bool On(const std::string& path) const {
    plat::SceneObject* o = ui->Find("root/" + Current() + "/" + path);
    return o && o->activeInHierarchy();
  }
  // Clicks the object at that full path, apart from an earlier click by more than the double-click
  // time; true when the toolkit delivered a click.
  bool ClickFull(const std::string& path) {
    Step(15);
    return ui->Click(path) != nullptr;
  }
  // Steps frames for this much game time (rounded to whole frames).
  void StepSeconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
  float Now() const { return plat::Engine::Current().clock().time(); }

  int32_t kind = 2;
  sample::DailyMailContent daily;
};
