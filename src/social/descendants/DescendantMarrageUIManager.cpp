/*
 * Runs the window in which a descendant looks for a partner, is posted on the market, or marries a
 * candidate found by id. Show stores the descendant and the callbacks, and OnMarragePageChanged
 * then prepares one of three pages, wiring its buttons and resetting its choices. Clicks change
 * the chosen cells or the candidate, prices are worked out again from the general marriage data,
 * and requests go out through the session. Replies come back later through LiveRef callbacks that
 * first test whether the window still exists. A successful marriage plays the success routines,
 * whose closing alert passes the result on through changeStage and updateDescendant.
 */
#include "social/descendants/DescendantMarrageUIManager.h"

#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DescendantKeys.h"
#include "records/DescendantRequests.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "social/chat/PlayerDetails.h"
#include "social/descendants/DescendantImages.h"
#include "social/descendants/DescendantLists.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "social/descendants/MarriageMarket.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;
using M = DescendantMarrageUIManager;
using Self = plat::LiveRef<M>;

constexpr int32_t kCells = 4;  // the market's quality cells and time types: 0 to 3

std::string L(const std::string& key) { return SysDelegate::Localised(key); }
void Toast(const std::string& key) { social::Toast(L(key)); }
NimblyHttpWrapper* Session() { return NimblyHttpWrapper::instance(); }
bool Has(const std::vector<int32_t>& v, int32_t i) { return std::find(v.begin(), v.end(), i) != v.end(); }

// Replaces the button's handler and drops the clicked object, which the page actions do not need.
// A missing button is ignored.
void Wire(OnClickWrapper* b, std::function<void()> action) {
  if (b) b->onClick = [action = std::move(action)](plat::SceneObject*) { action(); };
}

// The cells of objects first .. first + count - 1, each given a cell component.
std::vector<plat::LiveRef<DescendantSelectItem>> Cells(const std::vector<plat::LiveRef<plat::SceneObject>>& objs,
                                                      size_t first, size_t count) {
  std::vector<plat::LiveRef<DescendantSelectItem>> out;
  // The show methods take a cell's place in this vector as its quality, time or id choice. Null
  // objects are skipped, so the numbers match the layout only while all objects of the range are
  // present.
  for (size_t i = first; i < first + count; ++i)
    if (plat::SceneObject* o = i < objs.size() ? objs[i].get() : nullptr)
      out.emplace_back(o->GetOrAddComponent<DescendantSelectItem>());
  return out;
}

// The UTF-8 text cut after each character.
std::vector<std::string> Prefixes(const std::string& text) {
  std::vector<std::string> out;
  // A cut is made only where the next byte does not continue a character, that is where its top
  // two bits are not 10. For "aé", bytes 61 C3 A9, the cut after C3 is skipped and the result is
  // "a" and "aé". Empty text gives no prefixes.
  for (size_t i = 1; i <= text.size(); ++i)
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) out.push_back(text.substr(0, i));
  return out;
}

}  // namespace

// ---- choice cells ----

void DescendantSelectItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  gou = o->Find("gou");
  lock = o->Find("Lock");
  // The handler is set once and reads onClick and index at the time of the click, so each
  // BindValue takes effect without wiring the object again.
  plat::LiveRef<DescendantSelectItem> self(this);
  o->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject*) {
    DescendantSelectItem* c = self.get();
    if (c && c->onClick) c->onClick(c->index);
  };
}

void DescendantSelectItem::BindValue(int32_t id, bool isShowSelect, std::function<void(int32_t)> clickId, bool isShowLock) {
  index = id;
  // A locked cell loses its callback, so it cannot be chosen even though its object still receives
  // clicks.
  onClick = isShowLock ? nullptr : std::move(clickId);
  SetShown(gou.get(), isShowSelect);
  SetShown(lock.get(), isShowLock);
}

// ---- candidate rows ----

void MarriageSearchItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  // The order of this array is the order of the row's label list, because the loop below uses one
  // index for both.
  plat::LiveRef<plat::ui::Label>* labels[] = {&ownerLabel, &nameLabel, &qualityLabel, &totalLabel,
                                              &mainLabel,  &conditionLabel, &timeLabel};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = At<plat::ui::Label>(o, "labels", i);
  checkObj = ObjectAt(o, "objects", 0);
  if (plat::SceneObject* p = ObjectAt(o, "objects", 1)) aptitude = p->GetOrAddComponent<ChildShowAptitude>();
  headIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  onDetailNimblyClick = ClickAt(o, 0);
}

void MarriageSearchItem::NimblyDoBindValue(const std::shared_ptr<Descendant>& d) {
  // A null candidate leaves the row's widgets as they are.
  if (!d) return;
  // other players' texts go through the markup escape
  SetText(ownerLabel, EscapeMarkup(d->ownerName));
  SetText(qualityLabel, L("Descendant_Quality" + std::to_string(d->qulity)));
  SetText(nameLabel, d->name.empty() ? L("Descendant_GetnNme") : EscapeMarkup(d->name));
  SetText(totalLabel, std::to_string(d->qulityValue));
  SetText(mainLabel, d->aptitude ? descendant::GetMainAptitude(*d->aptitude) : std::string());
  const SearchingInfo* posting = d->searchingInfo.get();
  // Starts at the highest quality cell, which also stays when there is no posting or its list is
  // empty. A posting for 2, 1 and 3 gives 1, the lowest quality its owner accepts.
  int32_t lowest = 3;
  if (posting && !posting->searchQuality.empty())
    lowest = *std::min_element(posting->searchQuality.begin(), posting->searchQuality.end());
  SetText(conditionLabel, StringFormatArgs(L("Descendant_SearchInfoQualityLimit"), L("Descendant_Quality" + std::to_string(lowest))));
  SetText(timeLabel, StringFormatArgs(L("Descendant_SearchTime"), descendant::SearchMinutes(posting ? posting->leaveShowTime : 0)));
  descendant::BindHead(headIcon.get(), headFrame.get(), *d, false);
  if (ChildShowAptitude* a = aptitude.get()) a->BindValue(d, false);
}

// ---- the stage window ----

plat::ui::Label* M::LabelAt(size_t i) const { return i < uilabels.size() ? uilabels[i].get() : nullptr; }
plat::SceneObject* M::ObjAt(size_t i) const { return i < objs.size() ? objs[i].get() : nullptr; }
OnClickWrapper* M::ButtonAt(size_t i) const { return i < onClickWrappers.size() ? onClickWrappers[i].get() : nullptr; }
int32_t M::Quality() const { return descendant ? descendant->qulity : 0; }
bool M::Posted() const { return descendant && descendant::IsPostInfo(*descendant); }

void M::InitUI() {
  // The base set-up has to come first: the lines below read objs, panels and the click wrappers,
  // which nothing in this method fills.
  DescendantStageManager::InitUI();
  plat::SceneObject* o = sceneObject();
  idInput = At<plat::ui::InputField>(o, "inputs", 0);
  pages = At<UIPageTable>(o, "pageTables", 0);
  // The objects are shared out by position: 1 to 4 are the search qualities, 5 to 8 the posting
  // qualities, 9 to 12 the posting times, and 13 and 14 the two id choices. Moving an object in
  // the layout means changing these ranges.
  selectQualityItem = Cells(objs, 1, 4);
  postQualityItem = Cells(objs, 5, 4);
  postTimeItem = Cells(objs, 9, 4);
  postShowIdItem = Cells(objs, 13, 2);
  if (panels.size() > 2 && panels[2].get()) searchList = panels[2]->sceneObject()->GetOrAddComponent<MarriageSearchList>();
  if (panels.size() > 3 && panels[3].get()) findList = panels[3]->sceneObject()->GetOrAddComponent<MarriageSearchList>();
  // Callbacks hold this reference instead of the raw pointer and test it on each call, since the
  // widgets and the session may call after the window is gone.
  Self self(this);
  if (UIPageTable* t = pages.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject*) {
      if (M* m = self.get()) m->OnMarragePageChanged(index);
    };
  if (auto* l = searchList.get())
    l->OnDetailNimblyClick([self](const std::shared_ptr<Descendant>& c) {
      if (M* m = self.get()) m->OnClickMarriageItemClick(c);
    });
  if (auto* l = findList.get())
    l->OnDetailNimblyClick([self](const std::shared_ptr<Descendant>& c) {
      if (M* m = self.get()) m->OnClickFindMarriageItemClick(c);
    });
  // Only the close button is wired here for good. The other buttons get their actions in
  // OnMarragePageChanged when their page comes up.
  if (OnClickWrapper* b = ButtonAt(0))
    b->onClick = [self](plat::SceneObject* clicked) {
      if (M* m = self.get()) m->OnCloseViewBtn(clicked);
    };
}

void M::SetPanelDepth() {
  DescendantStageManager::SetPanelDepth();
  // The two candidate lists lie one step above the window's content. baseDepth stands in when the
  // window has no panel of its own.
  const int32_t content = panel.get() ? panel->depth : baseDepth;
  for (size_t i : {size_t{2}, size_t{3}})
    if (i < panels.size() && panels[i].get()) panels[i]->depth = content + 1;
}

void M::Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
             UpdateDescendant update) {
  // The top bar stays hidden while this window is in use. ShowAni brings it back after a marriage.
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->Hide();
  updateDescendant = std::move(update);
  // Widgets, general data and depths are set up on the first call only, while the descendant and
  // the callbacks are replaced on every call.
  if (!isInitUI) {
    isInitUI = true;
    InitUI();
    // The general data comes from the host window that is current at the first Show. If no host is
    // found it stays null, and then prices come out as 0 and the quality reach as 0.
    UIController* c = UIController::instance();
    plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
    if (auto* host = o ? o->GetComponent<DescendantNimblyUIManager>() : nullptr)
      marriageGeneraldata = host->GetMarriageGeneraldata();
    SetPanelDepth();
  }
  // These fields must be set before BindValue, which may close the window at once and would then
  // run the close action of the previous call.
  descendant = d;
  changeStage = std::move(onChange);
  windowNeedShow = needShow;
  OnCloseViewAction = std::move(closeAction);
  BindValue();
  ShowChildTexture();
}

void M::BindValue() {
  // With needShow false the window closes again straight away, and the close action receives null
  // because nothing was clicked.
  if (!windowNeedShow) return OnCloseViewBtn(nullptr);
  SetShown(ObjAt(0), true);
  if (UIPageTable* t = pages.get()) t->Check(curIndex, true);
}

void M::OnCloseViewBtn(plat::SceneObject* clicked) {
  SetShown(ObjAt(0), false);
  if (OnCloseViewAction) OnCloseViewAction(clicked);
}

void M::OnMarragePageChanged(int32_t index) {
  // Kept so that the next BindValue opens the page that was used last.
  curIndex = index;
  Self self(this);
  // Turns a member function into a plain action for Wire that does nothing once the window is
  // gone.
  auto on = [self](void (M::*step)()) {
    return [self, step] {
      if (M* m = self.get()) (m->*step)();
    };
  };
  switch (index) {
    case kSearchMarriage:
      // The search page starts afresh each time: the old candidates go first, then the default
      // qualities are chosen, and only then are the cells drawn, because drawing reads that
      // choice.
      ReMoveSearchItem();
      SetSearchDefaultSelect();
      ShowSelectView();
      Wire(ButtonAt(1), on(&M::OnSearchInfoClick));
      Wire(ButtonAt(2), on(&M::OnMarrageBtnClick));
      SetText(LabelAt(2), "0");
      break;
    case kPostMarriage:
      Wire(ButtonAt(6), on(&M::OnCopyIDClick));
      Wire(ButtonAt(7), on(&M::OnRevokePostInfoClick));
      Wire(ButtonAt(3), on(&M::OnPostMarrigeInfoClick));
      BindPostInfoView();
      break;
    case kFindMarriage:
      Wire(ButtonAt(4), on(&M::OnInputToFindList));
      Wire(ButtonAt(5), on(&M::OnClickItemToMarrage));
      if (plat::ui::InputField* in = idInput.get()) {
        in->defaultText = L("Descendant_inputFindID");
        in->RefreshLabel();
      }
      // Unlike the search page, this one keeps its candidate when the player comes back, so the
      // price is worked out again instead of being reset.
      if (OnFindMarriageItem) {
        SetPrice(3, kFindMarriage, OnFindMarriageItem);
      } else {
        SetText(LabelAt(3), "0");
      }
      break;
    default:
      break;
  }
}

// ---- quality, time and id cells ----

std::vector<int32_t> M::OutOfReach() const {
  std::vector<int32_t> out;
  // Without general data the allowed distance is 0. InReach decides for each cell from the
  // descendant's own quality and this distance.
  const int32_t f = marriageGeneraldata ? marriageGeneraldata->searchFloat : 0;
  for (int32_t i = 0; i < kCells; ++i)
    if (!descendant::InReach(Quality(), f, i)) out.push_back(i);
  return out;
}

// Searching and posting follow the same reach rule today, but each page asks through its own
// method.
std::vector<int32_t> M::SearchCantSelect() const { return OutOfReach(); }
std::vector<int32_t> M::PostCantSelect() const { return OutOfReach(); }

namespace {
// The default choice: the posting's qualities when posted, else every cell within reach.
void DefaultQualities(std::vector<int32_t>& chosen, const Descendant* d, const std::vector<int32_t>& out) {
  // A posted descendant shows exactly what its posting holds. Otherwise every cell that is not out
  // of reach starts chosen, so with 2 and 3 out of reach the choice is 0 and 1.
  chosen.clear();
  if (d && descendant::IsPostInfo(*d)) {
    chosen = d->searchingInfo->searchQuality;
    return;
  }
  for (int32_t i = 0; i < kCells; ++i)
    if (!Has(out, i)) chosen.push_back(i);
}

void Toggle(std::vector<int32_t>& chosen, int32_t i) {
  // Clicking a chosen cell removes it and clicking another adds it at the end: 0 on {0, 1} leaves
  // {1}, and 0 again gives {1, 0}. The set can become empty, which is why searching and posting
  // both test for that.
  auto it = std::find(chosen.begin(), chosen.end(), i);
  if (it != chosen.end()) {
    chosen.erase(it);
  } else {
    chosen.push_back(i);
  }
}
}  // namespace

void M::SetSearchDefaultSelect() { DefaultQualities(searchQualityID, descendant.get(), OutOfReach()); }
void M::SetPostDefaultSelect() { DefaultQualities(postQualityID, descendant.get(), OutOfReach()); }

void M::ShowSelectView() {
  const bool posted = Posted();
  const auto out = SearchCantSelect();
  Self self(this);
  // The loop variable must stay a reference, because the cell's number is its address minus the
  // start of the vector.
  for (auto& cell : selectQualityItem)
    if (DescendantSelectItem* c = cell.get()) {
      const int32_t i = static_cast<int32_t>(&cell - selectQualityItem.data());
      // While posted, no cell is drawn locked and none gets a callback, so the posting's choice
      // can be seen but not changed.
      const bool locked = !posted && Has(out, i);
      c->BindValue(i, Has(searchQualityID, i),
                   posted ? std::function<void(int32_t)>()
                          : [self](int32_t v) {
                              if (M* m = self.get()) m->SearchSelectClick(v);
                            },
                   locked);
    }
}

void M::SearchSelectClick(int32_t i) {
  Toggle(searchQualityID, i);
  ShowSelectView();
}

void M::ShowPostView() {
  const bool posted = Posted();
  const auto out = PostCantSelect();
  Self self(this);
  // Works like ShowSelectView, but on the posting page's own cells and choice, so the two pages do
  // not disturb each other.
  for (auto& cell : postQualityItem)
    if (DescendantSelectItem* c = cell.get()) {
      const int32_t i = static_cast<int32_t>(&cell - postQualityItem.data());
      const bool locked = !posted && Has(out, i);
      c->BindValue(i, Has(postQualityID, i),
                   posted ? std::function<void(int32_t)>()
                          : [self](int32_t v) {
                              if (M* m = self.get()) m->PostSelectClick(v);
                            },
                   locked);
    }
}

void M::PostSelectClick(int32_t i) {
  // The price is left alone here because it depends on the descendant's quality, the time and the
  // id choice, not on the qualities wanted.
  Toggle(postQualityID, i);
  ShowPostView();
}

void M::ShowPostTimeView() {
  const bool posted = Posted();
  Self self(this);
  for (auto& cell : postTimeItem)
    if (DescendantSelectItem* c = cell.get()) {
      const int32_t i = static_cast<int32_t>(&cell - postTimeItem.data());
      // Exactly one time type is chosen at a time, so the mark compares with a single number
      // instead of a list. No time is ever locked.
      c->BindValue(i, i == postTimeType,
                   posted ? std::function<void(int32_t)>()
                          : [self](int32_t v) {
                              if (M* m = self.get()) m->PostTimeClick(v);
                            },
                   false);
    }
}

void M::PostTimeClick(int32_t i) {
  // The time type is part of the posting price, so the cells and the price are both refreshed.
  postTimeType = i;
  ShowPostTimeView();
  UpdatePostPrice();
}

void M::ShowPostIDTimeView() {
  const bool posted = Posted();
  Self self(this);
  for (auto& cell : postShowIdItem)
    if (DescendantSelectItem* c = cell.get()) {
      const int32_t i = static_cast<int32_t>(&cell - postShowIdItem.data());
      // The two id cells are numbered 0 and 1, and hideID holds the chosen one.
      c->BindValue(i, i == hideID,
                   posted ? std::function<void(int32_t)>()
                          : [self](int32_t v) {
                              if (M* m = self.get()) m->PostIDClick(v);
                            },
                   false);
    }
}

void M::PostIDClick(int32_t i) {
  hideID = i;
  ShowPostIDTimeView();
  UpdatePostPrice();
}

void M::UpdatePostPrice() {
  // The amount is stored as well as shown, so OnPostMarrigeInfoClick checks the gold against the
  // same number the player sees.
  postNeedGold = marriageGeneraldata
                     ? descendant::GetPostMarragGold(*marriageGeneraldata, kPostMarriage, Quality(), postTimeType, hideID == 1)
                     : 0;
  SetText(LabelAt(0), std::to_string(postNeedGold));
}

void M::BindPostInfoView() {
  const Descendant* d = descendant.get();
  if (!d) return;
  SetText(LabelAt(1), StringFormatArgs(L("Descendant_ChildID"), d->id));
  const bool posted = Posted();
  // Objects 15 and 16 take turns: the first shows before posting, the second while the posting
  // stands.
  SetShown(ObjAt(15), !posted);
  SetShown(ObjAt(16), posted);
  // The choices must be set before the show methods and the price below, because all of those read
  // them. Time and id choice come from the record's searching info, or are 0 when it has none.
  SetPostDefaultSelect();
  postTimeType = d->searchingInfo ? d->searchingInfo->postTimeType : 0;
  hideID = d->searchingInfo && d->searchingInfo->isShowID ? 1 : 0;
  ShowPostView();
  ShowPostTimeView();
  ShowPostIDTimeView();
  UpdatePostPrice();
}

bool M::IsPostCheck() const { return !postQualityID.empty(); }

// ---- posting ----

void M::OnPostMarrigeInfoClick() {
  // The cheap checks run first, so a missing quality or too little gold ends the click before any
  // request is built.
  if (!IsPostCheck()) return Toast("Descendant_CheckPostQulity");
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance(); bar && !bar->CheckGold(postNeedGold)) return;
  NimblyHttpWrapper* h = Session();
  if (!h || !descendant) return;
  auto req = std::make_shared<PostChildInfoReq>();
  req->id = descendant->id;
  req->qualityList = postQualityID;
  req->postTimeType = postTimeType;
  req->isHiddenId = hideID == 1;
  Self self(this);
  h->NimblyPostChildInfo(req, [self](std::shared_ptr<PostChildInfoResp> resp) {
    M* m = self.get();
    if (!m || !resp) return;
    // The status becomes part of the text key, so status 2 looks up
    // Descendant_PostChildInfoStatu2. A new status needs a text of its own.
    if (resp->status != 0) return Toast("Descendant_PostChildInfoStatu" + std::to_string(resp->status));
    if (m->changeStage) m->changeStage(true);
    if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  });
}

void M::OnRevokePostInfoClick() {
  // Posted is true only with a descendant present, so its id can be read below without another
  // null check.
  if (!Posted()) return Toast("Descendant_Notposting");
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  auto req = std::make_shared<RevokeChildInfoReq>();
  req->id = descendant->id;
  Self self(this);
  h->NimblyRevokePostInfoInfo(req, [self](std::shared_ptr<RevokeChildInfoResp> resp) {
    M* m = self.get();
    if (!m || !resp) return;
    const int32_t status = resp->status;
    // The stage change is reported whatever the status is, and the message that follows tells the
    // outcome.
    if (m->changeStage) m->changeStage(true);
    Toast("Descendant_revokePostInfo" + std::to_string(status));
  });
}

void M::OnCopyIDClick() {
  const Descendant* d = descendant.get();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!d || !sdk) return;
  // The copied text names the quality through the resource table, with an empty name when the
  // table has no entry. The sentence itself is picked by sex, so sex 1 uses Descendant_copyID1.
  const std::string quality =
      ResTableFullNameWrapper::GetItem("descendant_quality", std::to_string(d->qulity), "name").value_or(std::string());
  sdk->copyTextToClipboard(StringFormatArgs(L("Descendant_copyID" + std::to_string(d->sex)), quality, d->id));
}

// ---- page 0: search ----

void M::ReMoveSearchItem() {
  if (auto* l = searchList.get()) {
    // The choice is held twice, in the list's checkedValue and in OnMarriageItem. Both are
    // cleared, along with the price, so no candidate from an earlier search stays selected.
    l->checkedValue = nullptr;
    l->UpdateList(std::vector<std::shared_ptr<Descendant>>{}, 0, false);
    l->UpdatePosition(0);
  }
  OnMarriageItem = nullptr;
  SetText(LabelAt(2), "0");
}

void M::OnSearchInfoClick() {
  if (Posted()) return Toast("Descendant_posting");
  if (searchQualityID.empty()) return Toast("Descendant_SearchQualitySelect");
  // The old results go before the request is sent, so while the reply is on its way Marry finds no
  // candidate and asks for one.
  ReMoveSearchItem();
  NimblyHttpWrapper* h = Session();
  if (!h || !descendant) return;
  auto req = std::make_shared<SearchPartnerReq>();
  req->id = descendant->id;
  req->searchID = searchQualityID;
  Self self(this);
  h->NimblySearchPartnerInfo(req, [self](std::shared_ptr<SearchPartnerResp> resp) {
    M* m = self.get();
    if (!m || !resp) return;
    if (resp->status != 0) return Toast("Descendant_SearchQualityStatus" + std::to_string(resp->status));
    // Status 0 with no candidates gives the same message as status 1.
    if (resp->descendant.empty()) return Toast("Descendant_SearchQualityStatus1");
    if (auto* l = m->searchList.get()) {
      l->UpdateList(resp->descendant, 0, false);
      l->UpdatePosition(0);
    }
  });
}

void M::SetPrice(size_t label, int32_t marriageType, const std::shared_ptr<Descendant>& candidate) {
  // The price follows the candidate's quality, not that of the player's own descendant, and is 0
  // without a candidate or general data.
  const int32_t gold =
      marriageGeneraldata && candidate ? descendant::GetMarragGold(*marriageGeneraldata, marriageType, candidate->qulity) : 0;
  SetText(LabelAt(label), std::to_string(gold));
}

void M::OnClickMarriageItemClick(const std::shared_ptr<Descendant>& candidate) {
  OnMarriageItem = candidate;
  SetPrice(2, kSearchMarriage, candidate);
}

void M::OnMarrageBtnClick() { Marry(kSearchMarriage, OnMarriageItem); }

// ---- page 2: find by id ----

void M::ReMoveFindItem() {
  if (auto* l = findList.get()) {
    // Does for the find page what ReMoveSearchItem does for the search page. The two pages have
    // separate lists and candidates, so clearing one leaves the other alone.
    l->checkedValue = nullptr;
    l->UpdateList(std::vector<std::shared_ptr<Descendant>>{}, 0, false);
    l->UpdatePosition(0);
  }
  OnFindMarriageItem = nullptr;
  SetText(LabelAt(3), "0");
}

void M::OnInputToFindList() {
  const std::string typed = idInput.get() ? idInput->value() : std::string();
  // Empty input is caught before the list is cleared, so a click without an id leaves the earlier
  // result in place.
  if (typed.empty()) {
    if (SysDelegate::showWarning) SysDelegate::showWarning(L("tip"), L("Descendant_inputFindID"), L("sure"), nullptr, false);
    return;
  }
  ReMoveFindItem();
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  // Shares the request type with the quality search, but here id carries the typed id instead of
  // the descendant's own, and the quality list is not filled.
  auto req = std::make_shared<SearchPartnerReq>();
  req->id = typed;
  Self self(this);
  h->NimblyFindPartneridInfo(req, [self](std::shared_ptr<SearchPartnerResp> resp) {
    M* m = self.get();
    if (!m || !resp) return;
    if (resp->status != 0) return Toast("Descendant_inputFindIDStatus" + std::to_string(resp->status));
    if (resp->descendant.empty()) return Toast("Descendant_inputFindIDNUll");
    if (auto* l = m->findList.get()) {
      l->UpdateList(resp->descendant, 0, false);
      l->UpdatePosition(0);
    }
  });
}

void M::OnClickFindMarriageItemClick(const std::shared_ptr<Descendant>& candidate) {
  OnFindMarriageItem = candidate;
  SetPrice(3, kFindMarriage, candidate);
}

void M::OnClickItemToMarrage() { Marry(kFindMarriage, OnFindMarriageItem); }

// ---- marrying ----

void M::Marry(int32_t marriageType, const std::shared_ptr<Descendant>& candidate) {
  // The checks run in order: a posted descendant cannot marry, a candidate must be chosen, and the
  // two must differ in both sex and owner. A pair refused here gets the same message as a reply
  // with status 4, without a request being sent.
  if (Posted()) return Toast("Descendant_posting");
  if (!candidate) return Toast("Descendant_SelectSearchItem");
  if (!descendant || candidate->sex == descendant->sex || candidate->ownerName == descendant->ownerName)
    return Toast("Descendant_MarriageStatus4");
  // Worked out with the same function and inputs as SetPrice, so the gold checked here is the
  // amount on the label.
  const int32_t gold = marriageGeneraldata ? descendant::GetMarragGold(*marriageGeneraldata, marriageType, candidate->qulity) : 0;
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance(); bar && !bar->CheckGold(gold)) return;
  NimblyHttpWrapper* h = Session();
  if (!h) return;
  // Must be read before the request goes out. ShowMarrageSuccess reads the figure again after the
  // reply, and the gain shown is counted between the two.
  oldFightVal = h->NimblyTopFight();
  auto req = std::make_shared<MarriageReq>();
  req->id = descendant->id;
  req->partnerId = candidate->id;
  req->marriageType = marriageType;
  Self self(this);
  h->NimblyDescendantMarriage(req, [self, marriageType](std::shared_ptr<MarriageResp> resp) {
    M* m = self.get();
    if (!m || !resp) return;
    if (resp->status != 0) {
      Toast("Descendant_MarriageStatus" + std::to_string(resp->status));
    } else {
      // a reply without the descendant leaves the panel's one as it was
      if (resp->descendant) m->descendant = resp->descendant;
      m->ShowMarrageSuccess();
    }
    // The page that started the marriage is cleared after success and failure alike, so the
    // candidate has to be looked up again before another try.
    if (marriageType == kSearchMarriage) {
      m->ReMoveSearchItem();
    } else {
      m->ReMoveFindItem();
    }
  });
}

void M::ShowMarrageSuccess() {
  NimblyHttpWrapper* h = Session();
  // Without a session the old figure is used for both ends, so the gain shown is 0.
  const int64_t now = h ? h->NimblyTopFight() : oldFightVal;
  // Earlier routines are stopped before new ones start, as two of them would write to the same
  // labels.
  if (fightAdd_) StopRoutine(fightAdd_);
  fightAdd_ = StartRoutine(FightAdd(now));
  if (showAni_) StopRoutine(showAni_);
  showAni_ = StartRoutine(ShowAni());
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
}

// Not a routine of its own: it lifts the gain panel one step above the success panel and hands
// back the routine made by FightGain. Without that panel FightGain receives null for its object.
plat::Routine M::FightAdd(int64_t finalVal) {
  plat::ui::Panel* gain = panels.size() > 4 ? panels[4].get() : nullptr;
  if (gain && successPanel.get()) gain->depth = successPanel->depth + 1;
  return descendant::FightGain(gain ? gain->sceneObject() : nullptr, LabelAt(5), oldFightVal, finalVal);
}

// Types the text one character at a time, 0.1 s apart, so a ten-character title takes about a
// second. Label and text are taken by value because the routine goes on after the caller's
// temporaries are gone.
plat::Routine M::ShowTitle(plat::LiveRef<plat::ui::Label> label, std::string text) {
  SetText(label, std::string());
  for (const std::string& part : Prefixes(text)) {
    SetText(label, part);
    co_yield plat::WaitSeconds(0.1);
  }
}

plat::Routine M::ShowAni() {
  SetShown(ObjAt(17), true);
  // The record is read only before the first wait, and both names are copied out as escaped text,
  // so replacing the descendant during the animation cannot affect the messages below.
  const Descendant* d = descendant.get();
  const std::string name = d ? EscapeMarkup(d->name) : std::string();
  const std::string partner = d && d->partner ? EscapeMarkup(d->partner->name) : std::string();
  if (plat::SceneObject* fxObj = ObjAt(18))
    if (UI3DFX* fx = fxObj->GetComponent<UI3DFX>()) {
      // The effect is drawn one step above the success panel, or above baseDepth when there is no
      // such panel.
      fx->depth = (successPanel.get() ? successPanel->depth : baseDepth) + 1;
      fx->Play(nullptr);
    }
  // The title has to finish typing before the two seconds of reading time begin.
  co_yield plat::WaitFor(StartRoutine(ShowTitle(LabelAt(4), StringFormatArgs(L("Descendant_MarrySuccess"), name, partner))));
  co_yield plat::WaitSeconds(2);
  // Undoes the Hide from Show, at a depth above the window's base.
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->Show(true, baseDepth + 2);
  SetShown(ObjAt(17), false);
  Self self(this);
  // Holds the window weakly, as the player may leave the alert open for any length of time. The
  // stage change is reported before the married descendant is passed on.
  auto done = [self] {
    M* m = self.get();
    if (!m) return;
    if (m->changeStage) m->changeStage(true);
    if (m->updateDescendant) m->updateDescendant(m->descendant);
  };
  if (SysDelegate::showAlertView)
    SysDelegate::showAlertView(L("Descendant_congratulation"), StringFormatArgs(L("Descendant_MarriageSuccess"), partner),
                               std::string(), nullptr, L("sure"), done, false, true, false, done);
}
