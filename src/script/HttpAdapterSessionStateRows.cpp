// The facade's campaign and bag look-ups, the recruitment and hunt twins of the session core, the
// shared view singletons, the currency and sweep-token checks and the small window services.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/NimblyMainSceneLoader.h"
#include "net/NimblyConquerCache.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "script/HttpAdapterSessionState.h"
#include "script/HttpAdapterTwins.h"
#include "script/ScriptServices.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/NimblyUIDialog.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGlobalPVEInfoResp>);

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

NimblyTopWindowContent& CurrencyBar() {
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!bar) throw ScriptError("no currency bar");
  return *bar;
}

// The current window's object, the sender of the windows the facade opens.
plat::SceneObject* CurrentWindowObject(UIController& ui) {
  UIManager* current = ui.uiManager.get();
  return current ? current->sceneObject() : nullptr;
}

}  // namespace

void RegisterSessionStateRows(ClassBinder<HttpAdapter>& b) {
  // ---- campaign and bag look-ups ----
  b.Method("getDaGuanDetail",
           [](Self<HttpAdapter> self, int32_t daGuanID) { return twin::HolderOf(self).NimblyGetDaGuanDetail(daGuanID); });
  b.Method("NimblyGetXiaoGuan", [](Self<HttpAdapter> self, int32_t daGuanID, int32_t xiaoGuanID) {
    return twin::HolderOf(self).NimblyGetXiaoGuan(daGuanID, xiaoGuanID);
  });
  // An array of the first cached reward of each id; nil for an absent list or fewer than three ids.
  b.Method("getPveChapterRewardResps", [](Self<HttpAdapter> self, std::optional<std::vector<int32_t>> ids) {
    return twin::HolderOf(self).NimblyGetPveChapterRewardResps(ids ? &*ids : nullptr);
  });
  b.Method("transSoulToPackageItem", [](Self<HttpAdapter>, std::shared_ptr<WuJiangBase> wuJiang) {
    if (!wuJiang) throw ScriptError("nil where a general is expected");
    return W::NimblytransSoulToPackageItem(*wuJiang);
  });
  b.Method("transJianglingToPackageItem", [](Self<HttpAdapter>, std::shared_ptr<WuJiangBase> wuJiang) {
    if (!wuJiang) throw ScriptError("nil where a general is expected");
    return W::NimblytransJianglingToPackageItem(*wuJiang);
  });
  b.Method("getConquerConfigInfo",
           [](Self<HttpAdapter> self) { return twin::HolderOf(self).conquerCache.conquerConfigInfo; });
  b.Method("getZlzyAttribute", [](Self<HttpAdapter> self) { return twin::HolderOf(self).conquerCache.zlzyAttribute; });

  // ---- recruitment and hunts of the session core, by the twin rule ----
  b.NIMBLY_TWIN("InitLookFor", &W::InitLookFor)
      .NIMBLY_TWIN("DoLookFor", &W::DoLookFor)
      .NIMBLY_TWIN("DoHuntSoul", &W::DoHuntSoul)
      .NIMBLY_TWIN("DoHuntHorse", &W::DoHuntHorse);

  // ---- shared view singletons (nil while the view does not exist) ----
  b.ReadOnly("TopWindowContent", [](Self<HttpAdapter>) { return NimblyTopWindowContent::instance(); });
  b.ReadOnly("MainSceneLoader", [](Self<HttpAdapter>) { return NimblyMainSceneLoader::instance(); });
  b.ReadOnly("UI3DHelper", [](Self<HttpAdapter>) { return NimblyUI3DHelper::instance(); });
  b.ReadOnly("UIDialog", [](Self<HttpAdapter>) { return NimblyUIDialog::instance(); });

  // ---- currency and sweep-token checks ----
  b.Method("CheckPower", [](Self<HttpAdapter>, int32_t needPower) { return CurrencyBar().CheckPower(needPower); });
  b.Method("CheckGold", [](Self<HttpAdapter>, int32_t needGold) { return CurrencyBar().CheckGold(needGold); });
  b.Method("CheckSilver", [](Self<HttpAdapter>, int32_t needSilver) { return CurrencyBar().CheckSilver(needSilver); });
  b.Method("CheckSaodanglingEnough", [](Self<HttpAdapter>, int32_t needCount) {
    const auto& check = ScriptServices::Get().checkSaodanglingEnough;
    return check ? check(needCount) : false;
  });
  b.Method("CheckSaodangling", [](Self<HttpAdapter>, DoDataActionDelegate onUpdate, int32_t saodanglingCount) {
    const auto& check = ScriptServices::Get().checkSaodangling;
    if (!check) return false;
    return check(
        [onUpdate] {
          if (!onUpdate.IsNil()) HttpAdapter::LogCallbackError("CheckSaodangling", onUpdate());
        },
        saodanglingCount);
  });

  // ---- small services ----
  // A click on the dimming background calls the script with the clicked object.
  b.Method("BindBackgroundClickAction", [](Self<HttpAdapter>, plat::lua::Callable<void(plat::SceneObject*)> obj) {
    NimblyShadow* shadow = NimblyShadow::instance();
    if (!shadow) throw ScriptError("no dimming background");
    shadow->BindBackgroundClickAction([obj](plat::SceneObject* clicked) {
      if (!obj.IsNil()) HttpAdapter::LogCallbackError("BindBackgroundClickAction", obj(clicked));
    });
  });
  b.ReadOnly("currentSelectDaGuan", [](Self<HttpAdapter>) {
    const auto& chapter = ScriptServices::Get().currentSelectDaGuan;
    return chapter ? chapter() : 0;
  });
  b.Method("LevelIdTitle", [](Self<HttpAdapter>, int32_t levelId) {
    const auto& title = ScriptServices::Get().levelTitle;
    return title ? title(levelId) : std::string();
  });
  b.Method("CheckSkillDesp", [](Self<HttpAdapter>, std::string skill, int32_t level) {
    const auto& desp = ScriptServices::Get().checkSkillDesp;
    return desp ? desp(skill, level) : std::string();
  });
  // The global stage of an activity: "initGeneralBattle" without retry and without an error
  // callback; a reply opens its popup over the current window with the battle formation.
  b.Method("ReqGlobalPveInfo", [](Self<HttpAdapter> self, int32_t activityID) {
    NimblyHttpWrapper& w = twin::HolderOf(self);
    auto req = std::make_shared<NimblyGlobalPVEInfoReq>();
    req->activityID = activityID;
    plat::LiveRef<NimblyHttpWrapper> holder(&w);
    w.NimblyHttpRequest<NimblyGlobalPVEInfoReq, NimblyGlobalPVEInfoResp>(
        "initGeneralBattle", req,
        [holder](std::shared_ptr<NimblyGlobalPVEInfoResp> resp) {
          UIController* ui = UIController::instance();
          NimblyHttpWrapper* h = holder.get();
          if (!resp || !ui || !h) return;
          UIController::Pars pars = plat::ValueArray{plat::Value(resp), plat::Value(h->BattleFormation())};
          ui->ShowWindow(CurrentWindowObject(*ui), "ui_win_globalpvedetail", std::move(pars), true, nullptr);
        },
        nullptr, RequestOptions{.er = true, .dr = true, .showLoading = true, .retry = false});
  });
  // The drop guide over the current window, with the item, the count and the script's update.
  b.Method("DropSingleGuide",
           [](Self<HttpAdapter>, std::string name, int32_t num, plat::Value onUpdate, bool before3D) {
             UIController* ui = UIController::instance();
             if (!ui) throw ScriptError("no window stack");
             UIController::Pars pars = plat::ValueArray{plat::Value(std::move(name)), plat::Value(num), std::move(onUpdate)};
             ui->ShowWindow(CurrentWindowObject(*ui), "ui_win_dropguide", std::move(pars), before3D, nullptr);
           });
}

}  // namespace Client::Library
