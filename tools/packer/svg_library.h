// Reads SVG sources and makes them self-contained, so that what drawings share is written once.
//
// A drawing borrows with the ordinary means of SVG, which drawing programs understand too:
//     <style>@import url(../common/palette.css);</style>
//     <use href="../common/symbols.svg#coin"/>      fill="url(../common/symbols.svg#shine)"
//     <image href="../figures/zombie/zombie_1.svg" width="260" height="216"/>
// Each borrowed element is copied in under a new id, with whatever it refers to in turn and with the style sheets of
// its file. Nothing else is, so editing one symbol repacks only the pictures that show it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "packer/drawing.h"

class TiXmlElement;

namespace packer {

class Diagnostics;

// Not for use from several threads at once.
class SvgLibrary {
public:
    explicit SvgLibrary(Diagnostics& diagnostics);
    ~SvgLibrary();

    // The file as a drawing. Its root gives the size (width, height) and the anchor (data-anchor="x,y" in pixels, or
    // "center"; the top-left corner when left out).
    std::optional<Drawing> load(const std::filesystem::path& file);
    // The same for generated text, read as if it stood in `file`.
    std::optional<Drawing> compose(const std::string& svg, const std::filesystem::path& file);

    // The file's root element as written, or null after an error. Parsed once; lives as long as the library.
    const TiXmlElement* root(const std::filesystem::path& file);
    // The file's element with this id, or null. A missing id is not reported.
    const TiXmlElement* find(const std::filesystem::path& file, const std::string& id);

private:
    struct Source;
    class Linker;

    const Source* open(const std::filesystem::path& file);
    std::unique_ptr<Source> parse(const std::string& svg, const std::filesystem::path& file);
    std::string expandImports(std::string css, const std::filesystem::path& file);
    std::optional<Drawing> toDrawing(const Source& source);

    Diagnostics& m_diagnostics;
    std::map<std::string, std::unique_ptr<Source>> m_sources;
};

}  // namespace packer
