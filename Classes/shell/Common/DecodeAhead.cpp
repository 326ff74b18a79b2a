#include "shell/Common/DecodeAhead.h"

#include <vector>

namespace mira {
namespace {

/// Never drawn.
class PicturesAhead : public Node {
public:
    std::vector<Ref<Texture>> pictures;
};

}  // namespace

void decodeAhead(Node* holder, const std::vector<std::string>& pictures) {
    const Ref<PicturesAhead> ahead = make<PicturesAhead>();
    ahead->setVisible(false);
    for (const std::string& picture : pictures) ahead->pictures.push_back(Texture::load(picture));
    holder->addChild(ahead);
}

}  // namespace mira
