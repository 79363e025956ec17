#pragma once
// The lobby's panels and rows: the country panels, the small map's city flags, the war log, the
// occupied- and lost-city lists and the two report panels (yesterday's report of the player with
// its "do not show again today" mark, and the war's final result).
//
// Layouts (WidgetLists):
//  - country panel: objects 0 the ally mark, 1 the protect-buff mark; labels 0 the description;
//  - small-map city ("ui_item_SmallCountryWarCity"): sprites 0 the flag;
//  - log row ("ui_item_CountryWarSituationLog"): labels 0;
//  - city row ("ui_item_CountryWarOccupyCity"): labels 0 the city's table name;
//  - report panels: objects 0 the occupied-city list, labels 0-4 fights, attacks, defences, kills,
//    losses, clicks 0 the close button; yesterday's adds objects 1 the lost-city list, 2 the check
//    mark, labels 5 the ally text, clicks 1 the check box; the result's adds labels 5 the title,
//    6 the occupied-city count.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/CountryWar.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

class CountryWarSituationCountryInfoProp : public plat::Component {
 public:
  plat::LiveRef<plat::SceneObject> alliedObj, protectObj;
  plat::LiveRef<plat::ui::Label> descLabel;

  // The marks and "countryWar_situationCountryDesc" with the country's name and its city count.
  void BindValue(const CountryWarCountry& country, int32_t count);

 private:
  void TakeWidgets();
  bool taken_ = false;
};

class CountryWarSmallCityItem : public plat::Component {
 public:
  static constexpr const char* kFlagPrefix = "ui_guozhan_qizi";
  plat::LiveRef<plat::ui::Sprite> flag;

  void SetUp() override;
  // The flag of the owning country.
  void BindValue(const CountryWarCitySituation& city);
};

class CountryWarSituationLogItem : public NimblyListItemBase<std::shared_ptr<CountryWarLog>> {
 public:
  plat::LiveRef<plat::ui::Label> logLabel;
  void SetUp() override;
  // "countryWar_logFormat" with the time and the content (markup in them shown as written).
  void NimblyDoBindValue(const std::shared_ptr<CountryWarLog>& log) override;
};

class CountryWarSituationLogList : public NimblyListBase<std::shared_ptr<CountryWarLog>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarSituationLog";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarSituationLogItem>();
  }
};

class CountryWarOccupyCityItem : public NimblyListItemBase<int32_t> {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel;
  void SetUp() override;
  void NimblyDoBindValue(const int32_t& cityId) override;
};

class CountryWarOccupyCityList : public NimblyListBase<int32_t> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarOccupyCity";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarOccupyCityItem>();
  }
};

// The base of the two report panels.
class CountryWarSummary : public plat::Component {
 public:
  plat::LiveRef<CountryWarOccupyCityList> occupyList;
  plat::LiveRef<plat::ui::Label> battleLabel, attackLabel, defenceLabel, killLabel, damageLabel;

  void SetUp() override { TakeWidgets(); }
  // The five counts and the occupied cities.
  virtual void BindValue(const CountryWarReport& report);
  // The close button: hides the panel.
  virtual void OnStretchClick();

 protected:
  virtual void TakeWidgets();
  bool taken_ = false;
};

class CountryWarYesterdaySummary : public CountryWarSummary {
 public:
  plat::LiveRef<CountryWarOccupyCityList> lostList;
  plat::LiveRef<plat::SceneObject> checkMark;
  plat::LiveRef<plat::ui::Label> alliedLabel;

  bool NotShowYesterdaySummary() const { return notShow_; }
  void NotShowYesterdaySummary(bool on);

  void BindValue(const CountryWarReport& report) override;
  // Hides the panel; with the mark set, the report is not asked for again today.
  void OnStretchClick() override;
  void OnNoShowClick();

 protected:
  void TakeWidgets() override;

 private:
  bool notShow_ = false;
};

class CountryWarResultSummary : public CountryWarSummary {
 public:
  plat::LiveRef<plat::ui::Label> titleLabel, occupyCountLabel;
  void BindValue(const CountryWarReport& report) override;

 protected:
  void TakeWidgets() override;
};
