/*
 * Translates between layer names and numbers through one fixed table, in which a name's position
 * is its layer number.
 */
#include "platform/engine/Layers.h"

#include <array>

namespace plat {

namespace {

const std::array<std::string, Layers::kCount>& Table() {
  static const std::array<std::string, Layers::kCount> names = {
      "Default",        "TransparentFX", "Ignore Raycast", "",          "Water",    "UI",       "",          "",
      "Body",           "Body1",         "Weapon",         "Weapon1",   "SBody",    "SBody1",   "SWeapon",   "Ground",
      "SDefault",       "UILayer",       "BeforeUILayer",  "NoShow",    "UI3DFX",   "Dialog3D", "MainScene", "Occlusion",
      "Video",          "mainBackground", "WuJiang",       "HudText",   "SysNotice", "",        "",          ""};
  return names;
}

}  // namespace

// A linear search; the first exact match wins.
int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& t = Table();
  for (int i = 0; i < kCount; ++i)
    if (t[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (layer < 0 || layer >= kCount) return none;
  return Table()[layer];
}

// Water is 4 and UI is 5, so asking for both gives 16 | 32 = 48. An unknown name becomes -1, which
// MaskOf turns into 0.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names) mask |= MaskOf(NameToLayer(n));
  return mask;
}

}  // namespace plat
