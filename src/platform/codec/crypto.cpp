/*
 * Digests bytes with SHA-256 into hexadecimal text and runs AES-128-CBC through OpenSSL's EVP
 * interface. Both cipher directions share one routine that accepts whole blocks only: encryption
 * pads its input to fit, while decryption passes it on as it came. A cipher call that fails gives
 * an empty optional without a reason.
 */
#include "platform/codec/crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>

namespace platform {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> runCbc(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    // OpenSSL gets bare pointers and reads 16 bytes through each, so shorter buffers must stop
    // here.
    if (key.size() < kAesBlockSize || iv.size() < kAesBlockSize || input.size() % kAesBlockSize != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The spare block is room that the update call may ask for; the resize below cuts it off.
    std::string output(input.size() + kAesBlockSize, '\0');
    int size = 0;
    // With OpenSSL's padding off, whole blocks all come out of the one update, so no final call is
    // needed.
    const bool ok = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytesOf(key), bytesOf(iv),
                                      static_cast<int>(direction)) &&
                    EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                    EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &size,
                                     bytesOf(input), static_cast<int>(input.size()));
    if (!ok) return std::nullopt;
    output.resize(size);
    return output;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(bytesOf(bytes), bytes.size(), digest.data());

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) {
        // The high half goes first, so the byte 0x3c gives "3c".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

std::optional<std::string> aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::string blocks(plain);
    // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16, and none stay none.
    blocks.resize((plain.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize, '\0');
    return runCbc(Direction::Encrypt, blocks, key, iv);
}

std::optional<std::string> aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return runCbc(Direction::Decrypt, cipher, key, iv);
}

}  // namespace platform
