#include "records/Schemas.h"

#include "platform/proto/Registry.h"

namespace records {

// The record files of this library: each ends with NIMBLY_RECORD_UNIT(<file>Records).
const plat::proto::RecordUnitEntry* ActivityGiftRequestsRecords();
const plat::proto::RecordUnitEntry* ActivitiesRecords();
const plat::proto::RecordUnitEntry* BagRecords();
const plat::proto::RecordUnitEntry* BattleEndRecords();
const plat::proto::RecordUnitEntry* BattleStartsRecords();
const plat::proto::RecordUnitEntry* BattleUnitRecords();
const plat::proto::RecordUnitEntry* BondsRecords();
const plat::proto::RecordUnitEntry* CampaignRecords();
const plat::proto::RecordUnitEntry* CampaignRequestsRecords();
const plat::proto::RecordUnitEntry* ChallengeRecords();
const plat::proto::RecordUnitEntry* ChallengeRequestsRecords();
const plat::proto::RecordUnitEntry* ChatMailRecords();
const plat::proto::RecordUnitEntry* CountryWarRequestsRecords();
const plat::proto::RecordUnitEntry* CountryWarRecords();
const plat::proto::RecordUnitEntry* DescendantRequestsRecords();
const plat::proto::RecordUnitEntry* DailyRewardsRecords();
const plat::proto::RecordUnitEntry* DrawsRecords();
const plat::proto::RecordUnitEntry* EnvelopeRecords();
const plat::proto::RecordUnitEntry* EscortTowerRecords();
const plat::proto::RecordUnitEntry* FightSoulsRecords();
const plat::proto::RecordUnitEntry* ExploreRequestsRecords();
const plat::proto::RecordUnitEntry* GeneralsRecords();
const plat::proto::RecordUnitEntry* GeneralRequestsRecords();
const plat::proto::RecordUnitEntry* HorsesRecords();
const plat::proto::RecordUnitEntry* IntInfoRecords();
const plat::proto::RecordUnitEntry* LightmapInfoRecords();
const plat::proto::RecordUnitEntry* LoginRecords();
const plat::proto::RecordUnitEntry* MailTasksRecords();
const plat::proto::RecordUnitEntry* MainSyncRecords();
const plat::proto::RecordUnitEntry* OrdersRecords();
const plat::proto::RecordUnitEntry* ParamBoxDataRecords();
const plat::proto::RecordUnitEntry* PaymentRecords();
const plat::proto::RecordUnitEntry* SessionRecords();
const plat::proto::RecordUnitEntry* SessionCoreRecords();
const plat::proto::RecordUnitEntry* TimedModesRecords();
const plat::proto::RecordUnitEntry* ValidationRecords();
const plat::proto::RecordUnitEntry* WelfareRequestsRecords();
const plat::proto::RecordUnitEntry* ArenaRequestsRecords();
const plat::proto::RecordUnitEntry* ArenaRecords();
const plat::proto::RecordUnitEntry* CrossPvpRecords();
const plat::proto::RecordUnitEntry* CardRequestsRecords();
const plat::proto::RecordUnitEntry* GiftRequestsRecords();
const plat::proto::RecordUnitEntry* WangZheRequestsRecords();
const plat::proto::RecordUnitEntry* ConquestTavernRecords();
const plat::proto::RecordUnitEntry* BossForgeWiseRequestsRecords();
const plat::proto::RecordUnitEntry* LegionWarRecords();
const plat::proto::RecordUnitEntry* LevelInfoRecords();
const plat::proto::RecordUnitEntry* RouletteRequestsRecords();
const plat::proto::RecordUnitEntry* GuoGuanRequestsRecords();
const plat::proto::RecordUnitEntry* AccountServicesRecords();
const plat::proto::RecordUnitEntry* ChatRecords();
const plat::proto::RecordUnitEntry* LegionRecords();
const plat::proto::RecordUnitEntry* ConquestRecords();
const plat::proto::RecordUnitEntry* CityDefenceRecords();
const plat::proto::RecordUnitEntry* BookTechRecords();
const plat::proto::RecordUnitEntry* IdleRecords();
const plat::proto::RecordUnitEntry* DonationRequestsRecords();

void RegisterRecordTypes() {
  plat::proto::RegisterRecordTypes(
      "records", {&ActivitiesRecords, &ActivityGiftRequestsRecords, &ArenaRequestsRecords, &CrossPvpRecords, &BagRecords, &BattleEndRecords, &BattleStartsRecords,
                  &BattleUnitRecords,
                  &BondsRecords, &CampaignRecords, &CampaignRequestsRecords, &CardRequestsRecords, &ChallengeRecords,
                  &ChallengeRequestsRecords, &ChatMailRecords, &DailyRewardsRecords, &DrawsRecords, &EnvelopeRecords,
                  &EscortTowerRecords, &ExploreRequestsRecords, &FightSoulsRecords, &GeneralsRecords,
                  &GeneralRequestsRecords, &HorsesRecords,
                  &GiftRequestsRecords, &IntInfoRecords, &LightmapInfoRecords, &LoginRecords, &MailTasksRecords,
                  &MainSyncRecords,
                  &LegionWarRecords,
                  &LevelInfoRecords,
                  &RouletteRequestsRecords,
                  &GuoGuanRequestsRecords,
                  &OrdersRecords, &ParamBoxDataRecords, &PaymentRecords, &SessionRecords, &SessionCoreRecords,
                  &TimedModesRecords, &ValidationRecords, &WangZheRequestsRecords, &WelfareRequestsRecords,
                  &CountryWarRequestsRecords,
                  &CountryWarRecords,
                  &DescendantRequestsRecords,
                  &ConquestTavernRecords,
                  &BossForgeWiseRequestsRecords,
                  &AccountServicesRecords,
                  &ArenaRecords,
                  &ChatRecords,
                  &LegionRecords,
                  &ConquestRecords,
                  &CityDefenceRecords,
                  &BookTechRecords,
                  &IdleRecords,
                  &DonationRequestsRecords});
}

std::vector<const plat::proto::RecordInfo*> AllSchemas() {
  RegisterRecordTypes();
  return plat::proto::RecordRegistry::Process().OfLibrary("records");
}

}  // namespace records
