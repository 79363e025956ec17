/*
 * Puts the random events on the conquest area as clickable icons and holds the quiz's answer
 * cells. The manager hides its whole pool on a binding, then hands each event down as a ready
 * callback: a live pooled object gets it at once, a new one after its template is cached. The
 * callback attaches the icon component and binds the event, and a click sends the bound event back
 * through the caller's function. Answer cells work alike but return an id.
 */
#include "modes/conquest/NimblyRandomEventManager.h"

#include <utility>

#include "modes/conquest/ConquestVisitRules.h"
#include "platform/engine/Log.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/OnClickWrapper.h"

// ---- one icon ----

void NimblyrandomEventItemPro::SetUp() {
  // The sprite on the object itself wins; the children are searched only when it has none. The
  // click handler holds a LiveRef and checks it, so a click that comes after the component is gone
  // does nothing.
  plat::SceneObject* o = sceneObject();
  icon = o->GetComponent<plat::ui::Sprite>();
  if (!icon) icon = o->GetComponentInChildren<plat::ui::Sprite>(true);
  plat::LiveRef<NimblyrandomEventItemPro> self(this);
  o->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
    if (NimblyrandomEventItemPro* p = self.get()) p->OnItemNimblyClick(sender);
  };
}

void NimblyrandomEventItemPro::NimblyBindValue(const NimblyRandomEventPtr& item, NimblyRandomEventClick onClick) {
  val = item;
  OnEvent = std::move(onClick);
  // The event and the callback are already replaced here, so after a null event the icon keeps its
  // former place and picture, but a click passes null on.
  if (!item) return;
  const std::string row = std::to_string(item->posID);
  if (auto at = conquest::NimblyTablePosition(kPosTable, row, "pos_x", "pos_y")) {
    // The position is local, so the table's coordinates count from the icon's parent, the event
    // area.
    sceneObject()->SetLocalPosition(*at);
  } else {
    plat::EngineLog::Warning(std::string(kPosTable) + ": no place for event position " + row, this);
    sceneObject()->SetLocalPosition({0, 0, 0});
  }
  if (item->type == static_cast<int32_t>(NimblyLookForEventType::Question))
    NimblyAtlasHelper::NimblyBindSprite(icon.get(), "atlas_zlzy", "ui_zlzy_tangan", true);
  else if (item->type == static_cast<int32_t>(NimblyLookForEventType::Box))
    NimblyAtlasHelper::NimblyBindSprite(icon.get(), "atlas_general", "ui_com_baoxiang3_2", false);
}

void NimblyrandomEventItemPro::OnItemNimblyClick(plat::SceneObject*) {
  if (OnEvent) OnEvent(val);
}

// ---- the pool ----

void NimblyRandomEventManager::NimblyBindValue(const std::vector<NimblyRandomEventPtr>* eventItems,
                                               NimblyRandomEventClick onClick) {
  // Hiding comes before the null check, so a null list clears the area. It also puts away surplus
  // icons: with 5 pooled and 3 events, icons 3 and 4 stay hidden.
  for (const auto& o : objs)
    if (plat::SceneObject* obj = o.get()) obj->SetActive(false);
  if (!eventItems) return;
  eventCount = static_cast<int32_t>(eventItems->size());
  plat::LiveRef<NimblyRandomEventManager> self(this);
  for (size_t i = 0; i < eventItems->size(); ++i) {
    // The shared pointer is copied out of the vector because the callback may run after the
    // template is cached, when the caller's list may no longer exist.
    NimblyRandomEventPtr item = (*eventItems)[i];
    // With 2 pooled icons and 3 events, indexes 0 and 1 are reused; index 2 gets null and makes
    // NimblyShow create an icon, whose slot is then also 2.
    plat::SceneObject* pooled = i < objs.size() ? objs[i].get() : nullptr;
    NimblyShow(sceneObject(), pooled, kTemplate, [item, onClick](plat::SceneObject* obj) {
      if (!obj) return;
      obj->GetOrAddComponent<NimblyrandomEventItemPro>()->NimblyBindValue(item, onClick);
    });
  }
}

void NimblyRandomEventManager::NimblyShow(plat::SceneObject* parent, plat::SceneObject* obj,
                                          const std::string& templateName, Ready ready) {
  if (obj) {
    obj->SetActive(true);
    if (ready) ready(obj);
    return;
  }
  NimblyCreateObj(parent, templateName, std::move(ready));
}

void NimblyRandomEventManager::NimblyCreateObj(plat::SceneObject* parent, const std::string& templateName, Ready ready) {
  ObjectCache* cache = ObjectCache::instance();
  // Without a cache no slot is taken, and ready still gets its one answer, a null object.
  if (!cache) {
    if (ready) ready(nullptr);
    return;
  }
  // The icon's slot in the pool is taken at once, so the pool keeps the order of the events even
  // though the icons come after the template is cached.
  const size_t slot = objs.size();
  objs.emplace_back();
  plat::LiveRef<NimblyRandomEventManager> self(this);
  plat::LiveRef<plat::SceneObject> at(parent);
  cache->CacheAssets(false, kGroup, nullptr, [self, at, templateName, ready, slot] {
    NimblyRandomEventManager* m = self.get();
    plat::SceneObject* p = at.get();
    ObjectCache* c = ObjectCache::instance();
    // The manager, the parent and the cache are all looked up again, since any of them may have
    // gone while the template was being cached; then obj stays null and ready is told so.
    plat::SceneObject* obj = m && p && c ? c->CreateObject(templateName, true, p) : nullptr;
    if (obj) {
      obj->SetLayer(p->layer());
      if (slot < m->objs.size()) m->objs[slot] = obj;
    }
    if (ready) ready(obj);
  }, {templateName});
}

void NimblyRandomEventManager::OnDestroy() {
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kGroup, false);
}

// ---- one answer ----

void NimblyLookForAnswerItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  label = o->GetComponent<plat::ui::Label>();
  if (!label) label = o->GetComponentInChildren<plat::ui::Label>(true);
  plat::LiveRef<NimblyLookForAnswerItem> self(this);
  o->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
    if (NimblyLookForAnswerItem* a = self.get()) a->OnClickBack(sender);
  };
}

void NimblyLookForAnswerItem::NimblyBindValue(int32_t answerID, const std::string& answer,
                                              std::function<void(int32_t)> onAnswer) {
  // The id is kept for the click, which hands it to the callback; the text is only for display.
  Id = answerID;
  answerBack = std::move(onAnswer);
  if (plat::ui::Label* l = label.get()) l->SetText(answer);
}

void NimblyLookForAnswerItem::OnClickBack(plat::SceneObject*) {
  if (answerBack) answerBack(Id);
}
