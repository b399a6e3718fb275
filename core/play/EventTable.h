// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a recording's events, as one table: for each kind of event
// its name (the line's "ev") and its fields in the order they are written,
// each with its key, its kind of value and the member of GameEvent it
// holds. The recorder writes every event's line by it and the reader reads
// every line by it, so what is written is what is read (docs/REPLAY.md
// lists the lines). The header line is not an event, and not in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "play/GameEvent.h"

namespace zonkball {

// A field's kind of value, as it is written and read.
enum class FieldValue : std::uint8_t {
    Single,       // a coordinate or a size: a single, written as the double it widens to, so it reads back exactly
    WindowState,  // the main window's state (WindowStates): a whole number from 0 to 2
    Flag,         // true or false
    Finite,       // a double, finite when read
    Text,         // a string, quoted as JSON quotes it
};

// One field of an event's line. It binds one member, the one of its kind of
// value's type; the other member pointers are null. Made by the functions
// below, one for each kind of value.
struct EventField {
    const char* key = "";
    FieldValue value = FieldValue::Single;
    float GameEvent::*single = nullptr;
    std::int16_t GameEvent::*whole = nullptr;
    bool GameEvent::*flag = nullptr;
    double GameEvent::*finite = nullptr;
    std::string GameEvent::*text = nullptr;

    // Whether the two fields hold the same member.
    constexpr bool sameMember(const EventField& other) const {
        return single == other.single && whole == other.whole && flag == other.flag && finite == other.finite &&
               text == other.text;
    }
};

constexpr EventField singleField(const char* key, float GameEvent::*member) {
    return {.key = key, .value = FieldValue::Single, .single = member};
}
constexpr EventField windowStateField(const char* key, std::int16_t GameEvent::*member) {
    return {.key = key, .value = FieldValue::WindowState, .whole = member};
}
constexpr EventField flagField(const char* key, bool GameEvent::*member) {
    return {.key = key, .value = FieldValue::Flag, .flag = member};
}
constexpr EventField finiteField(const char* key, double GameEvent::*member) {
    return {.key = key, .value = FieldValue::Finite, .finite = member};
}
constexpr EventField textField(const char* key, std::string GameEvent::*member) {
    return {.key = key, .value = FieldValue::Text, .text = member};
}

// A kind of event: its name and its fields.
struct EventType {
    static constexpr std::size_t MostFields = 2;

    constexpr EventType(EventKind kind_, const char* name_, std::initializer_list<EventField> fields_ = {})
        : kind(kind_), name(name_), count(fields_.size()) {
        if (fields_.size() > MostFields) throw "an event has at most MostFields fields";
        std::size_t i = 0;
        for (const EventField& f : fields_) slots[i++] = f;
    }

    constexpr std::span<const EventField> fields() const { return {slots.data(), count}; }
    // The field of that key, or null.
    constexpr const EventField* field(std::string_view key) const {
        for (const EventField& f : fields())
            if (key == f.key) return &f;
        return nullptr;
    }
    // A line with a string is of any length.
    constexpr bool hasText() const {
        for (const EventField& f : fields())
            if (f.value == FieldValue::Text) return true;
        return false;
    }

    EventKind kind;
    const char* name;
    std::array<EventField, MostFields> slots{};
    std::size_t count;
};

// Every kind, in the order of EventKind.
inline constexpr std::array EventTypes{
    EventType{EventKind::Tick, "tick"},
    EventType{EventKind::Move, "move", {singleField("x", &GameEvent::x), singleField("y", &GameEvent::y)}},
    EventType{EventKind::Down, "down", {singleField("x", &GameEvent::x), singleField("y", &GameEvent::y)}},
    EventType{EventKind::Play, "play"},
    EventType{EventKind::Drop, "drop"},
    EventType{EventKind::NewGame, "newgame"},
    EventType{EventKind::Resize, "resize", {singleField("w", &GameEvent::x), singleField("h", &GameEvent::y)}},
    EventType{EventKind::Window, "window", {windowStateField("state", &GameEvent::state)}},
    EventType{EventKind::Help, "help", {flagField("open", &GameEvent::flag)}},
    EventType{EventKind::Pause, "pause", {flagField("on", &GameEvent::flag)}},
    EventType{EventKind::Clock, "clock", {finiteField("s", &GameEvent::seconds)}},
    EventType{EventKind::Answer, "answer", {flagField("yes", &GameEvent::flag)}},
    EventType{EventKind::Name, "name", {textField("name", &GameEvent::text), finiteField("best", &GameEvent::best)}},
};

constexpr const EventType& eventType(EventKind kind) { return EventTypes[std::size_t(kind)]; }

// The kind of that name, or null.
constexpr const EventType* eventTypeNamed(std::string_view name) {
    for (const EventType& type : EventTypes)
        if (name == type.name) return &type;
    return nullptr;
}

namespace eventtable {

// Every kind once, at its own place (eventType finds it there).
constexpr bool eachKindOnce() {
    if (EventTypes.size() != EventKinds) return false;
    for (std::size_t i = 0; i < EventTypes.size(); ++i)
        if (EventTypes[i].kind != EventKind(i)) return false;
    return true;
}

// No two kinds of one name; within a kind, no field keyed "ev" and no two
// fields of one key or one member (the second would be read over the first).
constexpr bool eachNameAndFieldOnce() {
    for (std::size_t i = 0; i < EventTypes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(EventTypes[i].name) == EventTypes[j].name) return false;
        const auto fields = EventTypes[i].fields();
        for (std::size_t a = 0; a < fields.size(); ++a) {
            if (std::string_view(fields[a].key) == "ev") return false;
            for (std::size_t b = 0; b < a; ++b)
                if (std::string_view(fields[a].key) == fields[b].key || fields[a].sameMember(fields[b])) return false;
        }
    }
    return true;
}

}  // namespace eventtable

static_assert(eventtable::eachKindOnce(), "EventTypes must hold every EventKind once, in the order of EventKind");
static_assert(eventtable::eachNameAndFieldOnce(), "an event's name, a field's key or member appears twice");

}  // namespace zonkball
