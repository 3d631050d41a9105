// Renders content pictures (SVG) at the sizes the start screen asks for, at build time, so the game's first frame
// takes ready pixels instead of parsing and rasterising SVG. Writes each PICTURE@WxH.EXT under OUT_DIR and an
// index line per picture: "PICTURE@WxH.EXT MD5-OF-THE-SVG", so the game uses a picture only while its SVG is the
// one it was made from. EXT rgb32 is for opaque pictures: the raw pixels as the renderer draws them, nothing to
// decode; png (stored uncompressed) for those with transparency.
//   prerender_pictures PICTURES_DIR OUT_DIR PICTURE@WxH.EXT...
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>
#include <cstdio>

#include "host/qt/PictureProvider.h"

namespace {
constexpr int kFirstEntryArgument = 3;
// PNG at the highest quality is stored without compression: inflating it would cost more than reading the bytes.
constexpr int kUncompressed = 100;

bool Write(const QImage& image, const QString& out, const QString& format) {
    if (format == QLatin1String("png")) return image.save(out, "png", kUncompressed);
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    QSaveFile file(out);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(opaque.constBits()), opaque.sizeInBytes()) == opaque.sizeInBytes() &&
           file.commit();
}

bool Render(const QString& picturesDir, const QString& outDir, const QString& entry, QFile& index) {
    const QRegularExpressionMatch parts = QRegularExpression(QStringLiteral("^(.+)@(\\d+)x(\\d+)\\.(rgb32|png)$")).match(entry);
    if (!parts.hasMatch()) {
        std::fprintf(stderr, "prerender_pictures: %s is not PICTURE@WxH.rgb32 or .png\n", qPrintable(entry));
        return false;
    }
    QFile svg(picturesDir + "/" + parts.captured(1) + ".svg");
    if (!svg.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "prerender_pictures: cannot read %s\n", qPrintable(svg.fileName()));
        return false;
    }
    const QByteArray source = svg.readAll();
    // The same reader and scaling the game's images use, so the pixels match what the SVG would have drawn.
    QImageReader reader(svg.fileName(), "svg");
    reader.setScaledSize(QSize(parts.captured(2).toInt(), parts.captured(3).toInt()));
    const QImage image = reader.read();
    const QString out = outDir + "/" + entry;
    QDir().mkpath(QFileInfo(out).path());
    if (image.isNull() || !Write(image, out, parts.captured(4))) {
        std::fprintf(stderr, "prerender_pictures: cannot render %s to %s\n", qPrintable(svg.fileName()), qPrintable(out));
        return false;
    }
    index.write(entry.toUtf8() + ' ' + QCryptographicHash::hash(source, PictureProvider::kSourceHash).toHex() + '\n');
    return true;
}
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc <= kFirstEntryArgument) {
        std::fprintf(stderr, "usage: prerender_pictures PICTURES_DIR OUT_DIR PICTURE@WxH.EXT...\n");
        return 2;
    }
    const QString picturesDir = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);
    QFile index(outDir + "/" + PictureProvider::kIndexName);
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "prerender_pictures: cannot write %s\n", qPrintable(index.fileName()));
        return 1;
    }
    for (int i = kFirstEntryArgument; i < argc; ++i) {
        if (!Render(picturesDir, outDir, QString::fromLocal8Bit(argv[i]), index)) return 1;
    }
    return 0;
}
