#pragma once
// The "go" of a task row: takes the player to the window where a feature's task is done. The
// feature key (a task's type, such as "pve" or "tongtianta") is first tested against the player's
// level, the campaign progress and the running activities; an open feature's window and its
// parameters come from the table "target_task". The legion keys go to the legion instead.
#include <optional>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

class TaskGoToHelper {
 public:
  static constexpr const char* kTable = "target_task";

  // obj: the calling window's object; needChange: open with the stack cleared whatever the row says.
  static void NimblyGoToMethed(plat::SceneObject* obj, const std::string& type, bool needChange);
  // Whether the feature of that key is open to the player (keys compared exactly; unknown keys are open).
  static bool NimblyCheckLevelGuanQiaId(const std::string& type);

  // One window parameter of a row, by its type cell: "0" or empty passes the text, "1" an integer;
  // nothing for an empty cell, another type, or an integer cell that is no integer (logged).
  static std::optional<plat::Value> Parameter(const std::string& type, const std::string& text);
};
