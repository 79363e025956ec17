#pragma once
// A ranked place's player details, as every ranking shows them: "ui_win_playerdetail" over the
// windows hidden below, with the place's summary. A summary without generals is filled first by
// "RankPlayerDetail" (the board's rank type and the player's id), so the same record opens at once
// the next time; a failed request shows its error through the request layer and opens nothing.
// Once the details show, the owner's object hides too. An empty player id opens nothing.
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class SceneObject;
}
struct NimblyPlayerBaseInfo;

namespace rank_details {

constexpr const char* kDetailWindow = "ui_win_playerdetail";

void Show(plat::SceneObject* owner, int32_t rankType, const std::shared_ptr<NimblyPlayerBaseInfo>& info);

}  // namespace rank_details
