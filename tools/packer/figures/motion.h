// A motion is a table of poses that any figure can play: for each named piece, how it moves, turns, grows and fades
// from frame to frame. docs/content.md gives the text form.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

class Diagnostics;

// Where one piece is in one frame, relative to how it was drawn.
struct Pose {
    double x = 0;
    double y = 0;
    double turn = 0;  // Degrees, clockwise.
    double wide = 1;
    double tall = 1;
    std::optional<double> alpha{};  // As drawn when no track sets it, so that hidden pieces stay hidden.
};

enum class Channel { X, Y, Turn, Scale, Wide, Tall, Alpha };

struct Track {
    std::string piece;
    Channel channel = Channel::X;
    std::vector<double> values;  // Spread evenly over the frames.
};

struct Motion {
    int frames = 1;
    int framesPerSecond = 1;
    bool loops = false;
    std::vector<Track> tracks{};

    Pose poseOf(std::string_view piece, int frame) const;
};

class MotionLibrary {
public:
    // Adds the motions of one file's text.
    void read(const std::string& text, const std::filesystem::path& file, Diagnostics& diagnostics);

    // "shamble+flutter" plays both at once, with the length and rate of the first. Nothing if one is unknown.
    std::optional<Motion> find(const std::string& names) const;

private:
    std::map<std::string, Motion> m_motions;
};

}  // namespace packer
