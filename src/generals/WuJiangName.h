#pragma once
// The value of a general name row.
#include <string>

// A general's name and the name shown for it.
struct WuJiangName {
  std::string name;
  std::string title;
  bool operator==(const WuJiangName&) const = default;
};
