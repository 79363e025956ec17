#pragma once
// The HTTP exchanges of the game over the platform's libcurl client. One client per engine
// (made on first use, polled in the engine's pump slot, dropped with the engine).
#include <memory>
#include <string>

#include "core/SysDelegate.h"
#include "net/AbstractWWWAdapter.h"

namespace plat {
class Engine;
namespace net {
class HttpClient;
class HttpExchange;
}  // namespace net
}  // namespace plat

namespace Client::Library {

class WWWAdapter : public AbstractWWWAdapter {
 public:
  explicit WWWAdapter(std::shared_ptr<plat::net::HttpExchange> exchange);

  // A POST whose raw body is `bytes`, with every header sent in the list's order; sent at once.
  static std::shared_ptr<AbstractWWWAdapter> WWWPost(const std::string& url, const plat::Bytes& bytes,
                                                     const SysDelegate::HeaderList& headers);
  static std::shared_ptr<AbstractWWWAdapter> WWWGet(const std::string& url);
  // Points SysDelegate::wwwPost and wwwGet at the two operations above (the boot chain's step).
  static void Install();
  // The client of the current engine.
  static plat::net::HttpClient& Client();

  void Dispose() override;
  bool isDone() const override;
  float progress() const override;
  const plat::Bytes& bytes() const override;
  std::optional<std::string> error() const override;
  // The reply's HTTP status; 0 when no reply came.
  int statusCode() const;

 private:
  std::shared_ptr<plat::net::HttpExchange> x_;
};

}  // namespace Client::Library
