/*
 * Looks the view service up in the current engine at each call.
 */
#include "ui/ScriptView.h"

#include "platform/engine/Engine.h"

UiScriptViews& UiScriptViews::Current() { return plat::Engine::Current().Service<UiScriptViews>(); }
