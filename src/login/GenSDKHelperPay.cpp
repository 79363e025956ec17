// Payment routing of the host bridge: the route by the server's PayType (2, 1, 4, 3, else the
// host's payment) unless every purchase goes to the host, the order requests of the web and
// transaction-number routes, the result hand-back and the names under which orders are checked.
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "login/NimblyHunterer.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "records/MainSync.h"
#include "records/Orders.h"
#include "ui/UIController.h"

namespace {

// The price text as a float; 0 when it is no number.
float PriceOf(const std::string& money) {
  float v = 0;
  auto r = std::from_chars(money.data(), money.data() + money.size(), v);
  return r.ec == std::errc() ? v : 0.0f;
}

// The order requests: enciphered both ways, the busy indicator and the retry dialog on; the reply is
// the plain record (no envelope of side data).
constexpr RequestOptions kOrderRequest{.includeOther = false};

}  // namespace

int32_t GenSDKHelper::Route() const {
  if (flags.isPlatformSubmit) return 0;
  for (int32_t r : {2, 1, 4, 3})
    if (flags.PayType == r) return r;
  return 0;
}

std::string GenSDKHelper::checkOrderUrl() {
  switch (Route()) {
    case 1: return "checkAibeiOrder";
    case 2: return "checkSelfPayOrder";
    case 3: return "checkBFBOrder";
    case 4: return "checkUnionOrder";
    default: return AskText("checkOrderUrl").value_or(std::string());
  }
}

void GenSDKHelper::TakeSubmitBack(SubmitBack& back) {
  if (back) onSubmitback = std::move(back);
}

bool GenSDKHelper::RefuseWhileInSubmit(const Purchase& p) {
  if (!isInSubmit) return false;
  plat::EngineLog::Warning("gensdkhelper: a purchase is in flight; the new one is refused");
  if (p.submitback) p.submitback(kFailedResult);
  return true;
}

void GenSDKHelper::ShowOrderFailure() {
  if (SysDelegate::showWarning)
    SysDelegate::showWarning(SysDelegate::Localised("error"), SysDelegate::Localised("doordererror"), SysDelegate::Localised("sure"), nullptr, false);
  else plat::EngineLog::Error("gensdkhelper: the order failed, and there is no warning to show it");
}

void GenSDKHelper::EndWebSubmit() {
  isInSubmit = false;
  isInWebSubmit = false;
  // No result text exists here: the order check asks the server, with no receipt of ours.
  if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance())
    if (holder->startCheckOrderLoop) holder->startCheckOrderLoop();
}

bool GenSDKHelper::OpenPaymentPage(const std::string& url) {
  plat::LiveRef<GenSDKHelper> self(this);
  return NimblyHunterer::OpenURL(url, [self] {
    if (self) self->EndWebSubmit();
  });
}

// ---- routing ----

void GenSDKHelper::submit(const std::string& serverid, const std::string& serverName, const std::string& player,
                          const std::string& playerName, int32_t level, int32_t vipLevel, const std::string& order,
                          const std::string& pid, const std::string& pName, const std::string& pData,
                          const std::string& money, const std::string& point, SubmitBack submitback) {
  submit(Purchase{serverid, serverName, player, playerName, level, vipLevel, order, pid, pName, pData, money, point,
                  std::move(submitback)});
}

void GenSDKHelper::submit(Purchase p) {
  if (RefuseWhileInSubmit(p)) return;
  switch (Route()) {
    case 2: return doSelfWebSubmit(std::move(p));
    case 1: return doABWebSubmit(std::move(p));
    case 4: return doBFMSubmit(std::move(p));
    case 3: {
      UIController* ui = UIController::instance();
      if (!ui) {
        plat::EngineLog::Error("gensdkhelper: no window stack for the pay-way window");
        return;
      }
      plat::ValueArray pars{plat::Value(p.serverid), plat::Value(p.serverName), plat::Value(p.playerId),
                            plat::Value(p.playerName), plat::Value(p.level), plat::Value(p.vipLevel),
                            plat::Value(p.order), plat::Value(p.pid), plat::Value(p.pName), plat::Value(p.pData),
                            plat::Value(p.money), plat::Value(p.point)};
      pars.push_back(p.submitback ? plat::Value(std::make_shared<BoxedSubmitBack>(p.submitback)) : plat::Value());
      ui->ShowWindow(ui->CurrentWindowObject(), "ui_win_PayWay", std::move(pars), true, nullptr);
      return;
    }
    default: return doPlatformSubmit(std::move(p));
  }
}

void GenSDKHelper::submit(const std::string& serverid, const std::string& serverName, const std::string& player,
                          const std::string& playerName, int32_t level, int32_t vipLevel) {
  if (isInSubmit) {
    plat::EngineLog::Warning("gensdkhelper: a purchase is in flight; the payment page is not opened");
    return;
  }
  isInSubmit = true;
  plat::ValueArray a = Prefix(serverid, serverName, player, playerName);
  a.insert(a.end(), {plat::Value(level), plat::Value(vipLevel), IpValue()});
  CallHost("pay3rd", a);
}

void GenSDKHelper::doPlatformSubmit(Purchase p) {
  isInSubmit = true;
  TakeSubmitBack(p.submitback);
  if (isStandIOSSubmit() || submitShowLoading())
    if (SysDelegate::showLoading) SysDelegate::showLoading();
  plat::ValueArray a = Prefix(p.serverid, p.serverName, p.playerId, p.playerName);
  a.insert(a.end(), {plat::Value(p.level), plat::Value(p.vipLevel), plat::Value(p.order), plat::Value(p.pid),
                     plat::Value(p.pName), plat::Value(p.pData), plat::Value(p.money), plat::Value(p.point),
                     IpValue()});
  CallHost("pay", a);
}

std::string GenSDKHelper::UrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool GenSDKHelper::IsWebAddress(const std::string& url) {
  const std::string lower = plat::ToLowerAscii(url);
  size_t start = 0;
  if (lower.rfind("http://", 0) == 0) start = 7;
  else if (lower.rfind("https://", 0) == 0) start = 8;
  else return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '\\') return false;
  size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // No user information: "http://trusted@evil" names the host after the "@".
  if (authority.find('@') != std::string::npos) return false;
  std::string host = authority.substr(0, authority.rfind(':') == std::string::npos || authority.front() == '['
                                             ? std::string::npos
                                             : authority.rfind(':'));
  return !host.empty();
}

std::string GenSDKHelper::SelfWebOrderAddress(const Purchase& p) {
  std::string url = AskText("selfWebOrderUrl").value_or(std::string()) + "?";
  const std::pair<const char*, std::string> keys[] = {{"cmd", "createOrder"},
                                                      {"productId", p.pid},
                                                      {"serverId", p.serverid},
                                                      {"playerId", p.playerId},
                                                      {"appId", AskText("selfAppId").value_or(std::string())}};
  for (const auto& [k, v] : keys) url += std::string(k) + "=" + UrlEncode(v) + "&";
  while (!url.empty() && url.back() == '&') url.pop_back();
  return url;
}

void GenSDKHelper::doSelfWebSubmit(Purchase p) {
  TakeSubmitBack(p.submitback);
  const std::string url = SelfWebOrderAddress(p);
  isInSubmit = true;
  isInWebSubmit = true;
  if (!OpenPaymentPage(url)) {
    isInSubmit = false;
    isInWebSubmit = false;
    ShowOrderFailure();
  }
}

void GenSDKHelper::doABWebSubmit(Purchase p) {
  TakeSubmitBack(p.submitback);
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return ShowOrderFailure();
  auto req = std::make_shared<ABOrderReq>();
  req->pid = p.pid;
  req->order = p.order;
  plat::LiveRef<GenSDKHelper> self(this);
  http->Request<ABOrderReq, ABOrderResp>(
      doABOrderUrl(), req, [self](const std::optional<std::string>& err, std::shared_ptr<ABOrderResp> resp) {
        GenSDKHelper* me = self.get();
        if (!me) return;
        if (err || !resp || !resp->success) return me->ShowOrderFailure();
        me->isInSubmit = true;
        me->isInWebSubmit = true;
        if (!me->OpenPaymentPage(resp->url)) {
          me->isInSubmit = false;
          me->isInWebSubmit = false;
          me->ShowOrderFailure();
        }
      }, kOrderRequest);
}

void GenSDKHelper::doBFBSubmit(const std::string& payType, Purchase p) {
  if (RefuseWhileInSubmit(p)) return;
  TakeSubmitBack(p.submitback);
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return ShowOrderFailure();
  auto req = std::make_shared<BFBOrderReq>();
  req->order = p.order;
  req->pid = p.pid;
  req->payType = payType;
  req->deviceID = "1";
  req->desp = p.pData;
  plat::LiveRef<GenSDKHelper> self(this);
  http->Request<BFBOrderReq, BFBOrderResp>(
      doBFBOrderUrl, req, [self](const std::optional<std::string>& err, std::shared_ptr<BFBOrderResp> resp) {
        GenSDKHelper* me = self.get();
        if (!me) return;
        if (err || !resp || resp->success != "0") return me->ShowOrderFailure();
        me->isInSubmit = true;
        me->isInWebSubmit = true;
        if (!me->OpenPaymentPage(resp->url)) {
          me->isInSubmit = false;
          me->isInWebSubmit = false;
          me->ShowOrderFailure();
        }
      }, kOrderRequest);
}

void GenSDKHelper::doBFMSubmit(Purchase p) {
  TakeSubmitBack(p.submitback);
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return ShowOrderFailure();
  auto req = std::make_shared<checkUnionPayTNReq>();
  req->productId = p.pid;
  req->orderId = p.order;
  req->orderDesc = p.pData;
  plat::LiveRef<GenSDKHelper> self(this);
  http->Request<checkUnionPayTNReq, checkUnionPayTNResp>(
      doBFMOrderUrl, req,
      [self, p](const std::optional<std::string>& err, std::shared_ptr<checkUnionPayTNResp> resp) mutable {
        GenSDKHelper* me = self.get();
        if (!me) return;
        if (err || !resp || !resp->success) return me->ShowOrderFailure();
        me->isInSubmit = true;
        me->isInWebSubmit = true;
        p.pid = resp->tn;
        p.submitback = nullptr;  // already taken
        me->doPlatformSubmit(std::move(p));
      }, kOrderRequest);
}

void GenSDKHelper::doWCSubmit(Purchase p) {
  // This build has no order address for the route: refused before anything is posted.
  if (std::string_view(doWCOrderUrl).empty()) {
    plat::EngineLog::Warning("gensdkhelper: no order address for this route; nothing is posted");
    ShowOrderFailure();
    if (p.submitback) p.submitback(kFailedResult);
    return;
  }
  TakeSubmitBack(p.submitback);
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return ShowOrderFailure();
  auto req = std::make_shared<WCOrderReq>();
  req->pid = p.pid;
  req->sid = p.serverid;
  req->cid = Channel();
  req->uid = p.playerId;
  req->pn = p.pName;
  req->pr = PriceOf(p.money);
  plat::LiveRef<GenSDKHelper> self(this);
  http->Request<WCOrderReq, WCOrderResp>(
      doWCOrderUrl, req, [self](const std::optional<std::string>& err, std::shared_ptr<WCOrderResp> resp) {
        GenSDKHelper* me = self.get();
        if (!me) return;
        if (err || !resp || resp->retcode != 0) return me->ShowOrderFailure();
        me->isInSubmit = true;
      }, kOrderRequest);
}

void GenSDKHelper::doAPSubmit(Purchase p) {
  // This build has no order address for the route: refused before anything is posted.
  if (std::string_view(doAPOrderUrl).empty()) {
    plat::EngineLog::Warning("gensdkhelper: no order address for this route; nothing is posted");
    ShowOrderFailure();
    if (p.submitback) p.submitback(kFailedResult);
    return;
  }
  TakeSubmitBack(p.submitback);
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return;
  auto req = std::make_shared<APOrderReq>();
  req->pid = p.pid;
  req->pName = p.pName;
  req->desp = p.pData;
  req->order = p.order;
  http->Request<APOrderReq, APOrderResp>(doAPOrderUrl, req,
                                         [](const std::optional<std::string>&, std::shared_ptr<APOrderResp>) {},
                                         kOrderRequest);
}

// ---- results ----

void GenSDKHelper::doSubmitSuccess(const std::string& msg) {
  Debuger::Log("gensdkhelper: doSubmitSuccess(<redacted>)");
  const bool standard = isStandIOSSubmit();
  if (standard && SysDelegate::hideLoading) SysDelegate::hideLoading();
  if (standard && Route() == 0) {
    if (!msg.empty() && onSubmitback) {
      SubmitBack back = onSubmitback;
      back(msg);
    }
    isInSubmit = false;
    return;
  }
  if (submitShowLoading() && SysDelegate::hideLoading) SysDelegate::hideLoading();
  if (onSubmitback && msg != kFailedResult) {
    SubmitBack back = onSubmitback;
    back(msg);
  }
  isInSubmit = false;
}

void GenSDKHelper::OnApplicationFocus(bool) {
  if (Route() != 0 && isInSubmit) EndWebSubmit();
}

void GenSDKHelper::OnMicrosoftCheck(const std::string& orderInfo) {
  if (!isMicrosoftPay) return;
  isMicrosoftPay = false;
  isInSubmit = false;
  if (SysDelegate::hideLoading) SysDelegate::hideLoading();
  if (onSubmitback) {
    SubmitBack back = onSubmitback;
    back(orderInfo);
  }
}

void GenSDKHelper::SetIosPayItemInfo(const std::vector<std::shared_ptr<SubmitTypeInfo>>& infoList) {
  iosPayItemInfo.clear();
  for (const auto& info : infoList)
    if (info) iosPayItemInfo.emplace(info->oldId, info->newId);  // the first entry of an old id stays
}
