/*
 * Registers the operations that scripts call on the FuncAdapter class: the rows of
 * RegisterFuncAdapterRows first, then a few text, record and session helpers on the same binder.
 * The session helpers fetch the NimblyHttpWrapper singleton when they are called and not when they
 * are registered, so registration can come before the session holder exists.
 */
#include "script/FuncAdapter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Format.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/lua/ClassBinder.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "script/HttpAdapter.h"

namespace Client::Library {

void FuncAdapter::RegisterBindings(plat::lua::Vm& vm) {
  plat::lua::ClassBinder<FuncAdapter> b(vm, kScriptName);
  RegisterFuncAdapterRows(b);
  b
      .Function("ObjectIsNull", [](plat::lua::Handle obj) { return obj.IsNil(); })
      .Function("IsNullOrEmpty", [](std::optional<std::string> str) { return !str || str->empty(); })
      .Function("TrimForLua", [](std::string str) { return std::string(plat::TrimAscii(str)); })
      .Function("StringFormat", [](std::string strFormat, std::vector<plat::Value> args) {
        return StringFormat(strFormat, args);
      })
      .Function("CreateRewardItem", [](std::string itemName, int32_t count) {
        auto item = std::make_shared<NimblyRewardItem>();
        item->itemName = std::move(itemName);
        item->count = count;
        return item;
      })
      // The end-window entry of a cached general, its levels both the current one; an empty
      // record for a general not in the cache.
      .Function("CreatBattleEndWuJiang", [](std::string wujiang) {
        auto out = std::make_shared<NimblyBattleEndWuJiang>();
        NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
        // Without a session holder the lookup is skipped and the result is the same empty record
        // as for an uncached general, so a script gets a record in either case.
        std::shared_ptr<WuJiangBase> g = w ? w->NimblyGetWuJiang(wujiang) : nullptr;
        if (g) {
          out->name = g->name;
          out->newLevel = g->level;
          out->oldLevel = g->level;
          out->star = g->star;
          out->breakLevel = g->breakLevel;
          out->killNum = g->killNum;
          out->isAwake = g->isAwake;
          out->addNum = -1;
        }
        return out;
      })
      .Function("UpPlayerInfo", [](std::shared_ptr<NimblyPlayerInfo> info) {
        NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
        if (!w || !w->playerInfo) throw ScriptError("no cached player");
        if (!info) throw ScriptError("UpPlayerInfo: nil player record");
        // Copies into the cached record and does not swap the pointer, so code that already holds
        // playerInfo sees the new values.
        w->playerInfo->CopyFrom(info);
      });
}

}  // namespace Client::Library
