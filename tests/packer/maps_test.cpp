/*
 * Packs small tile maps and checks that the pictures they name ship with them, or that a fault is
 * reported.
 */
#include <gmock/gmock.h>

#include "packer/workbench.h"

namespace packer {
namespace {

using testing::HasSubstr;
using Maps = Workbench;

std::string mapOf(const std::string& image, const std::string& encoding = "csv") {
    return "<map><tileset><image source='" + image + "'/></tileset><layer><data encoding='" + encoding +
           "'/></layer></map>";
}

TEST_F(Maps, ShipWithThePicturesOfTheirOrnaments) {
    put("art/figures/object/object_4.svg", svg(R"(width="8" height="8")", ""));
    // Picture paths are relative to tile/, where the packed maps go, so ../object/4.png is the
    // picture made from object_4.svg, shared by both maps.
    put("maps/dawn.tmx", mapOf("../object/4.png"));
    put("maps/dusk.tmx", mapOf("../object/4.png"));

    EXPECT_EQ(pack(addMaps).errors, "");
    EXPECT_TRUE(std::filesystem::exists(out() / "tile/dusk.tmx"));
    EXPECT_TRUE(std::filesystem::exists(out() / "object/4.png"));
}

TEST_F(Maps, WhatTheGameCouldNotShowIsRefused) {
    // Both faults must come from a single run.
    put("maps/field.tmx", mapOf("tile_moon.png", "base64"));
    const std::string errors = pack(addMaps).errors;
    EXPECT_THAT(errors, HasSubstr("tile/tile_moon.png"));
    EXPECT_THAT(errors, HasSubstr("CSV"));
}

}  // namespace
}  // namespace packer
