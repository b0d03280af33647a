// Registers the campaign's component types for scene files.
#pragma once

namespace norvane {
void RegisterCampaignComponents();
}
