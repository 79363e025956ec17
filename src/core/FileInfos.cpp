/*
 * Keeps lists of file names in the preferences as JSON. Load turns the stored text into a list
 * through from_json, Save goes back through to_json, and Contains tests a path against the names
 * held.
 */
#include "core/FileInfos.h"

#include "core/DataUtils.h"
#include "core/PrefHelper.h"

bool FileInfos::Contains(std::string_view path) const {
  for (const auto& name : fileNames) {
    // One more character must precede the name, for the slash: "a/b.zip" matches "b.zip", while
    // "b.zip" alone does not.
    if (path.size() < name.size() + 1) continue;
    if (path.substr(path.size() - name.size()) == name && path[path.size() - name.size() - 1] == '/') return true;
  }
  return false;
}

FileInfos FileInfos::Load(const std::string& key) {
  std::string text = PrefHelper::instance()->checkString(key);
  if (text.empty()) return FileInfos();
  auto infos = LocalUtils::Utils::FromJson<FileInfos>(text);
  return infos ? *infos : FileInfos();
}

void FileInfos::Save(const std::string& key) const {
  std::string json = LocalUtils::Utils::ToJson(*this);
  if (json.empty()) return;  // not writable as JSON (logged); the stored list stays as it was
  PrefHelper::instance()->saveString(key, json);
}

void to_json(nlohmann::json& j, const FileInfos& f) { j = nlohmann::json{{"fileNames", f.fileNames}}; }

void from_json(const nlohmann::json& j, FileInfos& f) {
  // Cleared first, so a missing or null member yields an empty list.
  f.fileNames.clear();
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the done list is not a JSON object", &j);
  auto it = j.find("fileNames");
  if (it == j.end() || it->is_null()) return;
  it->get_to(f.fileNames);
}
