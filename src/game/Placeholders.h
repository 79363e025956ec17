#pragma once
// Stand-in components for the classes that start-up adds by name and that no library of this
// client registers: each only records, by being on its object, that it was made and under which
// class name, so that start-up and the code that finds objects by class name work the same whether
// the class is present or not. A library that registers the class under the same name replaces
// the stand-in.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

class PlaceholderComponent : public plat::Component {
 public:
  virtual const char* className() const = 0;
};

template <std::size_t N>
struct ClassName {
  char text[N];
  constexpr ClassName(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: implicit by design
};

template <ClassName Name>
class Placeholder final : public PlaceholderComponent {
 public:
  const char* className() const override { return Name.text; }
};

// The class names start-up adds by name whose classes may be absent.
const std::vector<std::string>& PlaceholderNames();

// Registers a stand-in under every one of those names that has no class registered; a name already
// registered keeps its class. Returns the names given a stand-in.
std::vector<std::string> RegisterPlaceholders(plat::TypeRegistry& types);

}  // namespace game
