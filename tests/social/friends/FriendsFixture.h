#pragma once
// The friend windows on the client's real start-up: the main window after its main sync against the
// sample server, the chat logged in to the loopback chat bus with the sample chat service, then a
// friend window opened from the main window through the window stack. The sample server answers
// the friend commands and the block list with the main sync (FriendsContent, ChatWindowContent),
// "CheckFriends" (the arena and gift module) and "FriendDetail" (the legion module).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ArenaGiftContent.h"
#include "ChatBus.h"
#include "ChatService.h"
#include "ChatWindowContent.h"
#include "FriendsContent.h"
#include "HubFixture.h"
#include "LegionContent.h"
#include "platform/proto/Record.h"
#include "resources/ResourceManager.h"
#include "social/chat/ChatManager.h"
#include "social/chat/NimblyChatWindow.h"
#include "core/SysDelegate.h"
#include "ui/NimblyListBase.h"

namespace friends_test {

class FriendsTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    if (HasFatalFailure()) return;
    std::string why;
    ASSERT_TRUE(bus.Start(&why)) << why;
    service.Install();
    sample::ArenaGiftContent::Register(game);  // "CheckFriends"
    legion.Register(game);                     // "FriendDetail"
  }
  void TearDown() override {
    for (const auto& h : holds_) h->store(false);
    if (plat::Engine::Exists()) plat::Engine::Current().DestroyAll();  // the chat connections close first
    bus.Stop();
    HubTest::TearDown();
  }

  // Boots with the chat pointed at the bus, shows the main window and waits for the chat's start.
  bool Start() {
    if (!Boot()) return false;
    ResourceManager* rm = ResourceManager::instance();
    if (!rm) return false;
    ResourceManager::ConfigDict config = rm->LoadConfig();
    config["chatHost"] = plat::Value(bus.host());
    config["chatPort"] = plat::Value(static_cast<int32_t>(bus.port()));
    rm->configDict = config;
    if (!ShowMain()) return false;
    return Wall([] { return NimblyChatWindow::instance() && NimblyChatWindow::instance()->SmallShown(); });
  }
  // Frames in simulated time, with a little wall time between them for the server's and the bus's
  // threads; false once the wall bound has passed.
  bool Wall(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Settle();
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  }
  // Holds the command's replies on the server until the flag given back is cleared (the fixture
  // clears it at the end); meanwhile use FramesUntil, as the exchange stays under way.
  std::shared_ptr<std::atomic<bool>> Hold(const std::string& command) {
    auto held = std::make_shared<std::atomic<bool>>(true);
    holds_.push_back(held);
    auto original = game.Replace(command, nullptr);
    game.Replace(command, [held, original](const sample::GameServer::Command& cmd) {
      while (held->load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return original(cmd);
    });
    return held;
  }
  // Plain frames with a little wall time between them, until pred holds (at most 30 s).
  bool FramesUntil(const std::function<bool()>& pred) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pred()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Settled frames until no request is out and the window stack is still.
  void Calm() {
    Wall([this] { return Settled() && Holder() && !Holder()->isRequiring; });
  }

  // Replaces the main window with a window of the stack and waits until it is current and idle.
  template <class W>
  W* Open(const char* window) {
    Ctrl()->TransTo(nullptr, window, std::nullopt, true, nullptr);
    EXPECT_TRUE(Wall([&] { return Current() == window && Settled(); })) << Current();
    return Window<W>();
  }
  template <class W>
  W* Window() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<W>() : nullptr;
  }
  void Click(const std::string& path) {
    Step(4);  // past the click guard of the last tap
    ASSERT_NE(ui->Click("root/" + Current() + "/" + path), nullptr) << path;
  }
  // A click on a row's widget (the rows' objects are the list's, in the order shown).
  void ClickIn(plat::SceneObject* row, const std::string& child) {
    ASSERT_NE(row, nullptr);
    plat::SceneObject* target = row->Find(child);
    ASSERT_NE(target, nullptr) << child;
    auto at = ui->ScreenCentreOf(target);
    ASSERT_TRUE(at.has_value()) << child;
    Step(4);
    ASSERT_NE(ui->ClickAt(*at), nullptr) << child;
  }
  // The requests a command carried so far, decoded.
  template <class Req>
  std::vector<std::shared_ptr<Req>> Requests(const std::string& command) {
    std::vector<std::shared_ptr<Req>> out;
    for (const auto& seen : game.CommandsNamed(command)) out.push_back(plat::proto::Decode<Req>(seen.plaintext));
    return out;
  }
  Client::Library::ChatManager* Chat() const { return Client::Library::ChatManager::instance(); }
  std::string Localised(const std::string& key) const { return SysDelegate::Localised(key); }
  // Steps until a toast shows and gives its text.
  std::string AwaitToast() {
    Wall([this] { return !Toast().empty(); });
    return Toast();
  }

  sample::ChatBus bus;
  sample::ChatService service{bus};
  sample::LegionContent legion;

 private:
  std::vector<std::shared_ptr<std::atomic<bool>>> holds_;
};

}  // namespace friends_test
