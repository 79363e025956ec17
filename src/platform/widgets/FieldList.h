#pragma once
// A component type's fields in layout templates as one list that serves both reading a template
// and exporting one: one entry per field, its key written once, so that a field cannot be read
// under one name and written under another, or read and forgotten on export.
//
// Entries, as in the toolkit's own lists (ToolkitLayouts.cpp):
//   .Field(NIMBLY_FIELD(Grid, maxPerLine))              key "maxPerLine", member Grid::maxPerLine
//   .Field("renderQueue", &Panel::startingRenderQueue)  a key other than the member's name
//   .Field(NIMBLY_FIELD(Sprite, invert), false)         with an explicit default
//   .Accessor("fillAmount", &Sprite::fillAmount, &Sprite::SetFillAmount, 1.0f)
//   .Ref(NIMBLY_FIELD(Slider, thumb), [](Slider& s) { s.ForceUpdate(); })
//   .Custom("width", read, write)                       width and height, read together
//   .ReadOnly()                                         the entry before it is read, not exported
//
// Entries are read in their order (a setter may depend on what was read before it). A value is
// exported only when it differs from its default: the entry's own when it gives one, else the
// value of a default-made component, which is made once per export and only when some entry needs
// it. Values are those FieldReader reads; enums by their EnumNames, notification lists by their
// messages (always exported when they hold any).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/LayoutFields.h"
#include "platform/widgets/Notification.h"

// The key and member of a field whose key is the member's name.
#define NIMBLY_FIELD(Type, member) #member, &Type::member

namespace plat::ui {

namespace field_detail {

template <class V>
bool ReadValue(FieldReader& r, const char* key, V& out) {
  if constexpr (std::is_enum_v<V>)
    return r.ReadEnum(key, out);
  else
    return r.Read(key, out);
}

template <class V>
void WriteValue(FieldWriter& w, const char* key, const V& v, const V& def) {
  if constexpr (std::is_enum_v<V>)
    w.WriteEnum(key, v, def);
  else
    w.Write(key, v, def);
}

}  // namespace field_detail

template <class T>
class FieldList {
 public:
  using ReadFn = std::function<void(T&, FieldReader&)>;
  using WriteFn = std::function<void(const T&, FieldWriter&)>;
  // Runs once a reference has been set.
  using AfterRef = std::function<void(T&)>;
  template <class Get>
  using ValueOf = std::decay_t<std::invoke_result_t<Get&, const T&>>;

  // A member read in place; exported against the default-made component's value.
  template <class V, class C>
  FieldList& Field(const char* key, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    if constexpr (std::is_same_v<V, NotificationList>) {
      return Add(
          key, [member, k = std::string(key)](T& t, FieldReader& r) { r.ReadNotifications(k.c_str(), t.*member); },
          [member, k = std::string(key)](const T& t, FieldWriter& w, const T*) {
            w.WriteNotifications(k.c_str(), t.*member);
          });
    } else {
      NeedDefault();
      return Add(
          key,
          [member, k = std::string(key)](T& t, FieldReader& r) { field_detail::ReadValue(r, k.c_str(), t.*member); },
          [member, k = std::string(key)](const T& t, FieldWriter& w, const T* def) {
            field_detail::WriteValue<V>(w, k.c_str(), t.*member, (*def).*member);
          });
    }
  }
  // A member read in place; exported against `def`.
  template <class V, class C>
  FieldList& Field(const char* key, V C::*member, std::type_identity_t<V> def) {
    static_assert(std::is_base_of_v<C, T>);
    return Add(
        key, [member, k = std::string(key)](T& t, FieldReader& r) { field_detail::ReadValue(r, k.c_str(), t.*member); },
        [member, def, k = std::string(key)](const T& t, FieldWriter& w, const T*) {
          field_detail::WriteValue<V>(w, k.c_str(), t.*member, def);
        });
  }

  // A value behind a getter and a setter (member functions, or callables taking the component);
  // the setter runs only when the template gives the key. Exported against the getter's value on
  // the default-made component.
  template <class Get, class Set>
  FieldList& Accessor(const char* key, Get get, Set set) {
    NeedDefault();
    return Add(key, Reader<ValueOf<Get>>(key, std::move(set)),
               [get, k = std::string(key)](const T& t, FieldWriter& w, const T* def) {
                 field_detail::WriteValue<ValueOf<Get>>(w, k.c_str(), std::invoke(get, t), std::invoke(get, *def));
               });
  }
  // The same exported against `def`.
  template <class Get, class Set>
  FieldList& Accessor(const char* key, Get get, Set set, std::type_identity_t<ValueOf<Get>> def) {
    return Add(key, Reader<ValueOf<Get>>(key, std::move(set)),
               [get, def, k = std::string(key)](const T& t, FieldWriter& w, const T*) {
                 field_detail::WriteValue<ValueOf<Get>>(w, k.c_str(), std::invoke(get, t), def);
               });
  }

  // A node: the member is set once the whole tree is built, then `after` runs.
  template <class C>
  FieldList& Ref(const char* key, LiveRef<SceneObject> C::*member, AfterRef after = {}) {
    static_assert(std::is_base_of_v<C, T>);
    return Add(
        key,
        [member, after, k = std::string(key)](T& t, FieldReader& r) {
          r.ReadRef(k.c_str(), [self = LiveRef<T>(&t), member, after](SceneObject* o) {
            if (T* p = self.get()) {
              p->*member = o;
              if (after) after(*p);
            }
          });
        },
        [member, k = std::string(key)](const T& t, FieldWriter& w, const T*) {
          w.WriteRef(k.c_str(), (t.*member).get());
        });
  }
  // The component R of a node (`typeName` names it in the error when the node has none).
  template <class C, class R>
  FieldList& Ref(const char* key, LiveRef<R> C::*member, const char* typeName, AfterRef after = {}) {
    static_assert(std::is_base_of_v<C, T> && !std::is_same_v<R, SceneObject>);
    return Add(
        key,
        [member, after, typeName, k = std::string(key)](T& t, FieldReader& r) {
          r.ReadRef<R>(
              k.c_str(),
              [self = LiveRef<T>(&t), member, after](R* c) {
                if (T* p = self.get()) {
                  p->*member = c;
                  if (after) after(*p);
                }
              },
              typeName);
        },
        [member, k = std::string(key)](const T& t, FieldWriter& w, const T*) {
          const R* c = (t.*member).get();
          w.WriteRef(k.c_str(), c ? c->sceneObject() : nullptr);
        });
  }

  // A list of nodes, set once the whole tree is built; exported as the paths of the nodes still
  // in the exported tree.
  template <class C>
  FieldList& RefList(const char* key, std::vector<LiveRef<SceneObject>> C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    return Add(
        key,
        [member, k = std::string(key)](T& t, FieldReader& r) {
          r.ReadRefList(k.c_str(), [self = LiveRef<T>(&t), member](std::vector<SceneObject*> nodes) {
            if (T* p = self.get()) (p->*member).assign(nodes.begin(), nodes.end());
          });
        },
        [member, k = std::string(key)](const T& t, FieldWriter& w, const T*) {
          std::vector<SceneObject*> nodes;
          for (const auto& n : t.*member) nodes.push_back(n.get());
          w.WriteRefList(k.c_str(), nodes);
        });
  }
  // The components R of a list of nodes. With `typeName`, a node without one is an error naming
  // it; without, it gives an empty handle in the list.
  template <class C, class R>
  FieldList& RefList(const char* key, std::vector<LiveRef<R>> C::*member, const char* typeName = nullptr) {
    static_assert(std::is_base_of_v<C, T> && !std::is_same_v<R, SceneObject>);
    std::function<const char*(SceneObject*)> check;
    if (typeName)
      check = [typeName](SceneObject* o) -> const char* { return o->GetComponent<R>() ? nullptr : typeName; };
    return Add(
        key,
        [member, check, k = std::string(key)](T& t, FieldReader& r) {
          r.ReadRefList(
              k.c_str(),
              [self = LiveRef<T>(&t), member](std::vector<SceneObject*> nodes) {
                T* p = self.get();
                if (!p) return;
                (p->*member).clear();
                for (SceneObject* n : nodes) (p->*member).emplace_back(n->GetComponent<R>());
              },
              check);
        },
        [member, k = std::string(key)](const T& t, FieldWriter& w, const T*) {
          std::vector<SceneObject*> nodes;
          for (const auto& c : t.*member) nodes.push_back(c ? c->sceneObject() : nullptr);
          w.WriteRefList(k.c_str(), nodes);
        });
  }

  // A field that needs more than the entries above (a shared object, fields read together, a
  // reference set through the component's own call): its read and its write side by side. `key`
  // is the field's first key (empty when the template names the keys); both sides use the same keys.
  FieldList& Custom(const char* key, ReadFn read, WriteFn write) {
    return Add(key, std::move(read), [write = std::move(write)](const T& t, FieldWriter& w, const T*) { write(t, w); });
  }

  // The last entry is read but left out of exports.
  FieldList& ReadOnly() {
    if (!entries_.empty()) entries_.back().write = nullptr;
    return *this;
  }

  // Another list's entries (the fields of a base, read first), in its order.
  FieldList& Include(const FieldList& other) {
    for (const auto& e : other.entries_) Add(e.key, e.read, e.write);
    needsDefault_ = needsDefault_ || other.needsDefault_;
    return *this;
  }

  bool empty() const { return entries_.empty(); }

  void Read(T& t, FieldReader& r) const {
    for (const auto& e : entries_) e.read(t, r);
  }

  void Write(const T& t, FieldWriter& w) const {
    if constexpr (std::is_default_constructible_v<T>) {
      if (needsDefault_) {
        const T def{};
        WriteWith(t, w, &def);
        return;
      }
    }
    WriteWith(t, w, nullptr);
  }

 private:
  using EntryWrite = std::function<void(const T&, FieldWriter&, const T* def)>;
  struct Entry {
    std::string key;
    ReadFn read;
    EntryWrite write;
  };

  // A key listed twice is a slip: both entries would read it, and the later one's export would hide
  // the earlier one's.
  FieldList& Add(std::string key, ReadFn read, EntryWrite write) {
    if (!key.empty())
      for (const auto& e : entries_)
        if (e.key == key) throw std::logic_error("layout field '" + key + "' is listed twice");
    entries_.push_back({std::move(key), std::move(read), std::move(write)});
    return *this;
  }
  void NeedDefault() {
    static_assert(std::is_default_constructible_v<T>,
                  "a component that is not default-made gives each field its default");
    needsDefault_ = true;
  }
  template <class V, class Set>
  static ReadFn Reader(const char* key, Set set) {
    return [set = std::move(set), k = std::string(key)](T& t, FieldReader& r) {
      V v{};
      if (field_detail::ReadValue(r, k.c_str(), v)) std::invoke(set, t, std::move(v));
    };
  }
  void WriteWith(const T& t, FieldWriter& w, const T* def) const {
    for (const auto& e : entries_)
      if (e.write) e.write(t, w, def);
  }

  std::vector<Entry> entries_;
  bool needsDefault_ = false;
};

}  // namespace plat::ui
