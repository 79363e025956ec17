#pragma once
// Widget containers: components whose ordered lists an asset fills, so that code takes the asset's
// widgets by position (each view says which position is which).

// Makes "OnClickWrapper", "GameObjectContainer" and "OnClickContainer" usable in layout templates.
void RegisterWidgetContainers();
