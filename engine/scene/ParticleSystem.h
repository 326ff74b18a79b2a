// An emitter of small pictures, described by a plist file (see assets/README.md). It emits from the start.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// Particles stay behind when the emitter moves within its parent, so a flying emitter leaves a trail.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& file);
    ~ParticleSystem() override;

    /// Ends the emission. Particles already out live on.
    void stop() { isEmitting_ = false; }
    /// Clears all particles and emits afresh.
    void reset();
    /// How long it emits; negative for ever.
    void setDuration(float seconds) { duration_ = seconds; }
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }
    /// Tints that a particle passes between over its life, on top of the file's colours.
    void setStartColor(Color color) { startColor_ = color; }
    void setEndColor(Color color) { endColor_ = color; }
    /// Each particle then shows the whole of this picture.
    void setTexture(Ref<Texture> texture);

    bool isEmitting() const { return isEmitting_; }
    int particleCount() const { return int(particles_.size()); }

private:
    struct Particle {
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
        int frame = 0;
        Color color;
    };

    void advance() override;
    void emit();
    Particle newParticle() const;
    Color colorOf(const Particle& particle) const;
    void draw(Canvas& canvas, const Transform& toWorld) const override;

    Ref<ParticleRecipe> recipe_;
    Material material_;
    std::vector<Particle> particles_;
    int frames_ = 1;
    float duration_ = 0;
    int stepsEmitting_ = 0;
    int emitted_ = 0;
    Color startColor_ = kWhite;
    Color endColor_ = kWhite;
    bool isEmitting_ = false;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
