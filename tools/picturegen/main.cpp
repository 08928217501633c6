// vendaro-picturegen OUTDIR
//
// Draws the program's pictures, button glyphs and icons into OUTDIR (the
// resources folder). The outputs are committed; run this by hand after a
// change to the drawing. Output is byte-for-byte the same on every run on
// the same machine.

#include "Banner.h"
#include "Glyphs.h"
#include "PictureFiles.h"
#include "SetupPictures.h"
#include "SheetDiagram.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

using namespace vendaro::picturegen;

constexpr int IconSizes[] = {32, 48, 64, 128, 256};

// The pictures and glyphs come at two scales: the program's own size and,
// named NAME@2x.EXT as Qt names them, twice that for screens of 200 %.
constexpr int Scales[] = {1, 2};

struct GlyphFile {
    GlyphSymbol Symbol;
    const char* Name; // without the extension
};

constexpr GlyphFile GlyphFiles[] = {
    {GlyphSymbol::Calculator, "calc"},
    {GlyphSymbol::ResetArrow, "reset"},
    {GlyphSymbol::AboutLetter, "about"},
    {GlyphSymbol::ExitCross, "exit"},
};

// "Image1", 2, "jpg" gives "Image1@2x.jpg"; scale 1 gives "Image1.jpg".
QString ScaledName(const QString& name, int scale, const char* extension) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return name + suffix + QLatin1Char('.') + QLatin1String(extension);
}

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

    for (int scale : Scales) {
        // The banner goes first: it is the one that can fail for want of its font.
        const QImage banner = DrawBanner(scale);
        const QString diagramPath =
            pictures.filePath(ScaledName(QStringLiteral("Image1"), scale, "jpg"));
        WriteJpeg(DrawSheetDiagram(scale), diagramPath);
        Report(diagramPath);
        const QString bannerPath =
            pictures.filePath(ScaledName(QStringLiteral("Image2"), scale, "jpg"));
        WriteJpeg(banner, bannerPath);
        Report(bannerPath);

        for (const GlyphFile& file : GlyphFiles) {
            const QString path =
                glyphs.filePath(ScaledName(QString::fromLatin1(file.Name), scale, "bmp"));
            WriteBmp8(MakeGlyph(file.Symbol, scale), path);
            Report(path);
        }
    }

    // The window icon is vendaro-32.png; vendaro-64.png, drawn anew at 64, is its
    // picture for screens of 200 %.

    const QString icoPath = icons.filePath(QStringLiteral("vendaro.ico"));
    WriteIco8(MakeIconPicture(), IconMask(), icoPath);
    Report(icoPath);
    for (int size : IconSizes) {
        const QString path = icons.filePath(QStringLiteral("vendaro-%1.png").arg(size));
        WritePng(DrawIcon(size), path);
        Report(path);
    }

    // The Windows setup's pictures and its icon, apart from the program's own MAINICON.
    const QDir setup(MakeFolder(outDir, QStringLiteral("setup")));
    const QString welcomePath = setup.filePath(QStringLiteral("welcome.bmp"));
    WriteBmp24(DrawSetupWelcome(), welcomePath);
    Report(welcomePath);
    const QString headerPath = setup.filePath(QStringLiteral("header.bmp"));
    WriteBmp24(DrawSetupHeader(), headerPath);
    Report(headerPath);
    const QString setupIconPath = setup.filePath(QStringLiteral("setup.ico"));
    WriteIco32(SetupIconImages(), setupIconPath);
    Report(setupIconPath);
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
