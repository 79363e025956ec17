#pragma once
// The growth panels inside the general detail window on the window stack, against the sample
// server with its growth content (the server's own copy of the sample player's generals and
// destinies, which Share() replaces with the client's after a test changed them), the start-up's
// growth wiring, a dimming shadow and the drop guide stood in. Texts are their keys; the formats a
// panel fills are the key followed by its placeholders ("starupUnlock {0}").
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DetailGrowthFixture.h"
#include "GrowthContent.h"
#include "StandInWindows.h"
#include "game/GrowthWiring.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "ui/NimblyShadow.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

namespace growth_test {

class GrowthPanelsTest : public generals_test::DetailGrowthTest {
 protected:
  void SetUp() override {
    DetailGrowthTest::SetUp();
    game::WireGrowth();
    SysDelegate::getLocalStr = [this](const std::string& key) {
      static const std::set<std::string> one = {"starupUnlock", "starupUnlockLevelId", "wujiangAwakeup_level",
                                                "dentinyUpGrade_Max", "equipupgrade_level", "skilllocked",
                                                "skillupUnlock", "level"};
      if (auto it = texts.find(key); it != texts.end()) return it->second;
      return one.count(key) ? key + " {0}" : key;
    };
    SysDelegate::showShadow = [](bool before3D, int32_t depth) {
      if (NimblyShadow* s = NimblyShadow::instance()) s->Show(before3D, depth);
    };
    SysDelegate::hideShadow = [] {
      if (NimblyShadow* s = NimblyShadow::instance()) s->Hide();
    };
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content, const std::string&,
                                      SysDelegate::Action, bool) { warnings.push_back(title + "/" + content); };
  }
  void TearDown() override {
    WuJiangDetailSeams::Reset();
    NimblyDestinyHelper::Clear();
    NimblyShadow::ResetInstance();
    DetailGrowthTest::TearDown();
    for (const char* c : {"destinyunlockNimblyUIManager", "wuJiangTalentSkillNimblyUIManager",
                          "ShowWujiangNimblyUIManager"})
      plat::TypeRegistry::Instance().Unregister(c);
  }
  // The sample player in the game with the growth content served, the shadow made, and the detail
  // window open on the formation's first general (g).
  void EnterAndOpen() {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    growth.Register(server.game());
    bool cached = false;
    cache->CacheAssets(true, "shadow", nullptr, [&] { cached = true; }, {NimblyShadow::kAssetName});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    cache->CreateObject(NimblyShadow::kAssetName, true, ctrl->UIRoot())->AddComponent<NimblyShadow>();
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    w = Open();
    ASSERT_NE(w, nullptr);
    g = w->Current();
    ASSERT_NE(g, nullptr);
  }
  // The cached summary of the shown general.
  std::shared_ptr<WuJiangBase> Summary(const std::string& name) { return server.holder->NimblyGetWuJiang(name); }
  std::shared_ptr<WuJiangBase> Summary() { return Summary(g->name); }
  // The server takes the client's record and summary of the shown general.
  void Share() { growth.PutGeneral(*g, *Summary()); }

  // The command's requests the server received, decoded.
  template <class R>
  std::vector<std::shared_ptr<R>> Sent(const std::string& command) {
    std::vector<std::shared_ptr<R>> out;
    for (const auto& seen : server.game().CommandsNamed(command)) out.push_back(plat::proto::Decode<R>(seen.plaintext));
    return out;
  }
  float RealNow() const { return plat::Engine::Current().clock().realtimeSinceStartup(); }
  // The sprite name of the sprite at a path of the window.
  std::string SpriteName(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(p));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  float LocalX(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(p));
    return o ? o->localPosition().x : -9999.0f;
  }
  // A click on the window's widget at p, through the window stack's routing. Taps on one target
  // closer together than the click guard are dropped, so it first steps until the guard has passed
  // since that target's last accepted tap.
  void Click(const std::string& p) { ClickFull(Path(p)); }
  void ClickFull(const std::string& path) {
    plat::SceneObject* o = ui->Find(path);
    ASSERT_NE(o, nullptr) << path;
    float last = 0;
    if (auto* wrapper = o->GetComponent<OnClickWrapper>()) last = wrapper->clickStartTime;
    if (auto* event = o->GetComponent<UIEvent>()) last = event->clickStartTime;
    ASSERT_TRUE(StepUntil([&] { return RealNow() - last >= UIEvent::kClickGuard; }));
    plat::SceneObject* hit = ui->Click(path);
    ASSERT_NE(hit, nullptr) << path;
    EXPECT_EQ(hit, o) << path << " took by " << hit->name();
  }
  // A click at the centre of an object found by code (a list row, a pooled cell).
  void ClickObject(plat::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    auto at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at.has_value()) << o->name();
    ASSERT_NE(ui->ClickAt(*at), nullptr) << o->name();
  }

  sample::GrowthContent growth;
  // The one-button warnings shown (the request path's error alert), as "title/content".
  std::vector<std::string> warnings;
  // Texts of localisation keys that differ from the keys (integers of the talent frames...).
  std::map<std::string, std::string> texts;
  wujiangdetailNimblyUIManager* w = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
};

}  // namespace growth_test
