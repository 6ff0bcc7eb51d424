#include "sprite_fixture.h"

#include <cstdlib>
#include <fstream>

#include "platform/render/image.h"
#include "platform/render/texture_cache.h"

using namespace platform;

SpriteFixture::SpriteFixture() {
    m_previousSink = setLogSink([this](LogPriority priority, std::string_view, std::string_view text) {
        if (priority == LogPriority::Error) m_errors.emplace_back(text);
    });

    std::string folder = testing::TempDir() + "horde-sprites-XXXXXX";
    m_folder = mkdtemp(folder.data());
    resources().setRootPath(m_folder);
    for (const std::string id : {"a", "b", "c"}) {
        Image(64, 32).savePng(pathOf(id + ".png"));
        declare("<sprite id='" + id + "' texturename='" + id + ".png' cx='-1' cy='-1'/>");
    }
}

SpriteFixture::~SpriteFixture() {
    EXPECT_THAT(m_errors, testing::IsEmpty());
    setLogSink(m_previousSink);
    TextureCache::instance().clear();
    std::filesystem::remove_all(m_folder);
}

std::string SpriteFixture::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(pathOf(name)) << text;
    return pathOf(name);
}

void SpriteFixture::declare(const std::string& elements, bool preload) {
    const std::string path = writeFile("list.xml", "<resource>" + elements + "</resource>");
    ASSERT_TRUE(resources().loadResourceFile(path, preload, /*fromAssets=*/false, /*force=*/true));
}

hxGxSprite* SpriteFixture::show(const std::string& id) {
    hxGxSprite* sprite = sprites().makeGxsprite(id);
    scene().addChild(sprite);
    return sprite;
}
