#pragma once
// One entry of the campaign window's difficulty selector (normal 0, hard 1, hell 2): its label
// "pveModel_<mode>", and its active look only while it is both enabled and selected (the entry's
// sprite "ui_com_btn9" and the label colour 235, 198, 154, with the active object shown; else
// "ui_com_btn10" and 229, 212, 199); both looks take taps. Normal is
// always enabled; hard once any chapter with an id of 100 or more is open, hell once any with an id
// of 200 or more is. A tap hands the window the last open chapter of the entry's difficulty (ids 1
// to 99, 101 to 199, 201 and above); hard and hell without one refuse with the toast
// "pvelocked_hard" or "pvelocked_hell" and hand nothing; normal without one does nothing.
//
// The entry object (with a hit area and its sprite): WidgetLists labels 0 the label; objects 0 the
// active look; clicks 0 the tap target.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct NimblyInitPVEResp;
struct NimblyDaGuanIndex;

class NimblyPvePopupPro : public plat::Component {
 public:
  using ClickBack = std::function<void(NimblyPvePopupPro* pro, const std::shared_ptr<NimblyDaGuanIndex>& daguan)>;

  // ---- fields ----
  int32_t selectValue = 0;
  bool isSelect = false;
  ClickBack onClickBack;
  plat::LiveRef<plat::ui::Label> label;
  plat::LiveRef<plat::SceneObject> onObj;
  std::shared_ptr<NimblyInitPVEResp> pveInfo;
  plat::LiveRef<plat::ui::Sprite> PopupBtn;
  static constexpr const char* selectNotSprite = "ui_com_btn10";
  static constexpr const char* selectSprite = "ui_com_btn9";
  static constexpr plat::Color selectColor{235.0f / 255.0f, 198.0f / 255.0f, 154.0f / 255.0f, 1};
  static constexpr plat::Color selectNotColor{229.0f / 255.0f, 212.0f / 255.0f, 199.0f / 255.0f, 1};

  void SetUp() override;
  void BindValue(const std::shared_ptr<NimblyInitPVEResp>& info, int32_t mode);
  // Whether the entry's difficulty has an open chapter to show (normal always).
  bool Enabled() const;
  // The last open chapter of the difficulty in the chapter list, or null.
  std::shared_ptr<NimblyDaGuanIndex> LastOpen() const;
  void OnClick(plat::SceneObject* sender);
};
