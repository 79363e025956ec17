#pragma once
// The dialogs a battle shows that wait for the player: a story dialogue (each tap on the screen
// shows its next line) and a rule dialog (its confirm button). The headless player's visits tap
// through them before and during a battle.
#include <string>

namespace plat {
class SceneObject;
}

namespace battle_dialogs {

struct Waiting {
  plat::SceneObject* target = nullptr;  // what to tap; null when no dialog waits
  bool story = false;                   // the story dialogue (else a rule dialog)
  std::string title;                    // the rule dialog's title
};

// The dialog waiting for the player now, if any.
Waiting Find();

}  // namespace battle_dialogs
