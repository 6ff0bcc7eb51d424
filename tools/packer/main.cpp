// horde-pack: turns the sources under content/ into the res/ folder that the game reads.
#include <cxxopts.hpp>

#include <iostream>

#include "packer/contact_sheets.h"
#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/package.h"
#include "packer/package_writer.h"
#include "packer/sheets/sheet_cipher.h"
#include "packer/stages.h"
#include "packer/svg_library.h"

namespace {

using namespace packer;

constexpr int kExitBadContent = 1;
constexpr int kExitBadUsage = 2;

// The parser writes straight into the strings, so one that is still empty afterwards was not
// given. The cipher keeps its default state without a settings file.
struct Options {
    std::string content;
    std::string out;
    std::string font;
    std::string contactSheets;
    SheetCipher sheetCipher;
};

// Returning the status lets the parser's checks report and leave in a single statement.
int refuse(const std::string& reason) {
    std::cerr << "horde-pack: " << reason << " (see --help)\n";
    return kExitBadUsage;
}

// Gives the exit status when there is nothing more to do.
std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    cxxopts::Options parser("horde-pack", "Packs the game's pictures, sounds, maps and sheets.");
    auto add = parser.add_options();
    add("content", "Folder of the sources", cxxopts::value(options.content), "DIR");
    add("out", "Folder to fill; only what has changed is written", cxxopts::value(options.out), "DIR");
    add("font", "Font to ship with the game", cxxopts::value(options.font), "FILE");
    add("contact-sheets", "Also write pages that show every picture", cxxopts::value(options.contactSheets), "DIR");
    // The parser keeps a reference to this string, so it must live until the parsing below is
    // done.
    std::string settings;
    add("settings", "The game's settings file, whose sheet_key and sheet_iv encrypt the sheets",
        cxxopts::value(settings), "FILE");
    add("help", "Show this text");
    try {
        const cxxopts::ParseResult parsed = parser.parse(argc, argv);
        // Help is answered before the required folders are checked, so it works on its own.
        if (parsed.count("help") > 0) {
            std::cout << parser.help();
            return 0;
        }
        if (!parsed.unmatched().empty()) return refuse("unexpected argument " + parsed.unmatched().front());
    } catch (const std::exception& error) {
        return refuse(error.what());
    }

    if (options.content.empty() || options.out.empty() || options.font.empty()) {
        return refuse("--content, --out and --font are required");
    }
    std::error_code error;
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    if (!std::filesystem::is_directory(options.content, error)) return refuse(options.content + " is not a folder");
    if (!settings.empty()) {
        // These diagnostics are separate from those of the packing, so a bad settings file ends as
        // a usage error with the first message as its reason. That needs at least one message
        // whenever no cipher comes back.
        Diagnostics diagnostics;
        const std::optional<SheetCipher> cipher = readSheetCipher(settings, diagnostics);
        if (!cipher) return refuse(diagnostics.messages().front());
        options.sheetCipher = *cipher;
    }
    return std::nullopt;
}

// Works in two steps: all content is first gathered in the package, then written. The library and
// the package share the diagnostics, so one check covers what both report.
void pack(const Options& options, Diagnostics& diagnostics) {
    SvgLibrary svgs(diagnostics);
    Package package(diagnostics);
    addAllContent({options.content, options.font, svgs, package, diagnostics, options.sheetCipher});

    // A changed packer may make different files from the same sources.
    const Fingerprint version = fingerprintOf(readFile("/proc/self/exe", diagnostics).value_or(""));
    // Stopping here leaves the output folder as it was when the content is bad or the program's
    // own file could not be read.
    if (diagnostics.failed()) return;

    const WriteReport report = writePackage(package, options.out, version, diagnostics);
    if (!options.contactSheets.empty()) writeContactSheets(package, options.contactSheets, diagnostics);
    // Writing can fail as well, so the summary appears only when both writers had nothing to
    // report.
    if (diagnostics.failed()) return;
    std::cout << "horde-pack: " << package.sprites().size() << " pictures; " << report.written << " files written, "
              << report.unchanged << " unchanged, " << report.removed << " removed\n";
}

}  // namespace

// The try around the whole body turns an exception from any stage into a message and an exit
// status.
int main(int argc, char** argv) try {
    Options options;
    // The test asks whether there is a status, not whether it is nonzero: after --help it holds 0,
    // and the program ends with success.
    if (const std::optional<int> status = parseOptions(argc, argv, options)) return *status;

    Diagnostics diagnostics;
    pack(options, diagnostics);
    // Messages are printed whether or not the run failed; the exit status depends on failed()
    // alone.
    for (const std::string& message : diagnostics.messages()) {
        std::cerr << message << '\n';
    }
    return diagnostics.failed() ? kExitBadContent : 0;
} catch (const std::exception& error) {
    std::cerr << "horde-pack: " << error.what() << '\n';
    return kExitBadContent;
}
