/*
 * Gathers the package's pictures by sheet name, lays each sheet out on numbered pages, and then
 * paints and writes the pages in parallel. `paginate` settles the positions and page sizes first,
 * so `paint` needs only its own page and the shared diagnostics. The exhibits point at the
 * package's drawings, which must stay in place until the writing is done.
 */
#include "packer/contact_sheets.h"

#include <cairo.h>

#include <algorithm>

#include "packer/files.h"
#include "packer/package.h"
#include "packer/parallel.h"
#include "packer/picture.h"

namespace packer {
namespace {

constexpr Size kPageSize{1600, 1400};
constexpr int kGap = 8;
constexpr int kCaptionHeight = 14;
constexpr int kCaptionFontSize = 10;
constexpr int kCaptionLetterWidth = 6;

struct Exhibit {
    std::string caption;
    const Drawing* drawing = nullptr;
    Point at{};
};

struct Page {
    std::string fileName;
    Size size{};
    std::vector<Exhibit> exhibits{};
};

// Sets the exhibits like words on lines, and the lines on pages.
void paginate(const std::string& sheet, const std::vector<Exhibit>& exhibits, std::vector<Page>& pages) {
    int pageNumber = 0;
    Point pen;
    for (Exhibit exhibit : exhibits) {
        const Size size = exhibit.drawing->size;
        // The caption's width is an estimate. A picture 32 wide with a caption of 10 letters takes
        // 60 + 8 = 68 pixels.
        const int width = std::max(size.width, static_cast<int>(exhibit.caption.size()) * kCaptionLetterWidth) + kGap;
        const int height = size.height + kCaptionHeight + kGap;
        // The page's height so far reaches below everything placed on it, so the new line clears
        // the tallest exhibit above.
        if (pageNumber > 0 && pen.x + width > kPageSize.width) pen = {kGap, pages.back().size.height};
        // A page is changed only at the start of a line. A tall exhibit in mid-line stays there
        // and can make the page higher than kPageSize, and one too tall for any page still gets a
        // place on a new one.
        if (pageNumber == 0 || (pen.x == kGap && pen.y + height > kPageSize.height)) {
            pages.push_back({sheet + "_" + std::to_string(++pageNumber) + ".png"});
            pen = {kGap, kGap};
        }

        Page& page = pages.back();
        exhibit.at = pen;
        page.exhibits.push_back(exhibit);
        page.size = {std::max(page.size.width, pen.x + width), std::max(page.size.height, pen.y + height)};
        pen.x += width;
    }
}

Picture paint(const Page& page, Diagnostics& diagnostics) {
    Picture sheet(page.size);
    const Picture::Canvas canvas = sheet.canvas();
    // A middle tone, against which both dark outlines and pale glows show.
    cairo_set_source_rgb(canvas.get(), 0.42, 0.47, 0.53);
    cairo_paint(canvas.get());
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_set_font_size(canvas.get(), kCaptionFontSize);

    for (const Exhibit& exhibit : page.exhibits) {
        if (const auto picture = Picture::render(*exhibit.drawing, diagnostics)) sheet.overlay(*picture, exhibit.at);
        // Cairo starts text at its baseline, so the font size is added to bring the caption below
        // the picture. It is drawn even when the picture could not be rendered.
        cairo_move_to(canvas.get(), exhibit.at.x, exhibit.at.y + exhibit.drawing->size.height + kCaptionFontSize);
        cairo_show_text(canvas.get(), exhibit.caption.c_str());
    }
    return sheet;
}

}  // namespace

void writeContactSheets(const Package& package, const std::filesystem::path& folder, Diagnostics& diagnostics) {
    std::map<std::string, std::vector<Exhibit>> sheets;
    for (const Sprite& sprite : package.sprites()) {
        sheets[sprite.contactSheet.empty() ? sprite.list : sprite.contactSheet].push_back({sprite.id, &sprite.drawing});
    }
    for (const PictureFile& file : package.pictureFiles()) {
        sheets["files"].push_back({file.path, &file.drawing});
    }

    std::vector<Page> pages;
    for (const auto& [name, exhibits] : sheets) {
        paginate(name, exhibits, pages);
    }
    parallelFor(pages.size(), [&](std::size_t i) {
        writeFile(folder / pages[i].fileName, paint(pages[i], diagnostics).toPng(), diagnostics);
    });
}

}  // namespace packer
