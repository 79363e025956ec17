#pragma once
// Asset names derived from table rows and names, and typed cell readers.
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/LightmapInfos.h"

// The kinds of resource a state table names.
enum class ResType : int32_t { Model = 0, Mat = 1, Tex = 2, Action = 3, Fx = 4, Sound = 5 };

class ResTableFullNameWrapper {
 public:
  // What GetIntItem answers for an empty cell.
  static constexpr int32_t kUndefinedInt = INT32_MIN;

  // "mod_{job}_{modName}" from the general's row of "actor"; nothing when the row or a cell is absent.
  static std::optional<std::string> GetModFullName(std::string_view generalName);
  static std::string GetModFullName(std::string_view job, std::string_view modName);
  static std::string GetTransformFullName_head(std::string_view modName);
  static std::string GetTransformFullName_body(std::string_view modName);
  static std::string GetTransformFullName_all(std::string_view modName);
  // Nothing for an empty action name, else the name.
  static std::optional<std::string> AjustActionFullName(const std::optional<std::string>& actionName);
  // The skill name itself when it holds "skill_def_", else "skill_{job}_{skill}".
  static std::string GetSkillFullName(std::string_view job, std::string_view skill);
  static std::string GetMatFullName(std::string_view name);
  static std::string GetTexFullName(std::string_view name);
  static std::string GetSceneFullName(std::string_view name);
  // "lm_day_{scene}" / "lm_night_{scene}" for one lightmap; with several, "_{index + 1}" follows.
  // Nothing for LightmapTime::None.
  static std::optional<std::string> GetLightmapFullName(std::string_view sceneName, LightmapTime time, int32_t index,
                                                        bool several);
  // "{job}_state"
  static std::string GetJobStateTblName(std::string_view job);
  static std::string GetFXFullName(std::string_view effect);                       // "fx_scene_{0}"
  static std::string GetFxFullName(std::string_view job, std::string_view effect);  // "fx_person_{0}_{1}"
  static std::string GetSoundFullName(std::string_view name);                      // "sound_{0}"
  // Empties the list; a text holding "," is split at "," (empty parts dropped): 1; else a text
  // holding "'" is split at "'" (empty parts kept): 2; else the whole text is the one entry: 0.
  static int32_t ParseActionFullName(const std::string& text, std::vector<std::string>& list);

  // The job's state table cell at row "actionFullName" (Action), "fxFullName" (Fx) or
  // "soundFullName" (Sound) and column state; nothing for other kinds and for an empty action cell.
  static std::optional<std::string> GetResFullNameFromStateTbl(std::string_view job, std::string_view state, ResType type);
  // Every state cell of that row, in column order.
  static std::optional<std::vector<std::string>> GetResFullNamesFromStateTbl(std::string_view job, ResType type);
  // The cell at row "soundDelaySec" and column state as a float; 0 when it is no number.
  static float GetSoundDelaySecFromStateTbl(std::string_view job, std::string_view state);
  static std::optional<std::vector<float>> GetSoundDelaySecsFromStateTbl(std::string_view job);

  // The empty text for an empty key, else the cell of the table (nothing when the table, row or
  // column is absent).
  static std::optional<std::string> GetItem(std::string_view tableName, const std::optional<std::string>& key,
                                            std::string_view columnName);
  // The cell as a whole number. An empty or absent cell writes "tblName: {0}, key: {1}, colName: {2}
  // is not defined." and answers kUndefinedInt; so does a cell that is no whole number (its line
  // says so).
  static int32_t GetIntItem(std::string_view tableName, const std::optional<std::string>& key, std::string_view columnName);

 private:
  static std::optional<std::string> StateRow(ResType type);
};
