#pragma once
// Components that the developers attach by hand in development scenes to try out engine
// behaviour and the battle generator. No scene or operation of the game creates them; each logs
// what it sees to the engine's log. RegisterDevTestComponents makes them addable by name.
#include "battle/TestCollider.h"
#include "battle/TestCorePlay.h"
#include "battle/TestDestroy1.h"
#include "battle/TestDestroy2.h"
#include "battle/TestLM.h"
#include "battle/TestQuaternion.h"
#include "battle/TestRand.h"
#include "battle/TestTasks.h"
#include "battle/test.h"
#include "battle/testTimeScale.h"

// Registers the components above with the engine's type registry under their class names.
void RegisterDevTestComponents();
