#pragma once
// Makes the widget-event, tween, tab-bar, grid, root and picker components usable in layout
// templates by name: "UIEvent", "UIItem", "UISelfTween", "UIPageItem",
// "UIPageTable", "TabControl", "MyUIGrid", "MyUIRoot", "MyUIStretch", "NimblyObjectPicker", and
// "MyUILabel", "MyUISprite", "MyUITexture" with their toolkit bases' fields.
// Safe to call more than once.
void RegisterWidgetComponents();
