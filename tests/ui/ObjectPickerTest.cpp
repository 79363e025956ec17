#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "support/EngineFixture.h"
#include "support/UiHarness.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyObjectPicker.h"

namespace {

// The harness's two UI cameras, a perspective main camera at z -10 drawing the default layer, a
// test 3D-in-window root with two models (a body and a weapon child each) and a picker that
// writes each callback to `calls`.
class ObjectPickerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ui = std::make_unique<testing_support::UiHarness>(engine());
    plat::SceneObject* camObj = plat::SceneObject::Create("MainCamera");
    camObj->SetPosition({0, 0, -10});
    cam = camObj->AddComponent<plat::Camera>();
    cam->cullingMask = plat::Layers::MaskOf(0);
    root3d = plat::SceneObject::Create("UI3DRoot");
    NimblyObjectPicker::Root3D::Current().transform = root3d;
    a = Model("a", {-3, 0, 5});
    b = Model("b", {3, 0, 5});
    picker = NimblyObjectPicker::NimblyCreate(plat::SceneObject::Create("picker"), cam);
  }
  void TearDown() override {
    ui.reset();
    EngineTest::TearDown();
  }
  plat::SceneObject* Model(const std::string& name, plat::Vec3 at) {
    plat::SceneObject* m = plat::SceneObject::Create(name, root3d);
    m->SetPosition(at);
    m->AddComponent<plat::BoxCollider>()->size = {1, 2, 1};
    plat::SceneObject* weapon = plat::SceneObject::Create("weapon", m);
    weapon->SetLocalPosition({0, 2, 0});
    weapon->AddComponent<plat::BoxCollider>()->size = {0.5f, 1, 0.5f};
    return m;
  }
  plat::Vec2 ScreenOf(plat::SceneObject* o) const {
    plat::Vec3 s = cam->WorldToScreenPoint(o->position());
    return {s.x, s.y};
  }
  NimblyObjectPicker::Callback Recorder(const std::string& who) {
    return [this, who](plat::SceneObject* o) { calls.push_back(who + " " + (o ? o->name() : "-")); };
  }
  // A widget hit area of the before-3D layer over a screen point (its camera shows one pixel per
  // unit, centred on the screen).
  plat::SceneObject* BeforeUIWidget(plat::Vec2 screen) {
    plat::SceneObject* w = plat::SceneObject::Create("blocker");
    w->SetLayer(plat::Layers::NameToLayer("BeforeUILayer"));
    w->SetPosition({screen.x - 640, screen.y - 360, 0});
    w->AddComponent<plat::BoxCollider>()->size = {100, 100, 0};
    return w;
  }

  std::unique_ptr<testing_support::UiHarness> ui;
  plat::Camera* cam = nullptr;
  plat::SceneObject* root3d = nullptr;
  plat::SceneObject *a = nullptr, *b = nullptr;
  NimblyObjectPicker* picker = nullptr;
  std::vector<std::string> calls;
};

TEST_F(ObjectPickerTest, ATapOnAPartOfARegisteredModelReachesTheModelsCallback) {
  picker->NimblyListen(a, Recorder("A"));
  EXPECT_EQ(picker->beforeUICamera.get(), ui->Find("Before3DUICamera")->GetComponent<plat::Camera>());
  ui->ClickAt(ScreenOf(a->Find("weapon")));
  ui->ClickAt(ScreenOf(a));
  ui->ClickAt(ScreenOf(b));     // nobody listens to b
  ui->ClickAt({640, 700});      // nothing there
  ui->useTouch = true;
  ui->ClickAt(ScreenOf(a->Find("weapon")));
  EXPECT_EQ(calls, (std::vector<std::string>{"A a", "A a", "A a"}));
  EXPECT_FALSE(picker->isMouseDown);

  // A model outside the 3D root is the top of its own tree; layers the camera does not draw are
  // not picked.
  plat::SceneObject* loose = plat::SceneObject::Create("loose");
  plat::SceneObject* part = plat::SceneObject::Create("part", loose);
  part->SetPosition({0, -3, 5});
  part->AddComponent<plat::BoxCollider>();
  picker->NimblyListen(loose, Recorder("L"));
  calls.clear();
  ui->ClickAt(ScreenOf(part));
  part->SetLayer(plat::Layers::NameToLayer("MainScene"));
  ui->ClickAt(ScreenOf(part));
  EXPECT_EQ(calls, (std::vector<std::string>{"L loose"}));
}

TEST_F(ObjectPickerTest, ATapOverABeforeUIWidgetNeverReachesTheModels) {
  picker->NimblyListen(a, Recorder("A"));
  const plat::Vec2 at = ScreenOf(a);
  plat::SceneObject* blocker = BeforeUIWidget(at);
  ui->ClickAt(at);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(picker->isMouseDown);

  // Pressed on the model, released over a widget: no callback, and the press stays noted.
  plat::Destroy(blocker);
  ui->PressAt(at);
  EXPECT_TRUE(picker->isMouseDown);
  BeforeUIWidget(at);
  ui->Release();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(picker->isMouseDown);

  // A press over the widget then forgets it, even when released over a model.
  ui->PressAt(at);
  EXPECT_FALSE(picker->isMouseDown);
  ui->MoveTo(ScreenOf(a->Find("weapon")));
  ui->Release();
  EXPECT_TRUE(calls.empty());

  // A widget of another UI layer does not stand in the way.
  plat::Destroy(ui->Find("blocker"));
  plat::SceneObject* other = BeforeUIWidget(at);
  other->SetLayer(plat::Layers::NameToLayer("UILayer"));
  ui->ClickAt(at);
  EXPECT_EQ(calls, std::vector<std::string>{"A a"});
}

TEST_F(ObjectPickerTest, ASecondRegistrationReplacesTheFirstAndRemovalEndsIt) {
  picker->NimblyListen(a, Recorder("first"));
  picker->NimblyListen(a, Recorder("second"));
  picker->NimblyListen(b, Recorder("B"));
  ui->ClickAt(ScreenOf(a));
  picker->NimblyRemove(a);
  ui->ClickAt(ScreenOf(a));
  ui->ClickAt(ScreenOf(b->Find("weapon")));
  EXPECT_EQ(calls, (std::vector<std::string>{"second a", "B b"}));
  // Taking the picker again keeps its listeners and changes the camera.
  EXPECT_EQ(NimblyObjectPicker::NimblyCreate(picker->sceneObject(), nullptr), picker);
  ui->ClickAt(ScreenOf(b));
  EXPECT_EQ(calls.size(), 2u);
  // A destroyed model's callback is not called for another object.
  picker->mainCam = cam;
  plat::Destroy(b);
  Step();
  Model("c", {3, 0, 5});
  ui->ClickAt(ScreenOf(ui->Find("UI3DRoot/c")));
  EXPECT_EQ(calls.size(), 2u);
}

// ---- the button helper ----

struct StyledButton {
  plat::SceneObject* obj;
  plat::BoxCollider* box;
  plat::ui::Sprite* sprite;
  plat::ui::Label* label;
  int clicks = 0;
};

std::unique_ptr<StyledButton> MakeButton(bool withCollider = true, bool withSprite = true, bool withLabel = true) {
  auto b = std::make_unique<StyledButton>();
  b->obj = plat::SceneObject::Create("Btn");
  b->obj->SetLayer(plat::Layers::NameToLayer("UILayer"));
  b->box = withCollider ? b->obj->AddComponent<plat::BoxCollider>() : nullptr;
  if (b->box) b->box->size = {200, 80, 0};
  StyledButton* raw = b.get();
  b->obj->AddComponent<plat::ui::Button>()->onClick.Add([raw] { ++raw->clicks; });
  plat::SceneObject* bg = plat::SceneObject::Create("bg", b->obj);
  bg->SetActive(false);  // inactive parts are styled too
  b->sprite = withSprite ? bg->AddComponent<plat::ui::Sprite>() : nullptr;
  b->label = withLabel ? plat::SceneObject::Create("text", b->obj)->AddComponent<plat::ui::Label>() : nullptr;
  return b;
}

TEST_F(ObjectPickerTest, AForcedDisabledButtonLooksDisabledButStillTakesClicks) {
  auto btn = MakeButton();
  NimblyButtonHelper::NimblySetButtonEnabled(btn->obj, false, "on", "off", true);
  EXPECT_EQ(btn->sprite->spriteName(), "off");
  EXPECT_EQ(btn->label->color, NimblyButtonHelper::ColorOf(0xB1A9A8));
  ui->Click("Btn");
  EXPECT_EQ(btn->clicks, 1);
  NimblyButtonHelper::NimblySetButtonEnabled(btn->obj, false, "on", "off");
  ui->Click("Btn");
  EXPECT_EQ(btn->clicks, 1);
  NimblyButtonHelper::NimblySetButtonEnabledYellow(btn->obj->GetComponent<plat::ui::Button>(), true);
  EXPECT_EQ(btn->sprite->spriteName(), "ui_com_anniu1");
  EXPECT_EQ(btn->label->color, NimblyButtonHelper::ColorOf(0x552B0B));
  ui->Click("Btn");
  EXPECT_EQ(btn->clicks, 2);
}

TEST_F(ObjectPickerTest, TheButtonLooksByForm) {
  using H = NimblyButtonHelper;
  using Form = void (*)(plat::SceneObject*, bool, const std::string&, const std::string&, bool);
  struct Case {
    const char* name;
    Form form;
    bool enable;
    uint32_t label;
    uint32_t outline;  // 0: left as it was (black)
  };
  const Case cases[] = {
      {"plain on", &H::NimblySetButtonEnabled, true, 0x552B0B, 0},
      {"plain off", &H::NimblySetButtonEnabled, false, 0xB1A9A8, 0},
      {"special on", &H::NimblySetButtonSpeEnabled, true, 0xE2C9B7, 0},
      {"special off", &H::NimblySetButtonSpeEnabled, false, 0xB1A9A8, 0},
      {"art on", &H::NimblySetArtButtonEnabled, true, 0xFDFCCE, 0xAB530B},
      {"art off", &H::NimblySetArtButtonEnabled, false, 0xB1A9A8, 0x76473C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto btn = MakeButton();
    btn->box->SetEnabled(!c.enable);
    c.form(btn->obj, c.enable, "on", "off", false);
    EXPECT_EQ(btn->box->enabled(), c.enable);
    EXPECT_EQ(btn->sprite->spriteName(), c.enable ? "on" : "off");
    EXPECT_EQ(btn->label->color, H::ColorOf(c.label));
    EXPECT_EQ(btn->label->effectColor, c.outline ? H::ColorOf(c.outline) : plat::Color::Black());
    // An inactive button's own collider: the plain forms look twice, the art form once.
    btn->obj->SetActive(false);
    c.form(btn->obj, !c.enable, "on", "off", false);
    EXPECT_EQ(btn->box->enabled(), c.form == &H::NimblySetArtButtonEnabled ? c.enable : !c.enable);
    plat::Destroy(btn->obj);
  }
  EXPECT_EQ(H::ColorOf(0xAB530B), (plat::Color{0xAB / 255.0f, 0x53 / 255.0f, 0x0B / 255.0f, 1}));
}

TEST_F(ObjectPickerTest, AButtonIsStyledInThePartsItHas) {
  auto bare = MakeButton(false, false, false);
  NimblyButtonHelper::NimblySetArtButtonEnabled(bare->obj, false, "on", "off");
  NimblyButtonHelper::NimblySetButtonEnabled(bare->obj, false);
  NimblyButtonHelper::NimblySetButtonEnabled(static_cast<plat::SceneObject*>(nullptr), false, "on", "off");
  auto labelOnly = MakeButton(false, false, true);
  NimblyButtonHelper::NimblySetButtonSpeEnabled(labelOnly->obj, true, "on", "off");
  EXPECT_EQ(labelOnly->label->color, NimblyButtonHelper::ColorOf(0xE2C9B7));
  // The collider-only forms leave the look alone.
  auto full = MakeButton();
  NimblyButtonHelper::NimblySetButtonEnabled(full->obj, false);
  EXPECT_FALSE(full->box->enabled());
  EXPECT_EQ(full->sprite->spriteName(), "");
  NimblyButtonHelper::NimblySetButtonEnabled(full->obj->GetComponent<plat::ui::Button>(), true);
  EXPECT_TRUE(full->box->enabled());
}

}  // namespace
