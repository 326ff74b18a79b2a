// The actions that hold other actions. A call-back deep inside may stop the lot, so each of them checks that
// it is still running before it goes on.
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

class Sequence : public Action {
public:
    // The base is built before steps_, so lengthOf() reads the list before it is moved away.
    explicit Sequence(std::vector<ActionRef> steps) : Action(lengthOf(steps)), steps_(std::move(steps)) {}

private:
    static double lengthOf(const std::vector<ActionRef>& steps) {
        double total = 0;
        for (const ActionRef& step : steps) total += step->duration();
        return total;
    }

    // A sequence may run again, as the body of a Repeat does, so both counters go back to the
    // first step here.
    void onStart() override { current_ = 0, passed_ = 0; }

    // Finishes each step whose end has been reached, then seeks the current one to the time left
    // over. With steps of 1, 0.5 and 2 seconds, a seek to 1.7 finishes two steps and puts the
    // third at 0.2. Steps of no length are finished on the way, in the same seek.
    void onSeek(double time) override {
        // The last step is left to onFinish(), so that an ease can overshoot it and come back.
        while (current_ + 1 < steps_.size() && hasReached(time, passed_ + steps_[current_]->duration())) {
            finishCurrent();
            if (!isRunning()) return;
        }
        // An ease can bring the time back below passed_. Finished steps are not reopened, so the
        // current one is then held at 0.
        if (current_ < steps_.size()) steps_[current_]->seek(target(), std::max(time - passed_, 0.0));
    }

    void onFinish() override {
        while (isRunning() && current_ < steps_.size()) finishCurrent();
    }

    void onStop() override {
        // Once the last step is finished, or when there are no steps, current_ equals the size and
        // there is nothing to stop.
        if (current_ < steps_.size()) steps_[current_]->stop();
    }

    void finishCurrent() {
        steps_[current_]->finish(target());
        // The index moves on only after finish() returns, so a call-back inside the step that
        // stops the sequence still makes onStop() reach that step.
        passed_ += steps_[current_++]->duration();
    }

    std::vector<ActionRef> steps_;
    size_t current_ = 0;
    double passed_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionRef> parts) : Action(longestOf(parts)), parts_(std::move(parts)) {}

private:
    static double longestOf(const std::vector<ActionRef>& parts) {
        double longest = 0;
        for (const ActionRef& part : parts) longest = std::max(longest, part->duration());
        return longest;
    }

    void onStart() override { isDone_.assign(parts_.size(), false); }

    // Parts shorter than the whole are finished at their own end; the longest are left to
    // onFinish(), so an ease can carry them past it and back. With parts of 1 and 2 seconds, a
    // seek to 1.2 finishes the first and seeks the second to 1.2.
    void onSeek(double time) override {
        for (size_t i = 0; i < parts_.size() && isRunning(); ++i) {
            if (isDone_[i]) continue;
            if (parts_[i]->duration() < duration() && hasReached(time, parts_[i]->duration())) {
                isDone_[i] = true;
                parts_[i]->finish(target());
            } else {
                parts_[i]->seek(target(), time);
            }
        }
    }

    void onFinish() override {
        for (size_t i = 0; i < parts_.size() && isRunning(); ++i) {
            if (!isDone_[i]) parts_[i]->finish(target());
        }
    }

    void onStop() override {
        for (const ActionRef& part : parts_) part->stop();
    }

    std::vector<ActionRef> parts_;
    // Marks the parts finished in this run, so that neither a later seek nor onFinish() runs them
    // twice.
    std::vector<bool> isDone_;
};

class Repeat : public Action {
public:
    // repeat() takes a 32-bit count, so no counted repeat can be mistaken for this.
    static constexpr uint64_t kEndless = UINT64_MAX;

    // An endless repeat is given its infinite length outright, since a product with a body of no
    // length would come to 0.
    Repeat(ActionRef body, uint64_t times)
        : Action(times == kEndless ? std::numeric_limits<double>::infinity()
                                   : body->duration() * double(times)),
          body_(std::move(body)),
          times_(times) {}

private:
    void onStart() override { done_ = 0; }

    void onSeek(double time) override {
        const double length = body_->duration();
        // Every round of such a body has already been reached, so the loop below would never end
        // for an endless repeat. A counted one leaves all its rounds to onFinish().
        if (length == 0) {
            if (times_ == kEndless) body_->finish(target());
            return;
        }
        // Round ends are multiplied out, not summed, so rounding errors don't pile up. With a body
        // of 0.5 seconds, three times, a seek to 1.2 finishes two rounds and seeks the third to
        // 0.2.
        while (done_ + 1 < times_ && hasReached(time, length * double(done_ + 1))) {
            finishRound();
            if (!isRunning()) return;
        }
        // In the first round nothing is subtracted, because an endless body has infinite length
        // and infinity times 0 is not a number.
        body_->seek(target(), std::max(done_ > 0 ? time - length * double(done_) : time, 0.0));
    }

    void onFinish() override {
        while (isRunning() && done_ < times_) finishRound();
    }

    void onStop() override { body_->stop(); }

    void finishRound() {
        body_->finish(target());
        ++done_;
    }

    ActionRef body_;
    uint64_t times_;
    uint64_t done_ = 0;
};

class Ease : public Action {
public:
    Ease(std::function<float(float)> curve, ActionRef inner)
        : Action(inner->duration()), curve_(std::move(curve)), inner_(std::move(inner)) {}

private:
    void update(float progress) override {
        // Only the curve's input is clamped. Its result may pass 1, so an inner action of 2
        // seconds can be sought to 2.2.
        inner_->seek(target(), curve_(std::clamp(progress, 0.0f, 1.0f)) * duration());
    }
    // Finishes the inner action whatever the curve gives at 1, so a curve that ends a little short
    // still lands exactly.
    void onFinish() override { inner_->finish(target()); }
    void onStop() override { inner_->stop(); }

    std::function<float(float)> curve_;
    ActionRef inner_;
};

/// A drop and three ever smaller bounces, all under the same gravity.
float bounceOut(float t) {
    constexpr float kLength = 2.75f;  // In units of the drop's own time.
    const float time = t * kLength;
    if (time < 1) return time * time;
    float apex = 1.5f;
    float half = 0.5f;
    while (time > apex + half && half > 0.125f) apex += 1.5f * half, half /= 2;
    // A parabola that touches 1 at both ends of the bounce and dips by half squared at its apex.
    // The bounces span 1 to 2, 2 to 2.5 and 2.5 to 2.75. For t = 0.8 the time is 2.2, the apex
    // 2.25 and the result 0.94.
    return 1 - half * half + (time - apex) * (time - apex);
}

}  // namespace

ActionRef sequence(std::vector<ActionRef> steps) { return make<Sequence>(std::move(steps)); }
ActionRef spawn(std::vector<ActionRef> parts) { return make<Spawn>(std::move(parts)); }
ActionRef repeat(ActionRef body, uint32_t times) { return make<Repeat>(std::move(body), times); }
ActionRef repeatForever(ActionRef body) { return make<Repeat>(std::move(body), Repeat::kEndless); }

ActionRef tagged(int tag, ActionRef action) {
    // Marks the given action itself and hands it back; there is no wrapper.
    action->setTag(tag);
    return action;
}

ActionRef ease(std::function<float(float)> curve, ActionRef inner) {
    return make<Ease>(std::move(curve), std::move(inner));
}

ActionRef easeOut(ActionRef inner, float rate) {
    return ease([rate](float t) { return std::pow(t, 1 / rate); }, std::move(inner));
}

ActionRef easeSineOut(ActionRef inner) {
    return ease([](float t) { return std::sin(t * kPi / 2); }, std::move(inner));
}

ActionRef easeExponentialOut(ActionRef inner) {
    // Gives 1 - 1/1024 at the end, not 1; Ease::onFinish() covers the rest.
    return ease([](float t) { return 1 - std::exp2(-10 * t); }, std::move(inner));
}

ActionRef easeBackOut(ActionRef inner) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    return ease([](float t) { return 1 + (t - 1) * (t - 1) * ((kPull + 1) * (t - 1) + kPull); },
                std::move(inner));
}

ActionRef easeElasticOut(ActionRef inner, float period) {
    // The cosine swings around 1 while the power shrinks the swing. With a period of 0.3, t = 0.15
    // gives about 1.35.
    return ease([period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); },
                std::move(inner));
}

ActionRef easeBounceOut(ActionRef inner) { return ease(bounceOut, std::move(inner)); }

ActionRef easeBounceInOut(ActionRef inner) {
    // The first half is the bounce turned back to front, the second the plain one, each at half
    // height; they meet at 0.5.
    return ease([](float t) { return (t < 0.5f ? 1 - bounceOut(1 - 2 * t) : 1 + bounceOut(2 * t - 1)) / 2; },
                std::move(inner));
}

}  // namespace engine
