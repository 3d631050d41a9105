/*
 * Stands between the service and QML as one object: the service calls it through the
 * LocalServicesScreens interface, and QML reads its properties and calls its invokable methods.
 * The properties are a snapshot, replaced whole each time the service opens a screen, and each has
 * a signal that makes its bindings read again, apart from the constant name length.
 */
#pragma once
// The local game service's own screens for QML: the sign-in prompt, the
// achievements screen and the leaderboards screen. The service decides when
// they open; QML draws them and sends the player's answer back.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include "host/common/LocalGameServices.h"

class ServicesBridge : public QObject, public LocalServicesScreens {
    Q_OBJECT
    QML_NAMED_ELEMENT(Services)
    QML_SINGLETON
    Q_PROPERTY(bool promptOpen READ promptOpen NOTIFY promptOpenChanged)
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(QStringList accounts READ accounts NOTIFY accountsChanged)
    Q_PROPERTY(QString account READ account NOTIFY accountChanged)
    Q_PROPERTY(QVariantList achievements READ achievements NOTIFY achievementsChanged)
    Q_PROPERTY(QVariantList leaderboards READ leaderboards NOTIFY leaderboardsChanged)
    Q_PROPERTY(int unlockedCount READ unlockedCount NOTIFY unlockedCountChanged)
    Q_PROPERTY(int maxAccountName READ maxAccountName CONSTANT)

public:
    static constexpr const char* kAchievementsScreen = "achievements";
    static constexpr const char* kLeaderboardsScreen = "leaderboards";
    // Must point to the bridge before QML first uses the Services singleton, since create only
    // hands it out.
    static ServicesBridge* instance;
    static ServicesBridge* create(QQmlEngine*, QJSEngine*) {
        // The object belongs to C++; without this the engine would take it over and delete it.
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
        return instance;
    }

    // No service: the screens never open.
    explicit ServicesBridge(LocalGameServices* services);

    void ShowSignInPrompt() override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

    Q_INVOKABLE void signIn(const QString& accountName);
    Q_INVOKABLE void cancelSignIn();
    // Only empties screen; the lists keep their contents until the next refresh.
    Q_INVOKABLE void closeScreen();

    bool promptOpen() const { return promptOpen_; }
    QString screen() const { return screen_; }
    QStringList accounts() const { return accounts_; }
    QString account() const { return account_; }
    QVariantList achievements() const { return achievements_; }
    QVariantList leaderboards() const { return leaderboards_; }
    int unlockedCount() const { return unlockedCount_; }
    // A compile-time limit, hence CONSTANT; the cast gives QML a plain int.
    int maxAccountName() const { return static_cast<int>(LocalGameServices::kMaxAccountNameLength); }

signals:
    void promptOpenChanged();
    void screenChanged();
    void accountsChanged();
    void accountChanged();
    void achievementsChanged();
    void leaderboardsChanged();
    void unlockedCountChanged();

private:
    void Refresh();
    void Answer(const std::optional<std::string>& accountName);

    // Not owned; the constructor registers this object with it, unless it is null.
    LocalGameServices* services_;
    bool promptOpen_ = false;
    // Empty while neither screen is open, otherwise one of the two screen names above. The sign-in
    // prompt has its own flag, so it can be open at the same time.
    QString screen_;
    QStringList accounts_;
    QString account_;
    QVariantList achievements_;
    QVariantList leaderboards_;
    int unlockedCount_ = 0;
};
