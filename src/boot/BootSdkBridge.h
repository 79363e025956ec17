#pragma once
// The platform bridge on the scene object "sdk", as far as start-up needs it: the host's device
// and channel values, its request signature, the store hand-off and the server's start-up flags.
// It reaches the Android host through the engine's host bridge (a fake host on this machine);
// start-up makes it when no other bridge is given (InitManager::Steps::addSdkBridge). Getters fall back to the
// configuration (channel, sub-channel, platform) or the engine's device identifier (Udid) when
// the host answers nothing.
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "boot/SdkBridge.h"
#include "platform/engine/Value.h"

class BootSdkBridge : public SingletonBehaviour<BootSdkBridge>, public SdkBridge {
 public:
  static constexpr const char* kObjectName = SdkBridge::kObjectName;
  // The host class whose static methods the bridge calls.
  static constexpr const char* kHostClass = "activity";

  using ConfigLookup = SdkBridge::ConfigLookup;

  // Reads "channel" (default "os"), "subchannel", "platform" (default "os") from the
  // configuration and asks the host for the zone tag.
  void InitInfo(const ConfigLookup& config) override;
  void setConfig(ConfigLookup config) override { config_ = std::move(config); }
  std::string calcSign(const std::string& session, const std::string& zoneTag, const std::string& key);
  std::string Channel();
  std::string SubChannel();
  std::string Platform() override;
  std::string idfa();
  std::string androidid();
  std::string imei() { return std::string(); }
  std::string zoneTag() const override { return zonetag; }
  std::string googleParam();
  bool allowBackUpdate() const { return true; }
  bool IsPlatformSubmit() const { return isPlatformSubmit; }
  std::string Udid();
  void setMode(bool test) override;
  void SetHandshakeFlags(bool hideChannel, bool hasPrologue) override {
    HideChannel = hideChannel;
    HasPrologue = hasPrologue;
  }
  void gameUpdate(const std::string& url) override;
  void SDKInit() override;
  // Points the platform hooks of SysDelegate at this bridge, in start-up's order.
  void BindSysDelegate() override;
  bool InAudit() const override { return _binaudit; }
  void SetDeviceUniqueIdentifier(std::string id) override { deviceUniqueIdentifier = std::move(id); }

  // Review-mode flag of the update window; false unless set.
  static bool bInAudit() { return instance() && instance()->_binaudit; }
  bool IsTest() const override { return isTest; }

  bool HideChannel = false;
  bool HasPrologue = true;
  bool isPlatformSubmit = false;
  bool isTest = false;
  bool _binaudit = false;
  std::string channel, subChannel, platform, zonetag, googleParamInfo;
  // The engine's device identifier (Udid's fall-back).
  std::string deviceUniqueIdentifier;

 private:
  // The host's answer as text; nothing when the host has no such class or method answers null.
  std::optional<std::string> AskText(const std::string& method, const plat::ValueArray& args = {});
  void Call(const std::string& method, const plat::ValueArray& args = {});
  ConfigLookup config_;
};
