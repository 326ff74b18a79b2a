/*
 * Turns an MP3 asset into 16-bit samples in memory. Sound::load() reads the bytes and decode()
 * feeds them whole to mpg123, then reads chunks until it runs dry. Failures in decode() come back
 * as a sound with no samples, which load() reports.
 */
#include "engine/audio/Sound.h"

#include <mpg123.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

Sound decode(const std::string& bytes) {
    Sound sound;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    if (!decoder) return sound;
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clearing the formats first leaves signed 16-bit as the only encoding, which is what chunk
    // holds.
    mpg123_format_none(decoder.get());
    mpg123_format2(decoder.get(), 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());

    for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
        int16_t chunk[8192];
        size_t size = 0;
        status = mpg123_read(decoder.get(), chunk, sizeof chunk, &size);
        // Kept before the status is looked at, since the read that ends the loop may still bring
        // samples.
        sound.samples.insert(sound.samples.end(), chunk, chunk + size / sizeof(int16_t));
        if (status != MPG123_NEW_FORMAT) continue;
        long rate = 0;
        int encoding = 0;
        mpg123_getformat(decoder.get(), &rate, &sound.channels, &encoding);
        sound.rate = int(rate);
    }
    // The header of a file that was cut short promises more than there is.
    if (sound.channels > 0 && off_t(sound.samples.size()) / sound.channels < mpg123_length(decoder.get()))
        return {};
    return sound;
}

}  // namespace

std::optional<Sound> Sound::load(const std::string& file) {
    const std::optional<std::string> bytes = files().readAsset(file);
    if (!bytes) return std::nullopt;
    if (Sound sound = decode(*bytes); !sound.samples.empty()) return sound;
    reportMissing(file, "not a usable sound");
    return std::nullopt;
}

}  // namespace engine
