// The stage that turns the rigs of content/art/figures/ into frames, animations, state lists and icons.
#include <sstream>

#include "packer/diagnostics.h"
#include "packer/figures/motion.h"
#include "packer/figures/portraits.h"
#include "packer/figures/rig.h"
#include "packer/files.h"
#include "packer/package.h"
#include "packer/stages.h"
#include "packer/svg_library.h"

namespace fs = std::filesystem;

namespace packer {
namespace {

// A folder of rigs, named for the resource lists that they go into.
struct Group {
    // Names the folder under art/figures and begins the names of the lists: "zombie" leads to
    // zombie_res, zombie_animation and zombie_list.
    std::string name;
    // Used unless the rig names its own in data-atlas.
    std::string atlas;
    Trim trim;
    Icons icons;
};

// All that crowds a battle shares one atlas. A zombie's frames keep their centre, by which its dialog holds them.
const Group kGroups[] = {
    {"zombie", "battle", Trim::Even, Icons::WithBadge}, {"human", "battle", Trim::Tight, Icons::None},
    {"ammo", "battle", Trim::Tight, Icons::None},       {"effect", "battle", Trim::Tight, Icons::None},
    {"resource", "battle", Trim::Tight, Icons::None},   {"hzombie", "heroes", Trim::Tight, Icons::WithBadge},
    {"zbuilding", "bases", Trim::Tight, Icons::None},   {"hbuilding", "bases", Trim::Tight, Icons::Small},
    {"object", "sky", Trim::Tight, Icons::None},
};

// Turns one rig into package entries. `add` picks states, a single animation or a still; each way
// leads to `addFrame`, which makes the sprites, while animations refer to those by id and state
// lists refer to the animations. It keeps references to the workshop, the motions and the group,
// which must outlive it.
class FigureMaker {
public:
    FigureMaker(const Workshop& workshop, const MotionLibrary& motions, const Group& group, const Drawing& drawing)
        : m_workshop(workshop), m_motions(motions), m_group(group), m_rig(drawing), m_id(drawing.source.stem()) {}

    // States win over a motion when a rig has both. The portraits are asked for in every case,
    // even after a complaint about the states.
    void add() {
        if (const std::string states = m_rig.setting("data-states"); !states.empty()) {
            addStates(states);
        } else if (const std::string motion = m_rig.setting("data-motion"); !motion.empty()) {
            addAnimation(m_id, motion, std::nullopt, m_group.trim);
        } else {
            addFrame(m_id, m_rig.atRest(), m_group.trim);
        }
        addPortraits(m_workshop, m_rig, m_id, m_group.icons);
    }

private:
    const fs::path& file() const { return m_rig.atRest().source; }
    void complain(const std::string& reason) const { m_workshop.diagnostics.error(file(), reason); }

    // "wait:slouch run:shamble+flutter"
    void addStates(const std::string& states) {
        const std::vector<double> corners = m_rig.numbers("data-body");
        if (corners.size() != 4) return complain("data-body must be \"left top right bottom\"");
        // Corners become a position and a size: "10 20 50 100" gives 10, 20, 40, 80. Fractions are
        // cut off.
        const Rect body{static_cast<int>(corners[0]), static_cast<int>(corners[1]),
                        static_cast<int>(corners[2] - corners[0]), static_cast<int>(corners[3] - corners[1])};

        StateList list{file(), m_id, m_group.name + "_list", {}};
        std::istringstream entries(states);
        for (std::string entry; entries >> entry;) {
            const std::size_t colon = entry.find(':');
            // Gives up the whole list, though the animations of the entries before this one are
            // already in the package.
            if (colon == std::string::npos) return complain("\"" + entry + "\" must be STATE:MOTION");

            const std::string state = entry.substr(0, colon);
            list.states.push_back({state, m_id + "_" + state});
            // No dialog shows a death, and a fallen figure is far from its centre.
            const Trim trim = state == "death" ? Trim::Tight : m_group.trim;
            // For a rig walker.svg, "run:shamble+flutter" makes the animation walker_run from
            // "shamble+flutter", which `find` receives whole.
            addAnimation(list.states.back().sprite, entry.substr(colon + 1), body, trim);
        }
        m_workshop.package.add(std::move(list));
    }

    void addAnimation(const std::string& id, const std::string& motionNames, std::optional<Rect> body, Trim trim) {
        const std::optional<Motion> motion = m_motions.find(motionNames);
        if (!motion) return complain("\"" + motionNames + "\" names an unknown motion");

        Animation animation{file(), id, m_group.name + "_animation", {}, motion->framesPerSecond, motion->loops, body};
        for (int frame = 0; frame < motion->frames; ++frame) {
            // Frame ids count from zero under the animation's id, as in walker_run/0, and tie each
            // key to the sprite that the next line adds.
            animation.keys.push_back({id + "/" + std::to_string(frame)});
            addFrame(animation.keys.back().sprite, m_rig.posed(*motion, frame), trim);
        }
        m_workshop.package.add(std::move(animation));
    }

    void addFrame(const std::string& id, Drawing drawing, Trim trim) {
        const std::string atlas = m_rig.setting("data-atlas");
        // A rig's data-trim of "none" overrides both the group's trim and the tight trim of a
        // death. Any other value changes nothing.
        m_workshop.package.add(Sprite{id, m_group.name + "_res", atlas.empty() ? m_group.atlas : atlas,
                                      std::move(drawing), m_rig.setting("data-trim") == "none" ? Trim::None : trim});
    }

    const Workshop& m_workshop;
    const MotionLibrary& m_motions;
    const Group& m_group;
    Rig m_rig;
    std::string m_id;
};

}  // namespace

void addFigures(const Workshop& workshop) {
    const fs::path folder = workshop.content / "art/figures";
    MotionLibrary motions;
    // All motions are read before the first rig asks for one by name. A file that gives no text
    // counts as empty, so the run goes on.
    for (const fs::path& file : findFiles(folder / "motions", ".txt")) {
        motions.read(readFile(file, workshop.diagnostics).value_or(""), file, workshop.diagnostics);
    }

    for (const Group& group : kGroups) {
        for (const fs::path& file : findFiles(folder / group.name, ".svg")) {
            // A rig that does not load is passed over, and the others are still made.
            if (const std::optional<Drawing> drawing = workshop.svgs.load(file)) {
                FigureMaker(workshop, motions, group, *drawing).add();
            }
        }
    }
}

}  // namespace packer
