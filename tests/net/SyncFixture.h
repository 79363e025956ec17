#pragma once
// The session holder on its scene object "httpWrapper", the transport on libcurl against the
// sample server on a loopback port, the sample player's main sync served, and a session opened.
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "SampleServer.h"
#include "support/TransportFixture.h"
#include "net/NimblyHttpWrapper.h"
#include "net/WWWAdapter.h"
#include "records/MainSync.h"
#include "records/Session.h"

namespace sync_test {

class SyncTest : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    auto* obj = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName);
    wrapper = obj->AddComponent<NimblyHttpWrapper>();
    SysDelegate::HitHttpTag = [this] {
      ++httpTags;
      if (NimblyHttpWrapper* w = NimblyHttpWrapper::instance()) w->SetReqTag();
    };
    SysDelegate::showLoadCollider = [] {};
    SysDelegate::hideLoadCollider = [] {};
    SysDelegate::hideLoadAll = [] {};
  }
  void TearDown() override {
    if (server_) server_->Stop();
    NimblyHttpWrapper::ResetInstance();
    TransportTest::TearDown();
  }

  // Starts the sample server and opens a session with it.
  void Connect() {
    server_ = std::make_unique<sample::SampleServer>();
    game_ = std::make_unique<sample::GameServer>(*server_);
    content.Register(*game_);
    ASSERT_TRUE(server_->Start());
    Client::Library::WWWAdapter::Install();
    http->serverURL = server_->Url("/vornkServer/");
    http->deviceUniqueIdentifier = "sync-device";
    HttpBehaviour::TIME_OUT_SEC = 600;
    http->ConnectServer(Record<ConnectServer>(), false);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.back().err, std::nullopt);
    ASSERT_TRUE(http->IsServerConnect());
  }
  sample::GameServer& game() { return *game_; }
  size_t MainSyncsSeen() { return game_->CommandsNamed("syncMainInfo").size(); }

  // Runs the main sync through the catalogue's entry and waits for its answer.
  std::shared_ptr<NimblyMainPBResponse> LoadMain() {
    std::shared_ptr<NimblyMainPBResponse> answer;
    bool failed = false;
    wrapper->NimblyLoadMain([&](std::shared_ptr<NimblyMainPBResponse> a) { answer = std::move(a); },
                            [&] { failed = true; });
    StepUntil([&] { return answer || failed; });
    return answer;
  }

  NimblyHttpWrapper* wrapper = nullptr;
  sample::MainSyncContent content;

 private:
  std::unique_ptr<sample::SampleServer> server_;
  std::unique_ptr<sample::GameServer> game_;
};

}  // namespace sync_test
