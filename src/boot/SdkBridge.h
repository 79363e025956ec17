#pragma once
// What start-up asks of the platform bridge on the scene object "sdk": the configuration
// fallbacks and the zone tag, the registry hooks, the host's set-up after extraction, the
// handshake's flags and the store hand-off. The boot stand-in (BootSdkBridge) and the login
// subsystem's bridge (GenSDKHelper) both implement it; start-up reaches whichever sits on "sdk".
#include <functional>
#include <optional>
#include <string>

class SdkBridge {
 public:
  static constexpr const char* kObjectName = "sdk";
  using ConfigLookup = std::function<std::optional<std::string>(const std::string& key)>;

  virtual ~SdkBridge() = default;
  // Reads "channel" (default "os"), "subchannel", "platform" (default "os") from the
  // configuration and asks the host for the zone tag.
  virtual void InitInfo(const ConfigLookup& config) = 0;
  // Keeps the configuration for later reads.
  virtual void setConfig(ConfigLookup config) = 0;
  // Points the platform hooks of SysDelegate at the bridge.
  virtual void BindSysDelegate() = 0;
  // The host's set-up, after the packaged archives are extracted.
  virtual void SDKInit() = 0;
  // The handshake's flags, in this order: the test flag (told to the host), hide-channel, prologue.
  virtual void setMode(bool isTest) = 0;
  virtual void SetHandshakeFlags(bool hideChannel, bool hasPrologue) = 0;
  virtual bool IsTest() const = 0;
  virtual std::string zoneTag() const = 0;
  virtual std::string Platform() = 0;
  // Asks the host to open the store address.
  virtual void gameUpdate(const std::string& url) = 0;
  // Review mode of the update window.
  virtual bool InAudit() const = 0;
  // The engine's device identifier, the fallback of the host's "Udid".
  virtual void SetDeviceUniqueIdentifier(std::string id) = 0;

  // The bridge on the first active object "sdk" of the current engine; null when there is none.
  static SdkBridge* Find();
};
