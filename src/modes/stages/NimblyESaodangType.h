#pragma once
// The stage modes that sweep through the sweep window "ui_win_saodang", as its first opening
// parameter.
#include <cstdint>

enum class NimblyESaodangType : int32_t { pve = 0, liezhuan = 1, hengsao = 2, qunxiong = 3, activityPve = 4 };
