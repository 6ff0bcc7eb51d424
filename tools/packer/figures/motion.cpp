/*
 * Turns lines of text into named motions, and a motion into the pose of one piece at one frame.
 * Reading goes line by line: a heading opens a motion in the library's map, and the track lines
 * below it add to that motion until the next heading. A lookup hands out a copy, with the tracks
 * of several motions strung together when several names are given. Posing starts from the resting
 * pose and folds in the tracks that bear the piece's name, so joined motions combine just as the
 * tracks of a single one do.
 */
#include "packer/figures/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "packer/diagnostics.h"

namespace packer {
namespace {

const std::map<std::string, Channel> kChannels = {
    {"x", Channel::X},       {"y", Channel::Y},       {"turn", Channel::Turn},   {"scale", Channel::Scale},
    {"wide", Channel::Wide}, {"tall", Channel::Tall}, {"alpha", Channel::Alpha},
};

// A loop eases from value to value and back to the first, so that two values make a pendulum.
double sampleLoop(const std::vector<double>& values, int frame, int frames) {
    // The frame must lie in 0 to frames - 1, or the index runs past the values. With two values
    // over 8 frames, frame 2 gives position 0.5 and an ease of 0.5, halfway; frame 4 gives 1, the
    // second value itself; frame 6 is halfway back, as the modulo wraps to the first.
    const double position = static_cast<double>(frame) * static_cast<double>(values.size()) / frames;
    const auto index = static_cast<std::size_t>(position);
    const double ease = (1 - std::cos((position - std::floor(position)) * std::numbers::pi)) / 2;
    return std::lerp(values[index], values[(index + 1) % values.size()], ease);
}

// Anything else starts on its first value and ends on its last.
double sampleOnce(const std::vector<double>& values, int frame, int frames) {
    const std::size_t last = values.size() - 1;
    // Dividing by frames - 1 puts the last frame exactly on the last value: three values over 5
    // frames give position 0.5 at frame 1 and 2 at frame 4. The max spares a motion of one frame a
    // division by zero.
    const double position = static_cast<double>(frame) * static_cast<double>(last) / std::max(frames - 1, 1);
    const auto index = static_cast<std::size_t>(position);
    // On the last frame the index is already the last one, so its neighbour is held there too.
    return std::lerp(values[index], values[std::min(index + 1, last)], position - std::floor(position));
}

// Shifts and turns add up while scales multiply, so several tracks may drive the same channel. The
// first alpha track starts from 1, not from the opacity in the drawing, which it thereby replaces.
void apply(Pose& pose, Channel channel, double value) {
    switch (channel) {
        case Channel::X: pose.x += value; break;
        case Channel::Y: pose.y += value; break;
        case Channel::Turn: pose.turn += value; break;
        case Channel::Wide: pose.wide *= value; break;
        case Channel::Tall: pose.tall *= value; break;
        case Channel::Alpha: pose.alpha = pose.alpha.value_or(1) * value; break;
        case Channel::Scale:
            pose.wide *= value;
            pose.tall *= value;
            break;
    }
}

std::optional<Motion> readHeading(std::istream& words) {
    Motion motion;
    std::string ending;
    words >> motion.frames >> motion.framesPerSecond >> ending;
    // A failed read makes the later ones fail too and leaves the ending empty, so this also
    // catches missing or malformed numbers.
    if (motion.frames < 1 || motion.framesPerSecond < 1 || (ending != "loop" && ending != "once")) return std::nullopt;
    motion.loops = ending == "loop";
    return motion;
}

std::optional<Track> readTrack(const std::string& piece, std::istream& words) {
    std::string channel;
    words >> channel;
    if (!kChannels.contains(channel)) return std::nullopt;

    Track track{piece, kChannels.at(channel), {}};
    for (double value = 0; words >> value;) {
        track.values.push_back(value);
    }
    // The loop stops at the end of the line and at a word that is no number alike; only the first
    // sets eof. "arm x 1 2 up" is therefore refused.
    if (track.values.empty() || !words.eof()) return std::nullopt;
    return track;
}

}  // namespace

Pose Motion::poseOf(std::string_view piece, int frame) const {
    const auto sample = loops ? sampleLoop : sampleOnce;
    Pose pose;
    for (const Track& track : tracks) {
        if (track.piece == piece) apply(pose, track.channel, sample(track.values, frame, frames));
    }
    return pose;
}

void MotionLibrary::read(const std::string& text, const std::filesystem::path& file, Diagnostics& diagnostics) {
    std::istringstream lines(text);
    Motion* current = nullptr;
    int number = 0;
    const auto complain = [&](const std::string& reason) {
        diagnostics.error(file, "line " + std::to_string(number) + ": " + reason);
    };

    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. Blank and comment lines
        // are skipped but still counted, so reported line numbers match the file.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        if (!(words >> first)) continue;

        if (first == "motion") {
            std::string name;
            words >> name;
            const std::optional<Motion> motion = readHeading(words);
            // A bad heading ends the reading, since the tracks below it would otherwise join the
            // motion before. A bad track line is merely reported, and reading goes on.
            if (!motion) return complain("expected \"motion NAME FRAMES RATE loop|once\"");
            if (m_motions.contains(name)) return complain("the motion \"" + name + "\" is defined twice");
            // Entries of a std::map stay in place when others are added, so this pointer holds
            // until the next heading replaces it.
            current = &(m_motions[name] = *motion);
        } else if (const std::optional<Track> track = readTrack(first, words); track && current) {
            current->tracks.push_back(*track);
        } else {
            complain("expected \"PIECE CHANNEL VALUE...\" under a motion");
        }
    }
}

std::optional<Motion> MotionLibrary::find(const std::string& names) const {
    std::optional<Motion> blend;
    std::istringstream list(names);
    // An empty string gives no names, so the result is then nothing as well.
    for (std::string name; std::getline(list, name, '+');) {
        const auto entry = m_motions.find(name);
        if (entry == m_motions.end()) return std::nullopt;

        const Motion& motion = entry->second;
        if (blend) {
            // Sampling uses the frames and the looping of the blend, so the added values are
            // stretched over the first motion's length.
            blend->tracks.insert(blend->tracks.end(), motion.tracks.begin(), motion.tracks.end());
        } else {
            blend = motion;
        }
    }
    return blend;
}

}  // namespace packer
