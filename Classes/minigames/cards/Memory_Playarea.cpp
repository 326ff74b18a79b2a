/*
 * Runs one board of the pairs game. init puts the cards on random slots, DistributeCard flies them
 * in, and StartGame opens the input. From then on a tap goes from onPlayTouch to turnUp, and the
 * end of the turn calls Check_isCard_Match, which keeps the pair or turns it back; input is off in
 * between. MemoryLevel and memory_score outlive the scene and carry progress to the next board,
 * which finishBoard brings in once all cards are matched.
 */
#include "minigames/cards/Memory_Playarea.h"

#include <numeric>

#include "minigames/cards/CardGrid.h"

namespace mira {
namespace {

constexpr RoundRules kRules{
    .name = "Memory_Playarea",
    .game = kCardGame,
    .helpCard = "Memory_Help_lvl3.png",
    .helpLine =
        "Would you like to check your memory power you need to match two cards with the same image on it.mp3",
    .scoreboard = {.y = 1051, .score = {.later = " "}},
    .pauseButton = {710, 1037},
};

constexpr const char* kBackground = "Memory_BG.png";
constexpr int kLastLevel = 5;
constexpr int kMissCost = 1;
constexpr int kPraiseLines = 8;
constexpr int kComfortLines = 4;
constexpr float kDealInterval = 0.1f;
constexpr int kBurstZ = 200;

// The items must not be empty. The copy is made before the erase, which leaves the iterator and
// the element behind it invalid.
template <class Item>
Item drawFrom(std::vector<Item>& items) {
    const auto drawn = items.begin() + chance().below(int(items.size()));
    const Item item = *drawn;
    items.erase(drawn);
    return item;
}

}  // namespace

void Memory_Playarea::init() {
    minigamenumber = kCardGame;
    setScaleY(kSqueeze);
    if (files().exists(kBackground)) createBackground(this, kBackground)->setScaleY(1.35f);
    fingertip_ = createSprite(this, "Memory_Touch.png", kParked);
    fingertip_->setVisible(false);
    setUpRound(kRules, memory_score);
    // Each round deals new faces.
    std::vector<std::string> faces;
    for (int face = 1; face <= Card::kFaceCount; ++face) faces.push_back(Card::pictureOf(face));
    decodeAhead(this, faces);
    RandomNumberGenerator();
    scheduleOnce(&Memory_Playarea::StartingVocal, 0.9f);
    scheduleOnce(&Memory_Playarea::startKeyBack, 1.5f);

    // Level 1 shows the help card, and there the deal comes through startPlay. Later boards start
    // by themselves after a second, with the input off until StartGame.
    if (MemoryLevel == 1) {
        showHelpCard();
    } else {
        TouchOff();
        scheduleOnce(&Memory_Playarea::DistributeCard, 1);
        schedule(&Memory_Playarea::Timer_Method, 1);
    }
}

/// Draws a different face for each pair, and a free slot for each of its cards.
void Memory_Playarea::RandomNumberGenerator() {
    CardGrid grid = CardGrid::forLevel(MemoryLevel, make<Sprite>(Card::kBlank)->contentSize());
    logDebug("TotalCard ?\?\?:: %d", int(grid.slots.size()));
    std::vector<int> faces(Card::kFaceCount);
    std::iota(faces.begin(), faces.end(), 1);
    // Each pass takes one face and two slots, so the slot count must be even and no more than
    // twice the faces. A level 3 board has 12 slots and takes 6 of the 14 faces.
    while (!grid.slots.empty()) {
        const int face = drawFrom(faces);
        logDebug("RandomNum ::::   %d", face);
        // cards_ must not grow once play begins, because turned_ points into it.
        for (int i = 0; i < 2; ++i) cards_.emplace_back(this, face, drawFrom(grid.slots), grid.scale);
    }
}

void Memory_Playarea::StartingVocal() { say(kRules.helpLine); }

void Memory_Playarea::say(const std::string& line) {
    audio().stopEffect(voice_);
    voice_ = audio().playEffect(line);
}

// The deal

void Memory_Playarea::DistributeCard() {
    dealSound_ = audio().playEffect("Card Entry.mp3", true);
    float delay = kDealInterval;
    // Four cards leave at 0.1, 0.2, 0.3 and 0.4 seconds, and StartGame follows at 0.5.
    for (Card& card : cards_) {
        card.deal(delay);
        delay += kDealInterval;
    }
    runAction(sequence(wait(delay), call(this, &Memory_Playarea::StartGame)));
}

void Memory_Playarea::StartGame() {
    audio().stopEffect(dealSound_);
    // On the first board a card can be caught as it flies in. Its turn then brings the input back.
    if (turned_.empty()) TouchOn();
}

// Turning cards

bool Memory_Playarea::onPlayTouch(Vec2 finger) {
    fingertip_->setPosition(finger);
    for (Card& card : cards_) {
        if (!card.isFaceDownUnder(fingertip_->boundingBox())) continue;
        turnUp(card);
        return false;
    }
    return true;
}

void Memory_Playarea::onTouchEnded(Vec2 finger) {
    logDebug("Vec2(POSX*%2.0f,POSY*%2.0f)", finger.x, finger.y);
}

void Memory_Playarea::turnUp(Card& card) {
    TapSound();
    TouchOff();
    audio().playEffect("card flip.mp3");
    turned_.push_back(&card);
    card.turnUp([this] { Check_isCard_Match(); });
}

void Memory_Playarea::Check_isCard_Match() {
    // The clock can run out while a card turns. The score has been paid by then.
    if (isOver()) return;
    if (turned_.size() < 2) return TouchOn();
    Card& first = *turned_[0];
    Card& second = *turned_[1];
    // Emptied before either outcome, so that the next tap begins a new pair.
    turned_.clear();
    if (first.face() == second.face()) return keepPair(first, second);
    turnPairBack(first, second);
}

void Memory_Playarea::keepPair(Card& first, Card& second) {
    logDebug("Compared");
    TouchOn();
    say(getFormatedString("APPRECIATION_%d.mp3", 1 + chance().below(kPraiseLines)));
    addPoints(kPoints);
    memory_score = score();
    floatPoints(kPoints, fingertip_->position(), FloatingPoints::after(0.25f));

    // Read before retire is called, and true only if neither card was ever turned back; such a
    // pair gets a second burst of particles.
    const bool isAtFirstSight = first.isFresh() && second.isFresh();
    if (isAtFirstSight) audio().playEffect("1 TIME RIGHT PARTICLE.mp3");
    audio().playEffect("match sparkle.mp3");
    for (Card* card : {&first, &second}) {
        if (isAtFirstSight) ToolDoneParticleFn(card->slot());
        ToolDoneParticleFn(card->slot());
        card->retire();
    }
    matched_ += 2;
    if (matched_ == cards_.size()) finishBoard();
}

void Memory_Playarea::turnPairBack(Card& first, Card& second) {
    logDebug("Not Compared");
    audio().playEffect("wrong tap.mp3");
    say(getFormatedString("WRONG_APPRECIATION_%d.mp3", 1 + chance().below(kComfortLines)));
    // A miss costs no more than the score holds, so 0 stays 0. memory_score is left alone here, as
    // a board is cleared by a match and keepPair then stores the total, misses included.
    addPoints(-std::min(score(), kMissCost));
    first.turnBack([] {});
    second.turnBack([this] { TouchOn(); });
}

void Memory_Playarea::ToolDoneParticleFn(Vec2 position) {
    AddParticle(this, "eventPartical1.plist", position, false, true, kBurstZ)->setDuration(0.5f);
}

// Leaving the board

void Memory_Playarea::finishBoard() {
    // Has to come before scheduleOnce, which it would otherwise cancel. It also stops the clock,
    // so that time can't run out on a cleared board.
    unscheduleAll();
    TouchOff();
    MemoryLevel = std::min(MemoryLevel + 1, kLastLevel);
    scheduleOnce(&Memory_Playarea::Replace_Scene, 0.8f);
}

/// The next board takes this one's place, so that leaving the game never lands on a cleared board.
void Memory_Playarea::Replace_Scene() { director().replaceScene(createScene()); }

void Memory_Playarea::suspendPlay() {
    TimedRound::suspendPlay();
    unschedule(&Memory_Playarea::StartingVocal);
}

/// A hub that waits over a level is not built afresh, and would hand the paid points to the next game.
void Memory_Playarea::stopPlay() { forgetCardProgress(); }

}  // namespace mira
