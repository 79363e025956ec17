/*
 * Logs the first call of an empty slot and stays silent until reported_ is cleared.
 */
#include "core/DelegateSlot.h"

#include "platform/engine/Log.h"

void DelegateSlotBase::ReportEmptyCall() const {
  if (reported_) return;
  reported_ = true;
  plat::EngineLog::Error(std::string("Callback slot ") + name_ + " called before it was set");
}
