/*
 * Loads each picture at once and hangs the textures on a hidden child of the holder, whose
 * references keep them in memory.
 */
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

void decodeAhead(Node* holder, const std::vector<std::string>& pictures, Showing showing) {
    const Ref<PicturesAhead> ahead = make<PicturesAhead>();
    ahead->setVisible(false);
    for (const std::string& picture : pictures) {
        const Ref<Texture> texture = Texture::load(picture);
        // A picture that yields no texture is left out, and the others are still loaded.
        if (!texture) continue;
        if (showing == Showing::Maybe) texture->sendWhenDrawn();
        ahead->pictures.push_back(texture);
    }
    holder->addChild(ahead);
}

}  // namespace mira
