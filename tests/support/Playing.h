// The fixture of play-through tests: a new player with an empty data folder. No asset may be missed.
#pragma once

#include <gmock/gmock.h>

#include "player/Player.h"

namespace mira {

class Playing : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(player.missing(), testing::IsEmpty()) << "asked for in vain"; }

    Player player;
};

}  // namespace mira
