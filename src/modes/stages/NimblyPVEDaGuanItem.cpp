/*
 * Draws one chapter row and decides whether it may be tapped. The bind sets the name, lock, red
 * dot and unselected picture; a later change of selection only swaps the picture. The lock display
 * and the tap check apply the same two conditions, the record's locked flag and the player's
 * level, so a change to one must be made in the other.
 */
#include "modes/stages/NimblyPVEDaGuanItem.h"

#include <algorithm>

#include "core/Format.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

namespace {

constexpr const char* kDaGuanTable = "pve_daguan";

std::string Cell(const char* table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

// The player's level from the session caches (0 without them).
int32_t NimblyPlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* p = h ? h->NimblyPlayerInfo().get() : nullptr;
  return p ? p->Level : 0;
}

}  // namespace

// ---- the chapter row ----

void NimblyPVEDaGuanItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  btnLabel = At<plat::ui::Label>(o, "labels", 0);
  unLockLevelLb = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  lockSprite = ObjectAt(o, "objects", 0);
  hint = ObjectAt(o, "objects", 1);
  checkObj = ObjectAt(o, "objects", 2);
  if (plat::SceneObject* row = ObjectAt(o, "clicks", 0)) onDetailNimblyClick = row->GetOrAddComponent<OnClickWrapper>();
}

// Evaluated at each question rather than stored by the bind, so a level gained since then already
// counts.
bool NimblyPVEDaGuanItem::Open() const { return val && !val->locked && NimblyPlayerLevel() >= val->unLockLevel; }

// Works from the bound record val, so it does nothing while the row holds none.
void NimblyPVEDaGuanItem::SetIcon(const char* column) {
  if (plat::ui::Sprite* s = icon.get(); s && val) s->SetSpriteName(Cell(kDaGuanTable, NimblyPVEHelper::GetDaGuanKey(val->id), column));
}

void NimblyPVEDaGuanItem::NimblyDoBindValue(const NimblyDaGuanIndexPtr& v) {
  if (!v) return;
  const std::string key = NimblyPVEHelper::GetDaGuanKey(v->id);
  if (plat::ui::Label* l = btnLabel.get()) l->SetText(Cell(kDaGuanTable, key, "name"));
  const bool belowLevel = NimblyPlayerLevel() < v->unLockLevel;
  if (v->locked || belowLevel) {
    SetActive(lockSprite.get(), true);
    // The level text explains only a level lock. With unLockLevel 20, a player at 15 sees the lock
    // and the 20, while a player at 25 facing a closed chapter sees the lock alone.
    SetShown(unLockLevelLb.get(), belowLevel);
    if (plat::ui::Label* l = unLockLevelLb.get(); l && belowLevel)
      l->SetText(StringFormatArgs(Localised("UnLockLevel"), v->unLockLevel));
  } else {
    SetActive(lockSprite.get(), false);
    SetShown(unLockLevelLb.get(), false);
  }
  SetIcon(pveDaguan_disableicon);
  const auto& boxes = v->boxStatusList;
  // One box with status 1 is enough: statuses 0, 2, 1 light the dot, while 2, 2, 0 or an empty
  // list leave it off.
  SetActive(hint.get(), std::any_of(boxes.begin(), boxes.end(), [](int32_t s) { return s == 1; }));
}

void NimblyPVEDaGuanItem::NimblyafterCheck(bool isChecked) { SetIcon(isChecked ? pveDaguan_icon : pveDaguan_disableicon); }

bool NimblyPVEDaGuanItem::NimblyCanClickDetail() { return Open(); }
bool NimblyPVEDaGuanItem::NimblyCanClickBtn() { return Open(); }
