#pragma once
// The map's column of world events: rows of CountryWarWorldEventItem on "ui_item_CountryWarWorldEvent";
// the map sets the detail callback (a click on a row) and calls ShowTime once a second.
#include <memory>
#include <string>

#include "guild/countrywar/CountryWarWorldEventItem.h"
#include "records/CountryWar.h"
#include "ui/NimblyListBase.h"

class CountryWarWorldEventList : public NimblyListBase<std::shared_ptr<CountryWarWorldEvent>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarWorldEvent";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarWorldEventItem>();
  }
  // Every row in use redraws the time its event has left.
  void ShowTime();
};
