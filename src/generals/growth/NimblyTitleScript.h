#pragma once
// The title card of one drawn item (a general, a general's souls or another item), which the
// recruitment draw window places once for a single draw and ten times for a ten-fold draw
// (template "ui_item_titlecard"). Setting NimblyRespWuJiang binds the card at once:
//  - always: the item's drop title and icon (pixel-perfect); the soul marker for "soul_" and
//    "chip_" names;
//  - a general ("wujiang_"): no count, exactly `star` small stars centred under the star row, 12
//    apart, size 13, at the name label's depth; head frame 0, the talent badge, the piece marker;
//    the card effect always plays;
//  - any other name: the count, no stars, no talent badge; souls ("soul_") head frame 8 and the
//    effect above 29, other items the frame of their drop colour and the effect at colour 4 or 5;
//    the piece marker.
//
// Widgets from the card's WidgetLists: labels 0 name, 1 count; sprites 0 icon, 1 frame, 2 talent;
// objects 0 soul marker, 1 star row parent; effects 0 the card effect.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class UI3DFX;
struct NimblyLookForRespItem;

class NimblyTitleScript : public plat::Component {
 public:
  static constexpr const char* kClassName = "NimblyTitleScript";
  static constexpr const char* kAssetName = "ui_item_titlecard";
  static constexpr float kStarSpacing = 12;
  static constexpr int32_t kStarSize = 13;
  static constexpr int32_t kSoulFrame = 8;
  static constexpr int32_t kSoulFxAbove = 29;

  plat::LiveRef<plat::ui::Label> nameLabel, countLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame, talent;
  plat::LiveRef<plat::SceneObject> soulMarker, starRoot;
  plat::LiveRef<UI3DFX> fx;

  std::shared_ptr<NimblyLookForRespItem> NimblyRespWuJiang() const { return item_; }
  void NimblyRespWuJiang(std::shared_ptr<NimblyLookForRespItem> item);
  void NimblyBindValue(const std::shared_ptr<NimblyLookForRespItem>& item);

  // Makes the component known by name, also as a layout component (without fields).
  static void RegisterComponent();

 private:
  void BindWidgets();
  void PlayFx();
  std::shared_ptr<NimblyLookForRespItem> item_;
};
