#pragma once
// The book techniques' type keys, status codes and research currencies, and the records of
// "BookTechActive" (the research and break-through records are in BossForgeWiseRequests.h). The
// type keys are the rows of the table "booktech" and, after "book_", the ids of the books.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/proto/Record.h"

struct NimblyBookTech;
struct NimblyPackageItemInfo;
struct NimblyWuJiang;

struct NimblyBookTechType {
  static constexpr const char* SZBF = "szbf";
  static constexpr const char* BSESSJ = "bsessj";
  static constexpr const char* TPYS = "tpys";
  static constexpr const char* SLLT = "sllt";
  static constexpr const char* QNS = "qns";
  static constexpr const char* MDXS = "mdxs";
  static constexpr const char* YJ = "yj";
  static constexpr const char* kAll[] = {SZBF, BSESSJ, TPYS, SLLT, QNS, MDXS, YJ};
};

// Statuses of "BookTechActive", shown as "booktech_activestatus_" and the number.
struct NimblyBookTechActiveStatus {
  enum : int32_t { Success = 0, NotWuJiang = 1, HaveNoBook = 2, IsActive = 3 };
};

// Statuses of one research: 0 and 1 succeed; the others are shown as "booktech_researchFailTip_"
// and the number.
struct NimblyBookTechResearchStatus {
  enum : int32_t {
    AddExp = 0,
    LevelUp = 1,
    NotWuJiang = 2,
    NotActive = 3,
    MaxTechLevel = 4,
    NoCount = 5,
    MoneyNotEnough = 6,
    NeedBreakUp = 7
  };
  static bool Succeeded(int32_t status) { return status == AddExp || status == LevelUp; }
};

// The research currency; "booktech_researchMoneyType_" and the number names it.
struct NimblyBookTechResearchType {
  enum : int32_t { Silver = 0, Glod = 1 };
};

// "BookTechActive": activates a technique of a general with its book.
struct NimblyBookTechActiveReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechActiveReq);
  std::string techType;
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, techType), PBF(2, wuJiangName));
};

// Reply of "BookTechActive" (the name is the wire's).
struct NimblyBookTechActivrResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBookTechActivrResp);
  int32_t status = 0;  // NimblyBookTechActiveStatus
  std::shared_ptr<NimblyBookTech> bookTech;  // the activated technique
  std::shared_ptr<NimblyPackageItemInfo> bookItem;  // the book item after use
  std::shared_ptr<NimblyWuJiang> wuJiang;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, bookTech), PBF(3, bookItem), PBF(4, wuJiang));
};
