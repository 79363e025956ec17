#pragma once
// The conquest battle end with an error callback: "reqZlzyBattleEnd" sent and merged as the session
// holder's NimblyDoConquerBattleEnd does (general details, summaries, bag items, the main formation,
// each listed general's kill count), and onError called when the request fails or is refused, so
// the end window can still offer its way out.
#include <cstdint>

#include "net/NimblyHttpWrapper.h"

namespace api {

void DoConquerBattleEnd(NimblyHttpWrapper& w, bool isWin, int32_t stateId, int32_t citySid, int32_t barrierSid,
                        int32_t alivePlayerCnt, NimblyHttpWrapper::KillItems killItems, int32_t duration,
                        NimblyHttpWrapper::BattleEndFinished onFinished, NimblyHttpWrapper::OnError onError);

}  // namespace api
