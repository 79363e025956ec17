// The toolkit's component types in layout templates: their fields, defaults and dump lines.
#include <cmath>
#include <cstdio>

#include "platform/physics/Collider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/detail/LayoutEnums.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UiRoot.h"
#include "platform/widgets/UiSystem.h"
#include "platform/widgets/WidgetLists.h"

namespace plat::ui {

namespace {

// --- the widget base, shared by every widget type

void ReadWidget(Widget& w, FieldReader& r) {
  Pivot p;
  if (r.ReadEnum("pivot", p)) w.SetPivot(p);
  int width = w.width(), height = w.height();
  bool a = r.Read("width", width);
  bool b = r.Read("height", height);
  if (a || b) w.SetDimensions(width, height);
  r.Read("depth", w.depth);
  r.Read("color", w.color);
}

void WriteWidget(const Widget& w, FieldWriter& out, bool width = true, bool height = true) {
  out.WriteEnum("pivot", w.pivot(), Pivot::Center);
  if (width) out.Write("width", w.width(), 100);
  if (height) out.Write("height", w.height(), 100);
  out.Write("depth", w.depth, 0);
  out.Write("color", w.color, Color::White());
}

std::string Size(const Widget& w) { return std::to_string(w.width()) + "x" + std::to_string(w.height()); }

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else
      out.push_back(c);
  }
  return out;
}

// --- tweens

template <class T>
void ReadTween(T& t, FieldReader& r) {
  r.ReadEnum("method", t.method);
  r.ReadEnum("style", t.style);
  r.Read("curve", t.animationCurve);
  r.Read("delay", t.delay);
  r.Read("duration", t.duration);
  r.Read("steeperCurves", t.steeperCurves);
  r.Read("ignoreTimeScale", t.ignoreTimeScale);
  r.Read("group", t.tweenGroup);
  r.Read("from", t.from);
  r.Read("to", t.to);
  r.ReadNotifications("onFinished", t.onFinished);
}

template <class T, class V>
void WriteTween(const T& t, FieldWriter& w, V defFrom, V defTo) {
  T def;
  w.WriteEnum("method", t.method, def.method);
  w.WriteEnum("style", t.style, def.style);
  w.Write("curve", t.animationCurve, def.animationCurve);
  w.Write("delay", t.delay, def.delay);
  w.Write("duration", t.duration, def.duration);
  w.Write("steeperCurves", t.steeperCurves, def.steeperCurves);
  w.Write("ignoreTimeScale", t.ignoreTimeScale, def.ignoreTimeScale);
  w.Write("group", t.tweenGroup, def.tweenGroup);
  w.Write("from", t.from, defFrom);
  w.Write("to", t.to, defTo);
  w.WriteNotifications("onFinished", t.onFinished);
}

// --- sliders

void ReadSlider(Slider& s, FieldReader& r) {
  float v = s.value();
  if (r.Read("value", v)) s.SetValueSilently(v);
  r.Read("numberOfSteps", s.numberOfSteps);
  r.ReadEnum("fillDirection", s.fillDirection);
  r.ReadRef<Widget>("foreground", [&s](Widget* w) {
    s.foregroundWidget = w;
    s.ForceUpdate();
  }, "widget");
  r.ReadRef("thumb", [&s](SceneObject* o) {
    s.thumb = o;
    s.ForceUpdate();
  });
  r.ReadNotifications("onChange", s.onChange);
}

void WriteSlider(const Slider& s, FieldWriter& w) {
  w.Write("value", s.value(), 1.0f);
  w.Write("numberOfSteps", s.numberOfSteps, 0);
  w.WriteEnum("fillDirection", s.fillDirection, Slider::FillDirection::LeftToRight);
  w.WriteRef("foreground", s.foregroundWidget ? s.foregroundWidget->sceneObject() : nullptr);
  w.WriteRef("thumb", s.thumb.get());
  w.WriteNotifications("onChange", s.onChange);
}

// What each known list kind must hold.
const char* ListCheck(const std::string& kind, SceneObject* o) {
  struct Kind {
    const char* name;
    bool (*has)(SceneObject*);
    const char* what;
  };
  static const Kind kinds[] = {
      {"labels", [](SceneObject* x) { return x->GetComponent<Label>() != nullptr; }, "Label"},
      {"sprites", [](SceneObject* x) { return x->GetComponent<Sprite>() != nullptr; }, "Sprite"},
      {"textures", [](SceneObject* x) { return x->GetComponent<Texture>() != nullptr; }, "Texture"},
      {"panels", [](SceneObject* x) { return x->GetComponent<Panel>() != nullptr; }, "Panel"},
      {"grids", [](SceneObject* x) { return x->GetComponent<Grid>() != nullptr; }, "Grid"},
      {"inputs", [](SceneObject* x) { return x->GetComponent<InputField>() != nullptr; }, "InputField"},
      {"sliders", [](SceneObject* x) { return x->GetComponent<Slider>() != nullptr; }, "Slider"},
      {"buttons", [](SceneObject* x) { return x->GetComponent<Button>() != nullptr; }, "Button"},
      {"toggles", [](SceneObject* x) { return x->GetComponent<Toggle>() != nullptr; }, "Toggle"},
      {"scrollViews", [](SceneObject* x) { return x->GetComponent<ScrollView>() != nullptr; }, "ScrollView"},
  };
  for (auto& k : kinds)
    if (kind == k.name) return k.has(o) ? nullptr : k.what;
  return nullptr;
}

}  // namespace

void RegisterToolkitLayouts(LayoutRegistry& reg) {
  reg.Register<Widget>(
      "Widget", [](Widget& w, FieldReader& r) { ReadWidget(w, r); },
      [](const Widget& w, FieldWriter& o) { WriteWidget(w, o); }, [](const Widget& w) { return "Widget " + Size(w); });

  reg.Register<Label>(
      "Label",
      [](Label& l, FieldReader& r) {
        ReadWidget(l, r);
        Label::Overflow of;
        if (r.ReadEnum("overflow", of)) l.SetOverflow(of);
        int fs;
        if (r.Read("fontSize", fs)) l.SetFontSize(fs);
        int sx = l.spacingX(), sy = l.spacingY();
        bool a = r.Read("spacingX", sx);
        bool b = r.Read("spacingY", sy);
        if (a || b) l.SetSpacing(sx, sy);
        bool enc;
        if (r.Read("supportEncoding", enc)) l.SetSupportEncoding(enc);
        std::string font;
        if (r.Read("font", font)) l.font = font.empty() ? nullptr : UiSystem::Get().GetFont(font);
        r.ReadEnum("alignment", l.alignment);
        r.ReadEnum("effect", l.effectStyle);
        r.Read("effectColor", l.effectColor);
        r.Read("effectDistance", l.effectDistance);
        r.Read("gradient", l.applyGradient);
        r.Read("gradientTop", l.gradientTop);
        r.Read("gradientBottom", l.gradientBottom);
        std::string text;
        if (r.Read("text", text)) l.SetText(text);
      },
      [](const Label& l, FieldWriter& w) {
        Label def;
        bool sizesItself = l.overflow() == Label::Overflow::ResizeFreely;
        WriteWidget(l, w, !sizesItself, !sizesItself && l.overflow() != Label::Overflow::ResizeHeight);
        w.WriteEnum("overflow", l.overflow(), def.overflow());
        w.Write("fontSize", l.fontSize(), def.fontSize());
        w.Write("spacingX", l.spacingX(), 0);
        w.Write("spacingY", l.spacingY(), 0);
        w.Write("supportEncoding", l.supportEncoding(), true);
        w.Write("font", l.font ? l.font->name() : std::string(), std::string());
        w.WriteEnum("alignment", l.alignment, def.alignment);
        w.WriteEnum("effect", l.effectStyle, def.effectStyle);
        w.Write("effectColor", l.effectColor, def.effectColor);
        w.Write("effectDistance", l.effectDistance, def.effectDistance);
        w.Write("gradient", l.applyGradient, def.applyGradient);
        w.Write("gradientTop", l.gradientTop, def.gradientTop);
        w.Write("gradientBottom", l.gradientBottom, def.gradientBottom);
        w.Write("text", l.text(), std::string());
      },
      [](const Label& l) { return "Label \"" + Escaped(l.text()) + "\" " + Size(l); });

  reg.Register<Sprite>(
      "Sprite",
      [](Sprite& s, FieldReader& r) {
        ReadWidget(s, r);
        std::string atlas, sprite;
        if (r.Read("atlas", atlas)) s.SetAtlasName(atlas);
        if (r.Read("sprite", sprite)) s.SetSpriteName(sprite);
        r.ReadEnum("spriteType", s.type);
        r.ReadEnum("fillDirection", s.fillDirection);
        float f;
        if (r.Read("fillAmount", f)) s.SetFillAmount(f);
        r.Read("invert", s.invert);
      },
      [](const Sprite& s, FieldWriter& w) {
        WriteWidget(s, w);
        w.Write("atlas", s.atlasName(), std::string());
        w.Write("sprite", s.spriteName(), std::string());
        w.WriteEnum("spriteType", s.type, Sprite::Type::Simple);
        w.WriteEnum("fillDirection", s.fillDirection, Sprite::FillDirection::Radial360);
        w.Write("fillAmount", s.fillAmount(), 1.0f);
        w.Write("invert", s.invert, false);
      },
      [](const Sprite& s) {
        std::string name = (s.atlasName().empty() ? std::string() : s.atlasName() + "/") + s.spriteName();
        std::string d = "Sprite " + (name.empty() ? std::string() : name + " ") + Size(s);
        if (s.fillAmount() < 1) d += " fill=" + DumpNumber(s.fillAmount());
        return d;
      });

  reg.Register<Texture>(
      "Texture",
      [](Texture& t, FieldReader& r) {
        ReadWidget(t, r);
        std::string name;
        if (r.Read("texture", name)) t.SetTextureName(name);
      },
      [](const Texture& t, FieldWriter& w) {
        WriteWidget(t, w);
        w.Write("texture", t.textureName(), std::string());
      },
      [](const Texture& t) { return "Texture " + t.textureName() + " " + Size(t); });

  reg.Register<Panel>(
      "Panel",
      [](Panel& p, FieldReader& r) {
        r.Read("depth", p.depth);
        r.Read("alpha", p.alpha);
        r.ReadEnum("clipping", p.clipping);
        r.Read("clipRegion", p.baseClipRegion);
        r.Read("clipOffset", p.clipOffset);
        r.Read("clipSoftness", p.clipSoftness);
        r.Read("renderQueue", p.startingRenderQueue);
      },
      [](const Panel& p, FieldWriter& w) {
        Panel def;
        w.Write("depth", p.depth, def.depth);
        w.Write("alpha", p.alpha, def.alpha);
        w.WriteEnum("clipping", p.clipping, def.clipping);
        w.Write("clipRegion", p.baseClipRegion, def.baseClipRegion);
        w.Write("clipOffset", p.clipOffset, def.clipOffset);
        w.Write("clipSoftness", p.clipSoftness, def.clipSoftness);
        w.Write("renderQueue", p.startingRenderQueue, def.startingRenderQueue);
      },
      [](const Panel& p) {
        std::string d = "Panel depth=" + std::to_string(p.depth);
        if (p.clipping != Panel::Clipping::None)
          d += " clip=" + DumpNumber(p.baseClipRegion.z) + "x" + DumpNumber(p.baseClipRegion.w);
        if (p.alpha != 1) d += " alpha=" + DumpNumber(p.alpha);
        return d;
      });

  reg.Register<Grid>(
      "Grid",
      [](Grid& g, FieldReader& r) {
        r.ReadEnum("arrangement", g.arrangement);
        r.Read("maxPerLine", g.maxPerLine);
        r.Read("cellWidth", g.cellWidth);
        r.Read("cellHeight", g.cellHeight);
        r.Read("hideInactive", g.hideInactive);
      },
      [](const Grid& g, FieldWriter& w) {
        Grid def;
        w.WriteEnum("arrangement", g.arrangement, def.arrangement);
        w.Write("maxPerLine", g.maxPerLine, def.maxPerLine);
        w.Write("cellWidth", g.cellWidth, def.cellWidth);
        w.Write("cellHeight", g.cellHeight, def.cellHeight);
        w.Write("hideInactive", g.hideInactive, def.hideInactive);
      },
      [](const Grid& g) {
        const char* a = g.arrangement == Grid::Arrangement::Horizontal ? "Horizontal"
                        : g.arrangement == Grid::Arrangement::Vertical ? "Vertical"
                                                                       : "CellSnap";
        return std::string("Grid ") + a + " " + std::to_string(g.maxPerLine) + "/line " + DumpNumber(g.cellWidth) +
               "x" + DumpNumber(g.cellHeight);
      });

  reg.Register<ScrollView>(
      "ScrollView",
      [](ScrollView& s, FieldReader& r) {
        r.ReadEnum("movement", s.movement);
        r.ReadEnum("dragEffect", s.dragEffect);
        r.Read("restrictWithinPanel", s.restrictWithinPanel);
        r.Read("disableDragIfFits", s.disableDragIfFits);
        r.Read("momentumAmount", s.momentumAmount);
        r.ReadRef<ScrollBar>("horizontalScrollBar", [&s](ScrollBar* b) { s.SetHorizontalScrollBar(b); }, "ScrollBar");
        r.ReadRef<ScrollBar>("verticalScrollBar", [&s](ScrollBar* b) { s.SetVerticalScrollBar(b); }, "ScrollBar");
      },
      [](const ScrollView& s, FieldWriter& w) {
        ScrollView def;
        w.WriteEnum("movement", s.movement, def.movement);
        w.WriteEnum("dragEffect", s.dragEffect, def.dragEffect);
        w.Write("restrictWithinPanel", s.restrictWithinPanel, def.restrictWithinPanel);
        w.Write("disableDragIfFits", s.disableDragIfFits, def.disableDragIfFits);
        w.Write("momentumAmount", s.momentumAmount, def.momentumAmount);
        w.WriteRef("horizontalScrollBar", s.horizontalScrollBar() ? s.horizontalScrollBar()->sceneObject() : nullptr);
        w.WriteRef("verticalScrollBar", s.verticalScrollBar() ? s.verticalScrollBar()->sceneObject() : nullptr);
      },
      [](const ScrollView& s) {
        return std::string("ScrollView ") + (s.movement == ScrollView::Movement::Horizontal ? "Horizontal"
                                             : s.movement == ScrollView::Movement::Vertical ? "Vertical"
                                                                                            : "Unrestricted");
      });

  reg.Register<DragScroll>(
      "DragScroll",
      [](DragScroll& d, FieldReader& r) {
        r.ReadRef<ScrollView>("scrollView", [&d](ScrollView* s) { d.scrollView = s; }, "ScrollView");
      },
      [](const DragScroll& d, FieldWriter& w) {
        w.WriteRef("scrollView", d.scrollView ? d.scrollView->sceneObject() : nullptr);
      });

  reg.Register<Button>(
      "Button", [](Button& b, FieldReader& r) { r.ReadNotifications("onClick", b.onClick); },
      [](const Button& b, FieldWriter& w) { w.WriteNotifications("onClick", b.onClick); });

  reg.Register<Toggle>(
      "Toggle",
      [](Toggle& t, FieldReader& r) {
        r.Read("group", t.group);
        bool v;
        if (r.Read("value", v)) t.Set(v, false);
        r.ReadRef<Widget>("activeSprite", [&t](Widget* w) {
          t.activeSprite = w;
          t.Set(t.value(), false);
        }, "widget");
        r.ReadNotifications("onChange", t.onChange);
      },
      [](const Toggle& t, FieldWriter& w) {
        w.Write("group", t.group, 0);
        w.Write("value", t.value(), false);
        w.WriteRef("activeSprite", t.activeSprite ? t.activeSprite->sceneObject() : nullptr);
        w.WriteNotifications("onChange", t.onChange);
      },
      [](const Toggle& t) { return std::string("Toggle ") + (t.value() ? "on" : "off"); });

  reg.Register<Slider>("Slider", ReadSlider, WriteSlider,
                       [](const Slider& s) { return "Slider " + DumpNumber(s.value()); });

  reg.Register<ScrollBar>(
      "ScrollBar",
      [](ScrollBar& s, FieldReader& r) {
        ReadSlider(s, r);
        float b;
        if (r.Read("barSize", b)) s.SetBarSize(b);
      },
      [](const ScrollBar& s, FieldWriter& w) {
        WriteSlider(s, w);
        w.Write("barSize", s.barSize(), 1.0f);
      },
      [](const ScrollBar& s) { return "ScrollBar " + DumpNumber(s.value()) + " size=" + DumpNumber(s.barSize()); });

  reg.Register<InputField>(
      "InputField",
      [](InputField& f, FieldReader& r) {
        r.Read("defaultText", f.defaultText);
        r.Read("characterLimit", f.characterLimit);
        r.ReadEnum("inputType", f.inputType);
        std::string v;
        if (r.Read("value", v)) f.SetValue(v);
        r.ReadRef<Label>("label", [&f](Label* l) {
          f.label = l;
          f.RefreshLabel();
        }, "Label");
        r.ReadNotifications("onSubmit", f.onSubmit);
        r.ReadNotifications("onChange", f.onChange);
      },
      [](const InputField& f, FieldWriter& w) {
        w.Write("defaultText", f.defaultText, std::string());
        w.Write("characterLimit", f.characterLimit, 0);
        w.WriteEnum("inputType", f.inputType, InputField::InputType::Standard);
        w.Write("value", f.value(), std::string());
        w.WriteRef("label", f.label ? f.label->sceneObject() : nullptr);
        w.WriteNotifications("onSubmit", f.onSubmit);
        w.WriteNotifications("onChange", f.onChange);
      },
      [](const InputField& f) { return "InputField \"" + Escaped(f.value()) + "\""; });

  reg.Register<TweenPosition>(
      "TweenPosition", [](TweenPosition& t, FieldReader& r) { ReadTween(t, r); },
      [](const TweenPosition& t, FieldWriter& w) { WriteTween(t, w, Vec3{}, Vec3{}); });
  reg.Register<TweenScale>(
      "TweenScale", [](TweenScale& t, FieldReader& r) { ReadTween(t, r); },
      [](const TweenScale& t, FieldWriter& w) { WriteTween(t, w, Vec3::One(), Vec3::One()); });
  reg.Register<TweenAlpha>(
      "TweenAlpha", [](TweenAlpha& t, FieldReader& r) { ReadTween(t, r); },
      [](const TweenAlpha& t, FieldWriter& w) { WriteTween(t, w, 1.0f, 1.0f); });

  reg.Register<UiRoot>("UiRoot", {}, {});

  // A template only places the player; windows set its animations.
  reg.Register<SkeletonAnimation>("SkeletonAnimation", {}, {}, [](const SkeletonAnimation& a) {
    std::string name = a.AnimationName(0);
    return name.empty() ? std::string("SkeletonAnimation") : "SkeletonAnimation " + name + (a.Loops(0) ? " loop" : "");
  });

  reg.Register<BoxCollider>(
      "BoxCollider",
      [](BoxCollider& b, FieldReader& r) {
        r.Read("center", b.center);
        r.Read("size", b.size);
        r.Read("isTrigger", b.isTrigger);
      },
      [](const BoxCollider& b, FieldWriter& w) {
        w.Write("center", b.center, Vec3{});
        w.Write("size", b.size, Vec3::One());
        w.Write("isTrigger", b.isTrigger, false);
      },
      [](const BoxCollider& b) { return "BoxCollider " + DumpNumber(b.size.x) + "x" + DumpNumber(b.size.y); });

  reg.Register<WidgetLists>(
      "WidgetLists",
      [](WidgetLists& l, FieldReader& r) {
        for (const std::string& kind : r.Keys()) {
          l.Set(kind, {});
          r.ReadRefList(
              kind.c_str(),
              [&l, kind](std::vector<SceneObject*> nodes) {
                WidgetLists::List items;
                for (auto* n : nodes) items.emplace_back(n);
                l.Set(kind, std::move(items));
              },
              [kind](SceneObject* o) { return ListCheck(kind, o); });
        }
      },
      [](const WidgetLists& l, FieldWriter& w) {
        for (auto& [kind, items] : l.lists()) {
          std::vector<SceneObject*> nodes;
          for (auto& i : items) nodes.push_back(i.get());
          w.WriteRefList(kind.c_str(), nodes);
        }
      },
      [](const WidgetLists& l) {
        std::string d = "WidgetLists";
        for (auto& [kind, items] : l.lists()) d += " " + kind + "=" + std::to_string(items.size());
        return d;
      });
}

}  // namespace plat::ui
