#pragma once
// The platform hooks of SysDelegate that every platform bridge answers the same way: each hook
// asks the bridge while it lives and answers empty (or false, or does nothing) once it is
// destroyed. The boot chain binds them once, when it sets the bridge up (InitManager::InitSDK).
#include <string>

#include "core/SysDelegate.h"
#include "platform/engine/Object.h"

template <class Bridge>
void BindBridgeHooks(Bridge* bridge) {
  plat::LiveRef<Bridge> self(bridge);
  auto text = [self](std::string (Bridge::*get)()) {
    return [self, get]() { return self ? (self.get()->*get)() : std::string(); };
  };
  SysDelegate::calcSign = [self](const std::string& s, const std::string& z, const std::string& k) {
    return self ? self->calcSign(s, z, k) : std::string();
  };
  SysDelegate::channel = text(&Bridge::Channel);
  SysDelegate::subChannel = text(&Bridge::SubChannel);
  SysDelegate::platform = text(&Bridge::Platform);
  SysDelegate::idfa = text(&Bridge::idfa);
  SysDelegate::androidid = text(&Bridge::androidid);
  SysDelegate::imei = [self]() { return self ? self->imei() : std::string(); };
  SysDelegate::zoneTag = [self]() { return self ? self->zoneTag() : std::string(); };
  SysDelegate::googleParam = text(&Bridge::googleParam);
  SysDelegate::allowBackUpdate = [self]() { return self && self->allowBackUpdate(); };
  SysDelegate::showAuditWindow = [self]() { return self && self->IsPlatformSubmit(); };
  SysDelegate::udid = text(&Bridge::Udid);
  // The update check's hand-off to the store.
  SysDelegate::DownFromAppStore = [self](const std::string& url) {
    if (self) self->gameUpdate(url);
  };
}
