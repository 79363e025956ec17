/*
 * Composes the sample server and starts it in a fixed order. Content and account are registered
 * before the server listens; the zones and the update come last, because they carry an address
 * that is settled by the start. A failing step returns false with its reason.
 */
#include "MainRoadServer.h"

#include <utility>

namespace sample {

namespace {

SampleServer::Options ServerOptions(const MainRoadServer::Options& o) {
  SampleServer::Options s;
  s.port = o.port;
  s.fileRoot = o.fileRoot;
  return s;
}

}  // namespace

// options_ is declared before server_ and so is filled first. ServerOptions has to read the
// member, as the parameter has been moved from by then.
MainRoadServer::MainRoadServer(Options options) : options_(std::move(options)), server_(ServerOptions(options_)) {}

bool MainRoadServer::Start(std::string* why) {
  std::string bad;
  if (!options_.updateDir.empty() && options_.fileRoot.empty()) {
    if (why) *why = "an update needs a file root";
    return false;
  }
  AllContent::Options content;
  content.battleFile = options_.battleFile;
  content.battleDir = options_.battleDir;
  content.developer = options_.developer;
  if (!content_.Register(game_, content, &bad)) {
    if (why) *why = bad;
    return false;
  }
  if (!options_.accountFile.empty()) {
    auto account = LoginService::Load(options_.accountFile, &bad);
    if (!account) {
      if (why) *why = bad;
      return false;
    }
    content_.logins.AddAccount(game_, *account);
  }
  if (!server_.Start(&bad)) {
    if (why) *why = bad;
    return false;
  }
  if (options_.chatPort >= 0) {
    ChatBus::Options bus;
    bus.port = options_.chatPort;
    chatBus_ = std::make_unique<ChatBus>(bus);
    if (!chatBus_->Start(&bad)) {
      // The server is already listening here, so it is stopped before the failure is reported.
      server_.Stop();
      chatBus_.reset();
      if (why) *why = "the chat bus cannot start: " + bad;
      return false;
    }
    chatService_ = std::make_unique<ChatService>(*chatBus_);
    chatService_->Install();
  }
  // After the start: the zones' game server, and the configuration a changed update carries,
  // name this server's address (and the chat bus's).
  content_.logins.RegisterZones(game_, server_.Url("/vornkServer/"));
  if (!options_.updateDir.empty()) {
    update_.packedDir = options_.packedDir;
    // The address and the chat entries are set before Load, which takes only the folders.
    update_.loginUrl = server_.BaseUrl() + "/vornkServer/";
    update_.timeoutSeconds = options_.timeoutSeconds;
    if (chatBus_) {
      update_.textConfig["chatHost"] = chatBus_->host();
      update_.numberConfig["chatPort"] = chatBus_->port();
    }
    if (!update_.Load(options_.updateDir, options_.fileRoot, &bad)) {
      server_.Stop();
      if (why) *why = bad;
      return false;
    }
    update_.Install(game_, server_);
  }
  return true;
}

void MainRoadServer::Stop() {
  server_.Stop();
  // the bus goes before the service it calls
  if (chatBus_) chatBus_->Stop();
  chatService_.reset();
  chatBus_.reset();
}

}  // namespace sample
