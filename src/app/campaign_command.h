#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bots/campaign.h"

// `roadguard campaign --days N [--bot reference|monkey] [--seed S] [--data-dir DIR] ...`
int RunCampaignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Plays the campaign on its options' save (a fresh one when none is given) and reports a broken rule:
// exit 4 with the day, the rule and the replay of the day's last match on `err`, else 0.
int RunCampaign(CampaignOptions options, std::ostream& out, std::ostream& err);
