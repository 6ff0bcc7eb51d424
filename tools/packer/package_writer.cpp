/*
 * Plans every output file before making any. Sprites are grouped into cells, cells are laid out on
 * atlas pages, and each file gets a recipe whose fingerprint is compared with the ledger of the
 * last run. Only files whose recipe has changed, or which have vanished from disk, are made, and
 * only their cells need rendering. The order of steps matters: layout needs the trimmed sizes, the
 * resource lists need the placements that the pages record, and removal needs the complete set of
 * wanted files.
 */
#include "packer/package_writer.h"

#include <algorithm>

#include "packer/atlas_layout.h"
#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/package.h"
#include "packer/parallel.h"
#include "packer/picture.h"
#include "packer/resource_lists.h"

namespace fs = std::filesystem;

namespace packer {
namespace {

// One picture of an atlas. Sprites that look alike share a cell.
struct Cell {
    // Points into the package, which must therefore outlive the cell.
    const Drawing* drawing = nullptr;
    Fingerprint fingerprint = 0;
    Trim trim = Trim::None;
    std::vector<const Sprite*> sprites{};
    // Filled only when the cell has to be measured or its page has to be made.
    std::optional<Picture> picture{};
    Rect part{};  // Of the picture, to be kept.
    Point at{};   // On the page.
};

using Atlas = std::map<std::pair<Fingerprint, Trim>, Cell>;

// The ink with a clear pixel around it, which keeps its edge smooth when the sprite is scaled or turned. It reaches
// back to the anchor, since a resource list cannot put one above or left of the picture.
Rect trimmedPart(const Drawing& drawing, const Rect& ink) {
    // With the anchor at x = 10, ink from x = 20 gives 10 and ink from x = 5 gives 4. The anchor
    // must not be negative, since std::clamp needs ordered bounds. An ink rectangle of all zeros
    // still gives a part of one pixel, not an empty one.
    const int left = std::clamp(ink.x - 1, 0, drawing.anchor.x);
    const int top = std::clamp(ink.y - 1, 0, drawing.anchor.y);
    return {left, top, std::min(ink.right() + 1, drawing.size.width) - left,
            std::min(ink.bottom() + 1, drawing.size.height) - top};
}

// The smallest rectangle around the part that has the picture's own centre.
Rect centred(const Rect& part, Size picture) {
    // The smaller of the two margins is kept on both sides. In a picture 100 wide, a part from 20
    // to 70 has margins of 20 and 30, so the result runs from 20 to 80.
    const int left = std::min(part.x, picture.width - part.right());
    const int top = std::min(part.y, picture.height - part.bottom());
    return {left, top, picture.width - 2 * left, picture.height - 2 * top};
}

// A cell's line in its page's recipe. A new drawing, a different cut or a move on the page each
// change the text, and so cause the page to be made again.
std::string describe(const Cell& cell) {
    std::string text = std::to_string(cell.fingerprint);
    for (const int number : {cell.part.x, cell.part.y, cell.part.width, cell.part.height, cell.at.x, cell.at.y}) {
        text += ' ' + std::to_string(number);
    }
    return text + '\n';
}

class Writer {
public:
    // The ledger is loaded through m_folder because the parameter has been moved from by then.
    // m_folder must stay declared before m_last, as members are initialised in that order.
    Writer(const Package& package, fs::path folder, Fingerprint packerVersion, Diagnostics& diagnostics)
        : m_package(package), m_folder(std::move(folder)), m_diagnostics(diagnostics), m_last(Ledger::load(m_folder)) {
        m_next.packer = packerVersion;
    }

    WriteReport write() {
        gatherCells();
        trimCells();
        // Nothing has been written yet, so a failure leaves the files and the ledger of the last
        // run as they were.
        if (m_diagnostics.failed()) return m_report;

        for (auto& [name, atlas] : m_atlases) {
            planPages(name, atlas);
        }
        planResourceLists();
        for (const Product& product : m_package.products()) {
            plan(product);
        }

        // Page makers dereference the picture of each of their cells, so rendering comes first and
        // a failure in it ends the run before any file is replaced.
        render(m_cellsToRender);
        if (m_diagnostics.failed()) return m_report;
        makeStaleFiles();
        removeUnwantedFiles();
        m_next.save(m_folder, m_diagnostics);
        return m_report;
    }

private:
    bool isSamePacker() const { return m_last.packer == m_next.packer; }

    void gatherCells() {
        for (const Sprite& sprite : m_package.sprites()) {
            const Drawing& drawing = sprite.drawing;
            // The anchor counts as well as the image, because trimming depends on it: the same SVG
            // with anchors 10,20 and 12,20 makes two cells.
            const Fingerprint fingerprint =
                fingerprintOf(drawing.svg + std::to_string(drawing.anchor.x) + ',' + std::to_string(drawing.anchor.y));
            const Rect whole{0, 0, drawing.size.width, drawing.size.height};
            Cell cell{.drawing = &drawing, .fingerprint = fingerprint, .trim = sprite.trim, .part = whole};
            Atlas& atlas = m_atlases[sprite.atlas];
            // An existing cell is left as it is and merely gains the sprite. The map sorts cells
            // by fingerprint, so the layout gets its sizes in the same order however the sprites
            // were added.
            atlas.try_emplace({fingerprint, sprite.trim}, std::move(cell)).first->second.sprites.push_back(&sprite);
        }
    }

    void trimCells() {
        std::vector<Cell*> trimmed;
        std::vector<Cell*> unmeasured;
        for (auto& [name, atlas] : m_atlases) {
            for (auto& [key, cell] : atlas) {
                if (cell.trim == Trim::None) continue;
                trimmed.push_back(&cell);
                // Bounds measured by another packer version are not reused, since its rendering
                // may differ.
                if (!isSamePacker() || !m_last.inkBounds.contains(cell.fingerprint)) unmeasured.push_back(&cell);
            }
        }
        render(unmeasured);
        if (m_diagnostics.failed()) return;

        // Each worker writes only its own element here. The ledger's map is filled afterwards on
        // one thread, because inserting into a std::map from several at once is a data race.
        std::vector<Rect> inks(trimmed.size());
        parallelFor(trimmed.size(), [&](std::size_t i) {
            Cell& cell = *trimmed[i];
            inks[i] = cell.picture ? cell.picture->inkBounds() : m_last.inkBounds.at(cell.fingerprint);
            cell.part = trimmedPart(*cell.drawing, inks[i]);
            if (cell.trim == Trim::Even) cell.part = centred(cell.part, cell.drawing->size);
        });
        for (std::size_t i = 0; i < trimmed.size(); ++i) {
            // Bounds taken over from the last ledger are stored again too; otherwise the next run
            // would have to render those cells just to measure them.
            m_next.inkBounds[trimmed[i]->fingerprint] = inks[i];
        }
    }

    void render(const std::vector<Cell*>& cells) {
        parallelFor(cells.size(), [&](std::size_t i) {
            // Cells that were rendered for measuring are not rendered again. No cell may appear
            // twice in the list, or two workers could write the same picture.
            if (!cells[i]->picture) cells[i]->picture = Picture::render(*cells[i]->drawing, m_diagnostics);
        });
    }

    void planPages(const std::string& name, Atlas& atlas) {
        std::vector<Size> sizes;
        for (const auto& [key, cell] : atlas) {
            sizes.push_back(cell.part.size());
        }
        const AtlasLayout layout = layOutAtlas(sizes);

        std::vector<std::vector<Cell*>> pages(layout.pages.size());
        // Slots are matched to cells by position, so this loop must walk the atlas in the same
        // order as the one that collected the sizes.
        auto slot = layout.slots.begin();
        for (auto& [key, cell] : atlas) {
            cell.at = slot->at;
            pages[slot->page].push_back(&cell);
            ++slot;
        }
        for (std::size_t page = 0; page < pages.size(); ++page) {
            planPage("atlas/" + name + "_" + std::to_string(page) + ".png", layout.pages[page], pages[page]);
        }
    }

    void planPage(const std::string& path, Size size, const std::vector<Cell*>& cells) {
        std::string recipe;
        for (const Cell* cell : cells) {
            recipe += describe(*cell);
            const Rect& part = cell->part;
            const Point anchor = cell->drawing->anchor;
            for (const Sprite* sprite : cell->sprites) {
                // Recorded even if the page turns out to be unchanged, as the resource lists need
                // it. The anchor becomes relative to the part: (30, 40) with a part at (20, 10)
                // gives (10, 30).
                m_placements[sprite->id] = {
                    path, {cell->at.x, cell->at.y, part.width, part.height}, {anchor.x - part.x, anchor.y - part.y}};
            }
        }

        const auto compose = [size, cells](Diagnostics&) {
            Picture page(size);
            for (const Cell* cell : cells) {
                page.copy(*cell->picture, cell->part, cell->at, kAtlasBleed);
            }
            return std::optional(page.toPng());
        };
        // Cells of an unchanged page are not queued, which spares their rendering.
        if (plan({path, path, recipe, compose}))
            m_cellsToRender.insert(m_cellsToRender.end(), cells.begin(), cells.end());
    }

    void planResourceLists() {
        for (const std::string_view list : resourceLists()) {
            const std::string path = std::string(list) + ".xml";
            // The XML serves as its own recipe, so a list is rewritten as soon as one of its
            // sprites moves on a page.
            const std::string xml = resourceListXml(list, m_package, m_placements);
            plan({path, path, xml, [xml](Diagnostics&) { return std::optional(xml); }});
        }
    }

    // Returns whether the file has to be made.
    bool plan(const Product& product) {
        const Fingerprint recipe = fingerprintOf(product.recipe);
        // Entered for unchanged files too, since removeUnwantedFiles() deletes whatever this map
        // lacks.
        m_next.files[product.path] = recipe;

        std::error_code error;
        const auto last = m_last.files.find(product.path);
        if (isSamePacker() && last != m_last.files.end() && last->second == recipe &&
            fs::exists(m_folder / product.path, error)) {
            ++m_report.unchanged;
            return false;
        }
        m_stale.push_back(product);
        return true;
    }

    void makeStaleFiles() {
        // Should this run be cut short, the ledger must not vouch for the files that it was replacing.
        for (const Product& product : m_stale) {
            m_last.files[product.path] = 0;
        }
        if (!m_stale.empty()) m_last.save(m_folder, m_diagnostics);

        parallelFor(m_stale.size(), [this](std::size_t i) {
            const Product& product = m_stale[i];
            const std::optional<std::string> bytes = product.make(m_diagnostics);
            if (!bytes) m_diagnostics.error(product.source, "\"" + product.path + "\" could not be made");
            // Workers may do this side by side because at() only changes an existing entry and
            // each has its own path. The 0 keeps the next run from taking the failed file for up
            // to date.
            if (!bytes || !writeFile(m_folder / product.path, *bytes, m_diagnostics)) m_next.files.at(product.path) = 0;
        });
        m_report.written = static_cast<int>(m_stale.size());
    }

    void removeUnwantedFiles() {
        for (const auto& [path, recipe] : m_last.files) {
            std::error_code error;
            // The entries that makeStaleFiles() added to m_last are in m_next as well, so files
            // just made are not deleted.
            if (!m_next.files.contains(path) && fs::remove(m_folder / path, error)) ++m_report.removed;
        }
    }

    const Package& m_package;
    fs::path m_folder;
    Diagnostics& m_diagnostics;
    Ledger m_last;
    Ledger m_next;
    // Cells are pointed to from the page makers and m_cellsToRender; a std::map keeps its elements
    // in place, so those pointers stay valid.
    std::map<std::string, Atlas> m_atlases;
    Placements m_placements;
    std::vector<Cell*> m_cellsToRender;
    std::vector<Product> m_stale;
    WriteReport m_report;
};

}  // namespace

WriteReport writePackage(const Package& package, const fs::path& outputFolder, Fingerprint packerVersion,
                         Diagnostics& diagnostics) {
    return Writer(package, outputFolder, packerVersion, diagnostics).write();
}

}  // namespace packer
