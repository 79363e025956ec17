/*
 * Passes the time redraw on to the list's row objects, skipping null entries and objects without
 * the row component.
 */
#include "guild/countrywar/CountryWarWorldEventList.h"

void CountryWarWorldEventList::ShowTime() {
  for (plat::SceneObject* o : items)
    if (CountryWarWorldEventItem* row = o ? o->GetComponent<CountryWarWorldEventItem>() : nullptr) row->ShowTime();
}
