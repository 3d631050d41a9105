/*
 * Answers QML's calls by passing them to the scene and turning the results into Qt types. Two
 * scene callbacks, registered in the constructor, keep bindings current: each updates the bridge's
 * own copy of the state first and then emits the signal that makes QML read it again. Saves travel
 * as text between a picked file and the scene, and both directions end in a popup.
 */
#include "host/qt/GameBridge.h"

#include <QDir>
#include <QStandardPaths>

#include "host/common/SaveCommands.h"
#include "host/qt/PictureProvider.h"
#include "platform/PhraseFormat.h"

GameBridge* GameBridge::instance = nullptr;

namespace {
constexpr double kWholeTextPercent = 100.0;

// The file dialog hands back a file URL, or a bare path when a path was typed into its name field.
std::string PathOf(const QUrl& file) {
    return (file.isLocalFile() ? file.toLocalFile() : file.toString(QUrl::PreferLocalFile)).toStdString();
}
}

// The registry is declared before contentDir_, so it copies the path before the move takes it;
// swapping those members would break this.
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
    // 150 percent becomes a scale of 1.5.
    textScale_ = scene_.displaySettings.TextSizePercent() / kWholeTextPercent;
    reduceMotion_ = scene_.displaySettings.ReduceMotion();
}

ControlNode* GameBridge::node(const QString& path) {
    return registry_.NodeFor(scene_.controls.Root().Find(path.toStdString()));
}

// The unnamed number is ignored: a binding passes languageRevision only so that QML evaluates it
// again when that changes.
QString GameBridge::tr(const QString& key, int) const {
    return QString::fromStdString(scene_.phrases.Text(key.toStdString()));
}

QString GameBridge::styled(const QString& text) const { return ToStyledText(text.toStdString()); }

QString GameBridge::picture(const QString& relativePath) const {
    return QStringLiteral("image://") + QLatin1String(PictureProvider::kName) + "/" + relativePath;
}

void GameBridge::exportSave(const QUrl& file) {
    const std::string path = PathOf(file);
    const bool written = WriteSaveFile(path, scene_.saves->transfer.ExportText());
    scene_.menuController.ShowInfoPopup(
        FormatPhrase(scene_.phrases.Text(written ? "SAVE_EXPORTED" : "SAVE_EXPORT_FAILED"), {path}));
}

void GameBridge::importSave(const QUrl& file) {
    const std::string path = PathOf(file);
    const std::optional<std::string> text = ReadSaveFile(path);
    // Import's returned text is shown as it is; an unreadable file never reaches Import.
    scene_.menuController.ShowInfoPopup(text ? scene_.saves->Import(*text)
                                             : FormatPhrase(scene_.phrases.Text("SAVE_FILE_NOT_READ"), {path}));
}

QUrl GameBridge::documentsFolder() const {
    // Machines without a documents folder open the home folder instead.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QDir(documents).exists() ? documents : QDir::homePath());
}
