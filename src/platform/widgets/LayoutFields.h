#pragma once
// Reading and writing one component's fields in a layout template. A template names each
// component by its type and gives its fields as JSON values; references to other nodes are paths
// from the template's root ("" or "." for the root itself) and are resolved once the whole tree is
// built. Readers throw LayoutError, which the layout's build turns into its error text.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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

// JSON values packed for a template to keep: every value in one array of small slots and every
// text (keys, texts, and the template's own names) in one buffer, in place of a parsed tree's
// nodes, maps and strings. Objects keep their members in the parsed tree's order.
class PackedValues {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, Text, Array, Object };
  static constexpr uint32_t kNone = UINT32_MAX;

 private:
  struct Slot {
    uint32_t key = 0, keyLength = 0;  // a member of an object: its key
    uint32_t first = 0, count = 0;  // an array's or object's members, a text's bytes
    int64_t integer = 0;  // Bool, Integer and Unsigned (as its bits); a Float's bits
  };

 public:
  // A view on one packed value; valid while its PackedValues lives and is not added to.
  class Value {
   public:
    Value() = default;
    Value(const PackedValues* pack, uint32_t index) : pack_(pack), index_(index) {}
    explicit operator bool() const { return pack_ && index_ != kNone; }
    Kind kind() const { return pack_->kinds_[index_]; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsInteger() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
    bool IsFloat() const { return kind() == Kind::Float; }
    bool IsNumber() const { return IsInteger() || IsFloat(); }
    bool IsText() const { return kind() == Kind::Text; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }
    bool Bool() const { return slot().integer != 0; }
    // An Integer's value; an Unsigned one lies above INT64_MAX.
    int64_t Integer() const { return slot().integer; }
    double Number() const;
    std::string_view Text() const { return pack_->TextAt(slot().first, slot().count); }
    // Arrays and objects: their members, in order; an object member's key.
    size_t size() const { return IsArray() || IsObject() ? slot().count : 0; }
    Value operator[](size_t i) const { return Value(pack_, slot().first + static_cast<uint32_t>(i)); }
    std::string_view Key() const { return pack_->TextAt(slot().key, slot().keyLength); }
    // An object's member of that key (the last, as a parsed tree keeps it, when the key repeats);
    // an invalid view when there is none.
    Value Find(std::string_view key) const;

   private:
    friend class PackedValues;
    const Slot& slot() const { return pack_->slots_[index_]; }
    const PackedValues* pack_ = nullptr;
    uint32_t index_ = kNone;
  };

  // Packs a JSON value (its members' order kept); an object's members named in `skip` are left out.
  uint32_t Add(const nlohmann::json& value, std::initializer_list<std::string_view> skip = {});
  // Packs JSON text straight from the parser, without a parsed tree: the index of its value, or
  // kNone with the parser's reason in *error.
  uint32_t Parse(std::string_view text, std::string* error);
  // Packs a value of another pack (or this one's), as Add does.
  uint32_t Copy(Value value, std::initializer_list<std::string_view> skip = {});
  // Adds a text to the buffer: its offset (the length is the caller's to keep).
  uint32_t AddText(std::string_view text);
  // The same for a text that repeats (keys, type names): each such text is kept once.
  uint32_t AddName(std::string_view text);
  std::string_view TextAt(uint32_t offset, uint32_t length) const { return std::string_view(text_).substr(offset, length); }
  Value At(uint32_t index) const { return Value(this, index); }
  // Gives back the room the arrays grew by, and forgets which names it holds.
  void Shrink();

 private:
  class Reader;
  void Fill(uint32_t at, const nlohmann::json& value, std::initializer_list<std::string_view> skip);
  void FillFrom(uint32_t at, Value value, std::initializer_list<std::string_view> skip);
  std::vector<Slot> slots_;
  std::vector<Kind> kinds_;
  std::string text_;
  std::unordered_map<std::string, uint32_t> names_;  // AddName's texts, until Shrink
};

class FieldReader {
 public:
  // The fields of a packed entry (an object).
  FieldReader(PackedValues::Value entry, LayoutBuild& build, SceneObject* node, std::string where);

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
  PackedValues::Value Take(const char* key);
  PackedValues::Value entry_;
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
