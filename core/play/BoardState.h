// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of a game, field by field: what a recording's header
// carries so that a replay stands exactly where the recorded game stood at
// its Play (the board's size, the best score, the puck left by the last
// game, every sprite). The pictures bound to the records are not state: they
// are the same in every run.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Module.h"
#include "board/Board.h"

namespace zonkball {

// A group of fields: a kind of state that lists its own (visitFields).
template <typename T>
concept FieldGroup = requires(T& group) { visitFields(group, [](const char*, auto&) {}); };

template <typename T>
inline constexpr bool IsTable = false;
template <typename T, std::size_t N>
inline constexpr bool IsTable<std::array<T, N>> = true;

// Goes through the fields of the groups it is given and of the groups and
// tables within them, depth first, in their lists' order, and calls
// leaf(name, field) for each number, flag, enumeration or string: the name
// joined with dots ("shapePuck.FillColor.r", "Arse.3.X"). Unnamed, it calls
// leaf(field) in the same order and makes no name at all.
template <typename Leaf, bool Named = true>
class FieldWalk {
public:
    explicit FieldWalk(Leaf& leaf) : leaf_(leaf) {}

    template <typename T>
    void operator()(const char* name, T& field) {
        const std::size_t outer = name_.size();
        if constexpr (Named) {
            if (outer != 0) name_ += '.';
            name_ += name;
        }
        if constexpr (FieldGroup<T>) {
            visitFields(field, *this);
        } else if constexpr (IsTable<T>) {
            for (std::size_t i = 0; i < field.size(); ++i) {
                if constexpr (Named) {
                    (*this)(std::to_string(i).c_str(), field[i]);
                } else {
                    (*this)("", field[i]);
                }
            }
        } else if constexpr (Named) {
            leaf_(std::as_const(name_), field);
        } else {
            leaf_(field);
        }
        if constexpr (Named) name_.resize(outer);
    }

private:
    Leaf& leaf_;
    std::string name_;
};

// Calls visit(name, field) for every field of the state: the module's, the
// score panel's, then the board's.
template <typename Visit>
void visitState(Board& b, ModuleState& m, ScorePanel& p, Visit&& visit) {
    FieldWalk<std::remove_reference_t<Visit>> walk(visit);
    visitFields(m, walk);
    visitFields(p, walk);
    visitFields(b, walk);
}

// The state as one compact JSON object; every number in a form that reads
// back to the very same value.
std::string stateText(const Board& b, const ModuleState& m, const ScorePanel& p);

// Sets every field named in `json` (a JSON object's text, as StateText
// writes it); false with a message for a field that is unknown, of the
// wrong type or out of its type's range. Fields not named keep their values.
bool restoreState(const std::string& json, Board& b, ModuleState& m, ScorePanel& p, std::string& error);

}  // namespace zonkball
