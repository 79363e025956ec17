#pragma once
// The item tooltip: shown while the player holds a finger on an item or equipment icon, with name,
// icon, frame, description and how many of it the player owns. One for the whole client, on the
// scene object "descWindow"; it redraws only when a different name is pressed, and keeps itself on
// screen (SetPosition).
//
// The asset's WidgetLists: sprites 0 bgSprite, 1 icon, 2 frame; labels 0 lbName, 1 lbDesc,
// 2 haveCount; panels 0 detailPanel; objects 0 soul, 1 jiangling (the two corner marks).
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

class DescProp : public SingletonBehaviour<DescProp> {
 public:
  // The tallest description the tooltip draws; a longer text is cut at this height so that the
  // tooltip stays on the screen.
  static constexpr int32_t kMaxLbHeight = 560;

  plat::LiveRef<plat::ui::Sprite> bgSprite;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> lbName;
  plat::LiveRef<plat::ui::Label> lbDesc;
  plat::LiveRef<plat::ui::Label> haveCount;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<plat::SceneObject> soul;
  plat::LiveRef<plat::SceneObject> jiangling;
  int32_t oldLbHeight = 0;
  int32_t newLbHeight = 0;
  int32_t bgStartHeight = 120;
  std::string _itemName;

  // Item tooltip at trans, shown while isDown (description from the "biographies" column of
  // "actor" and no owned count when isBiographies).
  void ShowDetail(plat::SceneObject* trans, const std::string& itemName, bool isDown, int32_t depth,
                  bool isBiographies = false);
  // Equipment tooltip: "title" and "desp" of table "equip", the head frame of breakLevel, no
  // owned count.
  void ShowEuqipDetail(plat::SceneObject* trans, const std::string& equipName, bool isDown, int32_t depth,
                       int32_t breakLevel);
  // The owned count of the shown name, as text.
  std::string BindHaveCount() const;
  // True when the name is not empty and differs from the one shown last, which it then becomes.
  bool CompareName(const std::string& itemName);
  void SetOtherInfo(plat::Vec3 pos, int32_t depth);
  // Keeps the tooltip on screen: pinned at XOffset x 445 on the right, moved right by Scale x 100
  // left of Scale x -470, else moved down by Scale x 100 above Scale x 170; at most one applies.
  static plat::Vec3 SetPosition(plat::Vec3 pos);
  // Whether names of this kind show no owned count.
  static bool HidesHaveCount(const std::string& itemName);

  void LateFrame() override;

 protected:
  void AfterAwake() override;

 private:
  void SetDesc(const std::string& text);
  void ShowPanel(bool on);
};
