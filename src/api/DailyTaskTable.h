#pragma once
// The holder's seam dailyTaskCell over the table store: a cell of the table "DailyTask" by task id
// and column, empty when the table, row or cell is absent. Start-up binds it once.
#include <cstdint>
#include <string>

class NimblyHttpWrapper;

namespace api {
void BindDailyTaskTable(NimblyHttpWrapper& w);
// The "sort" cell of a task's row as the task list orders it: 0 for a missing or empty cell and for
// one that is no whole number (logged).
int32_t DailyTaskSortKey(const NimblyHttpWrapper& w, const std::string& taskId);
}  // namespace api
