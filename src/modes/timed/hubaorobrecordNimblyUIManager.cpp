/*
 * Fetches the robbery records when the window opens, fills the row list with them, and turns a
 * row's revenge click into a paid search. Opening runs in a fixed order: the record request, the
 * caching of the row asset, the filling of the list, and then the finish callback. A revenge click
 * passes the checks and the confirm dialog before Revenge sends the search, whose reply opens the
 * next window. The callbacks hold only a LiveRef to the window, so a late reply or click after it
 * is gone touches nothing.
 */
#include "modes/timed/hubaorobrecordNimblyUIManager.h"

#include <utility>
#include <vector>

#include "generals/FormationBaseNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/timed/TimedSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/EscortTower.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyTopWindowContent.h"

using namespace timed_detail;

void hubaorobrecordNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<hubaorobrecordNimblyUIManager>("hubaorobrecordNimblyUIManager");
}

const UIHandlers& hubaorobrecordNimblyUIManager::Handlers() const {
  using W = hubaorobrecordNimblyUIManager;
  // Built on the first call and shared by all instances. It starts from the base's table, so the
  // base's handlers stay available.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void hubaorobrecordNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  // Without object 0, recordList stays empty, which is why each later use tests it.
  if (plat::SceneObject* o = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    recordList = o->GetOrAddComponent<NimblyHuBaoRobRecordList>();
  plat::LiveRef<hubaorobrecordNimblyUIManager> self(this);
  if (NimblyHuBaoRobRecordList* list = recordList.get())
    list->OnBtnNimblyClick([self](const NimblyRobRecordPtr& record) {
      if (hubaorobrecordNimblyUIManager* w = self.get()) w->OnRevengeNimblyClick(record);
    });
}

void hubaorobrecordNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<hubaorobrecordNimblyUIManager> self(this);
  formation_base::BindShadeClick([self] {
    if (hubaorobrecordNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

void hubaorobrecordNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (NimblyHuBaoRobRecordList* list = recordList.get()) list->Reposition();
}

void hubaorobrecordNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  // The revenge price and the rob power are read from this state, so it is taken even before the
  // records arrive.
  myResp = h ? h->NimblyGetHuBaoResp() : nullptr;
  // Shared, because the success, failure and asset callbacks each need the same finish callback,
  // and one of them has to call it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  if (!h) return (*done)();
  plat::LiveRef<hubaorobrecordNimblyUIManager> self(this);
  h->NimblyGetRobRecords(
      kRecordCount,
      [self, done](const std::shared_ptr<NimblyRobRecordResp>& reply) {
        hubaorobrecordNimblyUIManager* w = self.get();
        // The opener still gets its finish call when the window has gone in the meantime.
        if (!w) return (*done)();
        w->resp = reply;
        // Caching may finish later than the reply, so the window is looked up again here.
        auto bind = [self, done] {
          if (hubaorobrecordNimblyUIManager* me = self.get()) me->NimblyLoadValue();
          (*done)();
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(bind), {NimblyHuBaoRobRecordList::kRowAsset});
        else
          bind();
      },
      // The request path has shown the error; the list stays empty and can be closed.
      [done] { (*done)(); });
}

// A null reply gives an empty list, and null entries are dropped: ten records with one null make
// nine rows.
void hubaorobrecordNimblyUIManager::NimblyLoadValue() {
  NimblyHuBaoRobRecordList* list = recordList.get();
  if (!list) return;
  std::vector<NimblyRobRecordPtr> rows;
  if (resp)
    for (const auto& r : resp->robRecords)
      if (r) rows.push_back(r);
  list->UpdateList(std::move(rows), 0, false);
}

// Both checks run before the dialog, so a player short of silver or rob power isn't asked at all.
// Without the cached state, price and power count as 0.
void hubaorobrecordNimblyUIManager::OnRevengeNimblyClick(const NimblyRobRecordPtr& record) {
  if (!record) return;
  const int32_t price = myResp ? myResp->searchMoney : 0;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckSilver(price)) return;
  if (!NimblyCheckStatusHelper::NimblyCheckRobPower(myResp ? myResp->robPower : 0)) return;
  plat::LiveRef<hubaorobrecordNimblyUIManager> self(this);
  // Copied, so the dialog's callback needs neither the row nor its record.
  const std::string playerId = record->playerId;
  NimblyShowBuyCountAlertView(Localised("tip"), Localised(kAskKey), price, Localised("cancel"), nullptr,
                              Localised("sure"),
                              [self, playerId] {
                                if (hubaorobrecordNimblyUIManager* w = self.get()) w->Revenge(playerId);
                              },
                              false, kSilverPicture);
}

void hubaorobrecordNimblyUIManager::Revenge(const std::string& playerId) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The host's item-use report (the bridge's report takes nothing)
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  plat::LiveRef<hubaorobrecordNimblyUIManager> self(this);
  h->NimblyHuBaoSearch(
      playerId,
      [self, playerId](const std::shared_ptr<NimblyHuBaoSearchResp>& reply) {
        hubaorobrecordNimblyUIManager* w = self.get();
        if (!w || !reply) return;
        if (!reply->success) return Toast(Localised(kSearchFailKey));
        // The order of the values is a contract: hubaosearchNimblyUIManager::NimblyDoInitShow
        // reads them by position and type.
        w->NimblyShowWindow(w->sceneObject(), kSearchWindow,
                            plat::ValueArray{plat::Value(reply), plat::Value(w->myResp), plat::Value(kSearchBackLevel),
                                             plat::Value(playerId)},
                            true, nullptr);
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
      },
      nullptr);
}

void hubaorobrecordNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
