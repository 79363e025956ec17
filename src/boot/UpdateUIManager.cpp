/*
 * Drives the update window from bus events: a handler checks its payload, switches the visible
 * panel through ShowType and then fills in the bar and the labels. SetUp has to resolve the
 * children and load the texts first, and OnEnable and OnDisable pair the subscriptions. A tip
 * brings its own answer callback, which waits in curAction until one of the two buttons takes it.
 * Children are held as live references and tested before use, so a missing one only drops its part
 * of the display.
 */
#include "boot/UpdateUIManager.h"

#include <algorithm>
#include <cmath>

#include "boot/BootResources.h"
#include "boot/SdkBridge.h"
#include "boot/UpTips.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/PrefHelper.h"
#include "core/ResourceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace {

// Null when the root, the path or the component is missing, so SetUp can assign the result
// directly.
template <class T>
T* ComponentAt(plat::SceneObject* root, const char* path) {
  plat::SceneObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// "{0}" filled with a number of megabytes of bytes, two decimals.
std::string Megabytes(int64_t bytes) {
  // The cast comes before the divisions, so the fraction survives: 1572864 bytes give "1.50".
  return StringFormatArgs("{0:F2}", static_cast<double>(bytes) / 1024.0 / 1024.0);
}

}  // namespace

// Without a bridge the answer is false, and the window behaves as it does outside review mode.
bool UpdateUIManager::InAudit() {
  SdkBridge* sdk = SdkBridge::Find();
  return sdk && sdk->InAudit();
}

void UpdateUIManager::SetUp() {
  _instance = this;
  plat::SceneObject* root = sceneObject();
  upCheckObj = root->Find("UpCheckObj");
  upObj = root->Find("UpObj");
  downObj = root->Find("UpObj/DownObj");
  unZipObj = root->Find("UpObj/UnZipObj");
  tipsObj = root->Find("Tips");
  downLabel = ComponentAt<plat::ui::Label>(root, "UpObj/DownObj/DownNum");
  unZipLabel = ComponentAt<plat::ui::Label>(root, "UpObj/UnZipObj/UnZipNum");
  slider = ComponentAt<plat::ui::Slider>(root, "UpObj/Slider");
  tipsLabel = ComponentAt<plat::ui::Label>(root, "Tips/TipLabel");
  zipTips = ComponentAt<plat::ui::Label>(root, "UpObj/UnZipObj/UnZipTips");
  OKBtn = ComponentAt<plat::ui::Label>(root, "Tips/BtnOK/Label");
  CancelBtn = ComponentAt<plat::ui::Label>(root, "Tips/BtnCancel/Label");
  // Searched for in the scene, not under the window's root; UpOver therefore destroys it in a step
  // of its own.
  LogoObj = plat::Engine::Current().scene().FindObject("LogoUI");
  loadingObj = root->Find("Loading");

  std::string why;
  if (auto text = BootResources::LoadText(ResourceSettings::HINTINFO_NAME, &why)) {
    // The last argument turns parse exceptions off: malformed text yields a discarded value, which
    // is_object() rejects. configDict then keeps its empty object, and Text answers "" for every
    // key.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_object()) configDict = std::move(j);
    else plat::EngineLog::Error(std::string("the text asset ") + ResourceSettings::HINTINFO_NAME + " is not a JSON object");
  } else {
    plat::EngineLog::Error(why);
  }
  SetActive(loadingObj, false);
  RegisterMessage("BtnOkOnClick", [this](const plat::Value&) { BtnOkOnClick(); });
  RegisterMessage("BtnCancelOnClick", [this](const plat::Value&) { BtnCancelOnClick(); });
}

void UpdateUIManager::OnDestroy() {
  // Another window may have taken the slot in its own SetUp; only the one still registered may
  // clear it.
  if (_instance.get() == this) _instance = nullptr;
}

void UpdateUIManager::OnEnable() {
  auto* bus = MsgCenter::instance();
  if (!bus) {
    plat::EngineLog::Error("the update window is enabled before the event bus exists: it hears no events");
    return;
  }
  // Every subscription needs its counterpart in OnDisable, built from the same object and method,
  // so change the two lists together.
  bus->Subscribe(MsgDef::Notify_ShowCheckUp, MsgAction(this, &UpdateUIManager::ShowCheckUp));
  bus->Subscribe(MsgDef::Notify_UpOver, MsgAction(this, &UpdateUIManager::UpOver));
  bus->Subscribe(MsgDef::Notify_ShowUnZip, MsgAction(this, &UpdateUIManager::ShowUnZip));
  bus->Subscribe(MsgDef::Notify_UpTips, MsgAction(this, &UpdateUIManager::ShowTips));
  bus->Subscribe(MsgDef::Notify_ShowDown, MsgAction(this, &UpdateUIManager::ShowDown));
}

void UpdateUIManager::OnDisable() {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  bus->Unsubscribe(MsgDef::Notify_ShowCheckUp, MsgAction(this, &UpdateUIManager::ShowCheckUp));
  bus->Unsubscribe(MsgDef::Notify_UpOver, MsgAction(this, &UpdateUIManager::UpOver));
  bus->Unsubscribe(MsgDef::Notify_ShowUnZip, MsgAction(this, &UpdateUIManager::ShowUnZip));
  bus->Unsubscribe(MsgDef::Notify_UpTips, MsgAction(this, &UpdateUIManager::ShowTips));
  bus->Unsubscribe(MsgDef::Notify_ShowDown, MsgAction(this, &UpdateUIManager::ShowDown));
}

std::string UpdateUIManager::Text(const std::string& key) const {
  auto it = configDict.find(key);
  if (it == configDict.end()) return std::string();
  // Strings come back without quotes; other values as their JSON text, so a number 3 reads "3".
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

void UpdateUIManager::ShowType(int32_t showtype) {
  // Repeated progress events end here, which keeps the slider from jumping back to 0 on each of
  // them. State 4 always runs again, because the buttons hide tipsObj without changing curtype and
  // the next tip would stay hidden. As curtype starts at 1, a first call with 1 leaves the panels
  // as they are.
  if (showtype == curtype && showtype != 4) return;
  switch (showtype) {
    case 1:
      SetActive(upCheckObj, true);
      SetActive(upObj, false);
      SetActive(tipsObj, false);
      break;
    case 2:
    case 3:
      SetActive(tipsObj, false);
      SetActive(upCheckObj, false);
      SetActive(upObj, true);
      SetActive(downObj, showtype == 2);
      SetActive(unZipObj, showtype == 3);
      // Reached only when the state changes, so extraction does not begin with the bar where the
      // download left it.
      if (slider) slider->SetValueSilently(0);
      break;
    case 4:
      SetActive(upCheckObj, false);
      SetActive(upObj, false);
      SetActive(tipsObj, true);
      break;
    default:
      // An unknown type keeps both the panels and curtype.
      return;
  }
  curtype = showtype;
}

void UpdateUIManager::ShowCheckUp(const plat::Value&) {
  if (InAudit() || !sceneObject()) return;
  ShowType(1);
}

// Review mode is not asked here: the window has to go away in that mode too.
void UpdateUIManager::UpOver(const plat::Value&) {
  if (!sceneObject()) return;
  if (LogoObj) plat::Destroy(LogoObj.get());
  plat::Destroy(sceneObject());
}

void UpdateUIManager::ShowDown(const plat::Value& msg) {
  // The payload is an array of bytes done and bytes in total; anything else is dropped before the
  // state changes.
  if (InAudit() || !sceneObject() || !msg.IsArray()) return;
  const auto& a = msg.AsArray();
  if (a.size() < 2) return;
  const int64_t done = a[0].ToInt64(), total = a[1].ToInt64();
  ShowType(2);
  if (slider) {
    slider->sceneObject()->SetActive(true);
    // With no total the bar stays empty instead of dividing by zero; 512 of 2048 bytes set it to
    // 0.25.
    slider->SetValueSilently(total > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) : 0.0f);
  }
  if (downLabel) downLabel->SetText(StringFormatArgs("{0}M/{1}M", Megabytes(done), Megabytes(total)));
}

void UpdateUIManager::ShowUnZip(const plat::Value& msg) {
  if (InAudit() || !sceneObject() || !msg.IsArray()) return;
  const auto& a = msg.AsArray();
  if (a.size() < 2) return;
  const float progress = static_cast<float>(a[0].ToDouble());
  // The second element chooses between a measured bar with a percentage and plain dots without a
  // bar.
  const bool shown = a[1].AsBool();
  ShowType(3);
  if (shown) {
    if (slider) {
      slider->sceneObject()->SetActive(true);
      slider->SetValueSilently(progress);
    }
    // The cast cuts the fraction off, so 0.456 reads 45%. The cap covers the label alone: 1.2
    // reads 100%, while the slider is given the raw value.
    const int percent = static_cast<int>(std::min(progress, 1.0f) * 100.0f);
    if (unZipLabel) unZipLabel->SetText(StringFormatArgs("{0}%", percent));
    // Called here for the zipTips text, which replaces the "zipTips1" the other branch may have
    // left.
    ReShowBtn();
  } else {
    if (slider) slider->sceneObject()->SetActive(false);
    // Shows a random number of dots; substr ends at the third, so a larger count would do no harm.
    if (unZipLabel) unZipLabel->SetText(std::string("...").substr(0, static_cast<size_t>(plat::Random::Range(1, 4))));
    if (zipTips) zipTips->SetText(Text("zipTips1"));
  }
}

void UpdateUIManager::ReShowBtn() {
  const bool audit = InAudit();
  if (OKBtn) OKBtn->SetText(Text(audit ? "OkBtn" : "OkBtn1"));
  if (CancelBtn) CancelBtn->SetText(Text(audit ? "CancleBtn" : "CancleBtn1"));
  if (zipTips) zipTips->SetText(Text(audit ? "zipTips12" : "zipTips2"));
}

void UpdateUIManager::ShowTips(const plat::Value& msg) {
  // Tips appear in review mode as well; only their wording differs.
  if (!sceneObject() || !tipsObj) return;
  auto tips = msg.As<UpTips>();
  if (!tips) return;
  // A tip arriving before the last one was answered replaces its callback, which is then not
  // called.
  curAction = tips->onFinished;
  ShowType(4);
  ReShowBtn();
  std::string text;
  // Review mode adds 10 to the type and ignores sysTips: type 2 reads "resUpTips12" there and
  // "resUpTips2" otherwise. tipsStr fills the placeholder of either text.
  if (InAudit())
    text = StringFormatArgs(Text("resUpTips" + std::to_string(tips->tipsType + 10)), tips->tipsStr);
  else if (tips->sysTips.empty())
    text = StringFormatArgs(Text("resUpTips" + std::to_string(tips->tipsType)), tips->tipsStr);
  else
    text = tips->sysTips;
  if (tipsLabel) tipsLabel->SetText(text);
}

void UpdateUIManager::BtnOkOnClick() {
  // The tip hides first: an answer may show the next tip at once.
  auto action = std::move(curAction);
  // A moved-from std::function has an unspecified value, so it is emptied by hand. This has to
  // happen before the call, since the answer may store the next tip's callback here. A second
  // click then finds nothing to call.
  curAction = nullptr;
  SetActive(tipsObj, false);
  if (action) action(true);
}

// Keeps the order of BtnOkOnClick, for the same reasons.
void UpdateUIManager::BtnCancelOnClick() {
  auto action = std::move(curAction);
  curAction = nullptr;
  SetActive(tipsObj, false);
  if (action) action(false);
}

void UpdateUIManager::SetBaseFileInfo() {
  PrefHelper* prefs = PrefHelper::instance();
  const std::string version = Text("version");
  const std::string base = prefs->checkString(ResourceSettings::BaseResVersionKey);
  // The test for empty matters when both versions are "": they would compare equal and the copy
  // would be skipped.
  if (base.empty() || base != version) {
    MoveFileInfos();
    // Saved after the copy, so a run interrupted between the two copies again next time.
    prefs->saveString(ResourceSettings::BaseResVersionKey, version);
  }
}

void UpdateUIManager::MoveFileInfos() {
  const std::string packaged = plat::PathCombine(ResourceSettings::LocalResRoot(), ResourceSettings::Basic_CONF);
  const std::string data = ResourceSettings::ResRoot();
  if (auto text = plat::Files::ReadAll(packaged)) {
    const std::string target = plat::PathCombine(data, ResourceSettings::Basic_CONF);
    // The old list is removed only once the new text is in memory; if the packaged list can't be
    // read, the old one stays.
    plat::Files::Remove(target);
    plat::Files::WriteAll(target, *text);
  }
  // Emptied in either case, whether or not the packaged list was read.
  plat::Files::WriteAll(plat::PathCombine(data, ResourceSettings::HaveUpFile_CONF), "");
}
