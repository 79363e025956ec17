#pragma once
// The request and reply records of the descendant commands: naming, apprenticing, training,
// the marriage market, marriage, slot purchases and graduation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct Descendant;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyWuJiang;
struct TrainBookInfo;
struct WuJiangBase;

// "setChildName": the descendant and its new name.
struct SetNickNameReq : plat::proto::Record {
  NIMBLY_RECORD(SetNickNameReq);
  std::string id;
  std::string name;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, name));
};

// Reply of "setChildName".
struct SetNickNameResp : plat::proto::Record {
  NIMBLY_RECORD(SetNickNameResp);
  int32_t status = 0;  // 0: named
  std::shared_ptr<Descendant> descendant;  // the descendant after the change
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, descendant));
};

// "ApprenticWujiang": the descendant and the general it is apprenticed to.
struct ApprenticWujiangReq : plat::proto::Record {
  NIMBLY_RECORD(ApprenticWujiangReq);
  std::string id;
  std::string name;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, name));
};

// Reply of "ApprenticWujiang".
struct ApprenticWujiangResp : plat::proto::Record {
  NIMBLY_RECORD(ApprenticWujiangResp);
  int32_t status = 0;  // 0: apprenticed
  std::shared_ptr<Descendant> descendant;
  std::shared_ptr<WuJiangBase> wujiang;  // the master's summary, when sent
  std::shared_ptr<NimblyWuJiang> nimblyWuJiang;  // the master's full record, when sent
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, descendant), PBF(3, wujiang), PBF(4, nimblyWuJiang));
};

// "TrainChild": the descendant and the training book used.
struct TrainBookReq : plat::proto::Record {
  NIMBLY_RECORD(TrainBookReq);
  std::string id;
  std::string bookID;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, bookID));
};

// Reply of "TrainChild".
struct TrainBookResp : plat::proto::Record {
  NIMBLY_RECORD(TrainBookResp);
  int32_t status = 0;  // 0 trained
  std::shared_ptr<Descendant> descendant;
  std::shared_ptr<TrainBookInfo> descendantTrainInfo;
  std::shared_ptr<NimblyWuJiang> wujiang;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, descendant), PBF(3, descendantTrainInfo),
                                         PBF(4, wujiang), PBF(5, playerInfo), PBF(6, packageItems));
};

// "BuyTrainTimes": the purchase type and how many.
struct TrainBuyBookReq : plat::proto::Record {
  NIMBLY_RECORD(TrainBuyBookReq);
  int32_t type = 0;
  int32_t num = 0;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, num));
};

// Reply of "BuyTrainTimes".
struct TrainBuyBookResp : plat::proto::Record {
  NIMBLY_RECORD(TrainBuyBookResp);
  int32_t status = 0;  // 0 bought
  std::shared_ptr<TrainBookInfo> descendantTrainInfo;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, descendantTrainInfo), PBF(3, playerInfo));
};

// "SearchMarriageObject" and "SearchSpecificObject": the own descendant and the qualities or ids sought.
struct SearchPartnerReq : plat::proto::Record {
  NIMBLY_RECORD(SearchPartnerReq);
  std::string id;
  std::vector<int32_t> searchID;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, searchID));
};

// Reply of both partner searches, handed to the window unread.
struct SearchPartnerResp : plat::proto::Record {
  NIMBLY_RECORD(SearchPartnerResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<Descendant>> descendant;  // the candidates; none when nothing was found
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, descendant));
};

// "PublishMarriageInfo": the posting of a descendant on the marriage market.
struct PostChildInfoReq : plat::proto::Record {
  NIMBLY_RECORD(PostChildInfoReq);
  std::string id;
  std::vector<int32_t> qualityList;
  int32_t postTimeType = 0;
  bool isHiddenId = false;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, qualityList), PBF(3, postTimeType), PBF(4, isHiddenId));
};

// Reply of "PublishMarriageInfo".
struct PostChildInfoResp : plat::proto::Record {
  NIMBLY_RECORD(PostChildInfoResp);
  int32_t status = 0;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<Descendant> descendant;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, playerInfo), PBF(3, descendant));
};

// "GetMarriage": the own descendant, the partner and the kind of marriage.
struct MarriageReq : plat::proto::Record {
  NIMBLY_RECORD(MarriageReq);
  std::string id;
  std::string partnerId;
  int32_t marriageType = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, partnerId), PBF(3, marriageType));
};

// Reply of "GetMarriage".
struct MarriageResp : plat::proto::Record {
  NIMBLY_RECORD(MarriageResp);
  int32_t status = 0;  // 0 married
  std::shared_ptr<Descendant> descendant;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyWuJiang> nimblyWuJiang;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, descendant), PBF(3, playerInfo),
                                         PBF(4, nimblyWuJiang));
};

// "revokeChildInfo": the descendant whose posting is withdrawn.
struct RevokeChildInfoReq : plat::proto::Record {
  NIMBLY_RECORD(RevokeChildInfoReq);
  std::string id;
  static constexpr auto kFields = Fields(PBF(1, id));
};

// Reply of "revokeChildInfo".
struct RevokeChildInfoResp : plat::proto::Record {
  NIMBLY_RECORD(RevokeChildInfoResp);
  int32_t status = 0;
  std::shared_ptr<Descendant> descendant;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, descendant));
};

// "BuyChildPosCount": the purchase type.
struct BuyChildPosCountReq : plat::proto::Record {
  NIMBLY_RECORD(BuyChildPosCountReq);
  int32_t type = 0;
  static constexpr auto kFields = Fields(PBF(1, type));
};

// Reply of "BuyChildPosCount" and "BuyMentorPos": the slot count and the purchases made.
struct BuyChildPosCountResp : plat::proto::Record {
  NIMBLY_RECORD(BuyChildPosCountResp);
  int32_t status = 0;
  int32_t maxChildPosCount = 0;
  int32_t buyChildPosCount = 0;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, maxChildPosCount), PBF(3, buyChildPosCount),
                                         PBF(4, playerInfo));
};

// "BuyMentorPos": the general that gets one more apprentice slot.
struct BuyApprenticePosCountReq : plat::proto::Record {
  NIMBLY_RECORD(BuyApprenticePosCountReq);
  std::string wujiangName;
  static constexpr auto kFields = Fields(PBF(1, wujiangName));
};

// "MentoringDisciple": the apprentice that graduates and its master.
struct GraduateReq : plat::proto::Record {
  NIMBLY_RECORD(GraduateReq);
  std::string id;
  std::string name;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, name));
};

// Reply of "MentoringDisciple".
struct GraduateResp : plat::proto::Record {
  NIMBLY_RECORD(GraduateResp);
  int32_t status = 0;  // 0 graduated
  std::shared_ptr<WuJiangBase> master;  // the master's summary with its mentor record after graduation
  std::shared_ptr<NimblyWuJiang> wuJiang;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, master), PBF(3, wuJiang));
};
