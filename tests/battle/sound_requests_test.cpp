/*
 * Checks which sounds a battle asks for, and in what order, by reading the file names out of the
 * error log. The fixture lists the sounds, opens the audio layer on a driver that needs no device,
 * and filters the log for failed loads. The log grows throughout a test, so later expectations
 * repeat the earlier names, and a sound that is asked for twice appears once.
 */
#include <cstdlib>

#include "battle/skills/touch_weapon.h"
#include "engine/resources/resource_manager.h"
#include "engine/screen.h"
#include "platform/audio/audio.h"
#include "support/battle_test.h"

using namespace testing;

namespace {

// The sound files are left out, so that the sound layer names each file that the game asks it to play, the first time.
class SoundRequestTest : public BattleTest {
protected:
    SoundRequestTest() {
        env.writeResource(
            "sounds.xml",
            "<resource><sound id='sound/rise' name='rise'/><sound id='sound/bite' name='bite'/>"
            "<sound id='sound/scream' name='scream'/><sound id='sound/fall' name='fall'/>"
            "<sound id='sound/tune' name='tune' type='mp3'/><sound id='sound/snd_attack_hit_1' name='hit'/>"
            "<sound id='sound/snd_eat_item' name='eat'/></resource>");
        hxResourceManager::getInstance()->loadResourceFile("sounds.xml", false, true, /*force=*/true);
        hxSave::getInstance()->setUseSound(true);
        // SDL reads this variable when the audio is opened, so it must be set before the next
        // call.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_isOpen = platform::Audio::instance().open();
    }
    ~SoundRequestTest() override { platform::Audio::instance().close(); }

    // The result of opening is checked here because a fatal assertion cannot be used in a
    // constructor. If opening failed, the test body does not run.
    void SetUp() override { ASSERT_TRUE(m_isOpen); }

    // Returns the names in the order of the first request, with the extension that the sound layer
    // added. Errors of other kinds are skipped and do not disturb the lists.
    std::vector<std::string> askedFor() const {
        constexpr std::string_view kMissing = "cannot load ";
        std::vector<std::string> sounds;
        for (const std::string& error : env.log.errors()) {
            if (error.starts_with(kMissing)) sounds.push_back(error.substr(kMissing.size()));
        }
        return sounds;
    }

private:
    bool m_isOpen = false;
};

TEST_F(SoundRequestTest, UnitsAskForTheirSoundsAsTheyComeStrikeAndDie) {
    defineUnit("zombie_1",
               {{"install_sound", "sound/rise"}, {"attack_sound", "sound/bite"}, {"dead_sound", "sound/fall"}});
    defineUnit("victim", {{"health", "5"}, {"dead_sound", "sound/scream"}});
    // An opened kind is sent by the base itself, so the first sound comes from a normal spawn and
    // not from a unit placed by the test.
    player().zombieUpgradeData[0].isOpened = true;
    startStage();
    ASSERT_TRUE(runUntil([] { return !fighters(Faction::Zombie).empty(); }, 3));
    EXPECT_THAT(askedFor(), ElementsAre("sound/rise.wav"));

    hxDefaultObject* zombie = fighters(Faction::Zombie)[0];
    // With 5 health the victim dies of the first blow, so one strike gives both the scream and the
    // bite.
    const hxDefaultObject* victim = place("victim", Faction::Human, zombie->getPos().x + 40);
    ASSERT_TRUE(runUntil([&] { return victim->isDead(); }, 5));
    // The blow lands before its sound is asked for.
    EXPECT_THAT(askedFor(), ElementsAre("sound/rise.wav", "sound/scream.wav", "sound/bite.wav"));

    kill(zombie);
    EXPECT_THAT(askedFor(), ElementsAre("sound/rise.wav", "sound/scream.wav", "sound/bite.wav", "sound/fall.wav"));
}

TEST_F(SoundRequestTest, OnlyAWaveIsPlayedAndOnlyWithEffectsOn) {
    // The rows differ in the switch, the type and the listing: a listed wave with effects off, a
    // listed mp3 and an unlisted name all stay silent. The silent wave is not the one asked for
    // before, as a repeated name would be missing from the log anyway.
    const struct {
        const char* id;
        bool effectsOn;
        bool asked;
    } cases[] = {
        {"sound/rise", true, true},  {"sound/bite", false, false},
        {"sound/tune", true, false}, {"sound/unlisted", true, false},
        {"", true, false},
    };
    for (const auto& [id, effectsOn, asked] : cases) {
        hxSave::getInstance()->setUseSound(effectsOn);
        // Earlier rows stay in the log, so only the growth during this row counts.
        const std::size_t before = askedFor().size();
        place("dummy", Faction::Zombie, 200)->setMessage(makeMessage(COMMAND_PLAY_SOUND, std::string(id)));
        EXPECT_EQ(askedFor().size(), before + (asked ? 1 : 0)) << id;
    }
}

TEST_F(SoundRequestTest, AStageStartsItsOwnMusicOrRandomTracksUnlessMusicIsOff) {
    hxSave::getInstance()->setUseBgm(true);
    stageData.bgm = "sound/march";
    startStage();
    EXPECT_THAT(askedFor(), ElementsAre("sound/march.mp3"));

    // Nothing can play here, so a new track is drawn every second.
    stageData.bgm = "";
    startStage();
    // Stopping short of one second leaves time for the first random track only: the march and one
    // more make two.
    run(0.9f);
    EXPECT_THAT(askedFor(), SizeIs(2));
    run(8);
    // Which track came first is chance, so the order is left open. Several draws make it very
    // likely that both have come up by now.
    EXPECT_THAT(askedFor(), UnorderedElementsAre("sound/march.mp3", "sound/bgm_0.mp3", "sound/bgm_1.mp3"));

    hxSave::getInstance()->setUseBgm(false);
    stageData.bgm = "sound/hymn";
    startStage();
    // Two seconds would be enough for the stage's own tune or for random draws. The count stays at
    // three, so the switch stops both.
    run(2);
    EXPECT_THAT(askedFor(), SizeIs(3));
}

TEST_F(SoundRequestTest, AStrikingTapAndTheFallOfTheHumansBaseAreHeard) {
    initAppSizeInfo();
    const hxDefaultObject* human = place("dummy", Faction::Human, 300);
    hxTouchWeapon weapon;
    const auto tap = [&](float travel) { touch(weapon, *human, travel); };

    // This goes just over the limit for a tap, so the silence comes from the finger's travel and
    // not from a missed target.
    tap(25 * g_defaultScale.x);
    EXPECT_THAT(askedFor(), IsEmpty()) << "a drag is no tap";
    tap(0);
    EXPECT_THAT(askedFor(), ElementsAre("sound/snd_attack_hit_1.wav"));

    // Nothing strikes the base here: its death alone must bring the second sound.
    kill(stage().getBase(Faction::Human));
    EXPECT_THAT(askedFor(), ElementsAre("sound/snd_attack_hit_1.wav", "sound/snd_eat_item.wav"));
}

}  // namespace
