// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as the desktop's PNG sizes, from its pixel art:
// each size is one of the icon's two images scaled by a whole factor, pixel
// for pixel (never smoothed). The icon's black field (the black pixels that
// reach its edge) is transparent there, so that the desktop shows the yellow
// figure on its own background; the program's windows keep the icon as it
// is, on black.
//
//   zonkball-icons ICON.ico OUT_DIR     writes OUT_DIR/<N>x<N>/apps/org.zonkball.Zonkball.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <vector>

namespace {

// The image with its black field transparent: every black pixel joined to
// the edge through black pixels (side by side, not corner to corner).
QImage withoutTheField(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const auto black = [&](int x, int y) { return out.pixel(x, y) == qRgba(0, 0, 0, 255); };
    std::vector<QPoint> todo;
    for (int x = 0; x < out.width(); ++x) todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, out.height() - 1)});
    for (int y = 0; y < out.height(); ++y) todo.insert(todo.end(), {QPoint(0, y), QPoint(out.width() - 1, y)});
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!out.rect().contains(p) || !black(p.x(), p.y())) continue;
        out.setPixel(p, qRgba(0, 0, 0, 0));
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return out;
}

}  // namespace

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
        const QImage scaled = withoutTheField(*s.from).scaled(s.pixels, s.pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!scaled.save(dir + QStringLiteral("/org.zonkball.Zonkball.png"))) {
            std::fprintf(stderr, "zonkball-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
