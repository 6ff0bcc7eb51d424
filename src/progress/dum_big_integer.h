// A signed counter kept in two 32-bit words. Sums and integer products wrap at 64 bits.
#pragma once

#include <cstdint>

// Starts at zero. Values go in and out as a long long, while the split into words stays private.
class hxDumBigInteger {
public:
    long long getValue() const;
    void set(long long value);
    void add(const hxDumBigInteger& other);
    void subtract(const hxDumBigInteger& other);
    void multiply(int factor);
    // Truncates toward zero and saturates.
    void multiply(float factor);

    hxDumBigInteger& operator=(long long value);
    hxDumBigInteger& operator+=(const hxDumBigInteger& other);
    hxDumBigInteger& operator-=(const hxDumBigInteger& other);
    hxDumBigInteger& operator*=(int factor);
    hxDumBigInteger& operator*=(float factor);

    // The left operand is taken by value, so the compound operator changes a copy and both
    // arguments keep their values.
    friend hxDumBigInteger operator+(hxDumBigInteger a, const hxDumBigInteger& b) { return a += b; }
    friend hxDumBigInteger operator-(hxDumBigInteger a, const hxDumBigInteger& b) { return a -= b; }
    friend hxDumBigInteger operator*(hxDumBigInteger a, int factor) { return a *= factor; }
    friend hxDumBigInteger operator*(hxDumBigInteger a, float factor) { return a *= factor; }

private:
    // Upper half, whose top bit is the sign: -1 is stored as all ones in both words.
    std::uint32_t m_high = 0;
    std::uint32_t m_low = 0;
};
