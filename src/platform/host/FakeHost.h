#pragma once
// A host for tests: classes exist once a method of theirs is defined; every call is recorded.
// Calls may come from any thread, and so may the callbacks a test posts into the game.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/HostBridge.h"

namespace plat {

class FakeHost : public HostBridge, public std::enable_shared_from_this<FakeHost> {
 public:
  using Method = std::function<Value(const ValueArray& args)>;
  struct Call {
    std::string className;
    std::string method;
    ValueArray args;
  };

  // Defines (or replaces) a static method; a method without a function answers null.
  void Define(const std::string& className, const std::string& method, Method fn = nullptr);
  std::shared_ptr<HostClass> FindClass(const std::string& className) override;

  // Posts a host callback (method by name on the scene object of that name, one text argument;
  // nullopt posts null), as the Android host does from its own threads; delivered on the main
  // thread in a later frame's pump. False, and logged, when the fake is not installed on an engine.
  bool PostCallback(const std::string& objectName, const std::string& method, std::optional<std::string> arg);
  void AttachCallbacks(HostCallbackSink sink) override;
  // The browser: recorded as a call of "OpenURL" on the class kBrowser.
  static constexpr const char* kBrowser = "browser";
  bool OpenURL(const std::string& url) override;

  std::vector<Call> calls() const;
  size_t CountCalls(const std::string& className, const std::string& method) const;
  void ClearCalls();

 private:
  class FakeClass;
  Value Invoke(const std::string& className, const std::string& method, const ValueArray& args);

  mutable std::mutex mu_;
  std::map<std::pair<std::string, std::string>, Method> methods_;
  std::vector<Call> calls_;
  HostCallbackSink sink_;
};

}  // namespace plat
