#pragma once
// The fixture of the conquest, sworn-bond, tavern and cache-update suites: the catalogue harness
// with the sample replies of the conquest, sworn, tavern, yin-yang, array, claim, horse-talent
// and general-tool modules registered, the sample player's id set, and
// read helpers for the bag and the requests that went over the wire.
#include <memory>
#include <string>

#include "ConquestFamilyContent.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"

namespace conquest_test {

class ConquestTavernTest : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    sample::RegisterConquestFamily(game);
    wrapper->playerInfo->playerId = "p-42";
    wrapper->playerInfo->Level = 5;
  }
  // The cached count of a bag item; -1 when the bag has no such item.
  int32_t BagCount(const std::string& id) const {
    auto item = wrapper->wuJCache.NimblyFindPackageItem(id);
    return item ? item->count : -1;
  }
  // The request record of the command's index-th sending (the last one by default); null when
  // there is no such sending.
  template <class T>
  std::shared_ptr<T> SentReq(const std::string& command, int index = -1) const {
    auto seen = game.CommandsNamed(command);
    if (seen.empty()) return nullptr;
    const size_t i = index < 0 ? seen.size() - 1 : static_cast<size_t>(index);
    return i < seen.size() ? plat::proto::Decode<T>(seen[i].plaintext) : nullptr;
  }
};

}  // namespace conquest_test
