#pragma once
// The kind toggle of the lobby: the online controller selects one of the scene's entries (picture, a typed
// description, the marker of that entry), the panel stays for 45 seconds with a draining fill bar, the player
// may send the entry's key over the real-time channel once, and a server event that names a kind lowers that
// kind's counter and shows the confirmation.
//
//   panel->SelectItem("kind-a", true);   // shown, typed, timed out after 45 s
//   panel->Send();                       // emits the selected key once; nothing before a selection
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class OnlineGameController;

struct KindEntry {
    std::string key;
    std::string description;
    engine::Ref<engine::Sprite> picture;
    engine::Ref<engine::GameObject> marker;
};

class KindTogglePanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static KindTogglePanel* Instance();

    // Shows the entry of `key` (typed when `show`), or hides the panel and clears the selection when no
    // entry has it.
    void SelectItem(const std::string& key, bool show);
    // Lowers the counter of the first or second kind by one (held at 0), then shows the confirmation.
    void ApplyKindAndShow(const std::string& kind);
    // Emits the selected key once (the send button's click).
    void Send();
    void SetSentState(bool sent);
    void StartTimer();
    void HidePanel();
    const std::string& SelectedKey() const { return selectedKey_; }

    std::vector<KindEntry> entries;
    float typeInterval = 0.05f;
    engine::Ref<engine::TextMeshProUGUI> descriptionText;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::Component> sendArea;
    engine::Ref<engine::Component> confirmedMarker;
    engine::Ref<engine::Sprite> unsentSprite;
    engine::Ref<engine::Sprite> sentSprite;
    engine::Ref<OnlineGameController> onlineController;
    engine::Ref<engine::Image> timerFill;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string selectedKey_;
    engine::Ref<engine::Image> sendButtonImage_;
    engine::Tweener timerTween_;
};

}  // namespace mossgrove

namespace engine {
template <>
struct FieldCodec<mossgrove::KindEntry> {
    static Json Save(const mossgrove::KindEntry& value, SerialWriter& writer);
    static void Load(mossgrove::KindEntry& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::KindEntry& from, mossgrove::KindEntry& to, const CloneMap& map);
};
}  // namespace engine
