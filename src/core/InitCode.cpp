/*
 * Creates the helper on its own object during SetUp.
 */
#include "core/InitCode.h"

#include "core/CodeHelper.h"
#include "platform/engine/SceneObject.h"

void InitCode::SetUp() { plat::SceneObject::Create("codeHelper")->AddComponent<CodeHelper>(); }
