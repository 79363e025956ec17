/*
 * Runs a window where one of nine items is chosen, fed with potions and levelled up. The server's
 * reply sits in myResp and the chosen item in curBaGuaItem; the binding methods redraw the labels,
 * buttons and potion list from these two. A tap on an item goes through its button's callback to
 * NimblyOnSelectClick, while the potion rows and level-up buttons pass NimblyCheckLevelUpStatus
 * before a request is sent. The reply comes back to NimblyOnLevelUpFinished, which swaps in the
 * new state and redraws. Asynchronous callbacks hold a LiveRef and look the window up again,
 * because it may be gone by then.
 */
#include "modes/challenge/BaGuaYinYangNimblyUIManager.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/Format.h"
#include "core/MyTween.h"
#include "modes/challenge/NimblyBaGuaTypes.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "records/Challenge.h"
#include "records/ConquestTavern.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

namespace {

// Serves both as the type that marks the yin-yang and, in OnChangeOverBtnNimblyClick, as its
// position in the reply's item list.
constexpr int32_t kYinYangType = static_cast<int32_t>(NimblyBaGuaHexagramType::YinYang);

double RealNow() { return plat::Engine::Current().clock().realtimeD(); }

// An effect already on is left alone, so enabling the window again does not restart it. Null is
// accepted.
void PlayOnce(UI3DFX* fx) {
  if (fx && !FxOn(fx)) fx->Play(nullptr);
}

// Rows are keyed by the item type written in decimal, so type 3 reads row "3". A missing row or
// column comes back as empty text, not as an error.
std::string Cell(int32_t type, const char* column) {
  return ResTableFullNameWrapper::GetItem(BaGuaYinYangNimblyUIManager::kTable, std::to_string(type), column)
      .value_or(std::string());
}

}  // namespace

// ---- the item button ----

void NimblyBaGuaYinYangProp::SetUp() {
  // NimblyBindValue and NimblyCheckValue call SetUp too, so the button works whichever runs first;
  // the flag keeps the later calls from looking up the widgets and hooking the tap again.
  if (bound_) return;
  bound_ = true;
  plat::SceneObject* o = sceneObject();
  firstFx = At<UI3DFX>(o, "effects", 0);
  secondFx = At<UI3DFX>(o, "effects", 1);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) {
    onClickWrapper = c->GetOrAddComponent<OnClickWrapper>();
    plat::LiveRef<NimblyBaGuaYinYangProp> self(this);
    onClickWrapper->onClick = [self](plat::SceneObject*) {
      NimblyBaGuaYinYangProp* p = self.get();
      // The index, item and callback are read at the moment of the tap, so NimblyBindValue can
      // change them without touching this handler. A button with no item ignores the tap.
      if (p && p->onClickEvent && p->opp) p->onClickEvent(p->index, p->opp);
    };
  }
}

// Stores what a tap will hand over. The chosen look is left as it is; NimblyCheckValue sets that.
void NimblyBaGuaYinYangProp::NimblyBindValue(int32_t itemIndex, const NimblyBaGuaItemPtr& item, Callback callback) {
  SetUp();
  index = itemIndex;
  opp = item;
  onClickEvent = std::move(callback);
}

// Called on each button with the same chosenIndex, so one pass lights the chosen button and clears
// the others. A button without an item is never chosen, even if the indexes agree.
void NimblyBaGuaYinYangProp::NimblyCheckValue(int32_t chosenIndex) {
  SetUp();
  const bool chosen = opp && index == chosenIndex;
  if (chosen) {
    // The pair starts together, and only when both effects are off, so choosing the same item
    // again does not break into a running effect.
    if (!FxOn(firstFx.get()) && !FxOn(secondFx.get())) {
      PlayOnce(firstFx.get());
      PlayOnce(secondFx.get());
    }
  } else {
    if (UI3DFX* fx = firstFx.get()) fx->Stop();
    if (UI3DFX* fx = secondFx.get()) fx->Stop();
  }
  // The chosen button is disabled, so its item can't be tapped again until another one is chosen.
  NimblyButtonHelper::NimblySetButtonEnabled(sceneObject(), !chosen);
}

// ---- the window ----

void BaGuaYinYangNimblyUIManager::RegisterWindowType() {
  // The window's class name as the window stack derives it from "ui_win_baguayinyang".
  plat::TypeRegistry::Instance().Register<BaGuaYinYangNimblyUIManager>("baguayinyangNimblyUIManager");
}

const UIHandlers& BaGuaYinYangNimblyUIManager::Handlers() const {
  using W = BaGuaYinYangNimblyUIManager;
  // Built once, on the first call, and shared by all windows of this class. It starts from the
  // base's handlers, so those stay reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnLevelUpBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLevelUpOneBtnNimblyClick)
                                      .NIMBLY_ON(W, OnAutoLevelUpBtnNimblyClick)
                                      .NIMBLY_ON(W, OnChangeOverBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLevelupCloseNimblyClick)
                                      .NIMBLY_ON(W, OnSuccessStretchNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnFightBaZhenTuNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void BaGuaYinYangNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  jingyanWindow = ObjectAt(o, "objects", 0);
  hexagramList.clear();
  for (size_t i = 1; i <= static_cast<size_t>(kItems); ++i)
    if (plat::SceneObject* b = ObjectAt(o, "objects", i)) {
      hexagramList.emplace_back(b->GetOrAddComponent<NimblyBaGuaYinYangProp>());
      // Done here so that the effects and the tap are hooked up before the first bind.
      hexagramList.back()->SetUp();
    }
  maxObj = ObjectAt(o, "objects", 10);
  fromObj = ObjectAt(o, "objects", 11);
  toObj = ObjectAt(o, "objects", 12);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 13)) {
    yaoshuiList = l->GetOrAddComponent<NimblyBaGuaYaoShuiList>();
    // The list keeps these callbacks, so they hold a LiveRef and do nothing once the window is
    // gone.
    plat::LiveRef<BaGuaYinYangNimblyUIManager> self(this);
    yaoshuiList->OnDetailNimblyClick([self](const NimblyBaGuaYaoShuiPtr& y) {
      if (BaGuaYinYangNimblyUIManager* w = self.get()) w->OnYaoShuiNimblyClick(y);
    });
    yaoshuiList->OnBtnNimblyClick([self](const NimblyBaGuaYaoShuiPtr& y) {
      if (BaGuaYinYangNimblyUIManager* w = self.get()) w->NimblyNimblyOnYaoShuiAdd(y);
    });
  }
  levelUpSuccess = ObjectAt(o, "objects", 14);
  levelUpOnceBtn = ObjectAt(o, "objects", 15);
  autoLevelUpBtn = ObjectAt(o, "objects", 16);
  changeoverBtn = ObjectAt(o, "objects", 17);
  fightAddPanel = ObjectAt(o, "objects", 18);
  // The position in this array is the index in the "labels" list: &hexagram takes label 0 and
  // &fightAdd label 12. Moving an entry would put its text on another widget.
  plat::LiveRef<plat::ui::Label>* labels[] = {&hexagram,         &desLabel,          &curLevel,       &exp,
                                              &fromLevel,        &fromAddVal,        &toLevel,        &toAddVal,
                                              &levelUpFromLevel, &levelUpFromAddVal, &levelUpToLevel, &levelUpToAddVal,
                                              &fightAdd};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<plat::ui::Label>(o, "labels", i);
  expIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  baguaFx = At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* s = o->Find(kSkeletonPath)) skeleton = s->GetComponent<plat::ui::SkeletonAnimation>();
}

// Asks for the growth state, takes the first item as chosen, has the potion row asset cached and
// then binds the widgets. onFinished is called on each path, including a missing holder, a failed
// request and a window closed meanwhile, so the opening is not left waiting.
void BaGuaYinYangNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // Shared because the success and failure callbacks both need the same completion.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyHttpWrapper* h = Holder();
  if (!h) return (*done)();
  plat::LiveRef<BaGuaYinYangNimblyUIManager> self(this);
  h->NimblyInitBaGuaYinYang(
      [self, done](std::shared_ptr<NimblyBaGuaYinYangInitResp> resp) {
        BaGuaYinYangNimblyUIManager* w = self.get();
        if (!w) return (*done)();
        // An empty reply stands in for a null one, so the line below can read the items without a
        // test.
        w->myResp = resp ? std::move(resp) : std::make_shared<NimblyBaGuaYinYangInitResp>();
        w->curBaGuaItem = w->myResp->items.empty() ? nullptr : w->myResp->items.front();
        auto cached = [self, done] {
          if (BaGuaYinYangNimblyUIManager* win = self.get()) {
            // The potion panel starts closed; OnLevelUpBtnNimblyClick opens it.
            SetActive(win->jingyanWindow.get(), false);
            win->NimblyBindTrainDetail();
            win->NimblyLoadItems();
          }
          (*done)();
        };
        // Without a cache the binding runs at once, so the completion is still reported.
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblyBaGuaYaoShuiList::kRowAsset});
        else
          cached();
      },
      // The request path has shown its error; the window opens empty rather than never.
      [self, done] {
        // A state already held is kept. On a first opening curBaGuaItem stays null, and
        // NimblyDoEnable then selects nothing.
        if (BaGuaYinYangNimblyUIManager* w = self.get(); w && !w->myResp)
          w->myResp = std::make_shared<NimblyBaGuaYinYangInitResp>();
        (*done)();
      });
}

// NimblyDoInitShow picks the first item but lights no button and fills no potion list; selecting
// the item here does both. It also refreshes the window when it is enabled again.
void BaGuaYinYangNimblyUIManager::NimblyDoEnable() {
  PlayOnce(baguaFx.get());
  if (curBaGuaItem) NimblyOnSelectClick(curBaGuaItem->type, curBaGuaItem);
}

bool BaGuaYinYangNimblyUIManager::IsYinYang() const { return curBaGuaItem && curBaGuaItem->type == kYinYangType; }

// The single way to change the chosen item, used by the item buttons, the change-over button and
// NimblyDoEnable. The index must be the item's type, since NimblyLoadItems numbers the buttons by
// type.
void BaGuaYinYangNimblyUIManager::NimblyOnSelectClick(int32_t index, const NimblyBaGuaItemPtr& item) {
  if (!item) return;
  // Set before the calls below, as they read the chosen item from this field and not from the
  // parameter.
  curBaGuaItem = item;
  for (const auto& b : hexagramList)
    if (b) b->NimblyCheckValue(index);
  NimblyBindTrainDetail();
  NimblyLoadYaoShui(IsYinYang());
}

// Pairs buttons and items by position. It runs again after each level-up, because the new reply
// brings new item objects and the buttons would otherwise hand over the old ones.
void BaGuaYinYangNimblyUIManager::NimblyLoadItems() {
  plat::LiveRef<BaGuaYinYangNimblyUIManager> self(this);
  for (size_t i = 0; i < hexagramList.size(); ++i) {
    NimblyBaGuaYinYangProp* b = hexagramList[i].get();
    if (!b) continue;
    // A button beyond the end of the item list gets a null item and index -1, which leaves it
    // without effect when tapped.
    const NimblyBaGuaItemPtr item = myResp && i < myResp->items.size() ? myResp->items[i] : nullptr;
    b->NimblyBindValue(item ? item->type : -1, item, [self](int32_t index, const NimblyBaGuaItemPtr& it) {
      if (BaGuaYinYangNimblyUIManager* w = self.get()) w->NimblyOnSelectClick(index, it);
    });
  }
}

std::string BaGuaYinYangNimblyUIManager::NimblyAddValText(double value, bool isYinYang) {
  std::string text;
  // Infinity and NaN have no useful text, so they read as "0", or "0%" for a trigram.
  if (std::isfinite(value)) {
    if (value == 0.0) value = 0.0;  // no "-0"
    char buf[48];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 12.5 for a trigram gives
    // "12.5%". Sign, point and exponent included, such a number stays well below 48 characters, so
    // the result's error code is not needed.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    text.assign(buf, res.ptr);
  } else {
    text = "0";
  }
  return isYinYang ? text : text + "%";
}

// Draws the chosen item's level, bonus, experience and texts. Below the highest level the current
// and next blocks are shown; from that level on the highest-level mark replaces them and the bar
// is full. With no item or no reply, four labels are emptied and the other widgets stay as they
// were.
void BaGuaYinYangNimblyUIManager::NimblyBindTrainDetail() {
  const NimblyBaGuaItem* item = curBaGuaItem.get();
  if (!item || !myResp) {
    for (auto* l : {&hexagram, &desLabel, &curLevel, &exp}) SetText(l->get(), std::string());
    return;
  }
  const bool yinYang = item->type == kYinYangType;
  plat::ui::Sprite* bar = expIcon.get();
  if (item->level < myResp->maxLevel) {
    // A bar of no size reads full rather than dividing by zero
    SetActive(maxObj.get(), false);
    SetActive(fromObj.get(), true);
    SetActive(toObj.get(), true);
    SetText(fromLevel.get(), std::to_string(item->level));
    SetText(toLevel.get(), std::to_string(item->nextLevel));
    // Both sides are cast before dividing, as integers would give 0 until the bar is full: 30 of
    // 120 fills 0.25.
    if (bar) bar->SetFillAmount(item->needExp > 0 ? static_cast<float>(item->exp) / static_cast<float>(item->needExp) : 1.0f);
    SetText(fromAddVal.get(), NimblyAddValText(item->addVal, yinYang));
    SetText(toAddVal.get(), NimblyAddValText(item->nextAddVal, yinYang));
  } else {
    SetActive(fromObj.get(), false);
    SetActive(toObj.get(), false);
    SetActive(maxObj.get(), true);
    if (bar) bar->SetFillAmount(1.0f);
  }
  SetText(curLevel.get(), "Lv." + std::to_string(item->level));
  SetText(exp.get(), std::to_string(item->exp) + "/" + std::to_string(item->needExp));
  // A row the table lacks leaves both texts empty
  SetText(hexagram.get(), Cell(item->type, "name"));
  const std::string content = Cell(item->type, "content");
  // The table text is a format string that takes the raw bonus as its argument, so any percent
  // sign here has to come from the table and not from NimblyAddValText.
  SetText(desLabel.get(), content.empty() ? std::string() : StringFormat(content, {plat::Value(item->addVal)}));
}

// Fills the list with the potions that suit the chosen item, then decides between the level-up
// buttons and the change-over button. Call it after the item's level has changed, since the cap is
// tested against curBaGuaItem.
void BaGuaYinYangNimblyUIManager::NimblyLoadYaoShui(bool isYinYang) {
  // Potions of another kind are under neither tab
  std::vector<NimblyBaGuaYaoShuiPtr> shown;
  const int32_t kind = static_cast<int32_t>(isYinYang ? NimblyBaGuaYaoShuiType::YinYang : NimblyBaGuaYaoShuiType::BaGua);
  if (myResp)
    for (const auto& y : myResp->yaoshuis)
      if (y && y->type == kind) shown.push_back(y);
  if (NimblyBaGuaYaoShuiList* l = yaoshuiList.get()) {
    l->UpdateList(std::move(shown), 0, false);
    // A closed panel is not laid out here; OnLevelUpBtnNimblyClick does it on opening.
    if (jingyanWindow && jingyanWindow->activeSelf()) l->Reposition();
  }
  // The yin-yang has no cap of this kind, so it keeps its level-up buttons. For a trigram, with
  // the yin-yang at 10 and BaGuaOverYinYangLevel at 5, level 14 still shows them and level 15
  // shows the change-over button.
  bool levelUps = true;
  if (!isYinYang && curBaGuaItem && myResp)
    levelUps = curBaGuaItem->level < NimblyGetCurYinYangLevel() + myResp->BaGuaOverYinYangLevel;
  SetActive(levelUpOnceBtn.get(), levelUps);
  SetActive(autoLevelUpBtn.get(), levelUps);
  SetActive(changeoverBtn.get(), !levelUps);
}

int32_t BaGuaYinYangNimblyUIManager::NimblyGetCurYinYangLevel() const {
  if (myResp)
    for (const auto& i : myResp->items)
      if (i && i->type == kYinYangType) return i->level;
  return 0;
}

// True also promises that myResp, curBaGuaItem and the holder exist, and both level-up methods use
// them afterwards without a test. The rules run in order: a potion held, the cap over the
// yin-yang, the highest level. A missing state returns false without a toast.
bool BaGuaYinYangNimblyUIManager::NimblyCheckLevelUpStatus() {
  NimblyHttpWrapper* h = Holder();
  if (!myResp || !curBaGuaItem || !h) return false;
  bool held = false;
  for (const auto& y : myResp->yaoshuis)
    if (y) {
      auto item = h->NimblyGetPackageItem(y->name);
      if (item && item->count > 0) held = true;
    }
  if (!held) {
    Toast(Localised("baguaLevelupStatus_4"));
    return false;
  }
  // At the cap already, as the hidden level-up buttons have it (the server refuses it too)
  if (!IsYinYang() && curBaGuaItem->level >= NimblyGetCurYinYangLevel() + myResp->BaGuaOverYinYangLevel) {
    Toast(Localised("baguaLevelupStatus_3"));
    return false;
  }
  if (curBaGuaItem->level >= myResp->maxLevel) {
    Toast(Localised("baguaLevelupStatus_2"));
    return false;
  }
  return true;
}

// Tests the tapped potion itself, because NimblyCheckLevelUpStatus is content with any listed
// potion in the bag.
void BaGuaYinYangNimblyUIManager::OnYaoShuiNimblyClick(const NimblyBaGuaYaoShuiPtr& yaoshui) {
  NimblyHttpWrapper* h = Holder();
  if (!yaoshui || !h) return;
  auto item = h->NimblyGetPackageItem(yaoshui->name);
  if (item && item->count > 0) NimblyLevelUp(yaoshui->name);
}

void BaGuaYinYangNimblyUIManager::NimblyLevelUp(const std::string& yaoshuiName) {
  if (!NimblyCheckLevelUpStatus()) return;
  NimblyHttpWrapper* h = Holder();
  // Read before the request goes out, as NimblyShowFightAdd measures the gain against this value.
  oldFight = h->NimblyTopFight();
  plat::LiveRef<BaGuaYinYangNimblyUIManager> self(this);
  // Sends the level the client shows along with type and potion. No failure callback is given, so
  // a failed request leaves the window's state untouched.
  h->NimblyLevelUpBaGua(
      curBaGuaItem->type, yaoshuiName, curBaGuaItem->level,
      [self](std::shared_ptr<NimblyBaGuaLevelUpResp> resp) {
        if (BaGuaYinYangNimblyUIManager* w = self.get()) w->NimblyOnLevelUpFinished(resp);
      },
      nullptr);
}

void BaGuaYinYangNimblyUIManager::NimblyLevelUpOnce(bool isAuto) {
  if (!NimblyCheckLevelUpStatus()) return;
  NimblyHttpWrapper* h = Holder();
  oldFight = h->NimblyTopFight();
  plat::LiveRef<BaGuaYinYangNimblyUIManager> self(this);
  // One handler serves both requests; their replies are treated exactly like that of a single
  // potion.
  auto finished = [self](std::shared_ptr<NimblyBaGuaLevelUpResp> resp) {
    if (BaGuaYinYangNimblyUIManager* w = self.get()) w->NimblyOnLevelUpFinished(resp);
  };
  if (isAuto)
    h->NimblyLevelUpBaGuaAuto(curBaGuaItem->type, std::move(finished), nullptr);
  else
    h->NimblyLevelUpBaGuaOnce(curBaGuaItem->type, std::move(finished), nullptr);
}

void BaGuaYinYangNimblyUIManager::NimblyNimblyOnYaoShuiAdd(const NimblyBaGuaYaoShuiPtr& yaoshui) {
  if (!yaoshui) return;
  NimblyShowWindow(sceneObject(), kDropGuide, plat::ValueArray{plat::Value(yaoshui->name), plat::Value(int32_t{0}), plat::Value()},
                   true, nullptr);
}

// Statuses other than AddExp and Levelup change nothing and show the text whose key ends in the
// status number. Otherwise the new state replaces myResp, the level-up panel or a toast is shown,
// and the window is redrawn.
void BaGuaYinYangNimblyUIManager::NimblyOnLevelUpFinished(const std::shared_ptr<NimblyBaGuaLevelUpResp>& resp) {
  if (!resp) return;
  const int32_t status = resp->status;
  const auto AddExp = static_cast<int32_t>(NimblyBaGuaLevelupStatus::AddExp);
  const auto Levelup = static_cast<int32_t>(NimblyBaGuaLevelupStatus::Levelup);
  if (status != AddExp && status != Levelup) {
    Toast(Localised("baguaLevelupStatus_" + std::to_string(status)));
    return;
  }
  // The old state stays in place when the reply carries none, so the window remains usable.
  if (!resp->baguaResp || !curBaGuaItem) {
    plat::EngineLog::Error("baguayinyang: a level-up reply without the growth state", this);
    return;
  }
  myResp = resp->baguaResp;
  // Matched by type, not by position, so the order of items in the new reply does not matter.
  NimblyBaGuaItemPtr found;
  for (const auto& i : myResp->items)
    if (i && i->type == curBaGuaItem->type) {
      found = i;
      break;
    }
  if (status == Levelup) {
    // Has to come before CopyFrom below: afterwards the old values are gone, and a rise from 4 to
    // 5 would read as 5 to 5.
    if (found) NimblyBindLevelUpSuccessInfo(*curBaGuaItem, *found);
    NimblyShowFightAdd();
  } else {
    Toast(Localised("baguaLevelupStatus_0"));
  }
  // The values are copied into the item object already held, before the redraw. A trigram that has
  // just reached its cap thus gets the change-over button at once.
  if (found) curBaGuaItem->CopyFrom(*found);
  NimblyLoadYaoShui(IsYinYang());
  NimblyBindTrainDetail();
  NimblyLoadItems();
}

void BaGuaYinYangNimblyUIManager::NimblyBindLevelUpSuccessInfo(const NimblyBaGuaItem& before, const NimblyBaGuaItem& after) {
  SetActive(levelUpSuccess.get(), true);
  if (plat::ui::SkeletonAnimation* a = skeleton.get()) a->SetAnimation(0, kSkeletonAnimation, false);
  const bool yinYang = before.type == kYinYangType;
  SetText(levelUpFromLevel.get(), std::to_string(before.level));
  SetText(levelUpToLevel.get(), std::to_string(after.level));
  SetText(levelUpFromAddVal.get(), NimblyAddValText(before.addVal, yinYang));
  SetText(levelUpToAddVal.get(), NimblyAddValText(after.addVal, yinYang));
}

// Without a holder the new value equals the old one, so nothing is shown. An equal or lower value
// is not shown either.
void BaGuaYinYangNimblyUIManager::NimblyShowFightAdd() {
  NimblyHttpWrapper* h = Holder();
  newFight = h ? h->NimblyTopFight() : oldFight;
  if (newFight <= oldFight) return;
  // A second gain within the second would leave two routines moving the same panel, and the first
  // would hide it early.
  StopRoutine(kFightAddTask);
  StartRoutine(kFightAddTask, FightAddRoutine(plat::LiveRef<BaGuaYinYangNimblyUIManager>(this)));
}

// Shows the gain, moves the panel up frame by frame and hides it at the end. From 1000 to 1250 the
// label reads "+250". The window is looked up again after each yield, as it may be destroyed while
// the routine waits.
plat::Routine BaGuaYinYangNimblyUIManager::FightAddRoutine(plat::LiveRef<BaGuaYinYangNimblyUIManager> self) {
  using LocalUtils::Animations::MyTween;
  if (BaGuaYinYangNimblyUIManager* w = self.get()) {
    SetActive(w->fightAddPanel.get(), true);
    SetText(w->fightAdd.get(), "+" + std::to_string(w->newFight - w->oldFight));
  }
  const double start = RealNow();
  for (;;) {
    BaGuaYinYangNimblyUIManager* w = self.get();
    if (!w) co_return;
    // Measured by the clock and not by counting frames, so the length does not depend on the frame
    // rate. As kFightAddSeconds is 1, the elapsed seconds also serve as the tween's progress from
    // 0 to 1.
    const double elapsed = RealNow() - start;
    if (elapsed >= kFightAddSeconds) break;
    if (plat::SceneObject* p = w->fightAddPanel.get())
      p->SetLocalPosition({0, MyTween::EaseOutBack(0, kFightAddRise, static_cast<float>(elapsed)), 0});
    co_yield plat::NextFrame();
  }
  if (BaGuaYinYangNimblyUIManager* w = self.get()) SetActive(w->fightAddPanel.get(), false);
}

// Toggles the potion panel. The list is laid out after the panel becomes active, which covers
// changes NimblyLoadYaoShui made while it was closed.
void BaGuaYinYangNimblyUIManager::OnLevelUpBtnNimblyClick(plat::SceneObject*) {
  plat::SceneObject* panel = jingyanWindow.get();
  if (!panel) return;
  panel->SetActive(!panel->activeSelf());
  if (panel->activeSelf())
    if (NimblyBaGuaYaoShuiList* l = yaoshuiList.get()) l->Reposition();
}

void BaGuaYinYangNimblyUIManager::OnLevelUpOneBtnNimblyClick(plat::SceneObject*) { NimblyLevelUpOnce(false); }

void BaGuaYinYangNimblyUIManager::OnAutoLevelUpBtnNimblyClick(plat::SceneObject*) { NimblyLevelUpOnce(true); }

void BaGuaYinYangNimblyUIManager::OnChangeOverBtnNimblyClick(plat::SceneObject*) {
  // A state without the yin-yang at index 8 changes nothing.
  if (!myResp || myResp->items.size() <= static_cast<size_t>(kYinYangType)) return;
  // The reference points into myResp, which NimblyOnSelectClick does not replace, so it stays
  // valid through the call.
  const NimblyBaGuaItemPtr& yinYang = myResp->items[static_cast<size_t>(kYinYangType)];
  if (yinYang) NimblyOnSelectClick(yinYang->type, yinYang);
}

void BaGuaYinYangNimblyUIManager::OnLevelupCloseNimblyClick(plat::SceneObject*) { SetActive(levelUpSuccess.get(), false); }

// Closes the same panel as the handler above. The new level was applied when the reply came, so
// closing has nothing left to save.
void BaGuaYinYangNimblyUIManager::OnSuccessStretchNimblyClick(plat::SceneObject*) {
  SetActive(levelUpSuccess.get(), false);
}

// The object the rule view hands back is kept in ruleObj and passed in again on the next tap.
void BaGuaYinYangNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<BaGuaYinYangNimblyUIManager> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (BaGuaYinYangNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void BaGuaYinYangNimblyUIManager::OnFightBaZhenTuNimblyClick(plat::SceneObject*) {
  NimblyChangeWindow(sceneObject(), kArrayWindow, std::nullopt, true, nullptr);
}

void BaGuaYinYangNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
