#pragma once
// The item and activity screens' components: backpack, equipment, shop,
// blacksmith, tasks and ruins.
class Scene;

struct ItemScreens {
    explicit ItemScreens(Scene& scene);
    ~ItemScreens();
    void Start();
};
