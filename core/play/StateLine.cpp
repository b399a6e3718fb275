// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardState.h"
#include "play/NumberWriting.h"
#include "play/StateLine.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace zonkball {

namespace {

using nlohmann::json;

// The line's layout, by the state's names (play/BoardState.h): a field; a
// group's fields as an object; a table's records' fields as an array of objects.
struct LineEntry {
    enum Kind { Field, Group, Table } kind;
    const char* name;
    std::vector<const char*> fields = {};
};

const std::vector<const char*> SpriteFields{"X", "Y", "Visible"};

const LineEntry LineLayout[] = {
    {LineEntry::Field, "Score"},
    {LineEntry::Field, "Highscore"},
    {LineEntry::Field, "Lives"},
    {LineEntry::Field, "Level"},
    {LineEntry::Field, "LevelKind"},
    {LineEntry::Field, "KillCount"},
    {LineEntry::Field, "GameOver"},
    {LineEntry::Field, "PuckInPlay"},
    {LineEntry::Field, "PuckBlownUp"},
    {LineEntry::Field, "Energized"},
    {LineEntry::Field, "EnergizedTicks"},
    {LineEntry::Field, "EnergizedDuration"},
    {LineEntry::Field, "FrameCounter"},
    {LineEntry::Field, "SeekerTimer"},
    {LineEntry::Field, "XMove"},
    {LineEntry::Field, "YMove"},
    {LineEntry::Field, "Increment"},
    {LineEntry::Field, "PaddleWidth"},
    {LineEntry::Field, "PaddleLeft"},
    {LineEntry::Field, "PaddleTop"},
    {LineEntry::Field, "PaddleRight"},
    {LineEntry::Field, "CatfishX"},
    {LineEntry::Field, "CatfishY"},
    {LineEntry::Field, "EnergypodX"},
    {LineEntry::Field, "EnergypodY"},
    {LineEntry::Group, "shapePuck", {"Left", "Top", "Width", "Height", "Visible"}},
    {LineEntry::Group, "QueenArse", SpriteFields},
    {LineEntry::Group, "KnightArse", SpriteFields},
    {LineEntry::Group, "Pointspod", SpriteFields},
    {LineEntry::Group, "Sidestopper", SpriteFields},
    {LineEntry::Table, "Arse", SpriteFields},
    {LineEntry::Table, "GrayArse", SpriteFields},
    {LineEntry::Table, "Mines", SpriteFields},
    {LineEntry::Table, "Seeker", SpriteFields},
    {LineEntry::Group, "cmdPlay", {"Visible"}},
    {LineEntry::Group, "cmdDrop", {"Visible"}},
    {LineEntry::Group, "Label7", {"Visible", "Caption"}},
};

// A value as the line writes it: every float in its own shortest form (not
// widened to a double first).
template <typename T>
void writeValue(std::string& text, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        text += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    } else if constexpr (std::is_floating_point_v<T>) {
        appendNumber(text, value);
    } else if constexpr (std::is_enum_v<T>) {
        text += std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<T>>(value)));
    } else {
        text += std::to_string(static_cast<long long>(value));
    }
}

// The line's fields in the order the walk of the module and the board meets
// them: each one's place in the line, and the text that comes before each
// value in the line (keys, braces, commas). Made once from the layout.
struct LinePlan {
    std::vector<int> place;           // by the walk's order; -1: not in the line
    std::vector<std::string> before;  // by the line's order
    std::string tail;                 // after the last value, up to the cues
};

template <typename Leaf>
void walkLineState(Board& b, ModuleState& m, Leaf& leaf) {
    FieldWalk<Leaf, false> walk(leaf);
    visitFields(m, walk);
    visitFields(b, walk);
}

LinePlan makePlan(Board& b, ModuleState& m) {
    std::unordered_map<std::string, int> order;
    {
        const auto number = [&](const std::string& name, auto&) { order.emplace(name, int(order.size())); };
        FieldWalk<decltype(number)> walk(number);
        visitFields(m, walk);
        visitFields(b, walk);
    }
    LinePlan plan;
    plan.place.assign(order.size(), -1);
    std::string pending = "{";
    bool first = true;
    const auto key = [&](const char* k) {
        if (!first) pending += ',';
        first = false;
        pending += '"';
        pending += k;
        pending += "\":";
    };
    const auto value = [&](const std::string& name) {
        const auto found = order.find(name);
        if (found == order.end()) throw std::logic_error("the replay's line names \"" + name + "\", which the state has not");
        plan.place[found->second] = int(plan.before.size());
        plan.before.push_back(std::move(pending));
        pending.clear();
    };
    const auto object = [&](const std::string& prefix, const std::vector<const char*>& fields) {
        pending += '{';
        first = true;
        for (const char* f : fields) {
            key(f);
            value(prefix + "." + f);
        }
        pending += '}';
        first = false;
    };
    for (const LineEntry& entry : LineLayout) {
        key(entry.name);
        switch (entry.kind) {
        case LineEntry::Field: value(entry.name); break;
        case LineEntry::Group: object(entry.name, entry.fields); break;
        case LineEntry::Table:
            pending += '[';
            for (int i = 0; order.count(std::string(entry.name) + "." + std::to_string(i) + "." + entry.fields.front()); ++i) {
                if (i != 0) pending += ',';
                object(std::string(entry.name) + "." + std::to_string(i), entry.fields);
            }
            pending += ']';
            first = false;
            break;
        }
    }
    key("cues");
    pending += '[';
    plan.tail = std::move(pending);
    return plan;
}

// One field of the line: where it is and how it is written.
struct LineValue {
    const void* field = nullptr;
    void (*write)(std::string&, const void*) = nullptr;
};

}  // namespace

std::string stateLine(const Board& board, const ModuleState& module, const std::vector<std::string>& cues) {
    // The walk only reads.
    Board& b = const_cast<Board&>(board);
    ModuleState& m = const_cast<ModuleState&>(module);
    static const LinePlan plan = makePlan(b, m);

    std::vector<LineValue> values(plan.before.size());
    std::size_t walked = 0;
    const auto take = [&](auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        if (const int place = plan.place[walked++]; place >= 0)
            values[place] = {&field, [](std::string& text, const void* f) { writeValue(text, *static_cast<const T*>(f)); }};
    };
    walkLineState(b, m, take);

    std::string text;
    text.reserve(4096);
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += plan.before[i];
        values[i].write(text, values[i].field);
    }
    text += plan.tail;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        if (i != 0) text += ',';
        writeValue(text, cues[i]);
    }
    text += "]}\n";
    return text;
}

}  // namespace zonkball
