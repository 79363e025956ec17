#pragma once
// What the windows that show other players share: their summaries fetched with "FriendDetail",
// kept per player id for the window's life and never fetched again, and the detail window opened
// with one of them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Object.h"
#include "records/BattleStarts.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"
#include "ui/UIManager.h"

namespace social {

using PlayerPtr = std::shared_ptr<NimblyPlayerBaseInfo>;

// One command through the request queue (busy indicator and retry dialog on), no error callback:
// a failed command calls nothing back.
template <class Req, class Resp, class F>
void Send(const char* command, std::shared_ptr<Req> req, F onReply) {
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyHttpRequest<Req, Resp>(command, std::move(req), std::move(onReply), nullptr);
}
// The request naming one player.
std::shared_ptr<NimblySingleReq> Single(const std::string& id);

class PlayerDetailBook {
 public:
  static constexpr const char* kDetailWindow = "ui_win_playerdetail";

  std::map<std::string, PlayerPtr> players;

  // Gives the summary of id to then: at once when kept, else once "FriendDetail" has answered (the
  // reply is kept first). Nothing runs when the window W is gone by then; W holds the book as
  // `details`.
  template <class W>
  static void With(W* window, const std::string& id, std::function<void(W*, const PlayerPtr&)> then) {
    if (!window) return;
    if (auto it = window->details.players.find(id); it != window->details.players.end() && it->second)
      return then(window, it->second);
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h) return;
    plat::LiveRef<W> self(window);
    h->NimblyHttpRequest<NimblySingleReq, NimblyPlayerBaseInfo>(
        "FriendDetail", Single(id),
        [self, id, then = std::move(then)](std::shared_ptr<NimblyPlayerBaseInfo> info) {
          W* w = self.get();
          if (!w || !info) return;
          w->details.players[id] = info;
          then(w, info);
        },
        nullptr);
  }

  // The player's details over the window, the other windows hidden (before the 3D view); once the
  // detail window is open the window's own object is made inactive.
  template <class W>
  static void ShowDetail(W* window, const std::string& id) {
    With<W>(window, id, [](W* w, const PlayerPtr& info) {
      plat::LiveRef<W> self(w);
      w->NimblyShowWindowWithOthersHide(w->sceneObject(), kDetailWindow, plat::ValueArray{plat::Value(info)}, true,
                                        [self] {
                                          if (W* again = self.get()) again->sceneObject()->SetActive(false);
                                        });
    });
  }
};

// A floating hint with the usual times.
void Toast(const std::string& text);
// The localised text of a key.
std::string Text(const std::string& key);

}  // namespace social
