// The toolkit's component types in layout templates: their fields, defaults and dump lines.
#include <cmath>
#include <cstdio>
#include <functional>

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

// Which of width and height an export gives (a label that sizes itself gives neither or only its
// width).
struct Sizes {
  // Both start as true, so a widget type that passes no function to WidgetFields gives both sizes.
  bool width = true;
  bool height = true;
};

// Builds the list that the widget types extend with their own fields. T is the concrete type, so
// that further fields of T can be chained on, while the members named here belong to Widget. The
// written function decides on export alone; reading takes whichever sizes the entry has.
template <class T>
FieldList<T> WidgetFields(std::function<Sizes(const T&)> written = {}) {
  return FieldList<T>()
      .Accessor("pivot", &Widget::pivot, &Widget::SetPivot, Pivot::Center)
      .Custom(
          "width",
          [](T& t, FieldReader& r) {
            Widget& w = t;
            // Both start from the current size because SetDimensions takes the pair: an entry that
            // gives only a width of 200 to a 100 by 40 widget ends in SetDimensions(200, 40).
            int width = w.width(), height = w.height();
            // The two reads stay separate statements; joined in one || expression, a width that
            // was found would keep the height from being read.
            bool a = r.Read("width", width);
            bool b = r.Read("height", height);
            if (a || b) w.SetDimensions(width, height);
          },
          [written](const T& t, FieldWriter& out) {
            // An empty std::function would throw when called, so it is tested first and stands for
            // both sizes.
            const Sizes s = written ? written(t) : Sizes{};
            const Widget& w = t;
            if (s.width) out.Write("width", w.width(), 100);
            if (s.height) out.Write("height", w.height(), 100);
          })
      .Field(NIMBLY_FIELD(Widget, depth), 0)
      .Field(NIMBLY_FIELD(Widget, color), Color::White());
}

std::string Size(const Widget& w) { return std::to_string(w.width()) + "x" + std::to_string(w.height()); }

// Keeps a dumped text on one line and marks its inner quotes: a line break becomes a backslash and
// an n, and a quote gets a backslash before it. Other characters, backslashes included, are copied
// as they are.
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

template <class T, class V>
FieldList<T> TweenFields(V defFrom, V defTo) {
  // The timing fields come from Tweener and are the same for each tween, but from and to are
  // declared by the concrete type and differ in type (Vec3 or float), so their defaults come in as
  // parameters. Some layout keys differ from the member names: curve stands for animationCurve and
  // group for tweenGroup.
  return FieldList<T>()
      .Field(NIMBLY_FIELD(T, method))
      .Field(NIMBLY_FIELD(T, style))
      .Field("curve", &T::animationCurve)
      .Field(NIMBLY_FIELD(T, delay))
      .Field(NIMBLY_FIELD(T, duration))
      .Field(NIMBLY_FIELD(T, steeperCurves))
      .Field(NIMBLY_FIELD(T, ignoreTimeScale))
      .Field("group", &T::tweenGroup)
      .Field(NIMBLY_FIELD(T, from), defFrom)
      .Field(NIMBLY_FIELD(T, to), defTo)
      .Field(NIMBLY_FIELD(T, onFinished));
}

// --- sliders

template <class T>
FieldList<T> SliderFields() {
  // Goes with the foreground and thumb references below. The value is set silently and may come
  // before these widgets are linked, so the slider has to be laid out again once they are.
  auto update = [](Slider& s) { s.ForceUpdate(); };
  // The members are Slider's own even when T is ScrollBar, which lets both types share one list
  // while the result can still be extended with fields of T.
  return FieldList<T>()
      .Accessor("value", &Slider::value, &Slider::SetValueSilently, 1.0f)
      .Field(NIMBLY_FIELD(Slider, numberOfSteps), 0)
      .Field(NIMBLY_FIELD(Slider, fillDirection), Slider::FillDirection::LeftToRight)
      .Ref("foreground", &Slider::foregroundWidget, "widget", update)
      .Ref(NIMBLY_FIELD(Slider, thumb), update)
      .Field(NIMBLY_FIELD(Slider, onChange));
}

// What each known list kind must hold.
const char* ListCheck(const std::string& kind, SceneObject* o) {
  struct Kind {
    const char* name;
    bool (*has)(SceneObject*);
    const char* what;
  };
  // The lambdas capture nothing, so they convert to the plain function pointers of Kind and the
  // table is built once. A new kind of list needs one row here: its key, its test and the
  // component name to report.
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
  // Null means the object fits. Otherwise the result names the component it lacks: an object
  // without a Button in a "buttons" list gives "Button". The object is used without a null test,
  // so callers must pass a real one.
  for (auto& k : kinds)
    if (kind == k.name) return k.has(o) ? nullptr : k.what;
  // A kind that is not in the table is not checked, so a list under a key of its own takes objects
  // of whatever sort.
  return nullptr;
}

}  // namespace

// Ties each component type to its name in templates. One field list serves both directions,
// reading a template entry into the component and writing the component back out, so a key has to
// be changed in one place only. The optional last argument builds the text of the dump line; types
// such as Button and the tweens are registered without it.
void RegisterToolkitLayouts(LayoutRegistry& reg) {
  reg.Register<Widget>("Widget", WidgetFields<Widget>(), [](const Widget& w) { return "Widget " + Size(w); });

  reg.Register<Label>(
      "Label",
      WidgetFields<Label>([](const Label& l) {
        // A size that the label works out from its text is left out of the export: ResizeFreely
        // gives {false, false}, ResizeHeight gives {true, false} and the other overflow modes give
        // {true, true}.
        const bool sizesItself = l.overflow() == Label::Overflow::ResizeFreely;
        return Sizes{!sizesItself, !sizesItself && l.overflow() != Label::Overflow::ResizeHeight};
      })
          .Accessor("overflow", &Label::overflow, &Label::SetOverflow)
          .Accessor("fontSize", &Label::fontSize, &Label::SetFontSize)
          .Custom(
              "spacingX",
              [](Label& l, FieldReader& r) {
                // One custom field covers both spacing keys because SetSpacing takes them
                // together. As with the widget size, a key that is absent keeps the label's
                // present value: spacing (2, 5) with only spacingX 4 becomes (4, 5).
                int sx = l.spacingX(), sy = l.spacingY();
                bool a = r.Read("spacingX", sx);
                bool b = r.Read("spacingY", sy);
                if (a || b) l.SetSpacing(sx, sy);
              },
              [](const Label& l, FieldWriter& w) {
                w.Write("spacingX", l.spacingX(), 0);
                w.Write("spacingY", l.spacingY(), 0);
              })
          .Accessor("supportEncoding", &Label::supportEncoding, &Label::SetSupportEncoding, true)
          .Accessor(
              "font", [](const Label& l) { return l.font ? l.font->name() : std::string(); },
              [](Label& l, const std::string& font) {
                // An empty name clears the font without asking the UiSystem, which would otherwise
                // create a font with an empty name. For other names GetFont returns the one shared
                // Font, made on first use, so labels that name the same font share one object.
                l.font = font.empty() ? nullptr : UiSystem::Get().GetFont(font);
              },
              std::string())
          .Field(NIMBLY_FIELD(Label, alignment))
          .Field("effect", &Label::effectStyle)
          .Field(NIMBLY_FIELD(Label, effectColor))
          .Field(NIMBLY_FIELD(Label, effectDistance))
          .Field("gradient", &Label::applyGradient)
          .Field(NIMBLY_FIELD(Label, gradientTop))
          .Field(NIMBLY_FIELD(Label, gradientBottom))
          .Accessor("text", &Label::text, &Label::SetText, std::string()),
      [](const Label& l) { return "Label \"" + Escaped(l.text()) + "\" " + Size(l); });

  reg.Register<Sprite>(
      "Sprite",
      WidgetFields<Sprite>()
          .Accessor("atlas", &Sprite::atlasName, &Sprite::SetAtlasName, std::string())
          .Accessor("sprite", &Sprite::spriteName, &Sprite::SetSpriteName, std::string())
          .Field("spriteType", &Sprite::type, Sprite::Type::Simple)
          .Field(NIMBLY_FIELD(Sprite, fillDirection), Sprite::FillDirection::Radial360)
          .Accessor("fillAmount", &Sprite::fillAmount, &Sprite::SetFillAmount, 1.0f)
          .Field(NIMBLY_FIELD(Sprite, invert), false),
      [](const Sprite& s) {
        // The slash is added only behind an atlas name: atlas "Common" with sprite "Box" reads
        // "Common/Box", and without an atlas just "Box".
        std::string name = (s.atlasName().empty() ? std::string() : s.atlasName() + "/") + s.spriteName();
        // The space belongs to the name, so a sprite with neither atlas nor sprite name reads
        // "Sprite 100x40" with a single space.
        std::string d = "Sprite " + (name.empty() ? std::string() : name + " ") + Size(s);
        // A full sprite is the usual case and stays short; the fill shows only below 1.
        if (s.fillAmount() < 1) d += " fill=" + DumpNumber(s.fillAmount());
        return d;
      });

  // Setting the name also looks up the picture through the UiSystem. Since the name is kept when
  // no picture is found, an export still writes it. The size comes from the width and height
  // fields and is not taken from the picture here.
  reg.Register<Texture>(
      "Texture",
      WidgetFields<Texture>().Accessor("texture", &Texture::textureName, &Texture::SetTextureName, std::string()),
      [](const Texture& t) { return "Texture " + t.textureName() + " " + Size(t); });

  // A Panel does not use WidgetFields: it has a depth of its own but no pivot, width or height in
  // its entry. The keys clipRegion and renderQueue stand for baseClipRegion and
  // startingRenderQueue.
  reg.Register<Panel>(
      "Panel",
      FieldList<Panel>()
          .Field(NIMBLY_FIELD(Panel, depth))
          .Field(NIMBLY_FIELD(Panel, alpha))
          .Field(NIMBLY_FIELD(Panel, clipping))
          .Field("clipRegion", &Panel::baseClipRegion)
          .Field(NIMBLY_FIELD(Panel, clipOffset))
          .Field(NIMBLY_FIELD(Panel, clipSoftness))
          .Field("renderQueue", &Panel::startingRenderQueue),
      [](const Panel& p) {
        std::string d = "Panel depth=" + std::to_string(p.depth);
        // The z and w of the region are printed as its width and height; its x and y do not appear
        // in the dump. Without clipping the region has no effect on the line.
        if (p.clipping != Panel::Clipping::None)
          d += " clip=" + DumpNumber(p.baseClipRegion.z) + "x" + DumpNumber(p.baseClipRegion.w);
        // Compared with exactly 1, so even a slight fade shows up in the dump.
        if (p.alpha != 1) d += " alpha=" + DumpNumber(p.alpha);
        return d;
      });

  reg.Register<Grid>(
      "Grid",
      FieldList<Grid>()
          .Field(NIMBLY_FIELD(Grid, arrangement))
          .Field(NIMBLY_FIELD(Grid, maxPerLine))
          .Field(NIMBLY_FIELD(Grid, cellWidth))
          .Field(NIMBLY_FIELD(Grid, cellHeight))
          .Field(NIMBLY_FIELD(Grid, hideInactive)),
      [](const Grid& g) {
        // CellSnap is the fallback name, so an arrangement added to the enum would be dumped as
        // CellSnap until it gets a case here.
        const char* a = g.arrangement == Grid::Arrangement::Horizontal ? "Horizontal"
                        : g.arrangement == Grid::Arrangement::Vertical ? "Vertical"
                                                                       : "CellSnap";
        return std::string("Grid ") + a + " " + std::to_string(g.maxPerLine) + "/line " + DumpNumber(g.cellWidth) +
               "x" + DumpNumber(g.cellHeight);
      });

  // The view's scroll bars are set through the view, which follows them.
  reg.Register<ScrollView>(
      "ScrollView",
      FieldList<ScrollView>()
          .Field(NIMBLY_FIELD(ScrollView, movement))
          .Field(NIMBLY_FIELD(ScrollView, dragEffect))
          .Field(NIMBLY_FIELD(ScrollView, restrictWithinPanel))
          .Field(NIMBLY_FIELD(ScrollView, disableDragIfFits))
          .Field(NIMBLY_FIELD(ScrollView, momentumAmount))
          .Custom(
              "horizontalScrollBar",
              [](ScrollView& s, FieldReader& r) {
                // The bar arrives through a callback, which may run after this function has
                // returned. It therefore holds the view by LiveRef instead of using s, and does
                // nothing when the view is gone by then.
                r.ReadRef<ScrollBar>(
                    "horizontalScrollBar",
                    [self = LiveRef<ScrollView>(&s)](ScrollBar* b) {
                      if (self) self->SetHorizontalScrollBar(b);
                    },
                    "ScrollBar");
              },
              [](const ScrollView& s, FieldWriter& w) {
                // A view without this bar passes a null object, so the writer is told of the
                // missing reference too.
                w.WriteRef("horizontalScrollBar",
                           s.horizontalScrollBar() ? s.horizontalScrollBar()->sceneObject() : nullptr);
              })
          .Custom(
              "verticalScrollBar",
              [](ScrollView& s, FieldReader& r) {
                // Same scheme as the horizontal bar: the setter of the view is used, not a plain
                // field, so that the view can connect itself to the bar.
                r.ReadRef<ScrollBar>(
                    "verticalScrollBar",
                    [self = LiveRef<ScrollView>(&s)](ScrollBar* b) {
                      if (self) self->SetVerticalScrollBar(b);
                    },
                    "ScrollBar");
              },
              [](const ScrollView& s, FieldWriter& w) {
                w.WriteRef("verticalScrollBar", s.verticalScrollBar() ? s.verticalScrollBar()->sceneObject() : nullptr);
              }),
      [](const ScrollView& s) {
        // A movement other than the two named ones is shown as "Unrestricted".
        return std::string("ScrollView ") + (s.movement == ScrollView::Movement::Horizontal ? "Horizontal"
                                             : s.movement == ScrollView::Movement::Vertical ? "Vertical"
                                                                                            : "Unrestricted");
      });

  reg.Register<DragScroll>("DragScroll",
                           FieldList<DragScroll>().Ref(NIMBLY_FIELD(DragScroll, scrollView), "ScrollView"));

  reg.Register<Button>("Button", FieldList<Button>().Field(NIMBLY_FIELD(Button, onClick)));

  // Set is called with notify false, so reading a template runs neither onChange nor
  // onValueChanged; a value of true still unchecks the other options of the group, silently too.
  // When activeSprite is linked, Set is called with the value the toggle already has: it then only
  // applies the alpha to the mark and returns, which brings a mark linked after the value into
  // line.
  reg.Register<Toggle>(
      "Toggle",
      FieldList<Toggle>()
          .Field(NIMBLY_FIELD(Toggle, group), 0)
          .Accessor("value", &Toggle::value, [](Toggle& t, bool v) { t.Set(v, false); }, false)
          .Ref(NIMBLY_FIELD(Toggle, activeSprite), "widget", [](Toggle& t) { t.Set(t.value(), false); })
          .Field(NIMBLY_FIELD(Toggle, onChange)),
      [](const Toggle& t) { return std::string("Toggle ") + (t.value() ? "on" : "off"); });

  reg.Register<Slider>("Slider", SliderFields<Slider>(),
                       [](const Slider& s) { return "Slider " + DumpNumber(s.value()); });

  // Takes the slider's whole list and adds barSize. The accessors name Slider members, so this
  // works only as long as ScrollBar derives from Slider.
  reg.Register<ScrollBar>(
      "ScrollBar", SliderFields<ScrollBar>().Accessor("barSize", &ScrollBar::barSize, &ScrollBar::SetBarSize, 1.0f),
      [](const ScrollBar& s) { return "ScrollBar " + DumpNumber(s.value()) + " size=" + DumpNumber(s.barSize()); });

  // The value may be set while no label is linked yet, so linking the label calls RefreshLabel to
  // show the text. In the dump the value is escaped, which keeps a text of several lines on one
  // line.
  reg.Register<InputField>(
      "InputField",
      FieldList<InputField>()
          .Field(NIMBLY_FIELD(InputField, defaultText), std::string())
          .Field(NIMBLY_FIELD(InputField, characterLimit), 0)
          .Field(NIMBLY_FIELD(InputField, inputType), InputField::InputType::Standard)
          .Accessor("value", &InputField::value, &InputField::SetValue, std::string())
          .Ref(NIMBLY_FIELD(InputField, label), "Label", [](InputField& f) { f.RefreshLabel(); })
          .Field(NIMBLY_FIELD(InputField, onSubmit))
          .Field(NIMBLY_FIELD(InputField, onChange)),
      [](const InputField& f) { return "InputField \"" + Escaped(f.value()) + "\""; });

  // These defaults repeat the initial from and to of each type in Tween.h, and have to change
  // together with them: zero for a position, one for a scale and for an alpha.
  reg.Register<TweenPosition>("TweenPosition", TweenFields<TweenPosition>(Vec3{}, Vec3{}));
  reg.Register<TweenScale>("TweenScale", TweenFields<TweenScale>(Vec3::One(), Vec3::One()));
  reg.Register<TweenAlpha>("TweenAlpha", TweenFields<TweenAlpha>(1.0f, 1.0f));

  // Has no fields to set; registering it lets a template name the type.
  reg.Register<UiRoot>("UiRoot");

  // A template only places the player; windows set its animations.
  reg.Register<SkeletonAnimation>("SkeletonAnimation",
                                  FieldList<SkeletonAnimation>().Accessor("lengths", &SkeletonAnimation::lengths,
                                                                          &SkeletonAnimation::SetLengths, std::string()),
                                  [](const SkeletonAnimation& a) {
    // The line tells about the animation at index 0 only. Without a name there it is the bare type
    // name, and the loop mark is left out as well.
    std::string name = a.AnimationName(0);
    return name.empty() ? std::string("SkeletonAnimation") : "SkeletonAnimation " + name + (a.Loops(0) ? " loop" : "");
  });

  // The dump leaves out the depth of the box. The UI hit test does not use size.z either: it tests
  // the face through the centre, spanned by size.x and size.y.
  reg.Register<BoxCollider>(
      "BoxCollider",
      FieldList<BoxCollider>()
          .Field(NIMBLY_FIELD(BoxCollider, center), Vec3{})
          .Field(NIMBLY_FIELD(BoxCollider, size), Vec3::One())
          .Field(NIMBLY_FIELD(BoxCollider, isTrigger), false),
      [](const BoxCollider& b) { return "BoxCollider " + DumpNumber(b.size.x) + "x" + DumpNumber(b.size.y); });

  // Every key of the entry is a list kind (the field's keys are the template's own, hence no key).
  reg.Register<WidgetLists>(
      "WidgetLists",
      FieldList<WidgetLists>().Custom(
          "",
          [](WidgetLists& l, FieldReader& r) {
            for (const std::string& kind : r.Keys()) {
              // Sets an empty list at once, so the kind exists before its references are resolved
              // and also when they never are. The callback below then replaces it as a whole.
              l.Set(kind, {});
              r.ReadRefList(
                  kind.c_str(),
                  [self = LiveRef<WidgetLists>(&l), kind](std::vector<SceneObject*> nodes) {
                    // The callback owns a copy of the kind, since the loop's string may be gone
                    // when it runs, and gives up when the component no longer exists.
                    if (!self) return;
                    WidgetLists::List items;
                    for (auto* n : nodes) items.emplace_back(n);
                    self->Set(kind, std::move(items));
                  },
                  [kind](SceneObject* o) { return ListCheck(kind, o); });
            }
          },
          [](const WidgetLists& l, FieldWriter& w) {
            // Each item adds one node, in order, so the written list has the same length and
            // sequence as the one held here.
            for (auto& [kind, items] : l.lists()) {
              std::vector<SceneObject*> nodes;
              for (auto& i : items) nodes.push_back(i.get());
              w.WriteRefList(kind.c_str(), nodes);
            }
          }),
      [](const WidgetLists& l) {
        std::string d = "WidgetLists";
        // Empty lists are shown too: two labels and no buttons add " labels=2" and " buttons=0".
        for (auto& [kind, items] : l.lists()) d += " " + kind + "=" + std::to_string(items.size());
        return d;
      });
}

}  // namespace plat::ui
