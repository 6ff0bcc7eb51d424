// Queues the tutorials' speech bubbles and shows each tutorial once.
#pragma once

#include "engine/singleton.h"

class hxTutorial : public hxSingleton<hxTutorial> {};
