#pragma once
// The country-war windows over the client's real start-up (the arena suites' fixture): the main
// sync filling the session caches, the sample server with its sample country war, the packed
// sample content's windows, rows and tables, and a plain window standing for the map, from which
// the sub-windows open through CountryWarHelper::ShowWindow. The model's state and the city table
// are emptied before and after each test; the texts of the keys the windows read are set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ArenaFixture.h"
#include "core/SysDelegate.h"
#include "CountryContent.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/CountryWarRequests.h"
#include "records/SessionCore.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/UI3DFX.h"

class CountryWarWindowTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    sample::CountryContent::Register(game);
    CountryWarHelper::State().Reset();
    CountryWarCityTableHelper::ClearAll();
    formats["condition_itemTime"] = "{0}:{1}:{2}";
    formats["countryWar_eventDurationTime"] = "lasts {0}:{1}:{2}";
    formats["CountryWar_Country2"] = "Shu";
    formats["CountryWar_CurSingleKill"] = "Kills: {0}";
    formats["CountryWar_TaskReward"] = "{0} x{1}";
    formats["activityPower"] = "Vitality +";
  }
  void TearDown() override {
    CountryWarHelper::State().Reset();
    CountryWarCityTableHelper::ClearAll();
    ArenaTest::TearDown();
  }

  struct Warning {
    std::string title, content, sure;
  };
  // Boots to the main window as the stage suites do and records every warning on its way to the
  // real alert view.
  bool Open() {
    if (!ArenaTest::Open()) return false;
    auto real = SysDelegate::showWarning.function();
    SysDelegate::showWarning = [this, real](const std::string& t, const std::string& c, const std::string& sure,
                                            SysDelegate::Action onSure, bool fx) {
      warnings.push_back({t, c, sure});
      if (real) real(t, c, sure, std::move(onSure), fx);
    };
    return true;
  }
  // Boots to the main window once, puts the plain window (the map's stand-in) in front and opens
  // the sub-window over it as the map does; true once it is current.
  bool OpenSub(const std::string& window, std::optional<plat::ValueArray> pars = std::nullopt) {
    if (!Holder() && !Open()) return false;
    if (Current() != kPlain) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      if (!WaitFor(kPlain)) return false;
    }
    CountryWarHelper::ShowWindow(Ctrl()->CurrentWindowObject(), window, std::move(pars), false, nullptr);
    if (WaitFor(window)) return true;
    ADD_FAILURE() << "the window " << window << " did not show: current " << Current();
    return false;
  }
  // A sub-window whose refused opening ends on the map's stand-in; then it opens as usual.
  void ExpectRefusedSubOpeningGoesBack(const std::string& command, const std::string& window) {
    if (!Holder()) ASSERT_TRUE(Open());
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
    ASSERT_TRUE(RefusedOpeningGoesBack(command, window, [&] {
      CountryWarHelper::ShowWindow(Ctrl()->CurrentWindowObject(), window, std::nullopt, false, nullptr);
    }));
    ASSERT_TRUE(OpenSub(window)) << "the stack takes the next opening";
  }
  // Waits for the reply of a command sent n times in all and for the queue to be idle.
  bool Replied(const std::string& command, size_t n = 1) {
    return StepUntil([&] { return Sent(command) >= n && !Holder()->isRequiring && Settled(); });
  }
  // The accStr of the command's n-th request.
  std::string SentAccStr(const std::string& command, size_t n = 0) {
    auto seen = game.CommandsNamed(command);
    auto req = n < seen.size() ? plat::proto::Decode<ServerAccept>(seen[n].plaintext) : nullptr;
    return req ? req->accStr : "(not sent)";
  }
  // Opens a window whose opening sends `command` while the server refuses it once with a code no
  // window treats on its own: the request path's alert shows, and once it is confirmed the opening
  // has ended on the window before, which stays current and usable. True when all that held.
  bool RefusedOpeningGoesBack(const std::string& command, const std::string& window, const std::function<void()>& open) {
    const std::string before = Current();
    const size_t alerts = warnings.size();
    game.InjectFault(command, sample::PostFault::Code(950));
    open();
    if (!StepUntil([&] { return warnings.size() > alerts; })) {
      ADD_FAILURE() << "no alert for the refused " << command;
      return false;
    }
    EXPECT_NE(warnings.back().content.find("950"), std::string::npos) << warnings.back().content;
    NimblyAlertView* v = NimblyAlertView::instance();
    if (!v || !v->sureBtn) {
      ADD_FAILURE() << "the alert view has no button";
      return false;
    }
    TapOn(v->sureBtn.get());
    if (!StepUntil([&] { return Settled(); })) {
      ADD_FAILURE() << "the refused opening of " << window << " still holds the window stack";
      return false;
    }
    EXPECT_EQ(Current(), before);
    return Current() == before;
  }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }
  static std::string SpriteOf(const plat::LiveRef<plat::ui::Sprite>& s) { return s ? s->spriteName() : "(no sprite)"; }
  static bool Shown(const plat::SceneObject* o) { return o && o->activeSelf(); }
  static bool Glowing(const plat::LiveRef<UI3DFX>& fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }
  std::vector<Warning> warnings;
  // The received-items popup under the window, when one has been shown.
  static NimblyReceivedItemView* Popup(const plat::LiveRef<plat::SceneObject>& viewObj) {
    return viewObj ? viewObj->GetComponent<NimblyReceivedItemView>() : nullptr;
  }
};
