/*
 * Fills the two registries that make components available by name: the layout registry for
 * templates and the engine's type registry. The helper registrations for containers and widgets
 * run first on each call; the check for "UIManager" then stands for everything after it, so a
 * repeated call ends there.
 */
#include "ui/UiComponents.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Layout.h"
#include "ui/Align.h"
#include "ui/AniSpeed.h"
#include "ui/FontHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/ScaleManager.h"
#include "ui/UIManager.h"
#include "ui/WidgetContainers.h"
#include "ui/WidgetLayouts.h"

void RegisterUiComponents() {
  RegisterWidgetContainers();
  RegisterWidgetComponents();
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // If anything else registers "UIManager" first, the rest of this function is skipped.
  if (layouts.Find("UIManager")) return;
  using plat::ui::FieldList;
  // A window placed by a template defers its set-up (UIManager::FromTemplate).
  plat::ui::ComponentType t = plat::ui::LayoutRegistry::TypeOf<UIManager>(
      "UIManager", FieldList<UIManager>()
                       .Field(NIMBLY_FIELD(UIManager, ShowWindowAni), false)
                       .Field(NIMBLY_FIELD(UIManager, BackWindowAni), false)
                       .Field(NIMBLY_FIELD(UIManager, ShowShadow), false)
                       .Field(NIMBLY_FIELD(UIManager, resetTopWindow), false)
                       .Field(NIMBLY_FIELD(UIManager, hideTopWindow), false)
                       .Field(NIMBLY_FIELD(UIManager, ShowChatWindow), false)
                       .Field(NIMBLY_FIELD(UIManager, EnableChatBattle), false));
  // Replaces the add action so that a template builds the window with the FromTemplate tag. It
  // must be set before layouts.Add, which takes t by move.
  t.add = [](plat::SceneObject* o) -> plat::Component* { return o->AddComponent<UIManager>(UIManager::FromTemplate{}); };
  layouts.Add(std::move(t));
  // The alignment targets are read, not exported.
  layouts.Register<Align>("Align", FieldList<Align>()
                                       .Ref(NIMBLY_FIELD(Align, XAlign))
                                       .ReadOnly()
                                       .Ref(NIMBLY_FIELD(Align, YAlign))
                                       .ReadOnly()
                                       .Field(NIMBLY_FIELD(Align, xOffset), 0.0f)
                                       .Field(NIMBLY_FIELD(Align, yOffset), 0.0f));
  layouts.Register<AniSpeed>("AniSpeed");
  auto& types = plat::TypeRegistry::Instance();
  // These three go to the type registry here, with no field list; Align and AniSpeed above go to
  // the layout registry.
  types.Register<NimblyShadow>("NimblyShadow");
  types.Register<ScaleManager>("ScaleManager");
  types.Register<FontHelper>("FontHelper");
}
