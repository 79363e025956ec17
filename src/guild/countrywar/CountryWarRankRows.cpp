/*
 * Turns table rows and rank records into list rows. AllBtnInfos reads the button data; each item
 * class finds its widgets in SetUp, and its NimblyDoBindValue then writes one record into them.
 * Ranked rows and top-list rows share the name, level and praise-button helpers, but learn in
 * different ways whether a player is of the own country: ranked rows get a flag from their list,
 * top-list rows compare country ids. Binding sets the visibility of alternative widgets both ways,
 * so a row can be bound again to a different record.
 */
#include "guild/countrywar/CountryWarRankRows.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/legion/NimblyLegionFlagHelper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Gives 0 while the own country is not known.
int32_t OwnCountryId() {
  const auto& mine = CountryWarHelper::State().m_MyCountryInfo;
  return mine ? mine->countryId : 0;
}

// The praise button of another player's row.
void BindPraiseSprite(plat::ui::Sprite* sprite, const CountryWarRankPlayer& player, bool ownCountry) {
  if (!sprite) return;
  // Being praised comes from shared state, but the praises left come from the player record, so
  // that field has to be filled in before binding. A praised player with 2 left uses
  // "atlas_legion_1"; the same player with 0 left goes back to "atlas_legion".
  const bool praised = CountryWarHelper::State().m_PraisePlayerDic.count(player.PraisePlayerId()) != 0;
  const char* atlas = praised && player.LeaveLikeCount > 0 ? "atlas_legion_1" : "atlas_legion";
  NimblyAtlasHelper::NimblyBindSprite(sprite, atlas, ownCountry ? "ui_gz_zan" : "ui_gz_cai", false);
}

// The name is escaped before it reaches a label, so that markup typed into a player name is not
// applied. A record without base info gives an empty name.
std::string Name(const CountryWarRankPlayer& p) {
  return p.playerBaseInfo ? EscapeMarkup(p.playerBaseInfo->playerName) : std::string();
}

int32_t Level(const CountryWarRankPlayer& p) { return p.playerBaseInfo ? p.playerBaseInfo->level : 0; }

// Reads the leading number and ignores what follows: "12ab" gives 12. Empty text, a leading space
// or a value too large for 32 bits gives 0, because from_chars leaves v untouched on failure.
int32_t ParseInt(const std::string& text) {
  int32_t v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

}  // namespace

// ---- rank-type buttons ----

std::vector<CountryWarRankBtnInfoPtr> CountryWarRankBtnTbl::AllBtnInfos() {
  std::vector<CountryWarRankBtnInfoPtr> out;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  std::optional<IResTable::Texts> ids = table ? table->GetCol("rankId") : std::nullopt;
  if (!ids) return out;
  for (const std::string& id : *ids) {
    // A missing cell becomes empty text, so one incomplete row still yields a button and does not
    // stop the loop.
    auto cell = [&](std::string_view column) { return table->Get(std::string_view(id), column).value_or(std::string()); };
    auto info = std::make_shared<CountryWarRankBtnInfo>();
    info->rankType = ParseInt(cell("rankType"));
    info->rankTitle = cell("rankTitle");
    info->iconAtlas = cell("iconAtlas");
    info->iconSpriteName = cell("icon");
    out.push_back(std::move(info));
  }
  return out;
}

void CountryWarRankBtnItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  // The mark is taken as a scene object, not as a sprite, and handed to the base class's checkObj;
  // if the layout lacks it, checkObj is left as it was.
  if (plat::SceneObject* mark = plat::ui::ObjectAt(o, "sprites", 1)) checkObj = mark;
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void CountryWarRankBtnItem::NimblyDoBindValue(const CountryWarRankBtnInfoPtr& info) {
  if (!info) return;
  SetText(title, info->rankTitle);
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), info->iconAtlas, info->iconSpriteName, true);
  // The colour is applied again on binding, since a fresh bind does not by itself count as a
  // change of choice.
  NimblyafterCheck(NimblyChecked());
}

void CountryWarRankBtnItem::NimblyafterCheck(bool checked) {
  if (plat::ui::Label* l = title.get()) l->color = NimblyButtonHelper::ColorOf(checked ? 0xE2C9B7 : 0xB1A9A8);
}

// ---- ranked players ----

void CountryWarRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  medal = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  praiseSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  rankLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  levelLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  val1Label = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  val2Label = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
}

void CountryWarRankItem::NimblyDoBindValue(const CountryWarRankPlayerPtr& player) {
  if (!player) return;
  const CountryWarRankPlayer& p = *player;
  // Ranks 1 to 3 show a medal and hide the number: rank 2 uses sprite "ui_paihangbang_xiao2",
  // while rank 4 hides the medal and prints "4".
  const bool medalled = p.rank < 4;
  SetShown(medal ? medal->sceneObject() : nullptr, medalled);
  SetShown(rankLabel ? rankLabel->sceneObject() : nullptr, !medalled);
  if (medalled) {
    if (plat::ui::Sprite* m = medal.get()) m->SetSpriteName(kMedalPrefix + std::to_string(p.rank));
  } else {
    SetText(rankLabel, std::to_string(p.rank));
  }
  SetText(nameLabel, Name(p));
  SetText(levelLabel, NimblyStarHelper::NimblyLevelFormat(Level(p)));
  SetText(val1Label, std::to_string(p.val1));
  // Value 2 and the praise button exclude each other. Rank type 1 prints the number; other types
  // show the button, whose picture depends on BMyCountry. RankType must already be stamped on the
  // record.
  const bool valueOnly = p.RankType == 1;
  SetShown(val2Label ? val2Label->sceneObject() : nullptr, valueOnly);
  SetShown(praiseSprite ? praiseSprite->sceneObject() : nullptr, !valueOnly);
  if (valueOnly)
    SetText(val2Label, std::to_string(p.val2));
  else
    BindPraiseSprite(praiseSprite.get(), p, BMyCountry);
}

void CountryWarRankList::NimblyBindValue(const CountryWarRankPlayerPtr& v, plat::SceneObject* obj) {
  // The flag is copied before the base class binds the value, because the row reads it while
  // drawing its praise button. An object without the row component skips the copy and still goes
  // to the base class.
  if (CountryWarRankItem* row = obj ? obj->GetComponent<CountryWarRankItem>() : nullptr) row->BMyCountry = BMyCountry;
  NimblyListBase::NimblyBindValue(v, obj);
}

// ---- the lobby's top list ----

void CountryWarSuperRankItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  levelLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  fightLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  valLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  praiseCountLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  head = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  praiseSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  playerGroup = plat::ui::ObjectAt(o, "objects", 0);
  nobodyGroup = plat::ui::ObjectAt(o, "objects", 1);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
}

void CountryWarSuperRankItem::BindHead(plat::ui::Sprite* sprite, const std::string& headTexture) {
  if (!sprite) return;
  // The flag table is asked first, and only a text without a row there is treated as a drop icon.
  // A text that has a row but no atlas takes neither return and falls through to the default head
  // at the end.
  if (!headTexture.empty() && NimblyLegionFlagHelper::FlagRow(headTexture)) {
    const std::string atlas = NimblyLegionFlagHelper::NimblyFlagAtlas(headTexture);
    if (!atlas.empty()) return NimblyAtlasHelper::NimblyBindSprite(sprite, atlas, headTexture, true);
  } else if (!headTexture.empty()) {
    return NimblyAtlasHelper::NimblyBindSprite(sprite, kHeadAtlas, NimblyDropHelper::NimblyDropIconKey(headTexture),
                                               false);
  }
  NimblyAtlasHelper::NimblyBindSprite(sprite, kHeadAtlas, kDefaultHead, false);
}

void CountryWarSuperRankItem::NimblyDoBindValue(const CountryWarRankPtr& rank) {
  if (!rank) return;
  // The title is written before the player test, so an empty rank type still shows what it is for.
  SetText(titleLabel, SysDelegate::Localised("countryWarRank_superTitle" + std::to_string(rank->rankType)));
  const bool nobody = !rank->HasPlayer();
  SetShown(playerGroup.get(), !nobody);
  SetShown(nobodyGroup.get(), nobody);
  // Old player texts may stay in the labels here, but their group is hidden. The lines below
  // dereference rankPlayer and playerBaseInfo directly and rely on HasPlayer for that.
  if (nobody) return;
  const CountryWarRankPlayer& p = *rank->rankPlayer;
  SetText(nameLabel, Name(p));
  SetText(levelLabel, NimblyStarHelper::NimblyLevelFormat(Level(p)));
  SetText(fightLabel, StringFormatArgs(SysDelegate::Localised("countryWar_formationFight"), p.playerBaseInfo->GetFight()));
  // Uses the same text keys as the own-value label of the rank window, for example
  // "countryWarRank_rankTypeVal3" for type 3, with val1 as the argument.
  SetText(valLabel, StringFormatArgs(SysDelegate::Localised("countryWarRank_rankTypeVal" + std::to_string(rank->rankType)),
                                     p.val1));
  SetText(praiseCountLabel, std::to_string(p.val2));
  // Ownership is decided for each player here, as this list carries no country flag of its own.
  BindPraiseSprite(praiseSprite.get(), p, p.countryId == OwnCountryId());
  BindHead(head.get(), p.playerBaseInfo->headTexture);
}
