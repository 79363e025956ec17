#include "boot/BootSdkBridge.h"

#include "boot/SdkHooks.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/host/HostBridge.h"

std::optional<std::string> BootSdkBridge::AskText(const std::string& method, const plat::ValueArray& args) {
  auto host = plat::Host::Of(plat::Engine::Current()).FindClass(kHostClass);
  if (!host) return std::nullopt;
  plat::Value v = host->CallStatic(method, args);
  if (!v.IsText()) return std::nullopt;
  return v.AsText();
}

void BootSdkBridge::Call(const std::string& method, const plat::ValueArray& args) {
  if (auto host = plat::Host::Of(plat::Engine::Current()).FindClass(kHostClass)) host->CallStatic(method, args);
}

void BootSdkBridge::InitInfo(const ConfigLookup& config) {
  auto value = [&](const char* key, const char* def) {
    auto v = config ? config(key) : std::nullopt;
    return v ? *v : std::string(def);
  };
  channel = value("channel", "os");
  subChannel = value("subchannel", "");
  platform = value("platform", "os");
  zonetag = AskText("zoneTag").value_or(std::string());
}

std::string BootSdkBridge::calcSign(const std::string& session, const std::string& zoneTag, const std::string& key) {
  return AskText("calcSign", {plat::Value(session), plat::Value(zoneTag), plat::Value(key)}).value_or(std::string());
}

std::string BootSdkBridge::Channel() { return AskText("channel").value_or(channel); }
std::string BootSdkBridge::SubChannel() { return AskText("subChannel").value_or(subChannel); }
std::string BootSdkBridge::Platform() { return AskText("platform").value_or(platform); }
std::string BootSdkBridge::idfa() { return AskText("idfa").value_or(std::string()); }
std::string BootSdkBridge::androidid() { return AskText("androidid").value_or(std::string()); }

std::string BootSdkBridge::googleParam() {
  if (!googleParamInfo.empty()) return googleParamInfo;
  googleParamInfo = AskText("googleInit").value_or(std::string());
  return googleParamInfo;
}

std::string BootSdkBridge::Udid() {
  auto v = AskText("Udid");
  return v && !v->empty() ? *v : deviceUniqueIdentifier;
}

void BootSdkBridge::setMode(bool test) {
  isTest = test;
  Call("setMode", {plat::Value(test)});
}

void BootSdkBridge::gameUpdate(const std::string& url) { Call("gameUpdate", {plat::Value(url)}); }
void BootSdkBridge::SDKInit() { Call("sdkInit"); }

void BootSdkBridge::BindSysDelegate() { BindBridgeHooks(this); }
