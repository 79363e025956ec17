#pragma once
// A colour boxed into a plat::Value, for value arrays that carry label colours (the engine's Value
// has no colour kind of its own). Unbox answers nothing for any other value: a colour is never
// made up from a number or a text.
#include <memory>
#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

namespace plat::ui {

class BoxedColor : public Boxed {
 public:
  explicit BoxedColor(Color c) : color(c) {}
  Color color;

  static Value Box(Color c) { return Value(std::make_shared<BoxedColor>(c)); }
  static std::optional<Color> Unbox(const Value& v) {
    auto p = v.As<BoxedColor>();
    if (!p) return std::nullopt;
    return p->color;
  }
};

}  // namespace plat::ui
