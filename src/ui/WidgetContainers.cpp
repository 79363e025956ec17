#include "ui/WidgetContainers.h"

#include "platform/widgets/Layout.h"

void RegisterWidgetContainers() {
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  layouts.Register<OnClickWrapper>(
      "OnClickWrapper", [](OnClickWrapper& w, plat::ui::FieldReader& r) { r.Read("soundName", w.soundName); },
      [](const OnClickWrapper& w, plat::ui::FieldWriter& out) { out.Write("soundName", w.soundName, std::string()); });
  layouts.Register<GameObjectContainer>(
      "GameObjectContainer",
      [](GameObjectContainer& c, plat::ui::FieldReader& r) {
        r.ReadRefList("pars", [&c](std::vector<plat::SceneObject*> nodes) {
          c.pars.assign(nodes.begin(), nodes.end());
        });
      },
      {});
  layouts.Register<OnClickContainer>(
      "OnClickContainer",
      [](OnClickContainer& c, plat::ui::FieldReader& r) {
        r.ReadRefList(
            "onClickWrappers",
            [&c](std::vector<plat::SceneObject*> nodes) {
              c.onClickWrappers.clear();
              for (plat::SceneObject* n : nodes) c.onClickWrappers.emplace_back(n->GetComponent<OnClickWrapper>());
            },
            [](plat::SceneObject* o) -> const char* { return o->GetComponent<OnClickWrapper>() ? nullptr : "OnClickWrapper"; });
      },
      {});
}
