/*
 * Rations speech with two separate timers: a running wait action marks a recent prompt, and a flag
 * that a scheduled call restores marks a recent praise.
 */
#include "levels/makeover/makeup/MakeupVoice.h"

namespace mira {
namespace {

constexpr float kSecondsBetweenPrompts = 5;
constexpr float kSecondsBetweenPraises = 3.5f;
constexpr const char* kPraises[] = {"PERFECT.mp3", "Fantastic.mp3", "I LOVE THIS .mp3", "Fabulous'.mp3",
                                    "Gorgeous.mp3"};

}  // namespace

void MakeupVoice::prompt(Product product) {
    // The exchange comes first so that the product is noted as prompted even while a wait is
    // running.
    const bool isDue = !std::exchange(wasPrompted_[product], true) || !hasActions();
    // A child who takes a second lipstick has understood.
    if (product == Product::Lipstick) prompt_.stop();
    if (!isDue) return;
    runAction(wait(kSecondsBetweenPrompts));
    prompt_.say(infoOf(product).prompt);
}

void MakeupVoice::praise() {
    // A refused praise returns here and leaves the prompt talking.
    if (!std::exchange(Appreciation_Ready, false)) return;
    scheduleOnce(&MakeupVoice::startAPPRECIATION, kSecondsBetweenPraises);
    appreciationVocal();
}

void MakeupVoice::appreciationVocal() {
    prompt_.stop();
    praise_.say(kPraises[chance().below(std::size(kPraises))]);
}

}  // namespace mira
