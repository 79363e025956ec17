#pragma once
// Two mapping operations over lists and arrays.
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

class WPUtils {
 public:
  // A new list of the converted elements, in order.
  template <class TIn, class F>
  static auto ConvertAll1(const std::vector<TIn>& list, F converter) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const TIn&>>> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(converter(e));
    return out;
  }
  // A new array of the same length holding the converted elements.
  template <class TIn, size_t N, class F>
  static auto ConvertAll(const std::array<TIn, N>& array, F converter) {
    std::array<std::decay_t<std::invoke_result_t<F&, const TIn&>>, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = converter(array[i]);
    return out;
  }
  // Arrays whose length is known at run time are vectors here: the same as ConvertAll1.
  template <class TIn, class F>
  static auto ConvertAll(const std::vector<TIn>& array, F converter) {
    return ConvertAll1(array, std::move(converter));
  }
};
