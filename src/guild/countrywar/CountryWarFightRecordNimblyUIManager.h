#pragma once
// The player's country-war fights "ui_win_CountryWarFightRecord" (group "CountryWarFightRecord",
// over the dimmed background), opened from the map through CountryWarHelper::ShowWindow without
// parameters: "CountryWarFightRecord", then the records in the server's order. The close button
// and a tap on the background leave through CountryWarHelper::DoReturnBack.
//
// The window's WidgetLists: objects 0 the record list. A row ("ui_item_CountryWarFightRecord"):
// labels 0 the result, 1 the enemy's name, 2 the enemy's level, 3 the fight text, 4 the losses.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/CountryWar.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui

class CountryWarFightRecordItem : public NimblyListItemBase<std::shared_ptr<CountryWarFightRecord>> {
 public:
  // The win and loss words: "PVP_resultBattle" split at its first "_" (without one, the whole text
  // and nothing).
  std::string winWord, loseWord;
  plat::LiveRef<plat::ui::Label> resultLabel, nameLabel, levelLabel, fightLabel, loseLabel;
  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<CountryWarFightRecord>& record) override;
};

class CountryWarFightRecordList : public NimblyListBase<std::shared_ptr<CountryWarFightRecord>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarFightRecord";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarFightRecordItem>();
  }
};

class CountryWarFightRecordNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarFightRecord";
  static constexpr const char* kGroup = "CountryWarFightRecord";

  plat::LiveRef<CountryWarFightRecordList> recordList;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
