/*
 * Fills the window of past country-war fights with one row per record. Opening is asynchronous:
 * NimblyDoInitShow has the row asset cached, then requests the records, fills the list that
 * NimblyInitOther attached, and only then reports the window ready. A row looks up its labels and
 * the two result words in SetUp, and each binding writes its texts from one record. The callbacks
 * hold the window through a live reference, so a reply that outlives it is dropped.
 */
#include "guild/countrywar/CountryWarFightRecordNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWarRequests.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void CountryWarFightRecordItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  resultLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  levelLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  fightLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  loseLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  const std::string words = SysDelegate::Localised("PVP_resultBattle");
  const size_t cut = words.find('_');
  winWord = cut == std::string::npos ? words : words.substr(0, cut);
  // The second word ends at the next "_" or at the end of the text. "Win_Lose" has cut 3 and gives
  // "Win" and "Lose"; in "A_B_C" cut is 1 and end is 3, so the length 3 - 1 - 1 keeps "B" and
  // drops the rest.
  if (cut != std::string::npos) {
    const size_t end = words.find('_', cut + 1);
    loseWord = words.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
  }
}

// A null record leaves the labels with the texts they had.
void CountryWarFightRecordItem::NimblyDoBindValue(const std::shared_ptr<CountryWarFightRecord>& record) {
  if (!record) return;
  const CountryWarFightRecord& r = *record;
  // Player-chosen text is escaped before it reaches a label, so markup in a nickname shows as
  // plain characters; the fight text below reuses the escaped name.
  const std::string enemy = EscapeMarkup(r.enemyNickName);
  SetText(nameLabel, enemy);
  const std::string level = SysDelegate::Localised("level");
  // A level below 1 puts the "unknown" word in the place of the number, within the same "level"
  // pattern.
  SetText(levelLabel, r.enemyLevel < 1 ? StringFormatArgs(level, SysDelegate::Localised("countryWar_NPCUnknown"))
                                       : StringFormatArgs(level, r.enemyLevel));
  SetText(resultLabel, r.isWin ? winWord : loseWord);
  SetText(fightLabel, StringFormatArgs(SysDelegate::Localised(r.isAttack ? "pvprecordattackdesp" : "pvprecorddefenddesp"),
                                       EscapeMarkup(r.timeString), enemy));
  SetText(loseLabel,
          StringFormatArgs(SysDelegate::Localised("countryWar_fightRecordSituationDesc"), r.loseForce, r.enemyLoseForce));
}

void CountryWarFightRecordNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<CountryWarFightRecordNimblyUIManager>("CountryWarFightRecordNimblyUIManager");
}

const UIHandlers& CountryWarFightRecordNimblyUIManager::Handlers() const {
  using W = CountryWarFightRecordNimblyUIManager;
  // Built on the first call and kept for all windows of this type; it starts from UIManager's own
  // handlers.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CountryWarFightRecordNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  if (plat::SceneObject* list = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    recordList = list->GetOrAddComponent<CountryWarFightRecordList>();
}

void CountryWarFightRecordNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The reply and the refusal callbacks share this one callback: the first calls it, the second
  // moves it out and destroys it uncalled.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<CountryWarFightRecordNimblyUIManager> self(this);
  auto request = [self, done] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h || !self) return;
    h->CountryWarFightRecords(
        [self, done](std::shared_ptr<CountryWarFightRecordResp> reply) {
          CountryWarFightRecordNimblyUIManager* w = self.get();
          if (!w) return;
          if (CountryWarFightRecordList* list = w->recordList.get()) {
            // Null entries are left out, so a row gets a real record. A null reply gives an empty
            // list, and the window still opens.
            std::vector<std::shared_ptr<CountryWarFightRecord>> rows;
            if (reply)
              for (const auto& r : reply->fightRecords)
                if (r) rows.push_back(r);
            list->UpdateList(std::move(rows), 0, false);
            list->Reposition();
          }
          (*done)();
        },
        // A refused list leaves the window unopened once its alert is confirmed.
        [done] { InitShowDone dropped = std::move(*done); });
  };
  // The request waits for the row asset because filling the list needs it; without a cache it is
  // sent at once.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(request), {CountryWarFightRecordList::kRowAsset});
  else
    request();
}

void CountryWarFightRecordNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &CountryWarFightRecordNimblyUIManager::OnCloseBtnNimblyClick);
}

void CountryWarFightRecordNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  CountryWarHelper::DoReturnBack(sceneObject(), nullptr);
}
