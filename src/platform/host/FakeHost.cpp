/*
 * Stands in for a host platform with methods defined by name, and records the calls made to it.
 * FindClass hands out a handle whose static calls go to Invoke, which logs the call and runs the
 * defined method. In the other direction, PostCallback passes messages to the sink set by
 * AttachCallbacks. One mutex guards the methods, the call log and the sink.
 */
#include "platform/host/FakeHost.h"

#include "platform/engine/Log.h"

namespace plat {

class FakeHost::FakeClass : public HostClass {
 public:
  FakeClass(std::shared_ptr<FakeHost> host, std::string name) : host_(std::move(host)), name_(std::move(name)) {}
  Value CallStatic(const std::string& method, const ValueArray& args) override {
    return host_->Invoke(name_, method, args);
  }

 private:
  // Shared ownership keeps the host alive as long as a class handle exists.
  std::shared_ptr<FakeHost> host_;
  std::string name_;
};

void FakeHost::Define(const std::string& className, const std::string& method, Method fn) {
  std::lock_guard<std::mutex> lock(mu_);
  // An empty function becomes one returning null, so that Invoke can take an empty one to mean
  // undefined.
  methods_[{className, method}] = fn ? std::move(fn) : Method([](const ValueArray&) { return Value(); });
}

std::shared_ptr<HostClass> FakeHost::FindClass(const std::string& className) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    // An empty method name sorts before all others, so this lands on the class's first method if
    // it has one.
    auto it = methods_.lower_bound({className, std::string()});
    if (it == methods_.end() || it->first.first != className) return nullptr;
  }
  return std::make_shared<FakeClass>(shared_from_this(), className);
}

Value FakeHost::Invoke(const std::string& className, const std::string& method, const ValueArray& args) {
  Method fn;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Logged before the lookup, so calls to undefined methods count too.
    calls_.push_back(Call{className, method, args});
    auto it = methods_.find({className, method});
    if (it != methods_.end()) fn = it->second;
  }
  if (!fn) {
    EngineLog::Error("FakeHost: no static method " + method + " on " + className);
    return Value();
  }
  // Runs on a copy with the lock released, so a method may call back into this host.
  return fn(args);
}

void FakeHost::AttachCallbacks(HostCallbackSink sink) {
  std::lock_guard<std::mutex> lock(mu_);
  sink_ = std::move(sink);
}

bool FakeHost::PostCallback(const std::string& objectName, const std::string& method, std::optional<std::string> arg) {
  {
    // Under the lock, so that an engine removing the fake never sees a post after it.
    std::lock_guard<std::mutex> lock(mu_);
    if (sink_) {
      // The sink runs with the lock held, so it must not call this host's locking methods.
      sink_(HostCallback{objectName, method, arg ? Value(std::move(*arg)) : Value()});
      return true;
    }
  }
  EngineLog::Error("FakeHost: callback " + method + " posted while the host is not installed");
  return false;
}

bool FakeHost::OpenURL(const std::string& url) {
  std::lock_guard<std::mutex> lock(mu_);
  calls_.push_back(Call{kBrowser, "OpenURL", {Value(url)}});
  return true;
}

std::vector<FakeHost::Call> FakeHost::calls() const {
  std::lock_guard<std::mutex> lock(mu_);
  return calls_;
}

size_t FakeHost::CountCalls(const std::string& className, const std::string& method) const {
  std::lock_guard<std::mutex> lock(mu_);
  size_t n = 0;
  for (const auto& c : calls_)
    if (c.className == className && c.method == method) ++n;
  return n;
}

void FakeHost::ClearCalls() {
  std::lock_guard<std::mutex> lock(mu_);
  calls_.clear();
}

}  // namespace plat
