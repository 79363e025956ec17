#pragma once
// The two singleton bases: component managers living on a scene object, and data-only managers
// created on first use.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BehaviourBase.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

// The duplicate check run when a component singleton is created: logs (to the engine's own log)
// when two or more live objects of type T exist. Creation goes on either way.
template <class T>
class MultiObjectsOfSingletonBehaviourCreated {
 public:
  static void Check() {
    if (InEditor()) return;
    size_t count = plat::Engine::Current().scene().CountLive<T>();
    if (count >= 2)
      plat::EngineLog::Error("Multi objects of singleton behaviour type " + FullTypeName() +
                             " has been created.Count:" + std::to_string(count));
  }
  static std::string FullTypeName() {
    return plat::DottedTypeName(plat::TypeNameOf<T>());
  }
  // The headless client never runs inside an editor.
  static bool InEditor() { return false; }
};

template <class T>
class SingletonBehaviour : public BehaviourBase {
 public:
  static T* instance() { return _instance.get(); }
  // Forgets the instance (tests that tear one engine down and start another).
  static void ResetInstance() { _instance.reset(); }

  void SetUp() override {
    MultiObjectsOfSingletonBehaviourCreated<T>::Check();
    if (sceneObject()) sceneObject()->KeepAcrossScenes();
    if (!_instance) _instance = static_cast<T*>(this);
    AfterAwake();
  }

 protected:
  virtual void AfterAwake() {}
  // Sets the instance without the duplicate check or survival mark (the HUD text managers' way).
  void TakeInstanceIfAbsent() {
    if (!_instance) _instance = static_cast<T*>(this);
  }
  static inline plat::LiveRef<T> _instance;
};

// Every data-only singleton created so far, so that tests (and only tests) can start afresh.
class SingletonScriptableRegistry {
 public:
  static void Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
  static void ResetAll() {
    auto all = std::move(Resets());
    Resets().clear();
    for (auto& r : all) r();
  }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
  }
};

// Base of data-only objects (no scene object).
class DataObject {
 public:
  virtual ~DataObject() = default;
  virtual void OnDestroy() {}
};

template <class T>
class SingletonScriptable : public DataObject {
 public:
  static T* instance() {
    if (!_instance) Create();
    return _instance.get();
  }
  static void Init() {
    if (!_instance) Create();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }

 protected:
  virtual void AfterCreate() {}

 private:
  static void Create() {
    _instance.reset(new T());
    SingletonScriptableRegistry::Add([] { _instance.reset(); });
    static_cast<SingletonScriptable<T>*>(_instance.get())->AfterCreate();
  }
  static inline std::unique_ptr<T> _instance;
};
