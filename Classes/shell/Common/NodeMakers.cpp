/*
 * Makes nodes of each kind and hands nearly all of them to one helper, which places them and adds
 * them to the parent. The parent then holds the node, and the caller gets a reference for further
 * set-up. The loading screen is the exception in that nothing is returned: its parts are found
 * again by their tags.
 */
#include "shell/Common/NodeMakers.h"

namespace mira {
namespace {

constexpr int kLoadingBackgroundTag = 7777;
constexpr int kLoadingSpinnerTag = 7778;
constexpr int kLoadingTitleTag = 7779;
constexpr int kLoadingZ = 10000;

// Keeps the node's own type, so that callers can go on with calls that only a Label or a Skeleton
// has.
template <class T>
Ref<T> addAt(Node* parent, Ref<T> node, Vec2 position, int z = 0) {
    node->setPosition(position);
    return parent->addChild(std::move(node), z);
}

}  // namespace

Ref<Sprite> createSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    return addAt(parent, make<Sprite>(file), position, z);
}

Ref<Sprite> createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, Vec2{x, y}, z);
}

// For a picture that is loaded already, or that several sprites share.
Ref<Sprite> createSprite(Node* parent, Ref<Texture> texture, float x, float y, int z) {
    return addAt(parent, make<Sprite>(std::move(texture)), {x, y}, z);
}

Ref<Sprite> createSprite(Node* parent, const std::string& file, Rect region, float x, float y) {
    return addAt(parent, make<Sprite>(file, region), {x, y});
}

Ref<Sprite> createBackground(Node* parent, const std::string& file, const std::string& tallFile) {
    return createSprite(parent, tallFile.empty() ? file : tallFile, kWindowCentre);
}

// The position goes to the menu, not to the button. Whoever moves the returned button therefore
// moves it relative to (x, y).
Ref<Button> createButton(Node* parent, const std::string& normalImage, const std::string& selectedImage,
                         Button::Handler handler, float x, float y) {
    return addAt(parent, make<Menu>(), {x, y})
        ->addChild(make<Button>(normalImage, selectedImage, std::move(handler)));
}

Ref<Label> createLabelSystem(Node* parent, const std::string& text, const std::string& font, float x, float y,
                             float size, Color color, int tag) {
    Ref<Label> label = addAt(parent, make<Label>(text, font, size), {x, y}, 1);
    // Puts the given point 0.2 of the height away from the text's middle, which is 8 units for a
    // text 40 high.
    label->setAnchor({0.5f, 0.7f});
    label->setColor(color);
    label->setTag(tag);
    return label;
}

Ref<Label> createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y,
                       float size, Color, int tag) {
    return createLabelSystem(parent, text, fontFile, x, y, size, kWhite, tag);
}

Ref<ParticleSystem> AddParticle(Node* parent, const std::string& file, Vec2 position, bool stop,
                                bool autoRemove, int z) {
    Ref<ParticleSystem> particles = addAt(parent, make<ParticleSystem>(file), position, z);
    // Set before the stop below, so that a system stopped at once already knows whether to remove
    // itself.
    particles->setRemoveWhenFinished(autoRemove);
    if (stop) particles->stop();
    return particles;
}

Ref<Skeleton> createSkeletonAnimation(Node* parent, const std::string& json, const std::string& atlas,
                                      float size, Vec2 position, int z) {
    Ref<Skeleton> skeleton = addAt(parent, make<Skeleton>(json, atlas), position, z);
    skeleton->setScale(size);
    return skeleton;
}

// Takes data that is loaded already, so several skeletons can be made from it without reading the
// files again.
Ref<Skeleton> createSkeletonAnimationWithData(Node* parent, Ref<SkeletonData> data, float size, Vec2 position,
                                              int z) {
    Ref<Skeleton> skeleton = addAt(parent, make<Skeleton>(std::move(data)), position, z);
    skeleton->setScale(size);
    skeleton->setAnimation(0, "Idle", true);
    return skeleton;
}

// All three parts share one z-order, high enough to cover a screen's usual children. The
// background is added first so that it lies beneath the other two.
void AddLoadingScreen(Node* parent) {
    createSprite(parent, "Loading_Bgipad.png", kWindowCentre, kLoadingZ)->setTag(kLoadingBackgroundTag);
    const Ref<Sprite> spinner = createSprite(parent, "Loading_Loading.png", kWindowCentre, kLoadingZ);
    spinner->setTag(kLoadingSpinnerTag);
    // Steps of 20 degrees in 0.1 s make a full turn in 1.8 s.
    spinner->runAction(repeatForever(rotateBy(0.1f, 20)));
    // Like all the game's texts, the title reads the same in every language.
    createSprite(parent, "Loading_Title.png", kWindowCentre - Vec2{0, 180}, kLoadingZ)
        ->setTag(kLoadingTitleTag);
}

// Needs the same parent that AddLoadingScreen() was given, since the tags are looked up among its
// children.
void RemoveLoadingScreen(Node* parent) {
    for (const int tag : {kLoadingBackgroundTag, kLoadingSpinnerTag, kLoadingTitleTag})
        parent->removeChildByTag(tag);
}

}  // namespace mira
