// The member detail dialog over the legion window (stood in here), against the sample legion:
// the buttons the two roles allow, the confirmation before every action, each command's reply by
// its status (the text shown, how far the dialog goes back, what the legion window is handed), and
// the server's own answers to a handed-over chief role, a dismiss of a member who has left and a
// refused leave.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/legionmemberdetailNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "social/chat/ChatManager.h"
#include "ui/EscapeMarkup.h"

namespace {

using W = legionmemberdetailNimblyUIManager;
using sample::LegionContent;
const std::string kChief = NimblyMemberType::DUTY_CHIEF;
const std::string kSubChief = NimblyMemberType::DUTY_SUBCHIEF;
const std::string kSoldier = NimblyMemberType::DUTY_SOLDIER;

class LegionMemberDetail : public LegionTest {
 protected:
  void SetUp() override {
    LegionTest::SetUp();
    formats["level"] = "Lv.{0}";
    formats["legionLoginTime"] = "last seen {0}";
    formats["ChangeCheif"] = "Hand the legion to {0}?";
  }
  // The legion window on fresh records, and the dialog over it on the member of that id.
  bool OpenDetail(const std::string& id, const std::string& duty, bool onlySelf = false) {
    if (!OpenLegion()) return false;
    shown = MemberOf(id);
    if (!shown) shown = std::make_shared<NimblyLegionMember>();
    updated.clear();
    deleted.clear();
    duties.clear();
    warnings.clear();
    alerts.clear();
    return Show(W::kWindowName, {plat::Value(shown), plat::Value(duty), plat::Value(LegionContent::kLegionId), UpdateMember(),
                                 UpdateDuty(), DeleteMember(), plat::Value(onlySelf)});
  }
  W* Dialog() const { return Window<W>(); }
  std::string Button(const std::string& name) const { return Path(W::kWindowName, "window/buttons/" + name); }
  std::set<std::string> ShownButtons() const {
    std::set<std::string> out;
    for (const char* b : {"CheifBtn", "SubCheifBtn", "DimissBtn", "QuitBtn", "SureBtn", "SoldierBtn"})
      if (Shown(ui->Find(Button(b)))) out.insert(b);
    return out;
  }
  // Taps the action's button, confirms, and waits until its reply has been handled.
  void Act(const std::string& button, const std::string& command) {
    const size_t before = Sent(command);
    Tap(Button(button));
    ASSERT_FALSE(alerts.empty()) << "no confirmation";
    Step(4);
    ClickAlert(true);
    ASSERT_TRUE(StepUntil([&] { return Sent(command) > before && Settled() && (AlertOpen() || Current() != W::kWindowName); }));
  }

  Member shown;
};

// (own role, the member shown, only member) -> the buttons shown; every other button is hidden.
TEST_F(LegionMemberDetail, TheButtonsFollowBothRoles) {
  ASSERT_TRUE(Ready());
  const std::string own = OwnId();
  using S = std::set<std::string>;
  const struct {
    const char* name;
    std::string duty;
    std::string member;
    bool onlySelf;
    S buttons;
  } cases[] = {
      {"the chief on himself among others", kChief, own, false, S{"SureBtn"}},
      {"the chief alone in his legion", kChief, own, true, S{"QuitBtn"}},
      {"a sub-chief on himself", kSubChief, own, false, S{"QuitBtn"}},
      {"a soldier on himself", kSoldier, own, false, S{"QuitBtn"}},
      {"the chief on a sub-chief", kChief, LegionContent::kSubChiefId, false, S{"CheifBtn", "SoldierBtn", "DimissBtn"}},
      {"the chief on a soldier", kChief, LegionContent::kSoldierId, false, S{"CheifBtn", "SubCheifBtn", "DimissBtn"}},
      {"a sub-chief on a soldier", kSubChief, LegionContent::kSoldierId, false, S{"DimissBtn"}},
      {"a sub-chief on another sub-chief", kSubChief, LegionContent::kSubChiefId, false, S{"SureBtn"}},
      {"a soldier on a soldier", kSoldier, LegionContent::kSoldierId, false, S{"SureBtn"}},
      {"an unknown role on a soldier", "Captain", LegionContent::kSoldierId, false, S{"SureBtn"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenDetail(c.member, c.duty, c.onlySelf));
    EXPECT_EQ(ShownButtons(), c.buttons);
    if (c.buttons == S{"DimissBtn"}) {
      EXPECT_EQ(ui->Find(Button("DimissBtn"))->localPosition(), plat::Vec3(0, 0, 0)) << "alone in the middle";
    }
  }
  // A sub-chief looking at the chief, and a chief whose member has an unknown role.
  ASSERT_TRUE(OpenDetail(LegionContent::kSubChiefId, kSubChief));
  shown->memberType = kChief;
  Dialog()->NimblyBindBtn();
  EXPECT_EQ(ShownButtons(), S{"SureBtn"});
  shown->memberType = "Captain";
  Dialog()->duty = kChief;
  Dialog()->NimblyBindBtn();
  EXPECT_EQ(ShownButtons(), (S{"CheifBtn", "SubCheifBtn", "DimissBtn"}));
}

TEST_F(LegionMemberDetail, TheMemberIsShownAndEveryActionIsConfirmedFirst) {
  ASSERT_TRUE(OpenDetail(LegionContent::kSoldierWithPacketsId, kChief));
  W* w = Dialog();
  EXPECT_EQ(Text(w->nickName), "Gan Ning");
  EXPECT_EQ(Text(w->memberType), "L(legionMemberType_Soldier)");
  EXPECT_EQ(Text(w->level), "Lv.40");
  EXPECT_EQ(Text(w->loginTime), "last seen 12-24 20:15");
  EXPECT_EQ(Text(w->todayDonate), "20");
  EXPECT_EQ(Text(w->weekDonate), "140");

  // Cancelled: nothing is sent.
  Tap(Button("CheifBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "L(tip)");
  EXPECT_EQ(alerts[0].content, "Hand the legion to Gan Ning?");
  EXPECT_EQ(alerts[0].cancel, "L(cancel)");
  EXPECT_EQ(alerts[0].sure, "L(sure)");
  Step(4);
  ClickAlert(false);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("Appoint"), 0u);
  EXPECT_EQ(Current(), W::kWindowName);

  // Each button asks with its own key; a nickname with markup is shown as written.
  shown->nickName = "[ff0000]Gan";
  const struct {
    const char* button;
    const char* key;
  } keys[] = {{"SubCheifBtn", "setSubCheif"}, {"DimissBtn", "dimissLegion"}};
  for (const auto& k : keys) {
    alerts.clear();
    Tap(Button(k.button));
    ASSERT_EQ(alerts.size(), 1u) << k.button;
    EXPECT_EQ(alerts[0].content, "L(" + std::string(k.key) + ")") << k.button;
    Step(4);
    ClickAlert(false);
    ASSERT_TRUE(Idle());
  }
  formats["dimissLegion"] = "Dismiss {0}?";
  alerts.clear();
  Tap(Button("DimissBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "Dismiss " + EscapeMarkup("[ff0000]Gan") + "?");
}

// (command, status) -> (the text shown, where the dialog ends up once it is confirmed, what the
// legion window was handed). The statuses are the server's answers a test asks for.
TEST_F(LegionMemberDetail, EachReplyGoesWhereItsStatusSays) {
  ASSERT_TRUE(Ready());
  const std::string own = OwnId();
  const std::string dialog = W::kWindowName, legionWindow = kLegionWindow, mainWindow = mainNimblyUIManager::kWindowName;
  struct Case {
    const char* name;
    std::string member;
    std::string duty;
    const char* button;
    const char* command;
    int32_t status;
    const char* warning;  // "" for none
    std::string endsOn;
    size_t updates;
    std::vector<std::string> dutiesGiven;
    size_t deletes;
  };
  const Case cases[] = {
      {"chief handed over", LegionContent::kSoldierId, kChief, "CheifBtn", "Appoint", 0, "ChangeCheifSuccess", mainWindow, 0, {}, 0},
      {"sub-chief appointed", LegionContent::kSoldierId, kChief, "SubCheifBtn", "Appoint", 0, "", legionWindow, 1, {kChief}, 0},
      {"appoint: no such member", LegionContent::kSoldierId, kChief, "SubCheifBtn", "Appoint", 2, "AppointStatus_1", dialog, 0, {}, 1},
      {"appoint: too many sub-chiefs", LegionContent::kSoldierId, kChief, "SubCheifBtn", "Appoint", 4, "AppointStatus_4", dialog, 1, {}, 0},
      {"appoint: no authority", LegionContent::kSoldierId, kChief, "SubCheifBtn", "Appoint", 1, "AppointStatus_1", mainWindow, 0, {}, 0},
      {"appoint: no such legion", LegionContent::kSoldierId, kChief, "CheifBtn", "Appoint", 3, "AppointStatus_3", mainWindow, 0, {}, 0},
      {"appoint: a status unknown", LegionContent::kSoldierId, kChief, "CheifBtn", "Appoint", 9, "AppointStatus_9", mainWindow, 0, {}, 0},
      {"demoted", LegionContent::kSubChiefId, kChief, "SoldierBtn", "Demote", 0, "", legionWindow, 1, {}, 0},
      {"demote: no sub-chief", LegionContent::kSubChiefId, kChief, "SoldierBtn", "Demote", 3, "DemoteStatus_3", dialog, 1, {}, 0},
      {"demote: no authority", LegionContent::kSubChiefId, kChief, "SoldierBtn", "Demote", 2, "DemoteStatus_2", mainWindow, 0, {}, 0},
      {"dismissed", LegionContent::kSoldierId, kChief, "DimissBtn", "Dimiss", 0, "", legionWindow, 0, {}, 1},
      {"dismiss: left already", LegionContent::kSoldierId, kChief, "DimissBtn", "Dimiss", 2, "DismissStatus_2", legionWindow, 0, {}, 1},
      {"dismiss: not this one", LegionContent::kSoldierId, kSubChief, "DimissBtn", "Dimiss", 4, "DismissStatus_4", dialog, 0, {}, 0},
      {"dismiss: no authority", LegionContent::kSoldierId, kChief, "DimissBtn", "Dimiss", 1, "DismissStatus_1", mainWindow, 0, {}, 0},
      {"left", own, kSoldier, "QuitBtn", "quitLegion", 0, "QuitStatus_0", mainWindow, 0, {}, 0},
      {"leave: the chief", own, kChief, "QuitBtn", "quitLegion", 3, "QuitStatus_3", mainWindow, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenDetail(c.member, c.duty, c.button == std::string("QuitBtn")));
    legion.RefuseNext(c.command, c.status);
    legionChanges.clear();
    Act(c.button, c.command);
    if (*c.warning) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0], "L(" + std::string(c.warning) + ")");
      Confirm();
    } else {
      EXPECT_TRUE(warnings.empty());
    }
    EXPECT_EQ(Current(), c.endsOn);
    EXPECT_EQ(updated.size(), c.updates);
    for (const Member& m : updated) { EXPECT_EQ(m, shown) << "the legion window's own record"; }
    EXPECT_EQ(duties, c.dutiesGiven);
    EXPECT_EQ(deleted.size(), c.deletes);
    for (const Member& m : deleted) { EXPECT_EQ(m, shown); }
    // The legion chat is left on every answer to a leave, a refusal included.
    const bool quit = c.command == std::string("quitLegion");
    EXPECT_EQ(legionChanges, quit ? std::vector<std::optional<std::string>>{std::nullopt}
                                  : std::vector<std::optional<std::string>>{});
  }
}

// The requests name the player, the legion and the member; the member of a reply is copied into the
// legion window's own record, whose duel flag stays.
TEST_F(LegionMemberDetail, AnAppointedSubChiefIsCopiedIntoTheShownRecord) {
  ASSERT_TRUE(OpenDetail(LegionContent::kSoldierId, kChief));
  shown->hasBattleCount = true;
  shown->packets.clear();
  Act("SubCheifBtn", "Appoint");
  auto req = LastSent<NimblyAppointReq>("Appoint");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->playerId, OwnId());
  EXPECT_EQ(req->armyId, LegionContent::kLegionId);
  EXPECT_EQ(req->memberId, LegionContent::kSoldierId);
  EXPECT_EQ(req->duty, kSubChief);
  EXPECT_EQ(Current(), kLegionWindow);
  EXPECT_EQ(shown->memberType, kSubChief);
  EXPECT_TRUE(shown->hasBattleCount);
  EXPECT_EQ(duties, std::vector<std::string>{kChief});

  // With two sub-chiefs the third is refused; the reply's member is copied all the same.
  ASSERT_TRUE(OpenDetail(LegionContent::kOtherSoldierId, kChief));
  Act("SubCheifBtn", "Appoint");
  ASSERT_EQ(warnings, std::vector<std::string>{"L(AppointStatus_4)"});
  Confirm();
  EXPECT_EQ(Current(), W::kWindowName);
  EXPECT_EQ(shown->memberType, kSoldier);
  ASSERT_EQ(updated.size(), 1u);

  // A reply without the member leaves the shown record as it was and still hands it back.
  ASSERT_TRUE(OpenDetail(LegionContent::kOtherSoldierId, kChief));
  shown->playerId = "gone";
  legion.RefuseNext("Appoint", 0);
  Act("SubCheifBtn", "Appoint");
  EXPECT_EQ(Current(), kLegionWindow);
  ASSERT_EQ(updated.size(), 1u);
  EXPECT_EQ(shown->memberType, kSoldier);
}

// Handing over the chief role: the success text, then the legion window is left too; the legion
// now has the other member as chief and the player as a soldier.
TEST_F(LegionMemberDetail, HandingOverTheChiefRoleLeavesTheLegionWindowAfterTheText) {
  formats["ChangeCheifSuccess"] = "done";
  ASSERT_TRUE(OpenDetail(LegionContent::kSubChiefId, kChief));
  Act("CheifBtn", "Appoint");
  ASSERT_EQ(warnings, std::vector<std::string>{"done"});
  EXPECT_EQ(Current(), W::kWindowName) << "the text first";
  Confirm();
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
  auto after = legion.Legion();
  EXPECT_EQ(after->selfInfo->memberType, kSoldier);
  for (const auto& m : after->members) {
    if (m->playerId == LegionContent::kSubChiefId) { EXPECT_EQ(m->memberType, kChief); }
  }
}

// The member has left before the chief dismisses him: the server refuses, and his row goes.
TEST_F(LegionMemberDetail, ADismissRefusedBecauseTheMemberLeftRemovesHisRow) {
  ASSERT_TRUE(OpenDetail(LegionContent::kSoldierId, kChief));
  legion.Shape([](NimblyInitLegionInfo& l) {
    std::erase_if(l.members, [](const auto& m) { return m->playerId == LegionContent::kSoldierId; });
  });
  Act("DimissBtn", "Dimiss");
  ASSERT_EQ(warnings, std::vector<std::string>{"L(DismissStatus_2)"});
  Confirm();
  EXPECT_EQ(Current(), kLegionWindow);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0], shown);
}

// The chief of a legion with other members may not leave; the chat leaves the legion's channel
// all the same.
TEST_F(LegionMemberDetail, ARefusedLeaveStillLeavesTheLegionChat) {
  ASSERT_TRUE(Ready());
  Client::Library::ChatManager* chat = Client::Library::ChatManager::instance();
  ASSERT_NE(chat, nullptr);
  chat->legionId = std::to_string(LegionContent::kLegionId);
  ASSERT_TRUE(OpenDetail(OwnId(), kChief, true));
  Act("QuitBtn", "quitLegion");
  ASSERT_EQ(warnings, std::vector<std::string>{"L(QuitStatus_3)"});
  EXPECT_EQ(chat->legionId, std::nullopt);
  EXPECT_TRUE(legion.Legion()->members.size() == 5u) << "still a member";
  Confirm();
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
}

// The close button, the sure button and a tap on the shadow go back to the legion window.
TEST_F(LegionMemberDetail, CloseSureAndTheShadowGoBackOneWindow) {
  ASSERT_TRUE(Ready());
  for (const std::string how : {"close", "sure", "shadow"}) {
    SCOPED_TRACE(how);
    ASSERT_TRUE(OpenDetail(OwnId(), kChief));
    if (how == "close") Tap(Path(W::kWindowName, "window/Close"));
    if (how == "sure") Tap(Button("SureBtn"));
    if (how == "shadow") TapShadow();
    EXPECT_EQ(Current(), kLegionWindow);
  }
  // A dialog opened without a member offers only its close button.
  ASSERT_TRUE(OpenLegion());
  ASSERT_TRUE(Show(W::kWindowName, {}));
  EXPECT_EQ(ShownButtons(), std::set<std::string>{"SureBtn"});
}

}  // namespace
