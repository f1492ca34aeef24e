#pragma once
// A screen-space canvas (1920x1080, world = screen pixels), an event system, and boxes placed by screen rect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace ui_test {

// A listener target for persistent calls: counts its registered method's calls.
struct Tally : engine::MonoBehaviour {
    int hits = 0;
    void Hit() { ++hits; }
    static void Reflect(engine::TypeBuilder& type) {
        MonoBehaviour::Reflect(type);
        type.Field("hits", &Tally::hits).Method("Hit", &Tally::Hit);
    }
};
TERNWICK_COMPONENT(Tally)

class WidgetTest : public testing_support::EngineTest {
protected:
    WidgetTest() {
        canvasObject = engine::GameObject::CreateUI("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A UI object covering `screen` (x, y, width, height in pixels), under `parent` (the canvas by default).
    static engine::GameObject* Box(const std::string& name, engine::Rect screen, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
        auto* rect = object->rectTransform();
        auto* parentRect = dynamic_cast<engine::RectTransform*>(parent);
        engine::Vector2 origin = parentRect ? parentRect->worldRect().min() : engine::Vector2{};
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(screen.size());
        rect->SetAnchoredPosition(screen.center() - origin);
        return object;
    }
    engine::GameObject* Box(const std::string& name, engine::Rect screen) {
        return Box(name, screen, canvasObject->transform());
    }
    // A box with an image, so that raycasts hit it.
    engine::GameObject* Panel(const std::string& name, engine::Rect screen,
                              engine::Transform* parent = nullptr) {
        engine::GameObject* object = Box(name, screen, parent ? parent : canvasObject->transform());
        object->AddComponent<engine::Image>();
        return object;
    }

    // Names of the hit objects under a point, front first.
    std::vector<std::string> HitsAt(engine::Vector2 point) const {
        std::vector<std::string> names;
        for (auto& hit : events->RaycastAll(point)) names.push_back(hit.gameObject->GetName());
        return names;
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

}  // namespace ui_test
