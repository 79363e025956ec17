/*
 * Maps an activity's type number to a panel kind and shows that kind's panel in the hub. KindOf
 * picks the kind, and ShowKind then uses the operation stored by Register, if there is one.
 * Otherwise the bulletin goes to its own manager and the other kinds go to the shared base with
 * the asset, class and row asset from a constant table. The table and the store are both indexed
 * by the enum's value, so their order and size must follow the enum.
 */
#include "meta/activities/ActivityPanels.h"

#include <array>

#include "login/BulletinBoardUIManager.h"

namespace ActivityPanels {
namespace {

using K = ActivityPanelKind;

// Entries stand in enum order, because Info indexes by the enum value. TaskActivity shares its
// panel asset with LeiJiXiaoFei and differs by class.
constexpr std::array<KindInfo, kActivityPanelKinds> kInfos = {{
    {"ui_win_daychongzhi", "daychongzhiNimblyUIManager", "ui_item_daychongzhi"},
    {"ui_win_dayxiaofei", "dayxiaofeiNimblyUIManager", "ui_item_daychongzhi"},
    {"ui_win_leijixiaofei", "leijixiaofeiNimblyUIManager", "ui_item_daychongzhi"},
    {"ui_win_leijichongzhi", "leijichongzhiNimblyUIManager", "ui_item_daychongzhi"},
    {"ui_win_leijidenglu", "leijidengluNimblyUIManager", "ui_item_daychongzhi"},
    {"ui_win_lianxuchongzhi", "lianxuchongzhiNimblyUIManager", "ui_item_daychongzhi"},
    {"ui_win_xiaofeirank", "xiaofeirankNimblyUIManager", "ui_item_xiaofeirank"},
    {"ui_win_zhanlirank", "zhanlirankNimblyUIManager", "ui_item_xiaofeirank"},
    {"ui_win_duihuan", "duihuanNimblyUIManager", "ui_item_duihuan"},
    {"ui_win_leijiduihuan", "leijiduihuanNimblyUIManager", "ui_item_duihuan"},
    {"ui_win_xianshi", "xianshiNimblyUIManager", "ui_item_allshop"},
    {"ui_win_dayxianshi", "dayxianshiNimblyUIManager", "ui_item_allshop"},
    {"ui_win_dayqianggou", "dayqianggouNimblyUIManager", "ui_item_allshop"},
    {"ui_win_qianggou", "qianggouNimblyUIManager", "ui_item_allshop"},
    {"ui_win_leijixiaofei", "TaskActivityNimblyUIManager", "ui_item_daychongzhi"},
    {BulletinBoardUIManager::kAsset, BulletinBoardUIManager::kTypeName, ""},
}};

// A function-local static is built on first use, so Register also works during the static
// initialisation of another source file.
std::array<Show, kActivityPanelKinds>& Shows() {
  static std::array<Show, kActivityPanelKinds> shows;
  return shows;
}

size_t Index(ActivityPanelKind kind) { return static_cast<size_t>(kind); }

}  // namespace

std::optional<ActivityPanelKind> KindOf(int32_t activityType) {
  switch (activityType) {
    case 1: return K::DayChongZhi;
    case 2: return K::DayXiaoFei;
    case 3: return K::LeiJiXiaoFei;
    case 6: return K::LeiJiChongZhi;
    case 7: return K::LeiJiDengLu;
    case 8: return K::LianXuChongZhi;
    case 9:
    case 21: return K::XiaoFeiRank;
    case 10:
    case 20: return K::ZhanLiRank;
    case 11: return K::DuiHuan;
    case 13: return K::LeiJiDuiHuan;
    case 14: return K::XianShi;
    case 15: return K::DayXianShi;
    case 16: return K::DayQiangGou;
    case 17: return K::QiangGou;
    case 18:
    case 19: return K::TaskActivity;
    case 22: return K::Bulletin;
    default: return std::nullopt;
  }
}

const KindInfo& Info(ActivityPanelKind kind) { return kInfos[Index(kind)]; }

void Register(ActivityPanelKind kind, Show show) { Shows()[Index(kind)] = std::move(show); }

void Reset() { Shows() = {}; }

void ShowKind(ActivityPanelKind kind, const ShowArgs& args) {
  // An empty std::function tests false, so a kind without a registration, or after Reset, falls
  // through to the steps below.
  if (const Show& show = Shows()[Index(kind)]) return show(args);
  if (kind == K::Bulletin)
    return BulletinBoardUIManager::Show(args.parent, args.obj, args.update, args.cacheObj, args.sixth);
  const KindInfo& info = Info(kind);
  std::vector<std::string> rows;
  // An empty row asset, as the bulletin has, adds no row name.
  if (*info.rowAsset) rows.emplace_back(info.rowAsset);
  JiaNianHuaUIBase::Show(args.parent, args.obj, info.asset, info.className, args.update, args.cacheObj, std::move(rows));
}

}  // namespace ActivityPanels
