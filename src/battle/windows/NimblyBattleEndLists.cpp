/*
 * Holds the number, icon and name steps that the end windows' rows share, and fills the two lists
 * of the stage modes. Rows draw their kills with ShowKills and, while counting, take the values in
 * between from CountAt.
 */
#include "battle/windows/NimblyBattleEndLists.h"

#include <algorithm>
#include <cstdlib>

#include "battle/windows/detail/EndWidgets.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "core/Format.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"

// The steps the end windows and their rows share (battle/windows/detail/EndWidgets.h).
namespace end_detail {

std::string LocalisedNumber(const std::string& key, int64_t n) {
  return StringFormatArgs(SysDelegate::Localised(key), n);
}

// Reads the number at the start of a label: "12 kills" gives 12 and "+5" gives 5. A null label, or
// a text such as "x3" that does not start with a number, gives 0.
int64_t ShownNumber(const plat::ui::Label* l) {
  if (!l) return 0;
  const std::string& t = l->text();
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  return end == t.c_str() ? 0 : static_cast<int64_t>(v);
}

// From 100 to 120 at t = 0.33 the value 106.6 is cut to 106. The result never drops below the
// start, so a target under it yields the start itself.
int64_t CountAt(int64_t from, int64_t to, double t) {
  const int64_t v = static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(to - from) * t);
  return std::max(v, from);
}

void ShowKills(plat::ui::Label* kills, plat::ui::Label* gain, int64_t total, int64_t added) {
  SetText(kills, LocalisedNumber(kKillNumKey, total));
  SetText(gain, LocalisedNumber(kAddNumKey, added));
}

void BindIconAndName(plat::ui::Sprite* logo, plat::ui::Label* name, const std::string& wuJiang, bool isAwake) {
  NimblyAtlasHelper::NimblyBindDropSprite(logo, wuJiang, true);
  SetText(name, NimblyDropHelper::NimblyGetWuJiangName(wuJiang, isAwake));
}

}  // namespace end_detail

void FillStageEndLists(NimblyBattleEndItemList* items, NimblyBattleEndPVEWuJiangList* generals,
                       const NimblyBattleEndResp& resp) {
  if (NimblyBattleEndItemList* l = items) {
    l->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(resp.items), 0, false);
    l->Reposition();
  }
  if (NimblyBattleEndPVEWuJiangList* l = generals) {
    l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(resp.wuJiangs), 0, false);
    l->Reposition();
    // Shifts the list left by half the distance between its first and last cell: five generals
    // with cells 100 wide give x = -200, one gives 0. The size is cast to int before 1 is
    // subtracted, since an unsigned 0 would wrap round. Without a grid x becomes 0.
    const plat::ui::Grid* g = l->grid.get();
    const float cell = g ? g->cellWidth : 0;
    plat::Vec3 p = l->sceneObject()->localPosition();
    p.x = -0.5f * cell * static_cast<float>(static_cast<int>(resp.wuJiangs.size()) - 1);
    l->sceneObject()->SetLocalPosition(p);
  }
}
