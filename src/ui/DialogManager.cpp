/*
 * Loads the story dialogue table into lists of lines by dialogue key and hands those lists out.
 * InitDialog has to run first: until then lookups return empty lists, and clearDebateStatus, which
 * walks the loaded keys, has no flags to delete.
 */
#include "ui/DialogManager.h"

#include <algorithm>
#include <charconv>

#include "core/Debuger.h"
#include "core/LocalPlayerData.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

// The text is compared exactly, so "01" or an empty cell gives self, just as "0" does; InitDialog
// logs such values but keeps the row.
NimblyDialogType DialogManager::TypeOf(const std::string& zhenying) {
  if (zhenying == "1") return NimblyDialogType::enemy;
  if (zhenying == "2") return NimblyDialogType::Me;
  if (zhenying == "3") return NimblyDialogType::NoPerson;
  return NimblyDialogType::self;
}

void DialogManager::InitDialog() {
  // Clearing comes before the table lookup, so a missing table leaves no dialogues rather than the
  // previous ones.
  contents.clear();
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(GuanQiaDialogTbl);
  if (!t) {
    Debuger::Log(std::string("DialogManager: no table ") + GuanQiaDialogTbl, LogLevel::Warning);
    return;
  }
  auto ids = t->GetCol(DialogID);
  if (!ids) return;
  for (const std::string& row : *ids) {
    auto cell = [&](const char* col) { return t->Get(row, col); };
    std::optional<std::string> key = cell(DialogGuanQia);
    std::optional<std::string> sub = cell(DialogSubID);
    int32_t order = 0;
    const bool parsed = sub && !sub->empty() &&
                        [&] {
                          auto [end, ec] = std::from_chars(sub->data(), sub->data() + sub->size(), order);
                          // The number must use up the whole cell and fit in 32 bits: "12" and
                          // "-1" pass, while "12a", " 3" and "+3" do not.
                          return ec == std::errc() && end == sub->data() + sub->size();
                        }();
    if (!key || key->empty() || !parsed) {
      Debuger::Log("DialogManager: row " + row + " of " + GuanQiaDialogTbl + " has no dialogue key or no decimal " +
                       DialogSubID + "; left out",
                   LogLevel::Warning);
      continue;
    }
    const std::string zhenying = cell(DialogZhenYing).value_or(std::string());
    if (zhenying != "0" && zhenying != "1" && zhenying != "2" && zhenying != "3")
      Debuger::Log("DialogManager: row " + row + " has the speaker kind \"" + zhenying + "\"; read as the own side",
                   LogLevel::Warning);
    std::optional<std::string> content = cell(DialogContent);
    // A row without text is only logged; it still becomes a line with empty content.
    if (!content || content->empty())
      Debuger::Log("DialogManager: row " + row + " has no text", LogLevel::Warning);
    contents[*key].push_back(std::make_shared<NimblyTalkItem>(order, TypeOf(zhenying),
                                                              cell(DialogWuJiang).value_or(std::string()),
                                                              content.value_or(std::string())));
  }
  for (auto& [k, lines] : contents)
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

NimblyTalkItems DialogManager::CheckDebateContent(const std::string& key) const {
  // Uses find because indexing the map would add an entry for an unknown key, which a const method
  // cannot do.
  auto it = contents.find(key);
  return it == contents.end() ? NimblyTalkItems{} : it->second;
}

std::vector<std::string> DialogManager::keys() const {
  std::vector<std::string> out;
  out.reserve(contents.size());
  for (const auto& [k, v] : contents) out.push_back(k);
  return out;
}

void DialogManager::clearDebateStatus() {
  for (const auto& [k, v] : contents) LocalPlayerData::DeleteKey(k);
  // One save after the loop covers all the deletions.
  LocalPlayerData::SaveToDisk();
}
