/*
 * Fills and runs the player info window from the player record and system limits cached in
 * NimblyHttpWrapper. NimblyInitOther resolves the widgets once by their position in the asset,
 * then NimblyDoInitShow binds the texts, starts the server clock and loads the settings. The
 * setting handlers share one path: flip the field, store it, apply it, then let NimblyBindSetting
 * redraw every icon and toggle from the fields. The action received from the opener is kept in
 * updatePlayer and boxed again for the rename, head and bug windows, so they can refresh the
 * opener's view.
 */
#include "hub/mainplayerinfoNimblyUIManager.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/LocalPrefs.h"
#include "core/NimblyMusicSetting.h"
#include "core/QualityManager.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/BoxedAction.h"
#include "ui/LogoutSequence.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

// The function-local static is built on first use, so no start-up order matters. Reset assigns
// into the same object, so a reference taken earlier from Current stays valid and sees the cleared
// hooks.
PlayerInfoSeams& SeamsSlot() {
  static PlayerInfoSeams seams;
  return seams;
}

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

using widget_steps::SetText;

// An unbound or destroyed object gives null and is skipped, so binding code can run against an
// asset that lacks some widgets.
void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* p = o.get()) p->SetActive(on);
}

void SetToggle(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* p = o.get())
    if (auto* t = p->GetComponent<plat::ui::Toggle>()) t->Set(on, false);
}

// Start and stop must use this same name, otherwise NimblyDeActive would leave the clock running.
const char* kShowServerTime = "ShowServerTime";

}  // namespace

PlayerInfoSeams& PlayerInfoSeams::Current() { return SeamsSlot(); }
void PlayerInfoSeams::Reset() { SeamsSlot() = PlayerInfoSeams(); }

// ---- set-up ----

void mainplayerinfoNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  auto* lists = o->GetComponent<plat::ui::WidgetLists>();
  // Ending here also leaves curVipBtn unset, although it is found by path and not through the
  // lists.
  if (!lists) return;
  // The order of this array is the order of the asset's "labels" list: entry 0 is nickName, entry
  // 6 is serverTime, entry 9 is privacyContent. Inserting a name in the middle shifts every later
  // label to the wrong widget.
  plat::LiveRef<plat::ui::Label>* labels[] = {&nickName, &playerName, &level,        &exp,         &playerId,
                                              &lbLevel,  &serverTime, &zoneLb,       &privacyTitle, &privacyContent};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  expSlider = lists->At<plat::ui::Slider>("sliders", 0);
  playerHead = lists->At<plat::ui::Sprite>("sprites", 0);
  auto obj = [&](size_t i) { return lists->ObjectAt("objects", i); };
  musicToggle = obj(0);
  soundToggle = obj(1);
  bindUserObj = obj(2);
  // Bound only when the list has a fourth entry; with three or fewer, usercenterBtn stays unset.
  if (lists->Get("objects").size() > 3) usercenterBtn = obj(3);
  plat::LiveRef<plat::SceneObject>* rest[] = {&musicClose, &soundClose, &musicOpen,   &soundOpen,   &spMax,       &quitBtn,
                                              &qualityToggle, &qualityLow, &qualityHigh, &bindUserBtn, &changePSWBtn};
  // The first four positions are taken above, so these eleven use 4 to 14: musicClose is 4, spMax
  // is 8 and changePSWBtn is 14.
  for (size_t i = 0; i < std::size(rest); ++i) *rest[i] = obj(4 + i);
  nickNamePanel = lists->ObjectAt("panels", 0);
  privacyPanel = lists->ObjectAt("panels", 1);
  curVipBtn = o->Find("panel/Anchor/content/CurrentVip");
}

// ---- life cycle ----

void mainplayerinfoNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The first parameter is the opener's refresh action. With no parameters updatePlayer becomes
  // empty, which also drops the action of an earlier show.
  updatePlayer = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : std::function<void()>();
  SetActive(nickNamePanel, false);
  NimblyBindPlayerInfo();
  NimblyBindVip();
  // Stopping first means that a repeated show restarts the clock instead of adding to one still
  // running.
  StopRoutine(kShowServerTime);
  StartRoutine(kShowServerTime, ShowServerTime());
  // The callback runs before the settings are loaded, so it must not rely on music_off, sound_off
  // or quality. It is also reached when no player record exists, since both binders simply return
  // then.
  onFinished();
  NimblyInitSetting();
}

void mainplayerinfoNimblyUIManager::NimblyDoEnable() {
  UIManager::NimblyDoEnable();
  // Refreshes the head sprite only; level, experience and VIP texts are written by
  // NimblyDoInitShow.
  NimblyUpdatePlayerInfo();
}

void mainplayerinfoNimblyUIManager::NimblyDoAfterEnable() {
  NimblyShadow* shadow = NimblyShadow::instance();
  if (!shadow) return;
  // The shadow holds the action beyond this call, so it captures a LiveRef and not the bare
  // pointer; a tap after the window is destroyed does nothing.
  plat::LiveRef<mainplayerinfoNimblyUIManager> self(this);
  shadow->BindBackgroundClickAction([self](plat::SceneObject* sender) {
    if (auto* w = self.get()) w->OncloseBtnNimblyClick(sender);
  });
}

void mainplayerinfoNimblyUIManager::NimblyDeActive() {
  UIManager::NimblyDeActive();
  // Enabling the window again does not bring the clock back; it is NimblyDoInitShow that starts
  // it.
  StopRoutine(kShowServerTime);
}

// ---- binding ----

void mainplayerinfoNimblyUIManager::NimblyBindPlayerInfo() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyPlayerInfo()) return;
  const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
  const NimblySysInfo* sys = h->NimblySysInfo().get();
  SetText(playerName, p.nickName);
  SetText(level, "Lv." + std::to_string(p.Level));
  SetText(zoneLb, StringFormatArgs("S.{0}", h->NimblyserverDbName));
  NimblyUpdatePlayerInfo();
  // Without the system limits the level cap is unknown and the player counts as below it.
  const bool full = sys && p.Level >= sys->maxWuJiangLevel;
  // Below the cap, 250 of 500 gives 0.5 and the text "250/500"; at the cap the slider is 1 and the
  // text reads "500/500" whatever Exp holds. A NextExp of 0 gives an empty slider instead of a
  // division by zero.
  if (plat::ui::Slider* s = expSlider.get())
    s->SetValue(full ? 1.0f : (p.NextExp != 0 ? static_cast<float>(p.Exp) / static_cast<float>(p.NextExp) : 0.0f));
  SetText(exp, StringFormatArgs("{0}/{1}", full ? p.NextExp : p.Exp, p.NextExp));
  // Exactly one of the two is shown: an anonymous login gets the account binding, any other login
  // gets the quit button.
  const bool anon = h->NimblyIsAnonLogin();
  SetActive(bindUserObj, anon);
  SetActive(quitBtn, !anon);
}

// Despite its general name it sets the head sprite alone, with kDefaultHead when the record names
// no texture.
void mainplayerinfoNimblyUIManager::NimblyUpdatePlayerInfo() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyPlayerInfo()) return;
  const std::string& head = h->NimblyPlayerInfo()->headTexture;
  if (plat::ui::Sprite* s = playerHead.get()) NimblyAtlasHelper::NimblyBindDropSprite(s, head.empty() ? kDefaultHead : head, true);
}

void mainplayerinfoNimblyUIManager::NimblyBindVip() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyPlayerInfo()) return;
  const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
  const int32_t maxVip = h->NimblySysInfo() ? h->NimblySysInfo()->maxVipLevel : 0;
  SetText(playerId, p.playerId);
  if (p.VipLevel == maxVip) {
    SetText(lbLevel, StringFormatArgs(SysDelegate::Localised("mainplayerinfo_vip"), p.VipLevel));
    SetActive(spMax, true);
  } else {
    // The next level is named only below the maximum: with a maximum of 12, level 5 announces 6,
    // while a level of 13 keeps 13.
    const int32_t next = p.VipLevel < maxVip ? p.VipLevel + 1 : p.VipLevel;
    // The localised text depends on this argument order: current level, money still missing, next
    // level. With 1000 needed and 300 paid, the second argument is 700.
    SetText(lbLevel, StringFormatArgs(SysDelegate::Localised("mainplayerinfo_vipdes"), p.VipLevel,
                                      p.nextVipNeedMoney - p.currentMoney, next));
    SetActive(spMax, false);
  }
}

// Formats milliseconds since 1970 as UTC+8 wall time, whatever zone the device is set to, by
// adding eight hours before splitting. So 0 reads 1970-01-01 08:00:00, and 57600000 (16 hours)
// reads 1970-01-02 00:00:00. Fractions of a second are dropped.
std::string mainplayerinfoNimblyUIManager::ToDateTime(int64_t javaTime) {
  using namespace std::chrono;
  const sys_time<milliseconds> t{milliseconds(javaTime) + hours(8)};
  // floor rounds towards the past, so the time of day stays non-negative even for instants before
  // 1970; a plain cast would round towards zero.
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> tod{t - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(tod.hours().count()),
                static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()));
  return buf;
}

// The routine does not count by itself: each pass reads NimblyServerTime again, so the label
// advances only as that value does. Once it finds no usable time or a disabled window, it clears
// the label and ends for good instead of waiting.
plat::Routine mainplayerinfoNimblyUIManager::ShowServerTime() {
  if (!serverTime.get()) co_return;
  while (true) {
    NimblyHttpWrapper* h = Holder();
    const int64_t now = h ? h->NimblyServerTime : 0;
    if (now <= kNoTimeMs || !enabled()) {
      SetText(serverTime, std::string());
      co_return;
    }
    SetText(serverTime, ToDateTime(now));
    co_yield plat::WaitSeconds(1.0);
  }
}

// Copies the stored settings into the fields that the handlers flip later. Music and sound are
// kept as "off" flags, so true means silent.
void mainplayerinfoNimblyUIManager::NimblyInitSetting() {
  music_off = NimblyMusicSetting::NimblyMusic_OFF();
  sound_off = NimblyMusicSetting::NimblySound_OFF();
  quality = NimblyMusicSetting::NimblyQuality();
  NimblyBindSetting();
}

// The Close icons follow the off flags directly, while the Open icons and the toggles take the
// inverse.
void mainplayerinfoNimblyUIManager::NimblyBindSetting() {
  SetActive(soundClose, sound_off);
  SetActive(soundOpen, !sound_off);
  SetActive(musicClose, music_off);
  SetActive(musicOpen, !music_off);
  SetActive(qualityLow, quality == NimblyMusicSetting::QualityLowLevel);
  SetActive(qualityHigh, quality == NimblyMusicSetting::QualityHighLevel);
  SetToggle(musicToggle, !music_off);
  SetToggle(soundToggle, !sound_off);
  // A stored quality that is neither level leaves the toggle as it was, while both quality icons
  // are hidden above.
  if (quality == NimblyMusicSetting::QualityHighLevel) SetToggle(qualityToggle, true);
  else if (quality == NimblyMusicSetting::QualityLowLevel) SetToggle(qualityToggle, false);
}

// Handed to the rename window as its second action; reads the name from the cached record, so that
// record must already hold the new name when it runs.
void mainplayerinfoNimblyUIManager::UpdatePlayerName() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->NimblyPlayerInfo()) return;
  const std::string& name = h->NimblyPlayerInfo()->nickName;
  if (const auto& chat = PlayerInfoSeams::Current().updateChatNickName) chat(name);
  SetText(playerName, name);
}

// The collider and the look are decided separately: with enable false and forceEnabled true, the
// button looks disabled but still takes taps, for example to explain a refusal. Parts the button
// lacks are skipped.
void mainplayerinfoNimblyUIManager::SetButtonEnabled(plat::SceneObject* button, bool enable,
                                                     const std::string& enableSprite, const std::string& disableSprite,
                                                     bool forceEnabled) {
  if (!button) return;
  if (auto* c = button->GetComponentInChildren<plat::Collider>(true)) c->SetEnabled(enable || forceEnabled);
  if (auto* s = button->GetComponentInChildren<plat::ui::Sprite>(true)) s->SetSpriteName(enable ? enableSprite : disableSprite);
  if (auto* l = button->GetComponentInChildren<plat::ui::Label>(true)) {
    const uint8_t* rgb = enable ? kEnabledRgb : kDisabledRgb;
    // Scales colour bytes to the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
    l->color = plat::Color{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
  }
}

// Boxing lets the callback travel in a ValueArray; BoxedAction::From in NimblyDoInitShow is the
// matching unpacking step.
plat::Value mainplayerinfoNimblyUIManager::UpdatePlayerAction() { return BoxedAction::Make(updatePlayer); }

// ---- handlers ----

void mainplayerinfoNimblyUIManager::OncloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void mainplayerinfoNimblyUIManager::OnchangeNameBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<mainplayerinfoNimblyUIManager> self(this);
  NimblyShowWindow(sceneObject(), "ui_win_changename",
                   plat::ValueArray{UpdatePlayerAction(), BoxedAction::Make([self] {
                                      if (auto* w = self.get()) w->UpdatePlayerName();
                                    })},
                   false, nullptr);
}

void mainplayerinfoNimblyUIManager::OnChangeHeadBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), "ui_win_choosehead", plat::ValueArray{UpdatePlayerAction()}, false, nullptr);
}

void mainplayerinfoNimblyUIManager::OnChangePswBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), "ui_win_mainChangePassword", std::nullopt, true, nullptr);
}

void mainplayerinfoNimblyUIManager::OnBugBtnNimblyClick(plat::SceneObject*) {
  NimblyShowWindow(sceneObject(), "ui_win_updatebug", plat::ValueArray{UpdatePlayerAction()}, false, nullptr);
}

void mainplayerinfoNimblyUIManager::OnBindUserNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  // The button's visibility dates from the last bind, so the login state is tested again at the
  // tap.
  if (!h || !h->NimblyIsAnonLogin()) return;
  NimblyShowWindow(sceneObject(), "ui_win_bind", plat::ValueArray{plat::Value(int32_t{2})}, false, nullptr);
}

void mainplayerinfoNimblyUIManager::onUserBtnNimblyClick(plat::SceneObject*) {
  // The stored login is cleared before the checks, so it is gone even when userCenter is not
  // called for want of a helper or a player record.
  LocalPrefs::SetBool("IsLogin", false);
  LocalPrefs::SetString("PlayerId", std::string());
  NimblyHttpWrapper* h = Holder();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!h || !sdk || !h->NimblyPlayerInfo()) return;
  const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
  sdk->userCenter(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.Level, p.VipLevel);
}

void mainplayerinfoNimblyUIManager::onquitBtnNimblyClick(plat::SceneObject*) { NimblyDoQuit(); }

void mainplayerinfoNimblyUIManager::NimblyDoQuit() {
  // The logout is passed as the callback of closing the window and captures nothing, so it does
  // not depend on this window still existing.
  NimblyReturnBack(sceneObject(), [] {
    LogoutSequence::Run();
    if (SysDelegate::hideShadow) SysDelegate::hideShadow();
  });
}

void mainplayerinfoNimblyUIManager::OnCopyBtnNimblyClick(plat::SceneObject*) {
  plat::ui::Label* l = playerId.get();
  // Copies the text on the label, which NimblyBindVip writes from the record's playerId.
  if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && l) sdk->copyTextToClipboard(l->text());
}

void mainplayerinfoNimblyUIManager::OnprivacyBtnNimblyClick(plat::SceneObject*) {
  const std::vector<std::string> texts = SysDelegate::privacy ? SysDelegate::privacy() : std::vector<std::string>();
  // The panel uses entries 4 and 5, so at least six are needed; five would make texts[5] read past
  // the end. An unset hook counts as an empty list.
  if (texts.size() < 6) {
    plat::EngineLog::Warning("the privacy notice has " + std::to_string(texts.size()) + " entries; its panel stays hidden");
    return;
  }
  SetActive(privacyPanel, true);
  SetText(privacyTitle, texts[4]);
  SetText(privacyContent, texts[5]);
}

void mainplayerinfoNimblyUIManager::OnprivacyCloseBtnNimblyClick(plat::SceneObject*) { SetActive(privacyPanel, false); }

void mainplayerinfoNimblyUIManager::OnMusicBtnNimblyClick(plat::SceneObject*) {
  music_off = !music_off;
  NimblyMusicSetting::NimblyMusic_OFF(music_off);
  // The choice is stored above, so it is kept even when no audio manager exists.
  if (AudioManager* a = AudioManager::instance()) {
    a->MusicEnabled(!music_off);
    // Switching the music on also starts the main track, after MusicEnabled; switching it off
    // needs no such step.
    if (!music_off) a->PlayBg("music_main", true, 2.0f, 1.0f);
  }
  NimblyBindSetting();
}

void mainplayerinfoNimblyUIManager::OnSoundBtnNimblyClick(plat::SceneObject*) {
  sound_off = !sound_off;
  NimblyMusicSetting::NimblySound_OFF(sound_off);
  if (AudioManager* a = AudioManager::instance()) a->SoundEnabled(!sound_off);
  NimblyBindSetting();
}

void mainplayerinfoNimblyUIManager::OnQualityBtnNimblyClick(plat::SceneObject*) {
  // Decides from the stored quality, not the field. High turns to low, and anything else turns to
  // high, so an unknown stored value is replaced by a known one at the first tap.
  quality = NimblyMusicSetting::NimblyQuality() == NimblyMusicSetting::QualityHighLevel ? NimblyMusicSetting::QualityLowLevel
                                                                                       : NimblyMusicSetting::QualityHighLevel;
  QualityManager::ReloadQualityVars(quality);
  NimblyMusicSetting::NimblyQuality(quality);
  NimblyBindSetting();
}

void mainplayerinfoNimblyUIManager::OncancelBtnNimblyClick(plat::SceneObject*) { SetActive(nickNamePanel, false); }
void mainplayerinfoNimblyUIManager::OnnickNameCloseBtnNimblyClick(plat::SceneObject*) { SetActive(nickNamePanel, false); }
void mainplayerinfoNimblyUIManager::OnnickNameStretchNimblyClick(plat::SceneObject*) { SetActive(nickNamePanel, false); }

const UIHandlers& mainplayerinfoNimblyUIManager::Handlers() const {
  using M = mainplayerinfoNimblyUIManager;
  // Built on the first call and shared by all instances, extending the base class's table. A new
  // click handler needs an entry here as well as its method.
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers())
                                      .NIMBLY_ON(M, OncloseBtnNimblyClick)
                                      .NIMBLY_ON(M, OnchangeNameBtnNimblyClick)
                                      .NIMBLY_ON(M, OnChangeHeadBtnNimblyClick)
                                      .NIMBLY_ON(M, OnChangePswBtnNimblyClick)
                                      .NIMBLY_ON(M, OnBugBtnNimblyClick)
                                      .NIMBLY_ON(M, OnBindUserNimblyClick)
                                      .NIMBLY_ON(M, onUserBtnNimblyClick)
                                      .NIMBLY_ON(M, onquitBtnNimblyClick)
                                      .NIMBLY_ON(M, OnCopyBtnNimblyClick)
                                      .NIMBLY_ON(M, OnprivacyBtnNimblyClick)
                                      .NIMBLY_ON(M, OnprivacyCloseBtnNimblyClick)
                                      .NIMBLY_ON(M, OnMusicBtnNimblyClick)
                                      .NIMBLY_ON(M, OnSoundBtnNimblyClick)
                                      .NIMBLY_ON(M, OnQualityBtnNimblyClick)
                                      .NIMBLY_ON(M, OncancelBtnNimblyClick)
                                      .NIMBLY_ON(M, OnnickNameCloseBtnNimblyClick)
                                      .NIMBLY_ON(M, OnnickNameStretchNimblyClick);
  return table;
}
