/*
 * Feeds each input to the save loader twice: first as the raw file, then, if it parses as a JSON
 * object, as a patch merged over a sound save. The game is started, its bottom pages opened and
 * the result saved again only when the second load changes the progress record. The seeds come
 * from that same sound save, one for each of its top-level members.
 */
#include <algorithm>

#include "battle/stage/stage_progress.h"
#include "flow/achievement_manager.h"
#include "flow/game.h"
#include "fuzz/game_target.h"
#include "fuzz/targets.h"
#include "hud/game_ui_bottom.h"
#include "json/json.h"
#include "progress/save.h"
#include "progress/save_file.h"

namespace {

constexpr const char* kFile = "fuzz.hx";
constexpr std::size_t kSeedElements = 2;

// Objects merge by key and arrays by index. [1, 2, 3] patched with [9] gives [9, 2, 3], but an
// empty array replaces the old one, so a patch can also clear a list.
json::Value patched(const json::Value& base, const json::Value& patch) {
    if (base.isObject() && patch.isObject()) {
        json::Object members = base.asObject();
        for (const auto& [key, value] : patch.asObject()) {
            members[key] = patched(base[key], value);
        }
        return members;
    }
    if (base.isArray() && patch.isArray() && !patch.asArray().empty()) {
        json::Array elements;
        for (std::size_t i = 0; i < std::max(base.size(), patch.size()); ++i) {
            elements.push_back(i < patch.size() ? patched(base[i], patch[i]) : base[i]);
        }
        return elements;
    }
    return patch;
}

// Cuts only the array it is given; arrays nested inside the elements keep their length.
json::Value shortened(const json::Value& value) {
    if (!value.isArray() || value.size() <= kSeedElements) return value;
    json::Array elements;
    for (std::size_t i = 0; i < kSeedElements; ++i) {
        elements.push_back(value[i]);
    }
    return elements;
}

// A whole save is too long to mutate well, so the text is a patch to a sound one. Whatever loads is played.
class SaveTarget : public GameTarget {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (const auto& [key, value] : m_soundSave.asObject()) {
            seeds.push_back(json::Serialize(json::Object{{key, shortened(value)}}));
        }
        return seeds;
    }

private:
    static json::Value makeSoundSave() {
        hxGameProgressData record = progress();
        record.toValueForSave();
        return record.makeJsonValue();
    }

    void play(const std::string& input) override {
        hxSave& save = *hxSave::getInstance();
        env.storage.write(kFile, input);
        save.loadGame(kFile);

        const json::Value patch = json::Deserialize(input);
        if (!patch.isObject()) return;
        // Taken after the raw load, so the comparison below sees only what the patched save
        // changed.
        const hxGameProgressData before = progress();
        writeSaveFile(kFile, "fuzz.bk", json::Serialize(patched(m_soundSave, patch)));
        save.loadGame(kFile);
        if (progress() == before) return;

        hxAchievementManager::getInstance()->updateAchievementProgress(true);
        hxGame::getInstance()->startGame();
        game->step();
        game->runUntil(hxStageProgress::getCurrent, kLongestLoadingSeconds);
        // The bar is tested on every pass, so the loop ends if a step takes it away.
        for (int page = 0; page < kBottomPageCount && g_gameUiBottom; ++page) {
            g_gameUiBottom->setPage(static_cast<BottomPage>(page));
            game->step();
        }
        save.saveGame();
    }

    const json::Value m_soundSave = makeSoundSave();
};

}  // namespace

std::unique_ptr<FuzzTarget> makeSaveTarget() {
    return std::make_unique<SaveTarget>();
}
