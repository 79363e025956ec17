/*
 * Joins the three numbers with underscores: 3, 5, 0 gives "3_5_0".
 */
#include "ui/NimblyFightSoulTbl.h"

#include "core/Format.h"

std::string NimblyFightSoulTbl::GetKey(int32_t type, int32_t star, int32_t subType) {
  return StringFormatArgs("{0}_{1}_{2}", type, star, subType);
}
