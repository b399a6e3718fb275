// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as the desktop's PNG sizes, from its pixel art:
// each size is one of the icon's two images scaled by a whole factor, pixel
// for pixel (never smoothed).
//
//   zonkball-icons ICON.ico OUT_DIR     writes OUT_DIR/<N>x<N>/apps/org.zonkball.Zonkball.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zonkball-icons ICON.ico OUT_DIR\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QImage big, small;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        if (image.width() == 32) big = image;
        if (image.width() == 16) small = image;
    }
    if (big.isNull() || small.isNull()) {
        std::fprintf(stderr, "zonkball-icons: %s lacks its 32 x 32 or 16 x 16 image\n", argv[1]);
        return 1;
    }
    struct Size {
        int pixels;
        const QImage* from;
    };
    for (Size s : {Size{16, &small}, Size{32, &big}, Size{48, &small}, Size{64, &big}, Size{128, &big}, Size{256, &big}}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(s.pixels);
        QDir().mkpath(dir);
        const QImage scaled = s.from->scaled(s.pixels, s.pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!scaled.save(dir + QStringLiteral("/org.zonkball.Zonkball.png"))) {
            std::fprintf(stderr, "zonkball-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
