#pragma once
// The content's pictures as QML shows them (Game.picture: "image://pictures/ui/door"). The start screen's are
// rendered at build time at the sizes it asks for (tools/pictures/prerender_pictures.cpp, embedded in the binary),
// so the first frame decodes ready pixels instead of parsing and rasterising SVG; any other picture or size is
// rendered from its SVG. A pre-rendered picture stands in only for the exact SVG it was made from, so a changed
// content folder still shows its own pictures. Called on the main thread and on Qt's image loading thread.
#include <QCryptographicHash>
#include <QHash>
#include <QQuickImageProvider>

class PictureProvider : public QQuickImageProvider {
public:
    static constexpr const char* kName = "pictures";
    // In the build's resources, under kResourceRoot: one line per picture, "ui/door@56x56.png MD5-OF-ITS-SVG".
    static constexpr const char* kIndexName = "index.txt";
    static constexpr const char* kResourceRoot = ":/prerendered/";
    static constexpr QCryptographicHash::Algorithm kSourceHash = QCryptographicHash::Md5;

    explicit PictureProvider(QString picturesDir);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage Prerendered(const QString& id, const QString& svgPath, const QSize& requestedSize) const;

    QString picturesDir_;
    QHash<QString, QByteArray> sourceHashes_;
};
