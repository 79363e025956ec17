#pragma once
// The project's layers: 32 numbered slots, some of them named. The table is fixed for the build,
// as layers are project settings; names compare exactly.
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {

class Layers {
 public:
  static constexpr int kCount = 32;
  // The number of a named layer, or -1 when the project has no layer of that name.
  static int NameToLayer(std::string_view name);
  // The name of a layer, or the empty text for an unnamed or out-of-range number.
  static const std::string& LayerToName(int layer);
  // The mask of the named layers (unknown names add nothing).
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int MaskOf(int layer) { return layer >= 0 && layer < kCount ? static_cast<int>(1u << layer) : 0; }
  static constexpr bool InMask(int layer, int mask) { return (MaskOf(layer) & mask) != 0; }
};

}  // namespace plat
