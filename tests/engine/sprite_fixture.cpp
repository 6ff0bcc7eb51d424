/*
 * Gives sprite tests three ready pictures and a way to declare, show and check more. Each
 * declaration overwrites the same list.xml and loads it again by force, so one test can declare
 * repeatedly. Errors still untaken at destruction fail the test.
 */
#include "sprite_fixture.h"

#include <filesystem>

#include "platform/render/image.h"
#include "platform/render/texture_cache.h"

using namespace platform;

SpriteFixture::SpriteFixture() {
    std::filesystem::create_directories(env.package.pathOf("res"));
    for (const std::string id : {"a", "b", "c"}) {
        Image(64, 32).savePng(env.package.pathOf("res/" + id + ".png"));
        declare("<sprite id='" + id + "' texturename='" + id + ".png' cx='-1' cy='-1'/>");
    }
}

SpriteFixture::~SpriteFixture() {
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    TextureCache::instance().clear();
}

void SpriteFixture::declare(const std::string& elements, bool preload) {
    env.writeResource("list.xml", "<resource>" + elements + "</resource>");
    ASSERT_TRUE(resources().loadResourceFile("list.xml", preload, /*fromAssets=*/true, /*force=*/true));
}

hxGxSprite* SpriteFixture::show(const std::string& id) {
    hxGxSprite* sprite = sprites().makeGxsprite(id);
    scene().addChild(sprite);
    return sprite;
}

std::vector<std::string> SpriteFixture::takeErrors() {
    // Stores the new count while using the old one as the start: with 2 taken and 5 logged, the
    // last 3 are returned.
    const std::vector<std::string> errors = env.log.errors();
    return {errors.begin() + std::exchange(m_errorsTaken, errors.size()), errors.end()};
}
