#pragma once
// A fresh engine with the UI harness (1280 x 720, the client's two UI cameras), and small builders
// for widget trees made in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiRoot.h"
#include "support/EngineFixture.h"
#include "support/UiHarness.h"

namespace widgets_test {

// Writes down every event it gets, in order: "press:1", "click", "drag:3,0", "input:abc" ...
class Recorder : public plat::Component, public plat::ui::EventHandler {
 public:
  std::vector<std::string> events;
  void OnUiPress(bool p) override { events.push_back(std::string("press:") + (p ? "1" : "0")); }
  void OnUiClick() override { events.push_back("click"); }
  void OnUiDoubleClick() override { events.push_back("double"); }
  void OnUiHover(bool o) override { events.push_back(std::string("hover:") + (o ? "1" : "0")); }
  void OnUiSelect(bool s) override { events.push_back(std::string("select:") + (s ? "1" : "0")); }
  void OnUiDragStart() override { events.push_back("dragstart"); }
  void OnUiDrag(plat::Vec2 d) override {
    events.push_back("drag:" + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)));
  }
  void OnUiDragEnd() override { events.push_back("dragend"); }
  void OnUiSubmit() override { events.push_back("submit"); }
  void OnUiInput(const std::string& t) override { events.push_back("input:" + t); }
  void OnUiKey(int k) override { events.push_back("key:" + std::to_string(k)); }
  size_t Count(const std::string& e) const {
    size_t n = 0;
    for (auto& x : events) n += x == e;
    return n;
  }
};

class UiTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ui_ = std::make_unique<testing_support::UiHarness>(engine());
  }
  void TearDown() override {
    ui_.reset();
    EngineTest::TearDown();
  }
  testing_support::UiHarness& ui() { return *ui_; }

  // A root on the given layer with a widget root and a panel.
  plat::SceneObject* Root(const std::string& name, int panelDepth = 0, const std::string& layer = "UILayer") {
    auto* o = plat::SceneObject::Create(name);
    o->SetLayer(plat::Layers::NameToLayer(layer));
    o->AddComponent<plat::ui::UiRoot>();
    o->AddComponent<plat::ui::Panel>()->depth = panelDepth;
    return o;
  }
  // A clickable sprite: a widget of the size, a box collider of the size and a recorder.
  plat::SceneObject* Button(plat::SceneObject* parent, const std::string& name, plat::Vec3 pos, int w, int h,
                            int depth = 0) {
    auto* o = plat::SceneObject::Create(name, parent);
    o->SetLayer(parent->layer());
    o->SetLocalPosition(pos);
    auto* s = o->AddComponent<plat::ui::Sprite>();
    s->SetDimensions(w, h);
    s->depth = depth;
    o->AddComponent<plat::BoxCollider>()->size = {static_cast<float>(w), static_cast<float>(h), 0};
    o->AddComponent<Recorder>();
    return o;
  }
  static Recorder& Rec(plat::SceneObject* o) { return *o->GetComponent<Recorder>(); }

 private:
  std::unique_ptr<testing_support::UiHarness> ui_;
};

}  // namespace widgets_test
