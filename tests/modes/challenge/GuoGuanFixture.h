#pragma once
// The gates' windows over the challenge fixture: the sample server keeps the gates' state
// (ShapeGuoGuan changes it before the first window asks for it), the warnings are recorded in
// place of the view, and the window opens as its tab opens it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ChallengeFixture.h"
#include "core/SysDelegate.h"
#include "modes/challenge/GuoGuanNimblyUIManager.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/GuoGuanRequests.h"

class GuoGuanTest : public ChallengeTest {
 protected:
  using Main = GuoGuanNimblyUIManager;
  struct Warning {
    std::string title, content, sure;
  };

  void ShapeGuoGuan(const std::function<void(sample::GuoGuanState&)>& shape) { challenge.ShapeGuoGuan(shape); }
  // The gates' window, after the 3D layer as its tab opens it; true once it is current and idle.
  bool OpenGuoGuan() {
    if (!Ready()) return false;
    RecordWarnings();
    return ChangeTo(Main::kWindowName, std::nullopt, false);
  }
  // Warnings are recorded in place of the view (which would hold the taps until confirmed), or
  // shown by it too while `showWarnings` is set.
  void RecordWarnings() {
    if (recording_) return;
    recording_ = true;
    auto real = SysDelegate::showWarning.function();
    SysDelegate::showWarning = [this, real](const std::string& t, const std::string& c, const std::string& s,
                                            SysDelegate::Action onSure, bool fx) {
      warnings.push_back({t, c, s});
      if (showWarnings && real) real(t, c, s, std::move(onSure), fx);
    };
  }
  NimblyGuoGuanInitInfo& Stored() const { return *Holder()->info; }
  Main* MainWindow() const { return Window<Main>(); }
  std::string MainText(const std::string& rel) const { return Label(Main::kWindowName, rel); }

  std::vector<Warning> warnings;
  bool showWarnings = false;

 private:
  bool recording_ = false;
};
