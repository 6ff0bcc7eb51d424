#pragma once

#include <cstdlib>

/// Lets whoever runs a test ask for a longer or another run of it.
inline int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}
