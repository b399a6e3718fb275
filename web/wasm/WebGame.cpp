// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the page: the core, its host and the front end's part of the
// desktop's board and main windows (the layout, the timer driven by the
// display's frames, the rules' waits served, the Game menu, a recording
// watched), behind the functions the page calls (web/src/core.ts names them
// and the view they read). Every rule stays the core's; what is here is
// what the desktop's windows do around it (shell/frmMDI.cpp,
// shell/frmPingolo.cpp, shell/Watching.cpp).
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "WebHost.h"
#include "app/BestScores.h"
#include "app/Options.h"
#include "base/NumberText.h"
#include "base/Numbers.h"
#include "base/SettingsKeys.h"
#include "board/TickSchedule.h"
#include "play/Game.h"
#include "play/Recorder.h"
#include "play/Recording.h"
#include "play/StateLine.h"
#include "ui/HelpTexts.h"

EM_JS(int, zb_host_begin_game, (char* buffer, int size, const char* unused1, const char* unused2), {
    const name = Module.host.beginGame();
    const length = lengthBytesUTF8(name);
    if (length < size) stringToUTF8(name, buffer, size);
    return length;
});
EM_JS(void, zb_host_write_game, (const char* data, int size), {
    Module.host.writeGame(UTF8ToString(data, size));
});
EM_JS(void, zb_host_end_game, (double score, int level, double ticks), { Module.host.endGame(score, level, ticks); });

namespace zonkball::web {
namespace {

// The games recorded in the page go to its store of games (web/src/games.ts),
// a text a game, named as the desktop names its files.
// The game in progress names its recording, for the best ten.
class PageGames final : public RecordingSink {
public:
    explicit PageGames(WebHost& host) : host_(host) {}
    void beginGame() override { host_.setRecordedGame(pageText(zb_host_begin_game)); }
    void write(const char* data, std::size_t size) override { zb_host_write_game(data, int(size)); }
    void endGame(const GameSummary& s) override {
        zb_host_end_game(s.score, s.level, double(s.ticks));
        host_.setRecordedGame({});
    }

private:
    WebHost& host_;
};

// A recording's text, a line at a time, with the desktop's bound on a line.
class TextLines final : public LineSource {
public:
    explicit TextLines(std::string text) : text_(std::move(text)) {}
    Read next(std::string& line) override {
        if (at_ >= text_.size()) return Read::End;
        const std::size_t end = text_.find('\n', at_);
        const std::size_t stop = end == std::string::npos ? text_.size() : end;
        if (stop - at_ > MaxRecordingLine) {
            at_ = text_.size();
            return Read::TooLong;
        }
        line.assign(text_, at_, stop - at_);
        at_ = stop + 1;
        return end == std::string::npos ? Read::Unended : Read::Line;
    }
    bool endsWithNewline() const { return !text_.empty() && text_.back() == '\n'; }

private:
    std::string text_;
    std::size_t at_ = 0;
};

// A recording opened in the page (a file chosen or dropped, a game of the
// store), read as it is played.
class PageRecording final : public PlayableRecording {
public:
    PageRecording(std::string name, std::string text) : name_(std::move(name)), lines_(std::move(text)), reader_(lines_) {}
    // False, with "NAME:LINE: message", when its header or first event is bad.
    bool open(std::string& error) {
        if (reader_.start(header_)) return true;
        error = where() + reader_.error();
        return false;
    }
    const RecordingHeader& header() const override { return header_; }
    EventSource& events() override { return reader_; }
    std::string problem() const override {
        if (reader_.failed()) return where() + reader_.error();
        if (reader_.cutShort()) return where() + CutShortMessage;
        return {};
    }
    bool cutShort() const { return !lines_.endsWithNewline(); }

private:
    std::string where() const { return name_ + ":" + std::to_string(reader_.line()) + ": "; }
    std::string name_;
    RecordingHeader header_;
    TextLines lines_;
    RecordingReader reader_;
};

// What the page reads after each call: web/src/core.ts has the same list.
enum ViewField : int {
    TextSerial,  // counts every change of a text of zb_text
    WaitKindField, WaitSerial,  // 0 nothing, 1 a pause, 2 the question, 3 the high-score entry
    PlayVisible, PlayLeft, PlayTop, PlayWidth, PlayHeight,
    DropVisible, DropLeft, DropTop, DropWidth, DropHeight,
    LabelVisible, LabelLeft, LabelTop, LabelWidth, LabelHeight,
    PausedVisible, PausedLeft, PausedTop, PausedWidth, PausedHeight,
    PuckVisible, PuckLeft, PuckTop, PuckWidth, PuckHeight, PuckShape, PuckFillStyle, PuckFill, PuckBorder,
    Paused, CanPause, FullScreen, GameOver, Watching, SoundOn, RecordGames, TimerRuns,
    ScoreWidth, BoardLeft, BoardTop, BoardWidth, BoardHeight,
    SurfaceWidth, SurfaceHeight, Ticks,
    ViewFields
};

// The texts of zb_text.
enum TextField : int { LabelCaption, ScoreText, LevelText, LivesText, CaptionText, QuestionText, PausedCaption, TextFields };

constexpr int DialogBorder = 3;  // the board's frame, each side (the desktop's DialogFrame)

class WebGame {
public:
    WebGame() : game(host, module, panel), games(host), recorder(games) {}

    ModuleState module;
    ScorePanel panel;
    WebHost host{module};
    Game game;
    PageGames games;
    Recorder recorder;
    FrameTimer timer;
    bool recordGames = false;  // the player's choice (Game > Record Games)
    std::uint64_t ticks = 0;

    std::int32_t view[ViewFields] = {};
    std::string texts[TextFields];
    std::string scratch;

    bool start(const std::uint8_t* art, std::size_t size) {
        if (!host.loadArt(art, size)) return false;
        // As the desktop's main window: the player's options first (the
        // board's first cue asks whether sound is on), the board, the main
        // window's placement, the recording of games.
        PlayerOptions options;
        host.updateSettings(OptionsSection, [&](SettingsUpdate& stored) { options = readPlayerOptions(stored); });
        module.soundOn = options.sound;
        game.board.extents = BoardExtents{};
        game.board.Form_Load();
        game.mdi.MDIForm_Load();
        recordGames = readSetting(host, Keys::RecordGames);
        attachRecorder(recordGames);
        after();
        return true;
    }

    // ---- The main window's layout ----------------------------------------------

    // The page's client area is the main window's outer frame (a page has no
    // frame of its own): the score panel and the board are laid out in it as
    // the desktop lays them out.
    void layout(int width, int height, std::int16_t state) {
        MdiForm& f = game.mdi;
        WindowPlacement& p = f.placement;
        p.WindowState = state;
        if (state == WindowStates::Normal && f.normalRecorded) {
            p.Left = f.NormalLeft;
            p.Top = f.NormalTop;
            p.Width = f.NormalWidth;
            p.Height = f.NormalHeight;
        }
        placeAtFrame(p, 0, 0, width, height);
        if (watching()) {
            // The layout follows the page; the watched game's timer is the recording's.
            const bool on = game.board.Timer1.Enabled;
            f.MDIForm_Resize();
            game.board.Timer1.Enabled = on;
        } else {
            game.apply(GameEvent::window(state));
        }
        const WindowPlacement& b = f.boardPlacement;
        WindowPlacement& board = game.board.placement;
        board.Left = b.Left;
        board.Top = b.Top;
        board.Width = b.Width;
        board.Height = b.Height;
        const int w = std::max(1, std::max(1, px(b.Width)) - 2 * DialogBorder);
        const int h = std::max(1, std::max(1, px(b.Height)) - 2 * DialogBorder);
        if (w != host.surface().width() || h != host.surface().height()) {
            host.surface().resize(w, h);
            if (!watching()) game.apply(GameEvent::resize(float(w), float(h)));
        }
        after();
    }

    // ---- Events ----------------------------------------------------------------

    // An event of the player's; while a recording is watched, it alone moves the game.
    void apply(const GameEvent& event) {
        if (!watching()) {
            game.apply(event);
            eventsInPause_ = true;
        }
        after();
    }

    // What follows every event and frame: the waits served, the timer as
    // the board's model has it.
    void after() {
        if (!watching()) serveWaits();
        syncTimer();
    }

    // The display's frame: the ticks that fell due, what the rules wait for.
    // Returns in how many milliseconds the page should call again without
    // waiting for a frame (an explosion's pause ends), or -1.
    int frame() {
        if (watching()) return watchFrame();
        serveWaits();
        for (int due = timer.take(nanos()); due > 0; --due) {
            // A deadline that falls while a tick waits is skipped.
            if (game.waiting() || !game.apply(GameEvent::tick())) continue;
            ++ticks;
            serveWaits();
        }
        syncTimer();
        return wakeIn();
    }

    void pressShownButton() {
        if (watching()) return;
        if (game.board.cmdPlay.Visible)
            apply(GameEvent::play());
        else if (game.board.cmdDrop.Visible)
            apply(GameEvent::drop());
    }

    void setPaused(bool on) {
        if (game.board.paused != on) apply(GameEvent::pause(on));
    }

    void setSound(bool on) {
        module.soundOn = on;
        saveSetting(host, Keys::Sound, on);
    }

    void setFullScreen(bool on) {
        if (on == game.mdi.fullScreen) return;
        if (on)
            game.mdi.enterFullScreen();
        else
            game.mdi.leaveFullScreen();
        saveSetting(host, Keys::FullScreen, on);
    }

    void setRecording(bool on) {
        recordGames = on;
        saveSetting(host, Keys::RecordGames, on);
        attachRecorder(on && !watching());
    }

    // Once a second while a game is recorded, never inside a tick.
    void flush() {
        if (!game.inTick()) recorder.flush();
    }

    // The page goes away: as the desktop's main window closes.
    void close() {
        host.setClosing();
        stopWatching();
        game.mdi.MDIForm_QueryUnload();
        game.board.Form_QueryUnload();
        attachRecorder(false);
        while (game.waiting()) game.resume();
    }

    // ---- The rules' waits --------------------------------------------------------

    void serveWaits() {
        while (game.waiting()) {
            const Wait& wait = game.wait();
            if (host.closing()) {
                game.resume();
                continue;
            }
            if (wait.kind != WaitKind::Events) return;  // the page shows its window (the view's wait)
            // The pause is up, or events came in it: the rules look at the clock again.
            if (!eventsInPause_ && host.now() < wait.until) return;
            eventsInPause_ = false;
            game.resume();
        }
        eventsInPause_ = false;
    }

    int wakeIn() {
        if (!game.waiting() || game.wait().kind != WaitKind::Events) return -1;
        const double left = game.wait().until - host.now();
        return left <= 0 ? 0 : int(left * 1000) + 1;
    }

    std::string enterHighScore() {
        enterNewHighScore(module);
        return doubleText(module.Highscore);
    }

    // ---- Watching a recording ------------------------------------------------------

    bool watching() const { return playback_ != nullptr; }

    bool watch(std::string name, std::string text, std::string& error) {
        stopWatching();
        auto recording = std::make_unique<PageRecording>(std::move(name), std::move(text));
        if (!recording->open(error)) return false;
        cutShort_ = recording->cutShort();
        liveHighscore_ = module.Highscore;
        liveHighscorer_ = module.Highscorer;
        // The live game's recording ends here; the watched game is not recorded.
        attachRecorder(false);
        watched_ = std::move(recording);
        playback_ = std::make_unique<Playback>(watched_->header(), watched_->events());
        lastReading_ = -1;
        game.follow(playback_.get(), [this](double reading) { lastReading_ = reading; });
        if (!playback_->start(game, error)) {
            escaped_ = true;
            endWatching();
            return false;
        }
        pauseAt_ = -1;
        after();
        return true;
    }

    bool cutShort() const { return cutShort_; }

    void stopWatching() {
        if (!watching()) return;
        escaped_ = true;
        endWatching();
    }

    // Plays `count` ticks of the watched recording at once, its pace aside
    // (the page's tests compare the board at given ticks).
    void watchTicks(int count) {
        while (watching() && count > 0) {
            const Playback::Stop stop = playback_->playOn([] { return true; });
            if (stop == Playback::Stop::TickEnded) {
                ++ticks;
                --count;
            }
            if (stop == Playback::Stop::End) endWatching();
        }
        syncTimer();
    }

    // What ended the last watching before its end, or empty; and where the
    // board stood as it ended, as the replay tool prints it.
    std::string watchProblem, watchEnd;

private:
    std::int64_t nanos() const { return std::int64_t(host.now() * double(NanosPerSecond)); }

    void syncTimer() {
        // A watched recording runs at the game's speed of play.
        const std::int32_t interval = watching() ? 1 : game.board.Timer1.Interval;
        const bool runs = watching() || game.board.timerRuns();
        if (runs == timer.running() && (!runs || interval == timer.interval())) return;
        if (runs)
            timer.start(nanos(), interval);
        else
            timer.stop();
    }

    // With the recorder off, a game in progress ends its recording.
    void attachRecorder(bool on) {
        Recorder* r = on ? &recorder : nullptr;
        game.setRecorder(r);
        host.setRecorder(r);
        if (!on) recorder.endGame();
    }

    int watchFrame() {
        // A pause of the recording's explosion shows its frame, then goes on
        // as long after as its clock readings came.
        const double now = host.now();
        if (pauseAt_ >= 0 && now < pauseAt_) return int((pauseAt_ - now) * 1000) + 1;
        int due = pauseAt_ >= 0 ? 1 : timer.take(nanos());
        pauseAt_ = -1;
        const double sliceEnd = now + 0.008;
        while (due > 0 && watching()) {
            const double before = lastReading_;
            const Playback::Stop stop = playback_->playOn([&] { return host.now() < sliceEnd; });
            switch (stop) {
            case Playback::Stop::TickEnded:
                ++ticks;
                --due;
                break;
            case Playback::Stop::Pause:
                pauseAt_ = now + std::clamp(before >= 0 ? lastReading_ - before : 0.0, 0.0, 0.25);
                return int((pauseAt_ - now) * 1000);
            case Playback::Stop::Slice: pauseAt_ = now; return 0;
            case Playback::Stop::End: endWatching(); return -1;
            }
        }
        return -1;
    }

    void endWatching() {
        while (game.waiting()) game.resume();
        Board& board = game.board;
        watchEnd = stateLine(board, module, {});
        const bool finished = module.GameOver && !escaped_;
        watchProblem = watched_ && !escaped_ ? watched_->problem() : std::string();
        game.follow(nullptr);
        playback_.reset();
        watched_.reset();
        escaped_ = false;
        // A score reached in a recording is no new best; the live game plays
        // by the newest rules.
        module.Highscore = liveHighscore_;
        module.Highscorer = liveHighscorer_;
        board.rules = Rules{};
        if (!finished) board.ResetGame();
        board.Timer1.Enabled = true;
        const int w = host.surface().width(), h = host.surface().height();
        if (board.BoardWidth() != float(w) || board.BoardHeight() != float(h))
            game.apply(GameEvent::resize(float(w), float(h)));
        host.ShowHighScoreCaption();
        attachRecorder(recordGames);
        syncTimer();
    }

    bool eventsInPause_ = false;
    std::unique_ptr<PageRecording> watched_;
    std::unique_ptr<Playback> playback_;
    bool escaped_ = false, cutShort_ = false;
    double liveHighscore_ = 0;
    std::string liveHighscorer_;
    double lastReading_ = -1, pauseAt_ = -1;
};

std::optional<WebGame>& theGame() {
    static std::optional<WebGame> game;
    return game;
}
WebGame& g() { return *theGame(); }

std::int32_t rgb(Colour c) { return std::int32_t(c.r) << 16 | std::int32_t(c.g) << 8 | c.b; }

void box(std::int32_t* at, const ControlBox& c, bool shown = true) {
    at[0] = c.Visible && shown;
    at[1] = pixel(c.Left);
    at[2] = pixel(c.Top);
    at[3] = pixel(c.Width);
    at[4] = pixel(c.Height);
}

void setText(WebGame& game, TextField field, const std::string& text) {
    if (game.texts[field] == text) return;
    game.texts[field] = text;
    ++game.view[TextSerial];
}

}  // namespace
}  // namespace zonkball::web

using namespace zonkball;
using namespace zonkball::web;

extern "C" {

// The art file's bytes (copied), then the game as the desktop opens it.
// 0, or 1 when the art is no art file.
EMSCRIPTEN_KEEPALIVE int zb_start(const std::uint8_t* art, int size) {
    theGame().emplace();
    return g().start(art, std::size_t(size)) ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE void zb_layout(int width, int height, int state) { g().layout(width, height, std::int16_t(state)); }
EMSCRIPTEN_KEEPALIVE int zb_frame() { return g().frame(); }
EMSCRIPTEN_KEEPALIVE void zb_move(float x, float y) { g().apply(GameEvent::move(x, y)); }
EMSCRIPTEN_KEEPALIVE void zb_down(float x, float y) { g().apply(GameEvent::down(x, y)); }
EMSCRIPTEN_KEEPALIVE void zb_play() { g().apply(GameEvent::play()); }
EMSCRIPTEN_KEEPALIVE void zb_drop() { g().apply(GameEvent::drop()); }
EMSCRIPTEN_KEEPALIVE void zb_press_shown_button() { g().pressShownButton(); }
EMSCRIPTEN_KEEPALIVE void zb_new_game() {
    g().stopWatching();
    g().apply(GameEvent::newGame());
}
EMSCRIPTEN_KEEPALIVE void zb_help(int open) { g().apply(GameEvent::help(open != 0)); }
EMSCRIPTEN_KEEPALIVE void zb_set_paused(int on) { g().setPaused(on != 0); }
EMSCRIPTEN_KEEPALIVE void zb_set_sound(int on) { g().setSound(on != 0); }
EMSCRIPTEN_KEEPALIVE void zb_set_full_screen(int on) { g().setFullScreen(on != 0); }
EMSCRIPTEN_KEEPALIVE void zb_set_recording(int on) { g().setRecording(on != 0); }
EMSCRIPTEN_KEEPALIVE void zb_flush() { g().flush(); }
EMSCRIPTEN_KEEPALIVE void zb_close() { g().close(); }
EMSCRIPTEN_KEEPALIVE void zb_answer(int yes) {
    g().game.apply(GameEvent::answer(yes != 0));
    g().after();
}
// The high-score entry shows: the score it shows.
EMSCRIPTEN_KEEPALIVE const char* zb_enter_high_score() {
    g().scratch = g().enterHighScore();
    return g().scratch.c_str();
}
EMSCRIPTEN_KEEPALIVE void zb_name(const char* name) {
    g().game.apply(GameEvent::enteredName(name));
    g().after();
}

// A recording to watch: its name (for messages) and text. 0, or 1 with
// the reason in zb_error.
EMSCRIPTEN_KEEPALIVE int zb_watch(const char* name, const char* text, int size) {
    std::string error;
    if (g().watch(name, std::string(text, std::size_t(size)), error)) return 0;
    g().scratch = error;
    return 1;
}
EMSCRIPTEN_KEEPALIVE int zb_watch_cut_short() { return g().cutShort(); }
EMSCRIPTEN_KEEPALIVE void zb_stop_watching() {
    g().stopWatching();
    g().after();
}
EMSCRIPTEN_KEEPALIVE void zb_watch_ticks(int count) { g().watchTicks(count); }
// What ended the last watching early ("NAME:LINE: message"), or empty.
EMSCRIPTEN_KEEPALIVE const char* zb_watch_problem() { return g().watchProblem.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* zb_watch_end() { return g().watchEnd.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* zb_error() { return g().scratch.c_str(); }

// The best ten, best first, as JSON: [{name, score, scoreText, level, date, game}].
EMSCRIPTEN_KEEPALIVE const char* zb_best_scores() {
    nlohmann::json table = nlohmann::json::array();
    g().host.updateSettings(ScoresSection, [&](SettingsUpdate& scores) {
        for (const BestScore& e : readBestScores(scores))
            table.push_back({{"name", e.name}, {"score", e.score}, {"scoreText", doubleText(e.score)}, {"level", e.level},
                             {"date", e.date}, {"game", e.game}});
    });
    g().scratch = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return g().scratch.c_str();
}
// Best Scores' Clear, once the player said Yes: the ten and their games'
// names go; the best of the caption, its holder and the name last given stay.
EMSCRIPTEN_KEEPALIVE void zb_clear_best_scores() {
    g().host.updateSettings(ScoresSection, [](SettingsUpdate& scores) { clearBestScores(scores); });
}
// The board's state as the replay tool prints it after a tick (the page's
// tests hold the two against each other), without the tick's cues.
EMSCRIPTEN_KEEPALIVE const char* zb_state_line() {
    g().scratch = stateLine(g().game.board, g().module, {});
    return g().scratch.c_str();
}
// A number as the game's windows show it (the panel, the tables).
EMSCRIPTEN_KEEPALIVE const char* zb_number_text(double value) {
    g().scratch = doubleText(value);
    return g().scratch.c_str();
}
// Whether a kept game is one Watch Last Game plays.
EMSCRIPTEN_KEEPALIVE int zb_worth_watching(double score, double ticks) {
    return worthWatching(GameSummary{score, 0, std::uint64_t(ticks)});
}

// The view: ViewFields words, brought up to date by this call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* zb_view() {
    WebGame& game = g();
    std::int32_t* v = game.view;
    const Board& b = game.game.board;
    const bool watched = game.watching();
    if (game.game.waiting() && !watched) {
        const Wait& w = game.game.wait();
        v[WaitKindField] = 1 + int(w.kind);
        v[WaitSerial] = std::int32_t(w.serial);
        setText(game, QuestionText, w.question);
    } else {
        v[WaitKindField] = 0;
    }
    box(v + PlayVisible, b.cmdPlay, !watched);
    box(v + DropVisible, b.cmdDrop, !watched);
    box(v + LabelVisible, b.Label7);
    box(v + PausedVisible, b.lblPaused);
    const ShapeControl& puck = b.shapePuck;
    v[PuckVisible] = puck.Visible;
    v[PuckLeft] = pixel(puck.Left);
    v[PuckTop] = pixel(puck.Top);
    v[PuckWidth] = pixel(puck.Width);
    v[PuckHeight] = pixel(puck.Height);
    v[PuckShape] = int(puck.Shape);
    v[PuckFillStyle] = int(puck.FillStyle);
    v[PuckFill] = rgb(puck.FillColor);
    v[PuckBorder] = rgb(puck.BorderColor);
    v[Paused] = b.paused;
    v[CanPause] = b.paused || b.canPause();
    v[FullScreen] = game.game.mdi.fullScreen;
    v[GameOver] = game.module.GameOver;
    v[Watching] = watched;
    v[SoundOn] = game.module.soundOn;
    v[RecordGames] = game.recordGames;
    v[TimerRuns] = game.timer.running();
    const MdiForm& f = game.game.mdi;
    v[ScoreWidth] = std::max(1, px(f.ScoreWidth));
    v[BoardLeft] = px(f.boardPlacement.Left);
    v[BoardTop] = px(f.boardPlacement.Top);
    v[BoardWidth] = std::max(1, px(f.boardPlacement.Width));
    v[BoardHeight] = std::max(1, px(f.boardPlacement.Height));
    v[SurfaceWidth] = game.host.surface().width();
    v[SurfaceHeight] = game.host.surface().height();
    v[Ticks] = std::int32_t(game.ticks);
    setText(game, LabelCaption, b.Label7.Caption);
    setText(game, ScoreText, game.panel.lblScore);
    setText(game, LevelText, game.panel.lblLevel);
    setText(game, LivesText, game.panel.lblLives);
    setText(game, CaptionText, highScoreCaption(game.module));
    setText(game, PausedCaption, b.lblPaused.Caption);
    return v;
}
EMSCRIPTEN_KEEPALIVE const char* zb_text(int which) {
    return which >= 0 && which < TextFields ? g().texts[which].c_str() : "";
}

// The back buffer: its pixels, and the rectangles painted since the last
// call as [count, x, y, width, height, ...].
EMSCRIPTEN_KEEPALIVE const std::uint32_t* zb_pixels() { return g().host.surface().pixels(); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* zb_take_dirty() {
    static std::vector<std::int32_t> out;
    const std::vector<Rect>& rects = g().host.surface().takeDirty();
    out.assign(1, std::int32_t(rects.size()));
    for (const Rect& r : rects) out.insert(out.end(), {r.x, r.y, r.width, r.height});
    return out.data();
}

// The help window's texts and hit tests (its topics numbered as HelpTopic).
EMSCRIPTEN_KEEPALIVE const char* zb_help_welcome() { return helpWelcomeText(); }
EMSCRIPTEN_KEEPALIVE const char* zb_help_tips() { return helpTipsText(); }
EMSCRIPTEN_KEEPALIVE const char* zb_help_topic(int topic) { return helpTopicText(HelpTopic(topic)); }
EMSCRIPTEN_KEEPALIVE int zb_help_accepts(int topic, float x, float y) { return helpPictureAccepts(HelpTopic(topic), x, y); }
// A press on the help window itself: the text it shows, or null.
EMSCRIPTEN_KEEPALIVE const char* zb_help_window_press(float x, float y) { return helpWindowPressText(x, y); }
// The box of the help window's puck, or with `energized` its energized
// puck's: left, top, width, height (px).
EMSCRIPTEN_KEEPALIVE const float* zb_help_puck(int energized) {
    static HelpShape shape;
    shape = energized ? HelpEnergizedPuck : HelpPuck;
    return &shape.Left;
}
// How many words the view has (web/src/core.ts checks its list against it).
EMSCRIPTEN_KEEPALIVE int zb_view_size() { return ViewFields; }

}  // extern "C"
