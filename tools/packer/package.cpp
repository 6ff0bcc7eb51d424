/*
 * Collects what the stages make and refuses clashes as they arrive. Sprites, animations and state
 * lists share one table of ids, while files have another, keyed by path; each entry remembers the
 * source that claimed it first. A product holds a recipe and a function that makes its bytes, so
 * costly work can wait until the bytes are wanted. References between sprites are checked in a
 * separate call, once everything has been added.
 */
#include "packer/package.h"

#include <algorithm>

#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/picture.h"
#include "packer/resource_lists.h"

namespace fs = std::filesystem;

namespace packer {

void Package::add(Sprite sprite) {
    if (claimSprite(sprite.id, sprite.list, sprite.drawing.source)) m_sprites.push_back(std::move(sprite));
}

void Package::add(Animation animation) {
    // Without keys, or with a rate or a key's ticks below 1, the animation could not advance. It
    // is refused before it claims its id, which therefore stays free.
    const bool timeStandsStill = animation.keys.empty() || animation.framesPerSecond < 1 ||
                                 std::ranges::any_of(animation.keys, [](const auto& key) { return key.ticks < 1; });
    if (timeStandsStill) {
        m_diagnostics.error(animation.source, "\"" + animation.id + "\" needs keys, each lasting some time");
    } else if (claimSprite(animation.id, animation.list, animation.source)) {
        m_animations.push_back(std::move(animation));
    }
}

void Package::add(StateList stateList) {
    if (stateList.states.empty()) {
        m_diagnostics.error(stateList.source, "\"" + stateList.id + "\" has no states");
    } else if (claimSprite(stateList.id, stateList.list, stateList.source)) {
        m_stateLists.push_back(std::move(stateList));
    }
}

void Package::add(Product product) {
    // The path is claimed before the product is moved from; a refused product is dropped after the
    // error is reported.
    if (claim(m_fileSources, product.path, product.source)) m_products.push_back(std::move(product));
}

void Package::add(PictureFile picture) {
    const Drawing& drawing = picture.drawing;
    // The SVG text is the recipe, so no rendering is needed to describe the picture. The function
    // captures a copy of the drawing because it may run long after this call, when the original
    // has been moved.
    add(Product{drawing.source, picture.path, drawing.svg, [drawing](Diagnostics& diagnostics) {
                    const std::optional<Picture> rendered = Picture::render(drawing, diagnostics);
                    return rendered ? std::optional(rendered->toPng()) : std::nullopt;
                }});
    m_pictureFiles.push_back(std::move(picture));
}

void Package::addFile(const fs::path& source, std::string path, std::string bytes) {
    // The bytes serve twice, as the recipe and as the result, so they are copied before the
    // function takes them over.
    std::string recipe = bytes;
    add(Product{source, std::move(path), std::move(recipe),
                [bytes = std::move(bytes)](Diagnostics&) { return std::optional(bytes); }});
}

void Package::copyFile(const fs::path& source, std::string path) {
    // A file that cannot be read is reported by readFile and adds nothing.
    if (auto bytes = readFile(source, m_diagnostics)) addFile(source, std::move(path), std::move(*bytes));
}

void Package::addSound(const fs::path& source, std::string id, std::string recipe, Product::Maker make) {
    // The id is still needed for the list of sounds, so it is moved only after the path has been
    // built from it.
    add(Product{source, id + ".wav", std::move(recipe), std::move(make)});
    m_sounds.push_back(std::move(id));
}

bool Package::hasSound(const std::string& id) const {
    return std::ranges::find(m_sounds, id) != m_sounds.end();
}

// Call this after the last sprite is added: an animation may be added before the sprites it shows,
// and checking earlier would report those as missing.
void Package::checkReferences() const {
    const auto check = [this](const auto& owner, const auto& members) {
        for (const auto& member : members) {
            // The animation's own id is in the table too, so a key naming it would be found; the
            // second test rejects such a self-reference.
            if (hasSprite(member.sprite) && member.sprite != owner.id) continue;
            m_diagnostics.error(owner.source, "\"" + owner.id + "\" cannot show \"" + member.sprite +
                                                  "\": there is no other sprite of that id");
        }
    };
    for (const Animation& animation : m_animations) {
        check(animation, animation.keys);
    }
    for (const StateList& stateList : m_stateLists) {
        check(stateList, stateList.states);
    }
}

bool Package::claim(Owners& owners, const std::string& name, const fs::path& source) {
    // When the name is taken, try_emplace leaves the first owner in place, so the error can say
    // where it came from.
    const auto [entry, isNew] = owners.try_emplace(name, source);
    if (!isNew) m_diagnostics.error(source, "\"" + name + "\" is already made from " + entry->second.string());
    return isNew;
}

bool Package::claimSprite(const std::string& id, const std::string& list, const fs::path& source) {
    // The list is checked first, so a sprite for an unknown list does not occupy its id.
    if (!isResourceList(list)) {
        m_diagnostics.error(source, "the game loads no resource list \"" + list + "\"");
        return false;
    }
    return claim(m_spriteSources, id, source);
}

}  // namespace packer
