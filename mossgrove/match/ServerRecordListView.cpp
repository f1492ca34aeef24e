/*
 * Hides named groups of scene objects at wake and switches them on or off by key afterwards.
 * ShowRow, HideRow and HideRowAndEmit log first and then meet in SetRowActive, which does the
 * lookup; HideRowAndEmit also tells the server. One kept view owns the group list, and a later
 * copy passes its groups to it from Awake. The codec at the end saves, loads and copies a group
 * for scene files and clones.
 */
#include "match/ServerRecordListView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"
#include "online/SocketManager.h"

namespace mossgrove {

void ServerRecordListView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("groups", &ServerRecordListView::groups);
}

ServerRecordListView* ServerRecordListView::Instance() {
    return Singleton<ServerRecordListView>::Get();
}

// No groups are moved or hidden here, unlike the hand-over in Awake.
void ServerRecordListView::SetInstance(ServerRecordListView* view) {
    Singleton<ServerRecordListView>::Set(view);
}

void ServerRecordListView::Awake() {
    if (!Singleton<ServerRecordListView>::Claim(this, WakeRule::PersistentKeepFirst)) {
        // A reloaded scene brings its own objects: the kept view takes them over (its own point at the
        // destroyed scene), so they start hidden and later maps reach them.
        if (ServerRecordListView* kept = Instance(); kept && kept != this) kept->AdoptGroups(std::move(groups));
        return;
    }
    HideAllGroups();
}

// The new list replaces the old one instead of joining it, and what was shown before is not
// carried over: each adopted group stays hidden until its key is shown again.
void ServerRecordListView::AdoptGroups(std::vector<RowGroup> sceneGroups) {
    groups = std::move(sceneGroups);
    HideAllGroups();
}

void ServerRecordListView::HideAllGroups() {
    for (const RowGroup& group : groups)
        for (const engine::Ref<engine::GameObject>& object : group.objects)
            if (object) object->SetActive(false);
}

void ServerRecordListView::ShowRow(std::string_view key) {
    engine::Log::Info(FormatText(match_texts::kRowShown, {key}), this);
    SetRowActive(key, true);
}

void ServerRecordListView::HideRow(std::string_view key) {
    engine::Log::Info(FormatText(match_texts::kRowHidden, {key}), this);
    SetRowActive(key, false);
}

// An unknown key returns silently, so the callers' log line does not prove that a group was found.
void ServerRecordListView::SetRowActive(std::string_view key, bool active) {
    auto group = std::find_if(groups.begin(), groups.end(), [key](const RowGroup& g) { return g.key == key; });
    if (group == groups.end()) return;
    for (const engine::Ref<engine::GameObject>& object : group->objects)
        if (object) object->SetActive(active);
}

void ServerRecordListView::HideRowAndEmit(std::string_view key) {
    // Hiding comes first, so the group is hidden on screen even when the event cannot be sent;
    // nothing is kept here to send later.
    HideRow(key);
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        engine::Log::Warning(match_texts::kRowNoSocket, this);
        return;
    }
    engine::Json payload = engine::Json::object();
    // The key is copied into the payload, which therefore does not depend on the caller's text
    // staying alive.
    payload[std::string(match_texts::kRowKeyMember)] = std::string(key);
    socket->Emit(match_texts::kEvtHideRow, std::move(payload));
}

TERNWICK_COMPONENT(ServerRecordListView)

}  // namespace mossgrove

// ---- Scene file codec of the row groups ----

namespace engine {

Json FieldCodec<mossgrove::RowGroup>::Save(const mossgrove::RowGroup& value, SerialWriter& writer) {
    return Json{{"key", value.key},
                {"objects", FieldCodec<std::vector<Ref<GameObject>>>::Save(value.objects, writer)}};
}

void FieldCodec<mossgrove::RowGroup>::Load(mossgrove::RowGroup& value, const Json& in, SerialReader& reader) {
    // A value that is not an object is reported and leaves the group untouched; a missing member
    // just keeps what the group already held.
    if (!in.is_object()) return reader.Mismatch("expected {\"key\": text, \"objects\": [...]}");
    if (in.contains("key")) FieldCodec<std::string>::Load(value.key, in["key"], reader);
    if (in.contains("objects")) FieldCodec<std::vector<Ref<GameObject>>>::Load(value.objects, in["objects"], reader);
}

void FieldCodec<mossgrove::RowGroup>::Copy(const mossgrove::RowGroup& from, mossgrove::RowGroup& to,
                                           const CloneMap& map) {
    to.key = from.key;
    // The references go through their own codec with the clone map, while the key is plain text
    // and is simply assigned.
    FieldCodec<std::vector<Ref<GameObject>>>::Copy(from.objects, to.objects, map);
}

}  // namespace engine
