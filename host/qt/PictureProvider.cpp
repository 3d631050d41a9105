/*
 * Serves a picture from embedded pixels when it can and from the content folder's SVG otherwise.
 * The constructor loads an index that maps picture name, size and format to the hash of the source
 * SVG; a request looks up its exact size there and compares that hash with the SVG on disk. A null
 * image from this lookup sends the request on to the SVG. The index does not change after
 * construction, so requests on different threads read it without a lock.
 */
#include "host/qt/PictureProvider.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

namespace {
constexpr const char* kRawFormat = "rgb32";

// The size QML asked for; a single given side keeps the picture's proportions.
QSize ScaledSize(const QSize& natural, const QSize& requested) {
    if (requested.width() > 0 && requested.height() > 0) return requested;
    // An empty natural size could make the divisions below divide by zero. For a 200x100 picture
    // and a requested width of 50, the height becomes 100 * 50 / 200 = 25.
    if (natural.isEmpty()) return natural;
    if (requested.width() > 0) return {requested.width(), natural.height() * requested.width() / natural.width()};
    if (requested.height() > 0) return {natural.width() * requested.height() / natural.height(), requested.height()};
    return natural;
}

// The format is named, never detected: detecting it loads every image format plugin to ask each of them.
QImage Read(const QString& path, const char* format, const QSize& requested) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(ScaledSize(reader.size(), requested));
    return reader.read();
}

// Raw pixels as the renderer draws them: nothing to decode, one copy out of the binary.
QImage ReadRaw(const QString& path, const QSize& size) {
    constexpr qsizetype kBytesPerPixel = 4;
    const QByteArray pixels = QResource(path).uncompressedData();
    // A 56x56 picture needs 4 * 56 * 56 = 12544 bytes; fewer would let the image read past the
    // data.
    if (pixels.size() != kBytesPerPixel * size.width() * size.height()) return {};
    // The image only wraps the local array's buffer, so it is copied before that array goes away.
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size.width(), size.height(), QImage::Format_RGB32)
        .copy();
}
}

PictureProvider::PictureProvider(QString picturesDir)
    : QQuickImageProvider(QQuickImageProvider::Image), picturesDir_(std::move(picturesDir)) {
    QFile index(QString::fromLatin1(kResourceRoot) + QLatin1String(kIndexName));
    // Without an index every lookup misses and pictures come from their SVG.
    if (!index.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : index.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2) sourceHashes_.insert(QString::fromUtf8(fields[0]), fields[1]);
    }
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString svgPath = picturesDir_ + "/" + id + ".svg";
    QImage image = Prerendered(id, svgPath, requestedSize);
    if (image.isNull()) image = Read(svgPath, "svg", requestedSize);
    if (size != nullptr) *size = image.size();
    return image;
}

QImage PictureProvider::Prerendered(const QString& id, const QString& svgPath, const QSize& requestedSize) const {
    for (const char* format : {kRawFormat, "png"}) {
        const QString entry = QStringLiteral("%1@%2x%3.%4")
                                  .arg(id)
                                  .arg(requestedSize.width())
                                  .arg(requestedSize.height())
                                  .arg(QLatin1String(format));
        const auto known = sourceHashes_.constFind(entry);
        if (known == sourceHashes_.cend()) continue;
        QFile svg(svgPath);
        // A changed or unreadable SVG ends the search at once, without trying the next format.
        if (!svg.open(QIODevice::ReadOnly) || QCryptographicHash::hash(svg.readAll(), kSourceHash).toHex() != *known) {
            return {};
        }
        const QString path = QString::fromLatin1(kResourceRoot) + entry;
        return qstrcmp(format, kRawFormat) == 0 ? ReadRaw(path, requestedSize) : Read(path, format, requestedSize);
    }
    return {};
}
