// The book techniques: the table look-ups and the item display of "book_" ids over the packed
// sample table, the research reply's merges, the shared break-up list of a copy; and the panel
// "ui_win_BookTech" inside the detail window against the sample server: the opening selection and
// the activation offer, the activation and its refusals, the detail's value texts, the top level,
// the count controls, the currency choices and bad records.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BookTechFixture.h"
#include "generals/equipment/NimblyUseMaterialSlots.h"
#include "platform/proto/Record.h"
#include "records/BossForgeWiseRequests.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"

namespace {

// Two empty subclasses give the cases separate suite names over one fixture. The record tests need
// at most the detail window. The panel tests go through OpenBook, except the level gate one, which
// stays at the window because OpenBook lowers the gate to 30 and requires the panel to open.
class BookTechRecords : public equipment_test::BookTechTest {};
class BookTechPanel : public equipment_test::BookTechTest {};

// ---- records and table ----

TEST_F(BookTechRecords, TheTableLookUpsAndTheBookItemDisplayShareTheRowOfTheType) {
  OpenWindow();
  // A fatal assertion inside a helper leaves the helper and not the test, so the test asks for the
  // failure itself before it touches the window.
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* type;
    const char* name;
    const char* format;
    int32_t frame;
    const char* smallIcon;
  };
  const Case cases[] = {
      {"yj", "Book of Changes", "", 5, "icon_book_yj_s"},
      {"szbf", "Art of War", "%", 4, "icon_book_szbf_s"},
      {"mdxs", "Mozi's Defence", "", 2, "icon_book_mdxs_s"},
      // No row: empty texts and the plain frame.
      {"nosuch", "", "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The id is built from the type without asking the table: "nosuch" still becomes
    // "book_nosuch", while the look-ups that need a row give empty texts and frame 0.
    const std::string id = NimblyBookTechTbl::GetBookName(c.type);
    EXPECT_EQ(id, std::string("book_") + c.type);
    EXPECT_EQ(NimblyBookTechTbl::GetTechName(c.type), c.name);
    EXPECT_EQ(NimblyBookTechTbl::GetFormat(c.type), c.format);
    EXPECT_EQ(NimblyBookTechTbl::GetFrame(c.type), c.frame);
    EXPECT_EQ(NimblyDropHelper::NimblyDropTitle(id), c.name);
    // Two paths are compared with each other here, so this holds the item display to the table's
    // description without fixing its wording.
    EXPECT_EQ(NimblyDropHelper::NimblyDropDescription(id), NimblyBookTechTbl::GetDropDesc(c.type));
    EXPECT_EQ(NimblyBookTechTbl::DropIcon(c.type).second, c.smallIcon);
  }
  // The item display binds the book's small icon through the start-up slot.
  auto* sprite = plat::SceneObject::Create("bookIcon")->AddComponent<plat::ui::Sprite>();
  NimblyAtlasHelper::NimblyBindDropSprite(sprite, "book_yj", false);
  // The name is awaited over frames and not expected on return from the bind call. The atlas is
  // looked at once the name is there.
  ASSERT_TRUE(StepUntil([&] { return sprite->spriteName() == "icon_book_yj_s"; }));
  EXPECT_NE(sprite->atlas(), nullptr);
}

TEST_F(BookTechRecords, AResearchReplyRefusedAtOnceStillMergesTheGeneralPlayerAndBag) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // The client holds 4 and the reply below carries a count of 1. The expected result is 1, so a
  // count in a reply replaces the one held and is not added to it, which would give 5.
  Hold("booktech_mat", 4);
  SetTechs();
  Reply<NimblyBookTechResearchTenResp>("BookTechResearchTen", [this](const sample::GameServer::Command&) {
    NimblyBookTechResearchTenResp r;
    auto result = std::make_shared<NimblyBookTechResearchResult>();
    result->status = NimblyBookTechResearchStatus::NoCount;
    r.results.push_back(result);
    // The reply gets a clone because the edit to 77 would otherwise land in the client's own
    // general at once, and the test would pass without any merge.
    r.wuJiang = plat::proto::Clone(*g);
    r.wuJiang->bookTechs[0]->exp = 77;
    r.playerInfo = plat::proto::Clone(Player());
    r.playerInfo->silver = 4321;
    auto mat = std::make_shared<NimblyPackageItemInfo>();
    mat->itemId = "booktech_mat";
    mat->count = 1;
    r.packageItems.push_back(mat);
    return r;
  });
  // The -1 defaults differ from the values expected below, so a field that was not filled in shows
  // up as a failure.
  struct Seen {
    int32_t exp = -1;
    int64_t silver = -1;
    int32_t mats = -1;
    int32_t firstStatus = -1;
  };
  std::optional<Seen> seen;
  server.holder->NimblyBookTechResearchTen(
      g->name, "szbf", 0, 3,
      [&](std::vector<std::shared_ptr<NimblyBookTechResearchResult>> results) {
        // The values are copied inside the callback because the order is what is tested: a caller
        // that redraws from here must already find the new experience, silver and bag. Reading
        // them after the wait would also pass if the merge came later.
        Seen s;
        s.exp = g->bookTechs[0]->exp;
        s.silver = Player().silver;
        s.mats = server.holder->NimblyGetPackageItemNum("booktech_mat");
        s.firstStatus = results.empty() ? -1 : results[0]->status;
        seen = s;
      },
      nullptr);
  ASSERT_TRUE(StepUntil([&] { return seen.has_value(); }));
  EXPECT_EQ(seen->firstStatus, 5);
  EXPECT_EQ(seen->exp, 77) << "the general's record is merged before the results are seen";
  EXPECT_EQ(seen->silver, 4321);
  EXPECT_EQ(seen->mats, 1);
}

TEST_F(BookTechRecords, ACopiedTechniqueSharesTheBreakUpListAndTheActivationRecordsRoundTrip) {
  auto a = Tech("szbf", true);
  auto b = Tech("qns", false);
  b->breakUpMats = {equipment_test::Need("booktech_stone", 2)};
  // CopyFrom copies the pointers in breakUpMats and not the needs behind them, so the later change
  // from 2 to 9 through b is seen through a. Code that wants an independent technique has to clone
  // it first, as the research checks do when they restore their saved record.
  a->CopyFrom(*b);
  EXPECT_EQ(a->techType, "qns");
  ASSERT_EQ(a->breakUpMats.size(), 1u);
  b->breakUpMats[0]->needCount = 9;
  EXPECT_EQ(a->breakUpMats[0]->needCount, 9) << "one list of needs for both";

  NimblyBookTechActivrResp r;
  r.status = 0;
  r.bookTech = b;
  r.bookItem = std::make_shared<NimblyPackageItemInfo>();
  r.bookItem->itemId = "book_qns";
  r.wuJiang = std::make_shared<NimblyWuJiang>();
  r.wuJiang->name = "w";
  // Encoding and decoding build new records, so the nested technique, item and general are checked
  // for presence before they are read. The need count comes back as 9 because r.bookTech is the
  // same b that was changed above.
  auto back = plat::proto::Decode<NimblyBookTechActivrResp>(plat::proto::Encode(r));
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->bookTech && back->bookItem && back->wuJiang);
  EXPECT_EQ(back->bookTech->breakUpMats.at(0)->needCount, 9);
  EXPECT_EQ(back->bookItem->itemId, "book_qns");
  EXPECT_EQ(back->wuJiang->name, "w");
}

// ---- opening and activation ----

TEST_F(BookTechPanel, OpensOnTheFirstActiveTechniqueAndDrawsItsDetail) {
  // The set-up runs before the push to the server and before the click on the book button, so the
  // panel already finds the three materials when it opens.
  OpenBook([this] { Hold("booktech_mat", 3); });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(book->currentBookType, "szbf");
  EXPECT_TRUE(alerts.empty());
  // Depths above the detail window's.
  EXPECT_EQ(book->panel->depth, w->depth + 19);
  // The depths rise from the main part through the list and the success panel to the float labels.
  // They are offsets from the window's own depth, so they hold wherever the window itself is
  // placed.
  EXPECT_EQ(book->bookList->sceneObject()->GetComponent<plat::ui::Panel>()->depth, w->depth + 20);
  EXPECT_EQ(book->successPanel->depth, w->depth + 21);
  EXPECT_EQ(book->floatPanelObj->GetComponent<plat::ui::Panel>()->depth, w->depth + 23);
  EXPECT_EQ(BookText("Main/detail/name"), "Art of War");
  EXPECT_EQ(BookText("Main/detail/desc"), "Normal attack damage +12.5%");
  EXPECT_EQ(BookText("Main/detail/from/value"), "12.5%");
  // With the "%" format the stored fraction is multiplied by 100 and a zero decimal is dropped:
  // 0.125 gives "12.5%" but 0.13 gives "13%", not "13.0%".
  EXPECT_EQ(BookText("Main/detail/to/value"), "13%");
  EXPECT_EQ(BookText("Main/detail/from/level"), "5");
  EXPECT_EQ(BookText("Main/detail/to/level"), "6");
  EXPECT_EQ(BookText("Main/detail/expText"), "20/100");
  EXPECT_FLOAT_EQ(Bar(), 0.2f);
  EXPECT_EQ(BookText("Main/levelUpObj/silverPrice"), "X1000");
  EXPECT_EQ(BookText("Main/levelUpObj/goldPrice"), "X20");
  // This number is the material held, 3, and not the count asked for. The count field starts at 1
  // when there is material and at 0 when there is none.
  EXPECT_EQ(BookText("Main/levelUpObj/researchTimes"), "3");
  EXPECT_EQ(Count(), "1") << "one research until the player asks for more";
  EXPECT_EQ(BookText("Main/levelUpObj/researchType"), "bookTech_silver");
  EXPECT_TRUE(BookShown("Main/levelUpObj"));
  EXPECT_FALSE(BookShown("Main/breakUpObj"));
  EXPECT_FALSE(BookShown("Main/detail/maxLevelTip"));
  // Rows: locks on the inactive ones, the active ones white.
  ASSERT_NE(Row("qns"), nullptr);
  EXPECT_TRUE(Row("qns")->lockObj->activeSelf());
  EXPECT_FALSE(Row("szbf")->lockObj->activeSelf());
  EXPECT_EQ(Row("qns")->icon->color.r, NimblyBookTechItem::kGrey);
  EXPECT_EQ(Row("szbf")->icon->color.r, 1.0f);
  EXPECT_TRUE(Row("szbf")->NimblyChecked());

  // The blocked technique shows its break-through part with one material slot.
  ClickRow("bsessj");
  EXPECT_FALSE(BookShown("Main/levelUpObj"));
  EXPECT_TRUE(BookShown("Main/breakUpObj"));
  // The number of slots shown follows the technique's list of needs: one need fills mat0 and
  // leaves the other three hidden.
  EXPECT_TRUE(BookShown("Main/breakUpObj/mat0"));
  for (const char* hidden : {"Main/breakUpObj/mat1", "Main/breakUpObj/mat2", "Main/breakUpObj/mat3"})
    EXPECT_FALSE(BookShown(hidden)) << hidden;
  // The held number has its own colour code, e52c2c while it is below the need. The item source
  // test sees 86c23d for the same slot once two stones are held.
  EXPECT_EQ(BookText("Main/breakUpObj/mat0/num"), "[e52c2c]0[e2c9b7]/2[-]");
}

TEST_F(BookTechPanel, TheBonusTextsFollowTheFormat) {
  struct Case {
    const char* type;
    double addVal, nextAddVal;
    const char* desc;
    const char* from;
    const char* to;
  };
  // 0.07 times 100 is slightly more than 7 in floating point, so "7%" also shows that the product
  // is rounded before printing. 2.5, 3.5 and 12.25 are exact in binary and therefore real ties:
  // 2.5 goes to 2, 3.5 to 4, and 12.25 to 12.2 in the description.
  const Case cases[] = {
      {"szbf", 0.125, 0.07, "Normal attack damage +12.5%", "12.5%", "7%"},
      // Another format: the description to one decimal, the values rounded with halves to even.
      {"mdxs", 2.5, 3.5, "Physical defence +2.5", "2", "4"},
      {"yj", 12.25, 13, "Magic defence +12.2", "12", "13"},
  };
  OpenBook([this] {
    // A click on an inactive row leads to the activation offer or its float text, so these two are
    // made active to have plain selections below.
    for (const char* type : {"mdxs", "yj"}) GTech(type)->isActive = true;
  });
  ASSERT_FALSE(HasFatalFailure());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GTech(c.type)->addVal = c.addVal;
    GTech(c.type)->nextAddVal = c.nextAddVal;
    // The record is changed behind the panel's back and the click has to redraw from it. For
    // "szbf" this is a click on the row already chosen, so choosing the same row again must not be
    // skipped.
    ClickRow(c.type);
    EXPECT_EQ(BookText("Main/detail/desc"), c.desc);
    EXPECT_EQ(BookText("Main/detail/from/value"), c.from);
    EXPECT_EQ(BookText("Main/detail/to/value"), c.to);
  }
}

TEST_F(BookTechPanel, WithNoActiveTechniqueItOpensOnTheFirstWithoutTheOfferAndOffersItWhenChosenAgain) {
  OpenBook([this] {
    for (auto& t : g->bookTechs) t->isActive = false;
    Hold("book_szbf", 2);
  });
  ASSERT_FALSE(HasFatalFailure());
  // With nothing active the first technique is taken. The same row brings the offer when the
  // player clicks it below, so opening and clicking must stay distinguishable in the selection
  // code.
  EXPECT_EQ(book->currentBookType, "szbf");
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(Toast(), "");
  EXPECT_TRUE(Row("szbf")->hintObj->activeSelf()) << "its book is in the bag";
  EXPECT_FALSE(Row("qns")->hintObj->activeSelf());
  ClickRow("szbf");
  ASSERT_EQ(alerts.size(), 1u);
  // The two places in the text take the technique's name and the number of its books in the bag,
  // here 2.
  EXPECT_EQ(alerts[0], "tip/isactivebookTech Art of War 2");
  // Without the book: the float text with the name, and no alert.
  ClickRow("qns");
  EXPECT_EQ(alerts.size(), 1u);
  EXPECT_EQ(Toast(), "booktech_activestatus_2 Book of Qingnang");
  EXPECT_EQ(server.Sent("BookTechActive"), 0u);
}

TEST_F(BookTechPanel, ActivationUsesTheBookAndRedrawsTheRow) {
  OpenBook([this] { Hold("book_qns", 1); });
  ASSERT_FALSE(HasFatalFailure());
  ClickRow("qns");
  ASSERT_EQ(alerts.size(), 1u);
  ASSERT_TRUE(alertSure);
  // The fixture's alert keeps the sure action instead of showing a dialog, so calling it stands
  // for the player's consent. Until then nothing is sent.
  alertSure();
  ASSERT_TRUE(Answered("BookTechActive"));
  auto req = OnlyRequest<NimblyBookTechActiveReq>("BookTechActive");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->techType, "qns");
  EXPECT_EQ(req->wuJiangName, g->name);
  EXPECT_TRUE(GTech("qns")->isActive);
  EXPECT_EQ(server.holder->NimblyGetPackageItemNum("book_qns"), 0);
  EXPECT_FALSE(Row("qns")->lockObj->activeSelf());
  EXPECT_FALSE(Row("qns")->hintObj->activeSelf());
  EXPECT_EQ(Toast(), "booktech_activestatus_0");
  EXPECT_EQ(book->currentBookType, "qns");
}

TEST_F(BookTechPanel, ARefusedActivationChangesNoCacheAndShowsItsStatus) {
  OpenBook([this] { Hold("book_qns", 1); });
  ASSERT_FALSE(HasFatalFailure());
  for (int32_t status : {1, 2, 3}) {
    SCOPED_TRACE(status);
    items.ForceStatus("BookTechActive", status);
    // The action of the previous pass is dropped, so the check below proves that this click made a
    // new offer.
    alertSure = nullptr;
    ClickRow("qns");
    ASSERT_TRUE(alertSure);
    alertSure();
    // The second argument is the number of answers so far. It equals the status only because the
    // statuses run 1, 2, 3 with one request a pass, so another list of statuses would need its own
    // counter.
    ASSERT_TRUE(Answered("BookTechActive", static_cast<size_t>(status)));
    // The refusal that names the technique gets its name, as the offer's text does.
    EXPECT_EQ(Toast(), status == 2 ? "booktech_activestatus_2 Book of Qingnang" : "booktech_activestatus_" + std::to_string(status));
    EXPECT_FALSE(GTech("qns")->isActive);
    // The book must survive the refusal, also because the next pass needs it in the bag to get the
    // offer again.
    EXPECT_EQ(server.holder->NimblyGetPackageItemNum("book_qns"), 1);
    EXPECT_TRUE(Row("qns")->lockObj->activeSelf());
  }
}

// ---- the detail's states ----

TEST_F(BookTechPanel, AtTheTopTheMaxLevelTipReplacesTheLevelParts) {
  OpenBook([this] { GTech("szbf")->level = 10; });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(BookShown("Main/detail/maxLevelTip"));
  EXPECT_FALSE(BookShown("Main/detail/from"));
  EXPECT_FALSE(BookShown("Main/detail/to"));
  // The record still holds 20 of 100 experience, but at level 10 of 10 the text is empty and the
  // bar is full instead of at 0.2.
  EXPECT_EQ(BookText("Main/detail/expText"), "");
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

TEST_F(BookTechPanel, BadRecordsShowEmptyTextsAndAnEmptyBar) {
  OpenBook([this] {
    auto t = GTech("szbf");
    // Once the type is overwritten GTech("szbf") no longer finds this record, which is why the
    // pointer is fetched once and used for both changes.
    t->techType = "nosuch";
    t->needExp = 0;
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(book->currentBookType, "nosuch");
  EXPECT_EQ(BookText("Main/detail/name"), "");
  EXPECT_EQ(BookText("Main/detail/desc"), "");
  EXPECT_EQ(BookText("Main/detail/expText"), "20/0");
  // A need of 0 would make the fill 20 divided by 0. The bar has to stay at 0, while the text
  // prints the numbers as they are.
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  EXPECT_EQ(book->frame->spriteName(), NimblyStarHelper::ItemFrameName(0));
}

// ---- controls ----

TEST_F(BookTechPanel, TheCountFollowsTheMaterialHeldAndTheField) {
  OpenBook();
  ASSERT_FALSE(HasFatalFailure());
  // No material: 0, and the add button keeps it there.
  EXPECT_EQ(Count(), "0");
  BookClick("Main/levelUpObj/AddBtn");
  EXPECT_EQ(Count(), "0");
  // The material arrives while the panel is open, and the add button must see it on its next
  // click: the three clicks go 1, 2, 2. The reduce button then goes 1, 0, 0.
  Hold("booktech_mat", 2);
  BookClick("Main/levelUpObj/AddBtn");
  BookClick("Main/levelUpObj/AddBtn");
  BookClick("Main/levelUpObj/AddBtn");
  EXPECT_EQ(Count(), "2") << "no more than the material held";
  BookClick("Main/levelUpObj/ReduceBtn");
  BookClick("Main/levelUpObj/ReduceBtn");
  BookClick("Main/levelUpObj/ReduceBtn");
  EXPECT_EQ(Count(), "0");
  struct Case {
    const char* typed;
    int32_t count;
  };
  // Typed numbers are not held to the material as the buttons are: 7 stays 7 with two held. Text
  // that is no number becomes 0, and the field is rewritten to show it.
  for (const Case& c : {Case{"7", 7}, Case{"abc", 0}, Case{"", 0}, Case{"12", 12}}) {
    SetCount(c.typed);
    EXPECT_EQ(book->CurBookReseachCount, c.count) << c.typed;
    EXPECT_EQ(Count(), std::to_string(c.count)) << c.typed;
  }
}

TEST_F(BookTechPanel, TheCurrencyChoiceMarksOneAndResetsToSilverOnOpening) {
  OpenBook([this] { Hold("booktech_mat", 1); });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(BookShown("Main/levelUpObj/silver/select"));
  EXPECT_FALSE(BookShown("Main/levelUpObj/gold/select"));
  BookClick("Main/levelUpObj/gold");
  EXPECT_EQ(book->curBookReseachType, 1);
  EXPECT_FALSE(BookShown("Main/levelUpObj/silver/select"));
  EXPECT_TRUE(BookShown("Main/levelUpObj/gold/select"));
  EXPECT_EQ(BookText("Main/levelUpObj/researchType"), "bookTech_gold");
  BookClick("Main/CloseBtn");
  EXPECT_FALSE(w->bookTechObj->activeSelf());
  Click("btnWindow/BookBtn");
  ASSERT_TRUE(StepUntil([&] { return w->bookTechObj->activeInHierarchy(); }));
  // Closing hides the panel and keeps the object, so the same book pointer is used again and the
  // choice of gold would survive if opening did not set it back to 0, silver.
  EXPECT_EQ(book->curBookReseachType, 0);
  EXPECT_TRUE(BookShown("Main/levelUpObj/silver/select"));
  EXPECT_EQ(BookText("Main/levelUpObj/researchType"), "bookTech_silver");
}

TEST_F(BookTechPanel, TheBookButtonKeepsItsLevelGate) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // The fixture's texts give "BookUnlock" without a place for a number. This one adds it, so the
  // required level can be seen in the message.
  SysDelegate::getLocalStr = [](const std::string& key) { return key == "BookUnlock" ? key + " {0}" : key; };
  // One above the player's level of 40, so the gate is tested right at its edge.
  Sys().unlockBookTechLevel = 41;
  Click("btnWindow/BookBtn");
  Step(4);
  EXPECT_EQ(Toast(), "BookUnlock 41");
  EXPECT_FALSE(w->bookTechObj);
}

}  // namespace
