// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite art as the game gets it: every picture of the catalogue is in
// the compiled-in resources in the right file format and depth, decodes at
// its natural size, covers the area the board's collision boxes assume, and
// every eraser is exactly its sprite's silhouette in black.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRect>
#include <QSet>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "PictureStore.h"
#include "sprites/Pictures.h"

namespace zonkball {

// Readable test names and failure messages for the catalogue-driven tests.
void PrintTo(const PictureInfo& info, std::ostream* os) { *os << info.name; }

namespace {

using P = PictureId;

const PictureStore& store() {
    static const PictureStore store;  // also registers the art resources
    return store;
}

bool isIcon(const PictureInfo& info) { return info.kind == PictureKind::Icon; }

QString fileName(const PictureInfo& info) {
    return QString::fromLatin1(info.name) + (isIcon(info) ? QStringLiteral(".ico") : QStringLiteral(".bmp"));
}

QByteArray rawFile(const PictureInfo& info) {
    store();
    QFile file(QStringLiteral(":/art/") + fileName(info));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

std::uint32_t u16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}
std::uint32_t u32(const QByteArray& b, qsizetype at) { return u16(b, at) | u16(b, at + 2) << 16; }
std::int32_t i32(const QByteArray& b, qsizetype at) { return static_cast<std::int32_t>(u32(b, at)); }

qsizetype stride(int width, int bits) { return (qsizetype{width} * bits + 31) / 32 * 4; }

// The large jester and the program's icon carry a 16 x 16 version too.
bool holdsTwoImages(PictureId id) {
    return id == P::imgMine3 || id == P::imgMine4 || id == P::imgMine5 || id == P::appIcon;
}

// The opaque pixels' bounding box; null when nothing is opaque.
QRect opaqueBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
    return box;
}

// Pixels whose alpha is neither 0 nor 255 (icons carry a 1-bit mask).
int partlyTransparent(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            n += a != 0 && a != 255;
        }
    return n;
}

QSet<QRgb> opaqueColours(const QImage& img) {
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255) colours.insert(img.pixel(x, y));
    return colours;
}

// Where each picture is drawn. Erasers are not listed: they must match their
// sprites exactly (see the eraser test). nullopt: anywhere in the picture.
std::optional<QRect> drawnArea(PictureId id) {
    static const std::map<PictureId, QRect> areas{
        {P::imgClub, {0, 0, 24, 22}},       {P::imgQueen, {0, 0, 24, 22}},
        {P::imgMine0, {0, 0, 24, 22}},      {P::imgMine1, {0, 0, 24, 22}},
        {P::imgMine2, {0, 0, 24, 22}},      {P::imgMine3, {2, 1, 27, 31}},
        {P::imgMine4, {2, 1, 27, 31}},      {P::imgMine5, {2, 1, 27, 31}},
        {P::imgSeeker, {0, 0, 15, 15}},     {P::imgPaddle0, {0, 0, 32, 4}},
        // The burst, centred in its icon as it grows.
        {P::imgExplosion0, {9, 10, 14, 12}}, {P::imgExplosion1, {6, 6, 20, 19}},
        {P::imgExplosion2, {4, 5, 23, 22}},  {P::imgExplosion3, {0, 0, 32, 32}},
        {P::imgExplosion4, {4, 5, 23, 22}},  {P::imgExplosion5, {9, 10, 14, 12}},
    };
    if (auto it = areas.find(id); it != areas.end()) return it->second;
    return std::nullopt;
}

// Every eraser with the sprites it erases.
const std::vector<std::pair<PictureId, PictureId>>& spritesAndErasers() {
    static const std::vector<std::pair<PictureId, PictureId>> pairs = [] {
        std::vector<std::pair<PictureId, PictureId>> v{
            {P::imgClub, P::imgArsemask},          {P::imgQueen, P::imgQueenmask},
            {P::imgDiamond, P::img24x22mask},      {P::imgKnight, P::img24x22mask},
            {P::imgMine0, P::imgMinemask},         {P::imgMine1, P::imgMinemask},
            {P::imgMine2, P::imgMinemask},         {P::imgSidestopper, P::img10x75mask},
            {P::imgPointspod, P::img40x40mask},    {P::imgCatfish, P::img75x75mask},
            {P::imgSeeker, P::imgSeekermask},
        };
        for (int i = 0; i < 6; ++i) v.emplace_back(imgExplosion(i), imgExplosionmask(i));
        for (int i = 0; i < 4; ++i) v.emplace_back(imgEnergypod(i), imgEnergypodmask(i));
        for (int i = 0; i < 2; ++i) v.emplace_back(imgPaddle(i), imgPaddlemask(i));
        return v;
    }();
    return pairs;
}

bool isEraser(PictureId id) {
    for (const auto& [sprite, eraser] : spritesAndErasers())
        if (eraser == id) return true;
    return false;
}

class ArtPicture : public ::testing::TestWithParam<PictureInfo> {};

// The file's own headers: an icon directory with one image (two for the
// large jester) at the catalogued depth, or a bottom-up bitmap at it.
TEST_P(ArtPicture, FileIsStoredInItsFormatAndDepth) {
    const PictureInfo& info = GetParam();
    const QByteArray f = rawFile(info);
    ASSERT_GE(f.size(), 54) << "missing or truncated in the resources";
    const int bits = info.bitsPerPixel;

    if (!isIcon(info)) {
        const qsizetype paletteBytes = bits == 24 ? 0 : (qsizetype{4} << bits);
        const qsizetype dataAt = 14 + 40 + paletteBytes;
        EXPECT_EQ(f.left(2), QByteArray("BM"));
        EXPECT_EQ(u32(f, 2), static_cast<std::uint32_t>(f.size()));
        EXPECT_EQ(u32(f, 10), static_cast<std::uint32_t>(dataAt));
        EXPECT_EQ(u32(f, 14), 40u);
        EXPECT_EQ(i32(f, 18), info.width);
        EXPECT_EQ(i32(f, 22), info.height) << "a positive height: stored bottom-up";
        EXPECT_EQ(u16(f, 26), 1u);
        EXPECT_EQ(u16(f, 28), static_cast<std::uint32_t>(bits)) << "biBitCount";
        EXPECT_EQ(u32(f, 30), 0u) << "uncompressed";
        EXPECT_EQ(f.size(), dataAt + stride(info.width, bits) * info.height);
        return;
    }

    const std::uint32_t count = holdsTwoImages(info.id) ? 2 : 1;
    EXPECT_EQ(u16(f, 0), 0u);
    EXPECT_EQ(u16(f, 2), 1u) << "resource type: icon";
    ASSERT_EQ(u16(f, 4), count) << "images in the icon";
    qsizetype end = 6 + 16 * qsizetype{count};
    for (std::uint32_t i = 0; i < count; ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const qsizetype e = 6 + 16 * qsizetype{i};
        const int size = i == 0 ? info.width : 16;
        EXPECT_EQ(static_cast<std::uint8_t>(f[e]), size);
        EXPECT_EQ(static_cast<std::uint8_t>(f[e + 1]), i == 0 ? info.height : 16);
        EXPECT_EQ(static_cast<std::uint8_t>(f[e + 2]), bits == 4 ? 16 : 0) << "colour count";
        EXPECT_EQ(u16(f, e + 4), 1u) << "planes";
        EXPECT_EQ(u16(f, e + 6), static_cast<std::uint32_t>(bits)) << "bit count";
        const qsizetype bytes = u32(f, e + 8), at = u32(f, e + 12);
        EXPECT_EQ(at, end) << "images follow one another";
        ASSERT_LE(at + bytes, f.size());
        end = at + bytes;

        // The image itself: its header, palette, colour bits and 1-bit mask.
        const int w = size, h = i == 0 ? info.height : 16;
        const qsizetype paletteAt = at + 40, colourAt = paletteAt + (qsizetype{4} << bits);
        const qsizetype maskAt = colourAt + stride(w, bits) * h;
        EXPECT_EQ(u32(f, at), 40u);
        EXPECT_EQ(i32(f, at + 4), w);
        EXPECT_EQ(i32(f, at + 8), 2 * h) << "the height covers colour bits and mask";
        EXPECT_EQ(u16(f, at + 14), static_cast<std::uint32_t>(bits));
        EXPECT_EQ(u32(f, at + 16), 0u) << "uncompressed";
        ASSERT_EQ(bytes, maskAt + stride(w, 1) * h - at);

        // Icons carry no inverting pixels: wherever the mask lets the board
        // show through, the colour part is black.
        int inverting = 0;
        for (int row = 0; row < h; ++row)
            for (int x = 0; x < w; ++x) {
                const bool clear = (static_cast<std::uint8_t>(f[maskAt + row * stride(w, 1) + x / 8]) >> (7 - x % 8)) & 1;
                const std::uint8_t b = static_cast<std::uint8_t>(f[colourAt + row * stride(w, bits) + x * bits / 8]);
                const int index = bits == 8 ? b : (x % 2 == 0 ? b >> 4 : b & 0x0f);
                const qsizetype colour = paletteAt + 4 * index;
                if (clear && (f[colour] != 0 || f[colour + 1] != 0 || f[colour + 2] != 0)) ++inverting;
            }
        EXPECT_EQ(inverting, 0) << "transparent pixels that are not black in the colour part";
    }
    EXPECT_EQ(end, f.size());
}

int opaqueCount(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) == 255;
    return n;
}

TEST_P(ArtPicture, LoadsAtItsNaturalSizeAndCoversItsArea) {
    const PictureInfo& info = GetParam();
    const QImage& img = store().image(info.id);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(info.width, info.height));
    EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied);

    if (!isIcon(info)) {
        EXPECT_EQ(opaqueCount(img), info.width * info.height) << "a bitmap covers its whole rectangle";
        return;
    }
    EXPECT_EQ(partlyTransparent(img), 0);
    const QRect box = opaqueBox(img);
    ASSERT_FALSE(box.isNull()) << "nothing drawn";
    if (const std::optional<QRect> area = drawnArea(info.id)) {
        EXPECT_EQ(box, *area);
    }
    if (info.id == P::imgPaddle0 || info.id == P::imgPaddlemask0) {
        EXPECT_EQ(opaqueCount(img), 32 * 4) << "the bat is a solid bar";
    }
}

std::string nameOf(const ::testing::TestParamInfo<PictureInfo>& p) { return p.param.name; }

INSTANTIATE_TEST_SUITE_P(Catalogue, ArtPicture, ::testing::ValuesIn(allPictures().begin(), allPictures().end()),
                         nameOf);

// Drawn sprites (not erasers) are real pictures: several colours, and on
// icons no opaque pure black, which would vanish on the black board (the
// program's icon is a yellow figure on a black field of its own).
TEST(ArtPictures, LoadedInTheBackgroundAreTheSamePictures) {
    // The first look waits for the loader; a store never looked at waits in
    // its destructor.
    { const PictureStore unused(PictureStore::Loading::InBackground); }
    const PictureStore loading(PictureStore::Loading::InBackground);
    for (const PictureInfo& info : allPictures()) {
        SCOPED_TRACE(info.name);
        ASSERT_FALSE(loading.image(info.id).isNull());
        EXPECT_EQ(loading.image(info.id), store().image(info.id));
    }
    EXPECT_TRUE(loading.complete());
}

TEST(ArtSprites, AreDrawnInColour) {
    for (const PictureInfo& info : allPictures()) {
        if (isEraser(info.id)) continue;
        SCOPED_TRACE(info.name);
        const QImage& img = store().image(info.id);
        ASSERT_FALSE(img.isNull());
        const QSet<QRgb> colours = opaqueColours(img);
        EXPECT_GE(colours.size(), 4);
        if (isIcon(info) && info.id != P::appIcon) {
            EXPECT_FALSE(colours.contains(qRgb(0, 0, 0)));
        }
    }
}

TEST(ArtResources, HoldEveryPictureOfTheCatalogueAndNothingElse) {
    store();
    QStringList expected;
    for (const PictureInfo& info : allPictures()) expected << fileName(info);
    QStringList present = QDir(QStringLiteral(":/art")).entryList(QDir::Files);
    expected.sort();
    present.sort();
    EXPECT_EQ(present, expected);
    EXPECT_TRUE(store().complete());
}

// Erasing a sprite with its eraser must clear exactly the pixels the sprite
// painted: same size, same transparency, every opaque pixel black.
TEST(ArtErasers, AreTheBlackSilhouettesOfTheirSprites) {
    for (const auto& [sprite, eraser] : spritesAndErasers()) {
        SCOPED_TRACE(std::string(infoOf(sprite).name) + " / " + infoOf(eraser).name);
        const QImage& s = store().image(sprite);
        const QImage& e = store().image(eraser);
        ASSERT_FALSE(s.isNull());
        ASSERT_FALSE(e.isNull());
        ASSERT_EQ(e.size(), s.size());
        EXPECT_EQ(infoOf(eraser).kind, infoOf(sprite).kind);
        int differ = 0, notBlack = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const QRgb sp = s.pixel(x, y), ep = e.pixel(x, y);
                differ += qAlpha(sp) != qAlpha(ep);
                notBlack += qAlpha(ep) != 0 && ep != qRgb(0, 0, 0);
            }
        EXPECT_EQ(differ, 0) << "pixels that the eraser and its sprite do not share";
        EXPECT_EQ(notBlack, 0) << "eraser pixels that are not black";
    }
}

// The desktop's icons, at every size installed: the program's icon scaled
// pixel for pixel, its figure opaque in its own colours, its black field
// (the corners among it) wholly transparent, nothing half-transparent.
TEST(DesktopIcons, AreTheFigureOpaqueOnATransparentField) {
    store();
    QImageReader reader(QStringLiteral(":/art/zonkball.ico"));
    std::map<int, QImage> images;  // by width
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        images[image.width()] = image;
    }
    ASSERT_EQ(images.count(16) + images.count(32), 2u);
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon(QStringLiteral(ZONKBALL_ICON_DIR "/%1x%1/apps/org.zonkball.Zonkball.png").arg(size));
        ASSERT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        const QImage& from = images[size % 32 == 0 ? 32 : 16];
        const int factor = size / from.width();
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
        int figure = 0, field = 0, wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb designed = from.pixel(x / factor, y / factor), shown = icon.pixel(x, y);
                if (designed != qRgb(0, 0, 0)) {
                    ++figure;
                    wrong += shown != designed;  // opaque, in the figure's colour
                } else {
                    ++field;
                    wrong += qAlpha(shown) != 0;
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(figure, size * size / 8);
        EXPECT_GT(field, size * size / 2);
    }
}

// The burst dies down through the frames it grew by.
TEST(ArtExplosion, LastFramesRepeatTheEarlierOnes) {
    EXPECT_EQ(store().image(P::imgExplosion4), store().image(P::imgExplosion2));
    EXPECT_EQ(store().image(P::imgExplosion5), store().image(P::imgExplosion0));
    EXPECT_EQ(rawFile(infoOf(P::imgExplosion4)), rawFile(infoOf(P::imgExplosion2)));
    EXPECT_EQ(rawFile(infoOf(P::imgExplosion5)), rawFile(infoOf(P::imgExplosion0)));
}

// The large jester also holds a 16 x 16 version of itself, in the same
// colours as its 32 x 32 image.
TEST(ArtJester, SmallVersionIsTheSameFigure) {
    for (PictureId id : {P::imgMine3, P::imgMine4, P::imgMine5}) {
        SCOPED_TRACE(infoOf(id).name);
        store();
        QImageReader reader(QStringLiteral(":/art/") + fileName(infoOf(id)));
        ASSERT_EQ(reader.imageCount(), 2);
        const QImage big = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_TRUE(reader.jumpToNextImage());
        const QImage small = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(small.size(), QSize(16, 16));
        EXPECT_EQ(partlyTransparent(small), 0);
        const QRect box = opaqueBox(small);
        EXPECT_GE(box.width(), 14);
        EXPECT_GE(box.height(), 14);
        const QSet<QRgb> bigColours = opaqueColours(big), smallColours = opaqueColours(small);
        EXPECT_GE(smallColours.size(), 6);
        for (QRgb c : smallColours) EXPECT_TRUE(bigColours.contains(c)) << std::hex << c;
    }
}

}  // namespace
}  // namespace zonkball
