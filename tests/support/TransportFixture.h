#pragma once
// The transport on a boot object with the event bus, every SysDelegate slot it calls filled with
// a recorder, and (for frame-exact tests) an in-process fake exchange in place of HTTP.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "net/AbstractWWWAdapter.h"
#include "net/HttpBehaviour.h"
#include "platform/crypto/Xxtea.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"
#include "records/Session.h"
#include "support/EngineFixture.h"

namespace transport_test {

// An exchange the test finishes by hand.
class FakeWWW : public AbstractWWWAdapter {
 public:
  void Dispose() override { ++disposed; }
  bool isDone() const override { return done; }
  float progress() const override { return done ? 1.0f : 0.0f; }
  const plat::Bytes& bytes() const override { return body; }
  std::optional<std::string> error() const override { return err; }

  void Reply(plat::Bytes b) {
    body = std::move(b);
    done = true;
  }
  void Fail(std::string text) {
    err = std::move(text);
    done = true;
  }
  bool done = false;
  plat::Bytes body;
  std::optional<std::string> err;
  int disposed = 0;
};

// One call of the wwwPost hook.
struct Posted {
  std::string url;
  plat::Bytes body;
  SysDelegate::HeaderList headers;
  std::shared_ptr<FakeWWW> www;
  std::string Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
      if (n == name) return v;
    return "<absent>";
  }
  bool Has(const std::string& name) const { return Header(name) != "<absent>"; }
};

// A dialog shown through showWarning.
struct Dialog {
  std::string title, content, button;
  SysDelegate::Action onSure;
};

// One callback of an exchange.
struct Answer {
  std::optional<std::string> err;
  std::shared_ptr<plat::proto::Record> reply;
};

class TransportTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saveTimeOut_ = HttpBehaviour::TIME_OUT_SEC;
    plat::Paths::SetPersistentDataPath(prefsDir_.path());
    plat::PrefStore::ResetDefault();
    SysDelegate::Reset();
    auto* boot = plat::SceneObject::Create("boot");
    bus = boot->AddComponent<MsgCenter>();
    boot->KeepAcrossScenes();
    http = boot->AddComponent<HttpBehaviour>();
    http->serverURL = "http://game.test/vornkServer/";
    SysDelegate::getLocalStr = [](const std::string& key) { return "L(" + key + ")"; };
    SysDelegate::showLoading = [this] { ++loadingShown; };
    SysDelegate::hideLoading = [this] { ++loadingHidden; };
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content,
                                      const std::string& button, SysDelegate::Action onSure, bool) {
      dialogs.push_back(Dialog{title, content, button, std::move(onSure)});
    };
    SysDelegate::HitHttpTag = [this] { ++httpTags; };
    bus->Subscribe(SysMsgDef::Notify_SessionExpired,
                   MsgAction::Named(this, "sessionLost", [this](const plat::Value&) { ++sessionLost; }));
  }
  void TearDown() override {
    SysDelegate::Reset();
    HttpBehaviour::TIME_OUT_SEC = saveTimeOut_;
    HttpBehaviour::ResetInstance();
    EngineTest::TearDown();
    plat::PrefStore::ResetDefault();
    plat::Paths::Reset();
  }

  // Routes wwwPost to fake exchanges (none when `give` is false: the hook answers null).
  void UseFakeNet(bool give = true) {
    SysDelegate::wwwPost = [this, give](const std::string& url, const plat::Bytes& body,
                                        const SysDelegate::HeaderList& headers) -> std::shared_ptr<AbstractWWWAdapter> {
      auto www = give ? std::make_shared<FakeWWW>() : nullptr;
      posts.push_back(Posted{url, body, headers, www});
      return www;
    };
  }
  // Loads a scene (by the end of one frame).
  void EnterScene(const std::string& name) {
    scene().Load(name);
    Step();
  }
  // A callback that records into answers.
  template <class T>
  OnServerResponse<T> Record() {
    return [this](const std::optional<std::string>& e, std::shared_ptr<T> r) { answers.push_back(Answer{e, r}); };
  }
  // The fixture's plain request: not enciphered either way, no "IncludeOther", the loading
  // indicator and the retry dialog on.
  static constexpr RequestOptions kPlain{.er = false, .dr = false, .includeOther = false};
  // Sends a typed request with the given options and the session key as both keys.
  template <class TReq = LoginRequestEncode, class TResp = ConnectServer>
  void Send(std::shared_ptr<TReq> req, const RequestOptions& options = kPlain,
            const std::string& url = "syncMainInfo") {
    http->Request<TReq, TResp>(url, std::move(req), Record<TResp>(), options);
  }
  void SendDefault(bool retry = true, const std::string& url = "syncMainInfo") {
    Send(std::make_shared<LoginRequestEncode>(), {.er = false, .dr = false, .retry = retry, .includeOther = false},
         url);
  }
  // Steps frames, pausing a little between them, until pred holds or 20 s of wall time passed.
  bool StepUntil(const std::function<bool()>& pred) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }

  // Steps frames while this much wall time passes, for what must not reach the server meanwhile.
  void StepForWallTime(std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // A reply: status 0 and the record (enciphered under key when given).
  static plat::Bytes OkReply(const plat::proto::Record& r, const plat::Bytes* key = nullptr) {
    plat::Bytes enc = plat::proto::Encode(r);
    if (key) enc = plat::crypto::XxteaEncrypt(enc, *key);
    enc.insert(enc.begin(), 0);
    return enc;
  }

  MsgCenter* bus = nullptr;
  HttpBehaviour* http = nullptr;
  std::vector<Posted> posts;
  std::vector<Dialog> dialogs;
  std::vector<Answer> answers;
  int loadingShown = 0;
  int loadingHidden = 0;
  int httpTags = 0;
  int sessionLost = 0;

 private:
  float saveTimeOut_ = 0;
  TempDir prefsDir_;
};

}  // namespace transport_test
