#include "battle/windows/hurtinfoDetailNimblyUIManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "battle/windows/hurtinfoNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyShadow.h"
#include "ui/UIPageTable.h"

using hurtinfo_detail::CacheRow;

void hurtinfoDetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hurtinfoDetailNimblyUIManager>("hurtinfoDetailNimblyUIManager");
}

const UIHandlers& hurtinfoDetailNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<hurtinfoDetailNimblyUIManager>(UIManager::Handlers())
                                      .NIMBLY_ON(hurtinfoDetailNimblyUIManager, OnCloseBtnNimblyClick);
  return table;
}

void hurtinfoDetailNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = BackWindowAni = ShowShadow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  if (plat::SceneObject* o = lists->ObjectAt("objects", 0)) list = o->GetOrAddComponent<NimblyHurtDetaiInfoList>();
  pageTable = lists->At<UIPageTable>("pageTables", 0);
  plat::LiveRef<hurtinfoDetailNimblyUIManager> self(this);
  if (UIPageTable* t = pageTable.get()) {
    t->Init();
    t->doOnShow = [self](int32_t i, plat::SceneObject* page) {
      if (self) self->NimblyOnPageChanged(i, page);
    };
  }
}

void hurtinfoDetailNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &hurtinfoDetailNimblyUIManager::OnCloseBtnNimblyClick);
}

void hurtinfoDetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  const int32_t side = !args.empty() && args[0].IsInt32() ? args[0].AsInt32() : 0;
  curRecord = args.size() > 1 ? args[1].As<NimblyHurtRecord>() : nullptr;
  if (!curRecord) curRecord = std::make_shared<NimblyHurtRecord>();
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<hurtinfoDetailNimblyUIManager> self(this);
  CacheRow(this, NimblyHurtDetaiInfoList::kRowAsset, [self, side, done] {
    hurtinfoDetailNimblyUIManager* me = self.get();
    if (!me) return;
    if (UIPageTable* t = me->pageTable.get())
      t->Check(side, true);
    else
      me->NimblyOnPageChanged(side, nullptr);
    (*done)();
  });
}

void hurtinfoDetailNimblyUIManager::NimblyOnPageChanged(int32_t i, plat::SceneObject*) {
  index = i;
  NimblyBindValue();
}

void hurtinfoDetailNimblyUIManager::NimblyBindValue() {
  NimblyHurtDetaiInfoList* l = list.get();
  if (!l || !curRecord) return;
  l->MaxHurt = hurtinfoNimblyUIManager::NimblyMaxVal(curRecord->myHurts, curRecord->enemyHurts);
  std::vector<NimblyHurtRecordItemPtr> rows = index != 0 ? curRecord->enemyHurts : curRecord->myHurts;
  l->UpdateList(rows, 0, false);
  l->Reposition();
}

void hurtinfoDetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
