#pragma once
// The transport and the session holder next to the window stack, against the sample server on a
// loopback port with the sample player's content served and a session opened, for the overlays
// that poll the server. Its exchange log shows what was sent.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "SampleServer.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "records/MainSync.h"
#include "records/Session.h"

class OverlayServer {
 public:
  // Starts the server, makes the transport and the holder, and opens a session.
  void Start() {
    server_ = std::make_unique<sample::SampleServer>();
    game_ = std::make_unique<sample::GameServer>(*server_);
    content.Register(*game_);
    ASSERT_TRUE(server_->Start());
    auto* boot = plat::SceneObject::Create("boot");
    http = boot->AddComponent<HttpBehaviour>();
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    SysDelegate::HitHttpTag = [] {
      if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) w->SetReqTag();
    };
    SysDelegate::showLoadCollider = [] {};
    SysDelegate::hideLoadCollider = [] {};
    SysDelegate::hideLoadAll = [] {};
    SysDelegate::showLoading = [] {};
    SysDelegate::hideLoading = [] {};
    saveTimeOut_ = HttpBehaviour::TIME_OUT_SEC;
    HttpBehaviour::TIME_OUT_SEC = 600;
    Client::Library::WWWAdapter::Install();
    http->serverURL = server_->Url("/vornkServer/");
    http->deviceUniqueIdentifier = "overlay-device";
    bool connected = false;
    http->ConnectServer([&](const std::optional<std::string>&, std::shared_ptr<::ConnectServer>) { connected = true; },
                        false);
    ASSERT_TRUE(StepUntil([&] { return connected; }));
    ASSERT_TRUE(http->IsServerConnect());
  }
  // Runs the main sync, after which the player counts as in the game.
  void EnterGame() {
    bool done = false;
    holder->NimblyLoadMain([&](std::shared_ptr<NimblyMainPBResponse>) { done = true; }, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    ASSERT_TRUE(holder->isEnteredGame);
  }
  void Stop() {
    if (server_) server_->Stop();
    HttpBehaviour::TIME_OUT_SEC = saveTimeOut_;
    NimblyHttpWrapper::ResetInstance();
    HttpBehaviour::ResetInstance();
  }
  ~OverlayServer() { Stop(); }

  size_t Sent(const std::string& command) const { return game_->CommandsNamed(command).size(); }
  sample::GameServer& game() { return *game_; }

  // Waits (by wall time, within 20 s) until every exchange on the wire has its reply.
  static void Settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Client::Library::WWWAdapter::Client().transfersUnderWay() > 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Steps frames with `step` until pred holds, at most maxFrames of them, each once the wire has
  // settled: the frames counted are the client's own waits, whatever the machine's speed.
  static bool SettledStepUntil(const std::function<bool()>& pred, int maxFrames, const std::function<void()>& step) {
    for (int i = 0; i < maxFrames && !pred(); ++i) {
      Settle();
      step();
    }
    return pred();
  }
  // Steps frames, pausing a little between them, until pred holds or 20 s of wall time passed.
  static bool StepUntil(const std::function<bool()>& pred) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred() && std::chrono::steady_clock::now() < until) {
      plat::Engine::Current().driver().Run(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }

  sample::MainSyncContent content;
  HttpBehaviour* http = nullptr;
  NimblyHttpWrapper* holder = nullptr;

 private:
  std::unique_ptr<sample::SampleServer> server_;
  std::unique_ptr<sample::GameServer> game_;
  float saveTimeOut_ = 0;
};
