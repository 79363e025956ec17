#pragma once
// The melee arena's commands sent through the typed request queue, with the busy indicator, both
// ways enciphered and retry on (the names are melee_cmd in records/Arena.h). A holder that is not
// there sends nothing.
#include <memory>
#include <string>
#include <vector>

#include "net/NimblyHttpWrapper.h"
#include "records/Arena.h"
#include "records/BattleStarts.h"

namespace melee {

using OnError = NimblyHttpWrapper::OnError;

// "InitMeleePVPEquip" with the own player id: the arena's copies of the generals.
void InitMeleePVPEquip(NimblyHttpWrapper::OnFinished<NimblyMeleePVPEquipInfo> onFinished, OnError onError = nullptr);
// "MeleePVPAutoEquip" with the generals to equip.
void MeleePVPAutoEquip(std::vector<std::string> wuJiangs, NimblyHttpWrapper::OnFinished<NimblyMeleePVPEquipInfo> onFinished);

// "InitMeleePvp", "RefreshMeleePVP", "GetBattleReward" and "MeleeRank" with the own player id. The
// rank button reads "MeleeRank" as the ranking, the reward button as a whole opening reply.
void InitMeleePvp(NimblyHttpWrapper::OnFinished<NimblyInitMeleePvpInfo> onFinished, OnError onError);
void RefreshMeleePVP(NimblyHttpWrapper::OnFinished<NimblyMeleePvpInfo> onFinished, OnError onError);
void GetBattleReward(NimblyHttpWrapper::OnFinished<NimblyGetBattleRewardResp> onFinished);
void MeleeRank(NimblyHttpWrapper::OnFinished<NimblyMeleeRankResp> onFinished);
void MeleePVPJoin(NimblyHttpWrapper::OnFinished<NimblyMeleePVPJoinResp> onFinished, OnError onError);
void MeleeRankAsInit(NimblyHttpWrapper::OnFinished<NimblyInitMeleePvpInfo> onFinished);
// "RefreshMeleePVPOPP " (the name ends in a blank) with the own player id: a new opponent for silver.
void RefreshMeleePVPOPP(NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshOPPResp> onFinished, OnError onError);
// "MeleeStartBattle" with the team, its wise skills and the boss; the reply holds the set-up.
void MeleeStartBattle(std::shared_ptr<NimblyMeleeStartBattleReq> req,
                      NimblyHttpWrapper::OnFinished<NimblyMeleeStartBattleResp> onFinished, OnError onError);

// "MeleePVPDeclaration" with the text to store; the reply holds the text as stored.
void MeleePVPDeclaration(std::string declaration, NimblyHttpWrapper::OnFinished<NimblyMeleePVPDeclarationResp> onFinished);

// "MeleePVPEquipHorse" or "MeleePVPChangeHorse" (the command given) with the general and the horse,
// and "MeleePVPUnloadHorse" with the general.
void MeleeHorse(const char* command, std::string wuJiang, int32_t horseId,
                NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished);
void MeleeUnloadHorse(std::string wuJiang, NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished);

// "MeleePVPEquipFightSoul" with the general, the slot and the soul to put in; "MeleePVPUnloadFightSoul"
// with the general and the slot; "MeleePVPEquipFightSoulOne" or, with `unload`,
// "MeleePVPUnloadFightSoulOne" with the general (every slot filled or emptied at once).
void MeleeEquipFightSoul(std::string wuJiang, int32_t pos, int32_t soulId,
                         NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished);
void MeleeUnloadFightSoul(std::string wuJiang, int32_t pos,
                          NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished);
void MeleeFightSoulOne(bool unload, std::string wuJiang,
                       NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished);

// "MeleePvpBattleEnd" with the fight's outcome as the client saw it; the reply holds the recorded
// fight (or status 2 when the result was not accepted).
void MeleePvpBattleEnd(bool isWin, NimblyHttpWrapper::OnFinished<NimblyMeleePvpBattleEndResp> onFinished,
                       OnError onError);

}  // namespace melee
