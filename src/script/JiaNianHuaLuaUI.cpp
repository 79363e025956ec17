/*
 * Shows an activity of the hub as a panel whose content a Lua script draws. Show picks the asset
 * by activity type, SetUp runs the script and binds its view, LoadValue requests the activity's
 * data and hands the decoded bytes to the script, and OnDestroy lets the script finish before its
 * view is released. SetUp has to come first, because the type and the view that the request and
 * its reply use are set there. The hub entry at the end opens the window only once the server's
 * list contains the wanted activity.
 */
#include "script/JiaNianHuaLuaUI.h"

#include <charconv>

#include "net/NimblyHttpWrapper.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Activities.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/MainSync.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/LocalizationHelper.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"
#include "script/LuaPbInfo.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIController.h"

namespace Client::Library {

int32_t JiaNianHuaLuaUI::ActivityTypeOf(const std::string& name) {
  std::string rest = name;
  static constexpr std::string_view kWord = "activity";
  // The search restarts from the front after each erase, so a word formed by joining the remains
  // goes too; "activity12" leaves "12".
  for (size_t p = rest.find(kWord); p != std::string::npos; p = rest.find(kWord)) rest.erase(p, kWord.size());
  std::string_view digits = plat::TrimAscii(rest);
  // std::from_chars does not accept a leading plus sign, so one is dropped here and "activity+7"
  // still gives 7.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // The whole rest must be consumed: "12a" stops at the "a" and gives 0, as does a number too
  // large for int32_t.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return v;
}

void JiaNianHuaLuaUI::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                           std::function<void(plat::SceneObject*)> cacheObj, int32_t activityType) {
  const std::string asset = kAssetPrefix + std::to_string(activityType);
  JiaNianHuaUIBase::Show(parent, obj, asset, kTypeName, std::move(update), std::move(cacheObj), {std::string()});
}

void JiaNianHuaLuaUI::SetUp() {
  JiaNianHuaUIBase::SetUp();
  plat::SceneObject* obj = sceneObject();
  luaName = LuaViewNames::Panel(obj->name());
  curActivityType = ActivityTypeOf(luaName);
  plat::Bytes bytes;
  bool found = false;
  // The callback runs before loadFile returns, which is why it may capture these locals by
  // reference.
  LuaHelper::loadFile(luaName, [&](bool ok, const plat::Bytes& b) {
    found = ok;
    if (ok) bytes = b;
  });
  if (!found) {
    hasLuaScript = false;
    return;
  }
  view = LuaViewBinder::Run(bytes, obj->name());
  hasLuaScript = !bytes.empty();
  // hasLuaScript stays true when no view can be made; LoadValue then depends on its own check that
  // the member is a function.
  if (!hasLuaScript || !LuaViewBinder::MakeView(view, luaName)) return;
  LuaViewBinder::SetKey(view, "gameObject", obj);
  LuaViewBinder::SetKey(view, "transform", obj);
  LuaViewBinder::Call(view, "InitOther");
}

void JiaNianHuaLuaUI::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("no session holder: the data of activity panel " + luaName + " are not asked for");
    return;
  }
  auto req = std::make_shared<SigleActivityReq>();
  req->type = curActivityType;
  // The reply can arrive after the panel is gone, so the callback holds a LiveRef and tests it
  // instead of capturing this.
  plat::LiveRef<JiaNianHuaLuaUI> self(this);
  holder->NimblyHttpRequest<SigleActivityReq, SigleActivityResp>(
      "getSigleActivity", req,
      [self](std::shared_ptr<SigleActivityResp> reply) {
        JiaNianHuaLuaUI* p = self.get();
        if (!p || !p->hasLuaScript || !reply || reply->datas.empty()) return;
        auto bytes = plat::crypto::Base64Decode(reply->datas);
        if (!bytes) {
          plat::EngineLog::Error("the data of activity panel " + p->luaName + " are not Base64; the script does not receive them");
          return;
        }
        auto info = std::make_shared<LuaPbInfo>();
        info->Bytes = std::move(*bytes);
        plat::lua::Handle fn = LuaViewBinder::Member(p->view, "LoadValue");
        if (!fn.IsFunction()) return;
        // The view table goes first, as the self argument of a Lua method declared with a colon.
        auto r = plat::lua::Callable<void(plat::lua::Handle, std::shared_ptr<LuaPbInfo>)>(fn)(p->view.viewTable, info);
        if (!r.ok()) LuaViewBinder::LogError(p->view.chunkName + " LoadValue", r.error());
      },
      nullptr);
}

void JiaNianHuaLuaUI::OnDestroy() {
  // The script's handler needs the bound view, so it runs before the release, and the base is torn
  // down last.
  LuaViewBinder::Call(view, "OnDestroy");
  view.Release();
  JiaNianHuaUIBase::OnDestroy();
}

void RegisterJiaNianHuaLuaUI() {
  auto& types = plat::TypeRegistry::Instance();
  // The check by name lets this be called repeatedly without registering the type twice.
  if (!types.Has(JiaNianHuaLuaUI::kTypeName)) types.Register<JiaNianHuaLuaUI>(JiaNianHuaLuaUI::kTypeName);
}

// ---- the facade's hub entry ----

void HttpAdapter::ChangeToJiaNianHua(int32_t activityType) {
  NimblyHttpWrapper* holder = httpWrapper ? httpWrapper : NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("no session holder: the activity hub is not opened");
    return;
  }
  auto req = std::make_shared<firstJiaNianHuaReq>();
  req->timesup = false;
  holder->NimblyHttpRequest<firstJiaNianHuaReq, TotalDataResp>(
      "getActivityList", req,
      [activityType](std::shared_ptr<TotalDataResp> reply) {
        bool listed = false;
        if (reply && reply->leftdata)
          for (const auto& e : reply->leftdata->leftsingledata)
            if (e && e->activityType == activityType) listed = true;
        // A missing reply or an empty list counts as not listed, so the player gets the hint
        // instead of a window; without a localization helper the key itself is displayed.
        if (!listed) {
          LocalizationHelper* loc = LocalizationHelper::instance();
          const std::string hint = loc ? loc->getStr("huodongNotOpen") : std::string("huodongNotOpen");
          if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(hint, 2.0f, 0.5f);
          return;
        }
        UIController* ctrl = UIController::instance();
        if (!ctrl) {
          plat::EngineLog::Error("no window stack controller: the activity hub is not opened");
          return;
        }
        plat::SceneObject* sender = ctrl->CurrentWindowObject();
        // The window receives the whole reply along with the type, so it has the list that was
        // just checked.
        ctrl->TransTo(sender, "ui_win_jianianhua", plat::ValueArray{plat::Value(reply), plat::Value(activityType)}, false,
                      nullptr);
      },
      nullptr);
}

}  // namespace Client::Library
