#pragma once
// A colour boxed into a plat::Value, for value arrays that carry label colours (the engine's Value
// has no colour kind of its own). A receiver tests for it with Value::As<BoxedColor>, so a colour is
// never made up from a number or a text.
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

namespace plat::ui {

class BoxedColor : public Boxed {
 public:
  explicit BoxedColor(Color c) : color(c) {}
  Color color;

  static Value Box(Color c) { return Value(std::make_shared<BoxedColor>(c)); }
};

}  // namespace plat::ui
