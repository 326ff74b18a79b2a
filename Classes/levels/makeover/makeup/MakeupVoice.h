// The narrator of the makeup level, who says what to choose and praises a choice, and never too often.
#pragma once

#include "levels/makeover/makeup/Products.h"
#include "levels/treatment/Sounds.h"

namespace mira {

class MakeupVoice : public Node {
public:
    /// Always the first time, and after that only when no prompt is recent.
    void prompt(Product product);
    /// Cuts the prompt short, unless the last praise is recent.
    void praise();

private:
    void appreciationVocal();
    void startAPPRECIATION() { Appreciation_Ready = true; }

    PerProduct<bool> wasPrompted_;
    Voice prompt_;
    Voice praise_;
    bool Appreciation_Ready = true;
};

}  // namespace mira
