/*
 * Runs the panel for a general's technique books: choosing a book, activating it, researching it
 * for experience and breaking it through. SetUp wires the widgets, Show opens the panel for a
 * general, and LoadBook picks a first book. OnBookNimblyClick makes the chosen book
 * currentBookTech, which the drawing methods and the buttons read. Activation, research and
 * break-through go to the session and return through handlers that show a message or redraw. Short
 * coroutines animate the experience bar, the level-up panel and the floating gains.
 */
#include "generals/equipment/BookTechNimblyUIManager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralTables.h"
#include "generals/NimblyBookTechTbl.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/equipment/NimblyUseMaterialSlots.h"
#include "generals/equipment/NimblygetexpresultProp.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "login/GeneralSDKDef.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/Envelope.h"
#include "records/BookTechRecords.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBookTechActivrResp>);

namespace {

using generals_detail::L;
using generals_detail::RefreshCurrencyBar;
using generals_detail::Toast;
using widget_steps::SetShown;
using widget_steps::SetText;
using Panel = BookTechNimblyUIManager;

// Gives 0 without a session, for an empty id and for an item the bag does not hold, so callers can
// compare the result without further checks.
int32_t BagCount(const std::string& itemId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || itemId.empty()) return 0;
  std::shared_ptr<NimblyPackageItemInfo> item = h->NimblyGetPackageItem(itemId);
  return item ? item->count : 0;
}

// The pointer is borrowed from the session's record, so it is meant for use at once and not for
// keeping.
const NimblyPlayerInfo* Player() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo ? h->playerInfo.get() : nullptr;
}

// The player holds at least the price in the chosen currency.
bool HasMoney(int32_t researchType, const NimblyBookTech& t) {
  const NimblyPlayerInfo* p = Player();
  if (!p) return false;
  // A type other than Glod is paid in silver. Holding exactly the price is enough: 100 gold covers
  // a price of 100.
  if (researchType == NimblyBookTechResearchType::Glod) return p->gold >= t.researchGold;
  return p->silver >= t.researchSilver;
}

constexpr RequestOptions kQueued{.er = true, .dr = true, .showLoading = true, .retry = true};

}  // namespace

// ---- the row ----

void NimblyBookTechItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  techName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  lockObj = plat::ui::ObjectAt(o, "objects", 1);
  hintObj = plat::ui::ObjectAt(o, "objects", 2);
}

void NimblyBookTechItem::NimblyDoBindValue(const NimblyBookTechPtr& v) {
  if (!v) return;
  SetText(techName, NimblyBookTechTbl::GetTechName(v->techType));
  if (plat::ui::Sprite* s = icon.get()) {
    NimblyBookTechTbl::BindIcon(s, v->techType, true);
    // The colour is written on both paths, so a row object that showed an inactive book turns
    // white again when an active one is bound to it.
    s->color = v->isActive ? plat::Color::White() : plat::Color{kGrey, kGrey, kGrey, 1.0f};
  }
  SetShown(lockObj.get(), !v->isActive);
  // The hint marks a book that can be activated now: still inactive, with at least one copy of its
  // book item in the bag.
  SetShown(hintObj.get(), !v->isActive && BagCount(NimblyBookTechTbl::GetBookName(v->techType)) >= 1);
}

// ---- the list ----

void NimblyBookList::NimblySetChecked(const NimblyBookTechPtr& v) {
  // Rows are matched by pointer and not by techType, so v has to be the same shared record that
  // the row holds.
  for (plat::SceneObject* o : items)
    if (CheckedRow* row = LocalUtils::Utils::FindInParents<CheckedRow>(o)) row->NimblyChecked(row->NimblyValue() == v);
  // Stored before the callback, so a handler that reads checkedValue sees the new choice. A null v
  // is stored as well, but the callback is skipped.
  checkedValue = v;
  if (NimblyonDetailClick && v) NimblyonDetailClick(v);
}

void NimblyBookList::DoOnDetailNimblyClick(Row* row) {
  if (row) NimblySetChecked(row->NimblyValue());
}

// ---- the currency choice ----

void NimblyBookReserchItem::SetUp() {
  selectObj = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  // The click comes long after SetUp, when the item may be gone, so the handler holds a LiveRef
  // and does nothing once it is empty.
  plat::LiveRef<NimblyBookReserchItem> self(this);
  sceneObject()->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject*) {
    NimblyBookReserchItem* s = self.get();
    if (s && s->onBack) s->onBack(s);
  };
}

void NimblyBookReserchItem::NimblyBindValue(bool isSelect, std::function<void(NimblyBookReserchItem*)> OnBack) {
  SetShown(selectObj.get(), isSelect);
  // The item only reports its click. Which of the two choices carries the mark is settled by the
  // panel in OnbookResearchTypeNimblySelect.
  onBack = std::move(OnBack);
}

// ---- opening ----

void BookTechNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                                   std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj) {
  // The arguments are captured by value because the callback may run after this call has returned.
  // The general is shown first, and only then is the panel's object handed to cacheObj.
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), update = std::move(update), cacheObj = std::move(cacheObj)](Panel* p) {
                              p->Show(wuJ, update, 0);
                              if (cacheObj) cacheObj(p->sceneObject());
                            });
}

void BookTechNimblyUIManager::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without widget lists the wiring stops here, and the widget references below are not filled.
  if (!lists) return;
  auto object = [lists](size_t i) { return lists->ObjectAt("objects", i); };
  auto click = [lists](size_t i) { return lists->ObjectAt("clicks", i); };
  auto label = [lists](size_t i) { return lists->At<plat::ui::Label>("labels", i); };
  plat::LiveRef<Panel> self(this);
  if (plat::SceneObject* o = object(0)) {
    NimblyBookList* list = o->GetOrAddComponent<NimblyBookList>();
    // Choices made in the list reach the panel through this handler, which leads to
    // OnBookNimblyClick.
    list->OnDetailNimblyClick([self](const NimblyBookTechPtr& book) {
      if (Panel* s = self.get()) s->OnBookNimblyClick(book);
    });
    bookList = list;
  }
  for (size_t i : {1u, 2u})
    if (plat::SceneObject* o = object(i)) {
      NimblyBookReserchItem* item = o->GetOrAddComponent<NimblyBookReserchItem>();
      // Object 1 is the silver choice and object 2 the gold one. The item does not know its
      // currency by itself, so it is set here and read back when the item is clicked.
      item->type = i == 1 ? NimblyBookTechResearchType::Silver : NimblyBookTechResearchType::Glod;
      (i == 1 ? silverChoice : goldChoice) = item;
    }
  fromObj = object(3);
  toObj = object(4);
  maxLevelTip = object(5);
  levelUpObj = object(6);
  breakUpObj = object(7);
  // Cleared first so that a second SetUp does not append the slots again. A missing object still
  // adds an empty entry, which keeps slot i in line with breakUpMats[i]. The slots start at object
  // 8, so slot 2 is object 10.
  materials.clear();
  for (size_t i = 0; i < kMaterialSlots; ++i) {
    plat::SceneObject* o = object(8 + i);
    materials.emplace_back(o ? o->GetOrAddComponent<NimblyUseBookMatItem>() : nullptr);
  }
  levelUpPanel = object(12);
  researchBtn = object(13);
  breakUpBtn = object(14);
  // These start at object 15, so entry 3 is object 18. Their order here is the order in which
  // FloatTexts uses them.
  floatLabels.clear();
  for (size_t i = 0; i < kFloatLabels; ++i) {
    plat::SceneObject* o = object(15 + i);
    floatLabels.emplace_back(o ? o->GetOrAddComponent<NimblygetexpresultProp>() : nullptr);
  }
  floatPanelObj = object(22);
  // Pairs each label field with its position in the layout's label list. A label inserted in the
  // middle of the layout shifts the numbers after it, so both must change together.
  for (auto [field, i] : std::initializer_list<std::pair<plat::LiveRef<plat::ui::Label>*, size_t>>{
           {&techName, 0}, {&desc, 1}, {&level, 2}, {&expText, 3}, {&fromLevel, 4}, {&fromValue, 5},
           {&toLevel, 6}, {&toValue, 7}, {&silverPrice, 8}, {&goldPrice, 9}, {&researchTimes, 10},
           {&researchTypeLabel, 11}, {&oldLevelLabel, 12}, {&oldValueLabel, 13}, {&newLevelLabel, 14},
           {&newValueLabel, 15}})
    *field = label(i);
  icon = lists->At<plat::ui::Sprite>("sprites", 0);
  frame = lists->At<plat::ui::Sprite>("sprites", 1);
  expBar = lists->At<plat::ui::Slider>("sliders", 0);
  countInput = lists->At<plat::ui::InputField>("inputs", 0);
  levelUpFx = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
  // The click objects are only stored here. Show attaches their handlers each time the panel is
  // opened.
  closeAreaNimblyClick = click(1);
  ruleNimblyClick = click(2);
  successNimblyClick = click(3);
  addNimblyClick = click(4);
  reduceNimblyClick = click(5);
  researchNimblyClick = click(6);
  breakUpNimblyClick = click(7);
  if (plat::ui::InputField* in = countInput.get())
    in->onChange.Add([self] {
      if (Panel* s = self.get()) s->OnCountChanged();
    });
}

void BookTechNimblyUIManager::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) {
  Bind(closeAreaNimblyClick, &Panel::OnCloseAreaNimblyClick);
  Bind(ruleNimblyClick, &Panel::OnRuleNimblyClick);
  Bind(successNimblyClick, &Panel::OnSuccessNimblyClick);
  Bind(addNimblyClick, &Panel::OnAddNimblyClick);
  Bind(reduceNimblyClick, &Panel::OnReduceNimblyClick);
  Bind(researchNimblyClick, &Panel::OnResearchBtnNimblyClick);
  Bind(breakUpNimblyClick, &Panel::OnbookBreakupBtnNimblyClick);
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
  RaisePanels(19, 21);
  wujiangdetailNimblyUIManager* detail = DetailWindow();
  // Depths are counted from the detail window, or from 0 without one. With the window at 30 the
  // book list lies at 50 and the floating gains at 53, which keeps the gains above the list.
  const int32_t base = detail ? detail->depth : 0;
  if (NimblyBookList* l = bookList.get())
    if (plat::ui::Panel* p = l->sceneObject()->GetComponent<plat::ui::Panel>()) p->depth = base + 20;
  if (plat::SceneObject* f = floatPanelObj.get())
    if (plat::ui::Panel* p = f->GetComponent<plat::ui::Panel>()) p->depth = base + 23;
}

void BookTechNimblyUIManager::NimblyLoadValue() {
  LoadBook();
  plat::LiveRef<Panel> self(this);
  auto back = [self](NimblyBookReserchItem* item) {
    if (Panel* s = self.get()) s->OnbookResearchTypeNimblySelect(item);
  };
  // Each load starts on silver. LoadBook may already have drawn the status with the earlier
  // currency, so BindBookStatus runs again once both choices are set.
  curBookReseachType = NimblyBookTechResearchType::Silver;
  if (NimblyBookReserchItem* s = silverChoice.get()) s->NimblyBindValue(true, back);
  if (NimblyBookReserchItem* g = goldChoice.get()) g->NimblyBindValue(false, back);
  BindBookStatus();
}

void BookTechNimblyUIManager::NimblyUpdateValue() {
  // Covers what depends on the bag and the money, but not the level, value and bar of the book.
  // Callers that changed those also run NimblyUpdateBooktechDetail.
  BindBookStatus();
  if (onPropUpdate) onPropUpdate();
  RefreshCurrencyBar();
}

void BookTechNimblyUIManager::NimblyUpdateBooktechDetail() {
  NimblyBindValueOfBookTechDetail();
  NimblyBookList* list = bookList.get();
  if (!list || !wuJiang) return;
  // Each book is passed to the list again, and the current one is checked again. Comparing by type
  // finds it even when the general's records have been replaced by new objects.
  for (const auto& t : wuJiang->bookTechs) {
    if (!t) continue;
    list->NimblyUpdateValue(t);
    if (t->techType == currentBookType) list->NimblyCheckedValue(t);
  }
}

void BookTechNimblyUIManager::OnDisable() {
  // Stopped before the labels are reset, so the routine cannot bring up another label after the
  // visible ones have been set back to zero.
  StopRoutine(kFloatRoutine);
  for (const auto& f : floatLabels)
    if (NimblygetexpresultProp* p = f.get(); p && p->sceneObject()->activeSelf()) p->NimblyBindValue(0, 0, true);
}

// ---- selection and activation ----

void BookTechNimblyUIManager::LoadBook() {
  NimblyBookList* list = bookList.get();
  if (!wuJiang) return;
  if (list) {
    // The vector is a copy, but its pointers still share the general's records.
    std::vector<NimblyBookTechPtr> values = wuJiang->bookTechs;
    list->UpdateList(values, 0, false);
    list->Reposition();
  }
  NimblyBookTechPtr first;
  // The first active book wins: with A inactive and B active, B is chosen.
  for (const auto& t : wuJiang->bookTechs)
    if (t && t->isActive) {
      first = t;
      break;
    }
  // With no active book the front one is shown. The flag tells OnBookNimblyClick that this choice
  // was automatic, so that opening the panel does not bring up the activation question.
  if (!first && !wuJiang->bookTechs.empty()) {
    first = wuJiang->bookTechs.front();
    isFirstTimeOfBooktech = true;
  }
  if (!first) return;
  if (list)
    list->NimblyCheckedValue(first);
  else
    OnBookNimblyClick(first);
}

void BookTechNimblyUIManager::OnBookNimblyClick(const NimblyBookTechPtr& book) {
  if (!book) return;
  // Set before the two drawing calls, because both read currentBookTech. The type is kept beside
  // it so that the book can be found again after a reply.
  currentBookTech = book;
  currentBookType = book->techType;
  NimblyBindValueOfBookTechDetail();
  BindBookStatus();
  // Choosing an inactive book asks whether to activate it when a copy is held, and otherwise says
  // that the book is missing. The flag silences this for the automatic choice and is cleared at
  // the end, so the next click does ask.
  if (!isFirstTimeOfBooktech && !book->isActive) {
    const std::string name = NimblyBookTechTbl::GetTechName(book->techType);
    const int32_t owned = BagCount(NimblyBookTechTbl::GetBookName(book->techType));
    if (owned >= 1) {
      if (SysDelegate::showAlertView) {
        plat::LiveRef<Panel> self(this);
        // The type is copied into the answer's callback, so a "sure" activates the book the
        // question named even if the selection has changed since.
        const std::string type = book->techType;
        SysDelegate::showAlertView(L("tip"), StringFormatArgs(L("isactivebookTech"), name, owned), L("cancel"), nullptr,
                                   L("sure"),
                                   [self, type] {
                                     if (Panel* s = self.get()) s->SendActivation(type);
                                   },
                                   false, false, false, nullptr);
      }
    } else {
      Toast(StringFormatArgs(L("booktech_activestatus_" + std::to_string(NimblyBookTechActiveStatus::HaveNoBook)), name));
    }
  }
  isFirstTimeOfBooktech = false;
}

void BookTechNimblyUIManager::SendActivation(const std::string& techType) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !wuJiang) return;
  auto req = std::make_shared<NimblyBookTechActiveReq>();
  req->techType = techType;
  req->wuJiangName = wuJiang->name;
  plat::LiveRef<Panel> self(this);
  h->NimblyHttpRequest<NimblyBookTechActiveReq, NimblyBookTechActivrResp>(
      "BookTechActive", std::move(req),
      [self](std::shared_ptr<NimblyBookTechActivrResp> resp) {
        Panel* s = self.get();
        if (s && resp) s->OnActivated(*resp);
      },
      nullptr, kQueued);
}

void BookTechNimblyUIManager::OnActivated(const NimblyBookTechActivrResp& resp) {
  if (resp.status == NimblyBookTechActiveStatus::Success) {
    // The bag and the general's cached detail are updated before the redraw, because the hints,
    // counts and buttons read their numbers back from the session through BagCount.
    if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) {
      if (resp.bookItem) h->NimblyUpdatePackageItem(resp.bookItem);
      if (resp.wuJiang) h->wuJCache.NimblyUpdateWuJiangDetail(resp.wuJiang);
    }
    // CopyFrom writes into the record the general already holds, so whoever shares that pointer
    // sees the activation without being given a new one.
    if (resp.bookTech)
      if (NimblyBookTechPtr t = Tech(resp.bookTech->techType)) t->CopyFrom(*resp.bookTech);
    NimblyUpdateBooktechDetail();
    BindBookStatus();
    NimblyUpdateValue();
    Broadcast134();
  }
  // Formatted with the technique's name, as the offer's own text of status 2 is: a refusal text
  // that names the technique would otherwise show its placeholder.
  Toast(StringFormatArgs(L("booktech_activestatus_" + std::to_string(resp.status)), NimblyBookTechTbl::GetTechName(currentBookType)));
}

// ---- drawing ----

std::string BookTechNimblyUIManager::OneDecimalText(double addVal, const std::string& format) {
  // With "%" the value is a fraction: 0.125 becomes 12.5 and is shown as "12.5%". Other values are
  // rounded as they are, halves to the even digit, so 12.25 is shown as 12.2 followed by the
  // format text.
  const double v = format == "%" ? addVal * 100 : addVal;
  return DoubleToString(RoundHalfEven(v, 1)) + format;
}

std::string BookTechNimblyUIManager::ValueText(double addVal, const std::string& format) {
  if (format == "%") return OneDecimalText(addVal, format);
  // Values that are not percentages are shown whole, with halves going to the even neighbour: 12.5
  // becomes 12 and 13.5 becomes 14.
  return DoubleToString(RoundHalfEven(addVal)) + format;
}

float BookTechNimblyUIManager::Fill(const NimblyBookTech& t) {
  // A needExp of 0 gives an empty bar and avoids a division by zero. The casts keep the fraction:
  // 30 of 120 is 0.25, where integer division would give 0.
  return t.needExp > 0 ? static_cast<float>(t.exp) / static_cast<float>(t.needExp) : 0.0f;
}

void BookTechNimblyUIManager::NimblyBindValueOfBookTechDetail() {
  const NimblyBookTech* t = currentBookTech.get();
  if (!t) return;
  const std::string& type = t->techType;
  const std::string f = NimblyBookTechTbl::GetFormat(type);
  SetText(techName, NimblyBookTechTbl::GetTechName(type));
  // The description keeps one decimal for every format, while the from and to values below go
  // through ValueText and drop it for values that are not percentages.
  SetText(desc, StringFormatArgs(NimblyBookTechTbl::GetDesc(type), OneDecimalText(t->addVal, f)));
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyBookTechTbl::GetFrame(type), true);
  NimblyBookTechTbl::BindIcon(icon.get(), type, false);
  SetText(level, std::to_string(t->level));
  SetText(fromValue, ValueText(t->addVal, f));
  SetText(fromLevel, std::to_string(t->level));
  // Being active is part of the test, so an inactive book still shows its progress and next level
  // even if its level equals the maximum.
  const bool top = t->level >= t->maxLevel && t->isActive;
  SetShown(fromObj.get(), !top);
  SetShown(toObj.get(), !top);
  SetShown(maxLevelTip.get(), top);
  if (top) {
    SetText(expText, std::string());
    // At the top level the bar is drawn full, whatever exp and needExp hold.
    SetBar(1.0f);
  } else {
    SetText(expText, std::to_string(t->exp) + "/" + std::to_string(t->needExp));
    SetBar(Fill(*t));
    SetText(toValue, ValueText(t->nextAddVal, f));
    SetText(toLevel, std::to_string(t->nextlevel));
  }
  // The research block and the break-through block share the panel, and isBreakUp decides which
  // one shows. Both are set on each path, so switching between books leaves no block behind.
  if (t->isBreakUp) {
    SetShown(levelUpObj.get(), false);
    SetShown(breakUpObj.get(), true);
    plat::LiveRef<Panel> self(this);
    NimblyAddMaterialAction add = [self](std::shared_ptr<NimblyUseMaterial> m) {
      if (Panel* s = self.get()) s->NimblyaddBookTechMat(m);
    };
    for (size_t i = 0; i < materials.size(); ++i) {
      NimblyUseBookMatItem* slot = materials[i].get();
      if (!slot) continue;
      // Slots past the end of the list are hidden and their index is never read: with two
      // materials, slots 0 and 1 are bound and slot 2 onwards is hidden.
      const bool used = i < t->breakUpMats.size();
      SetShown(slot->sceneObject(), used);
      if (used) slot->NimblyBindValue(t->breakUpMats[i], add);
    }
    NimblyButtonHelper::NimblySetButtonEnabled(breakUpBtn.get(), NimblyBookCanBreakUP(), kEnabledSprite, kDisabledSprite,
                                               true);
  } else {
    SetShown(levelUpObj.get(), true);
    SetShown(breakUpObj.get(), false);
    SetText(silverPrice, "X" + std::to_string(t->researchSilver));
    SetText(goldPrice, "X" + std::to_string(t->researchGold));
    // The figure is the stock of the research material, which is also the ceiling OnAddNimblyClick
    // counts up to.
    SetText(researchTimes, std::to_string(BagCount(t->researchMat)));
  }
}

void BookTechNimblyUIManager::BindBookStatus() {
  const NimblyBookTech* t = currentBookTech.get();
  if (!t) return;
  SetText(silverPrice, "X" + std::to_string(t->researchSilver));
  SetText(goldPrice, "X" + std::to_string(t->researchGold));
  SetText(researchTypeLabel, L(curBookReseachType == NimblyBookTechResearchType::Glod ? "bookTech_gold" : "bookTech_silver"));
  const bool held = BagCount(t->researchMat) > 0;
  // The button needs enough of the chosen currency, a research material in the bag, an active book
  // and a level below the maximum. The money test is against the price of one research, not
  // multiplied by the count.
  const bool can = HasMoney(curBookReseachType, *t) && held && t->isActive && t->level < t->maxLevel;
  NimblyButtonHelper::NimblySetButtonEnabled(researchBtn.get(), can, kEnabledSprite, kDisabledSprite, true);
  // With no material left the count falls to 0, and the research button's handler then asks for a
  // count instead of sending a request.
  if (!held) CurBookReseachCount = 0;
  WriteCount();
}

// ---- controls ----

void BookTechNimblyUIManager::OnbookResearchTypeNimblySelect(NimblyBookReserchItem* item) {
  if (!item) return;
  curBookReseachType = item->type;
  for (NimblyBookReserchItem* c : {silverChoice.get(), goldChoice.get()})
    if (c) SetShown(c->selectObj.get(), c == item);
  // The currency decides the type label and the money test, so the status is drawn again after the
  // marks have moved.
  BindBookStatus();
}

void BookTechNimblyUIManager::OnAddNimblyClick(plat::SceneObject*) {
  const NimblyBookTech* t = currentBookTech.get();
  const int32_t held = t ? BagCount(t->researchMat) : 0;
  if (held > 0) {
    // Counting up stops at the stock: with 5 held, 4 becomes 5 and then stays there.
    if (CurBookReseachCount < held) ++CurBookReseachCount;
  } else {
    CurBookReseachCount = 0;
  }
  WriteCount();
}

void BookTechNimblyUIManager::OnReduceNimblyClick(plat::SceneObject*) {
  if (CurBookReseachCount > 0) --CurBookReseachCount;
  WriteCount();
}

void BookTechNimblyUIManager::OnCountChanged() {
  plat::ui::InputField* in = countInput.get();
  if (!in) return;
  const std::string& text = in->value();
  // Text that is not a whole number counts as 0, as an empty field does.
  CurBookReseachCount = text.empty() ? 0 : generals::ParseInt(text).value_or(0);
  WriteCount();
}

void BookTechNimblyUIManager::WriteCount() {
  // Writing the number back keeps the field equal to the count that will be used, so after text
  // that is no number it reads 0.
  if (plat::ui::InputField* in = countInput.get()) in->SetValue(std::to_string(CurBookReseachCount));
}

void BookTechNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<Panel> self(this);
  // The view's object is remembered in ruleViewObj and handed in again on the next click.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleViewObj.get(), kRuleType, [self](plat::SceneObject* o) {
    if (Panel* s = self.get()) s->ruleViewObj = o;
  });
}

void BookTechNimblyUIManager::OnSuccessNimblyClick(plat::SceneObject*) {
  // The routine that hides the panel after a delay is stopped too, so no pending wait outlives the
  // panel the player has closed.
  StopRoutine(kLevelUpRoutine);
  SetShown(levelUpPanel.get(), false);
}

// ---- research ----

void BookTechNimblyUIManager::OnResearchBtnNimblyClick(plat::SceneObject*) {
  if (CurBookReseachCount > 0)
    DoResearchBook(curBookReseachType, CurBookReseachCount);
  else
    Toast(L("booktech_notsetCount"));
}

std::string BookTechNimblyUIManager::ResearchFailText(int32_t status, int32_t researchType) {
  const std::string text = L("booktech_researchFailTip_" + std::to_string(status));
  // The money refusal is the one status whose text gets a value filled in, the name of the
  // currency that ran short. Other statuses return their text as it is.
  if (status != NimblyBookTechResearchStatus::MoneyNotEnough) return text;
  return StringFormatArgs(text, L("booktech_researchMoneyType_" + std::to_string(researchType)));
}

void BookTechNimblyUIManager::DoResearchBook(int32_t researchType, int32_t count) {
  const NimblyBookTech* t = currentBookTech.get();
  if (!t) return;
  // Here 0 means no refusal. The order of the tests decides which single reason is told: an
  // inactive book without materials is reported as not active. A refused research sends no
  // request.
  int32_t refusal = 0;
  if (!t->isActive)
    refusal = NimblyBookTechResearchStatus::NotActive;
  else if (t->level >= t->maxLevel)
    refusal = NimblyBookTechResearchStatus::MaxTechLevel;
  else if (BagCount(t->researchMat) <= 0)
    refusal = NimblyBookTechResearchStatus::NoCount;
  else if (!HasMoney(researchType, *t))
    refusal = NimblyBookTechResearchStatus::MoneyNotEnough;
  if (refusal != 0) {
    Toast(ResearchFailText(refusal, researchType));
    return;
  }
  // A gold research's spend is reported once the reply is in (ResearchBook).
  ResearchBook(researchType, count);
}

void BookTechNimblyUIManager::ResearchBook(int32_t researchType, int32_t count) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyBookTech* t = currentBookTech.get();
  if (!h || !t || !wuJiang) return;
  // Taken before the request, because the book's record may already hold the new level when the
  // results arrive. The bar starts from this state, and the level-up panel shows it as the old
  // one.
  Before before;
  before.level = t->level;
  before.fill = Fill(*t);
  before.valueText = OneDecimalText(t->addVal, NimblyBookTechTbl::GetFormat(t->techType));
  plat::LiveRef<Panel> self(this);
  // The amount spent is judged against this figure after the reply, so it has to be read before
  // the request goes out.
  const int32_t goldBefore = generals_detail::GoldHeld();
  h->NimblyBookTechResearchTen(
      wuJiang->name, t->techType, researchType, count,
      [self, before, researchType, goldBefore](std::vector<std::shared_ptr<NimblyBookTechResearchResult>> results) {
        // The gold the researches made took, as the reply's player record shows it.
        if (researchType == NimblyBookTechResearchType::Glod)
          generals_detail::ReportGoldSpent(goldBefore, GeneralSDKDef::BookTechResearch);
        // The gold report above does not depend on the panel. Only the drawing is skipped when the
        // panel has gone.
        if (Panel* s = self.get()) s->OnResearchResults(results, before, researchType);
      },
      nullptr);
}

void BookTechNimblyUIManager::OnResearchResults(const std::vector<std::shared_ptr<NimblyBookTechResearchResult>>& results,
                                                const Before& before, int32_t researchType) {
  // The first result is enough to tell whether something was gained, since the loop below stops at
  // the first failure.
  const bool anyGain = !results.empty() && results.front() &&
                       NimblyBookTechResearchStatus::Succeeded(results.front()->status);
  if (anyGain) {
    // Looked up again by type, since the general may now hold a new record for this book, and the
    // bar has to move towards the new values.
    if (NimblyBookTechPtr t = Tech(currentBookType)) currentBookTech = t;
    // The bar is animated only while the panel is active in the scene; otherwise the detail is
    // drawn at once. ExpBar makes the same redraw when it finishes.
    if (sceneObject()->activeInHierarchy()) StartRoutine(kBarRoutine, ExpBar(before.level, before.fill));
    else NimblyUpdateBooktechDetail();
    NimblyUpdateValue();
    Broadcast134();
  }
  bool levelUp = false;
  std::vector<std::pair<int32_t, int32_t>> gains;
  for (const auto& r : results) {
    // A null result counts as an experience gain of 0.
    const int32_t status = r ? r->status : NimblyBookTechResearchStatus::AddExp;
    // Gains before a failure are kept: two successes followed by a lack of money give two floating
    // texts and one message.
    if (!NimblyBookTechResearchStatus::Succeeded(status)) {
      Toast(ResearchFailText(status, researchType));
      break;
    }
    if (status == NimblyBookTechResearchStatus::LevelUp) levelUp = true;
    gains.emplace_back(r ? r->addExp : 0, r ? r->multiple : 0);
  }
  // The rest is only animation, so a panel that is not active in the scene stops here, after the
  // data and messages have been handled.
  if (!sceneObject()->activeInHierarchy()) return;
  if (levelUp) StartRoutine(kLevelUpRoutine, LevelUpPanel(before));
  StartRoutine(kFloatRoutine, FloatTexts(std::move(gains)));
}

void BookTechNimblyUIManager::SetBar(float fill) {
  if (plat::ui::Slider* s = expBar.get()) s->SetValue(fill);
}

plat::Routine BookTechNimblyUIManager::ExpBar(int32_t oldLevel, float oldFill) {
  float fill = oldFill;
  SetBar(fill);
  float step = 0;
  // Without a needExp the step stays 0, so the bar rests at its old fill until the final redraw.
  if (const NimblyBookTech* t = currentBookTech.get(); t && t->needExp > 0) {
    const float rise = static_cast<float>(t->level - oldLevel);
    // Each level gained adds one full bar. From level 3 at 0.8 to level 5 at 0.3 the way is 0.3 +
    // 2 - 0.8 = 1.5, split evenly over kBarSteps frames. A fall in level adds nothing.
    step = (Fill(*t) + (rise > 0 ? rise : 0) - oldFill) / kBarSteps;
  }
  for (int i = 0; i < kBarSteps; ++i) {
    co_yield plat::NextFrame();
    fill += step;
    SetBar(fill);
    // Going past 1 means a level has been filled, and the bar goes on with the remainder: 1.05
    // continues at 0.05.
    if (fill > 1) {
      fill -= 1;
      SetBar(fill);
    }
  }
  // The texts change only when the bar has arrived. This also sets the exact fill, which removes
  // the rounding error of the added steps.
  NimblyUpdateBooktechDetail();
}

// The old state is taken by value because the coroutine goes on after the caller has returned,
// when a reference could point to something already gone. The book pointer is used only before the
// wait, for the same reason.
plat::Routine BookTechNimblyUIManager::LevelUpPanel(Before before) {
  const NimblyBookTech* t = currentBookTech.get();
  SetShown(levelUpPanel.get(), true);
  if (plat::ui::SkeletonAnimation* fx = levelUpFx.get()) fx->SetAnimation(0, kLevelUpAnimation, false);
  SetText(oldLevelLabel, std::to_string(before.level));
  SetText(oldValueLabel, before.valueText);
  if (t) {
    SetText(newLevelLabel, std::to_string(t->level));
    SetText(newValueLabel, OneDecimalText(t->addVal, NimblyBookTechTbl::GetFormat(t->techType)));
  }
  co_yield plat::WaitSeconds(kLevelUpSeconds);
  SetShown(levelUpPanel.get(), false);
}

plat::Routine BookTechNimblyUIManager::FloatTexts(std::vector<std::pair<int32_t, int32_t>> gains) {
  for (size_t i = 0; i < gains.size(); ++i) {
    // The pause lies between two gains, so the first one appears without delay.
    if (i > 0) co_yield plat::WaitSeconds(kFloatInterval);
    // Labels are used in rotation: with 7 labels, the eighth gain (i = 7) takes label 0 again. The
    // test for an empty list also guards the modulo against zero.
    NimblygetexpresultProp* label = floatLabels.empty() ? nullptr : floatLabels[i % floatLabels.size()].get();
    if (!label) continue;
    label->sceneObject()->SetActive(true);
    label->NimblyBindValue(gains[i].first, gains[i].second, false);
  }
}

// ---- break-through ----

bool BookTechNimblyUIManager::NimblyBookCanBreakUP() const {
  const NimblyBookTech* t = currentBookTech.get();
  if (!t) return false;
  // Each material must be held in its full needCount, and a null entry counts as not met. An empty
  // list passes, so whether the book is due for a break-through is tested apart from this.
  for (const auto& m : t->breakUpMats)
    if (!m || BagCount(m->name) < m->needCount) return false;
  return true;
}

void BookTechNimblyUIManager::OnbookBreakupBtnNimblyClick(plat::SceneObject*) {
  const NimblyBookTech* t = currentBookTech.get();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!t || !h || !wuJiang) return;
  // The materials are tested before the book's state, so a short stock gives the first text, and
  // the second appears only when the materials are complete.
  if (!NimblyBookCanBreakUP()) return Toast(L("booktech_breakup_1"));
  if (!t->isActive || !t->isBreakUp) return Toast(L("booktech_breakup_2"));
  plat::LiveRef<Panel> self(this);
  h->NimblyBookBreakUp(
      wuJiang->name, t->techType, t->level,
      [self](std::shared_ptr<NimblyBookTechIntensifyResp> resp) {
        Panel* s = self.get();
        if (s && resp) s->OnBrokeThrough(*resp);
      },
      nullptr);
}

void BookTechNimblyUIManager::OnBrokeThrough(const NimblyBookTechIntensifyResp& resp) {
  // The status decides only whether the success text is shown. The redraw and the broadcast run
  // for either outcome.
  if (resp.status) Toast(L("booktech_breakup_0"));
  NimblyUpdateValue();
  Broadcast134();
  NimblyUpdateBooktechDetail();
}

void BookTechNimblyUIManager::NimblyaddBookTechMat(const std::shared_ptr<NimblyUseMaterial>& bookMat) {
  UIController* c = UIController::instance();
  if (!c || !bookMat) return;
  plat::LiveRef<Panel> self(this);
  // Lets the item source window have the material slots and the break-through button redrawn, as
  // the stock may have changed while it was open.
  std::function<void()> refresh = [self] {
    if (Panel* s = self.get()) s->NimblyBindValueOfBookTechDetail();
  };
  // The window receives its arguments by position: the item's name, the number 1 and the refresh
  // action, which is boxed so that it fits in a value array.
  c->ShowWindow(c->CurrentWindowObject(), kItemSourceWindow,
                plat::ValueArray{plat::Value(bookMat->name), plat::Value(1), BoxedAction::Make(std::move(refresh))}, true,
                nullptr);
}

// ---- helpers ----

NimblyBookTechPtr BookTechNimblyUIManager::Tech(const std::string& type) const {
  // Returns null without a general or without a book of that type. The result is the general's own
  // record and not a copy, so writing through it, as OnActivated does, changes the general.
  if (!wuJiang) return nullptr;
  for (const auto& t : wuJiang->bookTechs)
    if (t && t->techType == type) return t;
  return nullptr;
}

void BookTechNimblyUIManager::Broadcast134() {
  // The message carries an empty value, so listeners have to read the new state for themselves.
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
}

// ---- registration ----

void RegisterBookTechPanel() {
  // The names registered here are the keys by which the panel and its parts are found, so they
  // have to match the ones used in layouts.
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<BookTechNimblyUIManager>("BookTechNimblyUIManager");
  types.Register<NimblyBookTechItem>("NimblyBookTechItem");
  types.Register<NimblyBookList>("NimblyBookList");
  types.Register<NimblyBookReserchItem>("NimblyBookReserchItem");
  types.Register<NimblygetexpresultProp>("NimblygetexpresultProp");
  // The detail window opens this panel through the entry in WuJiangDetailSeams, so the panel
  // cannot be shown that way before this function has run.
  WuJiangDetailSeams::Entry& entry = WuJiangDetailSeams::Current().panels[WuJiangDetailSeams::Panel::BookTech];
  entry.show = [](const WuJiangDetailSeams::ShowArgs& a) {
    BookTechNimblyUIManager::Show(a.parent, a.obj, a.wuJ, a.update, a.cacheObj);
  };
  // The panel keeps the general it was opened for: a change of general in the window leaves it.
  entry.changeWuJiang = nullptr;
  // Gives code that knows only PresentationDelegate a way to get a technique's drop icon.
  PresentationDelegate::bookTechDropIcon = [](const std::string& techType) { return NimblyBookTechTbl::DropIcon(techType); };
}
