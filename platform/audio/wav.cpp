/*
 * Converts between RIFF WAVE bytes and 16-bit mono samples. Decode walks the chunks once, checks
 * each size against the bytes left before touching the body, and remembers the format and data
 * chunks in whichever order they come. Only then does it average the channels of each frame and
 * resample. The first problem met ends it with a reason in `error`, which is left as it was on
 * success. Encode writes a 44-byte header and then the samples, low byte first.
 */
#include "platform/audio/wav.hpp"

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_clip.hpp"

namespace plat::wav {
namespace {

// Puts the bytes together one at a time, so host byte order and alignment do not matter. The
// caller must make sure four bytes exist at `at`, as the index is not checked. Without the step
// through unsigned char, a byte of 0x80 or more would be sign-extended and spoil the higher bits.
std::uint32_t U32(std::string_view b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// One frame's sample of every channel, averaged to mono.
std::int16_t MonoSample(std::string_view data, size_t frame, const Format& f) {
    const size_t bytes = static_cast<size_t>(f.bits / 8);
    // Summed as int, since two loud 16-bit channels together exceed the 16-bit range; the division
    // brings the result back into it.
    int sum = 0;
    for (int c = 0; c < f.channels; ++c) {
        const size_t at = (frame * static_cast<size_t>(f.channels) + static_cast<size_t>(c)) * bytes;
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512. 16-bit samples are already signed.
        if (f.bits == 8)
            sum += (static_cast<int>(static_cast<unsigned char>(data[at])) - 128) * 256;
        else
            sum += static_cast<std::int16_t>(U16(data, at));
    }
    return static_cast<std::int16_t>(sum / f.channels);
}

std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& in, int rate) {
    if (rate == AudioClip::kSampleRate || in.empty()) return in;
    // Input samples per output sample: a file at half our rate gives 0.5, so twice as many samples
    // come out, each blended from its two nearest inputs.
    const double step = static_cast<double>(rate) / AudioClip::kSampleRate;
    const auto count = static_cast<size_t>(static_cast<double>(in.size()) / step);
    std::vector<std::int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double src = static_cast<double>(i) * step;
        const auto a = static_cast<size_t>(src);
        // The last input sample has no right neighbour and is blended with itself.
        const size_t b = std::min(a + 1, in.size() - 1);
        const double frac = src - static_cast<double>(a);
        out[i] = static_cast<std::int16_t>(in[a] + (in[b] - in[a]) * frac);
    }
    return out;
}

} // namespace

std::optional<std::vector<std::int16_t>> Decode(std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::string_view data;
    bool haveData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        // Compared with the bytes left instead of adding size to body, a sum that could wrap where
        // size_t is 32 bits.
        if (size > bytes.size() - body) {
            error = "chunk '" + std::string(id) + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const std::uint16_t tag = U16(bytes, body);
            // A rate of 2^31 or more turns negative in the cast and is caught by the lower limit
            // below.
            Format f{U16(bytes, body + 2), static_cast<int>(U32(bytes, body + 4)), U16(bytes, body + 14)};
            if (tag != 1) {
                error = "not PCM (format " + std::to_string(tag) + ")";
                return std::nullopt;
            }
            if (f.channels < 1 || f.channels > 2 || (f.bits != 8 && f.bits != 16) || f.rate < 8000 ||
                f.rate > 192000) {
                error = "unsupported PCM layout (" + std::to_string(f.channels) + " channels, " +
                        std::to_string(f.bits) + " bits, " + std::to_string(f.rate) + " Hz)";
                return std::nullopt;
            }
            format = f;
        } else if (id == "data") {
            data = bytes.substr(body, size);
            haveData = true;
        }
        // A 5-byte body at 20 puts the next header at 26. If the final padding byte is absent,
        // this lands one past the end and the loop test stops there.
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    if (!format) {
        error = "no format chunk";
        return std::nullopt;
    }
    if (!haveData) {
        error = "no data chunk";
        return std::nullopt;
    }
    const size_t frameBytes = static_cast<size_t>(format->channels * format->bits / 8);
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2 frames of 4. The
    // format checks above rule out a frame size of zero.
    const size_t frames = data.size() / frameBytes;
    std::vector<std::int16_t> mono(frames);
    for (size_t i = 0; i < frames; ++i) mono[i] = MonoSample(data, i, *format);
    return Resample(mono, format->rate);
}

std::string Encode(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::string out;
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The 36 bytes are the WAVE tag (4), the format chunk with its header (24) and the data
    // chunk's header (8).
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate * 2));
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    for (auto s : samples) put16(static_cast<std::uint16_t>(s));
    return out;
}

} // namespace plat::wav
