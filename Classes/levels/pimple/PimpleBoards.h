// What the pimple level's notice board and reward board show in each of its two phases.
#pragma once

#include "levels/treatment/RewardBoard.h"

namespace mira {

enum class Phase { Cleaning, Soothing };

/// The tools that earn a tick, in the order of their use.
enum class BoardEntry { None, Bottle, AlcoholSwab, Laser, Remover, CleaningSwab, Ointment, Scanner, Mask };

std::span<const ToolPicture> noticeCards(Phase phase);
/// How many of the phase's tools are finished, `last` being the latest of the level.
int finishedInPhase(Phase phase, BoardEntry last);
Reward phaseReward(Phase phase, BoardEntry last, bool isSkipped);

}  // namespace mira
