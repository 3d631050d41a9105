#include "host/qt/GameBridge.h"

GameBridge* GameBridge::instance = nullptr;

GameBridge::GameBridge(Scene& scene, BackKey& backKey, SwipeManager& swipe, QString contentDir)
    : scene_(scene), backKey_(backKey), swipe_(swipe), registry_(contentDir), contentDir_(std::move(contentDir)) {
    scene_.phrases.OnLanguageChanged([this] {
        ++languageRevision_;
        emit languageChanged();
    });
    ReadDisplaySettings();
    scene_.displaySettings.Changed().Add([this] {
        ReadDisplaySettings();
        emit displayChanged();
    });
}

void GameBridge::ReadDisplaySettings() {
    textScale_ = scene_.displaySettings.TextSizePercent() / 100.0;
    reduceMotion_ = scene_.displaySettings.ReduceMotion();
}

ControlNode* GameBridge::node(const QString& path) {
    return registry_.NodeFor(scene_.controls.Root().Find(path.toStdString()));
}

QString GameBridge::tr(const QString& key, int) const {
    return QString::fromStdString(scene_.phrases.Text(key.toStdString()));
}

QString GameBridge::styled(const QString& text) const { return ToStyledText(text.toStdString()); }

QString GameBridge::picture(const QString& relativePath) const {
    return QStringLiteral("file://") + contentDir_ + QStringLiteral("/pictures/") + relativePath +
           QStringLiteral(".svg");
}
