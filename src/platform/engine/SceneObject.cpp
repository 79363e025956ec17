/*
 * Builds the object tree and keeps each object's active state, pose and components in step with
 * it. A parent, or the scene for a root, owns its children through unique pointers, while parent
 * links and returned pointers are plain. Changes of parent or activity run down the subtree; poses
 * are stored locally, and the world matrix and its inverse are rebuilt on demand after being
 * forgotten. Code that calls component hooks or handlers walks its lists by index.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace plat {

SceneObject::SceneObject(std::string name) { SetName(std::move(name)); }
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name)));
  SceneObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    // The new object starts with its parent's effective state, so a child made under an inactive
    // parent is inactive although its own switch is untouched.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    Engine::Current().AddRoot(std::move(obj));
  }
  return raw;
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::vector<SceneObject*> SceneObject::children() const {
  std::vector<SceneObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to hold it back, so it counts as having an active one.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged effective state means nothing below can change either. Switching on a child of an
  // inactive parent gives false && true, still false, and stops here; the child follows when the
  // parent is activated.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // The size is read again on each turn, so components added by a hook during the walk are reached
  // and a regrown list does no harm.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!now) c->StopAllRoutines();
    c->UpdateActiveState(true);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void SceneObject::KeepAcrossScenes() {
  // Scene loading decides by root, so marking a child alone would not keep it; its whole tree
  // stays.
  root()->keep_ = true;
  keep_ = true;
}

// Takes the object out of its owner's list and hands ownership to the caller, who must store it
// again or the object dies. Gives null when the list does not hold it.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : Engine::Current().scene_.roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      std::unique_ptr<SceneObject> self = std::move(*it);
      list.erase(it);
      parent_ = nullptr;
      Moved();
      return self;
    }
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  // IsChildOf counts the object itself, so this also refuses making it its own parent. A cycle
  // would leave the walks up through parent_ without an end.
  if (newParent && newParent->IsChildOf(this)) {
    EngineLog::Error("Cannot make '" + name() + "' a child of its own descendant '" + newParent->name() + "'", this);
    return;
  }
  // The world pose is read before detaching, because these values are computed through the old
  // parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  auto self = DetachFromParent();
  if (!self) return;
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    Engine::Current().scene_.roots_.push_back(std::move(self));
  }
  Moved();
  if (keepWorldPose) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // Each axis is divided by the new parent's scale: a world scale of 6 under a parent of 2
    // becomes a local 3. An axis on which the parent is 0 gets 0 instead of a division by zero.
    localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
    localKept_ = false;
    Moved();
  }
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

int SceneObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : Engine::Current().scene_.roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : Engine::Current().scene_.roots_;
  int cur = GetSiblingIndex();
  if (cur < 0) return;
  int n = static_cast<int>(list.size());
  // Out-of-range positions are clamped to the ends. The index counts places after the removal:
  // moving A to 2 in A B C D gives B C D, then B C A D.
  if (index < 0) index = 0;
  if (index >= n) index = n - 1;
  if (index == cur) return;
  auto self = std::move(list[cur]);
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(self));
}

// The huge index relies on the clamp in SetSiblingIndex to become the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Follows the path one name at a time, taking the first child of each name without going back to
// try a later namesake. Empty parts are skipped, so "a//b" reads as "a/b", and a path without
// names gives null.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name() == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::FindDeep(std::string_view name, bool includeInactive) {
  // An inactive object hides its whole subtree, since nothing below it can be active. The search
  // is depth-first, an object before its children.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (this->name() == name) return this;
  for (auto& c : children_)
    if (auto* f = c->FindDeep(name, includeInactive)) return f;
  return nullptr;
}

std::string SceneObject::Path() const {
  std::string p = name();
  for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name() + "/" + p;
  return p;
}

void SceneObject::ForEachDescendant(const std::function<void(SceneObject*)>& fn, bool includeSelf) {
  if (includeSelf) fn(this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachDescendant(fn, true);
}

const Mat4& SceneObject::WorldAfresh() const {
  if (!localKept_) {
    local_ = Mat4::TRS(localPosition_, localRotation_, localScale_);
    localKept_ = true;
  }
  // Asking the parent for its matrix brings stale ancestors up to date first. The local matrix has
  // its own flag, so a move of the parent alone does not rebuild it.
  world_ = parent_ ? parent_->localToWorld() * local_ : local_;
  worldKept_ = true;
  return world_;
}

const Mat4& SceneObject::worldToLocal() const {
  // A stale world matrix makes the inverse stale too, so both flags are checked.
  if (!inverseKept_ || !worldKept_) {
    worldInverse_ = localToWorld().Inverse();
    inverseKept_ = true;
  }
  return worldInverse_;
}

void SceneObject::Forget() {
  worldKept_ = inverseKept_ = false;
  for (auto& c : children_) c->Moved();
}

// Needs a parent: parent_ is dereferenced without a check.
Vec3 SceneObject::PositionUnderParent() const { return parent_->localToWorld().MultiplyPoint3x4(localPosition_); }

Quat SceneObject::rotation() const {
  Quat q = localRotation_;
  // Each ancestor's rotation is applied from the left, nearest first, so the root's ends up
  // outermost.
  for (const SceneObject* o = parent_; o; o = o->parent_) q = o->localRotation_ * q;
  return q;
}

Vec3 SceneObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const SceneObject* o = parent_; o; o = o->parent_) s = Vec3::Scale(o->localScale_, s);
  return s;
}

void SceneObject::SetPosition(Vec3 world) {
  SetPose(localPosition_, parent_ ? parent_->worldToLocal().MultiplyPoint3x4(world) : world);
}

void SceneObject::SetRotation(Quat world) {
  // The parent's rotation is undone to get the local one; normalizing keeps rounding errors from
  // building up in it.
  SetPose(localRotation_, parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world);
}

void SceneObject::LookAt(Vec3 worldTarget, Vec3 upHint) {
  Vec3 dir = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (dir.SqrLength() == 0) return;
  SetRotation(Quat::LookRotation(dir, upHint));
}

void SceneObject::ResetLocalPose() {
  localPosition_ = {};
  localRotation_ = {};
  localScale_ = Vec3::One();
  localKept_ = false;
  Moved();
}

void SceneObject::Watch(PoseWatch* w) {
  // The links lie in the watches themselves, so adding one twice would tie the list into a loop; a
  // repeat is ignored.
  for (PoseWatch* o = watches_; o; o = o->next_)
    if (o == w) return;
  w->next_ = watches_;
  watches_ = w;
  watched_ = true;
}

void SceneObject::Unwatch(PoseWatch* w) {
  // Walking the links rather than the nodes lets the first entry be removed like the others. An
  // unknown watch changes nothing.
  for (PoseWatch** at = &watches_; *at; at = &(*at)->next_)
    if (*at == w) {
      *at = w->next_;
      w->next_ = nullptr;
      break;
    }
  watched_ = watches_ != nullptr;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c, uint32_t hooks) {
  Component* raw = c.get();
  Attach(std::move(c), hooks);
  return raw;
}

void SceneObject::Attach(std::unique_ptr<Component> c, uint32_t hooks) {
  Component* raw = c.get();
  // The owner and hooks are set before registration and SetUp, which may use them. SetUp can
  // destroy the component, so the active state is updated only if it survived.
  raw->object_ = this;
  raw->hooks_ = hooks;
  components_.push_back(std::move(c));
  Engine& eng = Engine::Current();
  eng.Register(raw);
  raw->setUpDone_ = true;
  eng.CallHook(raw, &Component::SetUp, "SetUp");
  if (!raw->destroyed_) raw->UpdateActiveState(true);
}

bool SceneObject::SendMessage(const std::string& method, const Value& arg) {
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    // The call stands before the ||, so every live component receives the message even after one
    // has handled it.
    any = c->ReceiveMessage(method, arg) || any;
  }
  return any;
}

bool SceneObject::BroadcastMessage(const std::string& method, const Value& arg) {
  // Inactive branches are skipped here, whereas SendMessage does not look at the active state.
  if (!activeInHierarchy_) return false;
  bool any = SendMessage(method, arg);
  for (size_t i = 0; i < children_.size(); ++i) any = children_[i]->BroadcastMessage(method, arg) || any;
  return any;
}

}  // namespace plat
