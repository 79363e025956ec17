/*
 * Registers the program's own widget components with the shared layout registry. The enum tables
 * come first, giving four enum types their text names, and RegisterWidgetComponents then adds one
 * entry per component. Most entries carry a field list of their own or none, while the three made
 * by AsBase borrow the functions of an entry that is already registered. That makes order matter:
 * "Label", "Sprite" and "Texture" have to be in the registry before this runs, because each is
 * looked up once, by name, at that moment.
 */
#include "ui/WidgetLayouts.h"

#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/widgets/FieldList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/LayoutFields.h"
#include "ui/MyUIGrid.h"
#include "ui/MyUILabel.h"
#include "ui/MyUIRoot.h"
#include "ui/MyUISprite.h"
#include "ui/MyUIStretch.h"
#include "ui/MyUITexture.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/TabControl.h"
#include "ui/UIEvent.h"
#include "ui/UIEventTriggerNames.h"
#include "ui/UIItem.h"
#include "ui/UIPageItem.h"
#include "ui/UIPageTable.h"
#include "ui/UISelfTween.h"

namespace plat::ui {

// Variadic because braces do not shield commas from the preprocessor: {M::Linear, "Linear"}
// arrives as two arguments, and __VA_ARGS__ joins the whole list again. The table is a
// function-local static, built on the first Get() and shared afterwards. The specialisations have
// to come before any code that would instantiate EnumNames for the same enum, which is why they
// stand above the registrations.
#define NIMBLY_UI_ENUM_NAMES(E, ...)                                             \
  template <>                                                                    \
  struct EnumNames<E> {                                                          \
    static const std::vector<std::pair<E, std::string_view>>& Get() {            \
      static const std::vector<std::pair<E, std::string_view>> t{__VA_ARGS__};   \
      return t;                                                                  \
    }                                                                            \
  };

using M = ::UISelfTween::Method;
// The alias names the same type as UISelfTween::Method, so this specialises EnumNames for the enum
// itself and only shortens the pair list.
NIMBLY_UI_ENUM_NAMES(M, {M::Linear, "Linear"}, {M::EaseIn, "EaseIn"}, {M::EaseOut, "EaseOut"},
                     {M::EaseInOut, "EaseInOut"}, {M::BounceIn, "BounceIn"}, {M::BounceOut, "BounceOut"})
using D = ::UISelfTween::DeparturePos;
NIMBLY_UI_ENUM_NAMES(D, {D::None, "None"}, {D::Up, "Up"}, {D::Down, "Down"}, {D::Left, "Left"}, {D::Right, "Right"})
using S = ::UISelfTween::Style;
NIMBLY_UI_ENUM_NAMES(S, {S::Once, "Once"}, {S::Loop, "Loop"}, {S::PingPong, "PingPong"})
using ST = ::MyUIStretch::StretchType;
// The text repeats each enumerator's spelling exactly, so "Stretch_sameScale" has a capital S
// while the other three begin in lower case.
NIMBLY_UI_ENUM_NAMES(ST, {ST::stretch_all, "stretch_all"}, {ST::stretch_horz, "stretch_horz"},
                     {ST::stretch_vert, "stretch_vert"}, {ST::Stretch_sameScale, "Stretch_sameScale"})
#undef NIMBLY_UI_ENUM_NAMES

}  // namespace plat::ui

namespace {

using plat::ui::FieldList;

// A widget under the program's own name reads, writes and shows its toolkit base's fields.
template <class C>
void AsBase(plat::ui::LayoutRegistry& layouts, const char* name, const char* base) {
  // Null when no entry has the base's name. The type is then still added and can be created, but
  // its read, write and describe keep their default values.
  const plat::ui::ComponentType* b = layouts.Find(base);
  plat::ui::ComponentType t;
  t.name = name;
  // The type_info object lives until the program ends, so keeping its address in the registry is
  // sound.
  t.type = &typeid(C);
  // The lambda captures nothing, because C is fixed by the template: each instantiation has its
  // own function. It creates the program's class C, not the toolkit base, even though the field
  // functions below come from the base.
  t.add = [](plat::SceneObject* o) -> plat::Component* { return o->AddComponent<C>(); };
  // The three functions are copied into t here, so b is no longer needed when Add changes the
  // registry.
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
  // One name stands for the whole set, since everything below is registered in the same call. It
  // has to stay equal to a name registered further down; otherwise a second call would register
  // everything again.
  if (layouts.Find("MyUIGrid")) return;

  layouts.Register<UIEvent>("UIEvent", FieldList<UIEvent>()
                                           .Field(NIMBLY_FIELD(UIEvent, trigger), UIEvent::Trigger::OnClick)
                                           .Field(NIMBLY_FIELD(UIEvent, WindowName), std::string())
                                           .Field(NIMBLY_FIELD(UIEvent, soundName), std::string()));
  layouts.Register<UIItem>("UIItem");

  // The members have to be spelled as the class spells them, PostionCurve included, because
  // NIMBLY_FIELD is given the member itself.
  layouts.Register<UISelfTween>("UISelfTween", FieldList<UISelfTween>()
                                                   .Field(NIMBLY_FIELD(UISelfTween, method))
                                                   .Field(NIMBLY_FIELD(UISelfTween, InitialPosition))
                                                   .Field(NIMBLY_FIELD(UISelfTween, style))
                                                   .Field(NIMBLY_FIELD(UISelfTween, delay))
                                                   .Field(NIMBLY_FIELD(UISelfTween, duration))
                                                   .Field(NIMBLY_FIELD(UISelfTween, PostionCurve))
                                                   .Field(NIMBLY_FIELD(UISelfTween, hasQuake))
                                                   .Field(NIMBLY_FIELD(UISelfTween, quakeTime))
                                                   .Field(NIMBLY_FIELD(UISelfTween, quakeScale))
                                                   .Field(NIMBLY_FIELD(UISelfTween, ScaleCurve))
                                                   .Field(NIMBLY_FIELD(UISelfTween, ignoreTimeScale))
                                                   .Field(NIMBLY_FIELD(UISelfTween, steeperCurves)));

  // References to other objects go through Ref and plain values through Field. Two of the
  // references also name a component type, "UIPageTable" and "Label". On the first run
  // "UIPageTable" is registered only after this statement, so at this point the name is no more
  // than text.
  layouts.Register<UIPageItem>("UIPageItem", FieldList<UIPageItem>()
                                                 .Ref(NIMBLY_FIELD(UIPageItem, activeFront))
                                                 .Ref(NIMBLY_FIELD(UIPageItem, inactiveBack))
                                                 .Field(NIMBLY_FIELD(UIPageItem, pageIndex), 0)
                                                 .Ref(NIMBLY_FIELD(UIPageItem, targetPage))
                                                 .Ref(NIMBLY_FIELD(UIPageItem, pageTable), "UIPageTable")
                                                 .Ref(NIMBLY_FIELD(UIPageItem, pageTitle), "Label")
                                                 .Field(NIMBLY_FIELD(UIPageItem, activeColor), plat::Color::White())
                                                 .Field(NIMBLY_FIELD(UIPageItem, deactiveColor), plat::Color::White())
                                                 .Field(NIMBLY_FIELD(UIPageItem, canCheck), true));
  // Registered by name alone, with no field list, as are UIItem, MyUIRoot and NimblyObjectPicker.
  layouts.Register<UIPageTable>("UIPageTable");
  layouts.Register<TabControl>("TabControl", FieldList<TabControl>()
                                                 .Ref(NIMBLY_FIELD(TabControl, panelContainer))
                                                 .Ref(NIMBLY_FIELD(TabControl, tabContainer))
                                                 .Ref(NIMBLY_FIELD(TabControl, tabPrefab))
                                                 .Ref(NIMBLY_FIELD(TabControl, panelPrefab)));

  layouts.Register<MyUIGrid>("MyUIGrid", FieldList<MyUIGrid>()
                                             .Field(NIMBLY_FIELD(MyUIGrid, hideInactive))
                                             .Field(NIMBLY_FIELD(MyUIGrid, space))
                                             .Field(NIMBLY_FIELD(MyUIGrid, centerScale))
                                             .Field(NIMBLY_FIELD(MyUIGrid, startScale))
                                             .Field(NIMBLY_FIELD(MyUIGrid, scaleRate))
                                             .Field(NIMBLY_FIELD(MyUIGrid, posDelta)));
  layouts.Register<MyUIRoot>("MyUIRoot");
  // The value given with the field is one of the enumerators named in the ST table above.
  layouts.Register<MyUIStretch>(
      "MyUIStretch",
      FieldList<MyUIStretch>().Field(NIMBLY_FIELD(MyUIStretch, stretchType), MyUIStretch::StretchType::stretch_all));
  layouts.Register<NimblyObjectPicker>("NimblyObjectPicker");
  // These three must find their bases now. If "Label" were registered only later, "MyUILabel"
  // would stay without the base's field functions, and calling this function again would not help,
  // because the test at the top returns early.
  AsBase<MyUILabel>(layouts, "MyUILabel", "Label");
  AsBase<MyUISprite>(layouts, "MyUISprite", "Sprite");
  AsBase<MyUITexture>(layouts, "MyUITexture", "Texture");
}
