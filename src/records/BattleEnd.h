#pragma once
// The end of one battle as the battle director hands it to the battle windows (BattleEndInfo with
// one entry per player general and per enemy unit; in memory only, no wire form), and the two
// battle-end records of the scripts.
//
// BattleEndInfo and its entries have a named field table for JSON (the headless runner writes the
// end of a battle that way, and tests dump it); they have no field numbers and are never encoded.
// The record that whoever creates it owns is handed on by its shared pointer, so its lists travel
// with it and are never copied.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Value.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct KillWuJiangItem;
struct NimblyBattleEndWuJiang;
struct NimblyFormation;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyWuJiang;
struct WuJiangBase;

namespace battle_end {
// One entry of a named field table: the JSON name and the member.
template <class C, class M>
struct Named {
  const char* name;
  M C::*ptr;
};
template <class C, class M>
constexpr Named<C, M> N(const char* name, M C::*ptr) {
  return {name, ptr};
}
}  // namespace battle_end

// One player general or therion at the end of a battle.
struct PlayerInfoOnBattleEnd {
  std::string name;  // the general's name key
  int32_t bloodLoss = 0;  // total life minus current life; the whole total life when dead
  int32_t killCnt = 0;  // own kills plus a share of the ordinary soldiers' kills
  bool alive = false;
  float lq = 0;  // rage of the main skill at the end (living units; 0 otherwise)
  int64_t totalDam = 0;
  int32_t star = 0;
  int32_t breakLevel = 0;
  std::vector<int64_t> skillTotalDams;  // per skill, in the unit's skill order
  int64_t normalDam = 0;
  int64_t totalTreatmen = 0;  // healing done
  using S = PlayerInfoOnBattleEnd;
  static constexpr auto kJsonFields = std::make_tuple(
      battle_end::N("name", &S::name), battle_end::N("bloodLoss", &S::bloodLoss), battle_end::N("killCnt", &S::killCnt),
      battle_end::N("alive", &S::alive), battle_end::N("lq", &S::lq), battle_end::N("totalDam", &S::totalDam),
      battle_end::N("star", &S::star), battle_end::N("breakLevel", &S::breakLevel),
      battle_end::N("skillTotalDams", &S::skillTotalDams), battle_end::N("normalDam", &S::normalDam),
      battle_end::N("totalTreatmen", &S::totalTreatmen));
};

// One enemy unit at the end of a battle, addressed by wave, row and column.
struct EnemyInfoOnBattleEnd {
  std::string name;
  int64_t bloodLoss = 0;  // life lost against the unit's total life
  int64_t bloodLossThisRound = 0;  // life lost in this battle alone; 0 for units not yet placed
  int32_t flockId = 0;
  int32_t rowId = 0;
  int32_t colId = 0;
  float lq = 0;
  int64_t totalDam = 0;
  int32_t star = 0;
  int32_t breakLevel = 0;
  bool alive = false;  // units not yet placed count as not alive
  bool isWujiang = false;  // a placed general or therion: only these reach the damage statistics
  std::vector<int64_t> skillTotalDams;
  int64_t normalDam = 0;
  int64_t totalTreatmen = 0;
  using S = EnemyInfoOnBattleEnd;
  static constexpr auto kJsonFields = std::make_tuple(
      battle_end::N("name", &S::name), battle_end::N("bloodLoss", &S::bloodLoss),
      battle_end::N("bloodLossThisRound", &S::bloodLossThisRound), battle_end::N("flockId", &S::flockId),
      battle_end::N("rowId", &S::rowId), battle_end::N("colId", &S::colId), battle_end::N("lq", &S::lq),
      battle_end::N("totalDam", &S::totalDam), battle_end::N("star", &S::star),
      battle_end::N("breakLevel", &S::breakLevel), battle_end::N("alive", &S::alive),
      battle_end::N("isWujiang", &S::isWujiang), battle_end::N("skillTotalDams", &S::skillTotalDams),
      battle_end::N("normalDam", &S::normalDam), battle_end::N("totalTreatmen", &S::totalTreatmen));
};

// The end of one battle, from the director to the battle window and the end windows.
struct BattleEndInfo : plat::Boxed {
  std::string url;  // the command the battle was started with
  bool isWin = false;
  // The start request itself (a record, or the raw request bytes of a script start; null when the
  // battle had none): end windows tell the battle's mode by its type.
  plat::Value info;
  std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>> enemyInfo;  // by flockId, rowId, colId
  int32_t nowEnemyFlockId = 0;  // the enemy wave in progress at the end, from 0
  std::vector<std::shared_ptr<PlayerInfoOnBattleEnd>> playerInfo;  // the living first, then the dead
  int32_t alivePlayerCnt = 0;
  bool bSkip = false;  // skipped instead of fought out
  using S = BattleEndInfo;
  static constexpr auto kJsonFields = std::make_tuple(
      battle_end::N("url", &S::url), battle_end::N("isWin", &S::isWin), battle_end::N("info", &S::info),
      battle_end::N("enemyInfo", &S::enemyInfo), battle_end::N("nowEnemyFlockId", &S::nowEnemyFlockId),
      battle_end::N("playerInfo", &S::playerInfo), battle_end::N("alivePlayerCnt", &S::alivePlayerCnt),
      battle_end::N("bSkip", &S::bSkip));
};

// The JSON of the end of a battle: every field by its name; `info` is null, the request record as
// {"type": its record type, "record": its JSON}, or the raw request bytes as Base64 text.
nlohmann::json ToJson(const BattleEndInfo& info);
nlohmann::json ToJson(const PlayerInfoOnBattleEnd& entry);
nlohmann::json ToJson(const EnemyInfoOnBattleEnd& entry);
// The same as indented text (test dumps).
std::string ToJsonText(const BattleEndInfo& info);

// A battle-end reply as scripts see it: the result as text in the form the scripts and the
// server agree on. A new record holds the three optional lists empty.
struct NimblyBattleEndRespForLua : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndRespForLua);
  std::string resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyFormation> formation;
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangDetails;  // optional: nothing written when empty
  std::vector<std::shared_ptr<WuJiangBase>> infos;  // optional
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;  // optional
  std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> wuJiangs;
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, playerInfo), PBF(3, formation), PBF(4, wuJiangDetails),
                                         PBF(5, infos), PBF(6, packageItems), PBF(7, wuJiangs));
};

// A battle end as scripts report it. The end record `info` lives in memory only and has no wire
// form, so its field (number 1) is never written or read.
struct NimblyBattleEndPBForLua : plat::proto::Record {
  NIMBLY_RECORD(NimblyBattleEndPBForLua);
  std::shared_ptr<BattleEndInfo> info;
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  int32_t duration = 0;  // seconds
  static constexpr auto kFields = Fields(PBF(2, killItems), PBF(3, duration));
};
