/*
 * Registers the click wrapper and the two list containers with the layout registry, each with the
 * fields a template can fill.
 */
#include "ui/WidgetContainers.h"

#include "platform/widgets/Layout.h"
#include "ui/GameObjectContainer.h"
#include "ui/OnClickContainer.h"
#include "ui/OnClickWrapper.h"

void RegisterWidgetContainers() {
  using plat::ui::FieldList;
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  layouts.Register<OnClickWrapper>(
      "OnClickWrapper", FieldList<OnClickWrapper>().Field(NIMBLY_FIELD(OnClickWrapper, soundName), std::string()));
  // The containers' lists are read, not exported.
  layouts.Register<GameObjectContainer>(
      "GameObjectContainer",
      FieldList<GameObjectContainer>().RefList(NIMBLY_FIELD(GameObjectContainer, pars)).ReadOnly());
  // The entries are tied to the "OnClickWrapper" type registered above, so a change of that name
  // has to be made in both places.
  layouts.Register<OnClickContainer>(
      "OnClickContainer",
      FieldList<OnClickContainer>()
          .RefList(NIMBLY_FIELD(OnClickContainer, onClickWrappers), "OnClickWrapper")
          .ReadOnly());
}
