// A picture frame with Mira's name and the date on it. The dress-up keeps one folded away, at scale 0: the
// card that flies off after the photo is the album's. It is left empty, as a picture would only slow loading.
#pragma once

#include "shell/Common/Common.h"

namespace mira {

class NameCard : public Layer {
public:
    explicit NameCard(const std::tm& date);
};

}  // namespace mira
