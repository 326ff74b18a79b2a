/*
 * Formats printf-style messages and passes each, with a level and a tag, to a single sink shared
 * by the whole program. The variadic functions build the finished text first, and only then does
 * logTagged take the mutex that guards the sink. Replacing the sink takes the same mutex, so a
 * swap never happens in the middle of a line.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/core/Journal.h"

namespace engine {
namespace {

constexpr const char* kOwnTag = "game";

/// The settings writer logs from a thread of its own.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink = standardErrorSink(LogLevel::Error);
    return sink;
}

// Two passes: the first measures, the second writes. "%d" with 42 measures 2, so the text gets 2
// characters and the second pass may write 3, its null landing on the string's own terminator.
std::string formatList(const char* format, va_list arguments) {
    va_list again;
    // Measuring uses up a va_list, so it works on a copy and leaves the original for writing.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    // A formatting error gives a negative length, which becomes an empty text.
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logTagged(LogLevel::Debug, kOwnTag, formatList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logTagged(LogLevel::Error, kOwnTag, formatList(format, arguments));
    va_end(arguments);
}

void logTagged(LogLevel level, const char* tag, const std::string& text) {
    // Held while the sink runs, and not recursive: a sink must neither log nor call setLogSink.
    const std::scoped_lock lock(sinkMutex());
    currentSink()(level, tag, text);
}

// Passed as an argument, so that a percent sign in the message is not read as a format.
void logAssertion(const std::string& message) { logError("Assert failed: %s", message.c_str()); }

void reportMissing(const std::string& name, const std::string& problem) {
    // The name alone decides: a second, different problem with the same name is not logged.
    if (journal().noteMissing(name)) logError("\"%s\": %s", name.c_str(), problem.c_str());
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex());
    currentSink() = std::move(sink);
}

LogSink standardErrorSink(LogLevel least) {
    return [least](LogLevel level, const char* tag, const std::string& text) {
        if (level >= least) std::fprintf(stderr, "%s: %s\n", tag, text.c_str());
    };
}

}  // namespace engine
