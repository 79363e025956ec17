#pragma once
// The small components on a unit's model that windows reuse to show models: the bound material
// (MatBinder), the flat shadow (PlaneShadow), a weapon on a hand pivot with its hit box
// (WeaponBinder) and the table of the battle's special effects (SpecialFX). Nothing is drawn: the
// materials, shadows and weapons are state the tests and the battle read. The hit receivers and
// the effect components are in HitListener.h, FlyBinder.h, FXConnector.h, BuffFxPlayer.h,
// LookAtMainCamera.h, DestroyOnDisable.h, DelayEffectInChildren.h and NimblyDecoratedCache.h.
#include "battle/MatBinder.h"
#include "battle/PlaneShadow.h"
#include "battle/SpecialFX.h"
#include "battle/WeaponBinder.h"
