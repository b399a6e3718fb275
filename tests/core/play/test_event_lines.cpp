// SPDX-License-Identifier: GPL-3.0-or-later
// The events' lines of a recording: what the recorder writes reads back to
// the event it wrote, the lines are as recordings have them, and a bad line
// is refused with what is wrong with it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "play/EventTable.h"
#include "play/Game.h"
#include "play/HeadlessHost.h"
#include "play/Recorder.h"
#include "play/Recording.h"

namespace zonkball::testing {
namespace {

struct Text : RecordingSink {
    std::string text;
    void beginGame() override {}
    void write(const char* data, std::size_t size) override { text.append(data, size); }
    void endGame(const GameSummary&) override {}
};

// What the recorder writes for the events, in a game of their own, after
// the header's line.
std::string recorded(const std::vector<GameEvent>& events) {
    ModuleState module;
    ScorePanel panel;
    HeadlessHost host(module);
    Game game(host, module, panel);
    Text sink;
    Recorder recorder(sink);
    recorder.beginGame(game);
    for (const GameEvent& e : events) recorder.record(e);
    recorder.endGame();
    const std::size_t header = sink.text.find('\n');
    return header == std::string::npos ? std::string() : sink.text.substr(header + 1);
}

void expectSame(const GameEvent& got, const GameEvent& want) {
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.state, want.state);
    EXPECT_EQ(got.flag, want.flag);
    EXPECT_EQ(got.seconds, want.seconds);
    EXPECT_EQ(got.best, want.best);
    EXPECT_EQ(got.text, want.text);
}

// Values for an event's members: each of its own, so that one read into
// another's place shows.
struct Values {
    float a, b;
    std::int16_t state;
    bool flag;
    double seconds, best;
    std::string text;
};

// The kind of event as the game makes it, from those values.
GameEvent made(EventKind kind, const Values& v) {
    switch (kind) {
    case EventKind::Tick: return GameEvent::tick();
    case EventKind::Move: return GameEvent::move(v.a, v.b);
    case EventKind::Down: return GameEvent::down(v.a, v.b);
    case EventKind::Play: return GameEvent::play();
    case EventKind::Drop: return GameEvent::drop();
    case EventKind::NewGame: return GameEvent::newGame();
    case EventKind::Resize: return GameEvent::resize(v.a, v.b);
    case EventKind::Window: return GameEvent::window(v.state);
    case EventKind::Help: return GameEvent::help(v.flag);
    case EventKind::Pause: return GameEvent::pause(v.flag);
    case EventKind::Clock: return GameEvent::clock(v.seconds);
    case EventKind::Answer: return GameEvent::answer(v.flag);
    case EventKind::Name: return GameEvent::name(v.text, v.best);
    }
    ADD_FAILURE() << "no event made of kind " << int(kind);
    return GameEvent{};
}

TEST(EventLines, EveryKindReadsBackAsTheRecorderWroteIt) {
    // Twice over, each flag both ways; singles of many digits, the largest
    // and the smallest.
    const Values sets[] = {
        {0.1f, -604.3f, 2, true, 1234.000001, 98765.5, "Tumble \"wick\" \\ \xc3\xa9"},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 1, false, -0.25, 1e300, ""},
    };
    for (const Values& values : sets) {
        for (const EventType& type : EventTypes) {
            SCOPED_TRACE(type.name);
            const GameEvent given = made(type.kind, values);
            const std::string line = recorded({given});
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
            Recording read;
            ASSERT_NO_THROW(readRecordingLine(line.substr(0, line.size() - 1), false, read)) << line;
            ASSERT_EQ(read.events.size(), 1u) << line;
            GameEvent want = given;
            // A name read from a recording is an outcome recorded.
            if (type.kind == EventKind::Name) want.flag = true;
            expectSame(read.events[0], want);
        }
    }
}

TEST(EventLines, AreWrittenAsRecordingsHaveThem) {
    struct Case {
        GameEvent event;
        const char* line;
    };
    const std::vector<Case> cases = {
        {GameEvent::tick(), R"({"ev":"tick"})"},
        {GameEvent::move(12.5f, 3), R"({"ev":"move","x":12.5,"y":3})"},
        {GameEvent::down(-0.0f, 0.1f), R"({"ev":"down","x":-0,"y":0.10000000149011612})"},
        {GameEvent::play(), R"({"ev":"play"})"},
        {GameEvent::drop(), R"({"ev":"drop"})"},
        {GameEvent::newGame(), R"({"ev":"newgame"})"},
        {GameEvent::resize(795, 604.5f), R"({"ev":"resize","w":795,"h":604.5})"},
        {GameEvent::window(2), R"({"ev":"window","state":2})"},
        {GameEvent::help(true), R"({"ev":"help","open":true})"},
        {GameEvent::pause(false), R"({"ev":"pause","on":false})"},
        {GameEvent::clock(0.015625), R"({"ev":"clock","s":0.015625})"},
        {GameEvent::answer(false), R"({"ev":"answer","yes":false})"},
        // Quoted as JSON; bytes that are no UTF-8 become U+FFFD.
        {GameEvent::name("Tumble\"wick\"\n\xff", 1234.5),
         "{\"ev\":\"name\",\"name\":\"Tumble\\\"wick\\\"\\n\xef\xbf\xbd\",\"best\":1234.5}"},
    };
    std::vector<GameEvent> events;
    std::string want;
    for (const Case& c : cases) {
        events.push_back(c.event);
        want += std::string(c.line) + "\n";
    }
    EXPECT_EQ(recorded(events), want);
}

TEST(EventLines, ABadLineIsRefusedWithTheFirstThingWrongWithIt) {
    struct Case {
        const char* line;
        const char* message;
    };
    const std::vector<Case> cases = {
        {R"({"ev":5})", R"(the field "ev" must be a string)"},
        // The name first, then the keys, then each field in turn.
        {R"({"ev":"jump","x":1})", R"(unknown event "jump")"},
        {R"({"ev":"tick","x":1})", R"(unknown field "x" in event "tick")"},
        {R"({"ev":"move","k":3})", R"(unknown field "k" in event "move")"},
        {R"({"ev":"move","y":3})", R"(event "move" needs the field "x")"},
        {R"({"ev":"move","x":"a"})", R"(the field "x" of event "move" must be a finite number in single range)"},
        {R"({"ev":"down","x":1,"y":1e39})", R"(the field "y" of event "down" must be a finite number in single range)"},
        {R"({"ev":"resize","w":795})", R"(event "resize" needs the field "h")"},
        {R"({"ev":"window","state":3})", R"("state" must be a whole number from 0 to 2)"},
        {R"({"ev":"window","state":1.0})", R"("state" must be a whole number from 0 to 2)"},
        {R"({"ev":"help","open":1})", R"(the field "open" of event "help" must be true or false)"},
        {R"({"ev":"clock","s":null})", R"(the field "s" of event "clock" must be a finite number)"},
        // In the order of the event's fields, not of the line's.
        {R"({"ev":"name","best":"x","name":5})", R"(the field "name" of event "name" must be a string)"},
        {R"({"ev":"name","name":"a","best":"1"})", R"(the field "best" of event "name" must be a finite number)"},
    };
    for (const Case& c : cases) {
        Recording rec;
        try {
            readRecordingLine(c.line, false, rec);
            ADD_FAILURE() << c.line << " was read";
        } catch (const RecordingError& e) {
            EXPECT_EQ(e.message, c.message) << c.line;
        }
    }
}

}  // namespace
}  // namespace zonkball::testing
