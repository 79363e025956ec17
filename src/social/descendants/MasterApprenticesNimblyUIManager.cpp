/*
 * Runs the window where a player browses generals who have or had apprentices, graduates married
 * apprentices and buys apprentice slots. Opening it gathers and sorts the generals, caches the row
 * assets and then checks the all-countries tab; the tab callback fills the master list. Choosing a
 * master sets currentWuJ, which the apprentice list, the bonus text, the model and both server
 * requests read. The remembered apprentice tab, index, decides which apprentices are reloaded
 * after a choice or a graduation. Server replies, model loads and dialogs finish later, so their
 * callbacks hold a live reference and do nothing once the window is gone.
 */
#include "social/descendants/MasterApprenticesNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/AnimationBehaviour.h"
#include "core/AudioManager.h"
#include "core/LayerManager.h"
#include "core/NimblySort.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangFight.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DescendantKeys.h"
#include "records/DescendantRequests.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/bonds/SwornHelper.h"
#include "social/chat/PlayerDetails.h"
#include "social/descendants/DescendantLists.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/SceneCamera.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = MasterApprenticesNimblyUIManager;
using Self = plat::LiveRef<W>;
using WuJiangPtr = std::shared_ptr<WuJiangBase>;

std::string L(const std::string& key) { return SysDelegate::Localised(key); }
// May be null, so callers test the result before they use it.
NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }

// Former apprentices count as well, so a general whose apprentices have all graduated stays in the
// window. A general without a mentor record is left out.
bool HasApprentices(const WuJiangBase& g) {
  return g.mentor && (!g.mentor->apprenticesIn.empty() || !g.mentor->apprenticesOut.empty());
}

std::string Quality(int32_t q) { return L("Descendant_Quality" + std::to_string(q)); }

// Counts current apprentices only: 2 current, 3 former and a limit of 5 give "2/5".
std::string CountText(const Mentor& m) {
  return std::to_string(m.apprenticesIn.size()) + "/" + std::to_string(m.maxApprentice);
}

}  // namespace

// ---- master row ----

void NimblyMasterItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  fightLabel = At<plat::ui::Label>(o, "labels", 1);
  countLabel = At<plat::ui::Label>(o, "labels", 2);
  titleLabel = At<plat::ui::Label>(o, "labels", 3);
  valueLabel = At<plat::ui::Label>(o, "labels", 4);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  checkObj = ObjectAt(o, "objects", 0);
  onDetailNimblyClick = ClickAt(o, 0);
}

void NimblyMasterItem::NimblyDoBindValue(const WuJiangPtr& g) {
  if (!g || !g->mentor) {
    // Blanks the five texts so that a row bound before does not go on showing the earlier master's
    // figures. The icon and frame are left as they are.
    for (auto* l : {nameLabel.get(), fightLabel.get(), countLabel.get(), titleLabel.get(), valueLabel.get()})
      SetText(l, std::string());
    return;
  }
  const Mentor& m = *g->mentor;
  SetText(countLabel, CountText(m));
  SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(g->name));
  SetText(fightLabel, L("Fight") + std::to_string(generals::Fight(*g)));
  SetText(titleLabel, L("WujiangMentor_" + std::to_string(m.title)));
  SetText(valueLabel, std::to_string(m.mentorValue));
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), g->name, false);
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), g->breakLevel, false);
}

// ---- apprentice row ----

void NimblyApprenticesItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  partnerGroup = ObjectAt(o, "objects", 0);
  checkObj = ObjectAt(o, "objects", 1);
  // The partner's head group doubles as the press area for the partner's aptitude. Fetching or
  // adding the component means a second SetUp does not stack another one on the same object.
  if (plat::SceneObject* p = partnerGroup.get()) partnerAptitude = p->GetOrAddComponent<ChildShowAptitude>();
  if (plat::SceneObject* p = ObjectAt(o, "objects", 2)) childAptitude = p->GetOrAddComponent<ChildShowAptitude>();
  childIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  childFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  partnerIcon = At<plat::ui::Sprite>(o, "sprites", 2);
  partnerFrame = At<plat::ui::Sprite>(o, "sprites", 3);
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  partnerName = At<plat::ui::Label>(o, "labels", 1);
  qualitiesLabel = At<plat::ui::Label>(o, "labels", 2);
  progressLabel = At<plat::ui::Label>(o, "labels", 3);
  buttonLabel = At<plat::ui::Label>(o, "labels", 4);
  qualityLabel = At<plat::ui::Label>(o, "labels", 5);
  onDetailNimblyClick = ClickAt(o, 0);
  onBtnNimblyClick = ClickAt(o, 1);
}

// Marriage is tested before progress, so a married apprentice's text depends only on whether it
// has left its master. For an unmarried one, 3 of 10 gives status 0 and 10 of 10 gives status 1; a
// value above the maximum gives an empty text.
std::string NimblyApprenticesItem::SetStatusValue(const Descendant& d) {
  if (descendant::IsMarried(d))
    return L(d.isLeaveMaster ? "WujiangMentorApprenticeStatus3" : "WujiangMentorApprenticeStatus2");
  // without a stage record there is no progress to tell
  if (!d.stageInfo) return std::string();
  const int32_t cur = d.stageInfo->curValue, max = d.stageInfo->maxValue;
  if (cur < max) return L("WujiangMentorApprenticeStatus0");
  if (cur == max) return L("WujiangMentorApprenticeStatus1");
  return std::string();
}

void NimblyApprenticesItem::NimblyDoBindValue(const std::shared_ptr<Descendant>& d) {
  if (!d) return;
  const bool married = descendant::IsMarried(*d);
  SetShown(partnerGroup.get(), married);
  // This branch reads d->partner without a test of its own, so it relies on IsMarried being true
  // only when a partner is set. The other branch clears the combined qualities, which would
  // otherwise remain from an earlier married apprentice.
  if (married) {
    SetText(qualitiesLabel, Quality(d->qulity) + "\n" + Quality(d->partner->qulity));
    SetText(partnerName, d->partner->name.empty() ? L("Descendant_GetnNme") : d->partner->name);
    descendant::BindHead(partnerIcon.get(), partnerFrame.get(), *d, true);
  } else {
    SetText(qualitiesLabel, std::string());
  }
  descendant::BindHead(childIcon.get(), childFrame.get(), *d, false);
  // Without a stage record the progress reads "0/0", while SetStatusValue leaves the button text
  // of an unmarried apprentice empty.
  const int32_t cur = d->stageInfo ? d->stageInfo->curValue : 0;
  const int32_t max = d->stageInfo ? d->stageInfo->maxValue : 0;
  SetText(progressLabel, std::to_string(cur) + "/" + std::to_string(max));
  SetText(qualityLabel, Quality(d->qulity));
  SetText(nameLabel, d->name.empty() ? L("Descendant_GetnNme") : d->name);
  SetText(buttonLabel, SetStatusValue(*d));
  if (ChildShowAptitude* a = childAptitude.get()) a->BindValue(d, false);
  if (ChildShowAptitude* a = partnerAptitude.get()) a->BindValue(d, true);
}

// ---- the window ----

void W::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<W>("MasterApprenticesNimblyUIManager");
}

const UIHandlers& W::Handlers() const {
  // Built once, on the first call, and shared by every instance of the window. It starts from the
  // base class's handlers, so those stay available beside the three added here. A new named button
  // needs a matching entry in this table.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBuyPosCountBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  countryTabs = At<UIPageTable>(o, "pageTables", 0);
  apprenticeTabs = At<UIPageTable>(o, "pageTables", 1);
  if (plat::SceneObject* p = ObjectAt(o, "objects", 0)) masterList = p->GetOrAddComponent<NimblyMasterList>();
  if (plat::SceneObject* p = ObjectAt(o, "objects", 1)) apprenticesList = p->GetOrAddComponent<NimblyApprenticesList>();
  backdrop = ObjectAt(o, "objects", 2);
  countLabel = At<plat::ui::Label>(o, "labels", 0);
  bonusLabel = At<plat::ui::Label>(o, "labels", 1);
  // The callbacks below capture this live reference instead of a plain pointer, because the
  // widgets keep them beyond this call. They have to be in place before NimblyDoInitShow checks
  // the first tab, since it is the tab callback that fills the master list.
  Self self(this);
  if (UIPageTable* t = countryTabs.get())
    t->doOnShow = [self](int32_t tab, plat::SceneObject*) {
      if (W* w = self.get()) w->OnWujiangPageChanged(tab);
    };
  if (UIPageTable* t = apprenticeTabs.get())
    t->doOnShow = [self](int32_t tab, plat::SceneObject*) {
      if (W* w = self.get()) w->OnApprenticePageChanged(tab);
    };
  if (auto* l = masterList.get())
    l->OnDetailNimblyClick([self](const WuJiangPtr& g) {
      if (W* w = self.get()) w->OnMasterClick(g);
    });
  if (auto* l = apprenticesList.get())
    l->OnBtnNimblyClick([self](const std::shared_ptr<Descendant>& d) {
      if (W* w = self.get()) w->OnApprenticeActive(d);
    });
}

std::vector<std::string> W::NimblyCheckAssets() {
  std::vector<std::string> assets;
  NimblyAddAsset(assets, NimblyMasterList::kRowAsset);
  NimblyAddAsset(assets, NimblyApprenticesList::kRowAsset);
  return assets;
}

// The comparison returns -1 for the greater fight, which puts the strongest general first. The
// stable sort keeps equals in the order they came: fights of 500, 900 and 500 become 900, 500, 500
// with the two 500s unswapped. Both pointers are dereferenced untested, so allWujiang must hold no
// nulls; NimblyDoInitShow filters them out.
void W::OnSoreWuJiangBuyFight() {
  auto byFight = [](const WuJiangPtr& x, const WuJiangPtr& y) {
    const int32_t a = generals::Fight(*x), b = generals::Fight(*y);
    return a == b ? 0 : (a > b ? -1 : 1);
  };
  std::stable_sort(allWujiang.begin(), allWujiang.end(), NimblySort<WuJiangPtr>::By(byFight).Less());
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The name is optional. Without a text parameter wujiangName keeps its present value, and
  // OnWujiangPageChanged picks the first general only while that name is empty.
  if (pars && !pars->empty() && (*pars)[0].IsText()) wujiangName = (*pars)[0].AsText();
  const std::vector<std::string> assets = NimblyCheckAssets();
  allWujiang.clear();
  if (NimblyHttpWrapper* h = Session())
    for (const auto& g : h->NimblyGetAllWuJiangs())
      if (g && HasApprentices(*g)) allWujiang.push_back(g);
  // Sorting comes before any tab is shown, because both the full list and the country lists copy
  // the order of allWujiang.
  OnSoreWuJiangBuyFight();
  // Moved into a shared holder so that each copy of the step below refers to the same completion
  // callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  Self self(this);
  auto cached = [self, done] {
    W* w = self.get();
    if (!w) return;
    // Completion is reported before the test for an empty list, so opening also finishes for a
    // player who has no masters to show. The tab is checked last, when the list is filled and its
    // row assets are cached.
    if (*done) (*done)();
    if (w->allWujiang.empty()) return;
    if (plat::SceneObject* b = w->backdrop.get()) LocalUtils::Utils::SetLayer(b, LayerManager::After3DUILayer);
    if (UIPageTable* t = w->countryTabs.get()) t->Check(kAllCountries, false);
  };
  ObjectCache* cache = ObjectCache::instance();
  // With no cache to wait for, the step runs at once, inside this call.
  if (!cache) return cached();
  cache->CacheAssets(false, kGroup, nullptr, cached, assets);
}

void W::MakeCamera() {
  plat::SceneObject* o =
      ui_scene::MakeSceneCamera(kCameraName, {-1.25f, 1.9f, 6.23f}, {7, 165.5f, 0}, 30, 300)->sceneObject();
  // Restricts the camera's events to objects on the Default layer.
  o->AddComponent<plat::ui::EventCamera>()->eventMask = plat::Layers::MaskOf(LayerManager::Default);
  cfwCam = o;
}

void W::NimblyDoEnable() {
  // The camera is built only when there is none yet. Hiding merely switches it off, while
  // NimblyDeActive destroys it and clears the reference, so the next enabling builds a new one.
  if (!cfwCam.get()) MakeCamera();
  if (AudioManager* a = AudioManager::instance()) a->PlayBg("music_main", true, 2.0f, 1.0f);
}

void W::NimblydoHide() {
  UIManager::NimblydoHide();
  SetShown(cfwCam.get(), false);
  // The model goes back to the helper, so obj is cleared with it. currentWuJ is kept on purpose,
  // as NimblydoUnhide needs it to load the same model again.
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
  obj = nullptr;
}

// Back from a window opened over this one: the camera is switched on again and the selected
// master's model, recycled by the hiding, is loaded again.
void W::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  SetShown(cfwCam.get(), true);
  if (currentWuJ) LoadModelOf(currentWuJ);
}

void W::NimblyDeActive() {
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  obj = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

// ---- tabs and lists ----

void W::OnWujiangPageChanged(int32_t tab) {
  NimblyMasterList* l = masterList.get();
  if (!l) return;
  std::vector<WuJiangPtr> shown;
  WuJiangPtr select;
  // On the all-countries tab an empty name selects the strongest general, and an existing choice
  // is kept. A name without a choice means the window was opened for that general, who is then
  // searched for; if the name is not in the list, nothing is selected.
  if (tab == kAllCountries) {
    shown = allWujiang;
    if (wujiangName.empty()) {
      if (!shown.empty()) select = shown.front();
    } else if (currentWuJ) {
      select = currentWuJ;
    } else {
      for (const auto& g : shown)
        if (g->name == wujiangName) {
          select = g;
          break;
        }
    }
  } else {
    for (const auto& g : allWujiang)
      if (g->county == tab) shown.push_back(g);
    // A country tab never picks a new master. It marks the current one if that general belongs to
    // the country, and otherwise clears the mark.
    if (currentWuJ && currentWuJ->county == tab) select = currentWuJ;
  }
  // The list is refilled before the mark is set, so the mark is applied to the new rows.
  l->UpdateList(shown, 0, false);
  if (select) {
    l->NimblyCheckedValue(select);
  } else {
    l->NimblySetChecked(nullptr);
  }
  l->UpdatePosition(0);
}

void W::OnMasterClick(const WuJiangPtr& general) {
  if (!general) return;
  // Set before the three loads, which all depend on it. Storing the name too means that
  // wujiangName is no longer empty, so a return to the all-countries tab keeps this choice instead
  // of jumping to the first general.
  currentWuJ = general;
  wujiangName = general->name;
  LoadApprenticesList(index);
  LoadWujiangAddValue();
  LoadModelOf(general);
}

void W::LoadModelOf(const WuJiangPtr& general) {
  NimblyHttpWrapper* h = Session();
  if (!h || !general) return;
  Self self(this);
  // Copied because the reply may come after the selection has changed; the callback compares this
  // name with the current one.
  const std::string name = general->name;
  h->NimblyLoadWuJiangDetail(
      name,
      [self, name](std::shared_ptr<NimblyWuJiang> record) {
        W* w = self.get();
        // a later choice wins over a record that arrives late
        if (!w || !record || !w->currentWuJ || w->currentWuJ->name != name) return;
        w->NimblyLoad3D(record);
      },
      nullptr);
}

void W::OnApprenticePageChanged(int32_t tab) {
  // Remembered so that choosing another master or graduating an apprentice reloads the same tab.
  index = tab;
  LoadApprenticesList(tab);
}

void W::LoadApprenticesList(int32_t tab) {
  NimblyApprenticesList* l = apprenticesList.get();
  const Mentor* m = currentWuJ ? currentWuJ->mentor.get() : nullptr;
  if (!l) return;
  std::vector<std::shared_ptr<Descendant>> shown;
  if (m) {
    // Tab 2 reads the former apprentices, any other value the current ones. The count label is
    // written on tab 1 only. With no master the list is still updated, with no entries, so old
    // rows do not linger.
    for (const auto& d : tab == 2 ? m->apprenticesOut : m->apprenticesIn)
      if (d) shown.push_back(d);
    if (tab == 1) SetText(countLabel, CountText(*m));
  }
  l->UpdateList(shown, 0, false);
  l->UpdatePosition(0);
}

std::string W::BonusText(const Mentor& m) {
  std::string text;
  for (const auto& a : m.attributes) {
    if (!a) continue;
    text += attribute_items::AddValueLog(*a) + attribute_items::AddValue(*a, "add1");
    // Looks for the partner's bonus of the same name and stops at the first match, even when its
    // value is 0 or less and adds nothing. An attribute with a partner value of 5 gets both parts
    // on one line; with 0 it shows its own part only.
    for (const auto& p : m.partnerAdd)
      if (p && p->name == a->name) {
        if (p->value > 0) text += attribute_items::AddValue(*p, "add2");
        break;
      }
    text += "\n";
  }
  // Cuts the line break left after the last attribute. Text made up of white space alone becomes
  // empty, as no last character is found.
  const auto end = text.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void W::LoadWujiangAddValue() {
  const Mentor* m = currentWuJ ? currentWuJ->mentor.get() : nullptr;
  SetText(bonusLabel, m ? BonusText(*m) : std::string());
}

void W::LoadRightView() {
  LoadApprenticesList(index);
  LoadWujiangAddValue();
}

// ---- the model ----

void W::NimblyLoad3D(const std::shared_ptr<NimblyWuJiang>& record) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h || !record) return;
  // The previous model is given back before the new one is requested, and obj is cleared so that
  // it does not point at a recycled object while the load runs.
  h->RecycleAll3DModel();
  obj = nullptr;
  const std::string stand = ResTableFullNameWrapper::GetItem("mainAni", record->name, "mainuiStand").value_or(std::string());
  const std::vector<std::string> actions = stand.empty() ? std::vector<std::string>{} : std::vector<std::string>{stand};
  const auto& weapon = record->weapon;
  // A general without a weapon loads with hand 0 and empty weapon model names.
  const int32_t hand = weapon ? weapon->extra : 0;
  const std::string model = weapon && weapon->detail ? weapon->detail->modelName : std::string();
  const std::string assist = weapon && weapon->detail ? weapon->detail->assistModelName : std::string();
  const std::string name = record->name;
  const int32_t star = record->detail ? record->detail->star : 0;
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  Self self(this);
  h->DoLoad3DModel(
      h->UI3DGroup(), name, hand, model, assist, {-100, 0, 0}, {0, -7, 0}, {1, 1, 1}, false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, actions, name, star](plat::SceneObject* m) {
        // Window, helper and model are all tested, since either reference may have died during the
        // load and the model may be null.
        W* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        if (!m || !w || !x) return;
        w->obj = m;
        NimblyDoAni(m, actions);
        x->LoadWuJiangFx(m, name, star, "", nullptr);
        x->SetPosition(m, {0, 0, 0}, false);
        m->GetOrAddComponent<NimblySpinWithMouse>();
        // The spin component and the collider are fetched or added, so a model that already
        // carries them does not get a second set. A height of 2 around a centre at 0.9 covers -0.1
        // to 1.9 along an upright model.
        auto* capsule = m->GetOrAddComponent<plat::CapsuleCollider>();
        capsule->height = 2;
        capsule->center = {0, 0.9f, 0};
      },
      true, false);
}

void W::NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& actions) {
  if (!model || actions.empty()) return;
  // Only the first action is played. If the table has no full name for it, the name is used as
  // given.
  const std::string full = ResTableFullNameWrapper::AjustActionFullName(actions.front()).value_or(actions.front());
  if (AnimationBehaviour* anim = ModelWrapper::BindAni(model, 0, full, 0.1f)) anim->Play(0, true, false);
}

// ---- the apprentice button ----

void W::OnApprenticeActive(const std::shared_ptr<Descendant>& d) {
  if (!d) return;
  // The button acts on the same states that SetStatusValue names. One that has left only gets a
  // message, the same text as a reply with status 2; an unmarried one opens the descendant window
  // with its id; a married one is asked to confirm graduation.
  if (d->isLeaveMaster) return social::Toast(L("Descendant_GraduateStatus2"));
  if (!descendant::IsMarried(*d)) {
    NimblyChangeWindow(sceneObject(), "ui_win_Descendant", plat::ValueArray{plat::Value(d->id)}, true, nullptr);
    return;
  }
  Self self(this);
  const std::string id = d->id;
  auto onSure = [self, id] {
    W* w = self.get();
    NimblyHttpWrapper* h = Session();
    if (!w || !h || !w->currentWuJ) return;
    auto req = std::make_shared<GraduateReq>();
    req->id = id;
    req->name = w->currentWuJ->name;
    h->NimblyGraduateApprentice(req, [self](std::shared_ptr<GraduateResp> resp) {
      W* x = self.get();
      if (!x || !resp) return;
      // Any status but 0 shows its own message and refreshes nothing. On success the row, the
      // apprentices and the bonus are drawn again from currentWuJ; nothing is taken from the reply
      // here.
      if (resp->status != 0) return social::Toast(L("Descendant_GraduateStatus" + std::to_string(resp->status)));
      if (auto* l = x->masterList.get()) l->NimblyUpdateValue(x->currentWuJ);
      x->LoadApprenticesList(x->index);
      x->LoadWujiangAddValue();
    });
  };
  NimblyShowAlertView(L("tip"), L("Descendant_apprenticeOutTip"), L("cancel"), nullptr, L("sure"), onSure, false);
}

// ---- buttons ----

void W::OnBuyPosCountBtnNimblyClick(plat::SceneObject*) {
  if (!currentWuJ || !currentWuJ->mentor) return;
  // An empty result ends the purchase. Otherwise the price is fixed here, so the amount in the
  // dialog is the one tested against the player's gold on confirmation.
  const auto slot = DescendantNimblyUIManager::SlotPrice(kBuyType, currentWuJ->mentor->buyCount, "Master_NoPosToBuy");
  if (!slot) return;
  const int32_t price = *slot;
  Self self(this);
  const std::string name = currentWuJ->name;
  auto onSure = [self, price, name] {
    NimblyHttpWrapper* s = Session();
    if (!self.get() || !s) return;
    // The gold test applies only when the top bar exists; without it the request goes straight
    // out.
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance(); bar && !bar->CheckGold(price)) return;
    auto req = std::make_shared<BuyApprenticePosCountReq>();
    req->wujiangName = name;
    // applied whatever the reply's status (the request operation copies the counts in any case)
    s->NimblyBuyApprenticePosCount(req, [self](std::shared_ptr<BuyChildPosCountResp>) {
      W* w = self.get();
      if (!w) return;
      // The label is written only while the current apprentices are shown, the same rule as in
      // LoadApprenticesList.
      if (w->index == 1 && w->currentWuJ && w->currentWuJ->mentor) SetText(w->countLabel, CountText(*w->currentWuJ->mentor));
      if (auto* l = w->masterList.get()) l->NimblyUpdateValue(w->currentWuJ);
      if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
    });
  };
  NimblyShowBuyCountAlertView(L("BuyTitle"), L("WujiangMentor_BuyCountTips"), price, L("cancel"), nullptr, L("sure"),
                              onSure, false, "ui_com_yuanbao");
}

void W::OnRuleBtnNimblyClick(plat::SceneObject*) {
  Self self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    // Keeps the view so that the next click passes it back to ShowRuleView.
    if (W* w = self.get(); w && view) w->ruleObj = view;
  });
}

// Falls back to the window's own object when no sender is given.
void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender ? sender : sceneObject(), nullptr); }
