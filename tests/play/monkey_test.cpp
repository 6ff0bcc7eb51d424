// A monkey plays over a bad connection. HORDE_MONKEY_SEED and HORDE_MONKEY_EVENTS choose the run, and
// HORDE_MONKEY_TRACE=1 prints each event.

#include <map>
#include <random>

#include "battle/map/game_map.h"
#include "battle/stage/game_progress.h"
#include "desktop/message_boxes.h"
#include "flow/game.h"
#include "flow/game_result.h"
#include "hud/layer_zombie_message.h"
#include "hud/popup_window.h"
#include "platform/net/http_client.h"
#include "platform/widgets/menu_item.h"
#include "support/environment_number.h"
#include "support/play_test.h"
#include "support/rich_player.h"
#include "support/screen.h"

using namespace platform;
using Type = WindowEvent::Type;

namespace {

// The search for a way back also runs after the last event, so the default 1500 events give two
// searches, after 1000 and after 1500.
constexpr int kEventsBetweenEscapes = 1000;
// One event in so many is the monkey's own while the game loads; the others wait.
constexpr int kLoadingFidgets = 4;
// Longer than any dungeon.
constexpr int kPatienceSeconds = 900;
// These lengths are in seconds; setClock() turns them into milliseconds.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Plays the game with random events drawn by weight from a table of habits, while a hook on the
// HTTP client spoils some of the answers. After each event the assets must not be negative, and
// from time to time the connection is made good and the monkey must find its way back to a running
// battle. Habits and network trouble draw from the same generator, so one more or one fewer
// request changes everything that follows it.
class Monkey : public PlayTest {
protected:
    // The members are initialised before this body, so m_seed is ready: odd seeds play in English,
    // even ones in Korean. The hook captures this and must not outlive the fixture.
    Monkey() {
        language = m_seed % 2 == 0 ? kKorean : kEnglish;
        HttpClient::instance().setInterference([this](HttpResponse& response) { return interfere(response); });
    }
    // HttpClient is a shared instance that stays after the test, so the hook has to be removed
    // before the object it points to is gone.
    ~Monkey() override { HttpClient::instance().setInterference({}); }

    void play() {
        const int events = numberFromEnvironment("HORDE_MONKEY_EVENTS", 1500);
        for (int event = 1; event <= events && !HasFailure(); ++event) {
            // Set on each pass, because the search for a way back switches it off.
            m_isConnectionBad = true;
            // Counted before the event, so the tally tells where an event fell and not where it
            // led.
            ++m_eventsByPlace[place()];
            act(event);
            noticeSights();
            // An event may have ended the game, by answering a box for instance, and the asset
            // checks below need a running one.
            if (game->hasEnded()) launch();
            for (const Asset asset : kAssetSlots) {
                ASSERT_GE(progress().asset.getValue(asset), 0) << "asset " << int(asset) << ", event " << event;
            }
            if (event % kEventsBetweenEscapes != 0 && event != events) continue;

            m_isConnectionBad = false;
            const bool hasEscaped = findWayBackToPlay();
            if (!hasEscaped) screenshot("dead_end");
            ASSERT_TRUE(hasEscaped) << "stuck in " << game->state() << " after event " << event;
            // The search can itself pass through a dungeon, a result or a conquest, so the sights
            // are noted again.
            noticeSights();
            std::printf("event %d: region %d, %d conquests\n", event, progress().currentRegion,
                        progress().conquerCount);
            std::fflush(stdout);
        }
        printTally();
    }

private:
    // The weights are relative and need not add up to a round number; act() sums them itself.
    struct Habit {
        const char* name;
        int weight;
        void (Monkey::*act)();
    };

    void act(int event) {
        // Kept apart from the table because act() also falls back on it while the game loads.
        static constexpr Habit kWaiting = {"wait", 150, &Monkey::wait};
        static constexpr Habit kHabits[] = {
            {"tap a button", 5200, &Monkey::tapButton},
            {"tap anywhere", 2000, &Monkey::tapAnywhere},
            {"tap two buttons in a frame", 300, &Monkey::tapTwoButtons},
            {"move a second finger", 500, &Monkey::moveSecondFinger},
            {"drag", 400, &Monkey::drag},
            {"turn the wheel", 600, &Monkey::turnWheel},
            {"type", 300, &Monkey::type},
            {"press back", 500, &Monkey::pressBack},
            kWaiting,
            {"look", 15, &Monkey::look},
            {"minimise", 15, &Monkey::minimise},
            {"set the clock", 15, &Monkey::setClock},
            {"kill the game", 2, &Monkey::launch},
        };
        int total = 0;
        for (const Habit& habit : kHabits) {
            total += habit.weight;
        }
        const Habit* habit = kHabits;
        // Takes weights off the draw until it goes below zero. A draw of 5300 leaves 100 after
        // "tap a button" and goes negative at "tap anywhere", which is chosen. The draw is smaller
        // than the total of 9997, so the pointer cannot run past the last habit.
        for (int draw = below(total); (draw -= habit->weight) >= 0;) {
            ++habit;
        }
        // Little answers a touch while the game loads, and a player mostly watches it.
        if (game->state() == "st_loading" && !game->shownBox() && !oneIn(kLoadingFidgets)) habit = &kWaiting;
        // Printed before the habit runs, so if the game crashes the last line names the event that
        // did it.
        if (m_isTracing) std::fprintf(stderr, "%d %s: %s\n", event, game->state().c_str(), habit->name);
        (this->*habit->act)();
    }

    // ---- Chance. The standard distributions differ between libraries, and a seed must mean one run. ----

    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    // Each listed value is equally likely, so repeating one raises its share: 30 appears twice in
    // minimise() and comes up twice as often as the others there.
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }
    Vec2 anywhere() {
        return {static_cast<float>(below(static_cast<int>(windowSize.width))),
                static_cast<float>(below(static_cast<int>(windowSize.height)))};
    }

    Vec2 someButton() {
        std::vector<Vec2> buttons;
        collectButtons(*Director::get().getRunningScene(), buttons);
        if (buttons.empty()) return anywhere();
        // Half the time among the last few, which belong to whatever is in front.
        const std::size_t among = oneIn(2) ? buttons.size() : std::min<std::size_t>(buttons.size(), 8);
        // Counts back from the end of the list. With 20 buttons and the last 8 in play, the index
        // runs from 19 down to 12.
        return buttons[buttons.size() - 1 - below(among)];
    }

    void collectButtons(Node& node, std::vector<Vec2>& buttons) const {
        // Returning here drops the whole branch, so nothing below a hidden node or inside the
        // battle map counts as a button.
        if (!node.isVisible() || &node == hxGame::getInstance()->getCurrentGameMap()) return;
        if (dynamic_cast<MenuItem*>(&node)) {
            const Vec2 centre = GameDriver::centreOf(node);
            // A button centred outside the window is left out, but its children are still visited.
            if (Rect{0, 0, windowSize.width, windowSize.height}.contains(centre)) buttons.push_back(centre);
        }
        for (Node* child : node.getChildren()) {
            collectButtons(*child, buttons);
        }
    }

    // ---- Habits ----

    void tapButton() {
        if (const desktop::MessageBox* box = game->shownBox()) {
            // A box without a decline text has one answer, so below(1) always gives 0; otherwise 0
            // and 1 are equally likely.
            game->answerBox(below(box->decline.empty() ? 1 : 2));
        } else {
            game->tap(someButton());
        }
    }

    void tapAnywhere() { game->tap(anywhere()); }

    void tapTwoButtons() {
        const Vec2 first = someButton();
        const Vec2 second = oneIn(2) ? first : someButton();
        // Press and release are sent without stepping, so the tap that follows falls in the same
        // frame. Half the time it hits the same button twice.
        game->send({.type = Type::TouchBegan, .position = first});
        game->send({.type = Type::TouchEnded, .position = first});
        game->tap(second);
    }

    // It stays down while the other events happen, on a button that may be gone when it is lifted.
    void moveSecondFinger() {
        // With the finger down, half the draws lift it, a quarter move it and a quarter cancel it.
        // With it up, it can only go down.
        const Type type = m_secondFinger
                              ? oneOf({Type::TouchMoved, Type::TouchEnded, Type::TouchEnded, Type::TouchCancelled})
                              : Type::TouchBegan;
        if (type == Type::TouchBegan) m_secondFinger = someButton();
        if (type == Type::TouchMoved) m_secondFinger = anywhere();
        // The position is always set here: a new touch has just filled it, and lifting or
        // cancelling uses the last known place.
        WindowEvent event{.type = type, .position = *m_secondFinger};
        event.touchId = 1;
        game->send(event);
        if (type == Type::TouchEnded || type == Type::TouchCancelled) m_secondFinger.reset();
        game->step();
    }

    void drag() {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated and the same seed could give another drag elsewhere.
        const Vec2 from = anywhere();
        game->drag(from, anywhere());
    }

    void turnWheel() {
        const Vec2 point = anywhere();
        game->turnWheel(point, oneOf({-20.0f, -3.0f, -1.0f, 1.0f, 3.0f, 20.0f}));
    }

    void type() {
        // Among these are printf marks, an unclosed tag, quotes, a line break, bytes that are not
        // valid UTF-8 and a name that is too long.
        game->type(oneOf({"a", "Zed7", "좀비왕", " ", "%s%n", "<font color='", "\"';--", "\n", "\xff\xc3", "🧟",
                          "MuchLongerThanAnyNicknameMayBe"}));
    }

    void pressBack() { game->pressBack(); }
    void wait() { game->step(below(2 * GameDriver::kFramesPerSecond)); }

    void look() {
        game->draw();
        keepLibrariesLoaded();
    }

    void minimise() { game->minimiseFor(oneOf({0, 1, 5, 30, 30, 10 * kMinute, 3 * kHour, 40 * kDay})); }

    void setClock() {
        // A long long, because 400 days times 1000 is 34,560,000,000 and does not fit an int.
        const long long seconds = oneOf({1, kMinute, kHour, kDay, 400 * kDay});
        env.clock.setWallMs(Clock::wallMs() + oneOf({-1000, 1000}) * seconds);
    }

    // The server has acted on the request in any case, which is the harder way to fail.
    long long interfere(HttpResponse& response) {
        if (!m_isConnectionBad) return 0;
        // An outage covers several answers in a row. If 3 is drawn, this answer and the next two
        // become 503; half of the outages last for one answer.
        if (m_outageLeft == 0 && oneIn(25)) m_outageLeft = oneOf({1, 1, 1, 2, 3, 6});
        if (m_outageLeft > 0) {
            --m_outageLeft;
            response = {.succeeded = false, .status = 503, .body = {}, .error = "unavailable"};
        }
        return oneIn(5) ? oneOf({100, 500, 2000, 14'000}) : 0;
    }

    // ---- The tally: where the events fall, and how far the run got ----

    std::string place() const {
        std::string name = game->state();
        if (g_gameResult) name += " result";
        return name;
    }

    // Counts each dungeon, result and conquest once, when it first shows.
    void noticeSights() {
        const bool inDungeon = game->state() == "st_dungeon";
        const bool inConquest = game->state() == "st_conquer_success";
        const bool hasResult = bool(g_gameResult);
        // Each comparison adds 1 only when the sight is there now and was not at the last look, so
        // a long dungeon counts once.
        m_dungeons += inDungeon && !m_wasInDungeon;
        m_conquests += inConquest && !m_wasInConquest;
        m_results += hasResult && !m_hadResult;
        m_wasInDungeon = inDungeon;
        m_wasInConquest = inConquest;
        m_hadResult = hasResult;
    }

    void printTally() const {
        int events = 0;
        for (const auto& entry : m_eventsByPlace) {
            events += entry.second;
        }
        std::printf("events by state:");
        for (const auto& [name, count] : m_eventsByPlace) {
            // With no events the map is empty and this loop does not run, so nothing is divided by
            // zero.
            std::printf(" %s %.1f%%,", name.c_str(), 100.0 * count / events);
        }
        std::printf(" %d dungeons, %d stage results, %d conquests\n", m_dungeons, m_results, m_conquests);
        std::fflush(stdout);
    }

    // ---- The way out ----

    // What a calm player would try, a second at a time. Leaving counts only where the game itself has ended.
    bool findWayBackToPlay() {
        game->send({.type = Type::TouchCancelled});
        m_secondFinger.reset();
        for (int second = 0; second < kPatienceSeconds; ++second) {
            if (game->hasEnded()) launch();
            // Boxes and bubbles come first, and after either one the round starts over without the
            // random move below.
            if (game->answerBox(desktop::MessageBox::kAccept) || tapBubble()) continue;
            // canTurnPage() acts on the game, so it must come second and runs only when the battle
            // is already going.
            if (isBattleRunning() && canTurnPage()) return true;
            // Without a popup, back is pressed half the time. With one it is a quarter of the
            // time, which leaves more tries for the popup's own buttons.
            if (oneIn(2) && !(GameDriver::find<hxPopupWindow>() && oneIn(2))) {
                game->pressBack();
            } else {
                game->tap(oneIn(2) ? someButton() : anywhere());
            }
            game->run(1);
        }
        return false;
    }

    bool tapBubble() {
        auto* bubble = GameDriver::find<hxLayerZombieMessage>();
        if (!bubble || oneIn(4)) return false;  // Something may lie over it.
        if (const Node* ok = GameDriver::findButton(hxLayerZombieMessage::kOkButtonId, bubble)) game->tap(*ok);
        game->run(0.4f);
        return true;
    }

    bool isBattleRunning() const {
        const hxGame& hub = *hxGame::getInstance();
        return game->state() == "st_game" && hub.getCurrentGameProgress() &&
               hub.getCurrentGameProgress()->isCanSaveGame() && !hub.getCurrentGameMap()->isPaused();
    }

    // A battle that runs behind something that swallows touches is no way back, so the page must
    // really change. The page asked for is never the one already open.
    bool canTurnPage() {
        const BottomPage other = g_selectedPage == BottomPage::Main ? BottomPage::Zombie : BottomPage::Main;
        openPage(other);
        return g_selectedPage == other;
    }

    const int m_seed = numberFromEnvironment("HORDE_MONKEY_SEED", 1);
    const bool m_isTracing = numberFromEnvironment("HORDE_MONKEY_TRACE", 0) != 0;
    // Must stay below m_seed, since members are initialised in the order of declaration.
    std::mt19937 m_random{static_cast<unsigned>(m_seed)};
    std::optional<Vec2> m_secondFinger;
    bool m_isConnectionBad = false;
    int m_outageLeft = 0;

    std::map<std::string, int> m_eventsByPlace;
    int m_dungeons = 0;
    int m_results = 0;
    int m_conquests = 0;
    bool m_wasInDungeon = false;
    bool m_wasInConquest = false;
    bool m_hadResult = false;
};

TEST_F(Monkey, CannotBreakANewGame) {
    // There is no wait for the stage here, so the first events fall into the loading.
    launch();
    play();
}

TEST_F(Monkey, CannotBreakARichGame) {
    startPlaying(makeRichNearConquest);
    play();
}

}  // namespace
