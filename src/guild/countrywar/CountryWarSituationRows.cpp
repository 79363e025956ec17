/*
 * Binds records of the country war to the widgets of the lobby's panels and list rows. Panels look
 * up their widgets once, on first use, and each bind then overwrites the texts and marks. The two
 * report panels share a base that fills the common counts and the occupied cities, and they add
 * their own widgets by overriding its virtual methods. Ticking the check box of yesterday's report
 * changes only the panel; the choice is stored through the window class when the panel is closed.
 */
#include "guild/countrywar/CountryWarSituationRows.h"

#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarSituationNimblyUIManager.h"
#include "guild/countrywar/CountryWarValues.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/EscapeMarkup.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string Formatted(const std::string& key, const auto&... args) {
  return StringFormatArgs(SysDelegate::Localised(key), args...);
}

// Empty when the object is missing; the list component is added when the object has none.
template <class L>
plat::LiveRef<L> ListAt(plat::SceneObject* o, size_t i) {
  plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", i);
  return plat::LiveRef<L>(l ? l->GetOrAddComponent<L>() : nullptr);
}

void BindCities(const plat::LiveRef<CountryWarOccupyCityList>& list, const std::vector<int32_t>& cities) {
  if (CountryWarOccupyCityList* l = list.get()) {
    // The list takes over the vector it is given, so the report's own cities are copied.
    l->UpdateList(std::vector<int32_t>(cities), 0, false);
    l->Reposition();
  }
}

}  // namespace

// ---- country panel ----

void CountryWarSituationCountryInfoProp::TakeWidgets() {
  // There is no SetUp here, so the first BindValue takes the widgets and later ones skip the
  // lookup.
  if (taken_) return;
  taken_ = true;
  plat::SceneObject* o = sceneObject();
  alliedObj = plat::ui::ObjectAt(o, "objects", 0);
  protectObj = plat::ui::ObjectAt(o, "objects", 1);
  descLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
}

void CountryWarSituationCountryInfoProp::BindValue(const CountryWarCountry& country, int32_t count) {
  TakeWidgets();
  // Country 0 stands for having no ally.
  SetShown(alliedObj.get(), country.alliedCountry != 0);
  SetShown(protectObj.get(), country.protectBuff > 0);
  SetText(descLabel, Formatted("countryWar_situationCountryDesc", countrywar::CountryName(country), count));
}

// ---- small map ----

void CountryWarSmallCityItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  flag = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  // A prefab without a sprite list can carry the flag on its own root object.
  if (!flag) flag = o->GetComponent<plat::ui::Sprite>();
}

void CountryWarSmallCityItem::BindValue(const CountryWarCitySituation& city) {
  // The country's number completes the sprite name: country 2 gives ui_guozhan_qizi2.
  if (plat::ui::Sprite* s = flag.get()) s->SetSpriteName(kFlagPrefix + std::to_string(city.belongToCountry));
}

// ---- log ----

void CountryWarSituationLogItem::SetUp() { logLabel = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0); }

void CountryWarSituationLogItem::NimblyDoBindValue(const std::shared_ptr<CountryWarLog>& log) {
  // An empty record clears the label, so no text of an earlier log stays in the row.
  if (!log) return SetText(logLabel, std::string());
  // Only the two arguments are escaped, not the finished text, so markup in the localised format
  // still works.
  SetText(logLabel, Formatted("countryWar_logFormat", EscapeMarkup(log->time), EscapeMarkup(log->content)));
}

// ---- city rows ----

void CountryWarOccupyCityItem::SetUp() { nameLabel = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0); }

void CountryWarOccupyCityItem::NimblyDoBindValue(const int32_t& cityId) {
  SetText(nameLabel, CountryWarCityTableHelper::CityName(cityId));
}

// ---- report panels ----

void CountryWarSummary::TakeWidgets() {
  if (taken_) return;
  taken_ = true;
  plat::SceneObject* o = sceneObject();
  occupyList = ListAt<CountryWarOccupyCityList>(o, 0);
  battleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  attackLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  defenceLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  killLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  damageLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  plat::LiveRef<CountryWarSummary> self(this);
  if (OnClickWrapper* close = widget_steps::ClickAt(o, 0))
    close->onClick = [self](plat::SceneObject*) {
      // A virtual call, so a click on the close button of yesterday's report reaches the override
      // that stores the choice.
      if (CountryWarSummary* s = self.get()) s->OnStretchClick();
    };
}

void CountryWarSummary::BindValue(const CountryWarReport& report) {
  // Also virtual: it takes the widgets of the derived panel, so the derived BindValue methods can
  // use theirs right after calling this one. It makes binding independent of whether SetUp has
  // run.
  TakeWidgets();
  SetText(battleLabel, Formatted("countryWar_summaryBattleDesc", report.fightCount));
  SetText(attackLabel, Formatted("countryWar_summaryAttackDesc", report.leadAttakCount));
  SetText(defenceLabel, Formatted("countryWar_summaryDefenceDesc", report.againstAttakCount));
  SetText(killLabel, Formatted("countryWar_summaryKillDesc", report.killCount));
  SetText(damageLabel, Formatted("countryWar_summaryDamageDesc", report.deadCount));
  BindCities(occupyList, report.occupiedCities);
}

// The panel is only hidden; LoadValue can activate and bind it again.
void CountryWarSummary::OnStretchClick() { sceneObject()->SetActive(false); }

void CountryWarYesterdaySummary::TakeWidgets() {
  // The flag has to be tested before the base call, because the base sets it; tested afterwards,
  // the extra widgets would never be taken.
  if (taken_) return;
  CountryWarSummary::TakeWidgets();
  plat::SceneObject* o = sceneObject();
  lostList = ListAt<CountryWarOccupyCityList>(o, 1);
  checkMark = plat::ui::ObjectAt(o, "objects", 2);
  alliedLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  plat::LiveRef<CountryWarYesterdaySummary> self(this);
  if (OnClickWrapper* box = widget_steps::ClickAt(o, 1))
    box->onClick = [self](plat::SceneObject*) {
      if (CountryWarYesterdaySummary* s = self.get()) s->OnNoShowClick();
    };
}

void CountryWarYesterdaySummary::NotShowYesterdaySummary(bool on) {
  // The window sets the mark before it binds the report, so the widgets may not have been taken
  // yet.
  TakeWidgets();
  notShow_ = on;
  SetShown(checkMark.get(), on);
}

void CountryWarYesterdaySummary::BindValue(const CountryWarReport& report) {
  CountryWarSummary::BindValue(report);
  // Without an ally the label is emptied, which also removes the text of an earlier report.
  SetText(alliedLabel, report.alliedCountry < 1
                           ? std::string()
                           : Formatted("countryWar_summaryAlliedDesc", countrywar::AlliedCountryName(report)));
  BindCities(lostList, report.lostCities);
  // Redraws the mark from the choice kept in the panel; binding a report does not reset it.
  NotShowYesterdaySummary(notShow_);
}

// Ticking and unticking before closing leaves the preferences untouched.
void CountryWarYesterdaySummary::OnNoShowClick() { NotShowYesterdaySummary(!notShow_); }

void CountryWarYesterdaySummary::OnStretchClick() {
  CountryWarSummary::OnStretchClick();
  // Stored only with the mark set, so closing without it leaves the report enabled for the next
  // request.
  if (notShow_) CountryWarSituationNimblyUIManager::NotShowYesterdayToday();
}

void CountryWarResultSummary::TakeWidgets() {
  if (taken_) return;
  CountryWarSummary::TakeWidgets();
  plat::SceneObject* o = sceneObject();
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  occupyCountLabel = plat::ui::At<plat::ui::Label>(o, "labels", 6);
}

void CountryWarResultSummary::BindValue(const CountryWarReport& report) {
  CountryWarSummary::BindValue(report);
  SetText(titleLabel, SysDelegate::Localised(report.isWin ? "countryWar_resultSummaryWinTitle"
                                                          : "countryWar_resultSummaryLoseTitle"));
  // The count is the length of the city list, not a field of its own: four occupied cities show 4.
  SetText(occupyCountLabel, Formatted("countryWar_summaryOccupyDesc", static_cast<int32_t>(report.occupiedCities.size())));
}
