#pragma once
// The start-up half of the platform bridge on the scene object "sdk": what start-up asks of it (the
// configuration fallbacks and the zone tag, the registry hooks, the host's set-up after extraction,
// the handshake's flags and the store hand-off) and the host's device and channel values and
// request signature. It reaches the Android host through the engine's host bridge (a fake host on
// this machine) by calling static methods of the host class "activity" by name. Getters fall back
// to the configuration (channel, sub-channel, platform) or the engine's device identifier (Udid)
// when the host answers nothing; a null or non-text answer counts as none.
//
// The boot stand-in (BootSdkBridge) is this half alone; the login subsystem's bridge
// (GenSDKHelper) extends it with login, payment and tracking. Start-up reaches whichever sits on
// "sdk".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Value.h"

class SdkBridge {
 public:
  static constexpr const char* kObjectName = "sdk";
  // The host class whose static methods the bridge calls.
  static constexpr const char* kHostClass = "activity";
  using ConfigLookup = std::function<std::optional<std::string>(const std::string& key)>;

  // The server's flags, in one place (the handshake and the main sync set them; tests too).
  struct Flags {
    bool isTest = false;      // IsTest
    bool hasPrologue = true;  // HasPrologue reads it only while isTest is clear
    bool HideChannel = false;
    bool isPlatformSubmit = false;  // every purchase goes to the host's own payment
    int32_t PayType = 0;            // the payment route
    bool _binaudit = false;         // bInAudit
    // HideSubmit: no host answer or server reply sets it, so a running client never hides by it;
    // it stays a flag so that what a review build would hide can be checked.
    bool hideSubmit = false;
  };

  virtual ~SdkBridge() = default;

  // ---- fields ----
  Flags flags;
  std::string channel, subChannel, platform;
  std::string zonetag;
  std::string googleParamInfo;
  // The engine's device identifier (Udid's fall-back).
  std::string deviceUniqueIdentifier;

  // ---- start-up ----
  // Reads "channel" (default "os"), "subchannel", "platform" (default "os") from the
  // configuration and asks the host for the zone tag.
  void InitInfo(const ConfigLookup& config);
  // Keeps the configuration for later reads.
  void setConfig(ConfigLookup config) { config_ = std::move(config); }
  // Points the platform hooks of SysDelegate at the bridge.
  virtual void BindSysDelegate() = 0;
  // The host's set-up, after the packaged archives are extracted.
  void SDKInit() { CallHost("sdkInit"); }
  // The handshake's flags, in this order: the test flag (told to the host), hide-channel, prologue.
  void setMode(bool isTest);
  void SetHandshakeFlags(bool hideChannel, bool hasPrologue) {
    flags.HideChannel = hideChannel;
    flags.hasPrologue = hasPrologue;
  }
  bool IsTest() const { return flags.isTest; }
  // Asks the host to open the store address.
  void gameUpdate(const std::string& url) { CallHost("gameUpdate", {plat::Value(url)}); }
  // Review mode of the update window.
  bool InAudit() const { return flags._binaudit; }
  bool IsPlatformSubmit() const { return flags.isPlatformSubmit; }
  void SetDeviceUniqueIdentifier(std::string id) { deviceUniqueIdentifier = std::move(id); }

  // ---- host values ----
  std::string calcSign(const std::string& session, const std::string& zoneTag, const std::string& key);
  std::string Channel() { return AskText("channel").value_or(channel); }
  std::string SubChannel() { return AskText("subChannel").value_or(subChannel); }
  std::string Platform() { return AskText("platform").value_or(platform); }
  std::string Udid();
  std::string idfa() { return AskText("idfa").value_or(std::string()); }
  std::string androidid() { return AskText("androidid").value_or(std::string()); }
  std::string imei() const { return std::string(); }
  std::string zoneTag() const { return zonetag; }
  std::string googleParam();
  bool allowBackUpdate() const { return true; }

  // The bridge on the first active object "sdk" of the current engine; null when there is none.
  static SdkBridge* Find();

 protected:
  // Calls the host method; null when the host has no such class or the method answers null.
  virtual plat::Value CallHost(const std::string& method, const plat::ValueArray& args = {});
  // The host's answer as text; nothing for a null or non-text answer.
  std::optional<std::string> AskText(const std::string& method, const plat::ValueArray& args = {});

  ConfigLookup config_;
};
