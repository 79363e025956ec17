#pragma once
// One chapter node of the endless attack's map (a clone of "ui_item_alwaysattackdaguan"): the
// chapter's icon and title from the table "alwaysAttack". A reached chapter (its id at most the
// run's `currentDaGuan`) shows its icon, title and takes taps; one beyond shows the locked icon,
// no title, and ignores taps. The node's effect plays on the current chapter while the node lies
// inside the map's clipped area.
//
// Widgets by position in the node's WidgetLists: sprites 0 the icon; labels 0 the title; clicks 0
// the node; objects 0 the title object; effects 0 the effect. The node's own collider takes taps.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class OnClickWrapper;
class UI3DFX;
struct NimblyAlwaysAttackDaGuanItem;

class NimblyAlwaysAttackDaGuanPropItem : public plat::Component {
 public:
  using OnClick = std::function<void(const std::shared_ptr<NimblyAlwaysAttackDaGuanItem>&)>;
  static constexpr const char* kAtlas = "atlas_hdlt";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<OnClickWrapper> clickEvent;
  plat::LiveRef<plat::SceneObject> titleObj;
  plat::LiveRef<UI3DFX> fx;
  std::shared_ptr<NimblyAlwaysAttackDaGuanItem> data;
  OnClick onClickEvent;
  int32_t currentDaguan = -1;

  void SetUp() override;
  void NimblyBindValue(std::shared_ptr<NimblyAlwaysAttackDaGuanItem> chapter, OnClick onClick, int32_t current);
  // Plays the effect on the current chapter while the node is visible in its panel, else stops it.
  void NimblyonDragRefresh();
  // Whether the node is reached (and takes taps).
  bool NimblyReached() const;
};
