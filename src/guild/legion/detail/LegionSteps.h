#pragma once
// The steps the legion's dialogs and panels share: the player's own id, the localised texts, the
// one-button warning, the floating hint and the two-button confirmation they answer with, the typed
// request they send their commands through, and the declaration's length as the limits count it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "guild/legion/NimblyLegionFlagList.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "records/Envelope.h"

namespace legion_steps {

// The signed-in player's id; empty before the session holder has a player.
std::string OwnPlayerId();
// The text of a localisation key in the current language.
std::string L(const std::string& key);
// The warning titled "tip" with the text of the key and the button "sure"; onSure runs when it is
// confirmed or closed.
void Warn(const std::string& key, std::function<void()> onSure = nullptr);
// The same warning with a text already localised.
void WarnText(const std::string& text, std::function<void()> onSure = nullptr);
// The floating hint over the current window with the text (already localised): move time 2 s,
// wait time 0.5 s.
void Float(const std::string& text);
// The confirmation titled "tip" with the text of the key formatted with the name ({0}, its markup
// escaped) and the buttons "cancel" and "sure"; onSure runs on "sure".
void Confirm(const std::string& key, const std::string& name, std::function<void()> onSure);
// The alert titled "BuyTitle" with the text of the key and the buttons "cancel" and "sure"; onSure
// runs on "sure".
void OfferPurchase(const std::string& key, std::function<void()> onSure);
// The gold purchase path: the host's own payment page when payment runs through the host (the zone
// and the player's identity, level and VIP level), else "ui_win_pay" over the current window with
// the others hidden, with [update].
void BuyGold(const plat::Value& update);
// The signed-in player's gold and silver; 0 before the session holder has a player.
int32_t OwnGold();
int64_t OwnSilver();
// The reply's player record copied into the signed-in player's (nothing when it carries none).
void TakePlayerInfo(const std::shared_ptr<NimblyPlayerInfo>& player);
// Tells the main window to fetch the legion again and open what it answers.
void RestartLegion();
// Caches the assets in the group, then runs then (at once when there is no object cache).
void WhenCached(const std::string& group, std::vector<std::string> assets, std::function<void()> then);
// Fills the flag list from its first flag without the slide-in animation, once its row asset is
// cached in the group; done runs first (the window's completion).
void FillFlagsWhenCached(const std::string& group, plat::LiveRef<NimblyLegionFlagList> list,
                         std::vector<NimblyLegionFlagPtr>* flags, plat::LiveRef<plat::Component> owner,
                         std::function<void()> done);
// A declaration's length in characters as the game counts them (UTF-16 code units).
int32_t DeclarationLength(const std::string& text);
// The declaration as it is sent: valid UTF-8 (an ill-formed part becomes U+FFFD), every forbidden
// word masked.
std::string Filtered(const std::string& text);
// The text as valid UTF-8: each ill-formed part becomes U+FFFD.
std::string Sendable(const std::string& text);
// A legion name's weight: every UTF-16 code unit counts 1, a unit above 255 counts 2 (a CJK
// character 2, a character outside the basic plane 4, an ASCII letter 1).
int32_t NameWeight(std::string_view text);

// Sends a command through the typed request queue with its usual options (one at a time, the busy
// indicator, retried on transport failure, enciphered both ways) and no error callback; onReply
// gets the reply (null when the envelope carried none); onError, when given, runs once the common
// error alert of a refused request is confirmed. Nothing is sent without a session holder.
template <class TReq, class TResp>
void Send(const std::string& command, std::shared_ptr<TReq> req, std::function<void(std::shared_ptr<TResp>)> onReply,
          std::function<void()> onError = nullptr) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyHttpRequest<TReq, TResp>(command, std::move(req), std::move(onReply), std::move(onError));
}

}  // namespace legion_steps
