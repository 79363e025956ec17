#pragma once
// The activity list of "getActivityList", as far as the main window and the script facade read
// it: the request's `timesup` flag and the reply's running activities (`leftdata.leftsingledata`)
// with their `activityType`. The entries' other fields and the right-hand data belong to the
// activity hub and are declared with it. Also the script panels' data request "getSigleActivity"
// and the activity records that scripts decode from bytes, with the fields read on this side.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/GiftRequests.h"  // the rows FirstSingleActivity and ThirdSingleActivity

// The request of "getActivityList".
struct firstJiaNianHuaReq : plat::proto::Record {
  NIMBLY_RECORD(firstJiaNianHuaReq);
  bool timesup = false;
  static constexpr auto kFields = Fields(PBF(1, timesup));
};

// One running activity of the list.
struct ActivityLeftSingleData : plat::proto::Record {
  NIMBLY_RECORD(ActivityLeftSingleData);
  // Selects the activity's panel in the hub.
  int32_t activityType = 0;
  static constexpr auto kFields = Fields(PBF(8, activityType));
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

// The request of "getSigleActivity": the data of one activity type for its script panel.
struct SigleActivityReq : plat::proto::Record {
  NIMBLY_RECORD(SigleActivityReq);
  int32_t type = 0;
  static constexpr auto kFields = Fields(PBF(1, type));
};

// The reply of "getSigleActivity": the activity's data record, encoded and then Base64-encoded;
// only the panel's script decodes it.
struct SigleActivityResp : plat::proto::Record {
  NIMBLY_RECORD(SigleActivityResp);
  int32_t type = 0;
  std::string datas;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, datas));
};

// The activity records that scripts decode from bytes (HttpAdapter's activity decoders), with the
// fields read on this side; the hub's panels read the rest.
struct FirstActivity : plat::proto::Record {
  NIMBLY_RECORD(FirstActivity);
  int32_t activityID = 0;
  std::vector<std::shared_ptr<FirstSingleActivity>> firstsinglelist;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, firstsinglelist));
};

struct SecondActivity : plat::proto::Record {
  NIMBLY_RECORD(SecondActivity);
  int32_t activityID = 0;
  std::string consume;
  int64_t myRank = 0;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, consume), PBF(4, myRank));
};

struct ThirdActivity : plat::proto::Record {
  NIMBLY_RECORD(ThirdActivity);
  int32_t activityID = 0;
  std::vector<std::shared_ptr<ThirdSingleActivity>> thirdsinglelist;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, thirdsinglelist));
};

struct FourthActivity : plat::proto::Record {
  NIMBLY_RECORD(FourthActivity);
  int32_t activityID = 0;
  static constexpr auto kFields = Fields(PBF(1, activityID));
};

struct FifthActivity : plat::proto::Record {
  NIMBLY_RECORD(FifthActivity);
  int32_t activityID = 0;
  static constexpr auto kFields = Fields(PBF(1, activityID));
};

struct SixthActivity : plat::proto::Record {
  NIMBLY_RECORD(SixthActivity);
  int32_t activityID = 0;
  std::string activityDescption;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, activityDescption));
};

// A counted horse or forage item of the exchange activities.
struct DuiHuanHorse : plat::proto::Record {
  NIMBLY_RECORD(DuiHuanHorse);
  std::string name;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, count));
};
