/*
 * Forwards each enabling of the component to a replaceable delegate.
 */
#include "battle/SceneSoldierAni.h"

#include "core/CoreDelegate.h"

void SceneSoldierAni::OnEnable() { CoreDelegate::playSceneSoldierAni(sceneObject(), ssList); }
