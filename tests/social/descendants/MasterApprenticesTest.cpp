// The masters-and-apprentices window opened over the real descendant window, against the sample
// family's two masters (their mentor records attached to the main sync's generals): the choice of
// master by strength, name and country tab, the apprentice tabs and the bonus text, graduation and
// the row buttons, the slot purchase by the purchase rows, and the model camera around a window
// opened above. The mentor record's own look-ups and the row button's texts are tested alone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DescendantsFixture.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "generals/WuJiangFight.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "records/DescendantKeys.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "social/descendants/MasterApprenticesNimblyUIManager.h"

namespace {

using descendants_test::DescendantsTest;
using descendants_test::PathOf;
using sample::DescendantContent;
using M = MasterApprenticesNimblyUIManager;

std::string Text(plat::ui::Label* l) { return l ? l->text() : std::string("<none>"); }
std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return Text(l.get()); }

std::shared_ptr<Descendant> Child(const std::string& id, bool leftMaster = false) {
  auto d = std::make_shared<Descendant>();
  d->id = id;
  d->isLeaveMaster = leftMaster;
  return d;
}

// ---- the mentor record and the row button, without a window ----

TEST(MentorRecord, ExistDescendantLooksInBothListsAndAStoredApprenticeGoesToItsOwnList) {
  Mentor m;
  m.apprenticesIn = {Child("in-1"), nullptr, Child("in-2")};
  m.apprenticesOut = {Child("out-1", true)};
  struct Case {
    const char* id;
    bool held;
  } cases[] = {{"in-1", true}, {"in-2", true}, {"out-1", true}, {"other", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(descendant::ExistDescendant(m, c.id), c.held) << c.id;

  // a graduated apprentice is appended to the former ones; the current list is left as it was
  auto graduated = Child("in-1", true);
  graduated->name = "graduated";
  m.UpdateDescendant(graduated);
  ASSERT_EQ(m.apprenticesOut.size(), 2u);
  EXPECT_EQ(m.apprenticesOut.back(), graduated);
  ASSERT_EQ(m.apprenticesIn.size(), 3u);
  EXPECT_EQ(m.apprenticesIn[0]->id, "in-1");
  // an entry with the same id takes the fields in place
  const auto held = m.apprenticesIn[2];
  auto update = Child("in-2");
  update->name = "renamed";
  m.UpdateDescendant(update);
  EXPECT_EQ(m.apprenticesIn[2], held);
  EXPECT_EQ(held->name, "renamed");
}

TEST(MentorRecord, TheRowButtonTellsTheApprenticesState) {
  auto stage = [](int32_t cur, int32_t max) {
    auto s = std::make_shared<StageInfo>();
    s->stage = 2;
    s->curValue = cur;
    s->maxValue = max;
    return s;
  };
  auto married = [&](bool left) {
    auto d = Child("m", left);
    d->stageInfo = stage(0, 0);
    d->stageInfo->stage = 4;
    d->partner = std::make_shared<Partner>();
    d->partner->id = "p";
    return d;
  };
  auto training = [&](int32_t cur, int32_t max, bool left = false) {
    auto d = Child("t", left);
    d->stageInfo = stage(cur, max);
    return d;
  };
  struct Case {
    const char* what;
    std::shared_ptr<Descendant> d;
    std::string text;
  } cases[] = {
      {"married, graduated", married(true), "WujiangMentorApprenticeStatus3"},
      {"married, still apprenticed", married(false), "WujiangMentorApprenticeStatus2"},
      {"training", training(3, 10), "WujiangMentorApprenticeStatus0"},
      {"trained up", training(10, 10), "WujiangMentorApprenticeStatus1"},
      {"progress above the maximum", training(11, 10), ""},
      {"no stage record", Child("s"), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NimblyApprenticesItem::SetStatusValue(*c.d), c.text.empty() ? c.text : SysDelegate::Localised(c.text))
        << c.what;
}

// ---- the window ----

class MasterApprentices : public DescendantsTest {
 protected:
  void SetUp() override {
    DescendantsTest::SetUp();
    adjust = [](NimblyMainPBRespExt& r) { DescendantContent::AddMentors(r); };
  }
  // The descendant window, then this window over it: by the descendant window's button, or opened
  // with the general's name.
  M* OpenMasters(std::optional<std::string> name = std::nullopt) {
    W* d = Open();
    if (!d) return nullptr;
    if (name) {
      Ctrl()->ShowWindowWithOthersHide(nullptr, M::kWindowName, plat::ValueArray{plat::Value(*name)}, true, nullptr);
    } else {
      Tap("MasterApprenticesBtn");
    }
    M* m = nullptr;
    const bool shown = Wall([&] {
      m = Masters();
      return Current() == M::kWindowName && Settled() && m && m->currentWuJ && m->obj.get();
    });
    EXPECT_TRUE(shown) << Current();
    CatchAlerts();
    return shown ? m : nullptr;
  }
  M* Masters() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<M>() : nullptr;
  }
  void CatchAlerts() {
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string& cancel,
                                        SysDelegate::Action, const std::string& sure, SysDelegate::Action onSure, bool,
                                        bool, bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c + "/" + cancel + "/" + sure);
      alertSure = onSure;
    };
  }
  // A real click at the object's place on screen (rows share their names, so not by path).
  void ClickObject(plat::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Step(4);
    const std::string path = PathOf(o);  // the click may close the object's window
    const auto at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at.has_value()) << path;
    ASSERT_EQ(ui->ClickAt(*at), o) << path;
    Step(2);
  }
  template <class Row, class List, class V>
  Row* RowFor(List* list, const V& v) {
    plat::SceneObject* o = list ? list->NimblyFindObjOfVal(v) : nullptr;
    return o ? o->GetComponent<Row>() : nullptr;
  }
  NimblyApprenticesItem* ApprenticeRow(M* m, const std::string& id) {
    if (!m->apprenticesList.get()) return nullptr;
    for (plat::SceneObject* o : m->apprenticesList->NimblyItems())
      if (auto* row = o ? o->GetComponent<NimblyApprenticesItem>() : nullptr; row && row->NimblyValue() && row->NimblyValue()->id == id)
        return row;
    return nullptr;
  }
  std::vector<std::string> ShownApprentices(M* m) {
    std::vector<std::string> ids;
    if (m->apprenticesList.get() && m->apprenticesList->NimblyData())
      for (const auto& d : *m->apprenticesList->NimblyData()) ids.push_back(d->id);
    return ids;
  }
  std::vector<std::string> ShownMasters(M* m) {
    std::vector<std::string> names;
    if (m->masterList.get() && m->masterList->NimblyData())
      for (const auto& g : *m->masterList->NimblyData()) names.push_back(g->name);
    return names;
  }
  std::shared_ptr<WuJiangBase> General(const char* name) { return Holder()->NimblyGetWuJiang(name); }

  std::vector<std::string> alerts;
  SysDelegate::Action alertSure;
};

TEST_F(MasterApprentices, OpensOnTheStrongestMasterOrOnTheNamedOneWithItsModelAndCamera) {
  M* m = OpenMasters();
  ASSERT_NE(m, nullptr);
  // the two masters, strongest first, and the strongest chosen on the all-countries tab
  ASSERT_EQ(m->allWujiang.size(), 2u);
  EXPECT_GE(generals::Fight(*m->allWujiang[0]), generals::Fight(*m->allWujiang[1]));
  EXPECT_EQ(m->currentWuJ, m->allWujiang[0]);
  EXPECT_EQ(m->currentWuJ, General(m->currentWuJ->name.c_str())) << "the cached summary itself";
  EXPECT_EQ(ShownMasters(m).size(), 2u);
  EXPECT_EQ(m->backdrop->layer(), LayerManager::After3DUILayer);
  // the model and its camera
  plat::SceneObject* cam = m->cfwCam.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->name(), M::kCameraName);
  auto* c = cam->GetComponent<plat::Camera>();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->fieldOfView, 30);
  EXPECT_FLOAT_EQ(c->depth, 2);
  EXPECT_FALSE(c->orthographic);
  EXPECT_FLOAT_EQ(cam->localPosition().x, -1.25f);
  auto* capsule = m->obj->GetComponent<plat::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->height, 2);
  EXPECT_FLOAT_EQ(capsule->center.y, 0.9f);

  // opened again with a name: that general
  const std::string other = m->allWujiang[1]->name;
  // the close button (the window it closes is gone before the click is counted, so only the
  // return is checked)
  Step(4);
  ui->Click(std::string("root/") + M::kWindowName + "/content/CloseBtn");
  ASSERT_TRUE(Wall([&] { return Current() == W::kWindowName && Settled(); })) << Current();
  Ctrl()->ShowWindowWithOthersHide(nullptr, M::kWindowName, plat::ValueArray{plat::Value(other)}, true, nullptr);
  ASSERT_TRUE(Wall([&] {
    M* again = Masters();
    return Current() == M::kWindowName && Settled() && again && again->currentWuJ && again->obj.get();
  }));
  EXPECT_EQ(Masters()->currentWuJ->name, other);
}

TEST_F(MasterApprentices, ACountryTabWithoutTheSelectedMasterKeepsThePanelsOfThePreviousOne) {
  M* m = OpenMasters(DescendantContent::kMaster);
  ASSERT_NE(m, nullptr);
  auto master = General(DescendantContent::kMaster);
  auto master2 = General(DescendantContent::kMaster2);
  ASSERT_EQ(m->currentWuJ, master);
  ASSERT_NE(master->county, master2->county);
  const std::string bonus = Text(m->bonusLabel);
  const auto apprentices = ShownApprentices(m);

  // the other master's country: the list holds only it, nothing is chosen, the panels stay
  m->countryTabs->Check(master2->county, false);
  Step(2);
  EXPECT_EQ(ShownMasters(m), std::vector<std::string>{master2->name});
  EXPECT_EQ(m->masterList->checkedValue, nullptr);
  EXPECT_EQ(m->currentWuJ, master);
  EXPECT_EQ(ShownApprentices(m), apprentices);
  EXPECT_EQ(Text(m->bonusLabel), bonus);

  // a click on the row chooses it; the all-countries tab keeps that choice
  auto* row = RowFor<NimblyMasterItem>(m->masterList.get(), master2);
  ASSERT_NE(row, nullptr);
  ClickObject(row->onDetailNimblyClick->sceneObject());
  ASSERT_TRUE(Wall([&] { return m->currentWuJ == master2 && m->obj.get(); }));
  EXPECT_EQ(m->wujiangName, master2->name);
  EXPECT_EQ(ShownApprentices(m), std::vector<std::string>{DescendantContent::kStage2});
  EXPECT_EQ(Text(m->countLabel), "1/2");
  EXPECT_EQ(Text(m->bonusLabel), "Attack +3 (master 3)");
  m->countryTabs->Check(M::kAllCountries, false);
  Step(2);
  EXPECT_EQ(ShownMasters(m).size(), 2u);
  EXPECT_EQ(m->masterList->checkedValue, master2);
  EXPECT_EQ(m->currentWuJ, master2);
}

TEST_F(MasterApprentices, TheApprenticeTabsTheCountsAndTheBonusText) {
  M* m = OpenMasters(DescendantContent::kMaster);
  ASSERT_NE(m, nullptr);
  auto master = General(DescendantContent::kMaster);
  auto* row = RowFor<NimblyMasterItem>(m->masterList.get(), master);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->countLabel), "2/3");
  EXPECT_EQ(Text(row->valueLabel), "150");
  EXPECT_EQ(Text(row->titleLabel), L("WujiangMentor_2"));
  EXPECT_EQ(Text(m->countLabel), "2/3");
  // the partner's part only where its entry is above 0 (life's is 0, defence has none)
  EXPECT_EQ(Text(m->bonusLabel), "Attack +12 (master 12) (partner 5)\nLife +300 (master 300)\nDefence +8 (master 8)");
  EXPECT_EQ(ShownApprentices(m), (std::vector<std::string>{DescendantContent::kTraining, DescendantContent::kMarried1}));
  auto* training = ApprenticeRow(m, DescendantContent::kTraining);
  auto* married = ApprenticeRow(m, DescendantContent::kMarried1);
  ASSERT_NE(training, nullptr);
  ASSERT_NE(married, nullptr);
  EXPECT_EQ(Text(training->progressLabel), "3/10");
  EXPECT_EQ(Text(training->buttonLabel), L("WujiangMentorApprenticeStatus0"));
  EXPECT_FALSE(training->partnerGroup->activeSelf());
  EXPECT_EQ(Text(training->qualitiesLabel), "");
  EXPECT_TRUE(married->partnerGroup->activeSelf());
  EXPECT_EQ(Text(married->partnerName), "Partner One");
  EXPECT_EQ(Text(married->qualitiesLabel), L("Descendant_Quality2") + "\n" + L("Descendant_Quality3"));
  EXPECT_EQ(Text(married->buttonLabel), L("WujiangMentorApprenticeStatus2"));

  // the former apprentices leave the count label as it was
  m->countLabel->SetText("unchanged");
  m->apprenticeTabs->Check(2, false);
  Step(2);
  EXPECT_EQ(m->index, 2);
  EXPECT_EQ(ShownApprentices(m), std::vector<std::string>{DescendantContent::kGraduated});
  EXPECT_EQ(Text(m->countLabel), "unchanged");
  m->apprenticeTabs->Check(1, false);
  Step(2);
  EXPECT_EQ(Text(m->countLabel), "2/3");
}

TEST_F(MasterApprentices, GraduationRedrawsFromTheRepliedRecordAndTheOtherButtonsActByState) {
  M* m = OpenMasters(DescendantContent::kMaster);
  ASSERT_NE(m, nullptr);
  auto master = General(DescendantContent::kMaster);
  const int32_t fight = generals::Fight(*master);
  auto* married = ApprenticeRow(m, DescendantContent::kMarried1);
  ASSERT_NE(married, nullptr);
  ClickObject(married->onBtnNimblyClick->sceneObject());
  ASSERT_EQ(alerts, std::vector<std::string>{L("tip") + "/" + L("Descendant_apprenticeOutTip") + "/" + L("cancel") + "/" +
                                             L("sure")});
  alertSure();
  ASSERT_TRUE(Wall([&] { return ShownApprentices(m).size() == 1u && Settled(); }));
  EXPECT_EQ(ShownApprentices(m), std::vector<std::string>{DescendantContent::kTraining});
  EXPECT_EQ(m->currentWuJ, master) << "still the cached summary, refreshed in place";
  EXPECT_EQ(generals::Fight(*master), fight) << "the replied summary is the whole one";
  EXPECT_EQ(Text(m->countLabel), "1/3");
  EXPECT_EQ(Text(RowFor<NimblyMasterItem>(m->masterList.get(), master)->countLabel), "1/3");
  EXPECT_EQ(Text(m->bonusLabel), "Attack +12 (master 12) (partner 5)\nLife +300 (master 300)\nDefence +8 (master 8)");
  EXPECT_TRUE(Stored(DescendantContent::kMarried1)->isLeaveMaster);
  EXPECT_TRUE(descendant::ExistDescendant(*master->mentor, DescendantContent::kMarried1));

  // a graduated apprentice only tells so; a refused graduation shows its status
  m->apprenticeTabs->Check(2, false);
  Step(2);
  ASSERT_EQ(ShownApprentices(m).size(), 2u);
  ClickObject(ApprenticeRow(m, DescendantContent::kGraduated)->onBtnNimblyClick->sceneObject());
  EXPECT_EQ(Toast(), L("Descendant_GraduateStatus2"));
  EXPECT_EQ(alerts.size(), 1u);
  game.Replace("MentoringDisciple", [](const sample::GameServer::Command&) {
    GraduateResp r;
    r.status = 4;
    return sample::GameServer::Answer::Ok(r);
  });
  m->apprenticeTabs->Check(1, false);
  Step(2);
  auto held = std::make_shared<Descendant>();
  held->CopyFrom(*Stored(DescendantContent::kMarried1));
  held->isLeaveMaster = false;
  m->OnApprenticeActive(held);
  ASSERT_EQ(alerts.size(), 2u);
  alertSure();
  ASSERT_TRUE(Wall([&] { return Toast() == L("Descendant_GraduateStatus4"); }));
  EXPECT_EQ(ShownApprentices(m), std::vector<std::string>{DescendantContent::kTraining});

  // an unmarried apprentice: the descendant window opened with its id, the stack cleared (which of
  // the page's descendants it then shows is the descendant window's own page rule)
  const size_t stacked = Ctrl()->Windows.size();
  ClickObject(ApprenticeRow(m, DescendantContent::kTraining)->onBtnNimblyClick->sceneObject());
  ASSERT_TRUE(Wall([&] { return Current() == W::kWindowName && Settled() && Window() && Window()->initDescendant; }));
  EXPECT_EQ(Window()->descendantID, DescendantContent::kTraining);
  EXPECT_LT(Ctrl()->Windows.size(), stacked);
}

TEST_F(MasterApprentices, TheSlotPurchaseFollowsThePurchaseRows) {
  M* m = OpenMasters(DescendantContent::kMaster);
  ASSERT_NE(m, nullptr);
  auto master = General(DescendantContent::kMaster);
  ASSERT_EQ(master->mentor->buyCount, 1);
  ClickObject(ui->Find(std::string("root/") + M::kWindowName + "/content/BuyPosCountBtn"));
  ASSERT_EQ(buyDialogs, std::vector<std::string>{L("BuyTitle") + "/" + L("WujiangMentor_BuyCountTips") + "/100/" +
                                                 L("cancel") + "/" + L("sure") + "/ui_com_yuanbao"});
  buySure();
  ASSERT_TRUE(Wall([&] { return master->mentor->maxApprentice == 4 && Settled(); }));
  EXPECT_EQ(master->mentor->buyCount, 2);
  EXPECT_EQ(Text(m->countLabel), "2/4");
  EXPECT_EQ(Text(RowFor<NimblyMasterItem>(m->masterList.get(), master)->countLabel), "2/4");

  // the refusals by the purchase number: a level too low, a VIP level too low, no row left
  struct Case {
    int32_t bought;
    std::string hint;
  } cases[] = {{2, StringFormatArgs(L("Descendant_levelNotEnough"), 50)},
               {3, L("Descendant_PosToBuyNeedVip")},
               {4, L("Master_NoPosToBuy")}};
  for (const auto& c : cases) {
    ClearToast();
    master->mentor->buyCount = c.bought;
    m->OnBuyPosCountBtnNimblyClick(nullptr);
    EXPECT_EQ(Toast(), c.hint) << c.bought;
    EXPECT_EQ(buyDialogs.size(), 1u) << c.bought;
  }
}

TEST_F(MasterApprentices, BackFromAWindowAboveTheCameraIsOnAndTheModelLoadedAgain) {
  M* m = OpenMasters(DescendantContent::kMaster);
  ASSERT_NE(m, nullptr);
  plat::LiveRef<M> masters(m);
  Ctrl()->ShowWindowWithOthersHide(nullptr, W::kWindowName, std::nullopt, true, nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == W::kWindowName && Settled(); }));
  ASSERT_TRUE(masters.get());
  EXPECT_FALSE(m->cfwCam->activeSelf());
  EXPECT_EQ(m->obj.get(), nullptr);
  Ctrl()->ReturnBack(Window()->sceneObject(), nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == M::kWindowName && Settled() && m->obj.get(); })) << Current();
  EXPECT_TRUE(m->cfwCam->activeSelf());
  EXPECT_EQ(m->currentWuJ->name, DescendantContent::kMaster);
}

}  // namespace
