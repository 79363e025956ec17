/*
 * Takes text requests into a queue, releases them one by one into a list of live texts, and moves
 * or expires those each frame. NimblyAddText creates the pooled item at once as a child and
 * refreshes the shared anchor startPos; EveryFrame later starts, shows and positions it. An item
 * is therefore a child of the emitter while it waits and while it is live, which lets a clear or a
 * bind return both sorts by recycling the children. Both containers refer to items through live
 * references, so an entry can outlast its item and is checked before use.
 */
#include "battle/hud/NimblyHUDText.h"

#include <cmath>

#include "battle/hud/detail/HudRecycle.h"
#include "core/Debuger.h"
#include "core/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "resources/ObjectCache.h"
#include "ui/ScaleManager.h"

namespace {

using hud_detail::Recycle;

float HudScale() {
  ScaleManager* s = ScaleManager::instance();
  // The result is used as a divisor, so a missing manager or a scale of zero or less gives 1.
  const float scale = s ? s->Scale() : 1.0f;
  return scale > 0 ? scale : 1.0f;
}

float GameTime() { return plat::Engine::Current().clock().time(); }

}  // namespace

void NimblyHUDText::NimblyBind(plat::Camera* targetCamera, plat::Camera* hudCamera, const std::string& itemName,
                               float h, float textOffset) {
  gameCamera = targetCamera;
  uiCamera = hudCamera;
  NimblyRecycleChildren();
  // The entries refer to children that have just gone back to the pool; keeping them would let
  // EveryFrame drive objects that may already serve someone else.
  waitQueue.clear();
  mList.clear();
  textItemName = itemName;
  height = h;
  TextOffset = textOffset;
  lastTime = 0;
}

void NimblyHUDText::NimblyAddText(const Pars& pars, NimblyHudItemType itemType) {
  if (GetBDestory() || !enabled()) return;
  // An idle emitter has switched itself off in EveryFrame and has to be active again for the queue
  // to be worked off.
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  bool visible = false;
  startPos = NimblyCalcPos(visible);
  NimblyEntry entry = NimblyCreate(itemType);
  NimblyHudTextItemBase* item = entry.script.get();
  if (!item) return;
  item->sceneObject()->SetLocalPosition({0, TextOffset, 0});
  entry.pars = pars;
  waitQueue.push_back(std::move(entry));
}

NimblyHUDText::NimblyEntry NimblyHUDText::NimblyCreate(NimblyHudItemType itemType) {
  NimblyEntry entry;
  ObjectCache* cache = ObjectCache::instance();
  // An entry with an empty script is the failure result, which NimblyAddText tests before
  // queueing.
  if (textItemName.empty() || !cache || !itemType.getOrAdd) return entry;
  plat::SceneObject* o = cache->CreateObject(textItemName, false, sceneObject());
  if (!o) return entry;
  LocalUtils::Utils::MakeRelation(o, sceneObject(), false);
  NimblyHudTextItemBase* item = itemType.getOrAdd(o);
  item->Nimblyowner = this;
  entry.script = item;
  return entry;
}

void NimblyHUDText::NimblyDelete(const NimblyEntry& entry) {
  // The pointer is copied out first because entry may itself be an element of mList, which the
  // erase would overwrite or destroy.
  NimblyHudTextItemBase* item = entry.script.get();
  for (size_t i = 0; i < mList.size(); ++i)
    if (mList[i].script.get() == item) {
      mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  if (item) Recycle(item->sceneObject());
}

void NimblyHUDText::NimblyClearText() {
  NimblyRecycleChildren();
  mList.clear();
  waitQueue.clear();
}

void NimblyHUDText::NimblyClearQueue() { waitQueue.clear(); }

void NimblyHUDText::NimblyRecycleChildren() {
  plat::SceneObject* self = sceneObject();
  if (!self) return;
  for (plat::SceneObject* child : self->children())
    if (!child->destroyPending()) Recycle(child);
}

plat::Vec3 NimblyHUDText::NimblyCalcPos(bool& isVisible) {
  plat::SceneObject* t = target.get();
  const plat::Vec3 world = t ? plat::Vec3{t->position().x, height, t->position().z} : plat::Vec3{-1, height, -1};
  plat::Camera* game = gameCamera.get();
  plat::Camera* ui = uiCamera.get();
  isVisible = false;
  // Without both cameras the result is the zero position and reported as invisible, but the stored
  // visibility and the items stay as they were.
  if (!game || !ui) return {};
  const plat::Vec3 vp = game->WorldToViewportPoint(world);
  // A perspective camera also projects points behind it into the viewport, so depth must be
  // positive. The borders do not count as visible: x = 0 or x = 1 is outside.
  isVisible = game->orthographic || vp.z > 0;
  if (isVisible && disableIfInvisible) isVisible = vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1;
  if (isVisible != mIsVisible) NimblySetVisible(isVisible);
  const plat::Vec3 w = ui->ViewportToWorldPoint(vp);
  const float scale = HudScale();
  // Flooring rounds towards negative infinity: at scale 1.5, 250 becomes 166 and -250 becomes
  // -167.
  return {std::floor(w.x / scale), std::floor(w.y / scale), 0};
}

void NimblyHUDText::NimblySetVisible(bool visible) {
  mIsVisible = visible;
  // Only released texts are switched; waiting ones are not in this list.
  for (const NimblyEntry& e : mList)
    if (NimblyHudTextItemBase* item = e.script.get()) item->sceneObject()->SetActive(visible);
}

void NimblyHUDText::FirstFrame() {
  if (target) {
    NimblySetVisible(false);
    return;
  }
  Debuger::Log("Expected to have 'target' set to a valid transform", this, LogLevel::Error);
  // A disabled emitter also refuses new texts in NimblyAddText.
  SetEnabled(false);
}

void NimblyHUDText::EveryFrame() {
  const float now = GameTime();
  // Release the head of the queue, one text a frame at most
  if (!waitQueue.empty()) {
    const float spacing = kTotalTime / static_cast<float>(waitQueue.size());
    // A longer queue drains faster: one waiting text needs more than 0.3 s since the last release,
    // three need more than 0.1 s each time the queue has that length.
    if (now - lastTime > spacing * 0.5f) {
      NimblyEntry entry = std::move(waitQueue.front());
      waitQueue.pop_front();
      // An entry whose item is gone is dropped without touching lastTime, so it does not delay the
      // text behind it.
      if (NimblyHudTextItemBase* item = entry.script.get()) {
        lastTime = now;
        item->NimblyStartTime(now);
        item->NimblyShow(entry.pars);
        entry.pars.clear();
        // Appended before the loop below, so the text gets its first position in the frame it is
        // shown.
        mList.push_back(std::move(entry));
      }
    }
  }
  // Move or expire the live texts, the newest first
  for (size_t i = mList.size(); i-- > 0;) {
    // Walking from the back keeps the indices still to be visited valid after an erase.
    NimblyHudTextItemBase* item = mList[i].script.get();
    if (!item) {
      mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (item->NimblyShouldHide(now, kTotalTime)) {
      mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
      Recycle(item->sceneObject());
    } else {
      item->NimblyUpdatePos(startPos, TextOffset, now, kTotalTime);
    }
  }
  // Nothing left to show
  if (mList.empty() && waitQueue.empty()) sceneObject()->SetActive(false);
}

void NimblyHUDText::OnDisable() {
  for (size_t i = mList.size(); i-- > 0;) {
    // Live items are only hidden here and keep their place in the list, unlike expired ones, which
    // go back to the pool. Entries without an item are removed.
    if (NimblyHudTextItemBase* item = mList[i].script.get())
      item->NimblyHide();
    else
      mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  waitQueue.clear();
}
