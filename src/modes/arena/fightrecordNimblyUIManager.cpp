/*
 * Shows a list of fight records and opens the hurt details of a chosen one. NimblyInitOther finds
 * the list, NimblyDoInitShow takes the parameters (the record reply, the rank flag and an optional
 * record action) and wires the row callbacks, and the rows are filled only after the caching step
 * for their asset. The opening's completion is called after that filling. Without a list object
 * the steps that use it are skipped.
 */
#include "modes/arena/fightrecordNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/windows/hurtinfoNimblyUIManager.h"
#include "core/BoxedAction.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"

void fightrecordNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<fightrecordNimblyUIManager>("fightrecordNimblyUIManager");
}

const UIHandlers& fightrecordNimblyUIManager::Handlers() const {
  using W = fightrecordNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseNimblyClick);
  return table;
}

void fightrecordNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    recordList = o->GetOrAddComponent<NimblyFightRecordList>();
}

void fightrecordNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Null parameters count as zero entries, and each entry is optional: a missing reply gives no
  // rows and a missing flag gives false.
  const size_t count = pars ? pars->size() : 0;
  fightRecordResp = count > 0 ? (*pars)[0].As<NimblyPVPFightRecordResp>() : nullptr;
  const bool rank = count > 1 && (*pars)[1].AsBool();
  plat::LiveRef<fightrecordNimblyUIManager> self(this);
  if (NimblyFightRecordList* list = recordList.get()) {
    list->NimblyIsRank(rank);
    if (count > 2) {
      // One action serves both the detail and the revenge click; without a third parameter neither
      // is set here.
      NimblyFightRecordItem::RecordAction action = BoxedRecordAction<NimblyFightRecord>::From((*pars)[2]);
      list->OnDetailNimblyClick(action);
      list->OnRevengeAction(action);
    }
    list->OnBtnNimblyClick([self](const NimblyFightRecordPtr& record) {
      if (fightrecordNimblyUIManager* w = self.get()) w->OnHurtRecordNimblyClick(record);
    });
  }
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The completion is called even when the window is gone by then, so the opening does not stay
  // pending on a closed window.
  auto cached = [self, done] {
    if (fightrecordNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblyFightRecordList::kRowAsset});
  else
    cached();
}

void fightrecordNimblyUIManager::NimblyLoadValue() {
  NimblyFightRecordList* list = recordList.get();
  if (!list) return;
  std::vector<NimblyFightRecordPtr> rows;
  // Null records are dropped, so the list gets a row only for a record that exists, and a missing
  // reply passes on an empty set.
  if (fightRecordResp)
    for (const auto& r : fightRecordResp->records)
      if (r) rows.push_back(r);
  list->UpdateList(rows, 0, false);
  list->Reposition();
}

void fightrecordNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyFightRecordList* list = recordList.get()) list->Reposition();
}

void fightrecordNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &fightrecordNimblyUIManager::OnCloseNimblyClick); }

void fightrecordNimblyUIManager::OnHurtRecordNimblyClick(const NimblyFightRecordPtr& record) {
  plat::ValueArray hurtRecords;
  // A null record still opens the window, with an empty list. Two hurt records become one
  // parameter that holds an array of two, not two parameters.
  if (record)
    for (const auto& h : record->hurtRecords) hurtRecords.emplace_back(h);
  NimblyShowWindow(sceneObject(), hurtinfoNimblyUIManager::kWindowName, plat::ValueArray{plat::Value(std::move(hurtRecords))},
                   false, nullptr);
}

void fightrecordNimblyUIManager::OnCloseNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
