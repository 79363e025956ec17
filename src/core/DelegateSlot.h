#pragma once
// One slot of a static callback registry: holds at most one callback (a receiver and an
// operation, as a std::function), tells whether it is set, and replaces it on assignment.
//
// Callers test presence with `if (slot)` exactly as with a std::function. Invoking an empty slot
// is a start-up order fault: instead of throwing it logs once (until the slot is set again) and
// gives the result type's default value (nothing, false, 0, an empty text, a null handle).
//
// Each slot counts the callbacks set in it since it was last emptied (Reset, or assigning nullptr
// or an empty function) or since ForgetFills, so a check of the start-up wiring can see a slot
// filled twice or never.
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What every slot offers its registry: a name for logs and a way to empty it.
class DelegateSlotBase {
 public:
  virtual ~DelegateSlotBase() = default;
  virtual void Reset() = 0;
  virtual bool IsSet() const = 0;
  const char* name() const { return name_; }
  // The callbacks set since the slot was last emptied or since ForgetFills.
  int fills() const { return fills_; }
  void ForgetFills() { fills_ = 0; }

 protected:
  explicit DelegateSlotBase(const char* name) : name_(name) {}
  void ReportEmptyCall() const;
  mutable bool reported_ = false;
  int fills_ = 0;

 private:
  const char* name_;
};

// The slots of one registry class, in declaration order.
class DelegateRegistry {
 public:
  explicit DelegateRegistry(const char* owner) : owner_(owner) {}
  void Add(DelegateSlotBase* slot) { slots_.push_back(slot); }
  // Empties every slot (tests; a fresh start-up).
  void ResetAll() {
    for (auto* s : slots_) s->Reset();
  }
  const std::vector<DelegateSlotBase*>& slots() const { return slots_; }
  const char* owner() const { return owner_; }

 private:
  const char* owner_;
  std::vector<DelegateSlotBase*> slots_;
};

template <class Sig>
class DelegateSlot;

template <class R, class... A>
class DelegateSlot<R(A...)> final : public DelegateSlotBase {
 public:
  using Function = std::function<R(A...)>;

  DelegateSlot(DelegateRegistry& registry, const char* name) : DelegateSlotBase(name) { registry.Add(this); }
  DelegateSlot(const DelegateSlot&) = delete;
  DelegateSlot& operator=(const DelegateSlot&) = delete;

  // Setting a slot replaces its callback; assigning nullptr empties it.
  DelegateSlot& operator=(Function fn) {
    fn_ = std::move(fn);
    reported_ = false;
    fills_ = fn_ ? fills_ + 1 : 0;
    return *this;
  }
  DelegateSlot& operator=(std::nullptr_t) {
    fn_ = nullptr;
    fills_ = 0;
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool IsSet() const override { return static_cast<bool>(fn_); }
  void Reset() override {
    fn_ = nullptr;
    reported_ = false;
    fills_ = 0;
  }
  const Function& function() const { return fn_; }

  R operator()(A... args) const {
    if (!fn_) {
      ReportEmptyCall();
      return R();
    }
    return fn_(std::forward<A>(args)...);
  }

 private:
  Function fn_;
};
