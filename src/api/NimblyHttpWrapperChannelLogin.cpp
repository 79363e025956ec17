// The channel logins: each edition's sign-in token goes to its own login-server command, directly
// through the transport (outside the queue, without retry), and the zone list and player id come
// back to the caller unmerged. A failure is shown with its code; onError runs once the player
// confirms. The records carry tokens and user ids: nothing here logs them.
#include <optional>
#include <string>
#include <utility>

#include "api/Catalogue.h"
#include "platform/engine/Log.h"
#include "records/Login.h"
#include "records/Session.h"

namespace {

// Sends one login record to the login server and sorts the outcome into three exits. An error from
// the transport and a reply without a record both end in NimblyShowError, which is given onError;
// a record goes to onFinished. The channel methods below only choose a command and a record type,
// which the template deduces from req. As the transport call takes a single handler, that handler
// has to own both callbacks.
template <class TReq>
void ChannelLogin(NimblyHttpWrapper& w, const char* command, std::shared_ptr<TReq> req,
                  NimblyHttpWrapper::OnFinished<UserLoginResponse> onFinished, NimblyHttpWrapper::OnError onError) {
  // Tested before the move below, so a null record never reaches the transport. The caller hears
  // of it at once through onError, without an error window.
  if (!req) {
    plat::EngineLog::Error(std::string(command) + ": no login record; nothing sent");
    return api::Call(onError);
  }
  api::Direct<UserLoginResponse>(
      w, command, std::move(req), api::kNoRetry,
      [onFinished = std::move(onFinished), onError = std::move(onError)](
          NimblyHttpWrapper& self, const std::optional<std::string>& err, const std::shared_ptr<UserLoginResponse>& resp) {
        // The error is tested first, so the record is looked at only when the transport reported
        // none.
        if (err) return self.NimblyShowError(*err, onError, false);
        // No error but also no record counts as a failure. The numeric code is turned into text,
        // because the error display takes a string, as in the branch above.
        if (!resp) return self.NimblyShowError(std::to_string(HttpBehaviour::kEmptyReply), onError, false);
        api::Call(onFinished, resp);
      });
}

}  // namespace

void NimblyHttpWrapper::NimblyTolvarLogin(std::shared_ptr<NimblyTolvarLoginRequest> req,
                                          OnFinished<UserLoginResponse> onFinished, OnError onError) {
  ChannelLogin(*this, login_commands::kTolvarLogin, std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyPimloLogin(std::shared_ptr<NimblyPIMLOLoginReq> req,
                                         OnFinished<UserLoginResponse> onFinished, OnError onError) {
  ChannelLogin(*this, login_commands::kPimloLogin, std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyZephLogin(std::shared_ptr<NimblyGameZephLoginReq> req,
                                        OnFinished<UserLoginResponse> onFinished, OnError onError) {
  ChannelLogin(*this, login_commands::kZephLogin, std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyQuilloLogin(std::shared_ptr<NimblyQuilloLoginRequest> req,
                                          OnFinished<UserLoginResponse> onFinished, OnError onError) {
  ChannelLogin(*this, login_commands::kQuilloLogin, std::move(req), std::move(onFinished), std::move(onError));
}

// Uses the Quillo record type, as the Hextor and Brask logins below do. Only the command constant
// tells these four apart, and the compiler would not catch a mix-up.
void NimblyHttpWrapper::NimblyMervoLogin(std::shared_ptr<NimblyQuilloLoginRequest> req,
                                         OnFinished<UserLoginResponse> onFinished, OnError onError) {
  ChannelLogin(*this, login_commands::kMervoLogin, std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyHextorLogin(std::shared_ptr<NimblyQuilloLoginRequest> req,
                                          OnFinished<UserLoginResponse> onFinished, OnError onError) {
  ChannelLogin(*this, login_commands::kHextorLogin, std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyBraskLogin(std::shared_ptr<NimblyQuilloLoginRequest> req,
                                         OnFinished<UserLoginResponse> onFinished, OnError onError) {
  ChannelLogin(*this, login_commands::kBraskLogin, std::move(req), std::move(onFinished), std::move(onError));
}
