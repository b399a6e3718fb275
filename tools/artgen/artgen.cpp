// SPDX-License-Identifier: GPL-3.0-or-later
// zonkball-artgen: turns the text art under tools/artgen/art into the icon
// and bitmap files the board loads (shell/art), plus the resource list.
//
//   zonkball-artgen ART_DIR OUT_DIR        write every file into OUT_DIR
//   zonkball-artgen ART_DIR --check DIR    compare with the files in DIR
//
// Pictures drawn in the art files are stored as drawn. Erasers and repeated
// animation frames are not drawn: they are made here from the picture they
// belong to, so an eraser always covers exactly its sprite.

#include "ArtFile.h"
#include "WinFormats.h"
#include "sprites/Pictures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zonkball::artgen {

namespace {

using P = PictureId;

enum class Make {
    EraserOf,  // the source's opaque pixels, all black; its transparent ones left clear
    SameAs,    // a copy of the source
};

// One row of the table below: picture `id` is not drawn in any art file but made from `source` in
// the way `make` says.
struct Derived {
    PictureId id;
    Make make;
    PictureId source;
};

// Rows may build on one another in any order, because Generator::images works out the source
// first: imgExplosionmask4 comes from imgExplosion4, which is itself a copy of imgExplosion2. A
// row must never lead back to itself, or that recursion would not end. The first row with a given
// id wins.
constexpr Derived DerivedPictures[] = {
    {P::imgArsemask, Make::EraserOf, P::imgClub},
    {P::img24x22mask, Make::EraserOf, P::imgDiamond},  // imgKnight shares it
    {P::imgQueenmask, Make::EraserOf, P::imgQueen},
    {P::imgMinemask, Make::EraserOf, P::imgMine0},  // imgMine1 and imgMine2 share it
    {P::img10x75mask, Make::EraserOf, P::imgSidestopper},
    {P::img40x40mask, Make::EraserOf, P::imgPointspod},
    {P::img75x75mask, Make::EraserOf, P::imgCatfish},
    {P::imgSeekermask, Make::EraserOf, P::imgSeeker},
    // The burst dies down the way it grew.
    {P::imgExplosion4, Make::SameAs, P::imgExplosion2},
    {P::imgExplosion5, Make::SameAs, P::imgExplosion0},
    {P::imgExplosionmask0, Make::EraserOf, P::imgExplosion0},
    {P::imgExplosionmask1, Make::EraserOf, P::imgExplosion1},
    {P::imgExplosionmask2, Make::EraserOf, P::imgExplosion2},
    {P::imgExplosionmask3, Make::EraserOf, P::imgExplosion3},
    {P::imgExplosionmask4, Make::EraserOf, P::imgExplosion4},
    {P::imgExplosionmask5, Make::EraserOf, P::imgExplosion5},
    {P::imgEnergypodmask0, Make::EraserOf, P::imgEnergypod0},
    {P::imgEnergypodmask1, Make::EraserOf, P::imgEnergypod1},
    {P::imgEnergypodmask2, Make::EraserOf, P::imgEnergypod2},
    {P::imgEnergypodmask3, Make::EraserOf, P::imgEnergypod3},
    {P::imgPaddlemask0, Make::EraserOf, P::imgPaddle0},
    {P::imgPaddlemask1, Make::EraserOf, P::imgPaddle1},
};

struct Error {
    std::string what;
};

// Both the output files and the entries of art.qrc get their names here, so the list and the files
// cannot disagree.
std::string fileNameOf(const PictureInfo& info) {
    return std::string(info.name) + (info.kind == PictureKind::Icon ? ".ico" : ".bmp");
}

// Works on a copy and changes only the colour of opaque pixels, so size and transparency stay
// those of the source.
Image eraserOf(const Image& image) {
    Image out = image;
    for (Pixel& p : out.pixels)
        if (p.opaque) p.colour = Rgb{0, 0, 0};
    return out;
}

class Generator {
public:
    // Reads all the art up front and rejects unknown names, pictures drawn in two files and drawn
    // versions of derived pictures. A picture that is missing altogether shows up later, when
    // images() is asked for it.
    explicit Generator(const fs::path& artDir) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(artDir))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
        // Directory order is unspecified; sorting makes the same mistake in the art give the same
        // message on every machine.
        std::sort(files.begin(), files.end());
        if (files.empty()) throw Error{artDir.string() + ": no art files (*.txt)"};

        std::map<std::string, PictureId> byName;
        for (const PictureInfo& info : allPictures()) byName[info.name] = info.id;

        for (const fs::path& file : files) {
            ArtFile art = readArtFile(file);
            for (auto& [name, images] : art.pictures) {
                auto it = byName.find(name);
                if (it == byName.end())
                    throw Error{file.filename().string() + ": '" + name + "' is not a picture of the board"};
                // emplace refuses an id that is already there, so a second drawing is an error
                // instead of silently replacing or losing one of the two.
                if (!drawn_.emplace(it->second, std::move(images)).second)
                    throw Error{file.filename().string() + ": '" + name + "' is drawn in another file too"};
            }
        }
        // images() looks at the drawn pictures before this table, so a drawn eraser would win over
        // the derived one and could drift away from its sprite.
        for (const Derived& d : DerivedPictures)
            if (drawn_.count(d.id))
                throw Error{std::string(infoOf(d.id).name) + " is made from " + infoOf(d.source).name +
                            " and must not be drawn"};
    }

    // Returns a picture's images, building them on first request: from the drawings if it has one,
    // otherwise from its source by calling itself. The reference stays good while later pictures
    // are added, since inserting into a std::map moves no existing element.
    const std::vector<Image>& images(PictureId id) {
        if (auto it = made_.find(id); it != made_.end()) return it->second;
        std::vector<Image> images;
        if (auto it = drawn_.find(id); it != drawn_.end()) {
            images = it->second;
        } else {
            const Derived* d = std::find_if(std::begin(DerivedPictures), std::end(DerivedPictures),
                                            [id](const Derived& x) { return x.id == id; });
            if (d == std::end(DerivedPictures)) throw Error{std::string(infoOf(id).name) + " is drawn in no art file"};
            // `this->` is needed because the local vector hides the method. The assignment copies,
            // so blackening the pixels below leaves the stored source untouched.
            images = this->images(d->source);
            if (d->make == Make::EraserOf)
                for (Image& image : images) image = eraserOf(image);
        }
        // Derived pictures are checked as well, so an eraser whose listed size differs from its
        // sprite's is reported here.
        check(infoOf(id), images);
        return made_.emplace(id, std::move(images)).first->second;
    }

    // A bitmap is written from its front image alone, which loses nothing because check() has
    // already refused a bitmap with more than one.
    Bytes fileFor(const PictureInfo& info) {
        const std::vector<Image>& imgs = images(info.id);
        try {
            return info.kind == PictureKind::Icon ? writeIcon(imgs, info.bitsPerPixel)
                                                  : writeBitmap(imgs.front(), info.bitsPerPixel);
        } catch (const FormatError& e) {
            // Rethrown as Error to put the picture's name in front of the message.
            throw Error{std::string(info.name) + ": " + e.what};
        }
    }

private:
    // `images` must not be empty. Only the first image has to have the board's size; an icon may
    // carry further images of other sizes.
    static void check(const PictureInfo& info, const std::vector<Image>& images) {
        const std::string name = info.name;
        const Image& first = images.front();
        if (first.width != info.width || first.height != info.height)
            throw Error{name + " is drawn " + std::to_string(first.width) + "x" + std::to_string(first.height) +
                        " but the board has it at " + std::to_string(info.width) + "x" +
                        std::to_string(info.height)};
        if (info.kind == PictureKind::Bitmap && images.size() != 1)
            throw Error{name + " is a bitmap and holds one image only"};
    }

    // Filled by the constructor and only read afterwards.
    std::map<PictureId, std::vector<Image>> drawn_;
    // Results of images(), drawn and derived alike, entered once they have passed check().
    std::map<PictureId, std::vector<Image>> made_;
};

// The entries are bare file names, which Qt resolves relative to the .qrc file, so art.qrc has to
// lie in the same directory as the pictures.
std::string resourceList() {
    std::string out = "<RCC>\n    <qresource prefix=\"/art\">\n";
    for (const PictureInfo& info : allPictures()) out += "        <file>" + fileNameOf(info) + "</file>\n";
    out += "    </qresource>\n</RCC>\n";
    return out;
}

// Every output file, by name.
std::map<std::string, Bytes> generate(const fs::path& artDir) {
    // Everything is built in memory before anything is written, so a mistake in the art leaves the
    // output directory as it was.
    Generator gen(artDir);
    std::map<std::string, Bytes> out;
    for (const PictureInfo& info : allPictures()) out[fileNameOf(info)] = gen.fileFor(info);
    const std::string qrc = resourceList();
    // The list goes in with the pictures, so --check compares it too.
    out["art.qrc"] = Bytes(qrc.begin(), qrc.end());
    return out;
}

// Nothing means the file could not be opened; an empty file gives empty Bytes. check() reports the
// first as missing and the second as out of date.
std::optional<Bytes> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int write(const std::map<std::string, Bytes>& files, const fs::path& outDir) {
    fs::create_directories(outDir);
    for (const auto& [name, bytes] : files) {
        std::ofstream out(outDir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Covers a failed open as well, since writing to a stream that did not open leaves it
        // failed. Files written before this one stay.
        if (!out) throw Error{(outDir / name).string() + ": cannot be written"};
    }
    std::printf("wrote %zu files into %s\n", files.size(), outDir.string().c_str());
    return 0;
}

// Compares in both directions: first every generated file against the directory, then the
// directory for files that nothing generates. It reports all differences before returning 1.
int check(const std::map<std::string, Bytes>& files, const fs::path& dir) {
    int problems = 0;
    for (const auto& [name, bytes] : files) {
        const std::optional<Bytes> have = readFile(dir / name);
        if (!have) {
            std::printf("missing: %s\n", name.c_str());
            ++problems;
        } else if (*have != bytes) {
            std::printf("out of date: %s\n", name.c_str());
            ++problems;
        }
    }
    // Without this test a missing directory would throw; as it is, every file has already been
    // reported missing.
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file() && !files.count(entry.path().filename().string())) {
                std::printf("not made from the art: %s\n", entry.path().filename().string().c_str());
                ++problems;
            }
    if (problems) {
        std::printf("%d file(s) in %s differ from the art; regenerate them with zonkball-artgen\n", problems,
                    dir.string().c_str());
        return 1;
    }
    std::printf("all %zu files in %s match the art\n", files.size(), dir.string().c_str());
    return 0;
}

}  // namespace

}  // namespace zonkball::artgen

int main(int argc, char** argv) {
    using namespace zonkball::artgen;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool checking = args.size() == 3 && args[1] == "--check";
    // ART_DIR followed by a lone --check gets the usage message, not an output directory of that
    // name.
    if (!(args.size() == 2 && args[1] != "--check") && !checking) {
        std::fprintf(stderr,
                     "usage: zonkball-artgen ART_DIR OUT_DIR\n"
                     "       zonkball-artgen ART_DIR --check DIR\n");
        return 2;
    }
    try {
        const auto files = generate(args[0]);
        return checking ? check(files, args[2]) : write(files, args[1]);
    } catch (const Error& e) {
        std::fprintf(stderr, "zonkball-artgen: %s\n", e.what.c_str());
    } catch (const ArtError& e) {
        std::fprintf(stderr, "zonkball-artgen: %s\n", e.what.c_str());
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "zonkball-artgen: %s\n", e.what());
    }
    // Errors share exit code 1 with a failed check; wrong usage gives 2.
    return 1;
}
