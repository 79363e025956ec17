#pragma once
// The flat main city: three background pictures and two effects behind the main window, drawn by a
// camera of their own on the layer "mainBackground". The main-city scene loader makes the object
// "MainBackground" when the configuration asks for the flat city ("is2DMain") and shows or hides
// it through the two PresentationDelegate slots that BindSlots fills. The pictures and effects come
// from the configuration ("MainBack_back1" to "MainBack_back3", "MainBack_fx2", "MainBack_fx3"),
// read once.
#include <optional>
#include <string>

#include "core/ConfigValue.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Texture;
}
class UI3DFX;

class NimblyMainBackground : public SingletonBehaviour<NimblyMainBackground> {
 public:
  static constexpr const char* kCameraName = "mainbackground";
  static constexpr const char* kDefaultFx2 = "fx_ui_lwc01_fire01";
  static constexpr const char* kDefaultFx3 = "fx_ui_lwc01_fire02";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Texture> back1, back2, back3;
  // fx2 and fx3 play while the background is shown; fx1 is not bound.
  plat::LiveRef<UI3DFX> fx1, fx2, fx3;
  plat::LiveRef<plat::SceneObject> window;
  plat::LiveRef<plat::SceneObject> cfwCam;
  bool loaded = false;
  bool hideSubmit = false;

  // Applies the configuration once.
  void loadResource();
  template <class T>
  static std::optional<T> loadValue(const ConfigDict* dict, const std::string& tag, const T& def) {
    return LoadConfigValue<T>(dict, tag, def);
  }
  // Shown: active, on the layer "mainBackground" with its children, both effects playing, the
  // camera on. Hidden: on the layer "NoShow", effects stopped, the camera off; the object stays
  // active.
  void show(bool show);
  void DoDeactive();

  // Points PresentationDelegate::showMainBackground and makeMainBackground at the background.
  static void BindSlots();

 protected:
  void AfterAwake() override;
};
