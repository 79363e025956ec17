/*
 * Shows the result of taking a share of a red packet. The init step finds the labels and the log
 * list, the enable step ties the shadow to the close handler, and the show step writes the opening
 * parameters into the labels. The log rows need their row asset, so they are drawn in a callback
 * that runs once the cache has it and that holds the window only through a LiveRef.
 */
#include "guild/legion/legionpacketNimblyUIManager.h"

#include <utility>

#include "core/Format.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetText;

void legionpacketNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<legionpacketNimblyUIManager>("legionpacketNimblyUIManager");
}

const UIHandlers& legionpacketNimblyUIManager::Handlers() const {
  using W = legionpacketNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnSureBtnNimblyClick);
  return table;
}

void legionpacketNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nickName = At<plat::ui::Label>(o, "labels", 0);
  gold = At<plat::ui::Label>(o, "labels", 1);
  count = At<plat::ui::Label>(o, "labels", 2);
  totalGold = At<plat::ui::Label>(o, "labels", 3);
  plat::SceneObject* list = plat::ui::ObjectAt(o, "objects", 0);
  logList = list ? list->GetOrAddComponent<NimblylegionpacketlogList>() : nullptr;
}

void legionpacketNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &legionpacketNimblyUIManager::OnSureBtnNimblyClick);
}

void legionpacketNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // A short parameter array is tolerated: with four entries, at(5) gives an empty Value instead of
  // reading past the end.
  auto at = [&p](size_t i) { return i < p.size() ? p[i] : plat::Value(); };
  auto number = [&at](size_t i) { return std::to_string(at(i).ToInt64()); };
  // The nickname is escaped so that characters in it are not taken as label markup.
  SetText(nickName, StringFormatArgs(L("packagesender"), EscapeMarkup(at(0).AsText())));
  SetText(gold, number(1));
  SetText(count, StringFormatArgs(L("pickedPacket"), number(2), number(3)));
  SetText(totalGold, StringFormatArgs(L("LegionPacketTotalGold"), number(5)));
  // Cleared first, so a log parameter that is no array leaves the list without rows.
  logs.clear();
  if (at(4).IsArray())
    for (const plat::Value& v : at(4).AsArray())
      if (auto log = v.As<NimblyLegionPacketLog>()) logs.push_back(std::move(log));
  plat::LiveRef<legionpacketNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    (*done)();
    // Looked up only after done has run, so a window that is gone by then, or has no list, is
    // skipped.
    legionpacketNimblyUIManager* w = self.get();
    NimblylegionpacketlogList* list = w ? w->logList.get() : nullptr;
    if (!list) return;
    list->UpdateList(w->logs, 0, false);
    list->Reposition();
  };
  ObjectCache* cache = ObjectCache::instance();
  // Without a cache the callback runs at once, so the opening still finishes.
  if (!cache) return cached();
  cache->CacheAssets(false, kGroup, nullptr, cached, {NimblylegionpacketlogList::kRowAsset});
}

void legionpacketNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
