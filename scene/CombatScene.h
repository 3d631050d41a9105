#pragma once
// The fight loop's components: monster list, battle, auto-fight, shaman.
class Scene;

struct CombatScene {
    explicit CombatScene(Scene& scene);
    ~CombatScene();
    void Start();
};
