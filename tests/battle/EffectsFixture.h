#pragma once
// The battle effects' suites: battles run by the director (DirectorTest) with a battle camera on its
// own object "BattleCam" (closed, as start-up leaves it), the boot object's scene lighting switches,
// small tables in the table store, and a recorded story dialogue slot whose dialogues stay open until
// the test closes them (or close at once with autoClose).
#include <memory>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "StoreTables.h"
#include "battle/BattleCamera.h"
#include "core/GlobalDelegate.h"
#include "core/InitBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"

class EffectsTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    if (HasFatalFailure()) return;
    BattleCamera::ResetTables();
    BattleCamera::ResetSeams();
    BattleCamera::ResetInstance();
    plat::Screen::Current().SetResolution(1280, 720);
    plat::SceneObject* o = plat::SceneObject::Create("BattleCam");
    o->AddComponent<plat::Camera>();
    cam = o->AddComponent<BattleCamera>();
    cam->Close();
    scene = plat::SceneObject::Create("boot")->AddComponent<InitBehaviour>();
    dialogues.clear();
    autoClose = false;
    GlobalDelegate::debate = [this](const std::string& key, GlobalDelegate::Action, GlobalDelegate::Action onFinished,
                                    const std::string& player, bool redialog) {
      dialogues.push_back(Dialogue{key, player, redialog, clock().timeScale(), std::move(onFinished), false});
      if (autoClose) CloseDialogue();
    };
  }
  void TearDown() override {
    GlobalDelegate::debate = nullptr;
    tables.Clear();
    clock().SetTimeScale(1);
    BattleCamera::ResetSeams();
    BattleCamera::ResetTables();
    DirectorTest::TearDown();
  }

  struct Dialogue {
    std::string key;
    std::string player;
    bool redialog = false;
    float timeScale = 0;  // when it was asked for
    GlobalDelegate::Action close;
    bool closed = false;
  };
  void CloseDialogue() {
    ASSERT_FALSE(dialogues.empty());
    Dialogue& d = dialogues.back();
    ASSERT_FALSE(d.closed);
    d.closed = true;
    if (d.close) d.close();
  }
  bool DialogueOpen() const { return !dialogues.empty() && !dialogues.back().closed; }

  double RealTime() { return clock().realtimeD(); }
  double GameTime() { return clock().timeD(); }
  // The director's camera calls of that name so far.
  int CameraCalls(const std::string& what) const {
    int n = 0;
    for (const auto& call : trace.cameraCalls)
      if (call.what == what) ++n;
    return n;
  }

  BattleCamera* cam = nullptr;
  InitBehaviour* scene = nullptr;
  StoreTables tables;
  std::vector<Dialogue> dialogues;
  bool autoClose = false;
};
