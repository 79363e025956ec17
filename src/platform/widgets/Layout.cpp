#include "platform/widgets/Layout.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"

namespace plat::ui {

using Json = nlohmann::json;
using Value = PackedValues::Value;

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

// A template's nodes as Instantiate reads them, checked and packed once when the template is made,
// so that a template keeps no parsed tree and building it reads and checks nothing but the
// components' fields. A template whose nodes fail a check keeps the first fault instead, and every
// build reports it.
struct LayoutPlan {
  // A component entry, checked: see Builder::PartOf. Its fields are an object in `values`.
  struct Part {
    uint32_t type = 0, typeLength = 0;
    uint32_t fields = 0;
    bool enabled = true;
  };
  // The nodes in depth-first order: a node's children follow it, each after the whole subtree of
  // the one before, up to `end`.
  struct Node {
    uint32_t name = 0, nameLength = 0;
    uint32_t tag = PackedValues::kNone, tagLength = 0;
    uint32_t firstPart = 0, partCount = 0;
    uint32_t end = 0;
    int32_t layer = -1;  // -1: the parent's
    bool active = true;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale = Vec3::One();
  };
  std::vector<Node> nodes;
  std::vector<Part> parts;
  PackedValues values;  // the components' fields and every name
  std::string error;

  std::string_view Text(uint32_t at, uint32_t length) const { return values.TextAt(at, length); }
};

namespace {

std::string Q(const std::string& s) { return "'" + s + "'"; }

class Builder {
 public:
  Builder(LayoutBuild& b, const std::string& layout) : build_(b), layout_(layout) {}

  [[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LayoutError("layout " + Q(layout_) + ": node " + Q(where) + ": " + what);
  }

  Vec3 ReadVec3(Value node, const char* key, Vec3 def, const std::string& where) {
    const Value v = node.Find(key);
    if (!v) return def;
    if (!v.IsArray() || v.size() != 3 || !v[0].IsNumber() || !v[1].IsNumber() || !v[2].IsNumber())
      Fail(where, std::string("'") + key + "' must be an array of 3 numbers");
    return {static_cast<float>(v[0].Number()), static_cast<float>(v[1].Number()), static_cast<float>(v[2].Number())};
  }

  // Checks a node's own keys and gives its name; `where` is the path so far.
  std::string NodeName(Value node, const std::string& where) {
    if (!node.IsObject()) Fail(where, "a node must be a JSON object");
    const Value name = node.Find("name");
    if (!name || !name.IsText()) Fail(where, "a node needs a text \"name\"");
    static const char* known[] = {"name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"};
    // the first unknown key in key order, as a parsed object lists them
    std::optional<std::string_view> unknown;
    for (size_t i = 0; i < node.size(); ++i) {
      const std::string_view k = node[i].Key();
      bool ok = false;
      for (const char* n : known) ok = ok || k == n;
      if (!ok && (!unknown || k < *unknown)) unknown = k;
    }
    if (unknown) Fail(where, "unknown key " + Q(std::string(*unknown)));
    return std::string(name.Text());
  }

  bool NodeActive(Value node, const std::string& where) {
    const Value v = node.Find("active");
    if (!v) return true;
    if (!v.IsBool()) Fail(where, "\"active\" must be true or false");
    return v.Bool();
  }

  // The node's own layer, or -1 when it takes its parent's.
  int NodeLayer(Value node, const std::string& where) {
    const Value v = node.Find("layer");
    if (!v) return -1;
    if (v.IsText()) {
      const std::string name(v.Text());
      const int layer = Layers::NameToLayer(name);
      if (layer < 0) Fail(where, "unknown layer " + Q(name));
      return layer;
    }
    if (v.kind() == PackedValues::Kind::Integer && v.Integer() >= 0 && v.Integer() < Layers::kCount)
      return static_cast<int>(v.Integer());
    Fail(where, "\"layer\" must be a layer name or a number from 0 to 31");
  }

  // A component entry's own checks (its type, whether it starts enabled), and its fields packed.
  void PartOf(LayoutPlan& plan, Value entry, const std::string& where, size_t index) {
    std::string at = "components[" + std::to_string(index) + "]";
    if (!entry.IsObject()) Fail(where, at + " must be an object");
    const Value t = entry.Find("type");
    if (!t || !t.IsText()) Fail(where, at + " needs a text \"type\"");
    LayoutPlan::Part part;
    const std::string type(t.Text());
    if (const Value e = entry.Find("enabled")) {
      if (!e.IsBool()) Fail(where, type + ": \"enabled\" must be true or false");
      part.enabled = e.Bool();
    }
    part.type = plan.values.AddName(type);
    part.typeLength = static_cast<uint32_t>(type.size());
    part.fields = plan.values.Copy(entry, {"type", "enabled"});
    plan.parts.push_back(part);
  }

  void AddPart(SceneObject* o, const LayoutPlan& plan, const LayoutPlan::Part& part, const std::string& where) {
    const std::string type(plan.Text(part.type, part.typeLength));
    FieldReader reader(plan.values.At(part.fields), build_, o, "layout " + Q(layout_) + ": node " + Q(where) + ": " + type);
    Component* c = nullptr;
    if (const ComponentType* ct = LayoutRegistry::Instance().Find(type)) {
      c = ct->add(o);
      if (ct->read) ct->read(*c, reader);
    } else if (TypeRegistry::Instance().Has(type)) {
      c = TypeRegistry::Instance().AddTo(o, type);
    } else {
      Fail(where, "unknown component type " + Q(type));
    }
    auto unread = reader.Unread();
    if (!unread.empty()) Fail(where, type + ": unknown field " + Q(unread.front()));
    if (c && !part.enabled) c->SetEnabled(false);
  }

  // A node and its subtree, appended to the plan in depth-first order; `where` is its path.
  void Plan(LayoutPlan& plan, Value node, const std::string& name, bool active, const std::string& where) {
    const size_t at = plan.nodes.size();
    plan.nodes.emplace_back();
    {
      LayoutPlan::Node n;
      n.name = plan.values.AddText(name);
      n.nameLength = static_cast<uint32_t>(name.size());
      n.active = active;
      n.layer = NodeLayer(node, where);
      if (const Value tag = node.Find("tag")) {
        if (!tag.IsText()) Fail(where, "\"tag\" must be a text");
        const std::string text(tag.Text());
        n.tag = plan.values.AddText(text);
        n.tagLength = static_cast<uint32_t>(text.size());
      }
      n.position = ReadVec3(node, "position", {}, where);
      n.rotation = ReadVec3(node, "rotation", {}, where);
      n.scale = ReadVec3(node, "scale", Vec3::One(), where);
      n.firstPart = static_cast<uint32_t>(plan.parts.size());
      if (const Value parts = node.Find("components")) {
        if (!parts.IsArray()) Fail(where, "\"components\" must be an array");
        for (size_t i = 0; i < parts.size(); ++i) PartOf(plan, parts[i], where, i);
      }
      n.partCount = static_cast<uint32_t>(plan.parts.size()) - n.firstPart;
      plan.nodes[at] = n;
    }
    if (const Value children = node.Find("children")) {
      if (!children.IsArray()) Fail(where, "\"children\" must be an array");
      for (size_t i = 0; i < children.size(); ++i) {
        const Value ch = children[i];
        const std::string childName = NodeName(ch, where + "/children[" + std::to_string(i) + "]");
        const std::string childWhere = where + "/" + childName;
        Plan(plan, ch, childName, NodeActive(ch, childWhere), childWhere);
      }
    }
    plan.nodes[at].end = static_cast<uint32_t>(plan.nodes.size());
  }

  // The objects and components of a plan node and its subtree, in its order; `where` is its path,
  // extended for the children and given back as it came.
  void Build(SceneObject* o, const LayoutPlan& plan, size_t at, int parentLayer, std::string& where) {
    const LayoutPlan::Node& n = plan.nodes[at];
    const int layer = n.layer < 0 ? parentLayer : n.layer;
    o->SetLayer(layer);
    if (n.tag != PackedValues::kNone) o->SetTag(std::string(plan.Text(n.tag, n.tagLength)));
    o->SetLocalPosition(n.position);
    o->SetLocalEulerAngles(n.rotation);
    o->SetLocalScale(n.scale);
    for (uint32_t i = 0; i < n.partCount; ++i) AddPart(o, plan, plan.parts[n.firstPart + i], where);
    for (size_t c = at + 1; c < n.end; c = plan.nodes[c].end) {
      const LayoutPlan::Node& ch = plan.nodes[c];
      std::string name(plan.Text(ch.name, ch.nameLength));
      const size_t length = where.size();
      where += '/';
      where += name;
      SceneObject* child = SceneObject::Create(std::move(name), o);
      child->SetActive(ch.active);
      Build(child, plan, c, layer, where);
      where.resize(length);
    }
  }

 private:
  LayoutBuild& build_;
  const std::string& layout_;
};

}  // namespace

LayoutTemplate::~LayoutTemplate() = default;

namespace {

// The plan of a template's packed JSON, or its first fault (and then nothing else).
std::unique_ptr<const LayoutPlan> MakePlan(Value node, const std::string& layout) {
  auto plan = std::make_unique<LayoutPlan>();
  LayoutBuild unused;
  Builder b(unused, layout);
  try {
    const Value top = node.Find("name");
    const std::string rootWhere = top && top.IsText() ? std::string(top.Text()) : "(top)";
    const std::string name = b.NodeName(node, rootWhere);
    b.Plan(*plan, node, name, b.NodeActive(node, name), name);
    plan->nodes.shrink_to_fit();
    plan->parts.shrink_to_fit();
    plan->values.Shrink();
  } catch (const LayoutError& e) {
    auto failed = std::make_unique<LayoutPlan>();
    failed->error = e.what();
    return failed;
  } catch (const std::exception& e) {
    auto failed = std::make_unique<LayoutPlan>();
    failed->error = "layout " + Q(layout) + ": " + e.what();
    return failed;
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
  PackedValues packed;
  const uint32_t root = packed.Add(node);
  return Planned(packed.At(root), std::move(name));
}

std::shared_ptr<const LayoutTemplate> LayoutTemplate::Planned(const PackedValues::Value& node, std::string name) {
  std::shared_ptr<LayoutTemplate> t(new LayoutTemplate());
  t->name_ = std::move(name);
  t->plan_ = MakePlan(node, t->name_);
  return t;
}

std::shared_ptr<const LayoutTemplate> LayoutTemplate::Parse(std::string_view text, std::string name, std::string* error) {
  if (!JsonDepthWithinLimit(text, "layout " + Q(name), error)) return nullptr;
  // Packed straight from the parser: no parsed tree is made, only the packed values the plan is
  // taken from (and they go when this returns).
  PackedValues packed;
  std::string why;
  const uint32_t root = packed.Parse(text, &why);
  if (root == PackedValues::kNone) {
    if (error) *error = "layout " + Q(name) + ": not valid JSON" + (why.empty() ? std::string() : ": " + why);
    return nullptr;
  }
  const Value top = packed.At(root);
  const Value topName = top.Find("name");
  if (!top.IsObject() || !topName || !topName.IsText()) {
    if (error) *error = "layout " + Q(name) + ": the top must be a node object with a text \"name\"";
    return nullptr;
  }
  return Planned(top, std::move(name));
}

LayoutResult LayoutTemplate::Instantiate(SceneObject* parent) const {
  LayoutResult result;
  if (!Engine::Exists()) {
    result.error = "layout " + Q(name_) + ": no engine";
    return result;
  }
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
    const LayoutPlan::Node& top = plan_->nodes.front();
    std::string where(plan_->Text(top.name, top.nameLength));
    root = SceneObject::Create(where);
    root->SetActive(false);
    build.root_ = root;
    b.Build(root, *plan_, 0, parent ? parent->layer() : 0, where);
    for (size_t i = 0; i < build.deferred_.size(); ++i) build.deferred_[i]();
    if (parent) root->SetParent(parent, false);
    root->SetActive(top.active);
    result.root = root;
  } catch (const LayoutError& e) {
    result.error = e.what();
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
