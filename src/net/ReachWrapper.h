#pragma once
// Three answers about the device's network (internet reachable, Wi-Fi, mobile data), asked of the
// host's reachability helper class each time they are read; nothing is cached. A singleton
// component kept across scene changes; on its first frame it loads the helper class and starts it
// with the probe host.
//
// Before the first frame, or where the host has no such class (this machine without a host), the
// answers are false and the missing class is logged.
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/host/HostBridge.h"

class ReachWrapper : public SingletonBehaviour<ReachWrapper> {
 public:
  static constexpr const char* kHelperClass = "com.Kelpmoor.Reachability.ReachHelper";
  static constexpr const char* kDefaultProbeHost = "www.example.com";

  // The host the helper probes; set it before the first frame.
  std::string probeHost = kDefaultProbeHost;

  void FirstFrame() override;

  bool IsInternetReachable();
  bool IsWiFi();
  bool IsMobile();

 private:
  bool Query(const char* method);
  std::shared_ptr<plat::HostClass> helper_;
};
