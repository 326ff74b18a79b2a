/*
 * Simulates and draws an emitter whose settings come from a plist. The constructor fetches a
 * recipe through the asset cache, so emitters of one file can share it, while duration, texture
 * and frame count are copied and can differ per emitter. In each step advance() emits what is due,
 * moves and ages the particles and drops the dead ones; draw() derives size, turn, sway and colour
 * from a particle's age. Without a recipe nothing is emitted, and the empty particle list keeps
 * the other methods from reading the null recipe_.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Cache.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/storage/Plist.h"

namespace engine {

struct ParticleRecipe : Object {
    // A value that varies from particle to particle, read from two keys, such as "life" and
    // "lifeSpread". A missing spread counts as 0.
    struct Spread {
        float middle;
        float spread;

        Spread(const Plist& file, const std::string& key, float fallback = 0)
            : middle(file[key].number(fallback)), spread(file[key + "Spread"].number()) {}
        float pick() const { return chance().around(middle, spread); }
    };

    explicit ParticleRecipe(const Plist& file)
        : texture(Texture::load(file["texture"].text())),
          frames(int(std::clamp(file["frames"].number(), 1.0f, 64.0f))),
          count(std::clamp(file["count"].number(20), 0.0f, 2000.0f)),
          duration(file["duration"].number()),
          life(file, "life", 1),
          angle(file, "angle"),
          speed(file, "speed"),
          size(file, "size", 32),
          rotation(file, "rotation"),
          spin(file, "spin"),
          area{file["areaWidth"].number(), file["areaHeight"].number()},
          gravity{file["gravityX"].number(), file["gravityY"].number()},
          drag(file["drag"].number()),
          sway(file["sway"].number()),
          endScale(file["endScale"].number(1)),
          fadeIn(file["fadeIn"].number()),
          fadeOut(file["fadeOut"].number()),
          isAdditive(file["additive"].number() != 0) {
        for (const Plist& color : file["colors"].items()) {
            if (color.text().starts_with('#')) {
                colors.push_back(Color::hex(std::strtoul(color.text().c_str() + 1, nullptr, 16)));
            }
        }
        // newParticle() picks from this list, so it must hold at least one colour. Entries without
        // a leading # are skipped.
        if (colors.empty()) colors.push_back(kWhite);
    }

    // Null when the file doesn't load or names no texture; callers must check.
    static Ref<ParticleRecipe> load(const std::string& name) {
        return assetCache().get<ParticleRecipe>(name, [&]() -> Ref<ParticleRecipe> {
            const std::optional<Plist> file = Plist::load(name);
            if (!file) return nullptr;
            if (!(*file)["texture"].text().empty()) return make<ParticleRecipe>(*file);
            reportMissing(name, "names no texture");
            return nullptr;
        });
    }

    Ref<Texture> texture;
    int frames;
    float count, duration;
    Spread life, angle, speed, size, rotation, spin;
    Vec2 area, gravity;
    float drag, sway, endScale, fadeIn, fadeOut;
    bool isAdditive;
    std::vector<Color> colors;
};

ParticleSystem::ParticleSystem(const std::string& file) : recipe_(ParticleRecipe::load(file)) {
    if (!recipe_) return;
    // Later changes to the material, duration_ or frames_ stay with this emitter and leave the
    // shared recipe alone.
    material_ = {.texture = recipe_->texture, .blend = recipe_->isAdditive ? kAdditiveBlend : Blend{}};
    frames_ = recipe_->frames;
    duration_ = recipe_->duration;
    reset();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::reset() {
    particles_.clear();
    stepsEmitting_ = 0;
    emitted_ = 0;
    isEmitting_ = recipe_ != nullptr;
}

// With one frame, the modulo in draw() maps every particle to frame 0, including those born with a
// higher frame number.
void ParticleSystem::setTexture(Ref<Texture> texture) {
    material_.texture = std::move(texture);
    frames_ = 1;
}

void ParticleSystem::advance() {
    // Emitting comes first, so new particles already move and age in the step of their birth.
    if (isEmitting_) emit();
    for (Particle& particle : particles_) {
        particle.age += kStepSeconds;
        // Drag pulls the velocity towards gravity / drag: with gravity 100 and drag 2 it settles
        // at 50. Without drag it keeps growing.
        particle.velocity += (recipe_->gravity - particle.velocity * recipe_->drag) * kStepSeconds;
        particle.offset += particle.velocity * kStepSeconds;
    }
    // Survivors have an age above 0 and below their life, so the divisions by life in colorOf()
    // and draw() are never by zero, and the share stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Kept last, since it takes the node out of the tree. An emitter without a recipe goes in its
    // first step.
    if (removeWhenFinished_ && !isEmitting_ && particles_.empty()) removeFromParent();
}

// Works out how many particles should have been emitted by now and adds the difference, so
// rounding doesn't pile up. With a count of 20 and a duration of 2 seconds, 5 are due after half a
// second. A duration of 0 makes period equal elapsed, so the whole count comes out in one step,
// after which emission ends.
void ParticleSystem::emit() {
    const float elapsed = float(++stepsEmitting_) * kStepSeconds;
    const bool isEndless = duration_ < 0;
    isEmitting_ = isEndless || elapsed < duration_;
    // An endless emitter replaces its particles as fast as they die.
    const float period = isEndless ? recipe_->life.middle : std::max(duration_, elapsed);
    const int due = int(std::ceil(recipe_->count * elapsed / std::max(period, kStepSeconds)));
    for (; emitted_ < due; ++emitted_) particles_.push_back(newParticle());
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const ParticleRecipe& recipe = *recipe_;
    const float angle = toRadians(recipe.angle.pick());
    // The birthplace is in the parent's coordinates, while offset and velocity are in the
    // emitter's own, so turning or scaling the emitter also affects particles already out.
    return {.birthplace = position(),
            .offset = {chance().around(0, recipe.area.x / 2), chance().around(0, recipe.area.y / 2)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * recipe.speed.pick(),
            .life = recipe.life.pick(),
            .size = recipe.size.pick(),
            .rotation = recipe.rotation.pick(),
            .spin = recipe.spin.pick(),
            .swayPhase = chance().between(0, 2 * kPi),
            .frame = chance().below(recipe.frames),
            .color = recipe.colors[chance().below(int(recipe.colors.size()))]};
}

// The particle's own colour, tinted by the start-to-end blend and then by the node's colour and
// opacity.
Color ParticleSystem::colorOf(const Particle& particle) const {
    const float share = particle.age / particle.life;
    // Fades are shares of a life, not seconds. With fadeIn 0.2, a particle at share 0.1 has half
    // its strength; a length of 0 means no fade. Where the two fades overlap, they multiply.
    const auto ramp = [](float done, float length) { return length > 0 ? std::min(done / length, 1.0f) : 1; };
    const auto channel = [&](uint8_t Color::*which) {
        return uint8_t(std::lerp(float(startColor_.*which), float(endColor_.*which), share));
    };
    const float strength = ramp(share, recipe_->fadeIn) * ramp(1 - share, recipe_->fadeOut);
    const Color tint{channel(&Color::r), channel(&Color::g), channel(&Color::b),
                     uint8_t(strength * float(channel(&Color::a)))};
    return particle.color.tinted(tint).tinted(color());
}

void ParticleSystem::draw(Canvas& canvas, const Transform& toWorld) const {
    constexpr float kSwaySpeed = 3;  // Radians a second.
    if (!material_.texture || particles_.empty()) return;
    const Size frame{material_.texture->size().width / float(frames_), material_.texture->size().height};
    const Transform toParent = transform();
    for (const Particle& particle : particles_) {
        const Vec2 sway{recipe_->sway * std::sin(particle.swayPhase + kSwaySpeed * particle.age), 0};
        // Size is the width to draw, whatever the frame's pixels: size 32 with a 64 pixel frame
        // gives a zoom of 0.5, and 0.25 at half life if endScale is 0.
        const float zoom =
            particle.size * std::lerp(1.0f, recipe_->endScale, particle.age / particle.life) / frame.width;
        const float turn = particle.rotation + particle.spin * particle.age;
        // Mapping the birthplace back through the current transform cancels the emitter's
        // movement. Once an unturned, unscaled emitter has moved 30 to the right, an older
        // birthplace lies 30 further left in its coordinates.
        const Vec2 at = toParent.unapply(particle.birthplace) + particle.offset + sway;
        canvas.drawPicture(
            material_, toWorld * Transform::of(at, {turn, turn}, {zoom, zoom}), Rect::around({}, frame),
            {frame.width * float(particle.frame % frames_), 0, frame.width, frame.height}, colorOf(particle));
    }
}

}  // namespace engine
