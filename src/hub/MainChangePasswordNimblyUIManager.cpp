/*
 * Lets the player change the password: the three inputs are read and checked, turned into digests,
 * and sent by NimblyDoChange, whose reply is answered with a message box. The plain texts and
 * digests are wiped from the local strings on the way, so the order of steps in
 * OnConfirmNimblyClick matters. NimblyInitOther has to find the inputs first; a missing one reads
 * as empty and is refused by Check.
 */
#include "hub/MainChangePasswordNimblyUIManager.h"

#include <memory>
#include <string>
#include <utility>

#include "core/SysDelegate.h"
#include "core/Utf16.h"
#include "hub/HubWindowHelpers.h"
#include "net/HttpBehaviour.h"
#include "net/HttpText.h"
#include "net/NimblyHttpWrapper.h"
#include "net/PasswordSettings.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/WidgetLists.h"
#include "records/AccountServices.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"
#include "ui/NimblyShadow.h"

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

std::string ValueOf(const plat::LiveRef<plat::ui::InputField>& in) {
  plat::ui::InputField* f = in.get();
  return f ? f->value() : std::string();
}

void Empty(const plat::LiveRef<plat::ui::InputField>& in) {
  if (plat::ui::InputField* f = in.get()) f->SetValue(std::string());
}

using hub_detail::ListsOf;

using hub_detail::BindShadow;

}  // namespace

void MainChangePasswordNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  if (plat::ui::WidgetLists* lists = ListsOf(sceneObject())) {
    oldPassword = lists->At<plat::ui::InputField>("inputs", 0);
    newPassword = lists->At<plat::ui::InputField>("inputs", 1);
    repassword = lists->At<plat::ui::InputField>("inputs", 2);
  }
}

// There is nothing to load, so the opening finishes at once. onFinished is called without a test
// and must be set.
void MainChangePasswordNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) { onFinished(); }

void MainChangePasswordNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &MainChangePasswordNimblyUIManager::OnCancelNimblyClick);
}

void MainChangePasswordNimblyUIManager::OnCancelNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

void MainChangePasswordNimblyUIManager::OncloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

std::string MainChangePasswordNimblyUIManager::Check(const std::string& oldPwd, const std::string& newPwd,
                                                     const std::string& again) {
  // Returns the text key of the first rule broken, or an empty string when the input is accepted.
  // The order decides the message: a new password of valid length that contains a space and also
  // differs from its repetition is refused for the space.
  if (oldPwd.empty()) return "NullSecret";
  if (newPwd.empty()) return "NullNewSecret";
  // The length is counted in UTF-16 units, not bytes: "é" counts as one, and a character outside
  // the basic plane as two. Both limits are themselves allowed, and a password that is too long
  // gets the same key as one that is too short.
  const int32_t n = Utf16Length(newPwd);
  if (n < kMinLength || n > kMaxLength) return "ShortSecret";
  if (newPwd.find(' ') != std::string::npos) return "changepassword_no_blank";
  if (newPwd != again) return "NotMacthPassword";
  return std::string();
}

std::string MainChangePasswordNimblyUIManager::NimblyMd5Pwd(const std::string& originPwd) {
  return net::PasswordDigest(originPwd);
}

void MainChangePasswordNimblyUIManager::Refuse(const std::string& key) {
  NimblyShowWarning(SysDelegate::Localised("error"), SysDelegate::Localised(key), SysDelegate::Localised("sure"),
                    nullptr, false);
}

void MainChangePasswordNimblyUIManager::OnConfirmNimblyClick(plat::SceneObject*) {
  std::string oldPwd = ValueOf(oldPassword);
  std::string newPwd = ValueOf(newPassword);
  std::string again = ValueOf(repassword);
  const std::string refusal = Check(oldPwd, newPwd, again);
  if (!refusal.empty()) {
    // The local copies are wiped on this way out too. The input fields keep their text, so the
    // player can correct it.
    Wipe(oldPwd);
    Wipe(newPwd);
    Wipe(again);
    return Refuse(refusal);
  }
  std::string oldDigest = NimblyMd5Pwd(oldPwd);
  std::string newDigest = NimblyMd5Pwd(newPwd);
  // The plain texts are no longer needed once the digests exist, so they are wiped before the
  // request is made.
  Wipe(oldPwd);
  Wipe(newPwd);
  Wipe(again);
  // An empty digest means nothing is sent, but the wiping and the emptying of the fields below
  // still take place.
  if (!oldDigest.empty() && !newDigest.empty()) {
    NimblyHttpWrapper* h = Holder();
    const std::string player = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->playerId : std::string();
    NimblyDoChange(player, oldDigest, newDigest);
  }
  // The digests may be wiped only after NimblyDoChange has returned, as it takes them by reference
  // and encodes them into the request.
  Wipe(oldDigest);
  Wipe(newDigest);
  Empty(oldPassword);
  Empty(newPassword);
  Empty(repassword);
}

void MainChangePasswordNimblyUIManager::NimblyDoChange(const std::string& usrName, const std::string& oldPwdStr,
                                                       const std::string& newPwdStr) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  auto req = std::make_shared<NimblyChangePasswordReq>();
  req->userName = usrName;
  // The characters of the digest string are encoded as they stand, without being parsed first.
  req->oldPassword = HttpBehaviour::ToBase64Bytes(plat::Bytes(oldPwdStr.begin(), oldPwdStr.end()));
  req->changePassword = HttpBehaviour::ToBase64Bytes(plat::Bytes(newPwdStr.begin(), newPwdStr.end()));
  plat::LiveRef<MainChangePasswordNimblyUIManager> self(this);
  h->NimblyHttpRequest<NimblyChangePasswordReq, NimblyChangePasswordResp>(
      "repassword", std::move(req),
      [self](std::shared_ptr<NimblyChangePasswordResp> resp) {
        MainChangePasswordNimblyUIManager* w = self.get();
        if (!w) return;
        // A missing reply is treated like a refused change and shows the failure text, which
        // leaves the window open for another try.
        if (resp && resp->success) {
          w->NimblyShowWarning(
              SysDelegate::Localised("Hint"), SysDelegate::Localised("changepassword_success"),
              SysDelegate::Localised("sure"),
              [self] {
                // The return of two windows waits for the player to confirm the message, so the
                // window is tested again at that point.
                if (MainChangePasswordNimblyUIManager* win = self.get())
                  win->NimblyReturnBack(win->sceneObject(), 2, nullptr);
              },
              false);
        } else {
          w->NimblyShowWarning(SysDelegate::Localised("error"), SysDelegate::Localised("changepassword_fail"),
                               SysDelegate::Localised("sure"), nullptr, false);
        }
      },
      nullptr);
}

const UIHandlers& MainChangePasswordNimblyUIManager::Handlers() const {
  using M = MainChangePasswordNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .NIMBLY_ON(M, OnCancelNimblyClick)
                                      .NIMBLY_ON(M, OncloseBtnNimblyClick)
                                      .NIMBLY_ON(M, OnConfirmNimblyClick);
  return table;
}
