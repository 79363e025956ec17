/*
 * Dispatches by panel kind through one process-wide table: both calls look up the entry and invoke
 * its callback, and a missing entry or empty callback means nothing happens.
 */
#include "generals/WuJiangDetailSeams.h"

#include <string>

#include "core/Debuger.h"

WuJiangDetailSeams& WuJiangDetailSeams::Current() {
  static WuJiangDetailSeams seams;
  return seams;
}

void WuJiangDetailSeams::Reset() { Current() = WuJiangDetailSeams(); }

bool WuJiangDetailSeams::Show(Panel panel, const ShowArgs& args) {
  WuJiangDetailSeams& seams = Current();
  auto it = seams.panels.find(panel);
  if (it == seams.panels.end() || !it->second.show) {
    // insert reports true only when the kind was not yet in the set, so repeated openings stay
    // silent until Reset empties it.
    if (seams.logged_.insert(panel).second)
      Debuger::Log("general detail: no sub-panel of kind " + std::to_string(static_cast<int>(panel)) +
                       " is wired; nothing opens",
                   LogLevel::Warning);
    return false;
  }
  it->second.show(args);
  return true;
}

void WuJiangDetailSeams::ChangeWuJiang(Panel panel, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ) {
  WuJiangDetailSeams& seams = Current();
  auto it = seams.panels.find(panel);
  if (obj && it != seams.panels.end() && it->second.changeWuJiang) it->second.changeWuJiang(obj, std::move(wuJ));
}
