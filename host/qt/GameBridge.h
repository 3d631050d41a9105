#pragma once
// What QML needs of the game beyond single controls: controls by path, the
// phrase table, input (back key, pointer drags for swipes) and the frame loop.
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

#include "host/qt/ControlNode.h"
#include "platform/Input.h"
#include "scene/Scene.h"

class GameBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Game)
    QML_SINGLETON
    Q_PROPERTY(int languageRevision READ languageRevision NOTIFY languageChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    // Where the file dialogs open: the player's documents.
    Q_PROPERTY(QUrl documentsFolder READ documentsFolder CONSTANT)
    Q_PROPERTY(double textScale READ textScale NOTIFY displayChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY displayChanged)

public:
    // The family of every text of the game; the host also makes it the application's font.
    static constexpr const char* kFontFamily = "Noto Sans";
    static GameBridge* instance;
    static GameBridge* create(QQmlEngine*, QJSEngine*) {
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
        return instance;
    }

    GameBridge(Scene& scene, BackKey& backKey, SwipeManager& swipe, QString contentDir);

    Q_INVOKABLE ControlNode* node(const QString& path);
    // Translated text of a phrase key; bind to languageRevision to follow switches.
    Q_INVOKABLE QString tr(const QString& key, int revision = 0) const;
    Q_INVOKABLE QString styled(const QString& text) const;
    Q_INVOKABLE QString picture(const QString& relativePath) const;
    // The save to and from a file the player picked in the platform's file dialog.
    Q_INVOKABLE void exportSave(const QUrl& file);
    Q_INVOKABLE void importSave(const QUrl& file);
    Q_INVOKABLE void backPressed() { backKey_.Press(); }
    Q_INVOKABLE void pointerDown(double x, double y) { swipe_.PointerDown(float(x), float(y)); }
    Q_INVOKABLE void pointerMove(double x, double y) { swipe_.PointerMove(float(x), float(y)); }
    Q_INVOKABLE void pointerUp(double x, double y) { swipe_.PointerUp(float(x), float(y)); }

    int languageRevision() const { return languageRevision_; }
    QString fontFamily() const { return QString::fromLatin1(kFontFamily); }
    QUrl documentsFolder() const;
    QString language() const { return QString::fromStdString(scene_.phrases.CurrentLanguage()); }
    double textScale() const { return textScale_; }
    bool reduceMotion() const { return reduceMotion_; }

signals:
    void languageChanged();
    void displayChanged();

private:
    void ReadDisplaySettings();

    Scene& scene_;
    BackKey& backKey_;
    SwipeManager& swipe_;
    NodeRegistry registry_;
    QString contentDir_;
    int languageRevision_ = 0;
    double textScale_ = 1.0;
    bool reduceMotion_ = false;
};
