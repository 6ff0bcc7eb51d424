/*
 * Builds icons as SVG text around a rig's own markup, then has them composed into drawings and
 * added to the package as sprites. The rig's settings choose the backdrop and the circle to show,
 * while a style fixes the size, the frame and the crop. All styles share one square coordinate
 * system, so the same layout serves each output size.
 */
#include "packer/figures/portraits.h"

#include <sstream>

#include "packer/diagnostics.h"
#include "packer/figures/rig.h"
#include "packer/package.h"
#include "packer/stages.h"
#include "packer/svg_library.h"

namespace packer {
namespace {

// The side of the square in which the backdrops and frames are drawn.
constexpr int kFrameSize = 183;

// The inset and the corner radius are in units of the square's viewBox, whereas the size is that
// of the finished picture.
struct PortraitStyle {
    const char* suffix;
    const char* frame;
    int size;
    int inset;  // Of the opening in the frame.
    int cornerRadius;
    double zoom;
    const char* anchor;
};

constexpr PortraitStyle kIcon{"", "frame", kFrameSize, 6, 20, 1.0, "0,0"};
// Only the outer size is halved, by whole-number division to 91; the viewBox scales the inset and
// the corners along with it.
constexpr PortraitStyle kSmallIcon{"", "frame", kFrameSize / 2, 6, 20, 1.0, "0,0"};
// The opening is 183 - 20 = 163 wide, and SVG limits a corner radius to half the side, so a radius
// of 91 makes it a circle.
constexpr PortraitStyle kBadge{"_badge", "ring", 38, 10, kFrameSize / 2, 1.25, "center"};

struct Face {
    double x;
    double y;
    double radius;
};

std::string portraitSvg(const Rig& rig, const Face& face, const PortraitStyle& style, const std::string& shared) {
    const double middle = kFrameSize / 2.0;
    const int opening = kFrameSize - 2 * style.inset;
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << style.size << "' height='" << style.size
        << "' data-anchor='" << style.anchor << "' viewBox='0 0 " << kFrameSize << ' ' << kFrameSize
        << "' stroke-linejoin='round' stroke-linecap='round'>";
    svg << "<clipPath id='opening'><rect x='" << style.inset << "' y='" << style.inset << "' width='" << opening
        << "' height='" << opening << "' rx='" << style.cornerRadius << "'/></clipPath>";
    svg << "<g clip-path='url(#opening)'><use href='" << shared << '#' << rig.setting("data-backdrop") << "'/>";
    // Transforms apply from right to left: the face's centre goes to the origin, is scaled, then
    // lands in the middle. At zoom 1 a radius of 30 is scaled by 91.5 / 30 = 3.05, so the face's
    // circle just touches the sides of the square.
    svg << "<g transform='translate(" << middle << ' ' << middle << ") scale(" << style.zoom * middle / face.radius
        << ") translate(" << -face.x << ' ' << -face.y << ")'>" << rig.markup() << "</g></g>";
    // The frame comes after the clipped group, so it lies on top and is not cut by the opening.
    svg << "<use href='" << shared << '#' << style.frame << "'/></svg>";
    return svg.str();
}

}  // namespace

void addPortraits(const Workshop& workshop, const Rig& rig, const std::string& id, Icons icons) {
    if (icons == Icons::None) return;
    const std::filesystem::path& file = rig.atRest().source;
    const std::vector<double> face = rig.numbers("data-face");
    // A missing attribute yields an empty list and is reported here too. The radius must be
    // positive because the scale divides by it.
    if (face.size() != 3 || face[2] <= 0) return workshop.diagnostics.error(file, "data-face must be \"x y radius\"");

    // The path is relative to the folder of the figure, the same file that compose receives with
    // the SVG.
    const std::string shared = (workshop.content / "art/common/portraits.svg").lexically_relative(file.parent_path());
    const auto add = [&](const PortraitStyle& style) {
        const std::string svg = portraitSvg(rig, {face[0], face[1], face[2]}, style, shared);
        if (const std::optional<Drawing> drawing = workshop.svgs.compose(svg, file)) {
            workshop.package.add(Sprite{.id = "play_icon/" + id + style.suffix,
                                        .list = "play_icon_res",
                                        .atlas = "play_icon",
                                        .drawing = *drawing,
                                        .contactSheet = "portraits"});
        }
    };
    add(icons == Icons::Small ? kSmallIcon : kIcon);
    if (icons == Icons::WithBadge) add(kBadge);
}

}  // namespace packer
