/*
 * Joins the two words into one 64-bit number, computes on that and splits the result again. The
 * arithmetic methods go through getValue and set, and the compound operators forward to them.
 */
#include "progress/dum_big_integer.h"

#include "platform/base/numeric.h"
#include "progress/wrapping.h"

namespace {
constexpr int kWordBits = 32;
}

long long hxDumBigInteger::getValue() const {
    // Both words are unsigned, so a low word with its top bit set does not spill into the high
    // one.
    return static_cast<long long>(std::uint64_t{m_high} << kWordBits | m_low);
}

void hxDumBigInteger::set(long long value) {
    m_high = static_cast<std::uint32_t>(value >> kWordBits);
    m_low = static_cast<std::uint32_t>(value);
}

void hxDumBigInteger::add(const hxDumBigInteger& other) {
    set(wrappingAdd(getValue(), other.getValue()));
}

void hxDumBigInteger::subtract(const hxDumBigInteger& other) {
    set(wrappingSubtract(getValue(), other.getValue()));
}

void hxDumBigInteger::multiply(int factor) {
    set(wrappingMultiply<long long>(getValue(), factor));
}

// Computed in double, which is exact for whole numbers up to 2^53; larger values may lose their
// lowest digits.
void hxDumBigInteger::multiply(float factor) {
    set(platform::truncateTo(static_cast<double>(getValue()) * factor));
}

hxDumBigInteger& hxDumBigInteger::operator=(long long value) {
    set(value);
    return *this;
}

hxDumBigInteger& hxDumBigInteger::operator+=(const hxDumBigInteger& other) {
    add(other);
    return *this;
}

hxDumBigInteger& hxDumBigInteger::operator-=(const hxDumBigInteger& other) {
    subtract(other);
    return *this;
}

hxDumBigInteger& hxDumBigInteger::operator*=(int factor) {
    multiply(factor);
    return *this;
}

hxDumBigInteger& hxDumBigInteger::operator*=(float factor) {
    multiply(factor);
    return *this;
}
