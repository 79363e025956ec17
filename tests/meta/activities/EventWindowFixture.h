#pragma once
// The roulette and the dice board over the main window on the real start-up, against the sample
// server's event states: opening a window as the main window's button does, tapping its widgets,
// reading its labels and the requests and host reports it made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "RouletteDiceContent.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"

class EventWindowTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    events.Register(game);
    // The day's first notice would open the activity hub from the main window by itself.
    adjust = [](NimblyMainPBRespExt& r) { r.isGongGaoDailyFirst = false; };
  }

  // The main window, then the window opened by the main window's handler; its component once it is
  // current and idle with its state bound.
  template <class W>
  W* OpenFromMain(void (mainNimblyUIManager::*click)(plat::SceneObject*)) {
    if (Current() != mainNimblyUIManager::kWindowName && !OpenMain()) return nullptr;
    Quiet();
    (Main()->*click)(nullptr);
    window = W::kWindowName;
    if (!StepUntil([this] { return Current() == window && Settled() && !Holder()->isRequiring; })) return nullptr;
    plat::SceneObject* o = Ctrl()->CurrentWindowObject();
    return o ? o->GetComponent<W>() : nullptr;
  }
  std::string P(const std::string& path) const { return "root/" + window + "/" + path; }
  std::string Text(const std::string& path) const { return ui->LabelText(P(path)); }
  bool On(const std::string& path) const {
    plat::SceneObject* o = ui->Find(P(path));
    return o && o->activeInHierarchy();
  }
  plat::ui::Sprite* SpriteAt(const std::string& path) const {
    plat::SceneObject* o = ui->Find(P(path));
    return o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
  }
  // Taps the widget at that path of the window; true when the toolkit delivered a click.
  bool Tap(const std::string& path) {
    Step(10);  // apart from an earlier tap by more than the double-click time
    const uint64_t before = ui->ui().clickCount();
    plat::SceneObject* hit = ui->Click(P(path));
    return hit != nullptr || ui->ui().clickCount() > before;
  }
  // The host's spend reports, each as its arguments' texts.
  std::vector<std::vector<std::string>> ConsumeArgs() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : host->calls()) {
      if (c.method != "consume") continue;
      std::vector<std::string> texts;
      for (const auto& a : c.args) texts.push_back(a.ToDisplayString());
      out.push_back(texts);
    }
    return out;
  }
  ::NimblyPlayerInfo& Player() { return *Holder()->playerInfo; }
  // Waits until the command has been sent n times in all and its reply handled.
  bool SentAndAnswered(const std::string& command, size_t n) {
    return StepUntil([&] { return Sent(command) >= n && !Holder()->isRequiring; }) && Sent(command) == n;
  }

  sample::RouletteDiceContent events;
  std::string window;
};
