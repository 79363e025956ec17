#pragma once
// The battle results the stage modes share: the per-general kill report sent with a battle end,
// the result an end window shows and the reply body that carries it with the changed state; and
// the formation window's input (not serialised).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

struct BattleDropItem;
struct NimblyFormation;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyWuJiang;
struct WuJiangBase;
struct NimblyBattleEndWuJiang;
struct NimblyBattleEndResp;

// The kills of one general, sent inside end requests.
struct KillWuJiangItem : plat::proto::Record {
  NIMBLY_RECORD(KillWuJiangItem);
  std::string wuJiang;    // general name key
  int32_t killCount = 0;  // kills in this battle
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, killCount));
};

// One general on an end window.
struct NimblyBattleEndWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndWuJiang);
  std::string name;         // general name key
  int32_t oldLevel = 0;     // level before the battle
  int32_t newLevel = 0;     // level after
  int32_t expAdd = 0;       // experience gained
  float oldExpRate = 0;     // fill of the experience bar before, 0 to 1
  float newExpRate = 0;     // fill after
  int32_t star = 0;         // star grade
  int32_t breakLevel = 0;   // break level
  int32_t killNum = 0;      // the general's kill total after the battle
  int32_t addNum = 0;       // kills added by this battle; negative: no kill gain shown
  int32_t killLevel = 0;    // the general's kill level
  bool isAwake = false;     // the general is awakened
  static constexpr auto kFields =
      Fields(PBF(1, name), PBF(2, oldLevel), PBF(3, newLevel), PBF(4, expAdd), PBF(5, oldExpRate), PBF(6, newExpRate),
             PBF(7, star), PBF(8, breakLevel), PBF(9, killNum), PBF(10, addNum), PBF(11, killLevel), PBF(12, isAwake));
};

// The result that end windows show.
struct NimblyBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndResp);
  int32_t playerExpAdd = 0;
  int32_t moneyAdd = 0;
  int32_t playerOldLevel = 0;
  int32_t playerNewLevel = 0;
  float oldPlayerExpRate = 0;
  float newPlayerExpRate = 0;
  bool isWin = false;  // the server's verdict
  std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> wuJiangs;  // the generals to show
  std::vector<std::shared_ptr<BattleDropItem>> items;             // drops
  int32_t count = 0;      // number of sweeps performed, in sweep replies
  int32_t needPower = 0;  // power one more attempt costs
  int32_t leaveCount = 0; // attempts left today
  int32_t star = 0;       // stars earned, 0 to 3
  static constexpr auto kFields =
      Fields(PBF(1, playerExpAdd), PBF(2, moneyAdd), PBF(3, playerOldLevel), PBF(4, playerNewLevel),
             PBF(5, oldPlayerExpRate), PBF(6, newPlayerExpRate), PBF(7, isWin), PBF(8, wuJiangs), PBF(9, items),
             PBF(10, count), PBF(11, needPower), PBF(12, leaveCount), PBF(13, star));
};

// The reply body of most end and sweep commands: the result with the state it changed.
struct NimblyBattleEndRespExt : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndRespExt);
  std::shared_ptr<NimblyBattleEndResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyFormation> formation;
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangDetails;   // full records of changed generals
  std::vector<std::shared_ptr<WuJiangBase>> infos;              // summaries of changed generals
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, playerInfo), PBF(3, formation), PBF(4, wuJiangDetails),
                                         PBF(5, infos), PBF(6, packageItems));
};

// ---- the formation window's input (not serialised) ----

// One candidate row: the cached summary itself.
struct FormationWuJiangEx {
  std::shared_ptr<WuJiangBase> wuJiang;
  virtual ~FormationWuJiangEx() = default;
};

template <class T>
struct FormationResp {
  std::vector<std::shared_ptr<T>> wuJiangs;    // the candidates
  std::vector<std::string> formationWuJiangs;  // the names placed in the formation
  std::shared_ptr<std::vector<std::string>> wiseskillIds = std::make_shared<std::vector<std::string>>();
  std::string bossID;
};
