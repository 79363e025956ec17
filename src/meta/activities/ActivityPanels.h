#pragma once
// The activity hub's built-in panel kinds and how each is shown. A kind has its panel asset, its
// panel class and its list's row asset; the panel class registers its own show operation (the
// panel show contract: keep the record, show through JiaNianHuaUIBase::Show, hand the object back)
// with Register. A kind without a registered show is shown from its asset alone (with its class
// when that class is registered by name), so the hub works before every panel exists.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/SceneObject.h"
#include "records/Activities.h"
#include "ui/JiaNianHuaUIBase.h"

enum class ActivityPanelKind : uint8_t {
  DayChongZhi,     // type 1
  DayXiaoFei,      // 2
  LeiJiXiaoFei,    // 3
  LeiJiChongZhi,   // 6
  LeiJiDengLu,     // 7
  LianXuChongZhi,  // 8
  XiaoFeiRank,     // 9 and 21
  ZhanLiRank,      // 10 and 20
  DuiHuan,         // 11
  LeiJiDuiHuan,    // 13
  XianShi,         // 14
  DayXianShi,      // 15
  DayQiangGou,     // 16
  QiangGou,        // 17
  TaskActivity,    // 18 and 19
  Bulletin,        // 22
};
inline constexpr size_t kActivityPanelKinds = 16;

namespace ActivityPanels {

// What a kind's show operation gets from the hub.
struct ShowArgs {
  plat::SceneObject* parent = nullptr;  // the hub's panel area
  plat::SceneObject* obj = nullptr;     // the kind's panel object from an earlier show, or null
  std::function<void()> update;         // the hub's refresh of its rows
  JiaNianHuaUIBase::OnFinished cacheObj;  // takes the shown panel object
  std::shared_ptr<LeftSingledata> entry;
  // The activity's record of the kind (exactly one is set; the bulletin's is its first record).
  std::shared_ptr<FirstActivity> first;
  std::shared_ptr<SecondActivity> second;
  std::shared_ptr<ThirdActivity> third;
  std::shared_ptr<FourthActivity> fourth;
  std::shared_ptr<FifthActivity> fifth;
  std::shared_ptr<SixthActivity> sixth;
};
using Show = std::function<void(const ShowArgs&)>;

struct KindInfo {
  const char* asset;      // the panel's asset
  const char* className;  // its component class
  const char* rowAsset;   // its list's row asset (empty: none)
};

// The built-in kind of an activity type; none for the script types (4, 5, 12, above 22, below 1).
std::optional<ActivityPanelKind> KindOf(int32_t activityType);
const KindInfo& Info(ActivityPanelKind kind);

// The show operation of a kind's panel class (registering again replaces it); Reset forgets them.
void Register(ActivityPanelKind kind, Show show);
void Reset();
// Shows the kind through its registered operation, else from its asset.
void ShowKind(ActivityPanelKind kind, const ShowArgs& args);

}  // namespace ActivityPanels
