#pragma once
// The city-defence commands as the windows send them, through the session's typed request queue:
// the entry, the idle-silver poll, the level-up and the fight's end. The poll goes without the
// busy indicator and without the retry dialog; the others with both. The fight's start
// ("enterDefenceCityFight") goes through the battle launcher.
#include <functional>
#include <memory>

#include "records/CityDefence.h"

class NimblyHttpWrapper;

namespace shoucheng {

inline constexpr const char* kEnterCommand = "enterDefenceCityUi";
inline constexpr const char* kPollCommand = "guajiSliverRewards";
inline constexpr const char* kLevelUpCommand = "updateDefenceCityWuJiangLevel";
inline constexpr const char* kFightCommand = "enterDefenceCityFight";
inline constexpr const char* kFightEndCommand = "defenceCityFightEnd";

template <class T>
using OnReply = std::function<void(std::shared_ptr<T>)>;
using OnFailed = std::function<void()>;

// Each returns false, sending nothing, without a session holder or a request. onFailed (may be
// empty) runs when the request ends without a reply.
bool Enter(NimblyHttpWrapper* holder, std::shared_ptr<ShouChengEnterSceneReq> req,
           OnReply<ShouChengEnterSceneRes> onReply, OnFailed onFailed = nullptr);
bool Poll(NimblyHttpWrapper* holder, std::shared_ptr<XiehcengReq> req, OnReply<XiehcengResp> onReply,
          OnFailed onFailed = nullptr);
bool LevelUp(NimblyHttpWrapper* holder, std::shared_ptr<ShouchengLevelData> req, OnReply<ShouchengPlayerData> onReply,
             OnFailed onFailed = nullptr);
bool FightEnd(NimblyHttpWrapper* holder, std::shared_ptr<ShouchengBattleEndReq> req,
              OnReply<ShouchengBattleEndResp> onReply, OnFailed onFailed = nullptr);

}  // namespace shoucheng
