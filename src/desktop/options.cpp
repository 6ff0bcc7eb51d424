/*
 * Turns the command line into an Options value, and a settings file named on it into changes to
 * the Settings inside. parseOptions lets cxxopts split the arguments, then fills the fields in
 * turn and gives up at the first failure with a line in `error`. For the settings file, ini_parse
 * hands its entries to assign, which finds the target string through a table of pointers, checks
 * the value's form and writes it. Entries ahead of a bad line are already written by then, but
 * parseOptions returns nothing, so the half-filled Settings is dropped.
 */
#include "desktop/options.h"

#include <cxxopts.hpp>
#include <ini.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>

#include "engine/lib.h"

namespace desktop {
namespace {

constexpr int kSmallestWindowSide = 200;
constexpr int kLargestWindowSide = 8192;

enum class Form { Text, Address, Key };

struct Field {
    std::string* value;
    Form form = Form::Text;
};

// The result points into `settings`, so it must not outlive that object. A field given without a
// form is Text, which assign takes unchecked.
std::map<std::string, Field> fieldsOf(Settings& settings) {
    std::map<std::string, Field> fields{
        {"server_url", {&settings.serverUrl, Form::Address}},
        {"log_url", {&settings.logUrl, Form::Address}},
        {"web_url", {&settings.webUrl, Form::Address}},
        {"sheet_server_url", {&settings.sheetServerUrl}},
        {"scramble_key", {&settings.scrambleKey, Form::Key}},
        {"sheet_key", {&settings.sheetKey, Form::Key}},
        {"sheet_iv", {&settings.sheetIv, Form::Key}},
        {"analytics_id", {&settings.analyticsTrackingId}},
        {"loading_notice", {&settings.loadingNotice}},
        {"kakao_api_host", {&settings.kakaoApiHost}},
        {"kakao_app_id", {&settings.kakaoAppId}},
        {"kakao_app_secret", {&settings.kakaoAppSecret}},
        {"kakao_player_id", {&settings.kakaoPlayerId}},
        {"kakao_admin_key", {&settings.kakaoAdminKey}},
    };
    // The suffix is the index, so leaderboard_id_0 is the first id. An index past the end gets no
    // entry, and assign then rejects it as an unknown setting.
    for (std::size_t i = 0; i < settings.leaderboardIds.size(); ++i) {
        fields["leaderboard_id_" + std::to_string(i)] = {&settings.leaderboardIds[i]};
    }
    for (std::size_t i = 0; i < settings.achievementIds.size(); ++i) {
        fields["achievement_id_" + std::to_string(i)] = {&settings.achievementIds[i]};
    }
    return fields;
}

// Empty when the value was taken. The complaint never repeats the value, which may be a secret.
std::string assign(Settings& settings, const std::string& key, const std::string& value) {
    // This setting is a list split at commas, so it doesn't fit the table of single strings and is
    // handled ahead of it.
    if (key == "developer_device_ids") {
        settings.developerDeviceIds = hxLib::Tokenize(value, ",");
        return {};
    }
    const auto fields = fieldsOf(settings);
    const auto field = fields.find(key);
    if (field == fields.end()) return "there is no setting '" + key + "'";

    const Form form = field->second.form;
    // Both form checks come before the write, so a rejected value leaves the earlier one in place.
    if (form == Form::Key && !isSettingsKey(value)) {
        return key + " must be 16 printable characters";
    }
    // The outer group is optional, which is what lets an empty value through. A slash after the
    // host is refused, so no path can follow it, while the brackets admit an IPv6 host.
    if (form == Form::Address && !std::regex_match(value, std::regex(R"((https?://[-\w.:\[\]]+)?)"))) {
        return key + " must be empty or a scheme, host and port, such as http://example.org:8080";
    }
    *field->second.value = value;
    return {};
}

bool readSettingsFile(const std::string& file, Settings& settings, std::string& error) {
    struct Reading {
        Settings& settings;
        std::string firstComplaint;
    } reading{settings, {}};

    // ini.h calls back through a plain function pointer, so the lambda captures nothing and
    // reaches its state through `user`. Returning 0 marks the line as bad. Sections are ignored:
    // the same key under two sections sets one field, and the later line wins.
    const auto onEntry = [](void* user, const char* /*section*/, const char* key, const char* value) {
        Reading& reading = *static_cast<Reading*>(user);
        const std::string complaint = assign(reading.settings, key, value);
        // The parser can go on after a rejected line, so a later complaint must not replace the
        // first.
        if (reading.firstComplaint.empty()) reading.firstComplaint = complaint;
        return complaint.empty() ? 1 : 0;
    };
    std::error_code ignored;
    // On Linux a directory can be opened for reading and would then pass for an empty file, so it
    // is turned into the "cannot read" case here. The error_code overload keeps the test from
    // throwing.
    const int badLine = std::filesystem::is_directory(file, ignored) ? -1 : ini_parse(file.c_str(), onEntry, &reading);
    if (badLine < 0) {
        error = "cannot read the settings file " + file;
    } else if (badLine > 0) {
        error = file + ":" + std::to_string(badLine) + ": " +
                (reading.firstComplaint.empty() ? "expected 'key = value'" : reading.firstComplaint);
    }
    return badLine == 0;
}

std::optional<platform::Size> parseWindowSize(const std::string& text) {
    std::smatch sides;
    // The whole text must match, and five digits at most keep std::stoi within int.
    if (!std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) return std::nullopt;
    const int width = std::stoi(sides[1]);
    const int height = std::stoi(sides[2]);
    // Testing the smaller side against the lower limit and the larger against the upper covers
    // both sides: 640x960 passes, 100x960 fails on 100.
    if (std::min(width, height) < kSmallestWindowSide || std::max(width, height) > kLargestWindowSide)
        return std::nullopt;
    return platform::Size{static_cast<float>(width), static_cast<float>(height)};
}

std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME counts as unset.
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "horde";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/horde";
}

cxxopts::Options describeOptions() {
    cxxopts::Options parser("horde", "Horde: take the earth, one region at a time.");
    auto add = parser.add_options();
    add("data-dir", "Where the save is kept (default: $XDG_DATA_HOME/horde)", cxxopts::value<std::string>(), "DIR");
    add("window", "The window's size (default: the largest 2:3 that fits)", cxxopts::value<std::string>(), "WxH");
    add("settings", "A file of 'key = value' lines; see the README", cxxopts::value<std::string>(), "FILE");
    add("verbose", "Print the game's notes and analytics events, not only its warnings and errors");
    add("h,help", "Show this help");
    add("version", "Show the version");
    return parser;
}

}  // namespace

std::optional<Options> parseOptions(std::span<const char* const> arguments, std::string& error) {
    cxxopts::Options parser = describeOptions();
    cxxopts::ParseResult given;
    try {
        // cxxopts skips the first element as the program's name, so the span must begin with it,
        // as argv does.
        given = parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const std::exception& problem) {
        error = problem.what();
        return std::nullopt;
    }
    // Stray words that belong to no option don't make cxxopts throw; it collects them here.
    if (!given.unmatched().empty()) {
        error = "unexpected argument '" + given.unmatched().front() + "'";
        return std::nullopt;
    }

    Options options;
    // Help is set second, so it wins when both are given. The options below are still checked:
    // --help with --window 1x1 is an error.
    if (given.count("version")) options.information = "horde " HORDE_VERSION "\n";
    if (given.count("help")) options.information = parser.help();
    options.isVerbose = given.count("verbose") > 0;
    options.dataFolder =
        given.count("data-dir") ? std::filesystem::path(given["data-dir"].as<std::string>()) : defaultDataFolder();
    if (given.count("window")) {
        options.windowSize = parseWindowSize(given["window"].as<std::string>());
        if (!options.windowSize) {
            error = "--window takes a size such as 640x960, each side from 200 to 8192";
            return std::nullopt;
        }
    }
    if (given.count("settings") && !readSettingsFile(given["settings"].as<std::string>(), options.settings, error)) {
        return std::nullopt;
    }
    return options;
}

}  // namespace desktop
