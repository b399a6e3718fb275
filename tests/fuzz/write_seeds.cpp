// SPDX-License-Identifier: GPL-3.0-or-later
// write_seeds FOLDER: the broken-settings table's files, one a file, as the
// settings values' seeds.
#include <cstdio>
#include <string>

#include "support/BrokenSettings.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    int n = 0;
    for (const auto& file : zonkball::testing::BrokenSettingsFiles) {
        const std::string path = std::string(argv[1]) + "/broken-" + std::to_string(++n) + ".ini";
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out || std::fwrite(file.content.data(), 1, file.content.size(), out) != file.content.size()) return 1;
        std::fclose(out);
    }
    return 0;
}
