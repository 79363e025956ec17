#pragma once
// The training stage window (asset "ui_win_DescendantTrain"), shown by the descendant window for a
// descendant with a master that still grows: training books spend the shared training counts
// ("TrainChild"), the counts refill on the server's countdown and can be bought ("BuyTrainTimes",
// purchase type 2 of the buy-count rows).
//
// WidgetLists: panels 0 content, 1 success, 2 the book list, 3 the purchase panel, 4 the fight gain;
// clicks 0 close, 1 train, 2 buy counts, 3 close the purchase panel, 4 buy one, 5 buy the most;
// labels 0 quality, 1 name, 2 master, 3-6 leader, force, IQ, political, 7 progress, 8 the book's
// cost, 9 counts left, 11 refill timer, 12/13 price and count of one purchase, 14/15 of the most,
// 16-19 the aptitude gains, 20 the fight gain; objects 0 content view, 1 training group,
// 2 recovering group, 7 the aptitude-gain group; sprites 0/1 the descendant's head and frame, 2/3
// the master's, 4 the cost's icon; sliders 0 the progress.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/Bonds.h"
#include "records/SessionCore.h"
#include "social/descendants/DescendantStageManager.h"
#include "ui/NimblyListBase.h"

using TrainBookPtr = std::shared_ptr<TrainBook>;

namespace descendant {
// The one cost of a book: its gold when above 0, else its silver when above 0, else its
// material's count (0 without a material or for a negative count).
int32_t GetNeedCount(const TrainBook& book);
}  // namespace descendant

// A book row: clicks 0; objects 0 the check mark, 1 the lock; textures 0; labels 0 title,
// 1 description, 2 the lock text.
class NimblyTrainBookItem : public NimblyCheckedItemBase<TrainBookPtr> {
 public:
  plat::LiveRef<plat::SceneObject> lockObj;
  plat::LiveRef<plat::ui::Texture> picture;
  plat::LiveRef<plat::ui::Label> title, desp, lockLabel;
  void SetUp() override;
  void NimblyDoBindValue(const TrainBookPtr& book) override;
};

class NimblyTrainBookList : public NimblyCheckedListBase<TrainBookPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_trainBook";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyTrainBookItem>(); }
};

class DescendantTrainUIManager : public DescendantStageManager {
 public:
  static constexpr int32_t kBuyType = 2;
  static constexpr const char* kBookTable = "descendant_trainBook";

  std::shared_ptr<::TrainBookInfo> trainBookInfo;
  TrainBookPtr currentBook;
  std::shared_ptr<NimblySysInfo> sysInfo;
  int32_t oldFightVal = 0;
  std::shared_ptr<Aptitude> oldTrainAptitude = std::make_shared<Aptitude>();
  bool isInitUI = false;

  plat::LiveRef<NimblyTrainBookList> bookList;
  plat::LiveRef<plat::ui::Slider> progress;

  void InitUI() override;
  void SetPanelDepth() override;
  void Show(const std::shared_ptr<Descendant>& d, ChangeStage onChange, CloseAction closeAction, bool needShow,
            UpdateDescendant updateDescendant) override;

  void BindValue();
  void OnCloseView(plat::SceneObject* clicked);
  void OnTrainBook(const TrainBookPtr& book);
  void OnTrainBtnClick();
  void DOTrain();
  void ShowTrainSuccess();
  void OnRecoveringBtnClick();
  void BindBuyCountView();
  int32_t GetCanBuyMaxCount() const;
  int32_t GetBuyMaxCountGold() const;
  void BuyCount(int32_t n);
  // The master's fight value now (0 without a cached master).
  int32_t MasterFight() const;

 private:
  plat::Routine ShowRecoveringTime();
  plat::Routine FightAdd(int32_t finalVal);
  plat::ui::Label* LabelAt(size_t i) const;
  plat::SceneObject* ObjAt(size_t i) const;
  plat::ui::Panel* PanelAt(size_t i) const;
  void OnClick(size_t i, std::function<void()> fn);
  int32_t Vip() const;
  plat::RoutineRef recovering_, fightAdd_;
};
