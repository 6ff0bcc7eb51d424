/*
 * Fills the package by running the stages in a fixed order over one shared Workshop, and holds the
 * stages for still drawings, shaders and the font. A drawing goes from its file through the SVG
 * library, which hands back a finished Drawing, and is then added as sprites, as picture files or
 * as both. The check of references needs the complete package, so it follows the last stage.
 */
#include "packer/stages.h"

#include <tinyxml.h>

#include <iterator>
#include <sstream>

#include "packer/files.h"
#include "packer/package.h"
#include "packer/resource_lists.h"
#include "packer/svg_library.h"

namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr std::string_view kPlainListSuffix = "_res";
constexpr const char* kFontPath = "font/NanumGothicBold.otf";

// Splits at any run of whitespace, so "a  b" gives "a" and "b". A missing attribute reads as empty
// text and gives no words.
std::vector<std::string> wordsOf(const TiXmlElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    std::istringstream words(text ? text : "");
    return {std::istream_iterator<std::string>(words), {}};
}

// The root's data-sprite and data-file name what the drawing becomes. With neither it is the sprite "GROUP/NAME".
void addDrawing(const Workshop& workshop, const std::string& group, const fs::path& file) {
    const std::optional<Drawing> drawing = workshop.svgs.load(file);
    if (!drawing) return;

    // A successful load means that the file parsed and has a root, so this pointer is not null.
    const TiXmlElement& root = *workshop.svgs.root(file);
    const std::vector<std::string> paths = wordsOf(root, "data-file");
    std::vector<std::string> ids = wordsOf(root, "data-sprite");
    // The default applies only when both attributes yield no words: coin.svg in group icons
    // becomes "icons/coin", while a drawing with just data-file makes no sprite.
    if (ids.empty() && paths.empty()) ids.push_back(group + "/" + file.stem().string());

    const char* atlas = root.Attribute("data-atlas");
    for (const std::string& id : ids) {
        workshop.package.add(Sprite{id, group + std::string(kPlainListSuffix), atlas ? atlas : group, *drawing});
    }
    for (const std::string& path : paths) {
        workshop.package.add(PictureFile{path, *drawing});
    }
}

}  // namespace

void addDrawings(const Workshop& workshop) {
    for (const std::string_view list : resourceLists()) {
        // Cutting the suffix gives the folder: "icons_res" leads to art/icons. Lists with another
        // ending have no folder of drawings here.
        if (!list.ends_with(kPlainListSuffix)) continue;
        const std::string group(list.substr(0, list.size() - kPlainListSuffix.size()));
        for (const fs::path& file : findFiles(workshop.content / "art" / group, ".svg")) {
            addDrawing(workshop, group, file);
        }
    }
}

void addShaders(const Workshop& workshop) {
    for (const fs::path& file : findFiles(workshop.content / "shaders", ".fsh")) {
        workshop.package.copyFile(file, "shaders/" + file.filename().string());
    }
}

void addFont(const Workshop& workshop) {
    workshop.package.copyFile(workshop.font, kFontPath);
}

void addAllContent(const Workshop& workshop) {
    addDrawings(workshop);
    addFigures(workshop);
    addMaps(workshop);
    addSounds(workshop);
    addShaders(workshop);
    addFont(workshop);
    addSheets(workshop);
    workshop.package.checkReferences();
}

}  // namespace packer
