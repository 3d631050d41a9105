#include "scene/CombatScene.h"

#include "scene/Scene.h"

CombatScene::CombatScene(Scene&) {}
CombatScene::~CombatScene() = default;
void CombatScene::Start() {}
