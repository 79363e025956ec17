#pragma once
// The legion's dialogs and rows over the client's real start-up against the sample server (the
// campaign's fixture: the main window current, the alerts recorded, texts "L(key)" but for the
// formats a test names) with the sample legion of LegionContent. A test opens the legion window
// with the sample legion's records, as the main window's legion button does for a member, and the
// dialogs over it with those records and actions that record what they are handed. Warnings are recorded on their way to the real alert view, and
// so are the chat's legion changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LegionContent.h"
#include "CampaignFixture.h"
#include "core/BoxedAction.h"
#include "core/LegionDelegate.h"
#include "guild/legion/BoxedTextAction.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "ui/NimblyAlertView.h"

class LegionTest : public CampaignTest {
 protected:
  static constexpr const char* kLegionWindow = "ui_win_legion";
  static constexpr int32_t kMaxLevel = 80;
  using Member = std::shared_ptr<NimblyLegionMember>;

  void SetUp() override {
    CampaignTest::SetUp();
    legion.Register(game);
    adjust = [](NimblyMainPBRespExt& r) {
      if (r.sysInfo) r.sysInfo->maxWuJiangLevel = kMaxLevel;
    };
    NimblyLegionFlagHelper::Reset();
  }
  void TearDown() override {
    NimblyLegionFlagHelper::Reset();
    CampaignTest::TearDown();
  }

  // Boots to the main window once, recording the warnings and the chat's legion changes.
  bool Ready() {
    if (Holder()) return true;
    if (!Open()) return false;
    auto warn = SysDelegate::showWarning.function();
    SysDelegate::showWarning = [this, warn](const std::string& t, const std::string& c, const std::string& sure,
                                            SysDelegate::Action onSure, bool fx) {
      warnings.push_back(c);
      if (warn) warn(t, c, sure, std::move(onSure), fx);
    };
    auto reset = LegionDelegate::resetLegion.function();
    LegionDelegate::resetLegion = [this, reset](const std::optional<std::string>& id) {
      legionChanges.push_back(id);
      if (reset) reset(id);
    };
    return true;
  }

  // Replaces the current window with the legion window on the sample legion's records (fetched
  // now), as the main window's legion button does.
  bool OpenLegion() {
    if (!Ready()) return false;
    records = legion.Legion();
    if (Current() == kLegionWindow) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_bare", std::nullopt, false, nullptr);
      if (!WaitFor("ui_win_bare")) return false;
    }
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kLegionWindow, plat::ValueArray{plat::Value(records), plat::Value()},
                         false, nullptr);
    return WaitFor(kLegionWindow);
  }
  // Shows `window` over the current one; true once it is current and idle.
  bool Show(const std::string& window, plat::ValueArray pars) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), window, std::move(pars), false, nullptr);
    if (WaitFor(window)) return true;
    ADD_FAILURE() << window << " did not show: current " << Current();
    return false;
  }
  // The member of the records the legion window holds.
  Member MemberOf(const std::string& id) const {
    if (records)
      for (const auto& m : records->members)
        if (m && m->playerId == id) return m;
    return nullptr;
  }
  std::string OwnId() const { return Holder()->NimblyPlayerInfo()->playerId; }

  // The actions the legion window hands its dialogs: each records what it is given.
  plat::Value UpdateMember() {
    return BoxedRecordAction<NimblyLegionMember>::Make([this](const Member& m) { updated.push_back(m); });
  }
  plat::Value UpdateDuty() {
    return BoxedTextAction::Make([this](const std::string& role) { duties.push_back(role); });
  }
  plat::Value DeleteMember() {
    return BoxedRecordAction<NimblyLegionMember>::Make([this](const Member& m) { deleted.push_back(m); });
  }
  plat::Value UpdateLegion() {
    return BoxedRecordAction<NimblyLegionInfo>::Make(
        [this](const std::shared_ptr<NimblyLegionInfo>& info) { legionUpdates.push_back(info); });
  }

  template <class W>
  W* Window() const {
    plat::SceneObject* o = WindowObject(W::kWindowName);
    return o ? o->GetComponent<W>() : nullptr;
  }
  static std::string Path(const std::string& window, const std::string& rel) { return "root/" + window + "/" + rel; }
  static bool Shown(const plat::SceneObject* o) { return o && o->activeInHierarchy(); }
  // Whether the object takes taps (its own box collider is on).
  static bool Clickable(const plat::SceneObject* o) {
    const auto* box = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }
  static std::string SpriteOf(const plat::LiveRef<plat::ui::Sprite>& s) {
    return s ? s->atlasName() + "/" + s->spriteName() : "(no sprite)";
  }

  // Taps the object as the player does and lets the window stack settle (as Tap does for a path).
  void TapOn(plat::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Step(4);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    ASSERT_TRUE(Idle());
  }
  // Where the object at the path is once it is shown, takes taps and has stood still for ten
  // frames (a panel that moves in first); nothing when it never does within the bound.
  std::optional<plat::Vec2> StillCentreOf(const std::string& path) {
    std::optional<plat::Vec2> last;
    int still = 0;
    const bool stood = StepUntil([&] {
      plat::SceneObject* b = ui->Find(path);
      std::optional<plat::Vec2> at = Shown(b) && Clickable(b) ? ui->ScreenCentreOf(b) : std::nullopt;
      still = at && last && at->x == last->x && at->y == last->y ? still + 1 : 0;
      last = at;
      return still >= 10;
    });
    return stood ? last : std::nullopt;
  }
  // A tap on the dimmed background beside the dialog.
  void TapShadow() {
    Step(4);
    ui->ClickAt({20, 20});
    ASSERT_TRUE(Idle());
  }
  // Presses the alert's or warning's sure button and lets a request it sends be answered and the
  // window stack settle.
  void Confirm() {
    Step(4);
    ClickAlert(true);
    ASSERT_TRUE(Idle());
  }
  bool AlertOpen() const {
    NimblyAlertView* v = NimblyAlertView::instance();
    return v && v->NimblyOpened();
  }
  // The request last sent with the command, decoded.
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    return seen.empty() ? nullptr : plat::proto::Decode<T>(seen.back().plaintext);
  }

  sample::LegionContent legion;
  std::shared_ptr<NimblyInitLegionInfo> records;
  std::vector<std::string> warnings;
  std::vector<std::optional<std::string>> legionChanges;
  std::vector<Member> updated, deleted;
  std::vector<std::string> duties;
  std::vector<std::shared_ptr<NimblyLegionInfo>> legionUpdates;
};
