/*
 * Parses SVG files into cached sources and turns a requested drawing into one self-contained SVG
 * text. Files are parsed on first use and kept, while generated text is parsed for a single call.
 * Size and anchor are checked first; then a fresh Linker copies the root, points its references at
 * borrowed copies and appends those in one defs element. Linking works on copies and tells
 * elements apart by their address, so a source must stay unchanged once it is parsed.
 */
#include "packer/svg_library.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "packer/diagnostics.h"
#include "packer/files.h"

namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr int kLargestSide = 4080;
constexpr std::string_view kImportOpening = "@import url(";
constexpr std::string_view kImageTag = "image";
constexpr std::string_view kUrlOpening = "url(";

// Visits an element before its children, so a visit may empty or extend the element it is given,
// and children added there are visited too. It must not remove the element itself, because the
// walk still needs it to find the next sibling.
template <typename Element, typename Visit>
void forEachElement(Element& element, const Visit& visit) {
    visit(element);
    for (Element* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        forEachElement(*child, visit);
    }
}

std::optional<int> readSide(const TiXmlElement& root, const char* name) {
    const char* text = root.Attribute(name);
    int side = 0;
    char extra = 0;
    // Exactly one conversion means that nothing follows the number: "260" passes, while "260px"
    // and "12.5" also fill extra and are refused. At most five characters are read, so a long
    // number cannot overflow; "100000" stops after 10000 and fails on the digit left over.
    if (!text || std::sscanf(text, "%5d%c", &side, &extra) != 1 || side < 1 || side > kLargestSide) return std::nullopt;
    return side;
}

// Null means a malformed anchor; a missing attribute is valid and gives the default point.
// Centring halves in whole numbers, so 260 by 217 gives 130,108. There is no upper bound, so an
// anchor may lie outside the drawing.
std::optional<Point> readAnchor(const TiXmlElement& root, Size size) {
    const char* text = root.Attribute("data-anchor");
    if (!text) return Point{};
    if (std::string_view(text) == "center") return Point{size.width / 2, size.height / 2};

    // A resource list gives negative anchors another meaning.
    Point anchor;
    char extra = 0;
    if (std::sscanf(text, "%5d,%5d%c", &anchor.x, &anchor.y, &extra) != 2 || anchor.x < 0 || anchor.y < 0) {
        return std::nullopt;
    }
    return anchor;
}

}  // namespace

// The map points into the document's own nodes, so the two must stay together and a source must
// not be copied. The style sheets hold the rules with their imports filled in.
struct SvgLibrary::Source {
    fs::path file;
    TiXmlDocument document;
    std::map<std::string, const TiXmlElement*> elements;
    std::vector<std::string> styleSheets;
};

// Builds the self-contained form of one source.
class SvgLibrary::Linker {
public:
    Linker(SvgLibrary& library, const Source& main) : m_library(library), m_main(main) {}

    // Call this once per Linker, since borrowed elements and ids pile up in its fields. A bad
    // reference does not stop the walk, so one run reports the others too before null is returned.
    std::optional<std::string> link() {
        TiXmlElement root(*m_main.document.RootElement());
        redirectReferences(root, m_main);
        if (m_failed) return std::nullopt;

        // The drawing's own rules come last, so that they win over those of the files it borrows from.
        std::string css;
        for (const std::string& sheet : m_borrowedSheets) {
            // A sheet that both sides share is written only once, in the later place among the
            // drawing's own.
            if (std::ranges::find(m_main.styleSheets, sheet) == m_main.styleSheets.end()) css += sheet;
        }
        for (const std::string& sheet : m_main.styleSheets) {
            css += sheet;
        }
        TiXmlElement style("style");
        style.InsertEndChild(TiXmlText(css));
        // TinyXML inserts a clone, so the style must have its text by now, and the defs element
        // its style before it joins the root.
        m_borrowed.InsertEndChild(style);
        root.InsertEndChild(m_borrowed);

        TiXmlPrinter printer;
        printer.SetStreamPrinting();
        root.Accept(&printer);
        return printer.Str();
    }

private:
    void redirectReferences(TiXmlElement& top, const Source& owner) {
        forEachElement(top, [&](TiXmlElement& element) {
            // An image names a whole file without "#", which redirect would report as an error.
            // This return skips only the image's own attributes; its children are still visited.
            if (element.ValueStr() == kImageTag) return;
            for (TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
                const std::string& value = attribute->ValueStr();
                // Matching the ending covers both href and xlink:href.
                if (attribute->NameTStr().ends_with("href")) {
                    attribute->SetValue(redirect(value, owner));
                } else if (value.find(kUrlOpening) != std::string::npos) {
                    attribute->SetValue(redirectUrls(value, owner));
                }
            }
        });
        // Only now, or the references that this leaves behind would be redirected a second time.
        forEachElement(top, [&](TiXmlElement& element) {
            if (element.ValueStr() == kImageTag) embedImage(element, owner);
        });
    }

    // Turns an <image> of another drawing into a viewport that shows a copy of it.
    void embedImage(TiXmlElement& image, const Source& owner) {
        const std::string name = image.Attribute("href") ? image.Attribute("href") : "";
        const Source* source = m_library.open(owner.file.parent_path() / name);
        const TiXmlElement* root = source ? source->document.RootElement() : nullptr;
        if (!root || !root->Attribute("width") || !root->Attribute("height")) {
            fail(owner, name);
            return;
        }
        TiXmlElement use("use");
        use.SetAttribute("href", "#" + borrow(*source, *root));
        image.SetValue("svg");
        image.RemoveAttribute("href");
        // The viewBox takes the size of the borrowed drawing, while the image keeps its own width
        // and height. A drawing of 260 by 216 placed at 130 by 108 is thus shown at half size.
        image.SetAttribute("viewBox", std::string("0 0 ") + root->Attribute("width") + " " + root->Attribute("height"));
        image.InsertEndChild(use);
    }

    std::string redirectUrls(std::string value, const Source& owner) {
        // The search resumes at the start of the text just written. That is "#" and an id, or
        // nothing after a failure, so the loop moves on to the next url. "url(symbols.svg#shine)"
        // becomes, for instance, "url(#borrowed-0)".
        for (std::size_t at = value.find(kUrlOpening); at != std::string::npos; at = value.find(kUrlOpening, at)) {
            at += kUrlOpening.size();
            const std::size_t length = value.find(')', at) - at;
            value.replace(at, length, redirect(value.substr(at, length), owner));
        }
        return value;
    }

    // Turns "file#id" or "#id", as written in `owner`, into a reference within the linked drawing.
    std::string redirect(const std::string& reference, const Source& owner) {
        const std::size_t hash = reference.find('#');
        if (hash == std::string::npos) return fail(owner, reference);

        const Source* source =
            hash == 0 ? &owner : m_library.open(owner.file.parent_path() / reference.substr(0, hash));
        const std::string id = reference.substr(hash + 1);
        if (!source || !source->elements.contains(id)) return fail(owner, reference);
        // The main drawing's parts keep their ids because its root is copied whole. Inside an
        // element borrowed from another file, "#shine" means that file's shine, so it is borrowed
        // as well, even if the main drawing has the same id.
        return "#" + (source == &m_main ? id : borrow(*source, *source->elements.at(id)));
    }

    std::string borrow(const Source& source, const TiXmlElement& original) {
        // The id is entered before the element's own references are followed, so elements that
        // refer to each other in a circle find it and the recursion ends. The number is the map's
        // size before the insertion: the first is borrowed-0. Later insertions leave this map
        // entry in place.
        const auto [entry, isNew] = m_newIds.try_emplace(&original, "borrowed-" + std::to_string(m_newIds.size()));
        if (!isNew) return entry->second;

        TiXmlElement copy(original);
        // Ids inside the copy would clash if a part were also borrowed by itself. References to
        // such parts lead to separate copies instead.
        forEachElement(copy, [](TiXmlElement& element) { element.RemoveAttribute("id"); });
        copy.SetAttribute("id", entry->second);
        redirectReferences(copy, source);
        // The copy goes in only after its references are redirected, because a clone is stored and
        // later changes to the copy would be lost.
        m_borrowed.InsertEndChild(copy);

        // What this element refers to has already added its sheets, so those come earlier and the
        // borrower's rules win, unless its sheet was already listed.
        for (const std::string& sheet : source.styleSheets) {
            if (std::ranges::find(m_borrowedSheets, sheet) == m_borrowedSheets.end()) m_borrowedSheets.push_back(sheet);
        }
        return entry->second;
    }

    // Returns empty text so that callers can pass it on as a reference. The flag keeps that text
    // from ever reaching a drawing.
    std::string fail(const Source& owner, const std::string& reference) {
        m_library.m_diagnostics.error(owner.file,
                                      "refers to \"" + reference + "\", which is not a drawing or a part of one");
        m_failed = true;
        return {};
    }

    SvgLibrary& m_library;
    const Source& m_main;
    TiXmlElement m_borrowed{"defs"};
    // Keyed by the address of the original, so an element used many times is copied once.
    std::map<const TiXmlElement*, std::string> m_newIds;
    std::vector<std::string> m_borrowedSheets;
    bool m_failed = false;
};

SvgLibrary::SvgLibrary(Diagnostics& diagnostics) : m_diagnostics(diagnostics) {}

// Defined here because destroying the sources needs the complete Source type, which the header
// only declares.
SvgLibrary::~SvgLibrary() = default;

std::optional<Drawing> SvgLibrary::load(const fs::path& file) {
    const Source* source = open(file);
    return source ? toDrawing(*source) : std::nullopt;
}

// The parsed text stays out of m_sources, so it neither replaces nor reuses a cached file of the
// same path. The source dies on return; the Drawing holds its own text.
std::optional<Drawing> SvgLibrary::compose(const std::string& svg, const fs::path& file) {
    const std::unique_ptr<Source> source = parse(svg, file);
    return source ? toDrawing(*source) : std::nullopt;
}

const TiXmlElement* SvgLibrary::root(const fs::path& file) {
    const Source* source = open(file);
    return source ? source->document.RootElement() : nullptr;
}

const TiXmlElement* SvgLibrary::find(const fs::path& file, const std::string& id) {
    const Source* source = open(file);
    return source && source->elements.contains(id) ? source->elements.at(id) : nullptr;
}

const SvgLibrary::Source* SvgLibrary::open(const fs::path& file) {
    const fs::path normal = file.lexically_normal();
    // The normalised path makes "a/../b.svg" and "b.svg" one source, which the comparison by
    // address in the Linker relies on. A file that fails leaves a null entry and is not tried
    // again.
    const auto [entry, isNew] = m_sources.try_emplace(normal.string());
    if (isNew) {
        if (const auto text = readFile(normal, m_diagnostics)) entry->second = parse(*text, normal);
    }
    return entry->second.get();
}

std::unique_ptr<SvgLibrary::Source> SvgLibrary::parse(const std::string& svg, const fs::path& file) {
    auto source = std::make_unique<Source>();
    source->file = file;
    TiXmlDocument& document = source->document;
    document.Parse(svg.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        m_diagnostics.error(file, "line " + std::to_string(document.ErrorRow()) + ": " + document.ErrorDesc());
        return nullptr;
    }
    if (!document.RootElement() || document.RootElement()->ValueStr() != "svg") {
        m_diagnostics.error(file, "the root element is not <svg>");
        return nullptr;
    }

    forEachElement(*document.RootElement(), [&](TiXmlElement& element) {
        const char* id = element.Attribute("id");
        // The first element with an id keeps it. A repeat is reported, but the source is still
        // returned.
        if (id && !source->elements.emplace(id, &element).second) {
            m_diagnostics.error(file, "the id \"" + std::string(id) + "\" is used twice");
        }
        if (element.ValueStr() == "style" && element.GetText()) {
            source->styleSheets.push_back(expandImports(element.GetText(), file));
            // The rules now live in styleSheets, and link writes them back at the end. Left here,
            // they would appear twice.
            element.Clear();
        }
    });
    return source;
}

std::string SvgLibrary::expandImports(std::string css, const fs::path& file) {
    // Imported rules are stepped over, not searched, so an import inside an imported file stays as
    // written and files importing each other cannot loop.
    for (std::size_t at = css.find(kImportOpening); at != std::string::npos; at = css.find(kImportOpening, at)) {
        const std::size_t nameStart = at + kImportOpening.size();
        const std::size_t nameEnd = css.find(");", nameStart);
        if (nameEnd == std::string::npos) {
            m_diagnostics.error(file, "an import must read \"@import url(FILE);\"");
            break;
        }
        const fs::path imported = (file.parent_path() / css.substr(nameStart, nameEnd - nameStart)).lexically_normal();
        const std::string rules = readFile(imported, m_diagnostics).value_or("");
        // The 2 covers the closing ");". For "@import url(a.css);" at 0, the name runs from 12 to
        // 17 and 19 characters are replaced. An unreadable file leaves nothing in their place.
        css.replace(at, nameEnd + 2 - at, rules);
        at += rules.size();
    }
    return css;
}

std::optional<Drawing> SvgLibrary::toDrawing(const Source& source) {
    const TiXmlElement& root = *source.document.RootElement();
    const std::optional<int> width = readSide(root, "width");
    const std::optional<int> height = readSide(root, "height");
    if (!width || !height) {
        m_diagnostics.error(
            source.file, "width and height must be whole numbers of pixels, from 1 to " + std::to_string(kLargestSide));
        return std::nullopt;
    }

    const Size size{*width, *height};
    const std::optional<Point> anchor = readAnchor(root, size);
    if (!anchor) {
        m_diagnostics.error(source.file, "data-anchor must be \"center\" or \"x,y\" in whole pixels, not negative");
        return std::nullopt;
    }

    // Each drawing gets its own Linker, so borrowed ids start from 0 again and do not depend on
    // what was loaded before.
    std::optional<std::string> svg = Linker(*this, source).link();
    if (!svg) return std::nullopt;
    return Drawing{source.file, std::move(*svg), size, *anchor};
}

}  // namespace packer
