/*
 * Adds the test components to the type registry, and TestSlide to the layout registry as well,
 * where its buttonList field refers to a "ButtonList".
 */
#include "ui/UiDevTestComponents.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Layout.h"
#include "ui/ButtonList.h"
#include "ui/TestAddList.h"
#include "ui/TestSlide.h"
#include "ui/testaddNimblyUIManager.h"

void RegisterUiDevTestComponents() {
  auto& r = plat::TypeRegistry::Instance();
  r.Register<testaddNimblyUIManager>("testaddNimblyUIManager");
  r.Register<TestAddList>("TestAddList");
  RegisterButtonListComponents();
  r.Register<TestSlide>("TestSlide");
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // Only this layout entry is checked for; the type registrations above run again on each call.
  if (!layouts.Find("TestSlide"))
    layouts.Register<TestSlide>(
        "TestSlide", plat::ui::FieldList<TestSlide>().Ref(NIMBLY_FIELD(TestSlide, buttonList), "ButtonList"));
}
