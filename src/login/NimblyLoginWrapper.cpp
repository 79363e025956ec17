/*
 * Builds the login-flow requests and hands them to the transport with the caller's callback.
 * Registration and the zone choices pass through Send, which adds the shared options and turns a
 * missing transport or command into a network failure. Account login calls the transport's own
 * Login instead. No state is kept here; the transport and the host bridge are looked up on each
 * call.
 */
#include "login/NimblyLoginWrapper.h"

#include "login/GenSDKHelper.h"

namespace {

// Login-server commands: their replies come without the game server's envelope.
const RequestOptions kLoginFlow{.er = true, .dr = true, .showLoading = true, .retry = true, .includeOther = false};

// Without a transport, or without a command to send, the callback hears a network failure.
template <class T>
void Fail(const OnServerResponse<T>& callback) {
  // The failure code travels as decimal text, as the callback takes its error as a string, and the
  // reply is null. Callbacks must therefore look at the error before touching the reply. An empty
  // callback is allowed.
  if (callback) callback(std::to_string(HttpBehaviour::kNetworkFailure), nullptr);
}

template <class TReq, class TResp>
void Send(const std::string& command, std::shared_ptr<TReq> request, OnServerResponse<TResp> callback) {
  auto* http = HttpBehaviour::instance();
  // Checked before anything is moved, so the callback is still whole when Fail needs it. In this
  // case the callback runs at once, before Send returns.
  if (!http || command.empty()) return Fail(callback);
  http->Request<TReq, TResp>(command, std::move(request), std::move(callback), kLoginFlow);
}

std::shared_ptr<NimblyLoginZoneRequest> ZoneRequest(const std::string& zone) {
  auto req = std::make_shared<NimblyLoginZoneRequest>();
  req->zone = zone;
  return req;
}

}  // namespace

void NimblyLoginWrapper::NimblyLogin(const std::string& usr, const std::string& pwd,
                                     OnServerResponse<UserLoginResponse> callback) {
  auto* http = HttpBehaviour::instance();
  // This path bypasses Send, so it needs its own transport check, and the shared options above do
  // not apply to it.
  if (!http) return Fail(callback);
  http->Login(usr, pwd, std::move(callback));
}

// Builds the request without sending it, so its contents can be examined without a transport.
std::shared_ptr<RegisterRequest> NimblyLoginWrapper::NimblyRegisterRequest(const std::string& usr,
                                                                           const std::string& pwd) {
  auto req = std::make_shared<RegisterRequest>();
  req->account = usr;
  // The characters of pwd are taken as raw bytes and encoded; the caller must already have turned
  // the password into its digest, as no hashing happens here.
  req->pwd = HttpBehaviour::ToBase64Bytes(plat::Bytes(pwd.begin(), pwd.end()));
  // Without a bridge these four fields keep their defaults and the registration is still sent. The
  // imei field carries the bridge's idfa value.
  if (auto* sdk = GenSDKHelper::instance()) {
    req->channel = sdk->Channel();
    req->udid = sdk->Udid();
    req->imei = sdk->idfa();
    req->androidid = sdk->androidid();
  }
  return req;
}

void NimblyLoginWrapper::NimblyRegister(const std::string& usr, const std::string& pwd,
                                        OnServerResponse<UserLoginResponse> callback) {
  Send<RegisterRequest, UserLoginResponse>(login_commands::kRegister, NimblyRegisterRequest(usr, pwd),
                                           std::move(callback));
}

void NimblyLoginWrapper::NimblyChooseGenZone(const std::string& zone,
                                             OnServerResponse<NimblyLoginZoneResponse> callback) {
  auto* sdk = GenSDKHelper::instance();
  // The command comes from the bridge at call time. Without a bridge it is empty text, which Send
  // answers with a network failure, so the caller needs no check of its own.
  Send<NimblyLoginZoneRequest, NimblyLoginZoneResponse>(sdk ? sdk->chooseZoneUrl() : std::string(),
                                                        ZoneRequest(zone), std::move(callback));
}

void NimblyLoginWrapper::NimblyChooseZone(const std::string& zone, OnServerResponse<NimblyLoginZoneResponse> callback) {
  // Differs from the other two zone choices only in its command; request and reply types are the
  // same.
  Send<NimblyLoginZoneRequest, NimblyLoginZoneResponse>(login_commands::kChooseZone, ZoneRequest(zone),
                                                        std::move(callback));
}

void NimblyLoginWrapper::NimblyChooseHextorZone(const std::string& zone,
                                                OnServerResponse<NimblyLoginZoneResponse> callback) {
  Send<NimblyLoginZoneRequest, NimblyLoginZoneResponse>(login_commands::kChooseHextorZone, ZoneRequest(zone),
                                                        std::move(callback));
}
