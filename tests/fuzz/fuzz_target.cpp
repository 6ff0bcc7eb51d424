/*
 * Holds what the fuzz targets share: a fresh copy of the packed content, a silent log, the choice
 * of a target by name, and drawing without a window.
 */
#include "fuzz/fuzz_target.h"

#include <filesystem>

#include "fuzz/targets.h"
#include "platform/render/renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"

FuzzTarget::FuzzTarget() {
    namespace fs = std::filesystem;
    // Done in the base constructor, so the content is in place before a derived target builds its
    // game.
    fs::copy(fs::path(HORDE_BUILD_DIR) / "res", env.package.pathOf("res"), fs::copy_options::recursive);
    // Complaints are the right answer to most inputs, and keeping them would fill the memory.
    platform::setLogSink([](platform::LogPriority, std::string_view, std::string_view) {});
}

// Has to keep step with kNames: a name listed there but not handled here would give null.
std::unique_ptr<FuzzTarget> FuzzTarget::make(std::string_view name) {
    if (name == "save") return makeSaveTarget();
    if (name == "reply") return makeReplyTarget();
    if (name == "request") return makeRequestTarget();
    if (name == "sheet") return makeSheetTarget();
    if (name == "resource_list") return makeResourceListTarget();
    if (name == "tile_map") return makeTileMapTarget();
    return nullptr;
}

void FuzzTarget::draw(platform::Node& root) {
    platform::Renderer renderer;
    renderer.beginFrame(platform::Director::get().getWindowSize());
    root.visit(renderer, {});
    renderer.endFrame();
}
