/*
 * Draws three parts of the country-war map from war records: the marker of a city, the marker of a
 * moving team and the panel of the selected team. They look their widgets up by list name and
 * index and keep live references to them. The city marker and the panel do this once, in SetUp or
 * in the first BindValue, whichever comes first, so a caller may bind right after adding the
 * component. The panel also reads the shared war state, from which it takes the buffs of the
 * team's city and of the player's country.
 */
#include "guild/countrywar/CountryWarMapItems.h"

#include <string>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarValues.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWar.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string Formatted(const std::string& key, const auto&... args) {
  return StringFormatArgs(SysDelegate::Localised(key), args...);
}

// Starts or stops the effect, each only when it is not in that state already.
void PlayFx(UI3DFX* fx, bool on) {
  if (!fx) return;
  // Either sign counts as playing, so an effect that reports just one of them is not started a
  // second time and can still be stopped.
  const bool playing = fx->IsPlaying() || fx->isPlayed;
  if (on && !playing) fx->Play(nullptr);
  if (!on && playing) fx->Stop();
}

}  // namespace

// ---- city marker ----

void CountryWarCityItem::SetUp() { TakeWidgets(); }

void CountryWarCityItem::TakeWidgets() {
  if (taken_) return;
  taken_ = true;
  plat::SceneObject* o = sceneObject();
  m_CityName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_CityIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  m_CityOwnerSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  m_CityStatusFx = plat::ui::At<UI3DFX>(o, "effects", 0);
  m_FormationLocationFx = plat::ui::At<UI3DFX>(o, "effects", 1);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) {
    m_CityClick = c->GetOrAddComponent<OnClickWrapper>();
    // The handler holds a live reference instead of this, so a click that comes after the marker
    // is gone does nothing.
    plat::LiveRef<CountryWarCityItem> self(this);
    m_CityClick->onClick = [self](plat::SceneObject* sender) {
      if (CountryWarCityItem* item = self.get()) item->OnCityClick(sender);
    };
  }
}

// A null city is stored too, but the widgets keep what they last drew. Because a missing callback
// leaves the old one in place, the map window can redraw a marker with the city alone and keep the
// click it set in CreateCity.
void CountryWarCityItem::BindValue(const std::shared_ptr<CountryWarCity>& city, ClickAction clickAction) {
  TakeWidgets();
  m_CityInfo = city;
  if (clickAction) m_ClickAction = std::move(clickAction);
  if (!city) return;
  SetText(m_CityName, CountryWarCityTableHelper::CityName(city->cityId));
  if (plat::ui::Sprite* s = m_CityIcon.get()) s->SetSpriteName(CountryWarCityTableHelper::CityIconName(city->cityId));
  // The owner's number completes the sprite name: country 3 gives "ui_guozhan_qizi3".
  if (plat::ui::Sprite* s = m_CityOwnerSprite.get())
    s->SetSpriteName(kOwnerPrefix + std::to_string(city->belongToCountry));
  PlayFx(m_CityStatusFx.get(), city->status == static_cast<int32_t>(ECountryWarCityStatus::Battle));
}

void CountryWarCityItem::ShowFormationLocation(bool isShow) { PlayFx(m_FormationLocationFx.get(), isShow); }

// Hands on whatever city was bound last, which may be null, so the callback has to test it.
void CountryWarCityItem::OnCityClick(plat::SceneObject*) {
  if (m_ClickAction) m_ClickAction(m_CityInfo);
}

// ---- the move marker of an asset ----

void CountryWarPlayerFormationMoveItem::SetUp() {
  plat::SceneObject* first = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  m_Figure = first;
  if (!first) return;
  m_Tween = first->GetComponent<plat::ui::TweenPosition>();
  if (plat::ui::TweenPosition* t = m_Tween.get()) {
    // Kept off here so that the figure does not start moving on the layout's own settings.
    t->SetEnabled(false);
    plat::LiveRef<CountryWarPlayerFormationMoveItem> self(this);
    t->AddOnFinished([self] {
      if (CountryWarPlayerFormationMoveItem* m = self.get()) m->TeamArrived();
    });
  }
}

// ---- the selected team's panel ----

void CountryWarSelectTeamInfo::SetUp() { TakeWidgets(); }

void CountryWarSelectTeamInfo::TakeWidgets() {
  if (taken_) return;
  taken_ = true;
  plat::SceneObject* o = sceneObject();
  m_ForceLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_FightLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  m_BuffLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  m_CaptainSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  m_ForceSlider = plat::ui::At<plat::ui::Slider>(o, "sliders", 0);
  m_BuffWindow = plat::ui::ObjectAt(o, "objects", 0);
  m_BuffBtn = plat::ui::ObjectAt(o, "objects", 1);
}

void CountryWarSelectTeamInfo::BindValue(const CountryWarFormation& team) {
  TakeWidgets();
  // Binding closes the buff window even while the panel is held down; the next press opens it
  // again if the team has buffs.
  SetShown(m_BuffWindow.get(), false);
  SetText(m_ForceLabel, Formatted("countryWar_sliderProgress", team.force, team.maxForce));
  // The cast comes before the division, as whole numbers would give 0 for any force below the
  // maximum: 300 of 1200 gives 0.25. A team with a maximum of 0 shows an empty slider.
  if (plat::ui::Slider* s = m_ForceSlider.get())
    s->SetValueSilently(team.maxForce == 0 ? 0.0f : static_cast<float>(team.force) / static_cast<float>(team.maxForce));
  SetText(m_FightLabel, Formatted("countryWar_formationFight", countrywar::FormationFight(team)));
  if (plat::ui::Sprite* s = m_CaptainSprite.get())
    NimblyAtlasHelper::NimblyBindDropSprite(s, countrywar::FormationCaptainName(team), true);
  // Collects up to two lines, the city's buff and the country's protect buff. The text itself then
  // decides m_HasBuff, so the button and the press handling cannot disagree with what the window
  // says.
  std::string buffs;
  const CountryWarState& st = CountryWarHelper::State();
  if (team.status == static_cast<int32_t>(ECountryWarFormation::InCity)) {
    auto it = st.m_AllCityInfos.find(team.currentCity);
    if (it != st.m_AllCityInfos.end() && it->second && it->second->buff) {
      const CountryWarCityBuff& b = *it->second->buff;
      buffs += Formatted("countryWar_formationBuffDesc",
                         SysDelegate::Localised("countryWar_cityBuff" + std::to_string(b.buffType)), b.buffVal) +
               "\n";
    }
  }
  if (st.m_MyCountryInfo && st.m_MyCountryInfo->protectBuff > 0)
    buffs += Formatted("countryWar_countryBuffDesc", st.m_MyCountryInfo->protectBuff) + "\n";
  SetText(m_BuffLabel, buffs);
  m_HasBuff = !buffs.empty();
  SetShown(m_BuffBtn.get(), m_HasBuff);
}

void CountryWarSelectTeamInfo::OnPress(bool isDown) {
  // Without buffs the release is ignored as well, which leaves nothing open because BindValue has
  // already hidden the window.
  if (m_HasBuff) SetShown(m_BuffWindow.get(), isDown);
}
