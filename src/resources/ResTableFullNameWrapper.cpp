#include "resources/ResTableFullNameWrapper.h"

#include "core/DataUtils.h"
#include "core/Format.h"
#include "platform/engine/Log.h"
#include "resources/ResTableContainer.h"

namespace {

std::string Join(std::string_view a, std::string_view b, std::string_view c = {}, std::string_view d = {}) {
  std::string s;
  s.reserve(a.size() + b.size() + c.size() + d.size());
  s.append(a).append(b).append(c).append(d);
  return s;
}

std::shared_ptr<IResTable> StateTable(std::string_view job) {
  std::string name = ResTableFullNameWrapper::GetJobStateTblName(job);
  auto t = ResTableContainer::GetTable(name);
  if (!t) plat::EngineLog::Error(StringFormatArgs("no state table for jobstate {0}", name));
  return t;
}

// The state columns of a state table, in column order.
std::vector<std::string> StateNames(const std::shared_ptr<IResTable>& t) {
  std::vector<std::string> names;
  if (auto rec = std::dynamic_pointer_cast<ResTableContainer::TableRec>(t))
    for (const auto& c : rec->col()) names.emplace_back(c.name);
  return names;
}

}  // namespace

std::optional<std::string> ResTableFullNameWrapper::GetModFullName(std::string_view generalName) {
  auto t = ResTableContainer::GetTable(ResTableContainer::actor);
  if (!t) return std::nullopt;
  auto job = t->Get(generalName, ResTableContainer::actor_job);
  auto mod = t->Get(generalName, ResTableContainer::actor_modName);
  if (!job || !mod) return std::nullopt;
  return GetModFullName(*job, *mod);
}

std::string ResTableFullNameWrapper::GetModFullName(std::string_view job, std::string_view modName) {
  return Join("mod_", job, "_", modName);
}
std::string ResTableFullNameWrapper::GetTransformFullName_head(std::string_view m) { return Join(m, "_head"); }
std::string ResTableFullNameWrapper::GetTransformFullName_body(std::string_view m) { return Join(m, "_body"); }
std::string ResTableFullNameWrapper::GetTransformFullName_all(std::string_view m) { return Join(m, "_all"); }

std::optional<std::string> ResTableFullNameWrapper::AjustActionFullName(const std::optional<std::string>& actionName) {
  if (!actionName || actionName->empty()) return std::nullopt;
  return actionName;
}

std::string ResTableFullNameWrapper::GetSkillFullName(std::string_view job, std::string_view skill) {
  if (skill.find("skill_def_") != std::string_view::npos) return std::string(skill);
  return Join("skill_", job, "_", skill);
}

std::string ResTableFullNameWrapper::GetMatFullName(std::string_view n) { return Join("mat_", n); }
std::string ResTableFullNameWrapper::GetTexFullName(std::string_view n) { return Join("tex_", n); }
std::string ResTableFullNameWrapper::GetSceneFullName(std::string_view n) { return Join("scene_", n); }

std::optional<std::string> ResTableFullNameWrapper::GetLightmapFullName(std::string_view sceneName, LightmapTime time,
                                                                        int32_t index, bool several) {
  std::string_view prefix;
  if (time == LightmapTime::Day)
    prefix = "lm_day_";
  else if (time == LightmapTime::Night)
    prefix = "lm_night_";
  else
    return std::nullopt;
  if (!several) return Join(prefix, sceneName);
  return Join(prefix, sceneName, "_", std::to_string(static_cast<int64_t>(index) + 1));
}

std::string ResTableFullNameWrapper::GetJobStateTblName(std::string_view job) { return Join(job, "_", "state"); }
std::string ResTableFullNameWrapper::GetFXFullName(std::string_view e) { return Join("fx_scene_", e); }
std::string ResTableFullNameWrapper::GetFxFullName(std::string_view job, std::string_view e) {
  return Join("fx_person_", job, "_", e);
}
std::string ResTableFullNameWrapper::GetSoundFullName(std::string_view n) { return Join("sound_", n); }

int32_t ResTableFullNameWrapper::ParseActionFullName(const std::string& text, std::vector<std::string>& list) {
  list.clear();
  auto split = [&](char sep, bool dropEmpty) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find(sep, start);
      if (end == std::string::npos) end = text.size();
      if (end > start || !dropEmpty) list.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  };
  if (text.find(',') != std::string::npos) {
    split(',', true);
    return 1;
  }
  if (text.find('\'') != std::string::npos) {
    split('\'', false);
    return 2;
  }
  list.push_back(text);
  return 0;
}

std::optional<std::string> ResTableFullNameWrapper::StateRow(ResType type) {
  switch (type) {
    case ResType::Action: return std::string(ResTableContainer::jobState_row_actionFullName);
    case ResType::Fx: return std::string(ResTableContainer::jobState_row_fxFullName);
    case ResType::Sound: return std::string(ResTableContainer::jobState_row_soundFullName);
    default: return std::nullopt;
  }
}

std::optional<std::string> ResTableFullNameWrapper::GetResFullNameFromStateTbl(std::string_view job, std::string_view state,
                                                                               ResType type) {
  auto t = StateTable(job);
  if (!t) return std::nullopt;
  auto row = StateRow(type);
  if (!row) return std::nullopt;
  auto cell = t->Get(*row, state);
  if (type == ResType::Action) return AjustActionFullName(cell);
  return cell;
}

std::optional<std::vector<std::string>> ResTableFullNameWrapper::GetResFullNamesFromStateTbl(std::string_view job,
                                                                                            ResType type) {
  auto t = StateTable(job);
  if (!t) return std::nullopt;
  auto row = StateRow(type);
  if (!row) return std::nullopt;
  return t->GetRow(*row, StateNames(t));
}

float ResTableFullNameWrapper::GetSoundDelaySecFromStateTbl(std::string_view job, std::string_view state) {
  auto t = StateTable(job);
  if (!t) return 0;
  auto cell = t->Get(ResTableContainer::jobState_row_soundDelaySec, state);
  return LocalUtils::Utils::TryParse(cell ? std::string_view(*cell) : std::string_view(), 0.0f);
}

std::optional<std::vector<float>> ResTableFullNameWrapper::GetSoundDelaySecsFromStateTbl(std::string_view job) {
  auto t = StateTable(job);
  if (!t) return std::nullopt;
  auto cells = t->GetRow(ResTableContainer::jobState_row_soundDelaySec, StateNames(t));
  if (!cells) return std::nullopt;
  std::vector<float> out;
  out.reserve(cells->size());
  for (const auto& c : *cells) out.push_back(LocalUtils::Utils::TryParse(c, 0.0f));
  return out;
}

std::optional<std::string> ResTableFullNameWrapper::GetItem(std::string_view tableName, const std::optional<std::string>& key,
                                                            std::string_view columnName) {
  if (!key || key->empty()) return std::string();
  auto t = ResTableContainer::GetTable(tableName);
  if (!t) return std::nullopt;
  return t->Get(*key, columnName);
}

int32_t ResTableFullNameWrapper::GetIntItem(std::string_view tableName, const std::optional<std::string>& key,
                                            std::string_view columnName) {
  std::optional<std::string> cell = GetItem(tableName, key, columnName);
  const std::string keyText = key ? *key : std::string();
  if (!cell || cell->empty()) {
    plat::EngineLog::Info(
        StringFormatArgs("tblName: {0}, key: {1}, colName: {2} is not defined.", tableName, keyText, columnName));
    return kUndefinedInt;
  }
  // Parsed as the data utilities parse whole numbers (white space and a sign allowed); two
  // different defaults tell a number from a text that is none.
  const int32_t value = LocalUtils::Utils::TryParse(std::string_view(*cell), int32_t{0});
  if (value == 0 && LocalUtils::Utils::TryParse(std::string_view(*cell), int32_t{1}) != 0) {
    plat::EngineLog::Error(StringFormatArgs("tblName: {0}, key: {1}, colName: {2} is not a whole number: {3}", tableName,
                                            keyText, columnName, *cell));
    return kUndefinedInt;
  }
  return value;
}
