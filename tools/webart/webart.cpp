// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-webart OUTDIR: the page's art, decoded from the program's own
// art by its own picture store (so the page paints the pixels the desktop
// paints, icon masks and all):
//   OUTDIR/art.bin     every picture as premultiplied 0xAARRGGBB words
//                      (web/wasm/WebHost.cpp reads it);
//   OUTDIR/NAME.png    every picture as a PNG, for the page's windows.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PictureStore.h"

using namespace zonkball;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zonkball-webart OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "zonkball-webart: %s cannot be made\n", argv[1]);
        return 1;
    }
    PictureStore store(PictureStore::Loading::Now);
    if (!store.complete()) {
        std::fprintf(stderr, "zonkball-webart: a picture of the store cannot be read\n");
        return 1;
    }
    QByteArray bin("ZBART1\0\0", 8);
    const auto word = [&](std::uint32_t w) {
        char bytes[4] = {char(w), char(w >> 8), char(w >> 16), char(w >> 24)};
        bin.append(bytes, 4);
    };
    const std::span<const PictureInfo> pictures = allPictures();
    word(std::uint32_t(pictures.size()));
    for (const PictureInfo& info : pictures) {
        const QImage& image = store.image(info.id);
        word(std::uint32_t(info.id));
        word(std::uint32_t(image.width()));
        word(std::uint32_t(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) word(line[x]);
        }
        if (!image.save(out.filePath(QString::fromLatin1(info.name) + QStringLiteral(".png")))) {
            std::fprintf(stderr, "zonkball-webart: %s.png cannot be written\n", info.name);
            return 1;
        }
    }
    QFile file(out.filePath(QStringLiteral("art.bin")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bin) != bin.size() || !file.flush()) {
        std::fprintf(stderr, "zonkball-webart: art.bin cannot be written\n");
        return 1;
    }
    return 0;
}
