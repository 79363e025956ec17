#pragma once
// The modes of the challenge tab bar, in the order of the bar's tab objects, with the name of each
// tab's button in the bar (by which the unlock test knows it) and the window the tab opens.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class NimblyEHuoDongType : int32_t {
  HengSao = 0,
  AlwaysAttack = 1,
  QunXiong = 2,
  MoWang = 3,
  HuBao = 4,
  TongTian = 5,
  XianRen = 6,
  GuoGuan = 7,
  liezhuan = 8,
  BaZhenTu = 9,
};

struct NimblyHuoDongTab {
  NimblyEHuoDongType mode;
  std::string_view buttonName;
  std::string_view window;
};

inline constexpr int32_t kHuoDongTypeCount = 10;

// Entry i describes mode i.
inline constexpr std::array<NimblyHuoDongTab, kHuoDongTypeCount> kHuoDongTabs{{
    {NimblyEHuoDongType::HengSao, "HengSao", "ui_win_hengsao"},
    {NimblyEHuoDongType::AlwaysAttack, "LiLian", "ui_win_alwaysattack"},
    {NimblyEHuoDongType::QunXiong, "QunXiong", "ui_win_qunxiong"},
    {NimblyEHuoDongType::MoWang, "MoWang", "ui_win_mowang"},
    {NimblyEHuoDongType::HuBao, "HuBao", "ui_win_hubao"},
    {NimblyEHuoDongType::TongTian, "TongTian", "ui_win_tongtian"},
    {NimblyEHuoDongType::XianRen, "XianRen", "ui_win_xianren"},
    {NimblyEHuoDongType::GuoGuan, "GuoGuan", "ui_win_GuoGuan"},
    {NimblyEHuoDongType::liezhuan, "Liezhuan", "ui_win_liezhuan"},
    {NimblyEHuoDongType::BaZhenTu, "bazhentu", "ui_win_bazhentu"},
}};

// The tab of a mode value; none outside 0 to 9.
inline std::optional<NimblyHuoDongTab> NimblyHuoDongTabOf(int32_t mode) {
  if (mode < 0 || mode >= kHuoDongTypeCount) return std::nullopt;
  return kHuoDongTabs[static_cast<size_t>(mode)];
}
