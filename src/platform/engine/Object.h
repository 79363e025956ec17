#pragma once
// The common base of everything the scene owns, and the handle that sees through destruction.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace plat {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LiveBlock {
  bool alive = true;
};

class EngineObject {
 public:
  EngineObject();
  virtual ~EngineObject();
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  // A process-unique id, never reused.
  uint64_t instanceId() const { return id_; }
  // True until the object is destroyed; a destroy request only takes effect at the end of the frame.
  bool alive() const { return block_->alive; }
  const std::shared_ptr<LiveBlock>& liveBlock() const { return block_; }
  // The class name of the dynamic type, for logs and dumps ("ns::Type" without decoration).
  std::string TypeName() const;

 protected:
  // Called by the scene when destruction completes; handles read absent from then on.
  void MarkDead() { block_->alive = false; }
  friend class Scene;
  friend class Engine;

  // Per-frame bookkeeping of the scene, kept next to the object's type word so that the frame
  // driver's test of it costs no extra cache line.
  uint8_t frameFlags_ = 0;

 private:
  uint64_t id_;
  std::shared_ptr<LiveBlock> block_;
  std::string name_;
};

// A handle to an engine object that reads as absent once the object is destroyed, everywhere.
template <class T>
class LiveRef {
 public:
  LiveRef() = default;
  LiveRef(std::nullptr_t) {}
  LiveRef(T* p) : ptr_(p), block_(p ? p->liveBlock() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  LiveRef(const LiveRef<U>& o) : ptr_(o.get()), block_(o.get() ? o.get()->liveBlock() : nullptr) {}

  T* get() const { return block_ && block_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    block_.reset();
  }
  template <class U>
  LiveRef<U> Cast() const {
    return LiveRef<U>(dynamic_cast<U*>(get()));
  }
  // A destroyed target compares equal to null and to every other dead handle.
  template <class U>
  bool operator==(const LiveRef<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LiveBlock> block_;
};

// Class name of a type info, demangled.
std::string DemangledName(const char* mangled);
template <class T>
std::string TypeNameOf() {
  return DemangledName(typeid(T).name());
}

}  // namespace plat
