#pragma once
// The reward hub's entry selection as the features of src/meta reach it: the hub window
// ("ui_win_jiangli") fills `select` with its own entry click (2 login gift, 3 level gift, 10 money
// tree, 11 fight reward, ...). Until it does, a selection is logged and nothing else happens.
#include <cstdint>
#include <functional>

namespace plat {
class SceneObject;
}

struct RewardHubSeam {
  // Selects entry `id` on the hub whose window object is given.
  std::function<void(plat::SceneObject* hub, int32_t id)> select;

  static RewardHubSeam& Current();
  static void Reset();
  // Runs `select`, or logs the entry when no hub has filled it.
  static void Select(plat::SceneObject* hub, int32_t id);
};
