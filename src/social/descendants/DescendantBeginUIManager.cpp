/*
 * Runs one window through a naming, a named and an apprentice view, showing one while hiding the
 * other two. Show stores the record and callbacks, then BindValue picks the view from the record's
 * name, stage and remaining time and wires its buttons. Those handlers send the naming and
 * apprenticing requests, and success is reported through changeStage, with true after naming and
 * false after apprenticing. While time remains, a coroutine redraws the timer and aptitudes each
 * second and binds the view again when it ends. Callbacks hold a LiveRef to the window and do
 * nothing once it is gone.
 */
#include "social/descendants/DescendantBeginUIManager.h"

#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "hub/NimblyNameRule.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DescendantRequests.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/chat/PlayerDetails.h"
#include "social/descendants/DescendantImages.h"
#include "social/descendants/DescendantLists.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;
using B = DescendantBeginUIManager;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Warn(const std::string& key) {
  if (SysDelegate::showWarning) SysDelegate::showWarning(L("tip"), L(key), L("sure"), nullptr, false);
}

// Reads only what the cache already holds and gives no lines otherwise, so the asset has to be
// cached before this is called.
std::vector<std::string> LinesOf(const char* asset) {
  ObjectCache* cache = ObjectCache::instance();
  auto text = cache ? cache->SharedTextAsset(asset) : nullptr;
  return text ? NimblyNameRule::SplitLines(text->text()) : std::vector<std::string>();
}

// Null when there is no controller or current window, or when that window is of another kind.
DescendantNimblyUIManager* HostWindow() {
  UIController* c = UIController::instance();
  plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
  return o ? o->GetComponent<DescendantNimblyUIManager>() : nullptr;
}

// Assigns the handler instead of adding one, so binding a view repeatedly does not pile up
// handlers on a button.
void Wire(OnClickWrapper* w, std::function<void(plat::SceneObject*)> fn) {
  if (w) w->onClick = std::move(fn);
}

}  // namespace

// ---- the general rows ----

void NimblyApprenticeWujiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  canLabel = At<plat::ui::Label>(o, "labels", 1);
  checkObj = ObjectAt(o, "objects", 0);
  stars = ObjectAt(o, "objects", 1);
  cover = ObjectAt(o, "objects", 2);
  onDetailNimblyClick = ClickAt(o, 0);
}

void NimblyApprenticeWujiangItem::NimblyDoBindValue(const WuJiangBasePtr& g) {
  if (!g) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), g->name, false);
  SetText(nameLabel, NimblyDropHelper::NimblyGetWuJiangName(g->name, g->isAwake));
  int32_t colour = ResTableFullNameWrapper::GetIntItem("actor", g->name, "qualitycolor");
  // A missing colour cell falls back to frame colour 0, so the undefined marker never reaches the
  // frame helper.
  if (colour == ResTableFullNameWrapper::kUndefinedInt) colour = 0;
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), colour, false);
  SetShown(stars.get(), false);
  NimblyAtlasHelper::NimblyBindSprite(talent.get(), "", NimblyAssetHelper::NimblyTalentIcon(g->name), false);
  // With maxApprentice 3, two apprentices leave the general free and three do not. A general
  // without a mentor record counts as not free, so the row is covered and its availability text is
  // empty.
  const bool free = g->mentor && static_cast<int32_t>(g->mentor->apprenticesIn.size()) < g->mentor->maxApprentice;
  SetText(canLabel, free ? L("Descendant_canApprentice") : std::string());
  SetShown(cover.get(), !free);
}

// ---- the stage window ----

plat::ui::Label* B::LabelAt(size_t i) const { return i < uilabels.size() ? uilabels[i].get() : nullptr; }

void B::InitUI() {
  DescendantStageManager::InitUI();
  plat::SceneObject* o = sceneObject();
  nameInput = At<plat::ui::InputField>(o, "inputs", 0);
  // The position in this array is the index in the "objects" list, so reordering either one alone
  // would bind the wrong objects.
  plat::LiveRef<plat::SceneObject>* objects[] = {&namingView, &namedView, &toTeacherBtn, &apprenticePanel,
                                                 &nameSuccessPanel, &successAni};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = ObjectAt(o, "objects", i);
  childHead = At<plat::ui::Sprite>(o, "sprites", 0);
  childFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  masterHead = At<plat::ui::Sprite>(o, "sprites", 2);
  masterFrame = At<plat::ui::Sprite>(o, "sprites", 3);
  countryTabs = At<UIPageTable>(o, "pageTables", 0);
  if (panels.size() > 2 && panels[2].get()) wujiangList = panels[2]->sceneObject()->GetOrAddComponent<NimblyApprenticeWujiangList>();
}

void B::Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
             UpdateDescendant) {
  // Widgets are resolved once, on the first Show; later calls only replace the record and
  // callbacks and bind again.
  if (!isInitUI) {
    isInitUI = true;
    InitUI();
    SetPanelDepth();
  }
  // The record and callbacks have to be stored before BindValue, which reads descendant and may
  // start the countdown at once.
  descendant = d;
  changeStage = std::move(onChange);
  windowNeedShow = needShow;
  OnCloseViewAction = std::move(closeAction);
  BindValue();
  ShowChildTexture();
}

void B::OnEnable() {
  // Picks up a countdown that StartCountdown could not start while the object was inactive. The
  // isInitUI test keeps out an enable that comes before the first Show, when no widgets are
  // resolved yet.
  if (isInitUI && descendant && descendant->stageInfo && descendant->stageInfo->leaveTime > 0) StartCountdown();
}

void B::BindValue() {
  const Descendant* d = descendant.get();
  if (!d) return;
  plat::LiveRef<B> self(this);
  // All three conditions are needed for naming: an empty name at a later stage, or without stage
  // info, still opens the named view.
  const bool unnamed = d->name.empty() && d->stageInfo && d->stageInfo->stage == 0;
  if (unnamed) {
    SetShown(namingView.get(), true);
    SetShown(namedView.get(), false);
    SetShown(apprenticePanel.get(), false);
    if (plat::ui::InputField* in = nameInput.get()) in->defaultText = L("Descendant_GetnNme");
    ObjectCache* cache = ObjectCache::instance();
    if (!cache) return;
    // The confirm and random buttons are wired inside the callback because LinesOf finds the two
    // name lists only once they are cached.
    cache->CacheAssets(false, DescendantNimblyUIManager::kGroup, nullptr,
                       [self] {
                         B* w = self.get();
                         if (!w) return;
                         Wire(w->onClickWrappers.size() > 0 ? w->onClickWrappers[0].get() : nullptr,
                              [self](plat::SceneObject*) {
                                if (B* x = self.get()) x->ForChildName();
                              });
                         w->lineArray1 = LinesOf(name1);
                         w->lineArray2 = LinesOf(name2);
                         Wire(w->onClickWrappers.size() > 2 ? w->onClickWrappers[2].get() : nullptr,
                              [self](plat::SceneObject*) {
                                if (B* x = self.get()) x->OnRandomNickNameClick();
                              });
                       },
                       {name1, name2});
    return;
  }
  SetShown(namedView.get(), true);
  SetShown(namingView.get(), false);
  SetShown(apprenticePanel.get(), false);
  SetText(LabelAt(0), L("Descendant_Quality") + std::to_string(d->qulity));
  SetText(LabelAt(1), d->name);
  SetText(LabelAt(2), NimblyDropHelper::NimblyDropTitle(d->monther));
  if (d->stageInfo && d->stageInfo->leaveTime >= 1) {
    SetShown(toTeacherBtn.get(), false);
    // StartCountdown does nothing on an inactive object, so the window is activated first.
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    StartCountdown();
    return;
  }
  SetShown(toTeacherBtn.get(), true);
  Wire(onClickWrappers.size() > 1 ? onClickWrappers[1].get() : nullptr, [self](plat::SceneObject*) {
    if (B* x = self.get()) x->OntoTeacherBtn();
  });
  // The child is grown here, so the timer text is cleared and the aptitudes are shown in full.
  SetText(LabelAt(7), std::string());
  Aptitudes(3, d->aptitude.get(), 1.0f);
}

// Writes four consecutive labels from first on, in the order leader, force, IQ, political. The
// product is cut towards zero: with first 3 and part 0.5, a leader value of 75 puts 37 in label 3.
void B::Aptitudes(size_t first, const Aptitude* a, float part) {
  const int32_t values[] = {a ? a->leader : 0, a ? a->force : 0, a ? a->IQ : 0, a ? a->political : 0};
  for (size_t i = 0; i < 4; ++i) SetText(LabelAt(first + i), std::to_string(static_cast<int32_t>(part * values[i])));
}

void B::StartCountdown() {
  // Both OnEnable and BindValue can call this, so the running countdown is stopped first;
  // otherwise two loops would write the same labels. The handle is then cleared, as no new routine
  // starts while the object is inactive in the hierarchy.
  if (countdown_) StopRoutine(countdown_);
  countdown_ = {};
  if (sceneObject()->activeInHierarchy()) countdown_ = StartRoutine(ShowChildTime());
}

plat::Routine B::ShowChildTime() {
  while (true) {
    // Fetched again on each pass because Show may replace the record during the wait. The loop
    // never lowers leaveTime itself; it only displays what the record holds.
    const Descendant* d = descendant.get();
    // A descendant without an aptitude record keeps counting with its aptitudes at 0: binding the
    // view again would start this countdown again at once, without end.
    if (!d || !d->stageInfo || d->stageInfo->leaveTime <= 0 || !enabled()) {
      // Cleared before BindValue, which can reach StartCountdown; with the handle still set, that
      // would stop the very routine that is running.
      countdown_ = {};
      BindValue();
      ShowChildTexture();
      co_return;
    }
    const StageInfo& s = *d->stageInfo;
    SetText(LabelAt(7), NimblyUnderageDescendantItem::TimeText(s.leaveTime));
    // A total below the time left (or none) would give a negative or undefined share: 0 until grown.
    const float part = s.totalTime > 0 && s.totalTime >= s.leaveTime
                           ? static_cast<float>(s.totalTime - s.leaveTime) / static_cast<float>(s.totalTime)
                           : 0.0f;
    // With totalTime 3600 and leaveTime 900 the part is 0.75, so a force of 80 shows as 60.
    Aptitudes(3, d->aptitude.get(), part);
    co_yield plat::WaitSeconds(1);
  }
}

std::string B::NameRefusal(const std::string& name) {
  // The weight is checked first, so an overlong name gets the too-long key even if Refusal would
  // turn it down as well.
  if (NimblyNameRule::Weight(name) > NimblyNameRule::kMaxWeight) return NimblyNameRule::kTooLong;
  if (name.empty()) return "Descendant_nickNameNull";
  return NimblyNameRule::Refusal(name).value_or(std::string());
}

void B::ForChildName() {
  plat::ui::InputField* in = nameInput.get();
  if (!in || !descendant) return;
  const std::string name = in->value();
  // A refused name ends here with a warning, and no request is sent.
  if (const std::string refusal = NameRefusal(name); !refusal.empty()) return Warn(refusal);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<SetNickNameReq>();
  req->id = descendant->id;
  req->name = name;
  plat::LiveRef<B> self(this);
  h->NimblyForChildName(req, [self](std::shared_ptr<SetNickNameResp> resp) {
    B* w = self.get();
    // A missing reply is dropped silently, while a non-zero status is shown to the player and
    // leaves the naming view as it is.
    if (!w || !resp) return;
    if (resp->status != 0) return social::Toast(L("Descendant_nickNameStatus") + std::to_string(resp->status));
    w->ShowNameSuccess();
    if (w->changeStage) w->changeStage(true);
  });
}

void B::ShowNameSuccess() {
  plat::ui::Panel* p = panels.size() > 3 ? panels[3].get() : nullptr;
  // One above the success panel, so 12 there gives 13 here.
  if (p && successPanel.get()) p->depth = successPanel->depth + 1;
  SetShown(nameSuccessPanel.get(), true);
  if (auto* ani = successAni.get() ? successAni->GetComponent<plat::ui::SkeletonAnimation>() : nullptr)
    ani->SetAnimation(0, ani->AnimationName(0), false);
  plat::LiveRef<B> self(this);
  Wire(onClickWrappers.size() > 5 ? onClickWrappers[5].get() : nullptr, [self](plat::SceneObject*) {
    if (B* x = self.get()) SetShown(x->nameSuccessPanel.get(), false);
  });
  // The name comes from the input field because this class does not write the accepted name into
  // descendant.
  const std::string typed = nameInput.get() ? nameInput->value() : std::string();
  SetText(LabelAt(15), StringFormatArgs(L("descendant_NameSuccess"), typed));
}

void B::OnRandomNickNameClick() {
  // The first list stays empty until the assets have been read, and without it no name is made up.
  if (lineArray1.empty()) return;
  if (plat::ui::InputField* in = nameInput.get())
    in->SetValue(NimblyNameRule::RandomName(lineArray1, lineArray2, NimblyNameRule::EngineRandom()));
}

void B::OntoTeacherBtn() {
  if (DescendantNimblyUIManager* host = HostWindow()) host->GetClearHudText();
  LoadApprenticeValue();
}

void B::LoadApprenticeValue() {
  const Descendant* d = descendant.get();
  if (!d) return;
  SetShown(namedView.get(), false);
  SetShown(apprenticePanel.get(), true);
  if (plat::ui::Panel* p = panels.size() > 2 ? panels[2].get() : nullptr) {
    UIController* c = UIController::instance();
    // An offset of 40 gives depth 43; without a controller the depth is 3.
    p->depth = (c ? c->CalcDepthOffset() : 0) + 3;
  }
  plat::LiveRef<B> self(this);
  Wire(onClickWrappers.size() > 3 ? onClickWrappers[3].get() : nullptr, [self](plat::SceneObject* clicked) {
    if (B* x = self.get()) x->CloseApprenticeView(clicked);
  });
  Wire(onClickWrappers.size() > 4 ? onClickWrappers[4].get() : nullptr, [self](plat::SceneObject*) {
    if (B* x = self.get()) x->OnApprenticeBtn();
  });
  // Both the tab and the row handlers are set before Check selects the all-countries tab below, so
  // a callback raised by that call finds its handler in place.
  if (UIPageTable* t = countryTabs.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (B* x = self.get()) x->OnCountryClick(index);
    };
  if (auto* l = wujiangList.get())
    l->OnDetailNimblyClick([self](const WuJiangBasePtr& g) {
      // Only remembers the chosen general; nothing is sent until OnApprenticeBtn reads it.
      if (B* x = self.get()) x->clickWujiang = g;
    });
  SetText(LabelAt(8), L("Descendant_Quality") + std::to_string(d->qulity));
  SetText(LabelAt(9), d->name);
  SetText(LabelAt(10), NimblyDropHelper::NimblyDropTitle(d->master));
  Aptitudes(11, d->aptitude.get(), 1.0f);
  if (UIPageTable* t = countryTabs.get()) t->Check(kAllCountries, false);
  NimblyAtlasHelper::NimblyBindSprite(childHead.get(), descendant::GetHeadAtlas(*d, false),
                                      descendant::GetHeadIcon(*d, false), false);
  NimblyStarHelper::NimblyBindHeadFrame(childFrame.get(), descendant::GetColorID(*d, false), false);
  // Without a master a fixed sprite and frame colour 0 stand in for the head. Otherwise the frame
  // follows the breakLevel of the master's general, or 0 when that general is not found.
  if (d->master.empty()) {
    if (plat::ui::Sprite* s = masterHead.get()) s->SetSpriteName("ui_jt_touxiangkuang2");
    NimblyStarHelper::NimblyBindHeadFrame(masterFrame.get(), 0, false);
  } else {
    NimblyAtlasHelper::NimblyBindDropSprite(masterHead.get(), d->master, true);
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    auto g = h ? h->NimblyGetWuJiang(d->master) : nullptr;
    NimblyStarHelper::NimblyBindHeadFrame(masterFrame.get(), g ? g->breakLevel : 0, false);
  }
}

void B::OnCountryClick(int32_t index) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  auto* l = wujiangList.get();
  if (!h || !l) return;
  std::vector<WuJiangBasePtr> generals;
  // Index 4 keeps every non-null general, while index 2, for example, keeps those whose county is
  // 2.
  for (const auto& g : h->NimblyGetAllWuJiangs())
    if (g && (index == kAllCountries || g->county == index)) generals.push_back(g);
  l->UpdateList(generals, 0, false);
  l->UpdatePosition(0);
}

void B::OnApprenticeBtn() {
  // A copy of its own, so the request concerns the general named in the dialog even if another row
  // is picked before the player confirms.
  const WuJiangBasePtr g = clickWujiang;
  if (!g) return social::Toast(L("Descendant_clickWujiangTip"));
  // A mentor with maxApprentice 2 and two apprentices is refused here, before the dialog opens.
  if (g->mentor && static_cast<int32_t>(g->mentor->apprenticesIn.size()) >= g->mentor->maxApprentice)
    return social::Toast(L("Descendant_WujiangApprenticeFull"));
  if (!descendant || !SysDelegate::showAlertView) return;
  plat::LiveRef<B> self(this);
  const std::string title = NimblyDropHelper::NimblyDropTitle(g->name);
  auto onSure = [self, g] {
    B* w = self.get();
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    // Checked again on confirmation, since the window, the connection object or the record may
    // have gone while the dialog was open. The id is taken from the record held at that moment.
    if (!w || !h || !w->descendant) return;
    auto req = std::make_shared<ApprenticWujiangReq>();
    req->id = w->descendant->id;
    req->name = g->name;
    h->NimblyApprenticeWujiang(req, [self, g](std::shared_ptr<ApprenticWujiangResp> resp) {
      B* x = self.get();
      if (!x || !resp) return;
      if (resp->status != 0)
        return social::Toast(L("Descendant_WujiangApprenticeStatus") + std::to_string(resp->status));
      const std::string text = StringFormatArgs(L("descendant_ApprenticeSuccess"), x->descendant ? x->descendant->name : "",
                                                NimblyDropHelper::NimblyDropTitle(g->name));
      // Handed to the success message as its callback, so the stage change waits for the player's
      // answer to it.
      auto next = [self] {
        if (B* y = self.get(); y && y->changeStage) y->changeStage(false);
      };
      if (SysDelegate::showWarning) SysDelegate::showWarning(L("Descendant_congratulation"), text, L("Descendant_openTrain"), next, false);
    });
  };
  SysDelegate::showAlertView(L("tip"), StringFormatArgs(L("Descendant_WujiangApprenticeTips"), title),
                             L("Descendant_WujiangApprenticeFail"), nullptr, L("Descendant_WujiangApprenticeSure"), onSure,
                             false, false, false, nullptr);
}

void B::CloseApprenticeView(plat::SceneObject* clicked) {
  // Reverses the switch made in LoadApprenticeValue. The named view is not filled again and keeps
  // the texts from the last BindValue.
  SetShown(namedView.get(), true);
  SetShown(apprenticePanel.get(), false);
  if (OnCloseViewAction) OnCloseViewAction(clicked);
}
