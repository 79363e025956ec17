#include "login/bindNimblyUIManager.h"

#include "core/LocalPlayerData.h"
#include "core/LocalPrefs.h"
#include "core/SysDelegate.h"
#include "login/NimblyAccountValidator.h"
#include "login/NimblyEncode.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/PasswordSettings.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyWordFilter.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"

namespace {

// A login-flow command: straight through the transport, no envelope.
const RequestOptions kBindFlow{.er = true, .dr = true, .showLoading = true, .retry = true, .includeOther = false};

std::string Value(const plat::LiveRef<plat::ui::InputField>& f) { return f ? f->value() : std::string(); }

}  // namespace

void bindNimblyUIManager::NimblyInitOther() {
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) {
    rAccount = lists->At<plat::ui::InputField>("inputs", 0);
    rPassword = lists->At<plat::ui::InputField>("inputs", 1);
    repassword = lists->At<plat::ui::InputField>("inputs", 2);
  }
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
}

void bindNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without a number the binding closes this window alone.
  level = 1;
  if (pars && !pars->empty() && (*pars)[0].IsNumber()) level = static_cast<int32_t>((*pars)[0].ToInt64(1));
  UIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

void bindNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<bindNimblyUIManager> self(this);
  if (NimblyShadow* shadow = NimblyShadow::instance())
    shadow->BindBackgroundClickAction([self](plat::SceneObject* sender) {
      if (self) self->OnCloseBtnNimblyClick(sender);
    });
}

void bindNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void bindNimblyUIManager::OnCancelNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

std::string bindNimblyUIManager::NimblyMd5Pwd(const std::string& password) { return net::PasswordDigest(password); }

std::string bindNimblyUIManager::NimblyEncode(const std::string& text) { return ::NimblyEncode(text); }

std::shared_ptr<NimblyBindUserReq> bindNimblyUIManager::NimblyBindRequest(const std::string& account,
                                                                          const std::string& password) {
  auto req = std::make_shared<NimblyBindUserReq>();
  req->user = account;
  const std::string digest = NimblyMd5Pwd(password);
  req->pwd = HttpBehaviour::ToBase64Bytes(plat::Bytes(digest.begin(), digest.end()));
  return req;
}

void bindNimblyUIManager::OnBindNimblyClick(plat::SceneObject*) {
  const std::string account = Value(rAccount);
  const std::string password = Value(rPassword);
  const std::string again = Value(repassword);
  // The registration's checks, in its order; the fields keep their text.
  auto refusal = NimblyAccountValidator::CheckRegister(account, password, again, [](std::string_view name) {
    return NimblyWordFilter::IsValid(std::string(name));
  });
  if (refusal) {
    NimblyShowWarning(SysDelegate::Localised(refusal->title), SysDelegate::Localised(refusal->key),
                      SysDelegate::Localised("sure"), nullptr, false);
    return;
  }
  HttpBehaviour* http = HttpBehaviour::instance();
  const std::string digest = NimblyMd5Pwd(password);
  if (!http) return NimblyAfterBind(account, digest, std::to_string(HttpBehaviour::kNetworkFailure), nullptr);
  plat::LiveRef<bindNimblyUIManager> self(this);
  http->Request<NimblyBindUserReq, NimblyBindUserResp>(
      login_commands::kBindUser, NimblyBindRequest(account, password),
      [self, account, digest](const std::optional<std::string>& err, std::shared_ptr<NimblyBindUserResp> reply) {
        if (self) self->NimblyAfterBind(account, digest, err, std::move(reply));
      },
      kBindFlow);
}

void bindNimblyUIManager::NimblyAfterBind(const std::string& account, const std::string& digest,
                                          const std::optional<std::string>& error,
                                          std::shared_ptr<NimblyBindUserResp> reply) {
  if ((error && !error->empty()) || !reply) {
    Toast(HttpBehaviour::ParseError(error && !error->empty() ? *error : std::to_string(HttpBehaviour::kBadReply)));
    return;
  }
  if (reply->status != 0) {
    Toast("bindStatus_" + std::to_string(reply->status));
    return;
  }
  if (NimblyHttpWrapper* holder = NimblyHttpWrapper::instance()) holder->SetNimblyIsAnonLogin(false);
  // Remembered for the user, outside any zone: the zone scope is left for the two writes.
  const std::string zone = LocalPlayerData::CurrentZoneName();
  LocalPlayerData::SetCurrentZoneName(std::string());
  NimblyRemember("Account", account);
  NimblyRemember("Password", digest);
  LocalPlayerData::SetCurrentZoneName(zone);
  // The device login is over: the next start logs in with the bound account.
  LocalPrefs::SetBool("IsAnonLogin", false);
  LocalPlayerData::SaveToDisk();
  Toast("bindStatus_0");
  NimblyReturnBack(sceneObject(), level, nullptr);
}

void bindNimblyUIManager::Toast(const std::string& key) {
  if (NimblyFloatView* toast = NimblyFloatView::instance())
    toast->NimblyShow(SysDelegate::Localised(key));
  else plat::EngineLog::Warning("account binding: no float view for " + key);
}

const UIHandlers& bindNimblyUIManager::Handlers() const {
  using W = bindNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCancelNimblyClick)
                                      .NIMBLY_ON(W, OnBindNimblyClick);
  return table;
}
