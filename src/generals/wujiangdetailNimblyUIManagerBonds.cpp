// The general detail window's actions on the general's place among the others: the formation
// change with the reload after it, locking, favour, gifts and sworn bonds with the bond result,
// and the windows that cover or replace the window (skill preview, inheritance, descendants).
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/HorsePanelState.h"
#include "generals/WuJiangDetailWuJiangList.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/ConquestTavern.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using generals_detail::StageTitle;
using generals_detail::Toast;

using widget_steps::SetShown;
using widget_steps::SetText;
// The slot order is a contract with the panels. On the sworn panel label 0 is the description and
// label 1 the title; on the favour panel label 0 is the gift count and label 1 the text about the
// maximum.
plat::ui::Label* LabelOf(plat::SceneObject* panel, size_t i) { return plat::ui::At<plat::ui::Label>(panel, "labels", i); }

std::string Title(const std::string& name) {
  // A missing table and a missing cell both end in an empty string, so callers can put the result
  // straight into a formatted text without a check.
  if (auto t = ResTableContainer::GetTable("actor"))
    if (auto c = t->Get(name, "title")) return *c;
  return std::string();
}

// The general names of the formation window's confirm, [names, wise-skill ids]; texts only.
std::vector<std::string> TextsAt(const plat::ValueArray& pars, size_t i) {
  std::vector<std::string> out;
  // An index past the end, or a value that is not an array, gives an empty list. A confirm that
  // carries names alone therefore still sends a request, with no wise-skill ids.
  if (i < pars.size() && pars[i].IsArray())
    for (const plat::Value& v : pars[i].AsArray())
      if (v.IsText()) out.push_back(v.AsText());
  return out;
}

// The UTF-8 code points of a text, each as its own piece.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xE4 shifted right by 4 is 0xE, so three
    // bytes. A stray continuation byte such as 0x80 matches none of the patterns and counts as
    // one, which keeps the loop moving forward.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is shortened to what is left: with 5 bytes, i at 3
    // and n at 3, the last piece takes 2 bytes.
    if (i + n > text.size()) n = text.size() - i;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

// Finds the list entry that belongs to the general on show, matched by name. The entry carries
// list data such as the lock state. Null means that no general is selected, no reply has been
// loaded, or the list has no such name.
std::shared_ptr<WuJiangBase> wujiangdetailNimblyUIManager::SelectedSummary() const {
  auto g = Current();
  if (!g || !initResp) return nullptr;
  for (const auto& s : initResp->wujiangs)
    if (s && s->name == g->name) return s;
  return nullptr;
}

// ---- other windows ----

void wujiangdetailNimblyUIManager::OnShowSkillBtnNimblyClick(plat::SceneObject*) {
  auto s = SelectedSummary();
  if (!s) return;
  NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_showskill", plat::ValueArray{plat::Value(s->name)}, true,
                                 nullptr);
}

// Three gates run in a fixed order, player level, then stage, then VIP level, and the first one
// that fails shows its own toast and ends the click.
void wujiangdetailNimblyUIManager::OnWujiangInhertBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  if (!sys) return;
  // Without player data both values count as 0, so any positive requirement refuses the click.
  const int32_t level = h->playerInfo ? h->playerInfo->Level : 0;
  const int32_t vip = h->playerInfo ? h->playerInfo->VipLevel : 0;
  if (level < sys->unlockWujiangInhertLevel)
    return Toast(StringFormatArgs(L("wujiangInhertUnlock"), sys->unlockWujiangInhertLevel));
  if (h->CurrentLevelId() < sys->unlockWujiangInhertLevelId)
    return Toast(StringFormatArgs(L("wujiangInhertUnlockLevelId"), StageTitle(sys->unlockWujiangInhertLevelId)));
  if (vip < sys->unlockWujiangInhertVIPLv)
    return Toast(StringFormatArgs(L("wujiangInhertUnlockVipLV"), sys->unlockWujiangInhertVIPLv));
  // The inheritance window receives the list entry, not the detail record that Current() returns.
  NimblyTransTo(sceneObject(), "ui_win_WuJiangInherit", plat::ValueArray{plat::Value(SelectedSummary())}, true, nullptr);
}

void wujiangdetailNimblyUIManager::OnDescendantBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (h && h->NimblyIsOpenDescendent) {
    NimblyTransTo(sceneObject(), "ui_win_Descendant", std::nullopt, false, nullptr);
  } else {
    Toast(L("Descendant_notOpen"));
  }
}

// ---- formation ----

void wujiangdetailNimblyUIManager::OnFormationBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Both callbacks hold a live reference instead of a plain pointer. They are handed to another
  // window and may run after this one is gone, in which case they do nothing.
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  auto confirm = BoxedValuesAction::Make([self](const plat::ValueArray& names) {
    if (auto* w = self.get()) w->NimblyChangeFormation(names);
  });
  auto update = BoxedAction::Make([self] {
    if (auto* w = self.get()) w->OptimizeFormationFinished();
  });
  // The values are positional: battle formation, confirm callback, button text, two blanks, update
  // callback. The blanks must stay, since without them the update callback would move to another
  // slot.
  NimblyShowWindow(sceneObject(), "ui_win_pveformation",
                   plat::ValueArray{h ? plat::Value(h->BattleFormation()) : plat::Value(), confirm,
                                    plat::Value(L("sure")), plat::Value(), plat::Value(), update},
                   true, nullptr);
}

// Sends the new formation, goes back one window, then reloads the general data and the list. A
// failed request also goes back, but skips the reload.
void wujiangdetailNimblyUIManager::NimblyChangeFormation(const plat::ValueArray& names) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // Shared by the success and the failure path. The follow-up is handed to ReturnBack, so with no
  // UIController it does not run and no reload happens.
  auto back = [](std::function<void()> then) {
    if (UIController* c = UIController::instance()) c->ReturnBack(c->CurrentWindowObject(), std::move(then));
  };
  h->NimblyChangeFormation(
      TextsAt(names, 0), TextsAt(names, 1),
      [self, back] {
        back([self] {
          auto* w = self.get();
          NimblyHttpWrapper* hh = NimblyHttpWrapper::instance();
          if (!w || !hh) return;
          // The name is read once the return has finished and is then captured. The request and
          // the list load thus use the same general, even if the selection changes while the reply
          // is on its way.
          const std::string shown = w->Current() ? w->Current()->name : std::string();
          hh->NimblyLoadInitWuJiangDetail(
              shown,
              [self, shown](std::shared_ptr<NimblyWuJiangInitResp> resp) {
                auto* x = self.get();
                if (!x || !resp) return;
                // The reply is stored first because the next call reads its list through initResp.
                x->initResp = std::move(resp);
                x->NimblyLoadWuJiangs(x->initResp->wujiangs, shown);
              },
              nullptr);
        });
      },
      [back] { back(nullptr); });
}

// Runs two requests in sequence, horses first and then the general data. The second starts inside
// the first one's reply, so the details shown at the end are asked for after the horse update has
// come back.
void wujiangdetailNimblyUIManager::OptimizeFormationFinished() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  h->NimblyUpdateHorses(
      [self](std::shared_ptr<NimblyInitHorseResp>) {
        auto* w = self.get();
        NimblyHttpWrapper* hh = NimblyHttpWrapper::instance();
        if (!w || !hh) return;
        // Horses may have moved between generals: a horse panel already made reloads its list.
        if (w->horseObj.get()) HorsePanelState::Current().NeedUpdateHorse = true;
        hh->NimblyLoadInitWuJiangDetail(
            w->Current() ? w->Current()->name : std::string(),
            [self](std::shared_ptr<NimblyWuJiangInitResp> resp) {
              auto* x = self.get();
              if (!x || !resp) return;
              x->initResp = std::move(resp);
              if (WuJiangDetailWuJiangList* l = x->wuJiangList.get()) {
                // The list widget gets its own copy of the vector, while the entries stay shared
                // with initResp. An entry changed in place, as NimblyAfterLock does, is therefore
                // changed for both.
                l->UpdateList(std::vector<WuJiangBasePtr>(x->initResp->wujiangs), 0, false);
                l->Reposition();
              }
              x->NimblyLoadDetail(x->Current());
            },
            nullptr);
      },
      nullptr);
}

// ---- lock ----

void wujiangdetailNimblyUIManager::NimblyLockWuJiang() {
  auto s = SelectedSummary();
  auto g = Current();
  if (!g) return;
  // A general without a list entry counts as unlocked, so the prompt offers to lock it.
  const bool locked = s && s->isLocked;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // The name is copied before the prompt opens, so the confirm applies to the general the player
  // was asked about.
  const std::string name = g->name;
  NimblyShowAlertView(L("tip"), L(locked ? "unlockWuJiang_Tips" : "lockWuJiang_Tips"), L("cancel"), nullptr, L("sure"),
                      [self, name] {
                        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
                        if (!h) return;
                        // Locking and unlocking use this same request, which carries only the
                        // name. The new state is taken from the reply in NimblyAfterLock, not
                        // worked out here.
                        h->NimblyLockWuJiang(
                            name,
                            [self](std::shared_ptr<NimblyLockWuJiangResp> r) {
                              if (auto* w = self.get(); w && r) w->NimblyAfterLock(*r);
                            },
                            nullptr);
                      },
                      false);
}

void wujiangdetailNimblyUIManager::NimblyAfterLock(const NimblyLockWuJiangResp& r) {
  if (!r.success || !r.wuJiang) return;
  if (initResp)
    for (const auto& s : initResp->wujiangs)
      if (s && s->name == r.wuJiang->name) {
        // The entry is overwritten in place, not replaced, so other holders of the same pointer
        // see the new lock state. The copy is skipped when the reply already is that entry.
        if (s != r.wuJiang) *s = *r.wuJiang;
        if (WuJiangDetailWuJiangList* l = wuJiangList.get()) l->NimblyUpdateValue(s);
        break;
      }
  const bool locked = r.wuJiang->isLocked;
  if (plat::ui::Sprite* sp = lockSprite.get())
    sp->SetSpriteName(locked ? "ui_sz_bangdingzhanghao" : "ui_sz_bangdingzhanghao_1");
  Toast(L(locked ? "lockWuJiangSuccess" : "unlockWuJiangSuccess"));
}

// ---- favour, gifts and bonds ----

void wujiangdetailNimblyUIManager::OnFavorability_BtnNimblyClick(plat::SceneObject*) {
  auto g = Current();
  if (!g || !g->favorInfo) return;
  const NimblyFavorInfo& f = *g->favorInfo;
  // Here every non-zero value selects the female texts; ShowAni tests for 1 and 0 separately.
  const bool female = f.sex != 0;
  // Full favour leads to the bond confirmation. Anything below it opens the progress panel, where
  // gifts can be given.
  if (f.curDegree >= f.maxDegree) {
    plat::SceneObject* p = Sworn_Panel.get();
    SetShown(p, true);
    SetText(LabelOf(p, 0), StringFormatArgs(L(female ? "SwornDesp_Female" : "SwornDesp_Male"), Title(g->name)));
    SetText(LabelOf(p, 1), L(female ? "SwornTitle_Female" : "SwornTitle_Male"));
    return;
  }
  plat::SceneObject* p = Favorability_panel.get();
  SetShown(p, true);
  // The first number is what remains: with 2 of 5 gifts given, the text gets 3 and 5.
  SetText(LabelOf(p, 0), StringFormatArgs(L("BeforeSwornGift_Count"), f.maxGiftCount - f.curGiftCount, f.maxGiftCount));
  SetText(LabelOf(p, 1), L(female ? "BeforeMarried_Max" : "BeforeSworn_Max"));
  // The casts come before the division, since integers would give 0 for every partial value. A
  // degree of 30 out of 120 sets the slider to 0.25.
  if (auto* s = plat::ui::At<plat::ui::Slider>(p, "sliders", 0))
    s->SetValueSilently(f.maxDegree != 0 ? static_cast<float>(f.curDegree) / static_cast<float>(f.maxDegree) : 0.0f);
}

void wujiangdetailNimblyUIManager::OnCloseFavorability_BtnNimblyClick(plat::SceneObject*) {
  SetShown(Favorability_panel.get(), false);
}

void wujiangdetailNimblyUIManager::OnGift_BtnNimblyClick(plat::SceneObject*) {
  auto g = Current();
  if (!g || !g->favorInfo) return;
  if (g->favorInfo->curGiftCount >= g->favorInfo->maxGiftCount) return Toast(L("BeforeSwornGift_NoCount"));
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  // The gift window calls back with the gift reply as its first value. An empty array is passed on
  // as null, which NimblyUpdateSwornInfo ignores.
  auto onGift = BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
    auto* w = self.get();
    if (w) w->NimblyUpdateSwornInfo(pars.empty() ? nullptr : pars[0].As<UseGiftResp>());
  });
  NimblyShowWindow(sceneObject(), "ui_win_GiftGiving", plat::ValueArray{plat::Value(g->name), onGift}, true, [self] {
    if (auto* w = self.get()) SetShown(w->Favorability_panel.get(), false);
  });
}

void wujiangdetailNimblyUIManager::NimblyUpdateSwornInfo(const std::shared_ptr<UseGiftResp>& reply) {
  if (reply && reply->detail) NimblyloadFavorability(reply->detail);
}

void wujiangdetailNimblyUIManager::OnSureSworn_BtnNimblyClick(plat::SceneObject*) {
  // The panel is hidden before the checks, so it closes even when no request can be sent.
  SetShown(Sworn_Panel.get(), false);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  auto g = Current();
  if (!h || !g) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  h->GoToSworn(
      g->name,
      [self](std::shared_ptr<SwornResp> r) {
        auto* w = self.get();
        if (!w || !r || !w->initResp) return;
        // The new detail must be in place before the four calls at the end of this handler, which
        // redraw the window and start the animation.
        if (r->detail) w->initResp->detail = r->detail;
        // The team bonus of all bonds after this one goes into the window's own copy, which the
        // attribute breakdown reads.
        if (r->swornTeamAddValue && w->addAttribute) {
          // A reference to the held pointer, so the else branch below fills the member itself. An
          // existing object is copied into and keeps its identity for others that share it.
          std::shared_ptr<SwornTeamAddValue>& held = w->addAttribute->swornTeamAddValue;
          if (held)
            held->CopyFrom(*r->swornTeamAddValue);
          else
            held = std::make_shared<SwornTeamAddValue>(*r->swornTeamAddValue);
        }
        w->NimblyShowFightAdd();
        w->NimblyLoadDetail(w->Current());
        w->NimblyloadFavorability(w->Current());
        w->StartRoutine("ShowAni", w->ShowAni());
      },
      nullptr);
}

void wujiangdetailNimblyUIManager::OnCancelSworn_BtnNimblyClick(plat::SceneObject*) { SetShown(Sworn_Panel.get(), false); }

// Opens the bond window for the general on show. ShowAni calls this as its last step, and the
// boxed action reloads the detail here when the bond window reports a prestige change.
void wujiangdetailNimblyUIManager::NimblyShowSworn() {
  auto g = Current();
  if (!g) return;
  plat::LiveRef<wujiangdetailNimblyUIManager> self(this);
  NimblyShowWindowWithOthersHide(
      sceneObject(), "ui_win_Sworn",
      plat::ValueArray{plat::Value(g->name),
                       addAttribute ? plat::Value(addAttribute->prestigeInfo) : plat::Value(),
                       BoxedAction::Make([self] {
                         if (auto* w = self.get()) w->NimblyUpdatePrestigeInfo();
                       })},
      true, nullptr);
}

void wujiangdetailNimblyUIManager::NimblyUpdatePrestigeInfo() { NimblyLoadDetail(Current()); }

// Plays the bond result: picks the background, effect and text by sex, types the text out, holds
// it for three seconds, hides the panel and opens the bond window.
plat::Routine wujiangdetailNimblyUIManager::ShowAni() {
  // Held as a live reference because the routine waits several times and the panel may be
  // destroyed in between.
  plat::LiveRef<plat::SceneObject> result = swornResult;
  auto g = Current();
  if (!result || !g) co_return;
  result->SetActive(true);
  plat::LiveRef<plat::ui::Label> label(result->GetComponentInChildren<plat::ui::Label>(true));
  const std::string title = Title(g->name);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::string nick = h && h->playerInfo ? h->playerInfo->nickName : std::string();
  const int32_t sex = g->favorInfo ? g->favorInfo->sex : 0;
  std::string text;
  // Captures the locals by reference, which is sound because it is called before the first wait.
  // For a sex other than 0 or 1 it is not called, so the text stays empty and ShowTitle ends
  // without typing.
  auto dress = [&](const char* texture, const char* fx, const char* key) {
    if (auto* t = result->GetComponentInChildren<plat::ui::Texture>(true)) t->SetTextureName(texture);
    if (UI3DFX* f = anifx.get()) f->setFxName(fx);
    text = StringFormatArgs(L(key), nick, title);
  };
  if (sex == 1) dress("ui_background_jh", "fx_ui_background_xjly", "Marry_Success");
  else if (sex == 0) dress("ui_background_tyjy", "fx_ui_background_tyjy", "Sworn_Success");
  if (UI3DFX* f = anifx.get()) f->Play(nullptr);
  // Waits for the typing to end, so the three seconds below count from the finished text. A text
  // of 20 characters stays up for about 2 + 3 = 5 seconds.
  co_yield plat::WaitFor(StartRoutine(ShowTitle(label, text)));
  co_yield plat::WaitSeconds(3);
  SetShown(result.get(), false);
  NimblyShowSworn();
}

// Both parameters are taken by value, since the routine outlives the call that started it and
// references could dangle across the waits.
plat::Routine wujiangdetailNimblyUIManager::ShowTitle(plat::LiveRef<plat::ui::Label> label, std::string text) {
  if (plat::ui::Label* l = label.get()) l->SetText("");
  std::string shown;
  for (const std::string& c : Characters(text)) {
    // Grows by whole code points. Adding single bytes would show broken characters halfway through
    // a multi-byte one.
    shown += c;
    if (plat::ui::Label* l = label.get()) l->SetText(shown);
    co_yield plat::WaitSeconds(0.1);
  }
}
