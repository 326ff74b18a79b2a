// The photos that the player has taken: their files in the writable folder, and their entries in the
// settings. They are numbered from 1.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira::photos {

/// Counts photos whose files are lost, too. Where the stored count is damaged, the entries decide.
int count();
/// The numbers that have an entry, lowest first.
std::vector<int> recordedNumbers();

std::string fileName(int number);
/// Null when the file is lost or damaged.
Ref<Texture> load(int number);
std::string dateOf(int number);

/// The number that the next photo takes.
int next();
/// Enters photo `number`, taken on `date`, with one flush.
void enter(int number, const std::string& date);

}  // namespace mira::photos
