/*
 * Checks data sheets from the encrypted file up to the tables built from them. encodeSheet and
 * decodeSheet handle the Base64 and AES envelope, splitSheet takes the rows between the markers,
 * and SheetColumns with SheetRow find cells by name. The managers are then checked on whole
 * sheets, which must be written before the init call that reads them. The line mask and the planet
 * odds need no sheet.
 */
#include <gmock/gmock.h>

#include "data/effect_manager.h"
#include "data/env_data_manager.h"
#include "data/string_manager.h"
#include "support/sheet_fixture.h"

using namespace testing;
using platform::Blend;
using platform::BlendFactor;

namespace {

struct SheetTest : Test {
    TestEnvironment env;
};

TEST_F(SheetTest, EnvelopeIsTheOneThatOpenSslMakes) {
    // From `openssl enc -aes-128-cbc -base64` with the default key: without padding, then with its usual padding.
    const std::string text = "index,file\nBEGIN\n7,rain.tmx\nEND\n";
    // The text is 11 + 6 + 11 + 4 = 32 bytes, two whole AES blocks, so it needs no filling and
    // makes 44 Base64 characters.
    const std::string file = "uizcJtjzkBYKpxfIWIbMrW4HLUabJkeWsurmTBji0so=";
    EXPECT_EQ(encodeSheet(text), file);
    EXPECT_EQ(decodeSheet(file + "\n"), text);

    env.writeResource("game_data/nm - env_data.csvz", "uizcJtjzkBYKpxfIWIbMrQ0iB74W/774fR2p1qaQ6As=");
    EXPECT_THAT(loadSheet("env_data", SheetHeader::Present).rows, ElementsAre("7,snow"));
}

TEST_F(SheetTest, KeyAndVectorAreSettings) {
    const std::string file = encodeSheet("short");
    EXPECT_EQ(decodeSheet(file), "short");
    // The settings are shared, so each is put back before the next is tried. AES-128 takes 16
    // bytes for both. In CBC the vector alters just the first block, and this text lies wholly
    // inside it, so a changed vector shows.
    for (std::string* secret : {&settings().sheetKey, &settings().sheetIv}) {
        const std::string original = std::exchange(*secret, "0123456789abcdef");
        EXPECT_NE(decodeSheet(file), "short");
        EXPECT_EQ(decodeSheet(encodeSheet("short")), "short");
        *secret = original;
    }
}

TEST_F(SheetTest, RowsLieBetweenTheMarkers) {
    // A marker may have more text after it, so ENDURANCE ends the rows. Blank lines and lines that
    // start with # are skipped, but a space before the # makes the line data. Without END the rows
    // run to the end of the text, and without BEGIN there are none. In the last case BEGIN is used
    // up as the header line.
    const struct {
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"h\nnotes\nBEGIN,,\na\n#b\n\n #c\nEND\nd", {"a", " #c"}},
        {"h\r\nBEGIN\r\na\r\r\nb", {"a", "b"}},
        {"h\nBEGIN\na\nENDURANCE\nb", {"a"}},
        {"h\na\nEND", {}},
        {"BEGIN\na", {}},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(splitSheet(text, SheetHeader::Present).rows, rows) << text;
    }
    EXPECT_THAT(splitSheet("BEGIN\na", SheetHeader::Absent).rows, ElementsAre("a"));
}

TEST_F(SheetTest, CellsAreFoundByColumnName) {
    // size appears twice and the first one counts. The row has one cell fewer than there are
    // columns, so last reads as empty.
    const SheetColumns columns("id, size ,size,list,big,last");
    const SheetRow row(columns, "7up, 2.5 ,9, a ; b ,5000000000");
    EXPECT_EQ(row.decimal("size"), 2.5f);
    EXPECT_THAT(row.list("list"), ElementsAre("a", "b"));
    EXPECT_EQ(row.amount("big"), 5'000'000'000);
    EXPECT_EQ(row.text("last"), "");
    // An unknown column falls back to the first cell, 7up, whose leading digit is read. A sheet
    // with an empty first column therefore reads missing columns as empty.
    EXPECT_EQ(row.integer("not a column"), 7);
}

TEST_F(SheetTest, BrokenFilesLeaveAnEmptyTableAndAnError) {
    hxEnvDataManager environments;
    const std::string good = encodeSheet("index,file\nBEGIN\n1,rain.tmx\nEND\n");
    // The cases are an empty file, one cut short, one with a foreign character, and valid Base64
    // for 48 bytes, which are whole blocks but no sheet.
    for (const std::string& broken : {std::string(), good.substr(0, 30), "?" + good, std::string(64, 'A')}) {
        // A good file is loaded first each time, so its rows would show if init did not clear the
        // table.
        env.writeResource(getSheetPath("env_data"), good);
        environments.init();
        ASSERT_EQ(environments.getEnvData(1).file, "rain.tmx");

        const size_t errorsBefore = env.log.errors().size();
        env.writeResource(getSheetPath("env_data"), broken);
        environments.init();
        EXPECT_EQ(environments.getEnvData(1).file, "") << broken;
        EXPECT_GT(env.log.errors().size(), errorsBefore) << broken;
    }
    EXPECT_THAT(loadSheet("absent", SheetHeader::Present).rows, IsEmpty());
    EXPECT_THAT(env.log.errors().back(), HasSubstr("nm - absent.csvz is missing"));
}

TEST_F(SheetTest, LineMaskNeverMakesANul) {
    char line[] = "abcd";
    // Characters are XORed with the repeated key, except where the two are equal, as that would
    // give 0 and end the C string. So a stays a, and b becomes 0x62 ^ 0x21 = 0x43, which is C.
    // Decoding is the same step: a masked character could equal its key character only if the
    // original had been 0.
    encryptLine("a!", line);
    EXPECT_STREQ(line,
                 "aC\x02"
                 "E");
    decryptLine("a!", line);
    EXPECT_STREQ(line, "abcd");
    // A key longer than the line leaves the line as it is. None of its letters equals its partner
    // in abcd, so this is not the exception above.
    encryptLine("longer", line);
    EXPECT_STREQ(line, "abcd");
}

TEST_F(SheetTest, TextsComeInTheLanguageAskedForOrAStandIn) {
    // The first of two equal keys counts. An empty first language falls back to the second, and a
    // missing second cell to the first, but a second cell that is present and empty stays empty.
    // An & stands for a comma inside a text.
    writeSheet(env, "string", "",
               "both,A,B\nboth,late,late\nsecond,,B\nfirst,A\nunset,A,\nquoted,\"a , b\",x&y\nalone\n\"a,b\",,");
    const struct {
        const char* key;
        const char* texts[2];
    } cases[] = {{"both", {"A", "B"}},         {"second", {"B", "B"}}, {"first", {"A", "A"}}, {"unset", {"A", ""}},
                 {"quoted", {"a , b", "x,y"}}, {"alone", {"", ""}},    {"a,b", {"", ""}}};
    hxStringManager strings;
    // Both languages are loaded, yet the log below holds each faulty row once.
    for (const int language : {0, 1}) {
        strings.initString(language);
        for (const auto& [key, texts] : cases) {
            EXPECT_EQ(getText(key), texts[language]) << key << " in language " << language;
        }
    }
    // The row shows as the quotes left it.
    EXPECT_THAT(env.log.errors(), ElementsAre("hxStringManager::parseStringData alone data is null(line=alone)",
                                              "hxStringManager::parseStringData a,b data is null(line=a&b,,)"));

    EXPECT_EQ(getText("typo"), "");
    EXPECT_THAT(env.log.errors().back(), HasSubstr("typo"));
    // The failed lookup must not have added the key.
    EXPECT_FALSE(strings.hasString("typo"));
}

TEST_F(SheetTest, EffectsHaveABlendAndAScale) {
    writeSheet(env, "effect", "id,effect,size", "glow,screen,150\nglow,multiply,1\nplain,Screen,100");
    hxEffectManager effects;
    effects.init(true);
    // The first glow row counts, and its size is a percentage. Blend names are matched by case, so
    // Screen gets the default blend.
    EXPECT_EQ(effects.getEffectData("glow").blend, (Blend{BlendFactor::OneMinusDstColor, BlendFactor::One}));
    EXPECT_EQ(effects.getEffectData("glow").scale, 1.5f);
    EXPECT_EQ(effects.getEffectData("plain").blend, (Blend{BlendFactor::One, BlendFactor::OneMinusSrcAlpha}));

    effects.init(false);
    EXPECT_EQ(effects.getEffectData("glow").blend, (Blend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}));
    EXPECT_EQ(effects.getEffectData("glow").scale, 1.0f);
}

TEST_F(SheetTest, PlanetsShowByEnvironmentAndKind) {
    const struct {
        int environment, planet, percent;
    } cases[] = {{0, 1, 80}, {1, 2, 50}, {1, 3, 0}, {4, 3, 50}, {4, 2, 0}, {5, 0, 60}, {6, 2, 0}, {2, 2, 0}};
    for (const auto& [environment, planet, percent] : cases) {
        hxEnvData sky;
        sky.index = environment;
        int shown = 0;
        for (int i = 0; i < 10'000; ++i) {
            shown += sky.isNeedShowPlanet(planet);
        }
        // Each percent is worth 100 of the 10000 calls. At 50 percent the standard deviation is
        // 50, so the margin is six of them, while a zero chance allows no hit at all.
        EXPECT_NEAR(shown, percent * 100, percent == 0 ? 0 : 300) << environment << ", " << planet;
    }
}

}  // namespace
