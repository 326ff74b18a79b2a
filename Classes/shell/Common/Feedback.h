// The small sounds and movements with which every screen answers a touch.
#pragma once

#include "shell/Common/Prelude.h"

namespace mira {

constexpr int kPressTag = 555;
constexpr int kReturnTag = 5555;
constexpr int kPulseTag = 5556;

void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
void PlaySparkle();

// These three leave the node at scale 1, whatever it was before.
void TapEffect(Node* node);
void ScaleInOutEffectOnce(Node* node);
void ScaleInOutEffect(Node* node);
/// Pulses about the node's present scale, unless it pulses already.
void ScaleInOutEffect(Node* node, float delay);

void MoveToPositionEffect(Node* node, Vec2 position, float delay);
/// Flies a dragged tool home, where its shadow takes over.
void ToolBackToPositionEffect(Node* tool, Node* shadow, Vec2 position, float delay);

}  // namespace mira
