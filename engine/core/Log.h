// The log, and printf-style formatting.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Error };

[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
void logTagged(LogLevel level, const char* tag, const std::string& text);

/// Reports a broken expectation. The game goes on.
void logAssertion(const std::string& message);

/// Reports an asset, slot, bone or animation that was asked for in vain: one log line however often it
/// happens.
void reportMissing(const std::string& name, const std::string& problem);

using LogSink = std::function<void(LogLevel level, const char* tag, const std::string& text)>;
/// Until a host sets a sink, errors go to standard error and debug lines nowhere.
void setLogSink(LogSink sink);
LogSink standardErrorSink(LogLevel least);

}  // namespace engine
