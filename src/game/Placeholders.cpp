/*
 * Keeps one table that pairs class names with registration functions; the name list and the
 * filling of unregistered names both come from it, so a new name needs only one more Make entry.
 */
#include "game/Placeholders.h"

namespace game {
namespace {

struct Stand {
  const char* name;
  void (*reg)(plat::TypeRegistry&);
};

// Each name yields its own class: for "HttpAdapter" the entry holds that text and a function that
// registers the Placeholder built on it.
template <ClassName Name>
constexpr Stand Make() {
  return Stand{Name.text, [](plat::TypeRegistry& t) { t.Register<Placeholder<Name>>(Name.text); }};
}

const std::vector<Stand>& Stands() {
  static const std::vector<Stand> stands = {
      Make<"UI3DManager">(),
      Make<"UI3dSceneCache">(),
      Make<"NimblyUI3DHelper">(),
      Make<"CoupleBackFxManager">(),
      Make<"NimblyUIDialog">(),
      Make<"HttpAdapter">(),
  };
  return stands;
}

}  // namespace

const std::vector<std::string>& PlaceholderNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Stand& s : Stands()) out.emplace_back(s.name);
    return out;
  }();
  return names;
}

std::vector<std::string> RegisterPlaceholders(plat::TypeRegistry& types) {
  std::vector<std::string> given;
  for (const Stand& s : Stands()) {
    if (types.Has(s.name)) continue;
    s.reg(types);
    given.emplace_back(s.name);
  }
  return given;
}

}  // namespace game
