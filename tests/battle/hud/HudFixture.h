#pragma once
// The HUD suites' base: the battle world and its closed battle camera (CameraTest), placed to look
// at the road from behind the red side; a HUD camera drawing the layer "HudText"; the two managers
// on the panels start-up makes, with the style table and the combat-text hook; and the battle's
// item templates cached with the managers' own.
#include <string>
#include <vector>

#include "battle/CameraFixture.h"
#include "battle/hud/FightHUDInfo.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyHudDecreaseBloodText.h"
#include "core/GlobalDelegate.h"
#include "platform/engine/Layers.h"
#include "platform/widgets/Label.h"
#include "resources/ObjectCache.h"

class HudTest : public CameraTest {
 protected:
  using Item = NimblyHudDecreaseBloodText;
  static constexpr const char* kTextItem = "ui_item_decreasebloodtext";
  static constexpr const char* kBar = "ui_item_hudblood";
  static constexpr const char* kPlate = "ui_item_hudwujiangtitle";

  void SetUp() override {
    CameraTest::SetUp();
    if (HasFatalFailure()) return;
    ::HUDTextManager::ResetInstance();
    ::HudTitleManager::ResetInstance();
    FightHUDInfo::ResetInstance();
    plat::SceneObject* camObj = cam->sceneObject();
    camObj->SetPosition({0, 6, -14});
    camObj->SetEulerAngles({20, 0, 0});
    gameCam = camObj->GetComponent<plat::Camera>();

    const int layer = plat::Layers::NameToLayer("HudText");
    plat::SceneObject* hc = plat::SceneObject::Create("HudTextCamera");
    hc->SetLayer(layer);
    hudCam = hc->AddComponent<plat::Camera>();
    hudCam->orthographic = true;
    hudCam->orthographicSize = 360;
    hudCam->nearClipPlane = -100;
    hudCam->farClipPlane = 20;
    hudCam->cullingMask = plat::Layers::MaskOf(layer);

    plat::SceneObject* root = plat::SceneObject::Create("HudTextRoot");
    root->SetLayer(layer);
    plat::SceneObject* textPanel = plat::SceneObject::Create("HudTextRoot", root);
    textPanel->SetLayer(layer);
    texts = textPanel->AddComponent<::HUDTextManager>();
    texts->templateName = "ui_item_hudtext";
    plat::SceneObject* titlePanel = plat::SceneObject::Create("HudTitleRoot", root);
    titlePanel->SetLayer(layer);
    titles = titlePanel->AddComponent<::HudTitleManager>();
    titles->templateName = "ui_item_hudtitle";
    info = plat::SceneObject::Create("FightHUDInfo")->AddComponent<FightHUDInfo>();
    info->NimblyInitHudInfo();
    plat::LiveRef<FightHUDInfo> ref(info);
    GlobalDelegate::showFightHUDText = [ref](Soldier* t, bool l2r, FightHUDInfoType type, int32_t v) {
      if (FightHUDInfo* i = ref.get()) i->NimblyShowText(t, l2r, type, v);
    };
    std::string why;
    ASSERT_TRUE(world.CacheAssets({kTextItem, kBar, kPlate}, &why)) << why;
    ObjectCache* c = world.cache;
    ASSERT_TRUE(StepUntil([c] { return c->IsCached("ui_item_hudtext") && c->IsCached("ui_item_hudtitle"); }));
    // the graphics switch for combat texts on (the lowest level has it off)
    testing_support::BattleContent::Quality(1);
    Step();
    log().Clear();
  }
  void TearDown() override {
    GlobalDelegate::showFightHUDText = nullptr;
    CameraTest::TearDown();
  }

  // A placed (not begun) unit of a sample definition on the road in PVE, with its emitter as the battle window
  // makes it (height + 0.3, offset 16).
  Soldier* Unit(const std::string& name, Camp camp, plat::Vec2 at) {
    std::vector<Soldier*> u = Field().Mode(Mode::PVE).Road(40).Begin(false).Unit(camp, name, at).Build();
    EXPECT_EQ(u.size(), 1u);
    Soldier* s = u.empty() ? nullptr : u[0];
    if (s) {
      EXPECT_NE(texts->NimblyCreateHudText(gameCam, s->sceneObject(), kTextItem, s->Height() + 0.3f, 16), nullptr);
    }
    return s;
  }
  NimblyHUDText* Emitter(Soldier* s) const { return s ? texts->Find(s->sceneObject()) : nullptr; }
  // The item of the i-th live text.
  static Item* Live(NimblyHUDText* e, size_t i) {
    return e && i < e->mList.size() ? dynamic_cast<Item*>(e->mList[i].script.get()) : nullptr;
  }
  // The label a live item shows (the active one of its two), or null.
  static plat::ui::Label* Shown(Item* item) {
    if (!item) return nullptr;
    for (plat::ui::Label* l : {item->tip.get(), item->crit.get()})
      if (l && l->sceneObject()->activeSelf()) return l;
    return nullptr;
  }
  float Now() const { return plat::Engine::Current().clock().time(); }
  float RealNow() const { return plat::Engine::Current().clock().realtimeSinceStartup(); }

  plat::Camera* gameCam = nullptr;
  plat::Camera* hudCam = nullptr;
  ::HUDTextManager* texts = nullptr;
  ::HudTitleManager* titles = nullptr;
  FightHUDInfo* info = nullptr;
};
