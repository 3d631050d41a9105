// The floors for the whole-process figures, built the same way as the game
// (compiled QML module):
//   brackwyn_minimal_window                    a Qt Quick window of the game's size with one text item; prints
//                                              "first frame" once drawn and quits (the start-up floor)
//   brackwyn_minimal_window --idle BACKGROUND [MUSIC]
//                                              the game's full-window background (an SVG file) with one label
//                                              ticking four times a second, and MUSIC (an audio file) playing
//                                              in a loop when given, until killed (the idle floors)
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QUrl>
#include <iostream>
#include <string_view>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--idle") {
        engine.rootContext()->setContextProperty(QStringLiteral("backgroundFile"),
                                                 QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
        engine.rootContext()->setContextProperty(
            QStringLiteral("musicFile"), argc == 4 ? QUrl::fromLocalFile(QString::fromLocal8Bit(argv[3])) : QUrl());
        engine.load(QUrl(QStringLiteral("qrc:/BrackwynBenchMinimal/IdleFloorWindow.qml")));
        return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
    }
    engine.load(QUrl(QStringLiteral("qrc:/BrackwynBenchMinimal/MinimalWindow.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            std::cout << "first frame" << std::endl;
            QCoreApplication::quit();
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
