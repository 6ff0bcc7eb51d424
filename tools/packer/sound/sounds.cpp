// The stage that synthesises the effects and the music of content/sounds/.
#include <cmath>

#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/package.h"
#include "packer/sound/encoding.h"
#include "packer/sound/loudness.h"
#include "packer/sound/script.h"
#include "packer/sound/tune.h"
#include "packer/stages.h"

namespace fs = std::filesystem;

namespace packer {
namespace {

const std::string kSoundFolder = "sound/";

// As heard: an effect of level 1 over its loudest moment, and a tune over its whole length. With the fights that an
// early stage has and a tap every half second, they make -23 LUFS together, the effects well over the music. A
// battle's loudness rises and falls by a little with the fight, a new player's first as much as a practised one's,
// so the level is set for the middle of them and not for the loudest.
constexpr double kEffectLufs = -24.5;
constexpr double kMusicLufs = -29;
// The mixer simply adds its voices, so no one sound comes near full scale, and a crowd has room.
constexpr double kHighestTruePeak = -6;  // dBTP

// A level is a factor of the sound's amplitude.
double effectLufs(double level) {
    return kEffectLufs + 20 * std::log10(level);
}

struct Effect {
    std::string name;
    double level = 1;
    std::vector<Layer> layers{};
};

std::vector<Effect> readEffects(const std::string& text, const fs::path& file, Diagnostics& diagnostics) {
    std::vector<Effect> effects;
    for (const ScriptLine& line : readScript(text)) {
        if (line.words.front() == "sound") {
            const std::optional<double> level = line.words.size() == 3 ? readAmount(line.words[2]) : std::nullopt;
            if (level) effects.push_back({line.words[1], *level});
            if (!level) diagnostics.error(file, line.fault("expected \"sound NAME LEVEL\""));
        } else if (const auto layer = readLayer(line.words); layer && layer->length > 0 && !effects.empty()) {
            effects.back().layers.push_back(*layer);
        } else {
            diagnostics.error(file, line.fault("expected \"WAVE for=SECONDS SETTING=VALUE...\" under a sound"));
        }
    }
    return effects;
}

void addEffects(const Workshop& workshop, const fs::path& file) {
    const std::string text = readFile(file, workshop.diagnostics).value_or("");
    for (const Effect& effect : readEffects(text, file, workshop.diagnostics)) {
        if (effect.layers.empty()) workshop.diagnostics.error(file, "\"" + effect.name + "\" has no layers");
        workshop.package.addSound(file, kSoundFolder + effect.name, text, [effect](Diagnostics&) {
            Samples samples = synthesise(effect.layers);
            setLoudness(samples, &Loudness::loudestMoment, effectLufs(effect.level), kHighestTruePeak);
            return std::optional(encodeWav(samples));
        });
    }
}

void addTune(const Workshop& workshop, const fs::path& file) {
    const std::string text = readFile(file, workshop.diagnostics).value_or("");
    const std::optional<Tune> tune = Tune::read(text, file, workshop.diagnostics);
    if (!tune) return;

    const auto record = [tune, file](Diagnostics& diagnostics) {
        Samples samples = tune->play();
        setLoudness(samples, &Loudness::integrated, kMusicLufs, kHighestTruePeak);
        std::optional<std::string> bytes = encodeMp3(samples);
        if (!bytes) diagnostics.error(file, "the MP3 encoder failed");
        return bytes;
    };
    workshop.package.add(Product{file, kSoundFolder + file.stem().string() + ".mp3", text, record});
}

}  // namespace

void addSounds(const Workshop& workshop) {
    for (const fs::path& file : findFiles(workshop.content / "sounds/music", ".txt")) {
        addTune(workshop, file);
    }
    for (const fs::path& file : findFiles(workshop.content / "sounds/effects", ".txt")) {
        addEffects(workshop, file);
    }
}

}  // namespace packer
