#pragma once
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/AppServices.h"

class QtAppServices : public AppServices {
public:
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void OpenUrl(const std::string& url) override { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }
    void Quit() override { QGuiApplication::quit(); }

    // A desktop window never dims; the flag is kept for the frame loop's owner.
    bool screenAwake = false;
    int frameRate = 60;
};
