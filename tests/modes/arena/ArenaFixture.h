#pragma once
// The arena components over the client's real start-up (the fixture of the arena suites, on the
// campaign's): the main sync filling the session caches, the sample server's arena content (the
// ladder window, the tab bar's first arena, loads the ladder from it), the packed sample content's
// arena templates (the tab bar, the ladder windows, the fight record window and row, the opponent
// card, the player detail window's general rows), each window shown by name over a plain window as
// an arena window opens over the main city.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ArenaGiftContent.h"
#include "CampaignFixture.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

class ArenaTest : public CampaignTest {
 protected:
  static constexpr const char* kPlain = "ui_win_bare";

  void SetUp() override {
    CampaignTest::SetUp();
    sample::ArenaGiftContent::Register(game, ladder);
  }

  // Boots to the main window once; then replaces the windows with a plain one and shows `window`
  // over it (so the stack holds the plain window), as an arena window opens over the main city.
  bool ShowOverPlain(const std::string& window, UIManager::Pars pars = std::nullopt) {
    if (!Holder() && !Open()) return false;
    if (Current() != kPlain) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      if (!WaitFor(kPlain)) return false;
    }
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), window, std::move(pars), false, nullptr);
    if (WaitFor(window)) return true;
    ADD_FAILURE() << "the window " << window << " did not show: current " << Current();
    return false;
  }
  template <class W>
  W* Window() const {
    plat::SceneObject* o = WindowObject(W::kWindowName);
    return o ? o->GetComponent<W>() : nullptr;
  }
  // Taps the object at the centre of its hit area, as the player does.
  void TapOn(plat::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
  }

  // The sample ladder's shape: what "GetPVPInfo" answers and how "PVPBattleEnd" scores.
  std::shared_ptr<sample::ArenaGiftContent::Ladder> ladder = std::make_shared<sample::ArenaGiftContent::Ladder>();
};
