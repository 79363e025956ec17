#pragma once
// The part of the start-up wiring that belongs to the chat bus client: the class ChatManager by
// name (the scene initialisation adds it to "chatManager"), the logout reset's chat step, the
// rename's new nickname and the legion windows' legion change (LegionDelegate::resetLegion), each
// reaching the live ChatManager when it runs.
namespace game {

void WireChat();

}  // namespace game
