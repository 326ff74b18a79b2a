// The two plates at the top of a mini-game, with the time left and the score.
#pragma once

#include "shell/Screen.h"

namespace mira {

/// What stands before a number within its label: at the start, and from its first change on.
struct Prefix {
    const char* first = "";
    const char* later = "";
};

struct ScoreboardStyle {
    float y = 0;
    /// Without captions of their own, the numbers are centred and their prefixes name them.
    bool hasCaptions = true;
    Prefix time{};
    Prefix score{};
};

class Scoreboard : public Node {
public:
    Scoreboard(const ScoreboardStyle& style, int seconds, int score);

    void showTime(int seconds);
    void showScore(int score);

private:
    /// Returns the label for the number.
    Ref<Label> addPlate(float x, const std::string& caption, float captionX, const std::string& number);

    ScoreboardStyle style_;
    Ref<Label> time_;
    Ref<Label> score_;
};

}  // namespace mira
