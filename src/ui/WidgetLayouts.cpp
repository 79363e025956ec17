#include "ui/WidgetLayouts.h"

#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LayoutFields.h"
#include "ui/MyUIGrid.h"
#include "ui/MyUIRoot.h"
#include "ui/MyUIWidgets.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/UIEvent.h"
#include "ui/UIEventTriggerNames.h"
#include "ui/UIItem.h"
#include "ui/UIPageTable.h"
#include "ui/UISelfTween.h"

namespace plat::ui {

#define NIMBLY_UI_ENUM_NAMES(E, ...)                                             \
  template <>                                                                    \
  struct EnumNames<E> {                                                          \
    static const std::vector<std::pair<E, std::string_view>>& Get() {            \
      static const std::vector<std::pair<E, std::string_view>> t{__VA_ARGS__};   \
      return t;                                                                  \
    }                                                                            \
  };

using M = ::UISelfTween::Method;
NIMBLY_UI_ENUM_NAMES(M, {M::Linear, "Linear"}, {M::EaseIn, "EaseIn"}, {M::EaseOut, "EaseOut"},
                     {M::EaseInOut, "EaseInOut"}, {M::BounceIn, "BounceIn"}, {M::BounceOut, "BounceOut"})
using D = ::UISelfTween::DeparturePos;
NIMBLY_UI_ENUM_NAMES(D, {D::None, "None"}, {D::Up, "Up"}, {D::Down, "Down"}, {D::Left, "Left"}, {D::Right, "Right"})
using S = ::UISelfTween::Style;
NIMBLY_UI_ENUM_NAMES(S, {S::Once, "Once"}, {S::Loop, "Loop"}, {S::PingPong, "PingPong"})
using ST = ::MyUIStretch::StretchType;
NIMBLY_UI_ENUM_NAMES(ST, {ST::stretch_all, "stretch_all"}, {ST::stretch_horz, "stretch_horz"},
                     {ST::stretch_vert, "stretch_vert"}, {ST::Stretch_sameScale, "Stretch_sameScale"})
#undef NIMBLY_UI_ENUM_NAMES

}  // namespace plat::ui

namespace {

using plat::ui::FieldReader;
using plat::ui::FieldWriter;

template <class C>
void TypeOnly(plat::ui::LayoutRegistry& layouts, const char* name) {
  layouts.Register<C>(name, nullptr, nullptr);
}

// A widget under the program's own name reads, writes and shows its toolkit base's fields.
template <class C>
void AsBase(plat::ui::LayoutRegistry& layouts, const char* name, const char* base) {
  const plat::ui::ComponentType* b = layouts.Find(base);
  plat::ui::ComponentType t;
  t.name = name;
  t.type = &typeid(C);
  t.add = [](plat::SceneObject* o) -> plat::Component* { return o->AddComponent<C>(); };
  if (b) {
    t.read = b->read;
    t.write = b->write;
    t.describe = b->describe;
  }
  layouts.Add(std::move(t));
}

}  // namespace

void RegisterWidgetComponents() {
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  if (layouts.Find("MyUIGrid")) return;

  layouts.Register<UIEvent>(
      "UIEvent",
      [](UIEvent& e, FieldReader& r) {
        r.ReadEnum("trigger", e.trigger);
        r.Read("WindowName", e.WindowName);
        r.Read("soundName", e.soundName);
      },
      [](const UIEvent& e, FieldWriter& w) {
        w.WriteEnum("trigger", e.trigger, UIEvent::Trigger::OnClick);
        w.Write("WindowName", e.WindowName, std::string());
        w.Write("soundName", e.soundName, std::string());
      });
  TypeOnly<UIItem>(layouts, "UIItem");

  layouts.Register<UISelfTween>(
      "UISelfTween",
      [](UISelfTween& t, FieldReader& r) {
        r.ReadEnum("method", t.method);
        r.ReadEnum("InitialPosition", t.InitialPosition);
        r.ReadEnum("style", t.style);
        r.Read("delay", t.delay);
        r.Read("duration", t.duration);
        r.Read("PostionCurve", t.PostionCurve);
        r.Read("hasQuake", t.hasQuake);
        r.Read("quakeTime", t.quakeTime);
        r.Read("quakeScale", t.quakeScale);
        r.Read("ScaleCurve", t.ScaleCurve);
        r.Read("ignoreTimeScale", t.ignoreTimeScale);
        r.Read("steeperCurves", t.steeperCurves);
      },
      [](const UISelfTween& t, FieldWriter& w) {
        const UISelfTween d;
        w.WriteEnum("method", t.method, d.method);
        w.WriteEnum("InitialPosition", t.InitialPosition, d.InitialPosition);
        w.WriteEnum("style", t.style, d.style);
        w.Write("delay", t.delay, d.delay);
        w.Write("duration", t.duration, d.duration);
        w.Write("PostionCurve", t.PostionCurve, d.PostionCurve);
        w.Write("hasQuake", t.hasQuake, d.hasQuake);
        w.Write("quakeTime", t.quakeTime, d.quakeTime);
        w.Write("quakeScale", t.quakeScale, d.quakeScale);
        w.Write("ScaleCurve", t.ScaleCurve, d.ScaleCurve);
        w.Write("ignoreTimeScale", t.ignoreTimeScale, d.ignoreTimeScale);
        w.Write("steeperCurves", t.steeperCurves, d.steeperCurves);
      });

  layouts.Register<UIPageItem>(
      "UIPageItem",
      [](UIPageItem& p, FieldReader& r) {
        plat::LiveRef<UIPageItem> self(&p);
        r.ReadRef("activeFront", [self](plat::SceneObject* o) { if (self) self->activeFront = o; });
        r.ReadRef("inactiveBack", [self](plat::SceneObject* o) { if (self) self->inactiveBack = o; });
        r.Read("pageIndex", p.pageIndex);
        r.ReadRef("targetPage", [self](plat::SceneObject* o) { if (self) self->targetPage = o; });
        r.ReadRef<UIPageTable>("pageTable", [self](UIPageTable* t) { if (self) self->pageTable = t; }, "UIPageTable");
        r.ReadRef<plat::ui::Label>("pageTitle", [self](plat::ui::Label* l) { if (self) self->pageTitle = l; }, "Label");
        r.Read("activeColor", p.activeColor);
        r.Read("deactiveColor", p.deactiveColor);
        r.Read("canCheck", p.canCheck);
      },
      [](const UIPageItem& p, FieldWriter& w) {
        w.WriteRef("activeFront", p.activeFront.get());
        w.WriteRef("inactiveBack", p.inactiveBack.get());
        w.Write("pageIndex", p.pageIndex, 0);
        w.WriteRef("targetPage", p.targetPage.get());
        w.WriteRef("pageTable", p.pageTable ? p.pageTable->sceneObject() : nullptr);
        w.WriteRef("pageTitle", p.pageTitle ? p.pageTitle->sceneObject() : nullptr);
        w.Write("activeColor", p.activeColor, plat::Color::White());
        w.Write("deactiveColor", p.deactiveColor, plat::Color::White());
        w.Write("canCheck", p.canCheck, true);
      });
  TypeOnly<UIPageTable>(layouts, "UIPageTable");
  layouts.Register<TabControl>(
      "TabControl",
      [](TabControl& t, FieldReader& r) {
        plat::LiveRef<TabControl> self(&t);
        r.ReadRef("panelContainer", [self](plat::SceneObject* o) { if (self) self->panelContainer = o; });
        r.ReadRef("tabContainer", [self](plat::SceneObject* o) { if (self) self->tabContainer = o; });
        r.ReadRef("tabPrefab", [self](plat::SceneObject* o) { if (self) self->tabPrefab = o; });
        r.ReadRef("panelPrefab", [self](plat::SceneObject* o) { if (self) self->panelPrefab = o; });
      },
      [](const TabControl& t, FieldWriter& w) {
        w.WriteRef("panelContainer", t.panelContainer.get());
        w.WriteRef("tabContainer", t.tabContainer.get());
        w.WriteRef("tabPrefab", t.tabPrefab.get());
        w.WriteRef("panelPrefab", t.panelPrefab.get());
      });

  layouts.Register<MyUIGrid>(
      "MyUIGrid",
      [](MyUIGrid& g, FieldReader& r) {
        r.Read("hideInactive", g.hideInactive);
        r.Read("space", g.space);
        r.Read("centerScale", g.centerScale);
        r.Read("startScale", g.startScale);
        r.Read("scaleRate", g.scaleRate);
        r.Read("posDelta", g.posDelta);
      },
      [](const MyUIGrid& g, FieldWriter& w) {
        const MyUIGrid d;
        w.Write("hideInactive", g.hideInactive, d.hideInactive);
        w.Write("space", g.space, d.space);
        w.Write("centerScale", g.centerScale, d.centerScale);
        w.Write("startScale", g.startScale, d.startScale);
        w.Write("scaleRate", g.scaleRate, d.scaleRate);
        w.Write("posDelta", g.posDelta, d.posDelta);
      });
  TypeOnly<MyUIRoot>(layouts, "MyUIRoot");
  layouts.Register<MyUIStretch>(
      "MyUIStretch", [](MyUIStretch& s, FieldReader& r) { r.ReadEnum("stretchType", s.stretchType); },
      [](const MyUIStretch& s, FieldWriter& w) {
        w.WriteEnum("stretchType", s.stretchType, MyUIStretch::StretchType::stretch_all);
      });
  TypeOnly<NimblyObjectPicker>(layouts, "NimblyObjectPicker");
  AsBase<MyUILabel>(layouts, "MyUILabel", "Label");
  AsBase<MyUISprite>(layouts, "MyUISprite", "Sprite");
  AsBase<MyUITexture>(layouts, "MyUITexture", "Texture");
}
