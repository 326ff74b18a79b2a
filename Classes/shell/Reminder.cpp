/*
 * Keeps a list of owners and their wants, in which the last entry is the one to bring back. Each
 * step either adds to the count of stillness or, after a touch, in a transition or while the want
 * waits, starts it again from zero. Changing the wants restarts it too. The free functions find
 * the scene's reminder and pass the request on.
 */
#include "shell/Reminder.h"

namespace mira {
namespace {

constexpr int kReminderTag = 7700;

bool isInside(const Node& node, const Node& owner) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == &owner) return true;
    }
    return false;
}

Node& rootOf(Node& node) {
    Node* root = &node;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace

Reminder* Reminder::of(Node& node) {
    // The topmost node is no Scene while the owner hangs in a tree that hasn't been added to one.
    auto* scene = dynamic_cast<Scene*>(&rootOf(node));
    if (!scene) return nullptr;
    if (auto* reminder = scene->childByTag<Reminder>(kReminderTag)) return reminder;
    Ref<Reminder> reminder = make<Reminder>();
    scene->addChild(reminder, 0, kReminderTag);
    return reminder.get();
}

void Reminder::want(Node& owner, Want want) {
    const auto same =
        std::ranges::find(entries_, &owner, [](const Entry& entry) { return entry.owner.get(); });
    if (same != entries_.end()) {
        // An owner keeps its place: a level that moves on to its next step under an open board stays below
        // it.
        same->want = std::move(want);
    } else {
        // And a popup stays above whatever holds it, even one that first asks for something while it is open.
        const auto popup =
            std::ranges::find_if(entries_, [&](const Entry& entry) { return isInside(*entry.owner, owner); });
        // With no such popup this is the end of the list, and the owner becomes the newest. Given
        // level and board, a card that holds the board goes between them.
        entries_.insert(popup, {Ref<Node>(&owner), std::move(want)});
    }
    restart();
}

void Reminder::forget(const Node& owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.get() == &owner; });
    restart();
}

void Reminder::onEnter() {
    scheduleUpdate();
    restart();
}

// Covered, the scene's owners rest; gone, they go with it.
void Reminder::onExit() { restart(); }

void Reminder::restart() {
    still_ = 0;
    cues_ = 0;
    hasSpoken_ = false;
    // Comparing counts also catches a tap that began and ended between two steps.
    touchEvents_ = dispatcher().touchEvents();
}

// Null when no owner is left on stage.
Reminder::Entry* Reminder::newest() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner->isOnStage(); });
    return entries_.empty() ? nullptr : &entries_.back();
}

void Reminder::update() {
    const EventDispatcher& input = dispatcher();
    const bool isStill = input.isEnabled() && !input.isFingerDown() && input.touchEvents() == touchEvents_ &&
                         !director().isInTransition();
    Entry* entry = newest();
    if (!isStill || !entry || (entry->want.waits && entry->want.waits())) return restart();

    still_ += kStepSeconds;
    // The mark moves on with each cue: 4 seconds, then 8, then 12. At 12 the line follows in the
    // same step.
    if (still_ >= kCueSeconds * float(cues_ + 1)) {
        ++cues_;
        if (entry->want.cue) entry->want.cue();
    }
    if (still_ >= kLineSeconds && !hasSpoken_) {
        hasSpoken_ = true;
        if (!entry->want.line.empty()) {
            // Cuts off an earlier saying that still plays, so that the two don't overlap.
            audio().stopEffect(line_);
            line_ = audio().playEffect(entry->want.line);
        }
    }
}

void remind(Node& owner, Want want) {
    if (Reminder* reminder = Reminder::of(owner)) reminder->want(owner, std::move(want));
}

void forget(Node& owner) {
    if (Reminder* reminder = Reminder::of(owner)) reminder->forget(owner);
}

}  // namespace mira
