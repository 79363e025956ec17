#pragma once
// One row of the map's world-event column ("ui_item_CountryWarWorldEvent"): a CountryWarEventItem
// on the first object of the row's layout, whose click receiver is the row's detail click (so a
// click reaches the list's detail callback with the event).
//
// The row's WidgetLists: objects 0 the event item's object (with the event item's own lists).
#include <memory>

#include "platform/engine/Object.h"
#include "records/CountryWar.h"
#include "ui/NimblyListBase.h"

class CountryWarEventItem;

class CountryWarWorldEventItem : public NimblyListItemBase<std::shared_ptr<CountryWarWorldEvent>> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<CountryWarEventItem> m_EventItem;
  std::shared_ptr<CountryWarWorldEvent> m_MyVal;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<CountryWarWorldEvent>& worldEvent) override;
  // Redraws the time the event has left.
  void ShowTime();
};
