/*
 * Declares the factories that make the fuzz targets, each handing its caller ownership of the
 * result.
 */
#pragma once

#include "fuzz/fuzz_target.h"

std::unique_ptr<FuzzTarget> makeSaveTarget();
std::unique_ptr<FuzzTarget> makeReplyTarget();
std::unique_ptr<FuzzTarget> makeRequestTarget();
std::unique_ptr<FuzzTarget> makeSheetTarget();
std::unique_ptr<FuzzTarget> makeResourceListTarget();
std::unique_ptr<FuzzTarget> makeTileMapTarget();
