#pragma once
// What the player is told can wait while a battle plays back, so that no bar,
// popup or toast gives the outcome away before the replay shows it. Stored
// values change at once; only their showing waits.
#include <functional>
#include <string>
#include <vector>

class PresentationHold {
public:
    void Hold() { held_ = true; }
    // Shows what waited, in the order it came.
    void Release();
    // Shows now, or after the release. A later showing of the same kind
    // (a non-empty kind) replaces a waiting one: only the newest bars count.
    void Present(std::function<void()> show, const std::string& kind = {});

private:
    struct Waiting {
        std::string kind;
        std::function<void()> show;
    };
    bool held_ = false;
    std::vector<Waiting> waiting_;
};
