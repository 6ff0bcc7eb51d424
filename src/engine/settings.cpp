/*
 * Keeps one function-local instance, built with its defaults on first use.
 */
#include "engine/settings.h"

Settings& settings() {
    static Settings instance;
    return instance;
}
