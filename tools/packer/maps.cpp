// The stage that ships the tile maps, with the pictures that their tile sets name.
#include <tinyxml.h>

#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/package.h"
#include "packer/stages.h"
#include "packer/svg_library.h"

namespace fs = std::filesystem;

namespace packer {
namespace {

// Both folders are paths inside the package, not under the content folder.
const fs::path kMapFolder = "tile";
const fs::path kOrnamentFolder = "object";

// An ornament's tile shows "object/N.png", which is the figure object_N at rest.
void addOrnamentPicture(const Workshop& workshop, const fs::path& picture) {
    // The stem drops the folder and the extension: "object/12.png" leads to
    // art/figures/object/object_12.svg.
    const fs::path figure = workshop.content / "art/figures/object" / ("object_" + picture.stem().string() + ".svg");
    if (const std::optional<Drawing> drawing = workshop.svgs.load(figure)) {
        workshop.package.add(PictureFile{picture.string(), *drawing});
    }
}

// Makes sure that the package holds the picture a tile set points to, adding it when it is an
// ornament that can be drawn from a figure.
void addTileSetPicture(const Workshop& workshop, const fs::path& file, const TiXmlElement& tileSet) {
    const TiXmlElement* image = tileSet.FirstChildElement("image");
    const char* source = image ? image->Attribute("source") : nullptr;
    // A tile set kept in a file of its own has no image element here, so it ends in this error
    // too.
    if (!source) return workshop.diagnostics.error(file, "a tile set must be embedded in the map, with one image");

    // The source is relative to the map, which ships in the tile folder: "../object/12.png"
    // becomes "tile/../object/12.png" and then "object/12.png", the form the package's paths have.
    const fs::path picture = (kMapFolder / source).lexically_normal();
    // Several maps may name the same picture. Without this check the second would claim a path
    // that is already taken, which is an error.
    if (workshop.package.hasFile(picture.string())) return;
    if (picture.parent_path() == kOrnamentFolder) return addOrnamentPicture(workshop, picture);
    workshop.diagnostics.error(file, "no drawing makes \"" + picture.string() + "\"");
}

// A layer without data or without an encoding is refused like one with another encoding.
void checkLayer(const Workshop& workshop, const fs::path& file, const TiXmlElement& layer) {
    const TiXmlElement* data = layer.FirstChildElement("data");
    const char* encoding = data ? data->Attribute("encoding") : nullptr;
    if (!encoding || std::string_view(encoding) != "csv") {
        workshop.diagnostics.error(file, "the game reads only layers that are saved as CSV");
    }
}

void addMap(const Workshop& workshop, const fs::path& file) {
    std::optional<std::string> text = readFile(file, workshop.diagnostics);
    if (!text) return;

    TiXmlDocument document;
    document.Parse(text->c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* map = document.FirstChildElement("map");
    // A parse error and a root with another name are both caught before the tree is walked.
    if (document.Error() || !map) return workshop.diagnostics.error(file, "this is not a tile map");

    for (const TiXmlElement* child = map->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->ValueStr() == "tileset") addTileSetPicture(workshop, file, *child);
        if (child->ValueStr() == "layer") checkLayer(workshop, file, *child);
    }
    // The map ships byte for byte as read. The text can be moved away because the document was
    // parsed into nodes of its own.
    workshop.package.addFile(file, (kMapFolder / file.filename()).string(), std::move(*text));
}

}  // namespace

void addMaps(const Workshop& workshop) {
    // The files come sorted, so maps are added and errors reported in a fixed order.
    for (const fs::path& file : findFiles(workshop.content / "maps", ".tmx")) {
        addMap(workshop, file);
    }
}

}  // namespace packer
