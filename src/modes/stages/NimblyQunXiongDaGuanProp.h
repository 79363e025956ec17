#pragma once
// One chapter tile of the QunXiong main window "ui_win_qunxiong": the chapter's two description
// lines and picture from the table "qunxiong", grey and without its effect while locked.
//
// A tile's WidgetLists: sprites 0 the picture, 1 the backing; labels 0 and 1 the two description
// lines; its effect is the first UI3DFX below it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class UI3DFX;
struct NimblyQunXiongDaGuanInfo;

// One chapter tile of the main window.
class NimblyQunXiongDaGuanProp : public plat::Component {
 public:
  static constexpr const char* kAtlas = "atlas_hdlt";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> bg;
  plat::LiveRef<plat::ui::Label> desp1;
  plat::LiveRef<plat::ui::Label> desp2;
  plat::LiveRef<UI3DFX> fx;

  void SetUp() override;
  // The row's two description lines; locked: a grey backing, "disableicon" and the effect stopped;
  // unlocked: a white backing, "icon" and the effect playing. The picture, from atlas "atlas_hdlt",
  // takes its sprite's size once the atlas is loaded.
  void NimblyBindValue(const NimblyQunXiongDaGuanInfo& info);
};
