/*
 * Loads the text styles of both camps and turns combat events into queued floating texts.
 * NimblyInitHudInfo fills a record list and an index by kind for each camp, and it has to run
 * before the first event, or Find has nothing to return. NimblyShowText then filters the event,
 * looks up the style, packs it with the value into an array and hands that to HUDTextManager. Rows
 * that cannot be used are skipped, so a gap in the table costs single texts and not the whole
 * load.
 */
#include "battle/hud/FightHUDInfo.h"

#include <cstdio>

#include "battle/Soldier.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/HudWuJiangTitle.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "battle/hud/NimblyHudDecreaseBloodText.h"
#include "core/DataUtils.h"
#include "core/Debuger.h"
#include "core/QualityManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/BoxedColor.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

namespace {

// Gives null for a value outside the enum, which can occur because the table's numbers are cast
// without a range check. NameOr then prints the number, so a kind of 99 appears as "99" in the
// log.
const char* KindName(FightHUDInfoType t) {
  switch (t) {
    case FightHUDInfoType::Miss: return "Miss";
    case FightHUDInfoType::Hit: return "Hit";
    case FightHUDInfoType::CritHit: return "CritHit";
    case FightHUDInfoType::HealHp: return "HealHp";
    case FightHUDInfoType::BiteHp: return "BiteHp";
    case FightHUDInfoType::Enbuff: return "Enbuff";
    case FightHUDInfoType::Debuff: return "Debuff";
    case FightHUDInfoType::Interupted: return "Interupted";
  }
  return nullptr;
}

// An enum member's name, or its number when it has none.
template <class E>
std::string NameOr(const char* name, E e) {
  return name ? std::string(name) : std::to_string(static_cast<int32_t>(e));
}

std::string ColorText(const plat::Color& c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r), static_cast<double>(c.g),
                static_cast<double>(c.b), static_cast<double>(c.a));
  return buf;
}

// Maps a colour cell from 0..255 to 0..1 without clamping: "255" gives 1.0, "51" gives 0.2 and
// "510" gives 2.0.
float Channel(const std::string& cell) { return static_cast<float>(LocalUtils::Utils::TryParse(cell, int32_t{0})) / 255.0f; }

const char* const kChannels = "RGBA";

}  // namespace

std::string FightHUDInfo::NimblyInfoRec::ToString() const {
  const char* trackName = track == FightHUDTrackType::Up ? "Up" : track == FightHUDTrackType::Parabola ? "Parabola" : nullptr;
  const char* effectName = effect == Effect::None      ? "None"
                           : effect == Effect::Outline ? "Outline"
                           : effect == Effect::Shadow  ? "Shadow"
                                                       : nullptr;
  return "type " + NameOr(KindName(type), type) + "\ntrack " + NameOr(trackName, track) + "\ntextTemp " + textTemp +
         "\nzoom " + (zoomEffect ? "True" : "False") + "\nfontName " + fontName + "\neffect " +
         NameOr(effectName, effect) + "\nbottomColor " + ColorText(bottomColor) + "\ntopColor " + ColorText(topColor) +
         "\nshadowColor " + ColorText(shadowColor) + "\n";
}

// Clears all four containers first, so a second call replaces the old records instead of reporting
// them as repeats. A missing table or id column leaves them empty.
void FightHUDInfo::NimblyInitHudInfo() {
  redInfo.clear();
  blackInfo.clear();
  redIndex.clear();
  blackIndex.clear();
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(NimblyHudInfoTbl::tblName);
  if (!table) return;
  std::optional<IResTable::Texts> keys = table->GetCol(NimblyHudInfoTbl::id);
  if (!keys) return;
  // The order matters: the cells are read back by position below, so a new column has to go in
  // together with a change of those indices.
  std::vector<std::string> columns = {NimblyHudInfoTbl::campType, NimblyHudInfoTbl::InfoType,
                                      NimblyHudInfoTbl::trackType, NimblyHudInfoTbl::textTemp,
                                      NimblyHudInfoTbl::zoomEffect, NimblyHudInfoTbl::fontName,
                                      NimblyHudInfoTbl::fontSize, NimblyHudInfoTbl::effect};
  // Appends twelve names after the eight fixed ones: bottomColorR to bottomColorA at 8 to 11,
  // topColor at 12 to 15 and shadowColor at 16 to 19.
  for (const char* colour : {"bottomColor", "topColor", "shadowColor"})
    for (int i = 0; i < 4; ++i) columns.push_back(std::string(colour) + kChannels[i]);
  for (const std::string& key : *keys) {
    std::optional<IResTable::Texts> row = table->GetRow(key, columns);
    // The size check covers the fixed indices below, which reach up to c[19].
    if (!row || row->size() != columns.size()) continue;
    const IResTable::Texts& c = *row;
    NimblyInfoRec rec;
    rec.type = static_cast<FightHUDInfoType>(LocalUtils::Utils::TryParse(c[1], int32_t{0}));
    rec.track = static_cast<FightHUDTrackType>(LocalUtils::Utils::TryParse(c[2], int32_t{0}));
    rec.textTemp = c[3];
    rec.zoomEffect = c[4] == "1";
    rec.fontName = c[5];
    rec.fontSize = LocalUtils::Utils::TryParse(c[6], int32_t{0});
    rec.effect = static_cast<Effect>(LocalUtils::Utils::TryParse(c[7], int32_t{0}));
    // The pointers stand in the same order as the colour names above. For k = 1 the cells 12 to 15
    // fill topColor.
    plat::Color* colours[] = {&rec.bottomColor, &rec.topColor, &rec.shadowColor};
    for (int k = 0; k < 3; ++k)
      *colours[k] = {Channel(c[8 + k * 4]), Channel(c[9 + k * 4]), Channel(c[10 + k * 4]), Channel(c[11 + k * 4])};
    // Only "1" selects the black list; any other cell goes to the red one.
    const bool black = c[0] == "1";
    std::vector<NimblyInfoRec>& list = black ? blackInfo : redInfo;
    std::map<FightHUDInfoType, size_t>& index = black ? blackIndex : redIndex;
    if (index.count(rec.type)) {
      Debuger::Log("hudInfo: row " + key + " repeats the kind " + NameOr(KindName(rec.type), rec.type) +
                       " of its camp; the first row is kept",
                   LogLevel::Error);
      continue;
    }
    // The size before the push is the position the record is about to take. It is stored as an
    // index because the vector may move its elements as it grows, which would break a pointer. The
    // kind must also be read before the record is moved from.
    index[rec.type] = list.size();
    list.push_back(std::move(rec));
  }
}

// Any camp other than Red is looked up in the black list. The pointer leads into the vector, so it
// holds only until the table is loaded again.
const FightHUDInfo::NimblyInfoRec* FightHUDInfo::Find(int32_t camp, FightHUDInfoType type) const {
  const bool red = camp == static_cast<int32_t>(Soldier::CampType::Red);
  const auto& index = red ? redIndex : blackIndex;
  const auto& list = red ? redInfo : blackInfo;
  auto it = index.find(type);
  return it == index.end() ? nullptr : &list[it->second];
}

// The order of the tests decides: Enbuff over a boss shows even with hudTextOn false, while over
// an ordinary unit outside the skill show mode it stays hidden even with hudTextOn true.
bool FightHUDInfo::NimblyShows(bool isBoss, LevelBehaviour::Mode mode, bool hudTextOn, FightHUDInfoType type) {
  if (isBoss || mode == LevelBehaviour::Mode::PVE_SHOWSKILL) return true;
  if (type == FightHUDInfoType::Enbuff || type == FightHUDInfoType::Debuff) return false;
  return hudTextOn;
}

void FightHUDInfo::NimblyShowText(Soldier* target, bool fromLeftToRight, FightHUDInfoType type, int32_t val) {
  if (!target || !target->sceneObject()) return;
  LevelBehaviour* director = LevelBehaviour::instance();
  // Without a director the mode is None, so the ordinary filter applies.
  const LevelBehaviour::Mode mode = director ? director->mode : LevelBehaviour::Mode::None;
  if (!NimblyShows(target->IsBoss(), mode, QualityManager::HudText(), type)) return;
  const NimblyInfoRec* rec = Find(static_cast<int32_t>(target->camp), type);
  if (!rec) {
    // A gap of the game data: the text is left out, the event goes on.
    Debuger::Log("hudInfo has no row for camp " + std::to_string(static_cast<int32_t>(target->camp)) + " and kind " +
                     NameOr(KindName(type), type),
                 LogLevel::Warning);
    return;
  }
  // The Up track ignores the side. Any other track value flies down, to the left when
  // fromLeftToRight is true and to the right otherwise.
  const FlyType fly = rec->track == FightHUDTrackType::Up ? FlyType::flyUp
                      : fromLeftToRight                    ? FlyType::flyDownLeft
                                                           : FlyType::flyDownRight;
  // Builds the kValueCount elements in the order the header lists. The enums are boxed as
  // themselves and not as integers, because the reader expects those exact types.
  std::vector<plat::Value> pars = {plat::Value(type),
                                   plat::Value(fly),
                                   plat::Value(rec->zoomEffect),
                                   plat::Value(rec->effect),
                                   plat::Value(val),
                                   plat::ui::BoxedColor::Box(rec->bottomColor),
                                   plat::ui::BoxedColor::Box(rec->topColor),
                                   plat::ui::BoxedColor::Box(rec->shadowColor),
                                   plat::Value(target->camp),
                                   plat::Value(fromLeftToRight)};
  // The text is queued only if the unit already has an emitter; NimblyAddText creates none and
  // drops the text otherwise.
  if (HUDTextManager* m = HUDTextManager::instance())
    m->NimblyAddText(target->sceneObject(), pars, NimblyHudItemType::Of<NimblyHudDecreaseBloodText>());
}

// The strings are separate from the class names, so renaming a class does not change the name it
// is registered under.
void FightHUDInfo::RegisterComponents() {
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<FightHUDInfo>("FightHUDInfo");
  types.Register<HUDTextManager>("HUDTextManager");
  types.Register<NimblyHUDText>("NimblyHUDText");
  types.Register<NimblyHudDecreaseBloodText>("NimblyHudDecreaseBloodText");
  types.Register<HudTitleManager>("HudTitleManager");
  types.Register<HudTitle>("HudTitle");
  types.Register<NimblyHudBloodTitle>("NimblyHudBloodTitle");
  types.Register<HudWuJiangTitle>("HudWuJiangTitle");
}
