// The governor centre and the appointment window as a player meets them from the conquest map's
// governor button, over the sample campaign and its governors: the opening (the governor order, the
// window camera), the states tab (faction bonus text, slots, no passed state), the appointments
// and the one-key change with the refresh after them, the generals tab (faction tabs, rows,
// detail), the title level-up with its popup, fight gain and token sources, and the team-bonus
// panel with its count and detail toggle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ConquestGovernorFixture.h"
#include "modes/conquest/ConquestGovernorRules.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Texture.h"
#include "records/ConquestTavern.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"

namespace {

using Content = sample::ConquestContent;

// Cities are numbered from 1 straight through the states, while j is the slot's position from 0.
// For state 1 the first term is 0, so slots 0 to 3 are cities 1 to 4, and slot 2 is the "city-3"
// of the move question.
int32_t CityId(int32_t state, int32_t j) { return Content::kCitiesPerState * (state - 1) + j + 1; }

// Expected names go through the same helper as the window's labels, so the tests hold for whatever
// form the helper gives a name.
std::string Drop(const std::string& name) { return NimblyDropHelper::NimblyDropTitle(name); }

// Only the title and these three fields are set. The bonus text lists fields that have a value, so
// a zero argument keeps its field out of the expected text.
std::shared_ptr<NimblyStateAttribute> BonusRow(int32_t titleSid, int32_t atkShu, int32_t defWei, int32_t atkWei) {
  auto r = std::make_shared<NimblyStateAttribute>();
  r->titleSid = titleSid;
  r->atkShu = atkShu;
  r->defWei = defWei;
  r->atkWei = atkWei;
  return r;
}

std::string TitleDes(int32_t t) { return "The governor's title of rank " + std::to_string(t) + "."; }
// The title's name and its description follow each other without a separator, so Unlock(4) reads
// "unlock title-4The governor's title of rank 4."
std::string Unlock(int32_t t) { return "unlock title-" + std::to_string(t) + TitleDes(t); }

// A missing object, a missing collider and a disabled collider all give false, so only a true
// result says that the button exists and takes taps.
bool ColliderOn(plat::SceneObject* o) {
  auto* box = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
  return box && box->enabled();
}
// The text for a missing sprite matches no sprite name used here, so a lost widget shows up as a
// readable mismatch instead of a crash.
std::string SpriteOf(plat::SceneObject* o) {
  auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
  return s ? s->spriteName() : std::string("(no sprite)");
}

// The panel labels of fields (positions in conquest::NimblyTeamPanelFields).
constexpr size_t kPhy = 0, kMog = 1, kHp = 2, kHit = 3, kAtkShu = 6, kDefBao = 14;

// ---------------------------------------------------------------------------------------------
// The centre as a whole and its states tab

using ConquestCenterStates = GovernorTest;

TEST_F(ConquestCenterStates, OpensOnTheGeneralsTabInTitleOrderWithItsCameraAndClosingRefreshesTheMap) {
  ASSERT_TRUE(OpenCentre());
  Centre* c = C();
  // Title descending, then the record id descending; equal records keep the server's order.
  std::vector<std::string> order;
  for (const auto& r : c->wuJiangTeamInfo->WujiangTeamInfos) order.push_back(NameOf(r));
  EXPECT_EQ(order, (std::vector<std::string>{Content::kTopGeneral, Content::kGovernors[2], Content::kGovernors[0],
                                             Content::kPlainGeneral, Content::kGovernors[1], Content::kBannedGeneral,
                                             ""}));
  EXPECT_TRUE(On(c->wujiangPage));
  EXPECT_FALSE(On(c->statesPage));
  // The faction tabs are numbered from 3, so the index is the faction plus 3: 3 for faction 0
  // here, and further down 4 for faction 1, 5 for faction 2 and 6 for faction 3.
  EXPECT_EQ(c->currentCountyIndex, 3);
  plat::Camera* cam = c->WindowCamera();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->sceneObject()->name(), Centre::kCameraName);
  EXPECT_FALSE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 30);
  EXPECT_FLOAT_EQ(cam->depth, 2);
  EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.01f);
  EXPECT_FLOAT_EQ(cam->farClipPlane, 800);
  EXPECT_EQ(cam->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_EQ(cam->sceneObject()->localPosition(), (plat::Vec3{-0.6f, 0.8f, 5.5f}));

  // Closing goes back to the map, drops the camera and refreshes the map's current state.
  const size_t summaries = Sent("reqZlzySummaryInfo");
  // The live reference reads null once the camera object is destroyed. A plain pointer kept over
  // the closing could not be compared that way.
  plat::LiveRef<plat::SceneObject> camObj(cam->sceneObject());
  const int32_t mapState = M()->currentStateID;
  C()->Invoke(C()->sceneObject(), "OnCloseBtnNimblyClick");
  ASSERT_TRUE(WaitFor(Map::kWindowName));
  // The exact count together with Settled() rules out a second refresh. The state id compared
  // below then shows that the refresh kept the map's selection.
  ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") == summaries + 1 && Settled(); }));
  EXPECT_EQ(camObj.get(), nullptr);
  EXPECT_EQ(M()->currentStateID, mapState);
}

TEST_F(ConquestCenterStates, TheFirstStateIsShownWithItsBonusTextPictureAndSlots) {
  // State 1 at attribute title 2: rows of titles 1 and 2 in force (both set atkShu: the later
  // counts), a row of title 4 locked.
  campaign->Edit([](NimblyConquerSummaryInfo& s) {
    // The state's attribute title is the threshold: rows up to title 2 are in force, and the row
    // of title 4 is announced as the next one.
    s.states[0]->stateDeo->stateArrtributeSid = 2;
    s.states[0]->stateAttribute = {BonusRow(1, 5, 0, 0), BonusRow(2, 8, 3, 0), BonusRow(4, 0, 0, 6)};
  });
  ASSERT_TRUE(OpenCentre());
  ShowStates();
  Centre* c = C();
  EXPECT_TRUE(On(c->statesPage));
  EXPECT_FALSE(On(c->wujiangPage));
  EXPECT_EQ(c->currentStateID, 1);
  EXPECT_EQ(CL(Centre::kStateName), "state-1");
  EXPECT_EQ(CL(Centre::kQuickCaption), Key("conquerAppoint_unLoad"));
  // atkShu is 8, the value of the title 2 row, not 5 and not the sum 13. defWei comes from that
  // same row. The locked atkWei of title 4 stands last, with the unlock note joined directly to
  // its value.
  EXPECT_EQ(CL(Centre::kStateAttr), "atkShu +8\n\ndefWei +3\n\nnext atkWei +6" + Unlock(4));
  plat::ui::Label* attr = c->labels[Centre::kStateAttr].get();
  EXPECT_EQ(attr->fontSize(), 18);
  EXPECT_EQ(attr->sceneObject()->localPosition(), (plat::Vec3{0, 40, 0}));
  auto* box = attr->sceneObject()->GetComponent<plat::BoxCollider>();
  ASSERT_NE(box, nullptr);
  // The collider must have the size of the text just set, so it has to be fitted after the text; a
  // size left from an earlier state would not match the label.
  EXPECT_EQ(box->size, (plat::Vec3{static_cast<float>(attr->width()), static_cast<float>(attr->height()), 0}));
  // The box hangs below the label's origin: its centre lies half a height down, so it covers the
  // text from top to bottom. The halving comes before the cast, so a whole-number height of 75
  // gives -37 and not -37.5.
  EXPECT_EQ(box->center, (plat::Vec3{0, static_cast<float>(-(attr->height() / 2)), 0}));
  // The picture of the state, and the map selecting it with its own detail hidden.
  ASSERT_TRUE(c->statePicture.get());
  EXPECT_TRUE(c->statePicture->sceneObject()->activeSelf());
  EXPECT_EQ(c->statePicture->textureName(), "ui_state_1");
  // Selecting a state in the centre also moves the map underneath, and that is the state the map
  // reloads when the centre closes.
  EXPECT_EQ(M()->currentStateID, 1);
  EXPECT_FALSE(On(M()->stateDetailInfoObj));
  // Four conquered cities: two governors, two open slots.
  struct Case {
    size_t slot;
    bool governor;
  } const cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.slot);
    EXPECT_EQ(Slot(k.slot)->cityID, CityId(1, static_cast<int32_t>(k.slot)));
    EXPECT_TRUE(Slot(k.slot)->isOpen);
    EXPECT_EQ(Slot(k.slot)->isExitWujiang, k.governor);
  }
}

TEST_F(ConquestCenterStates, TheBonusTextIsLargerAtTheTopTitleAndAStateWithoutRowsKeepsItsText) {
  campaign->Edit([](NimblyConquerSummaryInfo& s) {
    // At the top title no row can be locked, so the text is the one line in force, without a
    // "next" part. The layout changes with it: size 28 at height 20 instead of 18 at 40.
    s.states[0]->stateDeo->stateArrtributeSid = Content::kTopTitle;
    s.states[0]->stateAttribute = {BonusRow(1, 5, 0, 0)};
    // State 2 is left without any row so that selecting it after state 1 shows what happens to a
    // text that is already there.
    s.states[1]->stateAttribute.clear();
  });
  ASSERT_TRUE(OpenCentre());
  ShowStates();
  plat::ui::Label* attr = C()->labels[Centre::kStateAttr].get();
  EXPECT_EQ(attr->text(), "atkShu +5");
  EXPECT_EQ(attr->fontSize(), 28);
  EXPECT_EQ(attr->sceneObject()->localPosition(), (plat::Vec3{0, 20, 0}));
  // State 2 has no rows: its name shows, the text stays.
  C()->OnStateNimblyClick(C()->stateItems[1]);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(CL(Centre::kStateName), "state-2");
  EXPECT_EQ(attr->text(), "atkShu +5");
}

TEST_F(ConquestCenterStates, TwoOfFourCitiesGiveTwoOpenSlotsAndTwoClosedOnesThatIgnoreTaps) {
  campaign->Edit([](NimblyConquerSummaryInfo& s) {
    // Only the passed flag is cleared. The city records remain, which is why the closed slots
    // still carry their city ids below.
    for (size_t j : {2u, 3u}) s.states[0]->stateDeo->cityInfos[j]->isPass = false;
  });
  ASSERT_TRUE(OpenCentre());
  ShowStates();
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Slot(i)->isOpen, i < 2);
    EXPECT_EQ(Slot(i)->cityID, CityId(1, static_cast<int32_t>(i)));
  }
  EXPECT_EQ(Slot(3)->head->spriteName(), "");
  EXPECT_EQ(Slot(3)->headFrame->spriteName(), NimblyConquerCityWujiangItem::kClosedFrame);
  const size_t asked = Sent("reqWujiangTeamInfo");
  // The tap goes through the real widgets, not through a handler, so it also covers whether the
  // closed slot's wrapper reacts at all.
  TapObject(Slot(3)->clickWrapper->sceneObject());
  EXPECT_EQ(Sent("reqWujiangTeamInfo"), asked);
  EXPECT_EQ(Current(), Centre::kWindowName);
}

TEST_F(ConquestCenterStates, WithoutAPassedStateTheStatesAreListedNoneSelectedAndTheToastShown) {
  campaign->Reset(1);  // the first state is the frontier, not passed
  ASSERT_TRUE(OpenCentre());
  ClearToast();
  // Value 2 asks the main table for the states tab. The change is turned down when no state is
  // passed, so the generals page must still be the visible one afterwards.
  C()->mainTable->Check(2, false);
  EXPECT_EQ(NextToast(), Key("conquerState_NoPass"));
  Centre* c = C();
  // The list is filled with all the states even though the tab does not open; only the selection
  // is left out.
  EXPECT_EQ(c->stateItems.size(), static_cast<size_t>(Content::kStates));
  EXPECT_EQ(c->stateList->NimblyCheckedValue(), nullptr);
  EXPECT_FALSE(On(c->statesPage));
  EXPECT_TRUE(On(c->wujiangPage));
}

TEST_F(ConquestCenterStates, ANotPassedStateOnlyToastsAndTheDetailKeepsThePreviousState) {
  ASSERT_TRUE(OpenCentre());
  ShowStates();
  Centre* c = C();
  ASSERT_GE(c->stateItems.size(), static_cast<size_t>(Content::kUnlocked));
  // The toast is cleared before the tap, so the one read next can only come from the tap on the
  // frontier state.
  ClearToast();
  // State numbers start at 1 and list positions at 0, so the frontier state sits one place before
  // its own number.
  c->OnStateNimblyClick(c->stateItems[Content::kUnlocked - 1]);  // the frontier
  EXPECT_EQ(NextToast(), Key("conquerstate_NotPass"));
  EXPECT_EQ(c->currentStateID, 1);
  EXPECT_EQ(CL(Centre::kStateName), "state-1");
  // A passed one is drawn.
  c->OnStateNimblyClick(c->stateItems[1]);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(c->currentStateID, 2);
  EXPECT_EQ(CL(Centre::kStateName), "state-2");
  // State 2 has no governor, so the caption offers the appointment. State 1, with two governors,
  // offered the removal.
  EXPECT_EQ(CL(Centre::kQuickCaption), Key("conquerAppoint_load"));
}

// ---------------------------------------------------------------------------------------------
// The appointment window

using ConquestAppointWindow = GovernorTest;

// One opening of the window: the slot it is opened from and the names of its rows from top to
// bottom. An empty name stands for the remove row.
struct AppointListCase {
  size_t slot;
  std::vector<std::string> rows;
};
class ConquestAppointList : public GovernorTest, public ::testing::WithParamInterface<AppointListCase> {};

// A governed city (slot 0) and a free one (slot 2) of state 1, whose banned faction is 2.
TEST_P(ConquestAppointList, TheRemoveRowIsOnTopOnlyForAGovernedCityAndTheBannedFactionLast) {
  const AppointListCase& k = GetParam();
  ASSERT_TRUE(OpenAppoint(k.slot));
  Appoint* a = A();
  EXPECT_EQ(a->currentStateID, 1);
  EXPECT_EQ(a->currentAppointCityID, CityId(1, static_cast<int32_t>(k.slot)));
  EXPECT_EQ(a->banCountryId, M()->conquerConfigInfo->states[0]->banCountry);
  // The order is not that of the centre's records: here the plain general comes before the first
  // governor. The centre's nameless record is not listed either, as the free city's rows show, so
  // an empty name among the governed city's rows can only be the remove row.
  EXPECT_EQ(AppointRows(), k.rows);
  // The opener's list keeps its records and gains no remove row.
  EXPECT_EQ(C()->wuJiangTeamInfo->WujiangTeamInfos.size(), Content::DefaultGovernors().size());
  auto* banned = RowOf<NimblyCityManagerItem>(a->cityMangerScrollList.get(), Content::kBannedGeneral);
  auto* free = RowOf<NimblyCityManagerItem>(a->cityMangerScrollList.get(), Content::kGovernors[2]);
  auto* governor = RowOf<NimblyCityManagerItem>(a->cityMangerScrollList.get(), Content::kGovernors[1]);
  ASSERT_TRUE(banned && free && governor);
  EXPECT_TRUE(banned->banSprite->sceneObject()->activeSelf());
  EXPECT_FALSE(free->banSprite->sceneObject()->activeSelf());
  EXPECT_EQ(free->cityLabel->text(), "");
  // A governor's row names the city he holds, while the general without a city has an empty label.
  // This is the difference that decides between the confirmation and an immediate appointment.
  EXPECT_EQ(governor->cityLabel->text(), "【city-2】");
  EXPECT_EQ(free->titleLabel->text(), "title-3");
  if (k.slot == 0) {
    auto* remove = RowOf<NimblyCityManagerItem>(a->cityMangerScrollList.get(), "");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->nameLabel->text(), Key("conquerAppoint_unloadOne"));
    // The remove row uses the ban sprite as well, so a visible sprite alone does not mark a
    // general of the banned faction.
    EXPECT_TRUE(remove->banSprite->sceneObject()->activeSelf());
  }
  // A close button goes back without the callback.
  const size_t summaries = Sent("reqZlzySummaryInfo");
  // The window has two close handlers, and each of the two parameter cases takes a different one,
  // so both are covered without a third opening.
  a->Invoke(a->sceneObject(), k.slot == 0 ? "OncloseManagerBtnNimblyClick" : "OncloseManagerStretchNimblyClick");
  ASSERT_TRUE(WaitFor(Centre::kWindowName));
  EXPECT_EQ(Sent("reqZlzySummaryInfo"), summaries);
}

INSTANTIATE_TEST_SUITE_P(
    ConquestAppointWindow, ConquestAppointList,
    ::testing::Values(AppointListCase{0,
                                      {"", Content::kTopGeneral, Content::kGovernors[2], Content::kPlainGeneral,
                                       Content::kGovernors[0], Content::kGovernors[1], Content::kBannedGeneral}},
                      AppointListCase{2,
                                      {Content::kTopGeneral, Content::kGovernors[2], Content::kPlainGeneral,
                                       Content::kGovernors[0], Content::kGovernors[1], Content::kBannedGeneral}}),
    [](const ::testing::TestParamInfo<AppointListCase>& i) { return i.param.slot == 0 ? "GovernedCity" : "FreeCity"; });

TEST_F(ConquestAppointWindow, TheRemoveRowSendsAnEmptyNameAndTheCentreRedrawsTheState) {
  ASSERT_TRUE(OpenAppoint(0));
  // Both counts are taken with the window already open, so only the refresh that follows the
  // appointment can raise them.
  const size_t summaries = Sent("reqZlzySummaryInfo");
  const size_t bonuses = Sent("reqZlzyAttribute");
  TapAppointRow("");
  ASSERT_TRUE(WaitFor(Centre::kWindowName));
  // The bonuses are fetched as part of the refresh, so the wait is for that request and for
  // everything to settle; reading the slots earlier could find the old governors.
  ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzyAttribute") == bonuses + 1 && Settled(); }));
  auto sent = LastSent<NimblyReqAppointedManager>("appointedManager");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->stateSid, 1);
  EXPECT_EQ(sent->citySid, CityId(1, 0));
  EXPECT_EQ(sent->wujiangName, "");
  EXPECT_EQ(Sent("reqZlzySummaryInfo"), summaries + 1);
  EXPECT_TRUE(Slot(0)->isOpen);
  EXPECT_FALSE(Slot(0)->isExitWujiang);
  EXPECT_TRUE(Slot(1)->isExitWujiang);
  // The refresh rebuilds from a new summary and must still leave state 1 selected.
  EXPECT_EQ(C()->stateList->NimblyCheckedValue()->state->id, 1);
}

TEST_F(ConquestAppointWindow, ABannedGeneralOnlyToastsAndAFreeOneIsAppointedAtOnce) {
  ASSERT_TRUE(OpenAppoint(2));
  ClearToast();
  TapAppointRow(Content::kBannedGeneral);
  // The toast names the state and the faction: state 1 bans faction 2, and the banned general
  // belongs to it.
  EXPECT_EQ(NextToast(), "ban state-1 " + Key("conquerCountry_2"));
  // The ban is decided before anything is sent, so the server sees no request and the window stays
  // open for the next tap.
  EXPECT_EQ(Sent("appointedManager"), 0u);
  EXPECT_EQ(Current(), Appoint::kWindowName);
  TapAppointRow(Content::kGovernors[2]);
  ASSERT_TRUE(WaitFor(Centre::kWindowName));
  ASSERT_TRUE(Idle());
  auto sent = LastSent<NimblyReqAppointedManager>("appointedManager");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->citySid, CityId(1, 2));
  EXPECT_EQ(sent->wujiangName, Content::kGovernors[2]);
  EXPECT_TRUE(StepUntil([&] { return Slot(2)->isExitWujiang; }));
  // The general held no city, so no question was raised. Only moving a governor away from a city
  // asks first.
  EXPECT_TRUE(alerts.empty());
}

TEST_F(ConquestAppointWindow, MovingAGovernorAsksNamingBothCitiesAndCancelSendsNothing) {
  ASSERT_TRUE(OpenAppoint(2));
  TapAppointRow(Content::kGovernors[1]);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, Key("Hint"));
  // The name is first put into its display form and then escaped. The city he leaves comes before
  // the one he goes to: he governs city 2, and slot 2 is city 3.
  EXPECT_EQ(alerts[0].content, "move " + EscapeMarkup(Drop(Content::kGovernors[1])) + " city-2 city-3");
  ClickAlert(false);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("appointedManager"), 0u);
  EXPECT_EQ(Current(), Appoint::kWindowName);
  TapAppointRow(Content::kGovernors[1]);
  // The alerts are collected and not removed, so the second question makes two. It also shows that
  // the cancelled one left the row ready for another tap.
  ASSERT_EQ(alerts.size(), 2u);
  ClickAlert(true);
  ASSERT_TRUE(WaitFor(Centre::kWindowName));
  // The redraw follows the server's reply and the refresh, so the new slot is waited for before
  // the old one is checked.
  ASSERT_TRUE(StepUntil([&] { return Slot(2)->isExitWujiang && Settled(); }));
  auto sent = LastSent<NimblyReqAppointedManager>("appointedManager");
  EXPECT_EQ(sent->wujiangName, Content::kGovernors[1]);
  EXPECT_EQ(sent->citySid, CityId(1, 2));
  EXPECT_FALSE(Slot(1)->isExitWujiang) << "moved off his city";
}

TEST_F(ConquestAppointWindow, AMarkedUpNameIsEscapedInTheConfirmation) {
  auto governors = Content::DefaultGovernors();
  // The name is changed in the governors handed to the campaign before the window opens, so it
  // arrives from the server like any other name. The row is then looked up by this raw text.
  governors[1]->wuJiangTeamAttribute->name = "[ff0000]Red[-]";
  campaign->SetGovernors(governors);
  ASSERT_TRUE(OpenAppoint(2));
  TapAppointRow("[ff0000]Red[-]");
  ASSERT_EQ(alerts.size(), 1u);
  // Both checks are needed: the first shows that the raw tag is gone, the second that the name is
  // still there in its escaped form and was not dropped.
  EXPECT_EQ(alerts[0].content.find("[ff0000]"), std::string::npos);
  EXPECT_NE(alerts[0].content.find(EscapeMarkup(Drop("[ff0000]Red[-]"))), std::string::npos);
}

TEST_F(ConquestAppointWindow, ARefusalToastsByWhatWasAskedAndTheWindowStays) {
  campaign->SetAppointRefused(true);
  ASSERT_TRUE(OpenAppoint(0));
  // Opened on a governed city, the list has both kinds of row. The first case asks for an
  // appointment and the second, with the empty name, for a removal, and the toast depends on which
  // was asked. The general chosen has no city, so no confirmation comes in between.
  struct Case {
    std::string row, toast;
  } const cases[] = {{Content::kGovernors[2], Key("conquerCity_titleManagerFailure")},
                     {"", Key("conquerCity_UntitleManagerFailure")}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    ClearToast();
    TapAppointRow(k.row);
    EXPECT_EQ(NextToast(), k.toast);
    EXPECT_EQ(Current(), Appoint::kWindowName);
  }
  // Both requests reached the server, so the toasts come from its refusals and not from a check
  // made beforehand.
  EXPECT_EQ(Sent("appointedManager"), 2u);
}

// ---------------------------------------------------------------------------------------------
// One-key appoint or remove

using ConquestOneKeyAppoint = GovernorTest;

TEST_F(ConquestOneKeyAppoint, TheCaptionAndTheActionFollowTheGovernorsPresent) {
  ASSERT_TRUE(OpenCentre());
  ShowStates();
  // The rounds build on each other and cannot be reordered. State 1 starts with two governors, so
  // the first press removes them; the second appoints two, the third removes those two, and the
  // fourth fills all four cities.
  struct Case {
    int32_t freeGenerals;
    std::string caption;
    bool isAppoint;
    std::string toast;
    size_t governorsAfter;
  } const cases[] = {
      {2, Key("conquerAppoint_unLoad"), false, Key("conquerAppoint_unLoadSucc"), 0},
      {2, Key("conquerAppoint_load"), true, Key("conquerAppoint_notEnough"), 2},  // two for four cities
      {2, Key("conquerAppoint_unLoad"), false, Key("conquerAppoint_unLoadSucc"), 0},
      {4, Key("conquerAppoint_load"), true, Key("conquerAppoint_enough"), 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption + " " + k.toast);
    // The number of free generals is set before the press and read by the server when it handles
    // the request. Two for four cities gives the "not enough" toast, four for four the "enough"
    // one.
    campaign->SetFreeGenerals(k.freeGenerals);
    // The caption is read before the press, so it also checks that the previous round's refresh
    // redrew it.
    EXPECT_EQ(CL(Centre::kQuickCaption), k.caption);
    const size_t summaries = Sent("reqZlzySummaryInfo");
    const size_t bonuses = Sent("reqZlzyAttribute");
    ClearToast();
    C()->Invoke(nullptr, "OnQuickAppointTipBtnNimblyClick");
    EXPECT_EQ(NextToast(), k.toast);
    ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzyAttribute") == bonuses + 1 && Settled(); }));
    EXPECT_EQ(LastSent<NimblyQuickAppointReq>("oneKeyAppointOrRemove")->isAppoint, k.isAppoint);
    EXPECT_EQ(LastSent<NimblyQuickAppointReq>("oneKeyAppointOrRemove")->stateId, 1);
    EXPECT_EQ(Sent("reqZlzySummaryInfo"), summaries + 1);
    // The governors are counted from the slots on screen, which proves that the new summary was
    // drawn and not only fetched.
    size_t governors = 0;
    for (size_t i = 0; i < 4; ++i) governors += Slot(i)->isExitWujiang ? 1 : 0;
    EXPECT_EQ(governors, k.governorsAfter);
  }
}

TEST_F(ConquestOneKeyAppoint, ARefusalToastsAndRefreshesNothing) {
  ASSERT_TRUE(OpenCentre());
  ShowStates();
  // State 2 has no governor, so the button asks for an appointment and the failure toast expected
  // below is the one for appointing.
  C()->OnStateNimblyClick(C()->stateItems[1]);  // state 2: no governor
  ASSERT_TRUE(Idle());
  // A reply with nothing filled in is what the window takes as a refusal here, although the
  // command itself was answered.
  game.Replace("oneKeyAppointOrRemove", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyRespAppointedManager());
  });
  const size_t summaries = Sent("reqZlzySummaryInfo");
  ClearToast();
  C()->Invoke(nullptr, "OnQuickAppointTipBtnNimblyClick");
  EXPECT_EQ(NextToast(), Key("conquerAppoint_enoughFaile"));
  // The wait comes before the count is read, so a refresh started by the refusal would have been
  // sent by then.
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("reqZlzySummaryInfo"), summaries);
}

// ---------------------------------------------------------------------------------------------
// The generals tab

using ConquestGeneralsTab = GovernorTest;

TEST_F(ConquestGeneralsTab, TheBonusTextListsTheHeldFieldsThenTheNextTitlesPercentages) {
  conquest::NimblyFactionBonusTexts texts;
  // The three texts are simple functions here, so this case checks which fields are listed and in
  // which order without depending on any table or format.
  texts.inForce = [](const std::string& f, int32_t v) { return f + "=" + std::to_string(v); };
  texts.locked = [](const std::string& f, int32_t v) { return "next " + f + "=" + std::to_string(v); };
  texts.unlockNote = [](int32_t t) { return "at " + std::to_string(t); };
  // Builds a record with or without the held attribute and the next title's one; pct is the next
  // title's only percentage.
  auto record = [](bool attribute, bool next, int32_t pct) {
    auto r = std::make_shared<NimblyWujiangTeamInfo>();
    if (attribute) {
      r->wuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
      r->wuJiangTeamAttribute->teamPhyAtk = 7;
      r->wuJiangTeamAttribute->teamHpPercent = -3;  // negative values show nothing
    }
    if (next) {
      r->nextWuJiangTeamAttribute = std::make_shared<NimblyWuJiangTeamAttribute>();
      r->nextWuJiangTeamAttribute->titleSid = 4;
      r->nextWuJiangTeamAttribute->teamPhyAtk = 99;  // flat values of the next title are not announced
      r->nextWuJiangTeamAttribute->teamMogAtkPercent = pct;
    }
    return r;
  };
  // With both attributes and 5 percent the text is the held value, the next percentage and the
  // unlock note for title 4. At 0 percent the note goes too. Without a held attribute the text is
  // empty, even though a next title is there.
  struct Case {
    std::shared_ptr<NimblyWujiangTeamInfo> r;
    std::string text;
  } const cases[] = {
      {record(true, false, 0), "teamPhyAtk=7"},
      {record(true, true, 5), "teamPhyAtk=7\nnext teamMogAtkPercent=5\nat 4"},
      {record(true, true, 0), "teamPhyAtk=7"},
      {record(false, true, 5), ""},
  };
  for (const Case& k : cases) EXPECT_EQ(conquest::NimblyWujiangBonusText(*k.r, texts), k.text);
}

TEST_F(ConquestGeneralsTab, FactionTabsRowsAndTheDetailOfEachKindOfGeneral) {
  ASSERT_TRUE(OpenCentre());
  Centre* c = C();
  NimblyCityWujiangScrollList* list = c->wujiangList.get();
  // Faction 0: the governors, none with tokens enough, by title; the first shown.
  EXPECT_EQ((RowNames<NimblyCityWujiangItem>(list)),
            (std::vector<std::string>{Content::kGovernors[0], Content::kGovernors[1], ""}));
  // The first row of the opened faction is selected without a tap, so the whole detail below
  // belongs to the first governor.
  EXPECT_EQ(c->curWujiangName, Content::kGovernors[0]);
  EXPECT_EQ(CL(Centre::kWujiangName), Drop(Content::kGovernors[0]));
  EXPECT_EQ(CL(Centre::kWujiangCity), "city-1太守");
  EXPECT_EQ(CL(Centre::kWujiangTitle), TitleDes(2) + "【title-2】");
  // Each percentage of the next title is followed by an unlock note of its own, so the note for
  // title 3 appears twice.
  EXPECT_EQ(CL(Centre::kWujiangBonus), "teamPhyAtk +20\nteamHp +100\nnext teamPhyAtkPercent +2\n" + Unlock(3) +
                                   "\nnext teamHpPercent +4\n" + Unlock(3));
  EXPECT_EQ(CL(Centre::kJiangLing), "5/10");
  // 5 tokens of the 10 needed fill half the bar, and the level-up stays off: its collider is
  // disabled and its sprite is the disabled one.
  EXPECT_FLOAT_EQ(c->jiangLingBar->value(), 0.5f);
  EXPECT_FALSE(ColliderOn(c->levelUpBtn.get()));
  EXPECT_EQ(SpriteOf(c->levelUpBtn.get()), Centre::kDisabledSprite);
  EXPECT_EQ(CL(Centre::kLevelUpCaption), Key("conquerWujiang_levelup"));
  auto* governorRow = RowOf<NimblyCityWujiangItem>(list, Content::kGovernors[0]);
  EXPECT_FALSE(governorRow->levelUpMark->activeSelf());
  EXPECT_EQ(governorRow->jiangLingLabel->text(), "5/10");
  // The rows of the centre hide the city label. The general's city is shown in the detail instead.
  EXPECT_FALSE(governorRow->cityLabel->sceneObject()->activeSelf());

  // Faction 1: tokens enough sorts first, with the mark instead of the count and the button on.
  ShowFaction(4);
  EXPECT_EQ(c->currentCountyIndex, 4);
  EXPECT_EQ((RowNames<NimblyCityWujiangItem>(list)),
            (std::vector<std::string>{Content::kGovernors[2], Content::kPlainGeneral}));
  auto* ready = RowOf<NimblyCityWujiangItem>(list, Content::kGovernors[2]);
  EXPECT_TRUE(ready->levelUpMark->activeSelf());
  EXPECT_EQ(ready->jiangLingLabel->text(), "");
  // Changing the faction selects the first row of the new list, so the detail never keeps a
  // general from the tab that was left.
  EXPECT_EQ(c->curWujiangName, Content::kGovernors[2]);
  EXPECT_EQ(CL(Centre::kWujiangCity), Key("conquerWujiang_NoAppoint"));
  EXPECT_TRUE(ColliderOn(c->levelUpBtn.get()));
  EXPECT_EQ(SpriteOf(c->levelUpBtn.get()), Centre::kEnabledSprite);
  EXPECT_FLOAT_EQ(c->jiangLingBar->value(), 1.0f);
  // A title without a next one announces nothing more.
  TapObject(RowClick<NimblyCityWujiangItem>(list, Content::kPlainGeneral));
  EXPECT_EQ(c->curWujiangName, Content::kPlainGeneral);
  EXPECT_EQ(CL(Centre::kWujiangBonus), "teamPhyAtk +20\nteamHp +100");

  // Faction 3: the top title: no mark, no count, an empty bar, the button off reading the top.
  ShowFaction(6);
  auto* top = RowOf<NimblyCityWujiangItem>(list, Content::kTopGeneral);
  // The checks below use this row directly, so the case has to stop here if the top general is not
  // in the list.
  ASSERT_NE(top, nullptr);
  EXPECT_FALSE(top->levelUpMark->activeSelf());
  EXPECT_EQ(top->jiangLingLabel->text(), "");
  EXPECT_EQ(CL(Centre::kJiangLing), "");
  EXPECT_FLOAT_EQ(c->jiangLingBar->value(), 0.0f);
  EXPECT_FALSE(ColliderOn(c->levelUpBtn.get()));
  EXPECT_EQ(CL(Centre::kLevelUpCaption), Key("conquerWuJiang_titleMax"));
}

// One list of governors and what the centre must open on. The name becomes part of the test's
// name, which is why it is written as one word.
struct OpeningTabCase {
  std::string name;
  std::vector<size_t> governors;  // positions in the sample's governors
  int32_t tab;
  std::string shown;
};
class ConquestOpeningTab : public GovernorTest, public ::testing::WithParamInterface<OpeningTabCase> {};

TEST_P(ConquestOpeningTab, TheOpeningTabFollowsTheListAndAnEmptyListShowsAnEmptyDetail) {
  const OpeningTabCase& k = GetParam();
  const auto all = Content::DefaultGovernors();
  Content::Campaign::Governors governors;
  // The records are added in the order the case gives them, which is the order the server sends.
  // The centre sorts them itself afterwards.
  for (size_t i : k.governors) governors.push_back(all[i]);
  campaign->SetGovernors(governors);
  ASSERT_TRUE(OpenCentre());
  EXPECT_EQ(C()->currentCountyIndex, k.tab);
  EXPECT_EQ(C()->curWujiangName, k.shown);
  // The remaining checks are about the empty detail, so the cases that have a general end here.
  if (!governors.empty()) return;
  EXPECT_EQ(C()->currentWujiangTeamInfo, nullptr);
  EXPECT_EQ(CL(Centre::kWujiangName), "");
  EXPECT_FALSE(ColliderOn(C()->levelUpBtn.get()));
  // The handler is called directly, past the disabled collider, so it must itself cope with no
  // general being shown and send nothing.
  C()->Invoke(nullptr, "OnlevelUpNimblyClick");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("reqWuJiangUpTitle"), 0u);
}

// In the second case the banned general comes first from the server and the plain one second.
// Sorting puts the plain general of faction 1 in front, so tab 4 opens and not tab 5. An empty
// list has nothing to decide by and stays on tab 3.
INSTANTIATE_TEST_SUITE_P(
    ConquestGeneralsTab, ConquestOpeningTab,
    ::testing::Values(OpeningTabCase{"NoFactionZeroTakesTheFirstRecords", {3}, 5, Content::kBannedGeneral},
                      OpeningTabCase{"TheSortedFirstDecides", {3, 6}, 4, Content::kPlainGeneral},
                      OpeningTabCase{"Empty", {}, 3, ""}),
    [](const ::testing::TestParamInfo<OpeningTabCase>& i) { return i.param.name; });

// ---------------------------------------------------------------------------------------------
// The title level-up

using ConquestTitleLevelUp = GovernorTest;

TEST_F(ConquestTitleLevelUp, ARiseOfFourFieldsShowsTheFirstThreeCountsTheFightAndRedrawsTheList) {
  // The gain is set on the server before the centre opens. The next test leaves it out, and the
  // number must then not appear.
  campaign->SetTitleFightGain(0.5f);
  ASSERT_TRUE(OpenCentre());
  ShowFaction(4);
  Centre* c = C();
  // The top fight is read before the press because the label shows the difference between this
  // value and the one after the reply.
  const int64_t before = Holder()->NimblyTopFight();
  ASSERT_GT(before, 0) << "the sample player's generals carry fight";
  const size_t summaries = Sent("reqZlzySummaryInfo");
  const size_t bonuses = Sent("reqZlzyAttribute");
  c->Invoke(nullptr, "OnlevelUpNimblyClick");
  // The bonuses are fetched after the level-up's reply, so once this request has gone out and all
  // is settled, the popup and the redrawn list can be read together.
  ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzyAttribute") == bonuses + 1 && Settled(); }));
  EXPECT_EQ(LastSent<NimblyReqWujiangUpTitle>("reqWuJiangUpTitle")->wujiangName, Content::kGovernors[2]);
  EXPECT_EQ(Sent("reqZlzySummaryInfo"), summaries + 1);
  // The popup: old and new titles, the first three risen fields in field order.
  EXPECT_TRUE(On(c->levelUpSuccess));
  EXPECT_EQ(CL(Centre::kOldTitle), TitleDes(3));
  EXPECT_EQ(CL(Centre::kNewTitle), TitleDes(4));
  struct Row {
    std::string name, from, to;
  } const rows[] = {{Key("teamPhyAtk"), "30", "40"}, {Key("teamHp"), "150", "160"}, {Key("teamPhyAtkPercent"), "0%", "2%"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The popup's labels lie in threes: name, old value, new value. Row 2 therefore uses the
    // offsets 6, 7 and 8 from the first one.
    EXPECT_EQ(CL(Centre::kPopupRows + 3 * i), rows[i].name);
    EXPECT_EQ(CL(Centre::kPopupRows + 3 * i + 1), rows[i].from);
    EXPECT_EQ(CL(Centre::kPopupRows + 3 * i + 2), rows[i].to);
    // The arrows of the three rows are the sprites 5, 6 and 7, in the order of the rows.
    EXPECT_TRUE(c->sprites[5 + i]->sceneObject()->activeSelf());
  }
  // The fight gain, up for a second of real time.
  const int64_t after = Holder()->NimblyTopFight();
  ASSERT_GT(after, before);
  // The label must equal the change in the player's top fight exactly, with a plus sign, whatever
  // size the sample's generals have.
  EXPECT_EQ(CL(Centre::kFightAdd), "+" + std::to_string(after - before));
  EXPECT_TRUE(StepUntil([&] { return !On(c->fightAddObj); }));
  // The shown record and the list are the reply's; the rows stay, the selection too.
  EXPECT_EQ(c->currentWujiangTeamInfo->wuJiangTeamAttribute->titleSid, 4);
  EXPECT_EQ(CL(Centre::kWujiangTitle), TitleDes(4) + "【title-4】");
  EXPECT_EQ(CL(Centre::kJiangLing), "10/10");
  // The list was refilled from the reply, so the selection has to be found again by the general
  // and not by the old record.
  EXPECT_EQ(NameOf(c->wujiangList->NimblyCheckedValue()), Content::kGovernors[2]);
  // He is second in the centre's sorted records, behind the top general, both before and after the
  // rise. The record at that place must be the new one with title 4.
  EXPECT_EQ(NameOf(c->wuJiangTeamInfo->WujiangTeamInfos[1]), Content::kGovernors[2]);
  EXPECT_EQ(c->wuJiangTeamInfo->WujiangTeamInfos[1]->wuJiangTeamAttribute->titleSid, 4);
  // The popup closes on its shadow.
  c->Invoke(nullptr, "OnshadowSuccessNimblyClick");
  EXPECT_FALSE(On(c->levelUpSuccess));
}

TEST_F(ConquestTitleLevelUp, NoFightGainWithoutARiseAndARefusalShowsNothing) {
  ASSERT_TRUE(OpenCentre());
  ShowFaction(4);
  Centre* c = C();
  const size_t bonuses = Sent("reqZlzyAttribute");
  c->Invoke(nullptr, "OnlevelUpNimblyClick");
  ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzyAttribute") == bonuses + 1 && Settled(); }));
  // The popup does not depend on the fight gain: without a rise in fight it still opens, and only
  // the number stays hidden.
  EXPECT_TRUE(On(c->levelUpSuccess));
  EXPECT_FALSE(On(c->fightAddObj));
  c->Invoke(nullptr, "OnshadowSuccessNimblyClick");

  // Refused: no popup, no refresh, no toast; the detail stays.
  campaign->EditGovernors([](Content::Campaign::Governors& g) { g[2]->currentJiangLing = 50; });
  // The window compares the tokens on its own record before it sends anything, so the shown record
  // is raised along with the server's. Otherwise the press would end at the token check and never
  // reach the refusal.
  c->currentWujiangTeamInfo->currentJiangLing = 50;
  campaign->SetTitleRefused(true);
  const size_t summaries = Sent("reqZlzySummaryInfo");
  const std::string title = CL(Centre::kWujiangTitle);
  ClearToast();
  c->Invoke(nullptr, "OnlevelUpNimblyClick");
  // The second request shows that the press got past the token check and that the server did the
  // refusing.
  ASSERT_TRUE(StepUntil([&] { return Sent("reqWuJiangUpTitle") == 2u && Settled(); }));
  // A few more frames let a late popup or toast appear before their absence is checked.
  Step(10);
  EXPECT_FALSE(On(c->levelUpSuccess));
  EXPECT_EQ(Sent("reqZlzySummaryInfo"), summaries);
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(CL(Centre::kWujiangTitle), title);
}

TEST_F(ConquestTitleLevelUp, ShortTokensRefuseAndAReplyWithoutTheRecordStillFetchesTheSummary) {
  ASSERT_TRUE(OpenCentre());
  Centre* c = C();
  ClearToast();
  c->Invoke(nullptr, "OnlevelUpNimblyClick");  // the first general of faction 0: 5 of 10
  EXPECT_EQ(NextToast(), Key("conquerNotEnoughJiangling"));
  // With 5 of 10 tokens the press ends in the toast, before any request is made.
  EXPECT_EQ(Sent("reqWuJiangUpTitle"), 0u);

  ShowFaction(4);
  // The reply reports success but carries no general. There is nothing to fill a popup or a new
  // title with, so only the refresh may follow.
  game.Replace("reqWuJiangUpTitle", [](const sample::GameServer::Command&) {
    NimblyRespWujiangUpTitle r;
    r.success = true;
    return sample::GameServer::Answer::Ok(r);
  });
  const size_t summaries = Sent("reqZlzySummaryInfo");
  const std::string title = CL(Centre::kWujiangTitle);
  c->Invoke(nullptr, "OnlevelUpNimblyClick");
  ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") == summaries + 1 && Settled(); }));
  EXPECT_FALSE(On(c->levelUpSuccess));
  EXPECT_EQ(CL(Centre::kWujiangTitle), title);
  // The title stays 3 because the shown record is replaced only by one that comes with the reply.
  EXPECT_EQ(c->currentWujiangTeamInfo->wuJiangTeamAttribute->titleSid, 3);
}

TEST_F(ConquestTitleLevelUp, TheTokenSourcesOpenTheItemSourceWindowForTheShownGeneral) {
  ASSERT_TRUE(OpenCentre());
  ShowFaction(4);
  C()->Invoke(nullptr, "OnGetJianglingBtnNimblyClick");
  ASSERT_TRUE(WaitFor("ui_win_dropguide"));
  const plat::ValueArray& pars = SubWindow::opened["ui_win_dropguide"];
  // The size is checked before the entries are read. It also catches a window opened without
  // parameters, for which the map would give an empty array.
  ASSERT_EQ(pars.size(), 3u);
  // The item asked for is the token of the shown general: a fixed prefix followed by his name.
  EXPECT_EQ(pars[0].AsText(), std::string("jiangling_") + Content::kGovernors[2]);
  EXPECT_EQ(pars[1].AsInt32(), 0);
}

// ---------------------------------------------------------------------------------------------
// The team-bonus panel

using ConquestTeamBonuses = GovernorTest;

// The arguments come in pairs of flat value and percentage, except for teamHp and teamHit, which
// get only a flat value. atkShu and defBao are the same in each record built here, so they never
// differ between two of them.
NimblyZlzyAttribute Bonus(int32_t phy, int32_t phyPct, int32_t mog, int32_t mogPct, int32_t hp, int32_t hit) {
  NimblyZlzyAttribute a;
  a.teamPhyAtk = phy;
  a.teamPhyAtkPercent = phyPct;
  a.teamMogAtk = mog;
  a.teamMogAtkPercent = mogPct;
  a.teamHp = hp;
  a.teamHit = hit;
  a.atkShu = 7;
  a.defBao = 2;
  return a;
}

TEST_F(ConquestTeamBonuses, PlainCountingAndArrowTextsOfThePanel) {
  // o is the record before and r the one after. Between them teamPhyAtk changes only its
  // percentage, teamMogAtk rises in value and falls in percentage, teamHp stays the same and
  // teamHit goes from 0 to 100.
  const NimblyZlzyAttribute o = Bonus(40, 0, 10, 6, 300, 0);
  const NimblyZlzyAttribute r = Bonus(40, 5, 20, 3, 300, 100);
  // t is the share of the way from old to new. teamMogAtk goes from 10 to 20, so a quarter of the
  // way gives 12.5, and teamHit at 0.333 gives 33.3. The percentage is not counted: its line shows
  // the new value from the start.
  struct Case {
    std::string field;
    float t;
    std::string text;
  } const counting[] = {
      {"teamPhyAtk", 0.5f, "40\n+5%"},   // the flat value unchanged, one line of the new percentage
      {"teamMogAtk", 0.25f, "12.5\n+3%"},
      {"teamHp", 0.5f, "300"},           // nothing changed, no percentage
      {"teamHit", 0.333f, "33.3"},
      {"atkShu", 0.5f, "7%"},
      {"defBao", 1.0f, "2"},
  };
  for (const Case& k : counting) EXPECT_EQ(conquest::NimblyTeamCountText(o, r, k.field, k.t, "{0}%"), k.text) << k.field;
  // The plain form is the text the count ends on. A percentage of zero gets no line of its own, as
  // teamHp shows, and atkShu is itself written as a percentage while defBao is a bare number.
  struct Plain {
    std::string field, text;
  } const plain[] = {{"teamPhyAtk", "40\n+5%"}, {"teamMogAtk", "20\n+3%"}, {"teamHp", "300"}, {"atkShu", "7%"}, {"defBao", "2"}};
  for (const Plain& k : plain) EXPECT_EQ(conquest::NimblyTeamPlainText(r, k.field, "{0}%"), k.text) << k.field;
  // A change of the flat value decides the arrow, and the percentage counts when the flat values
  // are equal. teamMogAtk, with 10 to 20 and 6% to 3%, therefore points up. From -5 to -9 points
  // down, since the sign matters and not the size.
  struct Arrow {
    NimblyZlzyAttribute from, to;
    std::string field, sprite;
  } const arrows[] = {
      {o, r, "teamPhyAtk", conquest::kArrowUp},                          // the percentage alone rose
      {o, r, "teamMogAtk", conquest::kArrowUp},                          // flat up, percentage down
      {r, o, "teamPhyAtk", conquest::kArrowDown},
      {o, r, "teamHp", ""},
      {Bonus(-5, 0, 0, 0, 0, 0), Bonus(-9, 0, 0, 0, 0, 0), "teamPhyAtk", conquest::kArrowDown},
  };
  for (const Arrow& k : arrows) EXPECT_EQ(conquest::NimblyPairArrow(k.from, k.to, k.field), k.sprite) << k.field;
}

TEST_F(ConquestTeamBonuses, TheFirstFetchIsPlainThenTheNextCountsWithArrows) {
  // The server hands these records out one after the other. The opening fetch takes the first, and
  // the direct call further down gets the second.
  campaign->SetAttributes({Bonus(40, 0, 10, 6, 300, 0), Bonus(40, 5, 20, 3, 300, 100)});
  ASSERT_TRUE(OpenCentre());
  Centre* c = C();
  EXPECT_EQ(CL(Centre::kTeamFirst + kPhy), "40");
  EXPECT_EQ(CL(Centre::kTeamFirst + kMog), "10\n+6%");
  EXPECT_EQ(CL(Centre::kTeamFirst + kHit), "0");
  EXPECT_EQ(CL(Centre::kTeamFirst + kAtkShu), "7%");
  EXPECT_EQ(CL(Centre::kTeamFirst + kDefBao), "2");
  // On the first fetch there is no earlier record to compare with, so no arrow may show and the
  // values appear without counting.
  for (size_t i = 1; i <= 3; ++i) EXPECT_FALSE(c->sprites[i]->sceneObject()->activeSelf()) << i;

  c->NimblyBindTeamAtrribute();
  // While counting: teamHit between its values; teamPhyAtk keeps its flat value with one line.
  ASSERT_TRUE(StepUntil([&] { return CL(Centre::kTeamFirst + kHit) != "0" && CL(Centre::kTeamFirst + kHit) != "100"; }));
  // The flat value is 40 in both records, so even in the middle of the count this text is already
  // the final one.
  EXPECT_EQ(CL(Centre::kTeamFirst + kPhy), "40\n+5%");
  EXPECT_EQ(CL(Centre::kTeamFirst + kHp), "300");
  // Only the percentage line is looked for, because the flat value above it depends on the frame
  // in which the label is read.
  EXPECT_NE(CL(Centre::kTeamFirst + kMog).find("\n+3%"), std::string::npos);
  EXPECT_EQ(c->sprites[1]->spriteName(), conquest::kArrowUp);
  EXPECT_TRUE(c->sprites[1]->sceneObject()->activeSelf());
  EXPECT_EQ(c->sprites[2]->spriteName(), conquest::kArrowUp);
  // The third arrow belongs to teamHp, which is 300 in both records, so it stays hidden while the
  // first two point up.
  EXPECT_FALSE(c->sprites[3]->sceneObject()->activeSelf());
  // Then the plain form of the new record.
  ASSERT_TRUE(StepUntil([&] { return CL(Centre::kTeamFirst + kHit) == "100"; }));
  EXPECT_EQ(CL(Centre::kTeamFirst + kMog), "20\n+3%");
  // The window now keeps the new record, which the next fetch will count from.
  EXPECT_EQ(c->zlzyAttribute->teamHit, 100);
}

TEST_F(ConquestTeamBonuses, ClosingWhileCountingStopsTheCountUntouched) {
  // The distant target leaves many values between the two ends, so the closing can be caught in
  // the middle of the count.
  campaign->SetAttributes({Bonus(40, 0, 10, 6, 300, 0), Bonus(40, 5, 20, 3, 300, 100000)});
  ASSERT_TRUE(OpenCentre());
  C()->NimblyBindTeamAtrribute();
  ASSERT_TRUE(StepUntil([&] { return CL(Centre::kTeamFirst + kHit) != "0" && CL(Centre::kTeamFirst + kHit) != "100000"; }));
  // The label is held by a live reference because closing may destroy the window together with its
  // labels.
  plat::LiveRef<plat::ui::Label> hit(C()->labels[Centre::kTeamFirst + kHit].get());
  C()->Invoke(C()->sceneObject(), "OnCloseBtnNimblyClick");
  ASSERT_TRUE(WaitFor(Map::kWindowName));
  // These frames give a count that had not been stopped the time to go on. If the label is gone by
  // then, getting through them without touching it is the whole check.
  Step(120);
  if (plat::ui::Label* l = hit.get()) {
    EXPECT_NE(l->text(), "100000") << "a disabled window's labels are not set to the end";
  }
}

TEST_F(ConquestTeamBonuses, TwoTogglesReturnTheDetailAndItsArrow) {
  ASSERT_TRUE(OpenCentre());
  Centre* c = C();
  plat::SceneObject* detail = c->attributeDetail.get();
  plat::SceneObject* arrow = c->sprites[4]->sceneObject();
  // The case stops if the detail does not start in the upper position, because each toggle below
  // is judged from there.
  ASSERT_EQ(detail->localPosition(), Centre::kDetailUp);
  c->Invoke(nullptr, "OnwujiangTeamDetailNimblyClick");
  EXPECT_EQ(detail->localPosition(), Centre::kDetailDown);
  EXPECT_NEAR(arrow->localEulerAngles().z, 90, 0.01);
  c->Invoke(nullptr, "OnwujiangTeamDetailNimblyClick");
  EXPECT_EQ(detail->localPosition(), Centre::kDetailUp);
  const float z = arrow->localEulerAngles().z;
  // A turn of -90 and one of 270 degrees are the same, and the angle may be read back in either
  // form.
  EXPECT_TRUE(std::abs(z + 90) < 0.01 || std::abs(z - 270) < 0.01) << z;
}

}  // namespace
