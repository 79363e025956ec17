// The main window's click handlers as a player meets them: one table of (button, state, window
// opened or toast or nothing), clicked through the widget kit over the sample server's player. A
// window opened shows how it was opened: over the main window (which stays) or in its place, on
// the layer before or after the 3D layer, and with which parameters.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/SysDelegate.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPayCache.h"
#include "platform/engine/TypeRegistry.h"
#include "records/AllRecords.h"
#include "records/TimedModes.h"
#include "resources/NameMapHelper.h"
#include "ui/BoxedAction.h"

namespace {

// A window of the table without a class of its own here: it keeps the parameters it was opened
// with, by window name.
class OpenedWindow : public UIManager {
 public:
  static std::map<std::string, std::string>& Opened() {
    static std::map<std::string, std::string> opened;
    return opened;
  }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    Opened()[sceneObject()->name()] = Describe(pars);
    UIManager::NimblyDoInitShow(pars, std::move(onFinished));
  }

  // "none" without parameters; else "[...]" of: null, true/false, numbers (a long with "L"),
  // texts in quotes, "action" (a callback), "names action" (the formation callback), "record".
  static std::string Describe(const Pars& pars) {
    if (!pars) return "none";
    std::string out = "[";
    for (size_t i = 0; i < pars->size(); ++i) out += (i ? ", " : "") + Describe((*pars)[i]);
    return out + "]";
  }
  static std::string Describe(const plat::Value& v) {
    if (v.IsNull()) return "null";
    if (v.IsBool()) return v.ToInt64() ? "true" : "false";
    if (v.IsInt32()) return std::to_string(v.ToInt64());
    if (v.IsInt64()) return std::to_string(v.ToInt64()) + "L";
    if (v.IsText()) return "\"" + v.AsText() + "\"";
    if (v.Is<BoxedAction>()) return "action";
    if (v.Is<BoxedValuesAction>()) return "names action";
    if (v.IsArray()) return Describe(UIManager::Pars(v.AsArray()));
    return v.AsObject() ? "record" : "null";
  }
};

class ClickTable : public HubTest {
 protected:
  void TearDown() override {
    for (const std::string& c : registered) plat::TypeRegistry::Instance().Unregister(c);
    OpenedWindow::Opened().clear();
    HubTest::TearDown();
  }
  // Gives the window a recording class unless it has a class of its own; false when it has one.
  bool Record(const std::string& window) {
    // The class the window stack looks up: the built name, renamed by the name map.
    std::string cls = window.substr(std::string("ui_win_").size()) + "NimblyUIManager";
    if (NameMapHelper* names = NameMapHelper::instance()) cls = names->loadValue(cls);
    auto& types = plat::TypeRegistry::Instance();
    if (types.Has(cls)) return std::find(registered.begin(), registered.end(), cls) != registered.end();
    types.Register<OpenedWindow>(cls);
    registered.push_back(cls);
    return true;
  }
  std::vector<std::string> registered;
};

enum class Mode { Over, Replace };
enum class Layer { Before3D, After3D };

TEST_F(ClickTable, EveryHandlerOpensItsWindowAsTheTableSaysOrRefuses) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  SysDelegate::getLocalStr = [](const std::string& key) { return key + " {0}"; };
  struct Row {
    const char* path;  // below the main window; "handler:<name>" calls the handler by name
    std::function<void(HubTest&)> state;
    const char* window;  // the window current afterwards ("ui_win_main": nothing opened)
    Mode mode;
    Layer layer;
    const char* pars;   // the parameters as OpenedWindow describes them
    const char* toast;  // the toast shown ("" none)
  };
  auto moWang = [](bool open, int32_t level) {
    return [open, level](HubTest& t) {
      t.Holder()->moWangCache.resp->timesup = open;
      t.Holder()->NimblySysInfo()->unlockMoWangLevel = level;
    };
  };
  auto freePower = [](bool open, int32_t type) {
    return [open, type](HubTest& t) {
      MainWindowSeams::Current().freePowerOpen = [open] { return open; };
      t.Main()->freePowerType = type;
    };
  };
  auto weekActivities = [](bool on) { return [on](HubTest& t) { t.Holder()->weekActivities.assign(16, on); }; };
  auto dailyPay = [](bool on) {
    return [on](HubTest& t) {
      t.Holder()->payCache.dailyPayGiftResp = std::make_shared<NimblyDailyPayGiftResp>();
      t.Holder()->payCache.dailyPayGiftResp->timesup = on;
    };
  };
  auto dailyConsume = [](bool on) {
    return [on](HubTest& t) {
      t.Holder()->payCache.spendgoldGiftResp = std::make_shared<NimblySpendGoldGiftResp>();
      t.Holder()->payCache.spendgoldGiftResp->timesup = on;
    };
  };
  auto fetched = [](std::function<void(std::function<void(bool)>)>& seam, bool nonEmpty) {
    seam = [nonEmpty](std::function<void(bool)> done) { done(nonEmpty); };
  };
  // The three festival events answer their "...Init" command with this flag.
  auto festival = [this]<class TResp>(const char* command, bool open, TResp*) {
    return [this, command, open](HubTest&) {
      game.Replace(command, [open](const sample::GameServer::Command&) {
        TResp r;
        r.timesup = open;
        return sample::GameServer::Answer::Ok(r);
      });
    };
  };
  SnowmanInitResp* const snowman = nullptr;
  CaoChuanJieJianInitResp* const arrows = nullptr;
  DaYanSanJunInitResp* const armies = nullptr;
  auto legion = [](bool member) {
    return [member](HubTest&) {
      MainWindowSeams::Current().initLegion = [member](std::function<void(const MainWindowSeams::LegionAnswer&)> done) {
        MainWindowSeams::LegionAnswer a;
        a.isLegion = member;
        a.legionInfo = plat::Value("legion info");
        a.addLegion = plat::Value("legions to join");
        a.remainingTime = 30;
        done(a);
      };
    };
  };
  constexpr Mode O = Mode::Over, R = Mode::Replace;
  constexpr Layer B = Layer::Before3D, A = Layer::After3D;
  const char* const nothing = "ui_win_main";
  const Row rows[] = {
      {"entries/Mail", nullptr, "ui_win_mailmain", R, A, "[]", ""},
      {"handler:OnhailiangyuanbaoNimblyClick", nullptr, "ui_win_huodongguide", O, A, "none", ""},
      {"handler:OnLiaotianNimblyClick", [](HubTest& t) { t.Holder()->ChatType = 0; }, nothing, O, A, "", ""},
      {"handler:OnLiaotianNimblyClick", [](HubTest& t) { t.Holder()->ChatType = 1; }, "ui_win_chat", O, A,
       "[action, null]", ""},
      {"handler:OnJuBaoPenNimblyClick", nullptr, "ui_win_jubaopen", R, B, "[]", ""},
      {"handler:OnJiangLiNimblyClick", nullptr, "ui_win_jiangli", R, B, "none", ""},
      {"entries/Formation", nullptr, "ui_win_pveformation", O, A, "[record, names action, \"sure {0}\", null]", ""},
      {"entries/DailyTask", nullptr, "ui_win_dailyTask", R, A, "[]", ""},
      {"handler:OnTavernNimblyClick", nullptr, "ui_win_tavernInvite", R, A, "[]", ""},
      {"handler:OnLoginNimblyClick", nullptr, "ui_win_sign", R, B, "[]", ""},
      {"topwindow/topRight/store", nullptr, "ui_win_store", R, A, "[\"yuanbao\"]", ""},
      {"handler:OnSecretStoreNimblyClick", nullptr, "ui_win_store", R, A, "[\"shenmi\"]", ""},
      {"entries/jianianhua", nullptr, nothing, O, A, "", "jianianhua_notopen {0}"},
      {"entries/jianianhua", [](HubTest& t) { t.content.SetRunningActivities(2); }, "ui_win_jianianhua", R, A,
       "[record]", ""},
      {"topwindow/topleft/value/value/gold/addgold", nullptr, "ui_win_pay", R, A, "[null, false]", ""},
      {"handler:OnvipNimblyClick", nullptr, "ui_win_pay", R, A, "[null, false]", ""},
      {"topwindow/topleft/vipRight", nullptr, "ui_win_pay", R, A, "[null, true]", ""},
      {"handler:OnaddsilverNimblyClick", nullptr, "ui_win_buysilver", R, A, "[]", ""},
      // The silver check shows its own refusal.
      {"handler:OnaddsilverNimblyClick",
       [](HubTest&) { MainWindowSeams::Current().checkAddSilver = [] { return false; }; }, nothing, O, A, "", ""},
      {"handler:OnaddtiliNimblyClick", nullptr, "ui_win_buypower", O, A, "[action]", ""},
      {"handler:OnFriendNimblyClick", nullptr, "ui_win_friend", R, A, "none", ""},
      // The player information window has its own class (its refresh parameter: PlayerInfoWindowTest).
      {"topwindow/topleft/nickname", nullptr, "ui_win_mainplayerinfo", O, A, nullptr, ""},
      // The unlock pass hides the button while the event is closed; the handler refuses when the
      // event has closed while the button is shown.
      {"entries/FreePower",
       [](HubTest& t) { t.Ctrl()->CurrentWindowObject()->Find("entries/FreePower")->SetActive(true); }, nothing, O, A,
       "", "freepowernottimesup {0}"},
      {"handler:OnFreePowerNimblyClick", freePower(true, 2), "ui_win_freepower", R, B, "none", ""},
      {"handler:OnFreePowerNimblyClick", freePower(true, 1), "ui_win_eatwatermelon", R, B, "none", ""},
      {"handler:OnFreePowerNimblyClick", freePower(true, 3), nothing, O, A, "", ""},
      // The MoWang button follows its clock routine; its handler is reached by name.
      {"handler:OnmowangNimblyClick", moWang(true, 50), nothing, O, A, "", "mowanghuodonglevel 50"},
      {"handler:OnmowangNimblyClick", moWang(false, 50), nothing, O, A, "", ""},
      {"handler:OnmowangNimblyClick", moWang(true, 10), "ui_win_mowang", R, B, "none", ""},
      {"handler:OnLimitBossNimblyClick", nullptr, nothing, O, A, "", ""},
      {"handler:OnLimitBossNimblyClick",
       [](HubTest&) { MainWindowSeams::Current().limitBossOpen = [] { return true; }; }, "ui_win_limitboss", R, B,
       "none", ""},
      {"entries/Rank", nullptr, "ui_win_rank", R, A, "[6]", ""},
      {"handler:OngoaltaskNimblyClick", nullptr, "ui_win_goaltask", R, A, "none", ""},
      {"entries/CreateRoleReward", nullptr, "ui_win_CreateRoleReward", O, A, "[action]", ""},
      {"entries/CreateRoleReward",
       [](HubTest& t) {
         t.Holder()->payCache.createRoleRewardResp->allRecieved = true;
         t.Main()->BindCreateRoleGift();
       },
       nothing, O, A, "", "createRoleRewardreceived {0}"},
      {"handler:OnmonthcardgiftNimblyClick", nullptr, "ui_win_monthcardgift", O, A, "[action, true]", ""},
      {"handler:OnlifetimecardgiftNimblyClick", nullptr, "ui_win_lifetimecardgift", O, A, "[action]", ""},
      {"handler:OnFirstPayGiftNimblyClick", nullptr, "ui_win_firstpaygift", O, A, "[action]", ""},
      {"entries/Roulette", nullptr, "ui_win_roulette", R, B, "none", ""},
      {"entries/Roulette", weekActivities(false), nothing, O, A, "", "huodongjieshu {0}"},
      {"handler:OnLimitWuJiangNimblyClick", weekActivities(true), "ui_win_limitwujiang", R, B, "none", ""},
      {"handler:OnLimitWuJiangNimblyClick", weekActivities(false), nothing, O, A, "", "huodongjieshu {0}"},
      {"handler:OnBigMillionaireNimblyClick", nullptr, "ui_win_bigMillionaire", R, B, "none", ""},
      {"entries/BuyGiftBtn", nullptr, "ui_win_buygift", O, A, "none", ""},
      {"entries/BuyGiftBtn", [](HubTest& t) { t.Holder()->showBuyGift = false; }, nothing, O, A, "", "todaynoGift {0}"},
      {"handler:OnDailyPayBtnNimblyClick", dailyPay(true), "ui_win_dailypayjl", O, A, "[action]", ""},
      {"handler:OnDailyPayBtnNimblyClick", dailyPay(false), nothing, O, A, "", "dailypayend {0}"},
      {"handler:OnDailyConsumeBtnNimblyClick", dailyConsume(true), "ui_win_dailyconsumejl", O, A, "[action]", ""},
      {"handler:OnDailyConsumeBtnNimblyClick", dailyConsume(false), nothing, O, A, "", "dailyconsumeend {0}"},
      {"handler:OnZhuLuNimblyClick", [&](HubTest&) { fetched(MainWindowSeams::Current().conquerConfig, true); },
       "ui_win_conquer", R, A, "none", ""},
      {"handler:OnZhuLuNimblyClick", [&](HubTest&) { fetched(MainWindowSeams::Current().conquerConfig, false); },
       nothing, O, A, "", ""},
      {"handler:OnActivitypveNimblyClick", [&](HubTest&) { fetched(MainWindowSeams::Current().activityPve, true); },
       "ui_win_ActivityPve", R, B, "none", ""},
      {"handler:OnActivitypveNimblyClick", [&](HubTest&) { fetched(MainWindowSeams::Current().activityPve, false); },
       nothing, O, A, "", "huodongjieshu {0}"},
      {"handler:OnSnowmanNimblyClick", festival("SnowManInit", true, snowman), "ui_win_Snowman", R, B, "[record]", ""},
      {"handler:OnSnowmanNimblyClick", festival("SnowManInit", false, snowman), nothing, O, A, "",
       "Snowman_Timesout {0}"},
      {"handler:OnCaoChuanJieJianNimblyClick", festival("arrowByGrasShipInit", true, arrows), "ui_win_CaoChuanJieJian",
       R, B, "[record]", ""},
      {"handler:OnCaoChuanJieJianNimblyClick", festival("arrowByGrasShipInit", false, arrows), nothing, O, A, "",
       "Snowman_Timesout {0}"},
      {"handler:OnDaYanSanJunNimblyClick", festival("allOfTheArmedForcesInit", true, armies), "ui_win_DaYanSanJun", R,
       B, "[record]", ""},
      {"handler:OnDaYanSanJunNimblyClick", festival("allOfTheArmedForcesInit", false, armies), nothing, O, A, "",
       "Snowman_Timesout {0}"},
      {"handler:OnCountryWarBtnNimblyClick", nullptr, "ui_win_CountryWarSituation", R, A, "none", ""},
      {"handler:OnBaGuaNimblyClick", nullptr, "ui_win_baguayinyang", R, B, "none", ""},
      {"handler:OnDayPayLittleNimblyClick", nullptr, "ui_win_dayPayLittle", O, B, "[action]", ""},
      {"handler:OnLeiJiLoginGiftNimblyClick", nullptr, "ui_win_leijiLoginGift", O, B, "[action]", ""},
      {"handler:OnConditionGiftNimblyClick", nullptr, "ui_win_conditiongift", R, B, "none", ""},
      {"entries/TomorrowGift", nullptr, "ui_win_TomorrowGift", O, B, "[record]", ""},
      {"entries/TomorrowGift", [](HubTest& t) { t.Holder()->conditionGiftRespsCache.clear(); }, nothing, O, A, "",
       "TomorrowGift_notOpen {0}"},
      {"handler:OnLegionNimblyClick", nullptr, nothing, O, A, "", ""},  // no answer from "InitLegion"
      {"handler:OnLegionNimblyClick", legion(true), "ui_win_legion", R, A, "[\"legion info\", null]", ""},
      {"handler:OnLegionNimblyClick", legion(false), "ui_win_addLegion", R, A, "[\"legions to join\", 30L, null]", ""},
      // The idle remarks restart and the kneeling general's button does nothing: nothing opens.
      {"handler:OndialogsureNimblyClick", nullptr, nothing, O, A, "", ""},
      {"handler:OndialogstretchNimblyClick", nullptr, nothing, O, A, "", ""},
      {"handler:OnZhangfeiNimblyClick", nullptr, nothing, O, A, "", ""},
      // The navigation bar's button (the base's handler) replaces the main window.
      {"bottomwindow/bottom/buttons/Chuzheng", nullptr, "ui_win_pve", R, A, nullptr, ""},
  };
  // The formation window's own class (the stage modes') gives way to the recorder, so that its
  // parameters are seen as the main window passes them.
  plat::TypeRegistry::Instance().Unregister("pveformationNimblyUIManager");
  // So does the event stage window's, which would make its own request when it opens.
  plat::TypeRegistry::Instance().Unregister("ActivityPveNimblyUIManager");
  // And the country-war lobby's, which asks for the state of the war before it shows.
  plat::TypeRegistry::Instance().Unregister("CountryWarSituationNimblyUIManager");
  // And the legion window's, which binds the records it is handed.
  plat::TypeRegistry::Instance().Unregister("legionNimblyUIManager");
  // And the conquest map's, which would ask for its summary when it opens.
  plat::TypeRegistry::Instance().Unregister("conquerNimblyUIManager");
  // And the join window's, which opens the description window over itself.
  plat::TypeRegistry::Instance().Unregister("addLegionNimblyUIManager");
  // And the tavern's and the limited-general event's, which ask for their states before they show.
  plat::TypeRegistry::Instance().Unregister("TavernInviteNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("limitwujiangNimblyUIManager");
  // And the timed boss windows', which ask for the boss's state once shown.
  plat::TypeRegistry::Instance().Unregister("limitbossNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("mowangNimblyUIManager");
  // And the recharge window's, which binds the recharge list and the VIP page.
  plat::TypeRegistry::Instance().Unregister("payNimblyUIManager");
  // And the activity hub's, which selects an activity of the list it is handed.
  plat::TypeRegistry::Instance().Unregister("jianianhuaNimblyUIManager");
  // And the mail list's, which asks for the mails before it shows.
  plat::TypeRegistry::Instance().Unregister("mailmainNimblyUIManager");
  // And the store's, which asks for the store of its tab once shown.
  plat::TypeRegistry::Instance().Unregister("storeNimblyUIManager");
  // And the daily-task window's, which binds the session's tasks and vitality boxes.
  plat::TypeRegistry::Instance().Unregister("dailyTaskNimblyUIManager");
  // And the activity guide's, which lists the table's activities.
  plat::TypeRegistry::Instance().Unregister("huodongguideNimblyUIManager");
  // And the sign-in window's, which binds the session's sign-in month.
  plat::TypeRegistry::Instance().Unregister("signNimblyUIManager");
  // And the goal-task window's, which asks for the goal programme before it shows.
  plat::TypeRegistry::Instance().Unregister("goaltaskNimblyUIManager");
  // And the friend window's and the polled chat window's, which ask for their lists once shown.
  plat::TypeRegistry::Instance().Unregister("friendNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("chatNimblyUIManager");
  // And the roulette's and the dice board's, which ask for their event states before they show.
  plat::TypeRegistry::Instance().Unregister("rouletteNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("bigMillionaireNimblyUIManager");
  // And the donation events', which draw the record they are handed.
  for (const char* c : {"SnowmanNimblyUIManager", "CaoChuanJieJianNimblyUIManager", "DaYanSanJunNimblyUIManager"})
    plat::TypeRegistry::Instance().Unregister(c);
  // And the rank window's, which asks for its first board once shown.
  plat::TypeRegistry::Instance().Unregister("rankNimblyUIManager");
  // And the yin-yang growth window's, which asks for the growth state once shown.
  plat::TypeRegistry::Instance().Unregister("baguayinyangNimblyUIManager");
  // And the free-stamina window's and the melon game's, which load their 3D scenes once shown.
  plat::TypeRegistry::Instance().Unregister("freepowerNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("eatwatermelonNimblyUIManager");
  // And the small daily recharge gift's, which binds the pay cache's tiers.
  plat::TypeRegistry::Instance().Unregister("DayPayLittleNimblyUIManager");
  // And the tomorrow gift's, which binds the record it is handed.
  plat::TypeRegistry::Instance().Unregister("TomorrowGiftNimblyUIManager");
  // And the daily buy gift's, which asks for the day's offer before it shows.
  plat::TypeRegistry::Instance().Unregister("buygiftNimblyUIManager");
  // And the condition gift window's, which binds the cached offers.
  plat::TypeRegistry::Instance().Unregister("ConditionGiftNimblyUIManager");
  // And the creation reward's, which binds the cached creation record.
  plat::TypeRegistry::Instance().Unregister("CreateRoleRewardNimblyUIManager");
  // And the first-payment gift's, which binds the cached first-payment state.
  plat::TypeRegistry::Instance().Unregister("firstpaygiftNimblyUIManager");
  // And the cumulative login gift's, which binds the cached login record.
  plat::TypeRegistry::Instance().Unregister("LeiJiLoginGiftNimblyUIManager");
  // And the reward hub's, which lists its entries and shows the first one's panel.
  plat::TypeRegistry::Instance().Unregister("jiangliNimblyUIManager");
  // And the two daily gift windows', which show their panels from the cached records.
  plat::TypeRegistry::Instance().Unregister("dailypayjlNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("dailyconsumejlNimblyUIManager");
  // And the treasure bowl's, which asks for its state once shown.
  plat::TypeRegistry::Instance().Unregister("jubaopenNimblyUIManager");
  // And the silver and stamina purchase windows', which draw the pay cache's purchase states.
  for (const char* c : {"buysilverNimblyUIManager", "buypowerNimblyUIManager"}) plat::TypeRegistry::Instance().Unregister(c);
  // And the two card gift windows', which draw the cached cards.
  plat::TypeRegistry::Instance().Unregister("monthcardgiftNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("LifeTimeCardGiftNimblyUIManager");
  for (const Row& r : rows)
    if (std::string(r.window) != nothing && r.pars) { ASSERT_TRUE(Record(r.window)) << r.window << " has a class"; }
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.path) + " -> " + r.window);
    if (Current() != "ui_win_main") {
      ASSERT_TRUE(ShowMain());
      // Replacing the home window keeps the dimming shadow of a shadowed window left behind (the
      // logout hides it itself); the next row taps the main window.
      if (SysDelegate::hideShadow) SysDelegate::hideShadow();
    }
    MainWindowSeams::Current().freePowerOpen = nullptr;
    MainWindowSeams::Current().limitBossOpen = nullptr;
    MainWindowSeams::Current().checkAddSilver = nullptr;
    MainWindowSeams::Current().conquerConfig = nullptr;
    MainWindowSeams::Current().activityPve = nullptr;
    MainWindowSeams::Current().initLegion = nullptr;
    OpenedWindow::Opened().clear();
    ClearToast();
    if (r.state) r.state(*this);
    plat::LiveRef<plat::SceneObject> mainObject(Ctrl()->CurrentWindowObject());
    const std::string path = r.path;
    if (path.rfind("handler:", 0) == 0) {
      Main()->Invoke(Main()->sceneObject(), path.substr(8));
    } else {
      ASSERT_TRUE(ui->Find("root/ui_win_main/" + path)) << path;
      EXPECT_EQ(ui->Click("root/ui_win_main/" + path), ui->Find("root/ui_win_main/" + path));
    }
    if (std::string(r.window) != nothing) {
      ASSERT_TRUE(StepUntil([&] { return Current() == r.window && Settled(); }, 300)) << Current();
      EXPECT_EQ(mainObject.get() != nullptr, r.mode == Mode::Over)
          << "the main window stays only under a window over it";
      plat::SceneObject* opened = ui->Find(std::string("root/") + r.window);
      ASSERT_TRUE(opened);
      EXPECT_EQ(Ctrl()->before3D, r.layer == Layer::Before3D);
      EXPECT_EQ(opened->layer(), r.layer == Layer::Before3D ? Ctrl()->Before3DUILayer : Ctrl()->After3DUILayer);
      if (r.pars) { EXPECT_EQ(OpenedWindow::Opened()[r.window], r.pars); }
    } else {
      Step(20);
      ASSERT_TRUE(Idle());
      EXPECT_EQ(Current(), "ui_win_main");
      EXPECT_EQ(Ctrl()->CurrentWindowObject(), mainObject.get());
    }
    EXPECT_EQ(Toast(), r.toast);
  }
}

}  // namespace
