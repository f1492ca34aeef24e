#pragma once
// The busy indicator, counted by requester: each caller shows it under its own key (as a rule, the calling
// component) and it stays visible until every key that showed it has hidden it. A second, independent side
// with its own keys serves the match controller's waits. Keys whose object was destroyed no longer hold the
// overlay: they are dropped on the next frame.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class LoadingOverlay : public engine::MonoBehaviour {
public:
    static LoadingOverlay* Instance();
    static void Reflect(engine::TypeBuilder& type);

    void Show(const engine::Object* key);
    void Hide(const engine::Object* key);
    void ShowSecondary(const engine::Object* key);
    void HideSecondary(const engine::Object* key);
    // Empties the primary side at once (scene-wired); the secondary side is untouched.
    void HideAll();

    std::size_t PrimaryCount() const { return primaryRequesters_.size(); }
    std::size_t SecondaryCount() const { return secondaryRequesters_.size(); }

    engine::Ref<engine::GameObject> primaryOverlay;
    engine::Ref<engine::GameObject> secondaryOverlay;

protected:
    void Awake() override;
    void Update() override;

private:
    using KeySet = std::vector<engine::Ref<engine::Object>>;
    static bool Add(KeySet& keys, const engine::Object* key);
    static void Remove(KeySet& keys, const engine::Object* key);
    static bool DropDestroyed(KeySet& keys);
    static void SetShown(const engine::Ref<engine::GameObject>& overlay, bool shown);

    KeySet primaryRequesters_;
    KeySet secondaryRequesters_;
};

}  // namespace mossgrove
