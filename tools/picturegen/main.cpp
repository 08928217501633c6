// vendaro-picturegen OUTDIR
//
// Draws the program's pictures, button glyphs and icons into OUTDIR (the
// resources folder). The outputs are committed; run this by hand after a
// change to the drawing. Output is byte-for-byte the same on every run on
// the same machine.

#include "Banner.h"
#include "Glyphs.h"
#include "PictureFiles.h"
#include "SheetDiagram.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

using namespace vendaro::picturegen;

constexpr int IconSizes[] = {32, 48, 64, 128, 256};

struct GlyphFile {
    GlyphSymbol Symbol;
    const char* Name;
};

constexpr GlyphFile GlyphFiles[] = {
    {GlyphSymbol::Calculator, "calc.bmp"},
    {GlyphSymbol::ResetArrow, "reset.bmp"},
    {GlyphSymbol::AboutLetter, "about.bmp"},
    {GlyphSymbol::ExitCross, "exit.bmp"},
};

QString MakeFolder(const QDir& outDir, const QString& name) {
    if (!outDir.mkpath(name))
        throw std::runtime_error("cannot create folder " + outDir.filePath(name).toStdString());
    return outDir.filePath(name);
}

void Report(const QString& path) {
    std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
}

void WriteAll(const QDir& outDir) {
    const QDir pictures(MakeFolder(outDir, QStringLiteral("pictures")));
    const QDir glyphs(MakeFolder(outDir, QStringLiteral("glyphs")));
    const QDir icons(MakeFolder(outDir, QStringLiteral("icons")));

    // The banner goes first: it is the one that can fail for want of its font.
    const QImage banner = DrawBanner();
    WriteJpeg(DrawSheetDiagram(), pictures.filePath(QStringLiteral("Image1.jpg")));
    Report(pictures.filePath(QStringLiteral("Image1.jpg")));
    WriteJpeg(banner, pictures.filePath(QStringLiteral("Image2.jpg")));
    Report(pictures.filePath(QStringLiteral("Image2.jpg")));

    for (const GlyphFile& file : GlyphFiles) {
        const QString path = glyphs.filePath(QString::fromLatin1(file.Name));
        WriteBmp8(MakeGlyph(file.Symbol), path);
        Report(path);
    }

    const QString icoPath = icons.filePath(QStringLiteral("vendaro.ico"));
    WriteIco8(MakeIconPicture(), IconMask(), icoPath);
    Report(icoPath);
    for (int size : IconSizes) {
        const QString path = icons.filePath(QStringLiteral("vendaro-%1.png").arg(size));
        WritePng(DrawIcon(size), path);
        Report(path);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: vendaro-picturegen OUTDIR\n"
                     "Writes the pictures, glyphs and icons into OUTDIR (the resources folder).\n");
        return 2;
    }
    // Fonts need a QGuiApplication, but no display is needed or wanted.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    try {
        WriteAll(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vendaro-picturegen: %s\n", error.what());
        return 1;
    }
    return 0;
}
