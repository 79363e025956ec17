/*
 * Builds the zone list panel and handles the clicks in its two columns. NimblyinitZoneProp binds
 * the panel and must come first, since the later steps reach the lists through zoneProp.
 * NimblyinitZoneInfo groups the zones and caches the row assets, then NimblyShowZoneList fills the
 * left column; a click there runs NimblyClickLeft, which fills the right one, and a click there
 * runs NimblyclickRight, which records the choice. curZoneIndex, an index into zoneInfo with -1
 * for no match, ties these steps together.
 */
#include "login/NimblyZoneProp.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/startNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::SetText;

void SetIcon(plat::ui::Sprite* s, int32_t status) {
  if (!s) return;
  // A status without a sprite gives nullptr, and the icon then keeps the picture it had.
  if (const char* icon = NimblyZoneStatusSprite(status)) s->SetSpriteName(icon);
}

}  // namespace

// ---- the panel ----

void NimblyZoneProp::Init() {
  plat::SceneObject* o = sceneObject();
  lastZoneName = At<plat::ui::Label>(o, "labels", 0);
  // GetOrAddComponent reuses a list component already on the object, so running Init again does
  // not stack a second one.
  if (plat::SceneObject* r = ObjectAt(o, "objects", 0)) rightZoneList = r->GetOrAddComponent<NimblyRightZoneList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) leftZoneList = l->GetOrAddComponent<NimblyLeftZoneList>();
}

// ---- the login window's zone list operations ----

void startNimblyUIManager::NimblyinitZoneProp() {
  plat::SceneObject* panel = zones.get();
  if (!panel) return;
  NimblyZoneProp* prop = panel->GetOrAddComponent<NimblyZoneProp>();
  prop->Init();
  zoneProp = prop;
}

void startNimblyUIManager::NimblyinitZoneInfo() {
  // Shared ownership keeps the groups alive until the caching callback runs, which may be after
  // this method has returned. The groups are fixed here; a later change to the zoneInfo vector
  // does not regroup them.
  auto column = std::make_shared<std::vector<ZoonLeftItemPtr>>();
  for (ZoonLeftItem& g : NimblyZoneGroups(zoneInfo)) column->push_back(std::make_shared<ZoonLeftItem>(std::move(g)));
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("ui_win_start: no asset cache for the zone list");
    return;
  }
  // The window can be destroyed while assets load, so the callback tests this reference before
  // touching it.
  plat::LiveRef<startNimblyUIManager> self(this);
  cache->CacheAssets(false, NimblygroupName(), nullptr,
                     [self, column] {
                       if (self) self->NimblyShowZoneList(*column);
                     },
                     std::vector<std::string>(std::begin(NimblyZoneProp::kRowAssets), std::end(NimblyZoneProp::kRowAssets)));
}

void startNimblyUIManager::NimblyShowZoneList(std::vector<std::shared_ptr<ZoonLeftItem>> column) {
  NimblyZoneProp* prop = zoneProp.get();
  NimblyLeftZoneList* left = prop ? prop->leftZoneList.get() : nullptr;
  // The panel is shown before the left list is checked, so it becomes active even when the method
  // then stops with an error.
  if (plat::SceneObject* panel = zones.get()) panel->SetActive(true);
  if (!left) {
    plat::EngineLog::Error("ui_win_start: the zone list panel has no left list");
    return;
  }
  // The own-zones group when the player has characters, else the first number group holding the
  // chosen zone's number (the own-zones group when there is none).
  ZoonLeftItemPtr checked = column.empty() ? nullptr : column.front();
  // The front group is the own-zones group, because NimblyZoneGroups puts it first. When it has
  // entries it stays the choice and the search is skipped.
  if (checked && checked->zoneStatus.empty()) {
    // The range test turns an index of -1, or one past the end of a shorter list, into no chosen
    // zone.
    const ZoneStatus* chosen = curZoneIndex >= 0 && curZoneIndex < static_cast<int32_t>(zoneInfo.size())
                                   ? zoneInfo[static_cast<size_t>(curZoneIndex)].get()
                                   : nullptr;
    if (chosen)
      for (size_t i = 1; i < column.size(); ++i) {
        const auto& zs = column[i]->zoneStatus;
        if (std::any_of(zs.begin(), zs.end(), [&](const ZoneStatusPtr& z) { return z->zoneId == chosen->zoneId; })) {
          checked = column[i];
          break;
        }
      }
  }
  left->UpdateList(column, 0, false);
  left->Reposition();
  plat::LiveRef<startNimblyUIManager> self(this);
  left->OnDetailNimblyClick([self](const ZoonLeftItemPtr& group) {
    if (self) self->NimblyClickLeft(group);
  });
  // Comes after the list is filled and the click handler set, so the group being checked is
  // already a row and the handler is ready for it.
  if (checked) left->NimblyCheckedValue(checked);
  NimblyinitLastZone();
}

// Refills the right column with the zones of the given group. Without a right list or a group it
// leaves the column as it was.
void startNimblyUIManager::NimblyClickLeft(const std::shared_ptr<ZoonLeftItem>& group) {
  NimblyZoneProp* prop = zoneProp.get();
  NimblyRightZoneList* right = prop ? prop->rightZoneList.get() : nullptr;
  if (!right || !group) return;
  std::vector<ZoneStatusPtr> rows = group->zoneStatus;
  right->UpdateList(rows, 0, false);
  plat::LiveRef<startNimblyUIManager> self(this);
  right->OnBtnNimblyClick([self](const ZoneStatusPtr& zone) {
    if (self) self->NimblyclickRight(zone);
  });
  right->Reposition();
  // The chosen zone is passed on even when it belongs to another group than the one now shown.
  if (curZoneIndex >= 0 && curZoneIndex < static_cast<int32_t>(zoneInfo.size()))
    right->NimblyCheckedValue(zoneInfo[static_cast<size_t>(curZoneIndex)]);
}

void startNimblyUIManager::NimblyinitLastZone() {
  NimblyZoneProp* prop = zoneProp.get();
  if (!prop) return;
  const bool chosen = curZoneIndex >= 0 && curZoneIndex < static_cast<int32_t>(zoneInfo.size());
  // With no valid index the label is set to empty text, which clears a title left from before.
  SetText(prop->lastZoneName.get(), chosen ? NimblyLocalZoneTitle(*zoneInfo[static_cast<size_t>(curZoneIndex)]) : "");
}

void startNimblyUIManager::NimblyclickRight(const std::shared_ptr<ZoneStatus>& zone) {
  // A missing zone or a negative id is ignored: the earlier choice stands and the panel stays
  // open.
  if (!zone || zone->zoneId < 0) return;
  curZoneDbName = zone->name;
  curZoneName = zone->chName;
  // Reset first, so a name that zoneInfo does not contain leaves -1 and not the index of the
  // previous choice. The match is by name, and the first entry wins if a name occurs twice.
  curZoneIndex = -1;
  for (size_t i = 0; i < zoneInfo.size(); ++i)
    if (zoneInfo[i]->name == zone->name) {
      curZoneIndex = static_cast<int32_t>(i);
      break;
    }
  // The panel is only deactivated, so its lists and bindings remain for the next showing.
  if (plat::SceneObject* panel = zones.get()) panel->SetActive(false);
  SetText(zoneName.get(), NimblyLocalZoneTitle(*zone));
  SetIcon(zoneStatus.get(), zone->status);
}
