// The pictures QML shows: a picture rendered at build time looks as its SVG draws it, and stands in for nothing
// else: a changed SVG or another size is drawn from the SVG itself.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "host/qt/PictureProvider.h"

namespace {
const QString kPictures = QStringLiteral(BRACKWYN_TEST_CONTENT_DIR "/pictures");

// Draws the reference picture. The size is set before reading, so the SVG is rasterised at that
// size instead of being scaled afterwards.
QImage FromSvg(const QString& path, const QSize& size) {
    QImageReader reader(path, "svg");
    reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Straight and premultiplied alpha round to different values at the edges of a shape, by one step at most.
int LargestChannelDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    // The loops follow the size of a, so b must be at least as large. An a without pixels gives 0,
    // which looks like a perfect match.
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            // The result is the worst single channel, not a sum: red 10 against 10, green 20
            // against 22 and alpha 255 against 254 give 2.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}
}

class PictureProviderTest : public QObject {
    Q_OBJECT

private slots:
    void aPictureLooksAsItsSvgDrawsIt_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("renderedAtBuildTime");
        QTest::newRow("the start background") << "backgrounds/start" << QSize(540, 1080) << true;
        QTest::newRow("a menu icon") << "ui/door" << QSize(56, 56) << true;
        QTest::newRow("a status bar icon") << "ui/energy" << QSize(64, 64) << true;
        // The same icon as above, but with no built picture at 90 by 90, so it has to come from
        // the SVG.
        QTest::newRow("an icon at another size") << "ui/door" << QSize(90, 90) << false;
        QTest::newRow("another screen's background") << "backgrounds/shop" << QSize(540, 1080) << false;
    }

    void aPictureLooksAsItsSvgDrawsIt() {
        QFETCH(QString, id);
        QFETCH(QSize, size);
        QFETCH(bool, renderedAtBuildTime);
        // For ui/door at 56 by 56 this gives the resource root followed by "ui/door@56x56.", to
        // which the next line adds either ending.
        const QString built = QStringLiteral("%1%2@%3x%4.").arg(QLatin1String(PictureProvider::kResourceRoot), id)
                                  .arg(size.width()).arg(size.height());
        // Checks the row's premise first. Without it a picture missing from the build could be
        // drawn from its SVG and the row would still pass.
        QCOMPARE(QFile::exists(built + "rgb32") || QFile::exists(built + "png"), renderedAtBuildTime);
        PictureProvider provider(kPictures);
        QSize given;
        const QImage image = provider.requestImage(id, &given, size);
        QCOMPARE(given, size);
        QCOMPARE(image.size(), size);
        QVERIFY(LargestChannelDifference(image, FromSvg(kPictures + "/" + id + ".svg", size)) <= 1);
    }

    void aChangedSvgIsDrawnFromItselfNotFromTheBuild() {
        QTemporaryDir pictures;
        QVERIFY(QDir().mkpath(pictures.filePath("backgrounds")));
        QFile original(kPictures + "/backgrounds/start.svg");
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The red rectangle goes in just before the closing tag, so it is painted last, over the
        // rest of the picture.
        const QByteArray changedSvg = original.readAll().replace("</svg>", "<rect width=\"1080\" height=\"2160\" fill=\"#ff0000\"/></svg>");
        const QString changedPath = pictures.filePath("backgrounds/start.svg");
        QFile changed(changedPath);
        QVERIFY(changed.open(QIODevice::WriteOnly) && changed.write(changedSvg) == changedSvg.size());
        // Closing flushes the written bytes to disk before the provider reads the file.
        changed.close();

        const QSize size(540, 1080);
        // This id and size do have a built picture, as the first row above shows, so only the
        // changed content can steer the provider to the SVG.
        const QImage image = PictureProvider(pictures.path()).requestImage("backgrounds/start", nullptr, size);
        QCOMPARE(LargestChannelDifference(image, FromSvg(changedPath, size)), 0);
        // Also rules out an empty image, which would pass the comparison above with a difference
        // of 0.
        QVERIFY(LargestChannelDifference(image, FromSvg(original.fileName(), size)) > 1);
    }
};

QTEST_MAIN(PictureProviderTest)
#include "picture_provider_test.moc"
