// Owns one GL object, and knows when the context that it lived in has gone.
#pragma once

#include <utility>

namespace engine {

class GlName {
public:
    using Deleter = void (*)(unsigned id);

    GlName() = default;
    GlName(unsigned id, Deleter deleter) : id_(id), deleter_(deleter), context_(currentContext_) {}
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        std::swap(context_, other.context_);
        return *this;
    }
    ~GlName() {
        if (isLive()) deleter_(id_);
    }

    /// Left bound, smoothly filtered and without pixels.
    static GlName newTexture();
    /// Every object made so far has died with its context, and its owner will make it again when needed.
    static void forgetAll() { ++currentContext_; }

    unsigned id() const { return id_; }
    bool isLive() const { return id_ != 0 && context_ == currentContext_; }

private:
    static inline unsigned currentContext_ = 0;
    unsigned id_ = 0;
    Deleter deleter_ = nullptr;
    unsigned context_ = 0;
};

}  // namespace engine
