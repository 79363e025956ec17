#pragma once
// Layout templates: a window or list row as a JSON tree of scene objects with their widget
// components and fields. A template keeps a packed plan of the tree (its nodes in one array, the
// components' fields as PackedValues), not the parsed JSON. Instantiating a template builds the
// objects; a template that cannot be built gives an error naming the bad node and leaves nothing
// in the scene.
//
// A node:
//   {"name": "Title",                       required
//    "active": true, "layer": "UILayer",    the layer by name or number; default: the parent's
//    "tag": "Untagged",
//    "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z],
//    "components": [{"type": "Label", "enabled": true, ...fields}, ...],
//    "children": [node, ...]}
// Component types are those of the LayoutRegistry (the toolkit's own and any registered later);
// a type known only to the engine's TypeRegistry may appear without fields.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/FieldList.h"
#include "platform/widgets/LayoutFields.h"

namespace plat::ui {

// How one component type reads and writes its fields (from its FieldList), and how the text dump
// shows it.
struct ComponentType {
  std::string name;
  const std::type_info* type = nullptr;
  std::function<Component*(SceneObject*)> add;
  std::function<void(Component&, FieldReader&)> read;
  std::function<void(const Component&, FieldWriter&)> write;
  std::function<std::string(const Component&)> describe;
};

class LayoutRegistry {
 public:
  // The registry, with the toolkit's types in it.
  static LayoutRegistry& Instance();

  // A component type under `name`, its template fields in one list (none: the type is placed
  // without fields) and its dump line.
  template <class T>
  void Register(std::string name, FieldList<T> fields = {}, std::function<std::string(const T&)> describe = {}) {
    Add(TypeOf<T>(std::move(name), std::move(fields), std::move(describe)));
  }
  // The entry Register adds, for a type that is added to its object in its own way.
  template <class T>
  static ComponentType TypeOf(std::string name, FieldList<T> fields = {},
                              std::function<std::string(const T&)> describe = {}) {
    ComponentType t;
    t.name = std::move(name);
    t.type = &typeid(T);
    t.add = [](SceneObject* o) -> Component* { return o->AddComponent<T>(); };
    if (!fields.empty()) {
      auto list = std::make_shared<const FieldList<T>>(std::move(fields));
      t.read = [list](Component& c, FieldReader& r) { list->Read(static_cast<T&>(c), r); };
      t.write = [list](const Component& c, FieldWriter& w) { list->Write(static_cast<const T&>(c), w); };
    }
    if (describe) t.describe = [describe](const Component& c) { return describe(static_cast<const T&>(c)); };
    return t;
  }
  void Add(ComponentType t);
  const ComponentType* Find(std::string_view name) const;
  // The entry of the component's exact type.
  const ComponentType* FindFor(const Component& c) const;

 private:
  LayoutRegistry();
  std::vector<ComponentType> types_;
};

// The state of one instantiation, as field readers see it.
class LayoutBuild {
 public:
  SceneObject* root() const { return root_; }
  // The node at a path from the root ("" or "." is the root); null when there is none.
  SceneObject* Resolve(std::string_view path) const;
  // Runs once the whole tree is built.
  void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

 private:
  friend class LayoutTemplate;
  SceneObject* root_ = nullptr;
  std::vector<std::function<void()>> deferred_;
};

class LayoutExport {
 public:
  explicit LayoutExport(const SceneObject* root) : root_(root) {}
  // The path of a node from the root ("." for the root); empty when it lies outside the tree.
  std::string PathOf(const SceneObject* o) const;

 private:
  const SceneObject* root_;
};

struct LayoutResult {
  SceneObject* root = nullptr;
  std::string error;
  explicit operator bool() const { return root != nullptr; }
};

struct LayoutPlan;

class LayoutTemplate {
 public:
  ~LayoutTemplate();
  // Reads a template from JSON text; null, with the reason in *error, when the text is not JSON or
  // its top is not a node object.
  static std::shared_ptr<const LayoutTemplate> Parse(std::string_view jsonText, std::string name, std::string* error);
  static std::shared_ptr<const LayoutTemplate> FromJson(const nlohmann::json& node, std::string name, std::string* error);

  const std::string& name() const { return name_; }

  // Builds the tree under `parent` (a scene root when null), keeping the template's local placement.
  LayoutResult Instantiate(SceneObject* parent = nullptr) const;

  // The template of a tree of objects: what Instantiate would build it again from. Components
  // without a registered type are left out.
  static nlohmann::json Export(const SceneObject* root);
  static std::string ExportText(const SceneObject* root, int indent = 2);

 private:
  LayoutTemplate() = default;
  // A template of a tree already checked (see FromJson): its plan, taken now; the tree is not kept.
  static std::shared_ptr<const LayoutTemplate> Planned(const PackedValues::Value& node, std::string name);
  std::string name_;
  // The checked and packed shape of the JSON (or its first fault): all a build reads.
  std::unique_ptr<const LayoutPlan> plan_;
};

}  // namespace plat::ui
