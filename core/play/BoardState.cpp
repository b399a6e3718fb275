// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardState.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "play/NumberWriting.h"

namespace zonkball {

// Built by hand in the order of visitState's walk, one name and value per leaf. restoreState goes
// through the same walk, so both sides agree on the dotted names without a separate list.
std::string stateText(const Board& board, const ModuleState& module, const ScorePanel& panel) {
    // The visit only reads.
    Board& b = const_cast<Board&>(board);
    ModuleState& m = const_cast<ModuleState&>(module);
    ScorePanel& p = const_cast<ScorePanel&>(panel);
    std::string text = "{";
    visitState(b, m, p, [&](const std::string& name, auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        // The text starts as "{" alone, so a size of 1 means no field is written yet and no comma
        // is due.
        if (text.size() > 1) text += ',';
        text += nlohmann::json(name).dump();
        text += ':';
        if constexpr (std::is_same_v<T, bool>) {
            text += field ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Bytes that are not valid UTF-8 become the replacement character; the default handler
            // would throw.
            text += nlohmann::json(field).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else if constexpr (std::is_enum_v<T>) {
            appendNumber(text, static_cast<std::underlying_type_t<T>>(field));
        } else if constexpr (std::is_same_v<T, float>) {
            // Written as the double it widens to, so that reading it as a
            // double and narrowing gives it back exactly.
            appendNumber(text, double(field));
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            appendNumber(text, unsigned(field));
        } else {
            appendNumber(text, field);
        }
    });
    text += '}';
    return text;
}

// `error` must be empty on entry: a message already there makes the walk skip every field and the
// result false. Fields are set as the walk reaches them, so after a failure those met earlier may
// already hold their new values.
bool restoreState(const std::string& json, Board& b, ModuleState& m, ScorePanel& p, std::string& error) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception&) {
        error = "the state is not valid JSON";
        return false;
    }
    if (!object.is_object()) {
        error = "the state is not an object";
        return false;
    }
    std::size_t known = 0;
    visitState(b, m, p, [&](const std::string& name, auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        const auto found = object.find(name);
        // The walk cannot be broken off, so after the first error the remaining fields pass
        // through here untouched.
        if (!error.empty() || found == object.end()) return;
        ++known;
        const auto bad = [&] { error = "the state's field \"" + name + "\" is not of its type"; };
        if constexpr (std::is_same_v<T, bool>) {
            if (!found->is_boolean()) return bad();
            field = found->template get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!found->is_string()) return bad();
            field = found->template get<std::string>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!found->is_number()) return bad();
            const double d = found->template get<double>();
            // Checked before narrowing, since a double beyond the float range has no defined
            // conversion: 1e39 is refused for a float.
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max())) return bad();
            field = static_cast<T>(d);
        } else {
            using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
            // A number written with a fraction or exponent, even 3.0, is refused here.
            if (!found->is_number_integer()) return bad();
            const auto v = found->template get<std::int64_t>();
            // Compared while still 64 bits wide: 300 for an 8-bit unsigned field is refused, where
            // a bare cast would make it 44.
            if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max()) return bad();
            field = static_cast<T>(static_cast<Integer>(v));
        }
    });
    if (!error.empty()) return false;
    // Each match was counted once, so a surplus means unmatched names: 5 members with 4 known
    // leaves one unknown.
    if (known != object.size()) {
        error = "the state names a field the game does not have";
        return false;
    }
    return true;
}

}  // namespace zonkball
