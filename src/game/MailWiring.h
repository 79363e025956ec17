#pragma once
// The part of the start-up wiring for the mailbox: the classes of the mail list window and the
// mail detail popup.
namespace game {

void WireMail();

}  // namespace game
