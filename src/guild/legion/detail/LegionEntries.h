#pragma once
// The legion boss and legion war entries, which the legion window and the activities window both
// offer: the gate, the command and the window the reply opens.
#include <memory>

#include "platform/engine/SceneObject.h"
#include "records/Legion.h"

class UIManager;

namespace legion_steps {

inline constexpr const char* kBossWindow = "ui_win_legionboss";
inline constexpr const char* kWarWindow = "ui_win_legionWar";

// Below the server's unlockLegionBossLevel the floating "legionboss_leveltoolow" with that level and
// nothing sent; else "InitLegionBoss", and on its reply "ui_win_legionboss" over the window with the
// others hidden and the before-3D flag, with [the reply, legion, standing].
void EnterBoss(UIManager* window, const std::shared_ptr<NimblyLegionInfo>& legion,
               const std::shared_ptr<NimblySelfInfo>& self);
// Without the battle right the floating "lockedLegionFunc" and nothing sent; else "InitLegionWar"
// for the legion, and on its reply "ui_win_legionWar" on top, from the pressed object (the window
// without one), with [legion, standing, the reply].
void EnterWar(UIManager* window, plat::SceneObject* sender, const std::shared_ptr<NimblyLegionInfo>& legion,
              const std::shared_ptr<NimblySelfInfo>& self);

}  // namespace legion_steps
