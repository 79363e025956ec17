#pragma once
// The horse commands that the horse windows (the horse panel, the quick re-roll window, the bag's
// horse page, the horse bag window and the store's item detail) send themselves, one constant per
// command with its request and reply records, and the one way they are sent: on the queued request
// path, enciphered both ways, with the loading indicator and the retry dialog, and without an
// error callback, so a failure takes the shared handling and the window keeps its state.
// "refreshHorseTalent", "sureTalent", "sureGiftHorse" and "UpdateHorses" go through the request
// catalogue instead (NimblyRefreshHorseTalent, NimblySureGetHorseTalent, NimblyGetCustomHorseTalent,
// NimblyUpdateHorses), which merges their replies.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "records/SessionCore.h"

template <class TReq, class TResp>
struct HorseCommand {
  using Request = TReq;
  using Reply = TResp;
  std::string_view url;
};

namespace horse_commands {
// ServerAccept::accStr is the player's id.
inline constexpr HorseCommand<ServerAccept, NimblyInitHorseResp> initHorse{"initHorse"};
inline constexpr HorseCommand<NimblyHorseDetailReq, NimblyHorseDetailPB> horseDetail{"horseDetail"};
inline constexpr HorseCommand<NimblyEquipHorseReq, NimblyEquipHorseResp> equipHorse{"equipHorse"};
inline constexpr HorseCommand<NimblyUnloadHorseReq, NimblyUnloadHorseResp> unloadHorse{"unloadHorse"};
inline constexpr HorseCommand<NimblyEquipHorseReq, NimblyChangeHorseResp> changeHorse{"changeHorse"};
inline constexpr HorseCommand<NimblyEatFodderReq, NimblyEatFodderResp> eatFodder{"eatFodder"};
inline constexpr HorseCommand<NimblyAutoEatFodderReq, NimblyAutoEatFodderResp> autoEatFodder{"autoEatFodder"};
inline constexpr HorseCommand<NimblyHorseBreakupReq, NimblyHorseBreakupResp> horseBreakup{"horseBreakup"};
inline constexpr HorseCommand<NimblyHorseConciseReq, NimblyHorseConciseResp> horseConcise{"horseConcise"};
inline constexpr HorseCommand<SaveConciseReq, SaveConciseResp> saveConcise{"saveConcise"};
inline constexpr HorseCommand<NimblyQuickHorseConciseReq, NimblyHorseConciseResp> quickHorseConcise{"quickHorseConcise"};
// Every horse owned and the souls held (the bag's horse page and the horse bag window).
inline constexpr HorseCommand<ServerAccept, NimblyCheckHorseResp> checkHorse{"checkHorse"};
inline constexpr HorseCommand<ServerAccept, NimblyCheckHorseSoulResp> checkHorseSoul{"checkHorseSoul"};
inline constexpr HorseCommand<NimblyHorseCompoundReq, NimblyHorseCompoundResp> horseCompound{"horseCompound"};
// Nothing is decomposed: the reply tells what decomposing would give.
inline constexpr HorseCommand<NimblyHorseDecomposeReq, NimblyHorseDecomposeResp> horseDecomposeReward{
    "horseDecomposeReward"};
inline constexpr HorseCommand<NimblyHorseDecomposeReq, NimblyHorseDecomposeResp> horseDecompose{"horseDecompose"};
inline constexpr HorseCommand<NimblyBatchHorseDecomposeReq, NimblyBatchHorseDecomposeResp> horseDecomposeBatch{
    "horseDecomposeBatch"};
inline constexpr HorseCommand<NimblyHorseSoulCountReq, NimblyHorseSoulCountResp> checkHorseSoulCount{
    "checkHorseSoulCount"};
}  // namespace horse_commands

namespace horses {

template <class TResp>
using OnReply = std::function<void(std::shared_ptr<TResp>)>;

namespace detail {
void LogNotSent(std::string_view url, bool hasHolder);
}  // namespace detail

// Sends the command through the live session holder; onFinished gets the reply record as it came
// (the envelope's side data merged first). Without a holder, a request or a callback nothing is
// sent and a line is logged. onError, when given, runs after a failed request's error alert. The
// replies' envelopes are defined once, in HorseCommands.cpp.
template <class TReq, class TResp>
void Send(const HorseCommand<TReq, TResp>& command, std::shared_ptr<TReq> req,
          std::type_identity_t<OnReply<TResp>> onFinished, api::OnError onError = nullptr) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w || !req) return detail::LogNotSent(command.url, w != nullptr);
  api::PassThrough<TResp>(*w, std::string(command.url), std::move(req), std::move(onFinished), std::move(onError),
                          api::kDefault);
}

}  // namespace horses
