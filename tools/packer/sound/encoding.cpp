/*
 * Packs mono float samples into the bytes of a whole sound file, held in a string. encodeWav
 * writes 16-bit PCM as nested chunks, built from the inside out because each chunk begins with its
 * size; encodeMp3 hands the samples to LAME and gathers its output in one buffer.
 */
#include "packer/sound/encoding.h"

#include <lame/lame.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

namespace packer {
namespace {

constexpr int kChannels = 1;
constexpr int kBytesPerSample = 2;
constexpr int kMp3Kilobits = 96;
constexpr int kMp3Quality = 5;
// The encoder's own estimate of its worst case is 1.25 bytes a sample and 7200 more.
constexpr std::size_t kMp3SpareBytes = 7200;

std::string littleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        // The lowest byte goes first: 300 in two bytes is 44, then 1.
        text += static_cast<char>(value >> (i * CHAR_BIT));
    }
    return text;
}

std::string chunk(const std::string& name, const std::string& body) {
    // The size counts the body without the name and the size field. RIFF wants chunks padded to an
    // even length, which needs no code here as each body is even already.
    return name + littleEndian(body.size(), 4) + body;
}

}  // namespace

std::string encodeWav(const Samples& samples) {
    constexpr int kPcm = 1;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) + littleEndian(kSampleRate, 4) +
                               littleEndian(kSampleRate * kBytesPerSample, 4) + littleEndian(kBytesPerSample, 2) +
                               littleEndian(kBytesPerSample * CHAR_BIT, 2);
    std::string data;
    for (const float sample : samples) {
        // A sample beyond full scale would wrap round to the other sign in 16 bits, so it is
        // clamped first; -1 becomes -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
        data += littleEndian(static_cast<std::uint16_t>(value), kBytesPerSample);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::optional<std::string> encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    if (!encoder) return std::nullopt;
    lame_set_num_channels(encoder.get(), kChannels);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kMp3Kilobits);
    lame_set_quality(encoder.get(), kMp3Quality);
    // The settings above take effect here, so they have to come before this call.
    if (lame_init_params(encoder.get()) < 0) return std::nullopt;

    std::vector<unsigned char> bytes(samples.size() * kBytesPerSample + kMp3SpareBytes);
    const auto room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    if (body < 0) return std::nullopt;
    // LAME holds back samples until it has whole frames; the flush writes the rest straight after
    // the body.
    const int tail = lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) return std::nullopt;

    // The first frame tells a player how much padding to skip, so that the loop has no gap.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.begin() + body + tail);
}

}  // namespace packer
