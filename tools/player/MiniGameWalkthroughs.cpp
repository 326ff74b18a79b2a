/*
 * Plays one round of each of five mini-games in a shared frame of steps: open, sit out the help
 * and count-down, play, see the result, take the diamonds. oneRound() builds the frame, so a game
 * adds only its way in and its way of playing. Four games hand keepAt() a single move, which it
 * repeats until isRoundOver(); the moves keep nothing between calls. The card game instead clears
 * five boards, remembering within each board where every picture lay.
 */
#include "player/MiniGameWalkthroughs.h"

#include <algorithm>

namespace mira {

using namespace minigames;

namespace {

constexpr const char* kOk = "Game_Over_ok.png";
constexpr const char* kFrog = "Jumping_Frog.png";
constexpr const char* kFrogTile = "Mini_Game_frog_bg.png";
constexpr double kLongestRound = 60;

// The match is by prefix only, so callers get relatives too: "MiniGame3_Block" also brings the far
// bank, and "p3_MainFruit" also brings the bombs.
std::vector<SeenNode> findFamily(Player& player, const std::string& prefix) {
    std::vector<SeenNode> nodes = player.driver().nodes();
    std::erase_if(nodes, [&](const SeenNode& node) { return !node.name.starts_with(prefix); });
    return nodes;
}

/// Repeats the move, with a step in between, until the game-over board comes.
template <void (*move)(Player&)>
void keepAt(Player& player) {
    constexpr double kSecondsBetweenShots = 8;
    double nextShot = player.driver().time() + kSecondsBetweenShots;
    // The move is made inside the wait's condition, so each check that finds the round still on
    // plays once more. The end is tested first, which keeps a move from being made once the board
    // is up.
    const auto playOn = [&] {
        if (isRoundOver(player)) return true;
        move(player);
        if (player.driver().time() > nextShot) {
            player.snap("playing");
            nextShot += kSecondsBetweenShots;
        }
        return false;
    };
    player.waitUntil("the round to end", playOn, kLongestRound);
}

void openGame(Player& player, const std::string& tile, const std::string& screen) {
    player.tap(tile);
    player.waitForScreen(screen);
}

/// A game may want its explanation heard out before it takes the tap.
void sitOutCountDown(Player& player) {
    const auto isDismissed = [&] {
        player.tap(Vec2{384, 220});
        return !player.sees("blackpart.png");
    };
    player.waitUntil("the help card to go", isDismissed);
    // The count-down must be seen before its absence is waited for, or that wait could end before
    // it had started.
    player.waitFor("StartScreen_4.png");
    player.snap("go");
    player.waitUntil("the count-down to end", [&] { return !player.sees("StartScreen_4.png"); });
    player.waitForInput();
}

void takeDiamonds(Player& player) {
    player.tap(kOk);
    // The hub's picture alone is not enough: input has to be on again too, so that a following
    // step can tap.
    player.waitUntil("the hub", [&] { return isHubShowing(player) && player.isInputOn(); });
}

// The result step has a long limit of its own because a game's play step may return before the
// round is over. Cards do so, leaving the clock of a further board to run out.
Walkthrough oneRound(std::function<void(Player&)> open, std::function<void(Player&)> play) {
    return {{"open the game", std::move(open)},
            {kReadHelp, sitOutCountDown},
            {kPlay, std::move(play)},
            {kSeeResult, [](Player& player) { player.waitFor(kOk, kLongestRound), player.wait(3.5); }},
            {kTakeDiamonds, takeDiamonds}};
}

Walkthrough oneRound(const std::string& tile, const std::string& screen, std::function<void(Player&)> play) {
    // Tile and screen are captured by value, since the step runs long after this call has returned
    // and references would dangle.
    return oneRound([=](Player& player) { openGame(player, tile, screen); }, std::move(play));
}

// Cards

/// Returns the picture that the card shows.
std::string turnCard(Player& player, Vec2 card) {
    std::string face;
    player.waitForInput();
    player.tap(card);
    // The face is a node apart from the card's back, so it is recognised by its box covering the
    // tapped point. An empty name means that no face has come up there yet.
    player.waitUntil("the card to turn", [&] {
        for (const SeenNode& seen : findFamily(player, "Card_Type_")) {
            if (seen.box.contains(card)) face = seen.name;
        }
        return !face.empty();
    });
    return face;
}

void playCards(Player& player) {
    constexpr int kBoardSizes = 5;
    for (int board = 0; board < kBoardSizes; ++board) clearBoard(player);
}

// Plane

void flap(Player& player) {
    player.wait(0.45);
    player.tap(Vec2{600, 400});
}

// Fruit

void cutFruit(Player& player) {
    constexpr float kSafeDistance = 200;
    constexpr Rect kEasyReach{60, 350, 648, 500};
    constexpr Vec2 kHalfStroke{70, 20};
    const std::vector<SeenNode> bombs = player.findAll("p3_MainFruit13.png");
    // Cuts at most one fruit per call, and touches nothing if none will do. Bombs come with the
    // family as well, but each lies at distance 0 from itself, under the 200 allowed, and so is
    // passed over like a fruit close to it.
    for (const SeenNode& fruit : findFamily(player, "p3_MainFruit")) {
        const Vec2 at = fruit.centre();
        const auto isNear = [&](const SeenNode& bomb) { return distance(bomb.centre(), at) < kSafeDistance; };
        if (!kEasyReach.contains(at) || std::ranges::any_of(bombs, isNear)) continue;
        // For a fruit at (300, 500) the stroke runs from (230, 480) to (370, 520).
        return player.drag(at - kHalfStroke, at + kHalfStroke, 0.1f);
    }
}

// Tilt frog

void openTiltFrog(Player& player) {
    openGame(player, kFrogTile, "MiniGame1");
    player.wait(1.1);
    player.back();
    player.tap("Restart_RESTART.png");
    player.waitForScreen("JumpingGame");
}

/// Steers for the next floe during one hop, and waits for the landing.
void tiltToNextFloe(Player& player) {
    constexpr float kLandingY = 200;
    constexpr int kReadings = 40;
    constexpr float kUnitsPerGravity = 50;
    // Counted before steering, so that a landing heard while the readings are being sent still
    // ends the wait below.
    const int landings = player.timesHeard("jump.mp3");
    const Vec2 frog{player.find(kFrog)->centre().x, kLandingY};
    for (const SeenNode& floe : player.findAll("Jumping_Leaef_1.png")) {
        if (floe.centre().y < 2 * kLandingY) continue;
        // Spreads the way to the floe over all readings. With the frog at x 200 and a floe at
        // (400, 600), the way is (200, 400); divided by 40 * 50 it gives a tilt of (0.1, 0.2), and
        // 40 readings at 50 units per gravity add up to the whole way again.
        const Vec2 tilt = (floe.centre() - frog) / (kReadings * kUnitsPerGravity);
        for (int i = 0; i < kReadings; ++i) player.driver().tilt({tilt.x, tilt.y, -1});
        break;
    }
    // A missed floe brings no landing sound, so the end of the round has to end the wait as well.
    player.waitUntil("the landing",
                     [&] { return player.timesHeard("jump.mp3") > landings || isRoundOver(player); });
}

}  // namespace

Walkthrough cardsWalkthrough() {
    return oneRound("Mini_Game_memory_image_1.png", "Memory_Playarea", playCards);
}
Walkthrough planeWalkthrough() {
    return oneRound("Mini_Game_flying_bg.png", "FlappyFruit_Level3", keepAt<flap>);
}
Walkthrough leafFrogWalkthrough() { return oneRound(kFrogTile, "MiniGame1", keepAt<hopOn>); }
Walkthrough fruitWalkthrough() {
    return oneRound("Mini_Game_ninja_fruit_table.png", "Fruit_Crush_Game", keepAt<cutFruit>);
}
Walkthrough tiltFrogWalkthrough() { return oneRound(openTiltFrog, keepAt<tiltToNextFloe>); }

// The veil is there at once, while the board is still above the window.
bool minigames::isRoundOver(Player& player) {
    // A veil that comes with the restart panel does not count as the end of a round.
    return player.sees("PopUp_Bg.png") && !player.sees("Restart_panel.png");
}
bool minigames::isHubShowing(Player& player) { return player.sees("Mini_Game_Level_Screen_bg.png"); }

std::vector<Vec2> minigames::cardsFaceDown(Player& player) {
    const std::vector<SeenNode> faces = findFamily(player, "Card_Type_");
    std::vector<Vec2> cards;
    for (const SeenNode& card : player.findAll("AlphaMemoryBlnkCrd.png")) {
        // A card's back counts as face down only if no face lies over its middle.
        const auto covers = [&](const SeenNode& face) { return face.box.contains(card.centre()); };
        if (std::ranges::none_of(faces, covers)) cards.push_back(card.centre());
    }
    return cards;
}

void minigames::hopOn(Player& player) {
    constexpr float kFullLeafWidth = 197;
    constexpr Rect kNextRow{0, 400, 768, 400};
    const std::optional<SeenNode> frog = player.find(kFrog);
    if (!frog) return;
    // The bank comes before the leaves, so that the frog finishes as soon as it is within reach.
    if (const auto bank = player.find("MiniGame3_BlockUp.png"); bank && kNextRow.contains(bank->centre())) {
        player.tap(bank->centre());
        player.wait(0.5);
        return player.snap("far bank");
    }
    for (const SeenNode& leaf : findFamily(player, "MiniGame3_Block")) {
        const bool isGreen = leaf.name == "MiniGame3_Block.png" || leaf.name == "MiniGame3_Block2.png";
        const bool isAhead = kNextRow.contains(leaf.centre()) && leaf.centre().y > frog->box.top();
        // The family also holds the bank and other blocks, hence the test by exact name. A leaf
        // narrower than its full 197 is shrinking or growing and is left alone; if no leaf will
        // do, nothing is tapped and the next call looks again.
        if (!isGreen || !isAhead || leaf.box.width < kFullLeafWidth) continue;
        player.tap(leaf.centre());
        return player.wait(0.3);
    }
}

void minigames::clearBoard(Player& player) {
    player.waitUntil("the deal", [&] { return player.isInputOn() && !cardsFaceDown(player).empty(); });
    player.wait(0.7);
    std::vector<Vec2> unseen = cardsFaceDown(player);
    // Maps each picture to where a card with it was turned. This relies on a picture lying on the
    // board exactly twice, and on cards keeping their places.
    std::map<std::string, Vec2> remembered;
    const auto turnUnseen = [&] {
        const Vec2 card = unseen.back();
        unseen.pop_back();
        return std::pair(turnCard(player, card), card);
    };

    while (!unseen.empty()) {
        const auto [face, card] = turnUnseen();
        if (remembered.contains(face)) {
            // The partner is known, so this second card of the turn completes the pair.
            turnCard(player, remembered[face]);
            continue;
        }
        remembered[face] = card;
        // The first picture is new, so its partner is still unseen and the list cannot be empty
        // here.
        const auto [secondFace, second] = turnUnseen();
        if (secondFace == face) continue;
        if (remembered.contains(secondFace)) {
            // The two cards did not match, so that turn is spent. The second card is turned again,
            // now together with its known partner. With A, B, C, A in turn: A and B are
            // remembered, C is new, and the last A is then turned once more along with the first.
            turnCard(player, second);
            turnCard(player, remembered[secondFace]);
        }
        remembered[secondFace] = second;
    }
    player.wait(0.5);
    player.snap("board cleared");
}

}  // namespace mira
