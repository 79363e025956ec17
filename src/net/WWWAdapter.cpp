#include "net/WWWAdapter.h"

#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"

namespace Client::Library {

namespace {

// The engine's HTTP client. libcurl's own whole-exchange limit is switched off: the transport
// abandons (and cancels) an exchange at its own time-out, so that time-out is always the one that
// fires; connecting still gives up after libcurl's default of five minutes.
struct HttpService {
  explicit HttpService(plat::Engine& engine) : client(Options()) { client.AttachTo(engine.driver()); }
  ~HttpService() { client.Detach(); }
  static plat::net::HttpClient::Options Options() {
    plat::net::HttpClient::Options o;
    o.totalTimeoutSeconds = 0;
    o.connectTimeoutSeconds = 0;
    return o;
  }
  plat::net::HttpClient client;
};

}  // namespace

WWWAdapter::WWWAdapter(std::shared_ptr<plat::net::HttpExchange> exchange) : x_(std::move(exchange)) {}

plat::net::HttpClient& WWWAdapter::Client() { return plat::Engine::Current().Service<HttpService>().client; }

std::shared_ptr<AbstractWWWAdapter> WWWAdapter::WWWPost(const std::string& url, const plat::Bytes& bytes,
                                                        const SysDelegate::HeaderList& headers) {
  plat::net::Headers list;
  list.reserve(headers.size());
  for (const auto& [name, value] : headers) list.push_back({name, value});
  auto x = Client().Post(url, bytes, list);
  if (!x) return nullptr;
  return std::make_shared<WWWAdapter>(std::move(x));
}

std::shared_ptr<AbstractWWWAdapter> WWWAdapter::WWWGet(const std::string& url) {
  auto x = Client().Get(url);
  if (!x) return nullptr;
  return std::make_shared<WWWAdapter>(std::move(x));
}

void WWWAdapter::Install() {
  SysDelegate::wwwPost = &WWWAdapter::WWWPost;
  SysDelegate::wwwGet = &WWWAdapter::WWWGet;
}

void WWWAdapter::Dispose() { x_->Dispose(); }
bool WWWAdapter::isDone() const { return x_->isDone(); }
float WWWAdapter::progress() const { return x_->progress(); }
const plat::Bytes& WWWAdapter::bytes() const { return x_->bytes(); }
std::optional<std::string> WWWAdapter::error() const { return x_->error(); }
int WWWAdapter::statusCode() const { return x_->statusCode(); }

}  // namespace Client::Library
