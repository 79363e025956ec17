#include "platform/widgets/Layout.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"

namespace plat::ui {

using Json = nlohmann::json;

void RegisterToolkitLayouts(LayoutRegistry& r);  // ToolkitLayouts.cpp

// ------------------------------------------------------------------ registry

LayoutRegistry& LayoutRegistry::Instance() {
  static LayoutRegistry r;
  return r;
}

LayoutRegistry::LayoutRegistry() { RegisterToolkitLayouts(*this); }

void LayoutRegistry::Add(ComponentType t) {
  for (auto& e : types_)
    if (e.name == t.name) {
      e = std::move(t);
      return;
    }
  types_.push_back(std::move(t));
}

const ComponentType* LayoutRegistry::Find(std::string_view name) const {
  for (auto& e : types_)
    if (e.name == name) return &e;
  return nullptr;
}

const ComponentType* LayoutRegistry::FindFor(const Component& c) const {
  for (auto& e : types_)
    if (e.type && *e.type == typeid(c)) return &e;
  return nullptr;
}

// ------------------------------------------------------------------ paths

SceneObject* LayoutBuild::Resolve(std::string_view path) const {
  if (!root_) return nullptr;
  if (path.empty() || path == ".") return root_;
  return root_->Find(path);
}

std::string LayoutExport::PathOf(const SceneObject* o) const {
  if (!o || !root_) return {};
  if (o == root_) return ".";
  std::string p;
  for (const SceneObject* a = o; a; a = a->parent()) {
    if (a == root_) return p;
    p = p.empty() ? a->name() : a->name() + "/" + p;
  }
  return {};
}

// ------------------------------------------------------------------ building

// A template's nodes as Instantiate reads them, checked once (Builder::Plan), so that building the
// same template again reads and checks none of its JSON but the components' fields. A template
// whose nodes fail a check keeps the first fault instead, and every build reports it.
struct LayoutPlan {
  // A component entry, checked: see Builder::PartOf.
  struct Part {
    const Json* entry = nullptr;
    std::string type;
    bool enabled = true;
    std::string where;
  };
  struct Node {
    std::string name;
    std::string where;
    bool active = true;
    int layer = -1;  // -1: the parent's
    bool hasTag = false;
    std::string tag;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale = Vec3::One();
    std::vector<Part> components;
    std::vector<Node> children;
  };
  Node root;
  std::string error;
};

namespace {

std::string Q(const std::string& s) { return "'" + s + "'"; }

class Builder {
 public:
  Builder(LayoutBuild& b, const std::string& layout) : build_(b), layout_(layout) {}

  [[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LayoutError("layout " + Q(layout_) + ": node " + Q(where) + ": " + what);
  }

  Vec3 ReadVec3(const Json& node, const char* key, Vec3 def, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return def;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
      Fail(where, std::string("'") + key + "' must be an array of 3 numbers");
    return {static_cast<float>((*it)[0].get<double>()), static_cast<float>((*it)[1].get<double>()),
            static_cast<float>((*it)[2].get<double>())};
  }

  // Checks a node's own keys and gives its name; `where` is the path so far.
  std::string NodeName(const Json& node, const std::string& where) {
    if (!node.is_object()) Fail(where, "a node must be a JSON object");
    auto it = node.find("name");
    if (it == node.end() || !it->is_string()) Fail(where, "a node needs a text \"name\"");
    static const char* known[] = {"name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"};
    for (auto k = node.begin(); k != node.end(); ++k) {
      bool ok = false;
      for (const char* n : known) ok = ok || k.key() == n;
      if (!ok) Fail(where, "unknown key " + Q(k.key()));
    }
    return it->get<std::string>();
  }

  bool NodeActive(const Json& node, const std::string& where) {
    auto it = node.find("active");
    if (it == node.end()) return true;
    if (!it->is_boolean()) Fail(where, "\"active\" must be true or false");
    return it->get<bool>();
  }

  // The node's own layer, or -1 when it takes its parent's.
  int NodeLayer(const Json& node, const std::string& where) {
    auto it = node.find("layer");
    if (it == node.end()) return -1;
    if (it->is_string()) {
      const int layer = Layers::NameToLayer(it->get<std::string>());
      if (layer < 0) Fail(where, "unknown layer " + Q(it->get<std::string>()));
      return layer;
    }
    if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < Layers::kCount)
      return static_cast<int>(it->get<int64_t>());
    Fail(where, "\"layer\" must be a layer name or a number from 0 to 31");
  }

  // A component entry's own checks: its type, whether it starts enabled, and where its fields'
  // faults are told.
  LayoutPlan::Part PartOf(const Json& entry, const std::string& where, size_t index) {
    std::string at = "components[" + std::to_string(index) + "]";
    if (!entry.is_object()) Fail(where, at + " must be an object");
    auto t = entry.find("type");
    if (t == entry.end() || !t->is_string()) Fail(where, at + " needs a text \"type\"");
    LayoutPlan::Part part;
    part.entry = &entry;
    part.type = t->get<std::string>();
    if (auto e = entry.find("enabled"); e != entry.end()) {
      if (!e->is_boolean()) Fail(where, part.type + ": \"enabled\" must be true or false");
      part.enabled = e->get<bool>();
    }
    part.where = "layout " + Q(layout_) + ": node " + Q(where) + ": " + part.type;
    return part;
  }

  void AddPart(SceneObject* o, const LayoutPlan::Part& part, const std::string& where) {
    FieldReader reader(*part.entry, build_, o, part.where);
    Component* c = nullptr;
    if (const ComponentType* ct = LayoutRegistry::Instance().Find(part.type)) {
      c = ct->add(o);
      if (ct->read) ct->read(*c, reader);
    } else if (TypeRegistry::Instance().Has(part.type)) {
      c = TypeRegistry::Instance().AddTo(o, part.type);
    } else {
      Fail(where, "unknown component type " + Q(part.type));
    }
    auto unread = reader.Unread();
    if (!unread.empty()) Fail(where, part.type + ": unknown field " + Q(unread.front()));
    if (c && !part.enabled) c->SetEnabled(false);
  }

  // A node's own checks, taken into its plan node: its name, path and activity are its parent's to
  // fill in.
  void Plan(LayoutPlan::Node& n, const Json& node, const std::string& where) {
    n.layer = NodeLayer(node, where);
    if (auto it = node.find("tag"); it != node.end()) {
      if (!it->is_string()) Fail(where, "\"tag\" must be a text");
      n.hasTag = true;
      n.tag = it->get<std::string>();
    }
    n.position = ReadVec3(node, "position", {}, where);
    n.rotation = ReadVec3(node, "rotation", {}, where);
    n.scale = ReadVec3(node, "scale", Vec3::One(), where);
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) Fail(where, "\"components\" must be an array");
      n.components.reserve(it->size());
      for (size_t i = 0; i < it->size(); ++i) n.components.push_back(PartOf((*it)[i], where, i));
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) Fail(where, "\"children\" must be an array");
      n.children.resize(it->size());
      for (size_t i = 0; i < it->size(); ++i) {
        const Json& ch = (*it)[i];
        LayoutPlan::Node& c = n.children[i];
        c.name = NodeName(ch, where + "/children[" + std::to_string(i) + "]");
        c.where = where + "/" + c.name;
        c.active = NodeActive(ch, c.where);
        Plan(c, ch, c.where);
      }
    }
  }

  // The objects and components of a plan node, in its order.
  void Build(SceneObject* o, const LayoutPlan::Node& n, int parentLayer) {
    const int layer = n.layer < 0 ? parentLayer : n.layer;
    o->SetLayer(layer);
    if (n.hasTag) o->SetTag(n.tag);
    o->SetLocalPosition(n.position);
    o->SetLocalEulerAngles(n.rotation);
    o->SetLocalScale(n.scale);
    for (const LayoutPlan::Part& part : n.components) AddPart(o, part, n.where);
    for (const LayoutPlan::Node& ch : n.children) {
      SceneObject* c = SceneObject::Create(ch.name, o);
      c->SetActive(ch.active);
      Build(c, ch, layer);
    }
  }

 private:
  LayoutBuild& build_;
  const std::string& layout_;
};

}  // namespace

LayoutTemplate::~LayoutTemplate() = default;

namespace {

// The plan of a template's JSON, or its first fault.
std::unique_ptr<const LayoutPlan> MakePlan(const Json& node, const std::string& layout) {
  auto plan = std::make_unique<LayoutPlan>();
  LayoutBuild unused;
  Builder b(unused, layout);
  try {
    const std::string rootWhere =
        node.is_object() && node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "(top)";
    plan->root.name = b.NodeName(node, rootWhere);
    plan->root.where = plan->root.name;
    plan->root.active = b.NodeActive(node, plan->root.name);
    b.Plan(plan->root, node, plan->root.where);
  } catch (const LayoutError& e) {
    plan->error = e.what();
  } catch (const std::exception& e) {
    plan->error = "layout " + Q(layout) + ": " + e.what();
  }
  return plan;
}

// Whether a parsed tree nests no deeper than kMaxJsonDepth, walked without recursion (copying and
// building the tree recurse once per level).
bool TreeDepthWithinLimit(const Json& root) {
  std::vector<std::pair<const Json*, std::size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    if (depth > kMaxJsonDepth) return false;
    for (const auto& child : *node)
      if (child.is_structured()) pending.emplace_back(&child, depth + 1);
  }
  return true;
}

// Whether a tree may be a template's: not nested too deep, and a node object with a name at its top.
bool TemplateTop(const Json& node, const std::string& name, std::string* error) {
  if (!TreeDepthWithinLimit(node)) {
    if (error) *error = "layout " + Q(name) + ": JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
    if (error) *error = "layout " + Q(name) + ": the top must be a node object with a text \"name\"";
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const LayoutTemplate> LayoutTemplate::FromJson(const Json& node, std::string name, std::string* error) {
  if (!TemplateTop(node, name, error)) return nullptr;
  return Adopt(Json(node), std::move(name));
}

std::shared_ptr<const LayoutTemplate> LayoutTemplate::Adopt(Json&& node, std::string name) {
  std::shared_ptr<LayoutTemplate> t(new LayoutTemplate());
  t->name_ = std::move(name);
  t->json_ = std::make_unique<Json>(std::move(node));
  return t;
}

std::shared_ptr<const LayoutTemplate> LayoutTemplate::Parse(std::string_view text, std::string name, std::string* error) {
  if (!JsonDepthWithinLimit(text, "layout " + Q(name), error)) return nullptr;
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    // parse again with exceptions on, for the position of the fault
    try {
      Json ignored = Json::parse(text.begin(), text.end());
      (void)ignored;
    } catch (const Json::exception& e) {
      if (error) *error = "layout " + Q(name) + ": not valid JSON: " + e.what();
      return nullptr;
    }
    if (error) *error = "layout " + Q(name) + ": not valid JSON";
    return nullptr;
  }
  if (!TemplateTop(j, name, error)) return nullptr;
  // The parsed tree becomes the template's own, without a copy.
  return Adopt(std::move(j), std::move(name));
}

LayoutResult LayoutTemplate::Instantiate(SceneObject* parent) const {
  LayoutResult result;
  if (!Engine::Exists()) {
    result.error = "layout " + Q(name_) + ": no engine";
    return result;
  }
  std::call_once(planned_, [this] { plan_ = MakePlan(*json_, name_); });
  if (!plan_->error.empty()) {
    result.error = plan_->error;
    return result;
  }
  LayoutBuild build;
  Builder b(build, name_);
  SceneObject* root = nullptr;
  try {
    // Built inactive and away from the scene's live objects until complete, so no object's enable
    // or frame hooks run on a half-built tree.
    root = SceneObject::Create(plan_->root.name);
    root->SetActive(false);
    build.root_ = root;
    b.Build(root, plan_->root, parent ? parent->layer() : 0);
    for (size_t i = 0; i < build.deferred_.size(); ++i) build.deferred_[i]();
    if (parent) root->SetParent(parent, false);
    root->SetActive(plan_->root.active);
    result.root = root;
  } catch (const LayoutError& e) {
    result.error = e.what();
  } catch (const Json::exception& e) {
    result.error = "layout " + Q(name_) + ": " + e.what();
  } catch (const std::exception& e) {
    result.error = "layout " + Q(name_) + ": " + e.what();
  }
  if (!result.root && root) Engine::Current().scene().DestroyNow(root);
  return result;
}

// ------------------------------------------------------------------ export

namespace {

Json ExportNode(const SceneObject* o, int parentLayer, const LayoutExport& ex) {
  Json j;
  j["name"] = o->name();
  if (!o->activeSelf()) j["active"] = false;
  if (o->layer() != parentLayer) {
    const std::string& n = Layers::LayerToName(o->layer());
    if (n.empty())
      j["layer"] = o->layer();
    else
      j["layer"] = n;
  }
  if (o->tag() != "Untagged") j["tag"] = o->tag();
  auto vec = [](Vec3 v) { return Json::array({FieldWriter::Number(v.x), FieldWriter::Number(v.y), FieldWriter::Number(v.z)}); };
  if (!(o->localPosition() == Vec3{})) j["position"] = vec(o->localPosition());
  Quat q = o->localRotation();
  if (std::fabs(std::fabs(q.w) - 1.0f) > 1e-6f) {
    Vec3 e = o->localEulerAngles();
    auto r = [](float v) {
      float x = std::round(v * 1000.0f) / 1000.0f;
      return x >= 360.0f ? x - 360.0f : x;
    };
    j["rotation"] = vec({r(e.x), r(e.y), r(e.z)});
  }
  if (!(o->localScale() == Vec3::One())) j["scale"] = vec(o->localScale());
  Json comps = Json::array();
  for (auto& c : o->components()) {
    if (c->destroyPending()) continue;
    const ComponentType* t = LayoutRegistry::Instance().FindFor(*c);
    if (!t) continue;
    Json e;
    e["type"] = t->name;
    if (!c->enabled()) e["enabled"] = false;
    FieldWriter w(e, ex);
    if (t->write) t->write(*c, w);
    comps.push_back(std::move(e));
  }
  if (!comps.empty()) j["components"] = std::move(comps);
  Json children = Json::array();
  for (size_t i = 0; i < o->childCount(); ++i) {
    const SceneObject* ch = o->GetChild(i);
    if (ch->destroyPending()) continue;
    children.push_back(ExportNode(ch, o->layer(), ex));
  }
  if (!children.empty()) j["children"] = std::move(children);
  return j;
}

}  // namespace

Json LayoutTemplate::Export(const SceneObject* root) {
  if (!root) return Json();
  LayoutExport ex(root);
  int parentLayer = root->parent() ? root->parent()->layer() : 0;
  return ExportNode(root, parentLayer, ex);
}

std::string LayoutTemplate::ExportText(const SceneObject* root, int indent) { return Export(root).dump(indent); }

}  // namespace plat::ui
