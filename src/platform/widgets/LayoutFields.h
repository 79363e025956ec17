#pragma once
// Reading and writing one component's fields in a layout template. A template names each
// component by its type and gives its fields as JSON values; references to other nodes are paths
// from the template's root ("" or "." for the root itself) and are resolved once the whole tree is
// built. Readers throw LayoutError, which the layout's build turns into its error text.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/AnimationCurve.h"
#include "platform/widgets/Notification.h"

namespace plat::ui {

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names of an enum's members in templates: specialised for each enum that templates use.
template <class E>
struct EnumNames;

class LayoutBuild;
class LayoutExport;

class FieldReader {
 public:
  FieldReader(const nlohmann::json& entry, LayoutBuild& build, SceneObject* node, std::string where);

  // Each returns false, leaving `out` alone, when the key is absent; a value of the wrong kind is an error.
  bool Read(const char* key, bool& out);
  bool Read(const char* key, int& out);
  bool Read(const char* key, float& out);
  bool Read(const char* key, std::string& out);
  bool Read(const char* key, Vec2& out);
  bool Read(const char* key, Vec3& out);
  bool Read(const char* key, Vec4& out);
  // "rrggbb" or "rrggbbaa".
  bool Read(const char* key, Color& out);
  // Keys as [time, value, inTangent, outTangent] arrays.
  bool Read(const char* key, AnimationCurve& out);
  template <class E>
  bool ReadEnum(const char* key, E& out) {
    const auto& table = EnumNames<E>::Get();
    std::vector<std::string_view> names;
    for (auto& [v, n] : table) names.push_back(n);
    int i = -1;
    if (!ReadName(key, names, i)) return false;
    out = table[static_cast<size_t>(i)].first;
    return true;
  }
  // A node path; `apply` runs with the node once the tree is built.
  void ReadRef(const char* key, std::function<void(SceneObject*)> apply);
  // The same for the component T of that node (an error when it has none).
  template <class T>
  void ReadRef(const char* key, std::function<void(T*)> apply, const char* typeName) {
    std::string where = where_ + ": field '" + key + "'";
    ReadRef(key, [apply = std::move(apply), where, typeName](SceneObject* o) {
      T* t = o->GetComponent<T>();
      if (!t) throw LayoutError(where + ": node '" + o->Path() + "' has no " + typeName);
      apply(t);
    });
  }
  // A list of node paths.
  void ReadRefList(const char* key, std::function<void(std::vector<SceneObject*>)> apply,
                   std::function<const char*(SceneObject*)> check = {});
  // Messages by method name: [{"target": path, "method": name}], added to `list`.
  void ReadNotifications(const char* key, NotificationList& list);

  // Keys of the entry not read yet (besides "type" and "enabled").
  std::vector<std::string> Unread() const;
  std::vector<std::string> Keys() const;
  [[noreturn]] void Fail(const std::string& what) const;
  SceneObject* node() const { return node_; }
  const std::string& where() const { return where_; }

 private:
  bool ReadName(const char* key, const std::vector<std::string_view>& names, int& index);
  const nlohmann::json* Take(const char* key);
  const nlohmann::json& entry_;
  LayoutBuild& build_;
  SceneObject* node_;
  std::string where_;
  std::vector<std::string> read_;
};

class FieldWriter {
 public:
  FieldWriter(nlohmann::json& entry, const LayoutExport& ex);

  // Each writes the value only when it differs from the default.
  void Write(const char* key, bool v, bool def);
  void Write(const char* key, int v, int def);
  void Write(const char* key, float v, float def);
  void Write(const char* key, const std::string& v, const std::string& def);
  void Write(const char* key, Vec2 v, Vec2 def);
  void Write(const char* key, Vec3 v, Vec3 def);
  void Write(const char* key, Vec4 v, Vec4 def);
  void Write(const char* key, Color v, Color def);
  void Write(const char* key, const AnimationCurve& v, const AnimationCurve& def);
  template <class E>
  void WriteEnum(const char* key, E v, E def) {
    if (v == def) return;
    for (auto& [e, n] : EnumNames<E>::Get())
      if (e == v) {
        WriteName(key, n);
        return;
      }
  }
  // A path from the export's root; nothing for none or for a node outside the exported tree.
  void WriteRef(const char* key, const SceneObject* target);
  void WriteRefList(const char* key, const std::vector<SceneObject*>& targets);
  // The message notifications of the list (functions cannot be written).
  void WriteNotifications(const char* key, const NotificationList& list);

  // Floats as the shortest decimal that reads back as the same float.
  static double Number(float v);
  static std::string HexColor(Color c);

 private:
  void WriteName(const char* key, std::string_view name);
  nlohmann::json& entry_;
  const LayoutExport& ex_;
};

}  // namespace plat::ui
