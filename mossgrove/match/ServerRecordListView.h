#pragma once
// The named groups of scene objects that stay hidden until the web service allows them. Least form for the
// profile form, which hides its group and tells the real-time server in one call; the visibility map (groups
// set in the scene, ShowRow, the hiding at wake) completes ServerRecordListView.
#include <string_view>

#include "engine/object/Behaviour.h"

namespace mossgrove {

class ServerRecordListView : public engine::MonoBehaviour {
public:
    static ServerRecordListView* Instance();
    static void SetInstance(ServerRecordListView* view);

    // Logs the key; the group itself is hidden once groups are kept.
    void HideRow(std::string_view key);
    // HideRow, then the hide-row event with {"key": key} through the socket manager (a warning, and nothing
    // sent, while it is not connected).
    void HideRowAndEmit(std::string_view key);

protected:
    void Awake() override;
};

}  // namespace mossgrove
