#pragma once
// The client's request road on one engine: the transport behaviour and the request holder, with
// the holder tagging each request; both singletons reset when the rig goes.
#include <chrono>
#include <cstdint>
#include <thread>

#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace benchsupport {

struct HttpRig {
  HttpRig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    http = plat::SceneObject::Create("boot")->AddComponent<HttpBehaviour>();
    wrapper = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    SysDelegate::HitHttpTag = [this] { wrapper->SetReqTag(); };
  }
  ~HttpRig() {
    SysDelegate::Reset();
    NimblyHttpWrapper::ResetInstance();
    HttpBehaviour::ResetInstance();
  }
  HttpRig(const HttpRig&) = delete;
  HttpRig& operator=(const HttpRig&) = delete;

  int64_t Frame() { return engine.clock().frameCount(); }
  // One frame, then a short pause so that waiting for the loopback costs little CPU on both sides.
  void Step() {
    engine.driver().Step();
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }

  plat::Engine engine;
  HttpBehaviour* http = nullptr;
  NimblyHttpWrapper* wrapper = nullptr;
};

}  // namespace benchsupport
