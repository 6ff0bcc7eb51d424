// A throw-away content folder, and the packer run over it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "packer/diagnostics.h"
#include "packer/files.h"
#include "packer/package.h"
#include "packer/package_writer.h"
#include "packer/stages.h"
#include "packer/svg_library.h"

namespace packer {

// Gives each test a fresh folder: put() fills content(), pack() runs a stage over it and writes
// the package to out(), and TearDown() deletes the lot.
class Workbench : public ::testing::Test {
protected:
    using Stage = std::function<void(const Workshop&)>;

    struct Run {
        WriteReport report;
        std::string errors;
    };

    void SetUp() override {
        // mkdtemp() replaces the six X's in the string itself, so name has to be a writable
        // buffer, and m_folder is set from it afterwards, once it holds the real path.
        std::string name = (std::filesystem::temp_directory_path() / "horde-pack-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        m_folder = name;
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path content() const { return m_folder / "content"; }
    std::filesystem::path out() const { return m_folder / "res"; }

    static std::string svg(const std::string& attributes, const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + body + "</svg>";
    }

    // A failed ASSERT returns from put() alone: the calling test goes on, already marked as
    // failed.
    void put(const std::string& path, const std::string& text) const {
        Diagnostics diagnostics;
        ASSERT_TRUE(writeFile(content() / path, text, diagnostics));
    }

    Run pack(const Stage& stage = addDrawings, Fingerprint packerVersion = 1) const {
        Diagnostics diagnostics;
        SvgLibrary svgs(diagnostics);
        Package package(diagnostics);
        stage({content(), {}, svgs, package, diagnostics});
        package.checkReferences();

        Run run;
        // After a failed stage or reference check writePackage() is not called and the report
        // keeps its defaults. Messages from the writing itself still reach errors, as they are
        // collected below.
        if (!diagnostics.failed()) run.report = writePackage(package, out(), packerVersion, diagnostics);
        for (const std::string& message : diagnostics.messages()) {
            run.errors += message + '\n';
        }
        return run;
    }

private:
    std::filesystem::path m_folder;
};

}  // namespace packer
