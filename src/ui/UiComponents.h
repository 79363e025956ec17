#pragma once
// The registration of the window framework's component classes with the layout templates and the
// type registry (the small components Align, AniSpeed and FontHelper among them).

// Makes "UIManager" (with its flags), "Align", "AniSpeed", "NimblyShadow", "ScaleManager",
// "FontHelper", the widget containers with "OnClickWrapper" (RegisterWidgetContainers) and the
// widget components (RegisterWidgetComponents) usable in layout templates and by name. Safe to
// call more than once.
void RegisterUiComponents();
