// SPDX-License-Identifier: GPL-3.0-or-later
// The state by name: every field has a name of its own, and a state written
// and restored into a fresh board gives every field back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "play/BoardState.h"
#include "support/FakeHost.h"

namespace zonkball::testing {
namespace {

using Values = std::map<std::string, std::string>;

template <typename T>
std::string shown(const T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
        return field;
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(field));
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::to_string(double(field));
    } else {
        return std::to_string(static_cast<long long>(field));
    }
}

Values read(BoardFixture& f) {
    Values values;
    visitState(f.board, f.module, f.panel, [&](const std::string& name, auto& field) { values[name] = shown(field); });
    return values;
}

// The names whose values are not the ones given.
std::vector<std::string> wrong(const Values& given, const Values& got) {
    std::vector<std::string> names;
    for (const auto& [name, value] : given)
        if (const auto found = got.find(name); found == got.end() || found->second != value) names.push_back(name);
    return names;
}

// Gives each field a value no other field of its type has (a flag: bit
// `bit` of its number among the flags), and returns what each name was given.
Values giveEveryFieldItsOwn(BoardFixture& f, int bit, int& flags) {
    std::map<std::string, int> numbered;  // by type
    Values given;
    visitState(f.board, f.module, f.panel, [&](const std::string& name, auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        const int n = ++numbered[typeid(T).name()];
        if constexpr (std::is_same_v<T, bool>) {
            field = (n >> bit) & 1;
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = "text " + std::to_string(n);
        } else if constexpr (std::is_floating_point_v<T>) {
            field = T(n + 0.5);
        } else {
            field = static_cast<T>(n);
        }
        given[name] = shown(field);
    });
    flags = numbered[typeid(bool).name()];
    return given;
}

TEST(BoardState, EveryFieldHasANameOfItsOwnAndComesBackIntoAFreshBoard) {
    int flags = 0;
    int bit = 0;
    do {
        BoardFixture written;
        const Values given = giveEveryFieldItsOwn(written, bit, flags);
        // Two names bound to one field: the first one's value was overwritten.
        EXPECT_EQ(wrong(given, read(written)), std::vector<std::string>{}) << "bit " << bit;

        BoardFixture fresh;
        std::string error;
        ASSERT_TRUE(restoreState(stateText(written.board, written.module, written.panel), fresh.board, fresh.module,
                                 fresh.panel, error))
            << error;
        EXPECT_EQ(wrong(given, read(fresh)), std::vector<std::string>{}) << "bit " << bit;
    } while ((1 << ++bit) < flags);  // until every two flags have differed in some bit
}

}  // namespace
}  // namespace zonkball::testing
