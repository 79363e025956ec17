/*
 * Sends the city-defence requests: each public function adds its command name and options, and one
 * shared template hands the request to the session holder and sorts out how it ended.
 */
#include "modes/timed/ShouchengCommands.h"

#include <utility>

#include "net/NimblyHttpWrapper.h"
#include "records/Envelope.h"

namespace shoucheng {

namespace {

// Sends the request; a request that ends without its reply having run calls onFailed once.
template <class TReq, class TResp>
bool Send(NimblyHttpWrapper* holder, const char* command, std::shared_ptr<TReq> req, OnReply<TResp> onReply,
          OnFailed onFailed, const RequestOptions& options) {
  if (!holder || !req) return false;
  // The reply and the end handler are separate closures, so they share this flag on the heap; it
  // outlives this call for as long as either closure does.
  auto answered = std::make_shared<bool>(false);
  holder->NimblyHttpRequest<TReq, TResp>(
      command, std::move(req),
      [answered, onReply = std::move(onReply)](std::shared_ptr<TResp> reply) {
        *answered = true;
        // The flag is already set here, so a null reply still counts as answered: onReply gets the
        // null pointer and onFailed stays silent.
        if (onReply) onReply(std::move(reply));
      },
      nullptr, options,
      [answered, onFailed = std::move(onFailed)] {
        if (!*answered && onFailed) onFailed();
      });
  // True means only that the request was handed over; the outcome comes through the callbacks.
  return true;
}

constexpr RequestOptions kShown{};
constexpr RequestOptions kQuiet{.showLoading = false, .retry = false};

}  // namespace

bool Enter(NimblyHttpWrapper* holder, std::shared_ptr<ShouChengEnterSceneReq> req,
           OnReply<ShouChengEnterSceneRes> onReply, OnFailed onFailed) {
  return Send(holder, kEnterCommand, std::move(req), std::move(onReply), std::move(onFailed), kShown);
}

bool Poll(NimblyHttpWrapper* holder, std::shared_ptr<XiehcengReq> req, OnReply<XiehcengResp> onReply,
          OnFailed onFailed) {
  return Send(holder, kPollCommand, std::move(req), std::move(onReply), std::move(onFailed), kQuiet);
}

bool LevelUp(NimblyHttpWrapper* holder, std::shared_ptr<ShouchengLevelData> req, OnReply<ShouchengPlayerData> onReply,
             OnFailed onFailed) {
  return Send(holder, kLevelUpCommand, std::move(req), std::move(onReply), std::move(onFailed), kShown);
}

bool FightEnd(NimblyHttpWrapper* holder, std::shared_ptr<ShouchengBattleEndReq> req,
              OnReply<ShouchengBattleEndResp> onReply, OnFailed onFailed) {
  return Send(holder, kFightEndCommand, std::move(req), std::move(onReply), std::move(onFailed), kShown);
}

}  // namespace shoucheng
