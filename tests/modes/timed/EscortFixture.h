#pragma once
// The escort windows over the client's real start-up against the sample server (the fixture of the
// escort suites): the stage modes' fixture (the main window current, the alerts recorded, texts
// "L(key)" but for the formats a test names) with the sample server's escort commands. The server
// keeps the escort state and the player's record, and the main sync carries the same state and
// record to the client, so a test shapes both at once (ShapeEscort, ShapePlayer) before it opens.
// The windows the escort window opens that are not built here (the running escort's detail, the
// search dialog, the robbery list, the store) and the battle window keep the parameters they were
// opened with (KeptWindow).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "StagesFixture.h"
#include "TimedModesContent.h"
#include "modes/timed/NimblyHuBaoItemProp.h"
#include "modes/timed/hubaoNimblyUIManager.h"
#include "modes/timed/hubaodetailNimblyUIManager.h"
#include "net/NimblyHuBaoCache.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/UI3DFX.h"

class EscortTest : public StagesTest {
 protected:
  using Escort = hubaoNimblyUIManager;
  using StartDialog = hubaodetailNimblyUIManager;
  static constexpr const char* kKeptClasses[] = {"hubaoitemdetailNimblyUIManager", "hubaosearchNimblyUIManager",
                                                 "hubaorobrecordNimblyUIManager", "storeNimblyUIManager",
                                                 "pvpbattleNimblyUIManager"};

  void SetUp() override {
    StagesTest::SetUp();
    timed.Register(game);
    adjust = [this](NimblyMainPBRespExt& r) {
      r.initHuBaoResp = timed.Escort();
      if (r.resp) r.resp->playerInfo = timed.Player();
    };
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    StartDialog::ResetStatics();
  }
  void TearDown() override {
    for (const char* c : kKeptClasses) plat::TypeRegistry::Instance().Unregister(c);
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    StartDialog::ResetStatics();
    StagesTest::TearDown();
  }

  // The escort state and the player's record on the server and, through the next main sync, in
  // the client's caches.
  void ShapeEscort(const std::function<void(NimblyInitHuBaoResp&)>& shape) { timed.ShapeEscort(shape); }
  void ShapeSlots(const std::function<void(NimblyHuBaoResp&)>& shape) {
    timed.ShapeEscort([&](NimblyInitHuBaoResp& e) { shape(*e.resp); });
  }
  void ShapePlayer(const std::function<void(NimblyPlayerInfo&)>& shape) { timed.ShapePlayer(shape); }

  // Boots to the main window (once), with the kept classes in place.
  bool Ready() {
    if (Holder()) return true;
    if (!Open()) return false;
    for (const char* c : kKeptClasses) plat::TypeRegistry::Instance().Register<KeptWindow>(c);
    return true;
  }
  // The escort window in place of the current one, as the challenge tab does; true once it is
  // current and idle, its reload answered and its one-time rule dialog closed.
  bool OpenEscort() {
    if (!Ready()) return false;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Escort::kWindowName, std::nullopt, true, nullptr);
    if (!WaitFor(Escort::kWindowName)) {
      ADD_FAILURE() << "the escort window did not show: current " << Current();
      return false;
    }
    CloseRuleDialog();
    return Idle();
  }
  // The escort window opened afresh over the cache as it stands (a main sync sets the cache again
  // only at the boot).
  bool Reopen() { return ShowMain() && OpenEscort(); }

  void CloseRuleDialog() {
    plat::SceneObject* w = WindowObject(Escort::kWindowName);
    if (!w) return;
    for (plat::SceneObject* c : w->children())
      if (c->name() == NimblyRuleDialogView::kAssetName && c->activeInHierarchy())
        if (auto* d = c->GetComponent<NimblyRuleDialogView>()) {
          d->OnCloseBtnNimblyClick(nullptr);
          Idle();
        }
  }
  plat::SceneObject* WindowObject(const std::string& name) const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c;
    return nullptr;
  }
  template <class W>
  W* Window() const {
    plat::SceneObject* o = WindowObject(W::kWindowName);
    return o ? o->GetComponent<W>() : nullptr;
  }
  static std::string EscortPath(const std::string& rel) { return std::string("root/") + Escort::kWindowName + "/" + rel; }
  static std::string SlotPath(int slot, const std::string& rel = std::string()) {
    return EscortPath("slot" + std::to_string(slot) + (rel.empty() ? std::string() : "/" + rel));
  }
  static std::string DialogPath(const std::string& rel) {
    return std::string("root/") + StartDialog::kWindowName + "/" + rel;
  }
  std::string Text(const std::string& path) const { return ui->LabelText(path); }
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  // Whether the object at the path takes taps (shown, with its collider on).
  bool Clickable(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    auto* box = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return o && o->activeInHierarchy() && box && box->enabled();
  }
  // Taps the object at the path and lets the window stack settle; taps on one target closer
  // together than 0.1 s are dropped, so a tap comes 4 frames after whatever came before.
  void Tap(const std::string& path) {
    Step(4);
    ASSERT_TRUE(ui->Click(path)) << path;
    ASSERT_TRUE(Idle());
  }
  // Whether an effect plays, or is asked to once loaded.
  static bool Playing(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }

  NimblyHuBaoCache& Cache() const { return Holder()->huBaoCache; }
  NimblyHuBaoResp& State() const { return *Cache().resp; }
  NimblyHuBaoItem& CachedSlot(size_t i) const { return *State().items.at(i); }
  NimblyHuBaoItemProp* Prop(size_t i) const {
    Escort* w = Window<Escort>();
    return w && i < w->props.size() ? w->props[i].get() : nullptr;
  }
  // Starts the session's countdown task again (the fixture stops it so that the caches stay).
  void RunClock() { Holder()->StartRoutine("RefreshTime", Holder()->RefreshTime()); }
  // The request last sent with the command, decoded.
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    return seen.empty() ? nullptr : plat::proto::Decode<T>(seen.back().plaintext);
  }

  sample::TimedModesContent timed;
};
