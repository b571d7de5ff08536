#include "screens/MainScreen.h"

#include "engine/scene/Scene.h"

#include <new>

engine::Scene* MainScreen::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (MainScreen* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

MainScreen* MainScreen::create() {
    auto* layer = new (std::nothrow) MainScreen();
    if (layer == nullptr) {
        return nullptr;
    }
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
