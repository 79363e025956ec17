#pragma once
// Calls an action for each element of a collection, in enumeration order, each element taken as
// a T. Typed collections are checked when compiled; a boxed value (an event payload, a script
// argument) is checked when called: only an array enumerates, and an element of another type
// than T ends the walk with an error.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Value.h"

class AOTSafe {
 public:
  // Nothing for a null collection.
  template <class T, class Collection, class Action>
  static void Foreach(const Collection* enumerable, Action&& action) {
    if (!enumerable) return;
    for (const auto& element : *enumerable) action(static_cast<T>(element));
  }

  template <class T, class Action>
  static void Foreach(const plat::Value& enumerable, Action&& action) {
    if (enumerable.IsNull()) return;
    if (!enumerable.IsArray()) {
      plat::EngineLog::Error("Object does not implement IEnumerable interface");
      return;
    }
    for (const plat::Value& element : enumerable.AsArray()) {
      T item{};
      if (!Take(element, item)) {
        plat::EngineLog::Error("Element " + element.ToString() + " of the collection is not of the requested type");
        return;
      }
      action(item);
    }
  }

 private:
  static bool Take(const plat::Value& v, plat::Value& out) {
    out = v;
    return true;
  }
  static bool Take(const plat::Value& v, bool& out) { return v.IsBool() && ((out = v.AsBool()), true); }
  static bool Take(const plat::Value& v, int32_t& out) { return v.IsInt32() && ((out = v.AsInt32()), true); }
  static bool Take(const plat::Value& v, int64_t& out) { return v.IsInt64() && ((out = v.AsInt64()), true); }
  static bool Take(const plat::Value& v, float& out) { return v.IsFloat() && ((out = v.AsFloat()), true); }
  static bool Take(const plat::Value& v, double& out) { return v.IsDouble() && ((out = v.AsDouble()), true); }
  static bool Take(const plat::Value& v, std::string& out) { return v.IsText() && ((out = v.AsText()), true); }
};
