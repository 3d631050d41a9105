/*
 * Copies the service's state into Qt types that QML can bind to. Each Show call first takes a
 * fresh copy through Refresh and only then opens its screen, so the screen never starts on old
 * data; the copy is not updated while the screen stays open. The player's answer to the prompt
 * goes back to the service through Answer.
 */
#include "host/qt/ServicesBridge.h"

#include <QVariantMap>

#include "platform/PhraseFormat.h"

ServicesBridge* ServicesBridge::instance = nullptr;

ServicesBridge::ServicesBridge(LocalGameServices* services) : services_(services) {
    if (services_ != nullptr) services_->SetScreens(this);
}

void ServicesBridge::Refresh() {
    accounts_.clear();
    achievements_.clear();
    leaderboards_.clear();
    unlockedCount_ = 0;
    for (const std::string& name : services_->AccountNames()) accounts_.append(QString::fromStdString(name));
    // Read before the leaderboards, whose rows are compared with it to find the player's own.
    account_ = QString::fromStdString(services_->SignedInAccount());
    for (const AchievementView& view : services_->Achievements()) {
        achievements_.append(QVariantMap{{"title", QString::fromStdString(view.title)},
                                         {"percent", view.percent},
                                         {"unlocked", view.unlocked}});
        if (view.unlocked) ++unlockedCount_;
    }
    for (const LeaderboardView& board : services_->Leaderboards()) {
        QVariantList rows;
        for (const LeaderboardView::Row& row : board.rows) {
            rows.append(QVariantMap{{"account", QString::fromStdString(row.account)},
                                    {"best", QString::fromStdString(FormatGrouped(row.best))},
                                    {"mine", QString::fromStdString(row.account) == account_}});
        }
        leaderboards_.append(QVariantMap{{"title", QString::fromStdString(board.title)}, {"rows", rows}});
    }
    // Emitted only after all fields are filled, so a binding that reads several of them does not
    // see half of a refresh.
    emit accountsChanged();
    emit accountChanged();
    emit achievementsChanged();
    emit leaderboardsChanged();
    emit unlockedCountChanged();
}

void ServicesBridge::ShowSignInPrompt() {
    Refresh();
    promptOpen_ = true;
    emit promptOpenChanged();
}

void ServicesBridge::ShowAchievements() {
    Refresh();
    screen_ = kAchievementsScreen;
    emit screenChanged();
}

void ServicesBridge::ShowLeaderboards() {
    Refresh();
    screen_ = kLeaderboardsScreen;
    emit screenChanged();
}

void ServicesBridge::Answer(const std::optional<std::string>& accountName) {
    // The prompt closes before the service hears the answer, so anything the service opens in
    // response comes after it.
    promptOpen_ = false;
    emit promptOpenChanged();
    if (services_ != nullptr) services_->AnswerSignInPrompt(accountName);
}

void ServicesBridge::signIn(const QString& accountName) { Answer(accountName.toStdString()); }

// No value means cancelled, which differs from an empty name passed to signIn.
void ServicesBridge::cancelSignIn() { Answer(std::nullopt); }

void ServicesBridge::closeScreen() {
    screen_.clear();
    emit screenChanged();
}
