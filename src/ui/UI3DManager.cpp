/*
 * Hands its own object to the picker as the 3D root.
 */
#include "ui/UI3DManager.h"

#include "ui/NimblyObjectPicker.h"

void UI3DManager::AfterAwake() { NimblyObjectPicker::Root3D::Current().transform = sceneObject(); }
