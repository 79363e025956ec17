#pragma once
// The cross-server relay arena's commands, sent through the typed request queue with the reply
// records of records/CrossPvp.h, and the one rule for reading their refusals.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/NimblyHttpWrapper.h"
#include "records/ArenaRequests.h"
#include "records/CrossPvp.h"

namespace crosspvp {

// The localisation key prefixes of the refusals, one per command family.
inline constexpr const char* kOppPrefix = "selectcrossopp_";      // both opponent lookups
inline constexpr const char* kBattlePrefix = "crosspvp_battle_";  // "startCrossPvpBattle"
inline constexpr const char* kBuyPrefix = "crosspvp_reset_";      // "CrossPvpBuyCount"
inline constexpr const char* kResetCDPrefix = "crosspvp_resetcd_";  // "CrossPvpResetCD"

// The text a refusal shows: the server's msg when it sent one, else the translation of the key
// made of the prefix and the status number.
std::string RefusalText(const char* prefix, int32_t status, const std::string& msg);

// The opponent and battle commands succeed on exactly 0; the two purchases on anything below 1.
inline bool OppOrBattleAccepted(int32_t status) { return status == 0; }
inline bool PurchaseAccepted(int32_t status) { return status < 1; }

using OnError = NimblyHttpWrapper::OnError;

// Whether an automatic series' match has started (its launcher opened) and not yet reached its end
// window: set by the opponent window, cleared by the end window's points form. A main window opened
// with it still set was left without an end (a relay round's reply without a set-up ends the battle
// as a skipped one), and stops the series.
bool& HostingMatchAwaitingEnd();

// Each sends with the busy indicator and both ways enciphered; retry is on unless noted. A holder
// that is not there sends nothing.
void InitCrossPvp(NimblyHttpWrapper::OnFinished<NimblyInitCrossPvpInfo> onFinished, OnError onError = nullptr);
void SelectCrossPvpOpp(NimblyHttpWrapper::OnFinished<NimblySelectCrossPvpOppResp> onFinished, OnError onError);
// Without retry.
void GetRevengeCrossPvpOpp(int64_t time, NimblyHttpWrapper::OnFinished<NimblySelectCrossPvpOppResp> onFinished);
void ChangeCrossFormation(std::shared_ptr<NimblyCrossFormationPB> req,
                          NimblyHttpWrapper::OnFinished<NimblyCrossFormationResp> onFinished);
void CrossPvpBuyCount(NimblyHttpWrapper::OnFinished<NimblyCrossPvpBuyResp> onFinished, OnError onError);
void CrossPvpResetCD(NimblyHttpWrapper::OnFinished<NimblyCrossPvpBuyResp> onFinished);
// "startCrossPvpBattle": the own formations, and whether and which fight record it answers.
void StartCrossPvpBattle(std::shared_ptr<NimblyCrossFormationPB> req, NimblyHttpWrapper::OnFinished<NimblyBattleResp> onFinished,
                         OnError onError = nullptr);
void CheckCrossPvpReward(NimblyHttpWrapper::OnFinished<NimblyCrossPvpRewardResp> onFinished);

}  // namespace crosspvp
