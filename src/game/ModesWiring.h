#pragma once
// The part of the start-up wiring that points the lower layers' slots at the campaign and stage
// modes: the precondition checks and the stage title for the script services, the generals'
// windows (CampaignDelegate), the navigation bar and the two silver purchase buttons (the main
// window's and the currency bar's), the drop list for the scripts' InitShowDrops, and the campaign
// window: its classes, the logout's clear of its stage cursor and the scripts' read of its chapter.
namespace game {

void WireModes();

}  // namespace game
