#pragma once
// The host bridge on its object "sdk" over a fake host whose answers the test sets by method
// name (every host method answers null until set), with the preference store in a temporary
// folder and the registries emptied before and after.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "login/LoginDelegate.h"
#include "login/NimblyHunterer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/FakeHost.h"
#include "platform/host/HostBridge.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"

namespace login_test {

inline constexpr const char* kHostMethods[] = {
    "init", "sdkInit", "setMode", "setSDKConfig", "zoneTag", "channel", "subChannel", "platform", "Udid", "idfa",
    "androidid", "googleInit", "isSelfLogin", "loginUrl", "chooseZoneUrl", "doLogin", "DoRegister", "doFaceBookLogin",
    "hidePay", "hideActivity", "is3rdPay", "isStandardClientPay", "payShowLoading", "usercenter", "checkOrderUrl",
    "doAibeiOrderUrl", "selfWebOrderUrl", "selfAppId", "pay", "pay3rd", "userCenter", "selectServer", "gameUpdate",
    "loadHunter", "doInstall", "calcSign", "CopyTextToClipboard", "gameQuit", "finish", "createRole", "enterGame",
    "levelUp", "vipLevelup", "submitPVEMission", "onPay", "give", "consume", "task"};

// The fake host with settable answers; `onCall` runs inside each call (before the answer).
class AnsweringHost {
 public:
  AnsweringHost() : fake(std::make_shared<plat::FakeHost>()) {
    for (const char* m : kHostMethods) {
      std::string method = m;
      fake->Define(GenSDKHelper::kHostClass, method, [this, method](const plat::ValueArray& args) {
        std::function<void(const std::string&, const plat::ValueArray&)> hook;
        plat::Value answer;
        {
          std::lock_guard<std::mutex> lock(mu);
          hook = onCall;
          auto it = answers.find(method);
          if (it != answers.end()) answer = it->second;
        }
        if (hook) hook(method, args);
        return answer;
      });
    }
  }
  void Answer(const std::string& method, plat::Value v) {
    std::lock_guard<std::mutex> lock(mu);
    answers[method] = std::move(v);
  }
  // The arguments of the last call of a method; empty when it was not called.
  plat::ValueArray LastArgs(const std::string& method) const {
    plat::ValueArray out;
    for (const auto& c : fake->calls())
      if (c.method == method) out = c.args;
    return out;
  }
  size_t Count(const std::string& method) const { return fake->CountCalls(GenSDKHelper::kHostClass, method); }

  std::shared_ptr<plat::FakeHost> fake;
  std::mutex mu;
  std::map<std::string, plat::Value> answers;
  std::function<void(const std::string&, const plat::ValueArray&)> onCall;
};

// The texts of a host call's arguments (numbers as their digits, null as "null").
inline std::vector<std::string> Texts(const plat::ValueArray& args) {
  std::vector<std::string> out;
  for (const auto& a : args) out.push_back(a.IsNull() ? "null" : a.ToDisplayString());
  return out;
}

// The login subsystem's own registries; with `all`, the lower layers' too.
inline void ResetRegistries(bool all = true) {
  if (all) {
    SysDelegate::Reset();
    PresentationDelegate::Reset();
  }
  LoginDelegate::Reset();
  GenSDKHelper::ClearMessages();
  NimblyHunterer::Reset();
}

// Installs the host on the engine and makes "sdk" with the bridge (call in SetUp, after the engine).
struct BridgeOnHost {
  AnsweringHost host;
  GenSDKHelper* bridge = nullptr;
  TempDir prefs;

  // ownData: the persistent data path (and with it the preference store) in the temporary folder,
  // and the lower layers' registries emptied (else the fixture below owns both).
  void Make(plat::Engine& engine, bool ownData = true) {
    if (ownData) {
      plat::Paths::SetPersistentDataPath(prefs.path());
      plat::PrefStore::ResetDefault();
    }
    ResetRegistries(ownData);
    plat::Host::Of(engine).Install(host.fake);
    bridge = plat::SceneObject::Create("sdk")->AddComponent<GenSDKHelper>();
    bridge->SetDeviceUniqueIdentifier("engine-device");
  }
  void Drop(bool ownData = true) {
    ResetRegistries(ownData);
    GenSDKHelper::ResetInstance();
    if (ownData) {
      plat::PrefStore::ResetDefault();
      plat::Paths::Reset();
    }
  }
};

}  // namespace login_test
