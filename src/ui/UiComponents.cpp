#include "ui/UiComponents.h"

#include "core/LocalPrefs.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Layout.h"
#include "ui/NimblyShadow.h"
#include "ui/ScaleManager.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"
#include "ui/WidgetContainers.h"
#include "ui/WidgetLayouts.h"

void RegisterUiComponents() {
  RegisterWidgetContainers();
  RegisterWidgetComponents();
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  if (layouts.Find("UIManager")) return;
  plat::ui::ComponentType t;
  t.name = "UIManager";
  t.type = &typeid(UIManager);
  t.add = [](plat::SceneObject* o) -> plat::Component* { return o->AddComponent<UIManager>(UIManager::FromTemplate{}); };
  t.read = [](plat::Component& c, plat::ui::FieldReader& r) {
    auto& m = static_cast<UIManager&>(c);
    r.Read("ShowWindowAni", m.ShowWindowAni);
    r.Read("BackWindowAni", m.BackWindowAni);
    r.Read("ShowShadow", m.ShowShadow);
    r.Read("resetTopWindow", m.resetTopWindow);
    r.Read("hideTopWindow", m.hideTopWindow);
    r.Read("ShowChatWindow", m.ShowChatWindow);
    r.Read("EnableChatBattle", m.EnableChatBattle);
  };
  t.write = [](const plat::Component& c, plat::ui::FieldWriter& w) {
    auto& m = static_cast<const UIManager&>(c);
    w.Write("ShowWindowAni", m.ShowWindowAni, false);
    w.Write("BackWindowAni", m.BackWindowAni, false);
    w.Write("ShowShadow", m.ShowShadow, false);
    w.Write("resetTopWindow", m.resetTopWindow, false);
    w.Write("hideTopWindow", m.hideTopWindow, false);
    w.Write("ShowChatWindow", m.ShowChatWindow, false);
    w.Write("EnableChatBattle", m.EnableChatBattle, false);
  };
  layouts.Add(std::move(t));
  layouts.Register<Align>(
      "Align",
      [](Align& a, plat::ui::FieldReader& r) {
        r.ReadRef("XAlign", [&a](plat::SceneObject* o) { a.XAlign = o; });
        r.ReadRef("YAlign", [&a](plat::SceneObject* o) { a.YAlign = o; });
        r.Read("xOffset", a.xOffset);
        r.Read("yOffset", a.yOffset);
      },
      [](const Align& a, plat::ui::FieldWriter& w) {
        w.Write("xOffset", a.xOffset, 0.0f);
        w.Write("yOffset", a.yOffset, 0.0f);
      });
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyShadow>("NimblyShadow");
  types.Register<ScaleManager>("ScaleManager");
  types.Register<FontHelper>("FontHelper");
}

void Align::FirstFrame() {
  plat::Vec3 p = sceneObject()->localPosition();
  if (plat::SceneObject* x = XAlign.get()) p.x = x->localPosition().x + xOffset;
  if (plat::SceneObject* y = YAlign.get()) p.y = y->localPosition().y + yOffset;
  sceneObject()->SetLocalPosition(p);
}

void FontHelper::SetUp() { ReloadFonts(); }

void FontHelper::ReloadFonts() {
  const std::string code = LocalPrefs::GetString("LocalLanguage");
  for (auto& f : fonts) {
    if (!f) continue;
    f->Reload((f->name().find("meishuzi") != std::string::npos ? "meishuzi-" : "ttf-") + code);
  }
}

void NimblyItemBase::BindDesc(bool) {}

void NimblyItemBase::OnUiPress(bool pressed) {
  if (isNull) return;
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 3) + 1;
  }
  BindDesc(pressed);
}
