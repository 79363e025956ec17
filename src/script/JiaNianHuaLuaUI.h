#pragma once
// The script panels of the activity hub: activity types without a native panel show the panel
// asset "ui_win_activity<type>", drawn by the script "activity<type>" (the object's name without
// "ui_win_"; chunk: the object's name; keys "gameObject" and "transform"; "InitOther" once,
// "LoadValue"(view, LuaPbInfo) with the activity's data, "OnDestroy" when the panel goes). The data
// come from "getSigleActivity" as one Base64 text that only the script decodes; a panel without a
// script still asks for them and drops the reply.
#include <cstdint>
#include <functional>
#include <string>

#include "script/LuaViewBinder.h"
#include "ui/JiaNianHuaUIBase.h"

namespace Client::Library {

class JiaNianHuaLuaUI : public JiaNianHuaUIBase {
 public:
  static constexpr const char* kTypeName = "JiaNianHuaLuaUI";
  static constexpr const char* kAssetPrefix = "ui_win_activity";

  // ---- fields, in order ----
  LuaBoundView view;  // scriptEnv and viewTable
  bool hasLuaScript = false;
  std::string luaName;
  int32_t curActivityType = 0;

  // The activity type of a script name: what follows "activity" (every occurrence removed) read
  // as an int; 0 when that is not a number in the int range.
  static int32_t ActivityTypeOf(const std::string& luaName);

  // Shows the script panel of activityType under parent, reusing obj (the hub's cached panel of
  // that activity) when given, and reports the panel object through cacheObj.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                   std::function<void(plat::SceneObject*)> cacheObj, int32_t activityType);

  void SetUp() override;
  // Starts the effects, then asks "getSigleActivity" for curActivityType; a reply with data goes to
  // the script's "LoadValue".
  void LoadValue() override;
  void OnDestroy() override;
};

// The component class "JiaNianHuaLuaUI" by name, for the panel base's Show.
void RegisterJiaNianHuaLuaUI();

}  // namespace Client::Library
