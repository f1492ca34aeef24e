#pragma once
// The named groups of scene objects that stay hidden until the web service allows them. Every object of
// every group is hidden at wake; after sign-in the controller's visibility map shows or hides each key
// (OnlineGameController::ApplyRowVisibility), and a screen can hide a group and tell the real-time server in
// one call.
//
//   ServerRecordListView::Instance()->ShowRow("shop");
//   ServerRecordListView::Instance()->HideRowAndEmit("profile-form");
//
// Keys compare exactly (letter case counts); only the first group with a key is changed, and a key that
// names no group is ignored after its log line. The first copy survives scene loads; a later one (the scene
// loaded again) hands its groups to it, hidden, and removes its object. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/serial/FieldCodec.h"

namespace mossgrove {

struct RowGroup {
    std::string key;
    std::vector<engine::Ref<engine::GameObject>> objects;
};

class ServerRecordListView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static ServerRecordListView* Instance();
    static void SetInstance(ServerRecordListView* view);

    void ShowRow(std::string_view key);
    void HideRow(std::string_view key);
    // HideRow, then the hide-row event with {"key": key} through the socket manager (a warning, and nothing
    // sent, while it is not connected).
    void HideRowAndEmit(std::string_view key);

    std::vector<RowGroup> groups;

protected:
    void Awake() override;

private:
    void SetRowActive(std::string_view key, bool active);
    void AdoptGroups(std::vector<RowGroup> sceneGroups);
    void HideAllGroups();
};

}  // namespace mossgrove

// Scene files write a group as {"key": text, "objects": [reference, ...]}.
namespace engine {
template <>
struct FieldCodec<mossgrove::RowGroup> {
    static Json Save(const mossgrove::RowGroup& value, SerialWriter& writer);
    static void Load(mossgrove::RowGroup& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::RowGroup& from, mossgrove::RowGroup& to, const CloneMap& map);
};
}  // namespace engine
