#include "scene/ItemScreens.h"

#include "scene/Scene.h"

ItemScreens::ItemScreens(Scene&) {}
ItemScreens::~ItemScreens() = default;
void ItemScreens::Start() {}
