#include "net/ReachWrapper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

void ReachWrapper::FirstFrame() {
  helper_ = plat::Host::Of(plat::Engine::Current()).FindClass(kHelperClass);
  if (!helper_) {
    plat::EngineLog::Warning(std::string("ReachWrapper: the host has no class ") + kHelperClass, this);
    return;
  }
  helper_->CallStatic("Init", plat::ValueArray{plat::Value(probeHost)});
  helper_->CallStatic("Broadcast", plat::ValueArray{});
}

bool ReachWrapper::Query(const char* method) {
  if (!helper_) {
    plat::EngineLog::Warning(std::string("ReachWrapper: ") + method + " read without the host class " + kHelperClass,
                             this);
    return false;
  }
  plat::Value v = helper_->CallStatic(method, plat::ValueArray{});
  return v.IsNumber() && v.ToInt64() > 0;
}

bool ReachWrapper::IsInternetReachable() { return Query("IsInternetReachable"); }
bool ReachWrapper::IsWiFi() { return Query("IsWiFi"); }
bool ReachWrapper::IsMobile() { return Query("IsMobile"); }
