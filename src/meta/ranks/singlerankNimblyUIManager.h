#pragma once
// The single-rank popup "ui_win_singlerank" (group "RankGroup"), opened over a mode's window with
// a list of places the mode fetched: [0] the rank type (an integer, or a value whose text is one;
// anything else reads 0), [1] the places (NimblyRankPlayerInfo), [2] the value format text,
// [3] optional: a BoxedRecordAction<NimblyRankPlayerInfo> called with a tapped place instead of
// opening the player's details.
//
// The popup's WidgetLists: objects 0 the list; labels 0 the title.
// Rows "ui_item_singlerank": sprites 0 the medal; labels 0 the place, 1 the name, 2 the value;
// objects 0 the separator; clicks 0 the row's detail click.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Ranks.h"
#include "records/TimedModes.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

using NimblySingleRankPlace = std::shared_ptr<NimblyRankPlayerInfo>;

class NimblySingleRankItem : public NimblyListItemBase<NimblySingleRankPlace> {
 public:
  static constexpr const char* kMedalPrefix = "ui_paihangbang_xiao";

  // Handed over by the list; the row shows the level or the plain number whatever it holds.
  std::string ValStrFormat;
  plat::LiveRef<plat::ui::Sprite> medal;
  plat::LiveRef<plat::ui::Label> rank, name, value;
  plat::LiveRef<plat::SceneObject> separator;

  void SetUp() override;
  void NimblyDoBindValue(const NimblySingleRankPlace& v) override;
};

class NimblySingleRankList : public NimblyListBase<NimblySingleRankPlace> {
 public:
  static constexpr const char* kRowAsset = "ui_item_singlerank";
  std::string ValStrFormat;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblySingleRankItem>();
  }
  void NimblyBindValue(const NimblySingleRankPlace& v, plat::SceneObject* obj) override;
};

class singlerankNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_singlerank";
  static constexpr const char* kGroup = "RankGroup";

  int32_t type = 0;
  std::vector<NimblySingleRankPlace> players;
  std::string valFormat;
  std::function<void(const NimblySingleRankPlace&)> onDetailEvent;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<NimblySingleRankList> rankList;

  // The rank type of the opening parameter: an integer, or a text that is one; 0 otherwise.
  static int32_t TypeOf(const plat::Value& v);
  // Whether a tapped place of the type opens nothing (timed boss, dice board, both GuoGuan
  // boards, legion hunt).
  static bool Silent(int32_t type);

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoAfterEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void OnDetailNimblyClick(const NimblySingleRankPlace& player);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();
};
