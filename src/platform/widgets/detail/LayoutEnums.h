/*
 * Specializes EnumNames once per toolkit enum, giving each a table that pairs its values with
 * their text names. Code that knows the enum type calls EnumNames<E>::Get() and searches the pairs
 * in the order listed here. Each table is built on the first call and then shared by reference, so
 * later calls cost no allocation. A specialization must be visible before the code that uses it
 * for that enum, so such code needs this header included first.
 */
#pragma once
// The names layout templates give the toolkit's enum members.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/Geometry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutFields.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace plat::ui {

// Variadic because braces don't shield commas from the preprocessor: {Pivot::Top, "Top"} arrives
// as two arguments, and __VA_ARGS__ joins them again with their commas. For the same reason E must
// be a type name without a comma. Get is defined inside the struct and so is implicitly inline,
// which lets several source files include the header and still share one table. The string_views
// stay valid because they point at string literals.
#define NIMBLY_ENUM_NAMES(E, ...)                                   \
  template <>                                                      \
  struct EnumNames<E> {                                            \
    static const std::vector<std::pair<E, std::string_view>>& Get() { \
      static const std::vector<std::pair<E, std::string_view>> t{__VA_ARGS__}; \
      return t;                                                    \
    }                                                              \
  };

// The strings are written by hand, separate from the enumerators: renaming an enumerator in C++
// leaves the template's spelling as it was, and the compiler does not report an enumerator left
// out of its table. Names are unique only within one table. "Left" is in both Pivot and
// Label::Alignment, and "Horizontal" is in Sprite::FillDirection, Grid::Arrangement and
// ScrollView::Movement, so a name can be resolved only once the field's enum type is known.
NIMBLY_ENUM_NAMES(Pivot, {Pivot::TopLeft, "TopLeft"}, {Pivot::Top, "Top"}, {Pivot::TopRight, "TopRight"},
                  {Pivot::Left, "Left"}, {Pivot::Center, "Center"}, {Pivot::Right, "Right"},
                  {Pivot::BottomLeft, "BottomLeft"}, {Pivot::Bottom, "Bottom"}, {Pivot::BottomRight, "BottomRight"})
NIMBLY_ENUM_NAMES(Label::Overflow, {Label::Overflow::ShrinkContent, "ShrinkContent"},
                  {Label::Overflow::ClampContent, "ClampContent"}, {Label::Overflow::ResizeFreely, "ResizeFreely"},
                  {Label::Overflow::ResizeHeight, "ResizeHeight"})
NIMBLY_ENUM_NAMES(Label::Effect, {Label::Effect::None, "None"}, {Label::Effect::Shadow, "Shadow"},
                  {Label::Effect::Outline, "Outline"}, {Label::Effect::Outline8, "Outline8"})
NIMBLY_ENUM_NAMES(Label::Alignment, {Label::Alignment::Automatic, "Automatic"}, {Label::Alignment::Left, "Left"},
                  {Label::Alignment::Center, "Center"}, {Label::Alignment::Right, "Right"},
                  {Label::Alignment::Justified, "Justified"})
NIMBLY_ENUM_NAMES(Sprite::Type, {Sprite::Type::Simple, "Simple"}, {Sprite::Type::Sliced, "Sliced"},
                  {Sprite::Type::Tiled, "Tiled"}, {Sprite::Type::Filled, "Filled"})
NIMBLY_ENUM_NAMES(Sprite::FillDirection, {Sprite::FillDirection::Horizontal, "Horizontal"},
                  {Sprite::FillDirection::Vertical, "Vertical"}, {Sprite::FillDirection::Radial90, "Radial90"},
                  {Sprite::FillDirection::Radial180, "Radial180"}, {Sprite::FillDirection::Radial360, "Radial360"})
NIMBLY_ENUM_NAMES(Panel::Clipping, {Panel::Clipping::None, "None"}, {Panel::Clipping::SoftClip, "SoftClip"},
                  {Panel::Clipping::ConstrainButDontClip, "ConstrainButDontClip"})
NIMBLY_ENUM_NAMES(Grid::Arrangement, {Grid::Arrangement::Horizontal, "Horizontal"},
                  {Grid::Arrangement::Vertical, "Vertical"}, {Grid::Arrangement::CellSnap, "CellSnap"})
NIMBLY_ENUM_NAMES(ScrollView::Movement, {ScrollView::Movement::Horizontal, "Horizontal"},
                  {ScrollView::Movement::Vertical, "Vertical"}, {ScrollView::Movement::Unrestricted, "Unrestricted"})
NIMBLY_ENUM_NAMES(ScrollView::DragEffect, {ScrollView::DragEffect::None, "None"},
                  {ScrollView::DragEffect::Momentum, "Momentum"},
                  {ScrollView::DragEffect::MomentumAndSpring, "MomentumAndSpring"})
NIMBLY_ENUM_NAMES(Slider::FillDirection, {Slider::FillDirection::LeftToRight, "LeftToRight"},
                  {Slider::FillDirection::RightToLeft, "RightToLeft"},
                  {Slider::FillDirection::BottomToTop, "BottomToTop"},
                  {Slider::FillDirection::TopToBottom, "TopToBottom"})
NIMBLY_ENUM_NAMES(InputField::InputType, {InputField::InputType::Standard, "Standard"},
                  {InputField::InputType::Password, "Password"})
NIMBLY_ENUM_NAMES(Tweener::Method, {Tweener::Method::Linear, "Linear"}, {Tweener::Method::EaseIn, "EaseIn"},
                  {Tweener::Method::EaseOut, "EaseOut"}, {Tweener::Method::EaseInOut, "EaseInOut"},
                  {Tweener::Method::BounceIn, "BounceIn"}, {Tweener::Method::BounceOut, "BounceOut"})
NIMBLY_ENUM_NAMES(Tweener::Style, {Tweener::Style::Once, "Once"}, {Tweener::Style::Loop, "Loop"},
                  {Tweener::Style::PingPong, "PingPong"})

#undef NIMBLY_ENUM_NAMES

}  // namespace plat::ui
