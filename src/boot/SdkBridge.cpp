/*
 * Calls the host's static methods by name and reduces a missing class, a null or a non-text answer
 * to "no text", for which each caller picks its own fall-back. InitInfo should run before the
 * channel and platform getters are used, as they fall back to the fields it fills.
 */
#include "boot/SdkBridge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/HostBridge.h"

SdkBridge* SdkBridge::Find() {
  plat::SceneObject* obj = plat::Engine::Current().scene().FindObject(kObjectName);
  return obj ? obj->GetComponent<SdkBridge>() : nullptr;
}

plat::Value SdkBridge::CallHost(const std::string& method, const plat::ValueArray& args) {
  auto host = plat::Host::Of(plat::Engine::Current()).FindClass(kHostClass);
  if (!host) return plat::Value();
  return host->CallStatic(method, args);
}

std::optional<std::string> SdkBridge::AskText(const std::string& method, const plat::ValueArray& args) {
  plat::Value v = CallHost(method, args);
  if (!v.IsText()) return std::nullopt;
  return v.AsText();
}

void SdkBridge::InitInfo(const ConfigLookup& config) {
  auto value = [&](const char* key, const char* def) {
    // An empty lookup function counts as an absent key, so the defaults apply.
    auto v = config ? config(key) : std::nullopt;
    return v ? *v : std::string(def);
  };
  channel = value("channel", "os");
  subChannel = value("subchannel", "");
  platform = value("platform", "os");
  zonetag = AskText("zoneTag").value_or(std::string());
}

void SdkBridge::setMode(bool isTest) {
  flags.isTest = isTest;
  CallHost("setMode", {plat::Value(isTest)});
}

std::string SdkBridge::calcSign(const std::string& session, const std::string& zoneTag, const std::string& key) {
  return AskText("calcSign", {plat::Value(session), plat::Value(zoneTag), plat::Value(key)}).value_or(std::string());
}

// An empty answer counts as none here, unlike in the getters that use value_or.
std::string SdkBridge::Udid() {
  auto v = AskText("Udid");
  return v && !v->empty() ? *v : deviceUniqueIdentifier;
}

std::string SdkBridge::googleParam() {
  // The first non-empty answer is kept; until then every call asks the host again.
  if (!googleParamInfo.empty()) return googleParamInfo;
  googleParamInfo = AskText("googleInit").value_or(std::string());
  return googleParamInfo;
}
