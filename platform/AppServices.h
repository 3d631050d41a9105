#pragma once
// Services of the application shell, called by the game on the main thread.
#include <string>

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
};
