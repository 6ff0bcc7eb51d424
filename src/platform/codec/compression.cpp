/*
 * Packs and unpacks whole zlib streams in memory. Both directions start a stream, let one shared
 * loop drive it to its end, and release its state whether or not that worked. Failures are
 * reported through an optional record, which tells whether the stream had started.
 */
#include "platform/codec/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>

namespace platform {
namespace {

constexpr std::size_t kStepSize = 32768;

// Returns the empty optional so that callers can report and leave in one statement. zlib may set
// no message; its general text for the code then stands in.
std::nullopt_t fail(CompressionError* error, bool started, int code, const char* message) {
    if (error) *error = {started, code, message ? message : zError(code)};
    return std::nullopt;
}

// Drives a started stream over the whole input.
std::optional<std::string> pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                                std::size_t limit, CompressionError* error) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, kStepSize> buffer;
    int code = Z_OK;
    // Each round offers an empty buffer. Input that breaks off early ends the loop too, since zlib
    // answers Z_BUF_ERROR once it can make no progress.
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = kStepSize;
        code = step(&stream, flush);
        const std::size_t produced = kStepSize - stream.avail_out;
        // Checked before appending, so the output never exceeds the limit and the subtraction
        // can't wrap. With a limit of 40000, a full first round of 32768 leaves 7232 for the rest.
        if (produced > limit - output.size()) return fail(error, true, Z_BUF_ERROR, "size limit exceeded");
        output.append(buffer.data(), produced);
    }
    if (code != Z_STREAM_END) return fail(error, true, code, stream.msg);
    return output;
}

}  // namespace

std::string deflateBytes(std::string_view bytes, int level, CompressionError* error) {
    z_stream stream{};
    if (const int code = deflateInit(&stream, level); code != Z_OK) {
        fail(error, false, code, stream.msg);
        return {};
    }
    // Z_FINISH tells zlib that no input follows; it gives Z_OK while it still needs room for
    // output.
    auto output = pump(stream, deflate, Z_FINISH, bytes, std::numeric_limits<std::size_t>::max(), error);
    deflateEnd(&stream);
    // A finished zlib stream has at least its header and checksum, so an empty result means
    // failure.
    return std::move(output).value_or(std::string());
}

std::optional<std::string> inflateBytes(std::string_view bytes, std::size_t limit, CompressionError* error) {
    z_stream stream{};
    if (const int code = inflateInit(&stream); code != Z_OK) return fail(error, false, code, stream.msg);
    auto output = pump(stream, inflate, Z_NO_FLUSH, bytes, limit, error);
    inflateEnd(&stream);
    return output;
}

}  // namespace platform
