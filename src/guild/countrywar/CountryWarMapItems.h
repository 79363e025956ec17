#pragma once
// The parts of the country-war map's layout:
//  - CountryWarCityItem, the marker of one city ("ui_item_CountryWarCity"): the
//  city's table name
//    and icon, its owner's flag "ui_guozhan_qizi" + the owning country, the
//    battle effect while the city is in battle, the selected team's location
//    effect, and a click that hands the city on. Its WidgetLists: labels 0 the
//    name; sprites 0 the icon, 1 the owner; effects 0 the battle effect, 1 the
//    location effect; clicks 0 the click receiver.
//  - CountryWarPlayerFormationMoveItem, a marker component an asset may carry:
//  it holds the figure
//    and position tween of its first listed object (the tween off) and does
//    nothing else.
//  - CountryWarSelectTeamInfo, the selected team's panel: its force
//  ("countryWar_sliderProgress"
//    and the slider), its fight ("countryWar_formationFight"), the captain's
//    icon and its buffs (the city's buff while the team stands in it, the own
//    country's protect buff), shown in the buff window while the panel is held
//    down. Its WidgetLists: labels 0 force, 1 fight, 2 buffs; sprites 0 the
//    captain; sliders 0 the force; objects 0 the buff window, 1 the buff
//    button.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "records/CountryWarRequests.h"

namespace plat::ui {
class Label;
class Slider;
class Sprite;
class TweenPosition;
}  // namespace plat::ui
class OnClickWrapper;
class UI3DFX;

class CountryWarCityItem : public plat::Component {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<CountryWarCity>&)>;
  static constexpr const char* kOwnerPrefix = "ui_guozhan_qizi";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> m_CityName;
  plat::LiveRef<plat::ui::Sprite> m_CityIcon;
  plat::LiveRef<plat::ui::Sprite> m_CityOwnerSprite;
  plat::LiveRef<UI3DFX> m_CityStatusFx;
  plat::LiveRef<UI3DFX> m_FormationLocationFx;
  plat::LiveRef<OnClickWrapper> m_CityClick;
  std::shared_ptr<CountryWarCity> m_CityInfo;
  ClickAction m_ClickAction;

  void SetUp() override;
  // Keeps the city and draws it; the click callback is replaced only when one
  // is given.
  void BindValue(const std::shared_ptr<CountryWarCity>& city, ClickAction clickAction = nullptr);
  // Plays or stops the location effect, each only when it is not in that state
  // already.
  void ShowFormationLocation(bool isShow);
  void OnCityClick(plat::SceneObject* sender);

 private:
  void TakeWidgets();
  bool taken_ = false;
};

class CountryWarPlayerFormationMoveItem : public plat::Component {
 public:
  plat::LiveRef<plat::SceneObject> m_Figure;
  plat::LiveRef<plat::ui::TweenPosition> m_Tween;

  void SetUp() override;
  void BindValue(const std::shared_ptr<CountryWarFormation>&) {}
  void TeamArrived() {}
};

class CountryWarSelectTeamInfo : public plat::Component, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> m_ForceLabel;
  plat::LiveRef<plat::ui::Label> m_FightLabel;
  plat::LiveRef<plat::ui::Label> m_BuffLabel;
  plat::LiveRef<plat::ui::Sprite> m_CaptainSprite;
  plat::LiveRef<plat::ui::Slider> m_ForceSlider;
  plat::LiveRef<plat::SceneObject> m_BuffWindow;
  plat::LiveRef<plat::SceneObject> m_BuffBtn;
  bool m_HasBuff = false;

  void SetUp() override;
  void BindValue(const CountryWarFormation& team);
  // While the team has buffs, the buff window shows while the panel is held
  // down.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }

 private:
  void TakeWidgets();
  bool taken_ = false;
};
