#pragma once
// The value of one row of a horse list (never sent over the wire). A value always holds a horse
// record: a new value holds an empty one (no kind), which a row shows as an empty row.
#include <memory>
#include <utility>

#include "records/Horses.h"

struct NimblyHorseItemVal {
  NimblyHorseItemVal() = default;
  // A value holding the given horse (an empty one for null).
  explicit NimblyHorseItemVal(std::shared_ptr<NimblyHorseBase> h)
      : horse(h ? std::move(h) : std::make_shared<NimblyHorseBase>()) {}

  bool isChecked = false;  // the row is the chosen one
  std::shared_ptr<NimblyHorseBase> horse = std::make_shared<NimblyHorseBase>();
  bool isHinder = false;  // shows the row's hinder mark
};
