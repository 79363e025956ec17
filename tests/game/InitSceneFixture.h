#pragma once
// The scene initialisation on the real boot chain: the client's start-up against the sample server
// (BootTest), wired by game::WireStartUp as the client wires it, with counters on the two stages
// and a compact picture of the long-lived objects (name, layer, components, camera values).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "MainSyncContent.h"
#include "core/CoreDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/LocalPlayerData.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "game/InitScene.h"
#include "game/Placeholders.h"
#include "pack/PackContent.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/EventCamera.h"
#include "resources/ResManager.h"
#include "resources/ResTableContainer.h"
#include "script/AppData.h"
#include "script/LuaHelper.h"
#include "script/ProtoManager.h"
#include "ui/UIController.h"

class InitSceneTest : public BootTest {
 protected:
  // The sample player's main sync is served, for the main window that the wiring's class opens.
  void SetUp() override {
    // An earlier test in this process may have left the table store loaded from its own root,
    // or a battle's flags raised.
    ResTableContainer::UnloadAll();
    ResManager::ResetFlags();
    BootTest::SetUp();
    mainSync.Register(game);
  }
  void TearDown() override {
    BootTest::TearDown();
    InitSceneHooks::Reset();
    GlobalDelegate::Reset();
    UIDelegate::Reset();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
    CoreDelegate::Reset();
    LocalPlayerData::Reset();
    Client::Library::LuaHelper::ResetState();
    Client::Library::LuaHelper::ResetInstance();
    Client::Library::ProtoManager::ResetInstance();
    Client::Library::AppData::ResetInstance();
    // The table store outlives the engine: the next test reads its own content's tables.
    ResTableContainer::UnloadAll();
    for (const std::string& n : game::PlaceholderNames()) plat::TypeRegistry::Instance().Unregister(n);
  }

  // Builds the first scene with the boot object, wired as the client wires it; beforeInit runs
  // just before InitScene::Init (to set the boot manager's flags and the review switches). The
  // first window is a plain window unless loginWindow asks for the client's login window.
  void StartGame(std::function<void(InitManager*)> beforeInit = nullptr, bool loginWindow = false) {
    // The scene initialisation makes the client's UI cameras itself: the harness's go.
    for (const char* cam : {"Before3DUICamera", "After3DUICamera"})
      for (plat::SceneObject* o : Roots(cam)) plat::Destroy(o);
    engine->driver().Step();
    InitSceneHooks::Reset();
    game::WireStartUp();
    // These tests drive the two stages by hand: the first window stays a plain window here (the
    // login window, which asks for stage 2 itself, has suites of its own).
    if (!loginWindow) plat::TypeRegistry::Instance().Unregister("startNimblyUIManager");
    auto& s = InitManager::steps();
    s.deviceUniqueIdentifier = "device-42";
    s.quit = [this] { ++quits; };
    auto init = s.initScene;
    s.initScene = [this, init, beforeInit](plat::SceneObject* boot) {
      ++sceneInits;
      if (beforeInit) beforeInit(InitManager::instance());
      init(boot);
    };
    InitSceneHooks& h = InitSceneHooks::Current();
    h.stage1Ready = [this] { ++stage1s; };
    h.stage2Ready = [this] { ++stage2s; };
    std::string why;
    BootScene::Build(&why);
    ASSERT_EQ(why, "");
  }
  // Stage 1 has completed and the window stack shows its first window.
  bool Stage1Ready() {
    return StepUntil([this] {
      UIController* c = UIController::instance();
      return stage1s > 0 && c && !c->currentWindow.empty() && !c->isShowingWindow;
    });
  }
  // Asks for the second stage as the login window does and waits for its end.
  bool Stage2Ready() {
    const int before = stage2s;
    InitManager::instance()->afterUpdate();
    return StepUntil([&] { return stage2s > before; });
  }
  sample::MainSyncContent mainSync;
  InitManager* Boss() const { return InitManager::instance(); }
  plat::SceneObject* BootObject() const { return Boss()->sceneObject(); }

  // The live root objects of that name.
  std::vector<plat::SceneObject*> Roots(const std::string& name) const {
    std::vector<plat::SceneObject*> out;
    for (plat::SceneObject* r : engine->scene().roots())
      if (r->name() == name && !r->destroyPending()) out.push_back(r);
    return out;
  }

  static std::string MaskText(int mask) {
    std::string out;
    for (int l = 0; l < plat::Layers::kCount; ++l)
      if (plat::Layers::InMask(l, mask)) out += (out.empty() ? "" : "+") + plat::Layers::LayerToName(l);
    return out;
  }
  static std::string ClassOf(const plat::Component& c) {
    if (auto* stand = dynamic_cast<const game::PlaceholderComponent*>(&c)) return stand->className();
    if (auto* cam = dynamic_cast<const plat::Camera*>(&c)) {
      auto n = [](float v) { return plat::ui::DumpNumber(v); };
      return std::string("Camera ") + (cam->orthographic ? "ortho " + n(cam->orthographicSize) : "persp " + n(cam->fieldOfView)) +
             " depth " + n(cam->depth) + " clip " + n(cam->nearClipPlane) + ".." + n(cam->farClipPlane) +
             (cam->clearFlags == plat::Camera::ClearFlags::Depth ? " depth-only" : " clears") + " mask " +
             MaskText(cam->cullingMask);
    }
    if (auto* ev = dynamic_cast<const plat::ui::EventCamera*>(&c)) return "EventCamera " + MaskText(ev->eventMask);
    std::string t = c.TypeName();
    if (auto colon = t.rfind("::"); colon != std::string::npos) t = t.substr(colon + 2);
    return t;
  }
  // "name @layer [Class] [Class]" with " (inactive)" and, with children, " {child; child}".
  static std::string Describe(const plat::SceneObject* o, bool children) {
    std::string out = o->name();
    if (!o->activeSelf()) out += " (inactive)";
    const plat::Vec3 p = o->localPosition();
    if (!(p == plat::Vec3{}))
      out += " @(" + plat::ui::DumpNumber(p.x) + ", " + plat::ui::DumpNumber(p.y) + ", " + plat::ui::DumpNumber(p.z) + ")";
    out += " " + plat::Layers::LayerToName(o->layer());
    for (auto& c : o->components())
      if (!c->destroyPending()) out += " [" + ClassOf(*c) + "]";
    if (children && o->childCount() > 0) {
      out += " {";
      for (size_t i = 0; i < o->childCount(); ++i) out += (i ? "; " : "") + Describe(o->GetChild(i), true);
      out += "}";
    }
    return out;
  }
  // One line per long-lived object of the scene initialisation (absent ones left out), in the
  // order of the list, then the boot object's scene-initialisation components.
  std::string Tree() const {
    static const char* const kNames[] = {
        "chatManager",   "Before3DUICamera", "After3DUICamera", "UI3DRoot",       "ui3DSceneCache",  "UI3DHelper",
        "httpWrapper",   "root",             "alertview",       "alertviewAudit", "Loading",         "shadow",
        "couplebackfx",  "BattleCam",        "HudTextCamera",   "SysNoticeCam",   "MainSceneLoader", "levelup",
        "HudTextRoot",   "FightHUDInfo",     "Dialog",          "BattleLoading",  "topwindow",       "topwindowAudit",
        "chatwindow",    "descWindow",       "talentDescWindow", "GoToSingleEffect", "WiseskillDesWindow", "guide",
        "floatView",     "sysnoticeview",    "centerview"};
    std::string out;
    for (const char* n : kNames)
      for (plat::SceneObject* o : Roots(n)) out += Describe(o, std::string(n) == "HudTextRoot") + "\n";
    out += "boot:";
    for (const char* c : {"InitBehaviour", "AudioManager", "FXManager", "LevelBehaviour"})
      if (InitScene::FindByClassName(BootObject(), c)) out += std::string(" ") + c;
    return out + "\n";
  }

  // Packs a copy of the sample content changed by `change` (given the copy's UI folder) and
  // installs it in place of the sample content.
  void InstallChangedContent(const std::function<void(const fs::path& ui)>& change) {
    const fs::path copy = root.File("content");
    fs::copy(SourceDir() + "/content", copy, fs::copy_options::recursive);
    change(copy / "bundles/Sources/Product/UI");
    const std::string packed = root.File("packed");
    pack::ContentResult r = pack::PackContent(copy.string(), packed);
    ASSERT_TRUE(r.ok) << r.error;
    update.packedDir = packed;
    sample::InstallOptions o;
    o.packedDir = packed;
    o.outDir = streaming;
    o.version = "1.0.0";
    o.loginUrl = server.Url("/vornkServer/");
    o.timeoutSeconds = 30;
    std::string why;
    ASSERT_TRUE(sample::WriteInstall(o, &why)) << why;
  }

  int stage1s = 0;
  int stage2s = 0;
};
