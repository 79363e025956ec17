#pragma once
// A city's governor slot, on the conquest map's detail panel and in the governor centre: the
// city's name and one of three looks. A governor: his head, the head frame of his title (table
// "ConquerPve_wuJiang", the title row's "Atlas" and "headFrame"), his display name and the title's
// "titleName". An open city without one: the "ui_com_jiahao" head of "atlas_general" and the head
// frame of break level 0. A closed city: the frame "ui_com_wupinbai2" of "atlas_head", no head and
// no taps.
// A tap on an open slot hands the city id and whether a governor sits there to the slot's action.
//
// The slot's WidgetLists: labels 0 name, 1 title, 2 city; sprites 0 head frame, 1 head; clicks 0
// the tap target.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/OnClickWrapper.h"

class NimblyConquerCityWujiangItem : public plat::Component {
 public:
  using ClickAction = std::function<void(int32_t cityID, bool isExitWujiang)>;
  static constexpr const char* kAddHead = "ui_com_jiahao";
  static constexpr const char* kAddHeadAtlas = "atlas_general";
  static constexpr const char* kClosedFrame = "ui_com_wupinbai2";
  static constexpr const char* kClosedFrameAtlas = "atlas_head";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Label> titleLabel;
  plat::LiveRef<plat::ui::Label> cityLabel;
  plat::LiveRef<plat::ui::Sprite> headFrame;
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  int32_t cityID = 0;
  bool isExitWujiang = false;
  bool isOpen = false;
  ClickAction clickAction;

  void SetUp() override;
  // name: the governor (empty for none); level: his title; isAppoint: the city is open.
  void NimblyBindValue(int32_t city, const std::string& name, int32_t level, bool isAppoint, ClickAction onClick);
  void OnClickWujiang();
};
