// The transport's reply reading (status byte, decipher, decode) fed arbitrary replies through the
// whole exchange path with an in-process exchange: every reply must end as exactly one outcome
// reaching the one callback (outside the scene "Game", where no dialog takes it), with an error
// text or a record but never both, and the typed queue released once.
//
// Input: byte 0 picks the reply type, decipherment, the script path and whether the rest is the
// platform's error text instead of the body; the rest is the body (or the text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/SysDelegate.h"
#include "net/AbstractWWWAdapter.h"
#include "net/HttpBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Session.h"

namespace {

class FuzzWWW : public AbstractWWWAdapter {
 public:
  void Dispose() override {}
  bool isDone() const override { return true; }
  float progress() const override { return 1; }
  const plat::Bytes& bytes() const override { return body; }
  std::optional<std::string> error() const override { return err; }
  plat::Bytes body;
  std::optional<std::string> err;
};

struct World {
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    http = plat::SceneObject::Create("boot")->AddComponent<HttpBehaviour>();
    http->symKey = plat::Bytes(16, 0x5A);
    SysDelegate::HitHttpTag = [this] { ++released; };
    SysDelegate::wwwPost = [this](const std::string&, const plat::Bytes&, const SysDelegate::HeaderList&) {
      return next;
    };
  }
  plat::Engine engine;
  HttpBehaviour* http = nullptr;
  std::shared_ptr<FuzzWWW> next;
  int released = 0;
};

World& TheWorld() {
  static World* w = new World();
  return *w;
}

template <class T>
void Check(World& w, bool lua, bool dr) {
  int calls = 0;
  bool consistent = true;
  OnServerResponse<T> cb = [&](const std::optional<std::string>& err, std::shared_ptr<T> reply) {
    ++calls;
    if (err.has_value() == (reply != nullptr)) consistent = false;
    if (err && err->empty()) consistent = false;
  };
  if (lua)
    w.http->RequestForLua<T>("fuzz", plat::Bytes{1, 2, 3}, cb, {.dr = dr, .showLoading = false, .includeOther = false});
  else
    w.http->Request<LoginRequestEncode, T>("fuzz", std::make_shared<LoginRequestEncode>(), cb,
                                           {.dr = dr, .showLoading = false, .includeOther = false});
  w.engine.driver().Step();
  w.engine.driver().Step();
  if (calls != 1 || !consistent || w.released != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = TheWorld();
  const uint8_t mode = data[0];
  auto www = std::make_shared<FuzzWWW>();
  if (mode & 0x10)
    www->err = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  else
    www->body.assign(data + 1, data + size);
  w.next = www;
  w.released = 0;
  w.http->bRetrying = false;
  const bool dr = (mode & 0x04) != 0;
  const bool lua = (mode & 0x08) != 0;
  switch (mode & 0x03) {
    case 0: Check<ConnectServer>(w, lua, dr); break;
    case 1: Check<UserLoginResponse>(w, lua, dr); break;
    case 2: Check<LoginResponse>(w, lua, dr); break;
    default: Check<LuaResp>(w, lua, dr); break;
  }
  w.next = nullptr;
  return 0;
}
