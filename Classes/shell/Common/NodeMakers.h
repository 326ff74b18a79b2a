// Shorthands that make a node, place it and add it to its parent.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

Ref<Sprite> createSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
Ref<Sprite> createSprite(Node* parent, const std::string& file, float x, float y, int z = 0);
Ref<Sprite> createSprite(Node* parent, Ref<Texture> texture, float x, float y, int z);
/// Shows only `region` of the picture.
Ref<Sprite> createSprite(Node* parent, const std::string& file, Rect region, float x, float y);
/// At the window's centre. The tall-screen picture is used when there is one.
Ref<Sprite> createBackground(Node* parent, const std::string& file, const std::string& tallFile = {});

/// In a menu of its own.
Ref<Button> createButton(Node* parent, const std::string& normalImage, const std::string& selectedImage,
                         Button::Handler handler, float x, float y);

/// Anchored at (0.5, 0.7), at z-order 1.
Ref<Label> createLabelSystem(Node* parent, const std::string& text, const std::string& font, float x, float y,
                             float size, Color color, int tag = kNoTag);
/// The same with a font file, and always white.
Ref<Label> createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y,
                       float size, Color color, int tag = kNoTag);

Ref<ParticleSystem> AddParticle(Node* parent, const std::string& file, Vec2 position, bool stop,
                                bool autoRemove, int z);

Ref<Skeleton> createSkeletonAnimation(Node* parent, const std::string& json, const std::string& atlas,
                                      float size, Vec2 position, int z);
/// Starts with "Idle" looping on track 0.
Ref<Skeleton> createSkeletonAnimationWithData(Node* parent, Ref<SkeletonData> data, float size, Vec2 position,
                                              int z);

void AddLoadingScreen(Node* parent);
void RemoveLoadingScreen(Node* parent);

}  // namespace mira
