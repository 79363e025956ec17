#pragma once
// The steps the legion's dialogs and panels share: the player's own id, the localised texts, the
// one-button warning and the two-button confirmation they answer with, the typed request they send
// their commands through, and the declaration's length as the limits count it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "net/NimblyHttpWrapper.h"
#include "records/Envelope.h"

namespace legion_steps {

// The signed-in player's id; empty before the session holder has a player.
std::string OwnPlayerId();
// The text of a localisation key in the current language.
std::string L(const std::string& key);
// The warning titled "tip" with the text of the key and the button "sure"; onSure runs when it is
// confirmed or closed.
void Warn(const std::string& key, std::function<void()> onSure = nullptr);
// The confirmation titled "tip" with the text of the key formatted with the name ({0}, its markup
// escaped) and the buttons "cancel" and "sure"; onSure runs on "sure".
void Confirm(const std::string& key, const std::string& name, std::function<void()> onSure);
// A declaration's length in characters as the game counts them (UTF-16 code units).
int32_t DeclarationLength(const std::string& text);
// The declaration as it is sent: every forbidden word masked.
std::string Filtered(const std::string& text);

// Sends a command through the typed request queue with its usual options (one at a time, the busy
// indicator, retried on transport failure, enciphered both ways) and no error callback; onReply
// gets the reply (null when the envelope carried none). Nothing is sent without a session holder.
template <class TReq, class TResp>
void Send(const std::string& command, std::shared_ptr<TReq> req, std::function<void(std::shared_ptr<TResp>)> onReply) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyHttpRequest<TReq, TResp>(command, std::move(req), std::move(onReply), nullptr);
}

}  // namespace legion_steps
