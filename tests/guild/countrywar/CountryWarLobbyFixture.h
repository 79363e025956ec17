#pragma once
// The country-war lobby over the client's real start-up: the main window's country-war button,
// the sample server's sample war (a phase or a reply a test sets), the per-player preferences of
// the signed-in player (both lobby keys removed around each test), a wall clock fixed to a day a
// test picks, and the texts of the keys the lobby and its rows read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CountryWarWindowFixture.h"
#include "core/LocalPlayerData.h"
#include "core/Utility.h"
#include "guild/countrywar/CountryWarRankRows.h"
#include "guild/countrywar/CountryWarSituationNimblyUIManager.h"
#include "guild/countrywar/CountryWarSituationRows.h"
#include "platform/widgets/Sprite.h"
#include "records/CountryWar.h"

class CountryWarLobbyTest : public CountryWarWindowTest {
 protected:
  using Lobby = CountryWarSituationNimblyUIManager;
  using C = sample::CountryContent;
  static constexpr int32_t kToday = 45;  // 14 February

  void SetUp() override {
    CountryWarWindowTest::SetUp();
    SetDay(kToday);
    formats["countryWar_levaveTimeFormat"] = "{0}:{1}:{2}";
    formats["countryWar_situationCountryDesc"] = "{0}: {1} cities";
    formats["CountryWar_Country1"] = "Wei";
    formats["CountryWar_Country2"] = "Shu";
    formats["CountryWar_Country3"] = "Wu";
    formats["countryWar_logFormat"] = "{0} {1}";
    formats["countryWar_truceDesc"] = "truce {0} to {1}";
    formats["countryWar_summaryBattleDesc"] = "fights {0}";
    formats["countryWar_summaryAttackDesc"] = "attacks {0}";
    formats["countryWar_summaryDefenceDesc"] = "defences {0}";
    formats["countryWar_summaryKillDesc"] = "kills {0}";
    formats["countryWar_summaryDamageDesc"] = "losses {0}";
    formats["countryWar_summaryAlliedDesc"] = "allied with {0}";
    formats["countryWar_summaryOccupyDesc"] = "took {0}";
    formats["level"] = "Lv.{0}";
    formats["countryWar_formationFight"] = "fight {0}";
    formats["countryWarRank_rankTypeVal1"] = "praise {0}";
    formats["countryWarRank_rankTypeVal2"] = "kills {0}";
    formats["countryWarRank_rankTypeVal3"] = "force {0}";
    formats["countryWarRank_myRankInfo"] = "my rank {0}";
  }
  void TearDown() override {
    if (Holder()) ClearPrefs();
    Client::Library::LocalClock::Set(std::nullopt);
    CountryWarWindowTest::TearDown();
  }

  static void SetDay(int32_t dayOfYear) {
    Client::Library::LocalDateTime t;
    t.year = 2027;
    t.month = 1;
    t.day = dayOfYear;  // day n of January counts on into the next months
    // Days past January: walk the months of 2027 (not a leap year).
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    while (t.day > kDays[t.month - 1]) t.day -= kDays[t.month++ - 1];
    t.hour = 10;
    Client::Library::LocalClock::Set(t);
  }
  static void ClearPrefs() {
    LocalPlayerData::DeleteKey(Lobby::m_ShowYesterdayKey);
    LocalPlayerData::DeleteKey(Lobby::m_YesterdayDateKey);
  }
  // Boots once (the preferences cleared then), then the main window's country-war button; true
  // once the lobby is current and its first reply is bound.
  bool OpenLobby() {
    if (!Holder()) {
      if (!Open()) return false;
      ClearPrefs();
    }
    const size_t before = Sent("CountryWarSituation");
    if (Current() != "ui_win_main") {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_main", std::nullopt, false, nullptr);
      if (!WaitFor("ui_win_main")) return false;
    }
    Main()->Invoke(Main()->sceneObject(), "OnCountryWarBtnNimblyClick");
    if (!WaitFor(Lobby::kWindowName) || !Replied("CountryWarSituation", before + 1)) {
      ADD_FAILURE() << "the lobby did not open: current " << Current();
      return false;
    }
    return true;
  }
  // The sample war in that phase, or a given reply sent whatever the request asks.
  void Serve(C::WarPhase phase) { game.Replace("CountryWarSituation", C::SituationHandler(phase)); }
  void ServeAlways(std::shared_ptr<CountryWarSituation> reply) {
    game.Replace("CountryWarSituation", [reply](const sample::GameServer::Command&) {
      return sample::GameServer::Answer::Ok(*reply);
    });
  }
  // What the n-th situation request asked.
  bool AskedForReport(size_t n) {
    auto seen = game.CommandsNamed("CountryWarSituation");
    auto req = n < seen.size() ? plat::proto::Decode<CountryWarSituationReq>(seen[n].plaintext) : nullptr;
    EXPECT_TRUE(req) << "no situation request " << n;
    return req && req->showYesterdayReport;
  }
  Lobby* L() const { return Window<Lobby>(); }
  static CountryWarState& St() { return CountryWarHelper::State(); }

  // The top-list row of the rank type, or null.
  CountryWarSuperRankItem* TopRow(int32_t rankType) const {
    Lobby* w = L();
    if (!w || !w->superRankList) return nullptr;
    for (plat::SceneObject* o : w->superRankList->items)
      if (auto* row = o ? o->GetComponent<CountryWarSuperRankItem>() : nullptr;
          row && row->val && row->val->rankType == rankType)
        return row;
    return nullptr;
  }
  // The atlas a sprite shows once its atlas has loaded.
  std::string AtlasOf(const plat::LiveRef<plat::ui::Sprite>& s) {
    StepUntil([&] { return s && !s->atlasName().empty(); }, 300);
    return s ? s->atlasName() : "(no sprite)";
  }
  bool JoinEnabled() const {
    Lobby* w = L();
    plat::SceneObject* b = w ? w->joinBtn.get() : nullptr;
    auto* s = b ? b->GetComponent<plat::ui::Sprite>() : nullptr;
    return s && s->spriteName() == "ui_zd_btn01";
  }
};
