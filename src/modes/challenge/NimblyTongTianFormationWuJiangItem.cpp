#include "modes/challenge/NimblyTongTianFormationWuJiangItem.h"

#include "records/Generals.h"

void NimblyTongTianFormationWuJiangItem::SetUp() {
  Base::SetUp();
  isDead = formation_base::ObjectAt(sceneObject(), "objects", 3);
  lockObj = formation_base::ObjectAt(sceneObject(), "objects", 4);
}

void NimblyTongTianFormationWuJiangItem::NimblyDoBindValue(const FormationEntry<TongTianWuJiangEx>& entry) {
  Base::NimblyDoBindValue(entry);
  const TongTianWuJiangEx* c = entry ? entry->wuJiangEx.get() : nullptr;
  const WuJiangBase* g = c ? c->wuJiang.get() : nullptr;
  if (!g || g->name.empty()) {
    formation_base::SetShown(cover.get(), false);
    formation_base::SetShown(isDead.get(), false);
    return;
  }
  formation_base::SetShown(isDead.get(), c->isDead);
  formation_base::SetShown(cover.get(), entry->isLock || entry->isSelected || c->isDead);
}
