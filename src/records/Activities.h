#pragma once
// The activity list of "getActivityList", as far as the main window reads it: the request's
// `timesup` flag and the reply's running activities (`leftdata.leftsingledata`), whose count
// decides whether the activity list opens. The entries' own fields and the right-hand data
// belong to the activity hub and are declared with it.
#include <memory>
#include <vector>

#include "platform/proto/Record.h"

// The request of "getActivityList".
struct firstJiaNianHuaReq : plat::proto::Record {
  NIMBLY_RECORD(firstJiaNianHuaReq);
  bool timesup = false;
  static constexpr auto kFields = Fields(PBF(1, timesup));
};

// One running activity of the list.
struct ActivityLeftSingleData : plat::proto::Record {
  NIMBLY_RECORD(ActivityLeftSingleData);
  static constexpr auto kFields = Fields();
};

// The left-hand list: the running activities.
struct ActivityLeftData : plat::proto::Record {
  NIMBLY_RECORD(ActivityLeftData);
  std::vector<std::shared_ptr<ActivityLeftSingleData>> leftsingledata;
  static constexpr auto kFields = Fields(PBF(1, leftsingledata));
};

// The right-hand data of the list.
struct ActivityRightData : plat::proto::Record {
  NIMBLY_RECORD(ActivityRightData);
  static constexpr auto kFields = Fields();
};

// The reply of "getActivityList".
struct TotalDataResp : plat::proto::Record {
  NIMBLY_RECORD(TotalDataResp);
  std::shared_ptr<ActivityLeftData> leftdata;
  std::shared_ptr<ActivityRightData> rightdata;
  static constexpr auto kFields = Fields(PBF(1, leftdata), PBF(2, rightdata));
};
