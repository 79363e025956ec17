/*
 * Turns a flag text into a skill row key, an atlas and finally a drawn sprite, and builds the list
 * of flags to choose from. FlagRow makes the one decision the drawing depends on, whether the text
 * has the flag prefix; the static state only remembers which texts were logged.
 */
#include "guild/legion/NimblyLegionFlagHelper.h"

#include "platform/engine/Log.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"

namespace {

using T = ResTableContainer;

std::string Cell(IResTable& table, const std::string& key, const char* column) {
  return table.Get(key, column).value_or(std::string());
}

}  // namespace

NimblyLegionFlagHelper::State& NimblyLegionFlagHelper::state() {
  static State s;
  return s;
}

std::optional<std::string> NimblyLegionFlagHelper::FlagRow(const std::string& flag) {
  const std::string prefix = kFlagPrefix;
  // The prefix is 9 characters long, so "ui_skill_fire" gives "fire". The bare prefix gives an
  // empty key, which still counts as a flag.
  if (flag.size() < prefix.size() || flag.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return flag.substr(prefix.size());
}

std::string NimblyLegionFlagHelper::NimblyFlagAtlas(const std::string& flag) {
  const std::optional<std::string> row = FlagRow(flag);
  // The table is fetched only for a text with the prefix; without a row key or a table the atlas
  // name is empty.
  std::shared_ptr<IResTable> table = row ? T::GetTable(T::skill) : nullptr;
  return table ? Cell(*table, *row, T::skill_atlasName) : std::string();
}

void NimblyLegionFlagHelper::NimblyBindFlag(plat::ui::Sprite* sprite, const std::string& flag, bool nativeSize) {
  // Only the prefix is tested here, so a prefixed flag is bound under its own name even when its
  // atlas name comes back empty.
  if (FlagRow(flag)) return NimblyAtlasHelper::NimblyBindSprite(sprite, NimblyFlagAtlas(flag), flag, nativeSize);
  // The insert succeeds only for a new text, so redrawing the same flag does not log again.
  if (state().reported.insert(flag).second)
    plat::EngineLog::Warning("the legion flag \"" + flag + "\" names no skill row; the picture of no flag is drawn");
  NimblyAtlasHelper::NimblyBindSprite(sprite, kNoFlagAtlas, kNoFlagSprite, nativeSize);
}

std::vector<std::shared_ptr<NimblyLegionFlag>> NimblyLegionFlagHelper::NimblyBuildFlags() {
  std::vector<std::shared_ptr<NimblyLegionFlag>> flags;
  std::shared_ptr<IResTable> table = T::GetTable(T::skill);
  if (!table) return flags;
  // A missing key column yields no flags, just as a missing table does.
  for (const std::string& key : table->GetCol(T::skill_key_skillName).value_or(IResTable::Texts())) {
    auto flag = std::make_shared<NimblyLegionFlag>();
    flag->name = Cell(*table, key, T::skill_iconFullName);
    flag->atlasName = Cell(*table, key, T::skill_atlasName);
    flags.push_back(std::move(flag));
  }
  return flags;
}
