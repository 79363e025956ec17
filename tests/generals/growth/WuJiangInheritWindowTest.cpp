// The inheritance window on the window stack against the sample server: the opening takes the
// given general as the left one, reads both opening requests and the settings' cost list, and
// shows both sides empty of differences; a failed opening request brings the player back to the
// window before; the animation flag does not outlive the window leaving the screen. Choosing a
// general from the list, the preview (which changes no cached record), the inherit button's
// refusals in order and the inheritance's counting to the new values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InheritFixture.h"
#include "core/LayerManager.h"
#include "generals/growth/WuJiangInheritNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "records/BossForgeWiseRequests.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DManager.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace growth_test {
namespace {

using W = WuJiangInheritNimblyUIManager;
using growth::WuJiangAttribute;

class WuJiangInheritWindow : public InheritTest {
 protected:
  void SetUp() override {
    InheritTest::SetUp();
    // The 3D service the model stage loads the generals' models through.
    if (!UI3DManager::instance()) plat::SceneObject::Create("UI3DRoot")->AddComponent<UI3DManager>();
    if (!NimblyUI3DHelper::instance()) plat::SceneObject::Create("UI3DHelper")->AddComponent<NimblyUI3DHelper>();
    // The two-button alert, kept with its "sure" action.
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&,
                                        SysDelegate::Action, const std::string&, SysDelegate::Action onSure, bool, bool,
                                        bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c);
      alertSure = onSure;
    };
    texts["wujiangInhert_attrColor"] = "{0}={1}";
    texts["wujiangInhert_tips"] = "costs {0}";
    for (int i = 0; i <= 5; ++i) texts["breakcolorwhite_" + std::to_string(i)] = "b" + std::to_string(i) + ":{0}";
  }
  void TearDown() override {
    alertSure = nullptr;
    plat::TypeRegistry::Instance().Unregister(W::kClassName);
    InheritTest::TearDown();
  }
  W* Win() const {
    plat::SceneObject* o = Window(W::kWindowName);
    return o ? o->GetComponent<W>() : nullptr;
  }
  std::string Text(size_t label) {
    W* w = Win();
    return w && w->labels[label] ? w->labels[label]->text() : std::string("(none)");
  }
  bool Shown(plat::SceneObject* o) const { return o && o->activeInHierarchy(); }
  // The row of the choice list in use for the general, or null.
  growth::WuJiangInheritListItem* Row(const std::string& name) const {
    W* w = Win();
    if (!w || !w->_wuJiangList) return nullptr;
    for (plat::SceneObject* o : w->_wuJiangList->NimblyItems()) {
      auto* r = o ? o->GetComponent<growth::WuJiangInheritListItem>() : nullptr;
      if (r && r->NimblyValue() && r->NimblyValue()->name == name) return r;
    }
    return nullptr;
  }
  void ClickRow(const std::string& name) {
    growth::WuJiangInheritListItem* r = Row(name);
    ASSERT_NE(r, nullptr) << name;
    // Rows share one name: the tap goes to the row's own place on the screen.
    const auto at = ui->ScreenCentreOf(r->sceneObject());
    ASSERT_TRUE(at.has_value());
    const auto hits = ui->ui().RaycastAll(*at);
    ASSERT_FALSE(hits.empty());
    ASSERT_EQ(hits.front().object, r->sceneObject()) << hits.front().object->name();
    const float since = RealNow();
    ASSERT_TRUE(StepUntil([&] { return RealNow() - since >= UIEvent::kClickGuard; }));
    ui->ClickAt(*at);
  }
  // A click after the click guard of the one before has passed.
  void Tap(const std::string& path) {
    const float at = RealNow();
    ASSERT_TRUE(StepUntil([&] { return RealNow() - at >= UIEvent::kClickGuard; }));
    ui->Click(path);
  }
  // The sample pair with three stones held and a cost list of six entries; the server's records
  // of the two lives moved (left 2000, right 1500), so the preview shows a loss and a gain.
  void Pair() {
    Ready();
    ASSERT_FALSE(HasFatalFailure());
    for (auto [name, life] : {std::pair{kLeft, 2000}, std::pair{kRight, 1500}}) {
      auto g = growth.General(name);
      ASSERT_NE(g, nullptr);
      g->detail->life = life;
      growth.PutGeneral(*g, *server.holder->NimblyGetWuJiang(name));
    }
    // The client's weapon list is the server's two weapons.
    server.game().Replace("exclusiveWeapons", [this](const sample::GameServer::Command&) {
      ExclusiveWeaponsAttributeResp r;
      for (const auto& weapon : growth.Weapons()) r.exclusiveWeapons.push_back(plat::proto::Clone(*weapon));
      return sample::GameServer::Answer::Ok(r);
    });
    Bag("inherite_stone", 3);
    Sys().wuJiangInheritCostArr = {1, 2, 3, 4, 5, 6};
    Sys().inheritItemId = "inherite_stone";
  }
  // Opens the window with the left general, then picks the right one from the list.
  void OpenPair() {
    ASSERT_TRUE(OpenWindow(W::kWindowName, plat::ValueArray{plat::Value(server.holder->NimblyGetWuJiang(kLeft))}));
    ASSERT_TRUE(StepUntil([&] { return Text(26) != ""; }));
    Tap(At(W::kWindowName, "window/right/RightAddBtn"));
    ASSERT_TRUE(StepUntil([&] { return Row(kRight) != nullptr; }));
    ClickRow(kRight);
    ASSERT_TRUE(StepUntil([&] { return Win()->sources.isTempData; }));
  }
  // Clones of every cached general record and of the real weapon list.
  std::vector<std::shared_ptr<plat::proto::Record>> Caches() const {
    std::vector<std::shared_ptr<plat::proto::Record>> out;
    for (const auto& g : server.holder->NimblyGetAllWuJiangs())
      if (auto d = server.holder->NimblyGetWuJiangDetail(g->name)) out.push_back(plat::proto::Clone(*d));
    if (W* w = Win(); w && w->sources.exclusiveWeaponsResp) out.push_back(plat::proto::Clone(*w->sources.exclusiveWeaponsResp));
    return out;
  }
  void ExpectCachesEqual(const std::vector<std::shared_ptr<plat::proto::Record>>& before) const {
    const auto now = Caches();
    ASSERT_EQ(now.size(), before.size());
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(plat::proto::Diff(*before[i], *now[i]), "") << i;
  }

  // The 3D models standing (the ones being destroyed left out), all or those at a place.
  static size_t Models(std::optional<plat::Vec3> at = std::nullopt) {
    NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
    size_t n = 0;
    if (h && h->Root())
      for (plat::SceneObject* c : h->Root()->children()) n += !c->destroyPending() && (!at || c->position() == *at);
    return n;
  }
  static size_t ModelsAt(plat::Vec3 at) { return Models(at); }
  static int32_t ForgeLevel(const ExclusiveWeaponsAttributeResp* list, const std::string& name) {
    if (list)
      for (const auto& weapon : list->exclusiveWeapons)
        if (weapon && weapon->wuJiangName == name) return weapon->forgeLevel;
    return -1;
  }

  std::vector<std::string> alerts;
  SysDelegate::Action alertSure;
};

TEST_F(WuJiangInheritWindow, OpeningTakesTheLeftGeneralAfterBothRequests) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  server.holder->sysInfo->wuJiangInheritCostArr = {1, 2, 3, 4, 5, 6};
  server.holder->sysInfo->inheritItemId = "inherite_stone";
  auto left = server.holder->NimblyGetWuJiang("wujiang_sample_0");
  ASSERT_NE(left, nullptr);
  ASSERT_TRUE(OpenWindow(W::kWindowName, plat::ValueArray{plat::Value(left)}));
  W* w = Win();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(server.Sent("WuJiangDetailAddAttribute"), 1u);
  EXPECT_EQ(server.Sent("exclusiveWeapons"), 1u);
  EXPECT_EQ(w->_leftWuJiangBase, left);
  EXPECT_EQ(w->_rightWuJiangBase, nullptr);
  EXPECT_EQ(server.Sent("WuJiangInheritInfo"), 0u) << "no preview while the right side is empty";
  ASSERT_NE(w->sources.prestigeInfo, nullptr) << "the extra sources are copied from the reply";
  EXPECT_NE(w->sources.exclusiveWeaponsResp, nullptr);
  EXPECT_FALSE(w->sources.isTempData);
  EXPECT_EQ(w->_wuJiangInheritCostArr, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(w->_inheritItemId, "inherite_stone");
  EXPECT_TRUE(w->hideTopWindow);
  // Every widget position the window uses is bound.
  for (auto* o : {w->choicePanel.get(), w->backgroundPanel.get(), w->scrollView.get(), w->leftAddPanel.get(),
                  w->rightAddPanel.get(), w->leftWuJiangBtn.get(), w->rightWuJiangBtn.get(), w->leftStars.get(),
                  w->rightStars.get(), w->leftNameGroup.get(), w->rightNameGroup.get(), w->costGroup.get()})
    EXPECT_NE(o, nullptr);
  EXPECT_NE(w->leftAddFx.get(), nullptr);
  EXPECT_NE(w->rightAddFx.get(), nullptr);
  for (const auto* side : {&W::kLeftValues, &W::kLeftDiffs, &W::kRightValues, &W::kRightDiffs})
    for (size_t i : *side) EXPECT_NE(w->labels[i].get(), nullptr) << i;
  for (size_t i : {26u, 27u, 28u, 29u, 30u}) EXPECT_NE(w->labels[i].get(), nullptr) << i;
  // Both sides start without differences, the cost hidden and both add panels offered.
  for (const auto* diffs : {&W::kLeftDiffs, &W::kRightDiffs})
    for (size_t i : *diffs) EXPECT_FALSE(w->labels[i]->sceneObject()->activeSelf()) << i;
  EXPECT_FALSE(w->costGroup->activeSelf());
  EXPECT_FALSE(w->choicePanel->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return !w->leftAddPanel->activeSelf(); })) << "the opening general fills the left";
  EXPECT_TRUE(w->rightAddPanel->activeSelf());

  // The close button goes back to the window before.
  ui->Click(At(W::kWindowName, "window/CloseBtn"));
  EXPECT_TRUE(StepUntil([&] { return IsCurrent("ui_win_a"); }));
}

TEST_F(WuJiangInheritWindow, TheDetailWindowOpensItOnItsGeneral) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  Sys().unlockWujiangInhertLevel = 0;
  Sys().unlockWujiangInhertLevelId = 0;
  Sys().unlockWujiangInhertVIPLv = 0;
  wujiangdetailNimblyUIManager* detail = Open();
  ASSERT_NE(detail, nullptr);
  const auto summary = detail->SelectedSummary();
  ASSERT_NE(summary, nullptr);
  ui->Click(Path("WujiangInhertBtn"));
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(W::kWindowName); })) << ctrl->currentWindow;
  W* w = Win();
  EXPECT_EQ(w->_leftWuJiangBase, summary);
  EXPECT_TRUE(StepUntil([&] { return Text(26) == W::GetWuJiangName(*summary); })) << Text(26);
  EXPECT_EQ(w->_rightWuJiangBase, nullptr);
  // Closing returns to the detail window.
  Tap(At(W::kWindowName, "window/CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(kWin); })) << ctrl->currentWindow;
  // So does a failed opening, once the player confirmed the request's error (only this window's
  // request fails: the detail window asks for the weapons again when it is back).
  auto kept = std::make_shared<sample::GameServer::Handler>();
  auto failures = std::make_shared<int>(1);
  *kept = server.game().Replace("exclusiveWeapons", [kept, failures](const sample::GameServer::Command& cmd) {
    if ((*failures)-- > 0) return sample::GameServer::Answer::Code(5);
    return (*kept)(cmd);
  });
  const float at = RealNow();
  ASSERT_TRUE(StepUntil([&] { return RealNow() - at >= UIEvent::kClickGuard; }));
  ui->Click(Path("WujiangInhertBtn"));
  ASSERT_TRUE(StepUntil([&] { return warningBack != nullptr; })) << testing::PrintToString(warnings);
  ConfirmWarning();
  EXPECT_TRUE(StepUntil([&] { return IsCurrent(kWin); })) << ctrl->currentWindow;
  EXPECT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
  server.game().Replace("exclusiveWeapons", *kept);
}

TEST_F(WuJiangInheritWindow, AFailedOpeningRequestReturnsToTheWindowBefore) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  const auto left = server.holder->NimblyGetWuJiang("wujiang_sample_0");
  for (const char* refused : {"WuJiangDetailAddAttribute", "exclusiveWeapons"}) {
    SCOPED_TRACE(refused);
    const size_t before = server.Sent(refused);
    auto kept = server.game().Replace(
        refused, [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
    ctrl->ShowWindow(nullptr, W::kWindowName, plat::ValueArray{plat::Value(left)}, false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == W::kWindowName || ctrl->isShowingWindow; }));
    // The request path shows its error; the player confirms it.
    ASSERT_TRUE(StepUntil([&] { return warningBack != nullptr; })) << testing::PrintToString(warnings);
    ConfirmWarning();
    ASSERT_TRUE(StepUntil([&] { return IsCurrent("ui_win_a"); }))
        << ctrl->currentWindow << " " << ctrl->isShowingWindow << testing::PrintToString(warnings);
    EXPECT_EQ(server.Sent(refused), before + 1);
    server.game().Replace(refused, std::move(kept));
  }
  // With both answering again the window opens.
  ASSERT_TRUE(OpenWindow(W::kWindowName, plat::ValueArray{plat::Value(left)}));
}

TEST_F(WuJiangInheritWindow, TheAnimationFlagIsClearedWhenTheWindowShowsAgain) {
  EnterServed();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(OpenWindow(W::kWindowName));
  W* w = Win();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->_leftWuJiangBase, nullptr) << "opened without a general, the left side stays empty";
  // A window on top while the counting runs; back on this one, its buttons work again.
  w->_isAttributeChanging = true;
  ASSERT_TRUE(OpenWindow("ui_win_b"));
  ctrl->ReturnBack(Window("ui_win_b"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(W::kWindowName); }));
  ASSERT_EQ(Win(), w);
  EXPECT_FALSE(w->_isAttributeChanging);
}

TEST_F(WuJiangInheritWindow, ChoosingTheRightGeneralPreviewsWithoutChangingACache) {
  Pair();
  ASSERT_FALSE(HasFatalFailure());
  const std::string locked = "wujiang_sample_2";
  ASSERT_NE(server.holder->NimblyGetWuJiang(locked), nullptr);
  server.holder->NimblyGetWuJiang(locked)->isLocked = true;
  const auto left = server.holder->NimblyGetWuJiang(kLeft);
  ASSERT_TRUE(OpenWindow(W::kWindowName, plat::ValueArray{plat::Value(left)}));
  W* w = Win();
  ASSERT_NE(w, nullptr);
  // The opening general fills the left side only.
  ASSERT_TRUE(StepUntil([&] { return Text(26) != ""; }));
  EXPECT_EQ(Text(26), "b" + std::to_string(left->breakLevel) + ":Sample general 1");
  EXPECT_EQ(Text(27), "LV.40");
  EXPECT_EQ(Text(1), "life=" + std::to_string(w->_wuJiangAttribute_left_before.life));
  EXPECT_EQ(w->_wuJiangAttribute_left_before.level, 40);
  EXPECT_TRUE(Shown(w->leftNameGroup.get()));
  EXPECT_FALSE(Shown(w->leftAddPanel.get()));
  EXPECT_TRUE(Shown(w->leftWuJiangBtn.get()));
  EXPECT_TRUE(StepUntil([&] { return w->leftStars->childCount() == 5; })) << w->leftStars->childCount();
  EXPECT_FALSE(Shown(w->rightNameGroup.get())) << "an empty side shows no name";
  EXPECT_EQ(Text(14), "life=0");
  EXPECT_TRUE(Shown(w->rightAddPanel.get()));
  EXPECT_FALSE(Shown(w->costGroup.get()));
  EXPECT_EQ(server.Sent("WuJiangInheritInfo"), 0u);
  const auto before = Caches();

  Tap(At(W::kWindowName, "window/right/RightAddBtn"));
  ASSERT_TRUE(StepUntil([&] { return Row(kRight) != nullptr && Row(locked) != nullptr; }));
  EXPECT_EQ(w->_from, EnterSelectWuJiangFrom::Right);
  EXPECT_TRUE(Shown(w->choicePanel.get()));
  EXPECT_NE(Row(kLeft), nullptr) << "the same list of every owned general for both sides";

  struct Case {
    const char* what;
    std::string name;
    growth::WuJiangSelectedState mark;
    bool panelOpen;
    const char* right;  // the right general afterwards, "" for none
    std::vector<std::string> warned;
  };
  const std::vector<Case> cases = {
      {"the left general is only marked", kLeft, growth::WuJiangSelectedState::FirstPost, true, "", {}},
      {"a locked general is refused", locked, growth::WuJiangSelectedState::NotSelected, true, "",
       {"tip/wujiangInhert_lockedTip"}},
      {"a free general takes the side", kRight, growth::WuJiangSelectedState::SecondPost, false, kRight, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    warnings.clear();
    ClickRow(c.name);
    ASSERT_TRUE(StepUntil([&] { return Row(c.name) && Row(c.name)->SelectedState() == c.mark && !server.holder->isRequiring; }));
    ASSERT_TRUE(StepUntil([&] { return std::string(c.right).empty() || (w->_rightWuJiangBase && Text(28) != ""); }));
    EXPECT_EQ(Shown(w->choicePanel.get()), c.panelOpen);
    EXPECT_EQ(w->_rightWuJiangBase ? w->_rightWuJiangBase->name : std::string(), c.right);
    EXPECT_EQ(w->_leftWuJiangBase, left);
    EXPECT_EQ(warnings, c.warned);
  }
  // Both sides held: the cost shows and the preview is sent once; its differences read a loss, a
  // gain and no change.
  ASSERT_TRUE(StepUntil([&] { return w->sources.isTempData; }));
  EXPECT_EQ(server.Sent("WuJiangInheritInfo"), 1u);
  EXPECT_TRUE(Shown(w->costGroup.get()));
  EXPECT_EQ(Text(30), "3/1");
  EXPECT_EQ(Text(8), "[e52c2c]-1000[-]");
  EXPECT_EQ(Text(21), "[86c23d]+500[-]");
  EXPECT_EQ(Text(9), "[dc8e6c]    -[-]");
  for (size_t i : W::kLeftDiffs) EXPECT_TRUE(Shown(w->labels[i]->sceneObject())) << i;
  EXPECT_EQ(w->_wuJiangAttribute_right_later.level, 40) << "the preview's records give the later values";
  // The preview's weapon shows in the private copy only.
  ASSERT_NE(w->sources.tempExclusiveWeaponsResp, nullptr);
  EXPECT_EQ(ForgeLevel(w->sources.tempExclusiveWeaponsResp.get(), kRight), 3);
  EXPECT_EQ(ForgeLevel(w->sources.exclusiveWeaponsResp.get(), kRight), 2);
  ExpectCachesEqual(before);

  // The confirmation, cancelled: nothing is sent and the caches still hold the old records.
  Tap(At(W::kWindowName, "window/cost/InheritBtn"));
  ASSERT_TRUE(StepUntil([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "tip/costs 1");
  Step();
  EXPECT_EQ(server.Sent("WuJiangInherit"), 0u);
  ExpectCachesEqual(before);
}

TEST_F(WuJiangInheritWindow, TheInheritanceCountsToTheNewValues) {
  Pair();
  ASSERT_FALSE(HasFatalFailure());
  OpenPair();
  ASSERT_FALSE(HasFatalFailure());
  W* w = Win();
  Tap(At(W::kWindowName, "window/cost/InheritBtn"));
  ASSERT_TRUE(StepUntil([&] { return alertSure != nullptr; }));
  auto sure = std::move(alertSure);
  sure();
  ASSERT_TRUE(StepUntil([&] { return w->_isAttributeChanging; }));
  EXPECT_EQ(server.Sent("WuJiangInherit"), 1u);
  EXPECT_EQ(Toast(), "wujiangInhert_inhertsuc");
  EXPECT_FALSE(w->sources.isTempData);
  for (size_t i : W::kLeftDiffs) EXPECT_FALSE(Shown(w->labels[i]->sceneObject())) << i;
  // The general buttons wait while the counting runs.
  Tap(At(W::kWindowName, "window/left/LeftWuJiangBtn"));
  Step();
  EXPECT_FALSE(Shown(w->choicePanel.get()));
  ASSERT_TRUE(StepUntil([&] { return !w->_isAttributeChanging; }));
  // The last counting frame lands on the refreshed records' values.
  EXPECT_EQ(Text(1), "life=2000");
  EXPECT_EQ(Text(14), "life=1500");
  EXPECT_EQ(Text(27), "LV.12");
  EXPECT_EQ(Text(29), "LV.40");
  EXPECT_EQ(w->_wuJiangAttribute_left_before, w->_wuJiangAttribute_left_later);
  EXPECT_EQ(w->_wuJiangAttribute_right_before, w->_wuJiangAttribute_right_later);
  EXPECT_EQ(w->_wuJiangAttribute_right_later.life, 1500);
  EXPECT_EQ(Text(30), "2/1") << "one stone spent";
  EXPECT_EQ(w->_leftWuJiangBase, server.holder->NimblyGetWuJiang(kLeft)) << "the cache's current summary";
  EXPECT_EQ(ForgeLevel(w->sources.exclusiveWeaponsResp.get(), kRight), 3);
  // Both models were reloaded from the refreshed records, each at its side.
  const auto placed = [&] {
    return ModelsAt(growth::InheritModelStage::LEFT_POS) == 1 && ModelsAt(growth::InheritModelStage::RIGHT_POS) == 1;
  };
  EXPECT_TRUE(StepUntil(placed));
  EXPECT_EQ(Models(), 2u) << "the models before the inheritance were removed";
}

TEST_F(WuJiangInheritWindow, APreviewWithoutGeneralsKeepsBothSides) {
  Pair();
  ASSERT_FALSE(HasFatalFailure());
  OpenPair();
  ASSERT_FALSE(HasFatalFailure());
  W* w = Win();
  const WuJiangAttribute left = w->_wuJiangAttribute_left_later, right = w->_wuJiangAttribute_right_later;
  server.game().Replace("WuJiangInheritInfo", [](const sample::GameServer::Command&) {
    WuJiangInheritResp r;
    r.success = true;
    return sample::GameServer::Answer::Ok(r);
  });
  // A new right general: the reply names neither general.
  Tap(At(W::kWindowName, "window/right/RightWuJiangBtn"));
  ASSERT_TRUE(StepUntil([&] { return Row("wujiang_sample_2") != nullptr; }));
  ClickRow("wujiang_sample_2");
  ASSERT_TRUE(StepUntil([&] { return server.Sent("WuJiangInheritInfo") == 2 && w->sources.isTempData; }));
  EXPECT_EQ(w->_rightWuJiangBase->name, "wujiang_sample_2");
  EXPECT_EQ(w->_wuJiangAttribute_left_later, left);
  EXPECT_EQ(w->_wuJiangAttribute_right_later, right);
  EXPECT_EQ(Text(30), "3/1");
}

TEST_F(WuJiangInheritWindow, TheInheritButtonRefusesInOrder) {
  Pair();
  ASSERT_FALSE(HasFatalFailure());
  // One side empty.
  ASSERT_TRUE(OpenWindow(W::kWindowName, plat::ValueArray{plat::Value(server.holder->NimblyGetWuJiang(kLeft))}));
  ASSERT_TRUE(StepUntil([&] { return Text(26) != ""; }));
  // (the cost group with the inherit button shows only once both sides are filled)
  EXPECT_FALSE(Shown(Win()->costGroup.get()));
  Win()->OnInheritBtnNimblyClick(nullptr);
  EXPECT_TRUE(StepUntil([&] { return Toast() == "wujiangInhert_isNotSelcect"; })) << Toast();
  ctrl->ReturnBack(Window(W::kWindowName), nullptr);
  ASSERT_TRUE(StepUntil([&] { return IsCurrent("ui_win_a"); }));
  ASSERT_TRUE(StepUntil([&] { return !Window(W::kWindowName); }));
  OpenPair();
  ASSERT_FALSE(HasFatalFailure());
  W* w = Win();
  ExclusiveWeapon* leftWeapon = nullptr;
  for (const auto& weapon : w->sources.exclusiveWeaponsResp->exclusiveWeapons)
    if (weapon->wuJiangName == kLeft) leftWeapon = weapon.get();
  ASSERT_NE(leftWeapon, nullptr);

  struct Case {
    const char* what;
    std::function<void()> set, reset;
    std::string toast, warning, alert;
  };
  const std::vector<Case> cases = {
      {"the counting runs", [&] { w->_isAttributeChanging = true; }, [&] { w->_isAttributeChanging = false; }, "", "", ""},
      {"a locked general", [&] { w->_rightWuJiangBase->isLocked = true; }, [&] { w->_rightWuJiangBase->isLocked = false; },
       "", "tip/wujiangInhert_lockedTip", ""},
      {"a weapon being forged", [&] { leftWeapon->weaponState = 2, leftWeapon->forgeRestTime = 5; },
       [&] { leftWeapon->weaponState = 0, leftWeapon->forgeRestTime = 0; }, "wujiangInhert_isForging", "", ""},
      {"forging state without rest time", [&] { leftWeapon->weaponState = 2, leftWeapon->forgeRestTime = 0; },
       [&] { leftWeapon->weaponState = 0; }, "", "", "tip/costs 1"},
      {"too few stones", [&] { Bag("inherite_stone", 0); }, [] {}, "", "", "tip/wujiangInhert_costNotEnough"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearToast();
    warnings.clear();
    alerts.clear();
    c.set();
    Tap(At(W::kWindowName, "window/cost/InheritBtn"));
    Step();
    if (!c.toast.empty()) {
      EXPECT_TRUE(StepUntil([&] { return Toast() == c.toast; })) << Toast();
    }
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    EXPECT_EQ(alerts, c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
    c.reset();
  }
  EXPECT_EQ(server.Sent("WuJiangInherit"), 0u);
  // The offer's "sure" opens the purchase window over this one.
  ASSERT_TRUE(alertSure);
  auto buy = std::move(alertSure);
  buy();
  EXPECT_TRUE(StepUntil([&] { return IsCurrent(W::kBuyWindow); })) << ctrl->currentWindow;
  ctrl->ReturnBack(Window(W::kBuyWindow), nullptr);
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(W::kWindowName); }));
  // The rule view of the window's rule type, above the models.
  Tap(At(W::kWindowName, "window/RuleBtn"));
  ASSERT_TRUE(StepUntil([&] { return w->_ruleObj.get() && w->_ruleObj->activeInHierarchy(); }));
  EXPECT_EQ(w->_ruleObj->layer(), LayerManager::Before3DUILayer);
}

}  // namespace
}  // namespace growth_test
