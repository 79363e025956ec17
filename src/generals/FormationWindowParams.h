#pragma once
// The typed parameters of the general formation window "ui_win_pveformation" that its openers
// hand it (the stage popups, and the battle test window below the stage modes): the candidate
// filter and the line-up rule.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Value.h"
#include "records/Generals.h"

// A candidate filter handed to the window as a parameter.
struct BoxedWuJiangFilter : plat::Boxed {
  explicit BoxedWuJiangFilter(std::function<bool(const WuJiangBase&)> f) : filter(std::move(f)) {}
  std::function<bool(const WuJiangBase&)> filter;
  static plat::Value Make(std::function<bool(const WuJiangBase&)> f) {
    return plat::Value(std::make_shared<BoxedWuJiangFilter>(std::move(f)));
  }
};

// A line-up rule handed to the window as a parameter: true when the names may be confirmed (the
// rule shows its own refusal).
struct BoxedNamesCheck : plat::Boxed {
  explicit BoxedNamesCheck(std::function<bool(const std::vector<std::string>&)> f) : check(std::move(f)) {}
  std::function<bool(const std::vector<std::string>&)> check;
  static plat::Value Make(std::function<bool(const std::vector<std::string>&)> f) {
    return plat::Value(std::make_shared<BoxedNamesCheck>(std::move(f)));
  }
};
