#pragma once
// The holder's seam dailyTaskCell over the table store: a cell of the table "DailyTask" by task id
// and column, empty when the table, row or cell is absent. Start-up binds it once.
class NimblyHttpWrapper;

namespace api {
void BindDailyTaskTable(NimblyHttpWrapper& w);
}  // namespace api
