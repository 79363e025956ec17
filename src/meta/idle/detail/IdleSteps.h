#pragma once
// The idle windows' commands: the session's typed request queue, enciphered both ways, with the
// busy indicator and the retry dialog, and no error callback (a failed command calls nothing
// back; the request path shows its error).
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "records/Envelope.h"

namespace idle_detail {

inline constexpr const char* kEnterCommand = "enterGuanQia";
inline constexpr const char* kLevelUpCommand = "updateWuJiangLevel";
inline constexpr const char* kDebugCommand = "guanQiaDebugData";
inline constexpr const char* kFightEndCommand = "fightEnd";

// False, sending nothing, without a session holder or a request. onFailed (may be empty) runs once
// when the request ends without its reply having run (after the request path showed its error).
template <class TReq, class TResp>
bool Send(const char* command, std::shared_ptr<TReq> req, std::function<void(std::shared_ptr<TResp>)> onReply,
          std::function<void()> onFailed = nullptr) {
  NimblyHttpWrapper* h = timed_detail::Holder();
  if (!h || !req) return false;
  auto answered = std::make_shared<bool>(false);
  h->NimblyHttpRequest<TReq, TResp>(
      command, std::move(req),
      [answered, onReply = std::move(onReply)](std::shared_ptr<TResp> reply) {
        *answered = true;
        if (onReply) onReply(std::move(reply));
      },
      nullptr, RequestOptions{},
      [answered, onFailed = std::move(onFailed)] {
        if (!*answered && onFailed) onFailed();
      });
  return true;
}

}  // namespace idle_detail
