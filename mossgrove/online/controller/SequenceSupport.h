#pragma once
// What the round and board sequences of the online controller share: building a sequence from its body, the
// local seat and the player entries of a payload. Internal to online/controller.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"
#include "online/ResultPlayerEntry.h"
#include "online/controller/MatchSequences.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove::sequence_support {

using Self = engine::Ref<OnlineGameController>;

// The body gets the sequence's steps first, then the arguments.
template <typename Body, typename... Args>
MatchSequence Build(Body body, Args&&... args) {
    MatchSequence sequence;
    sequence.Bind(body(sequence.steps(), std::forward<Args>(args)...));
    return sequence;
}

// What a sequence has set moving, so that disposing it mid-way leaves nothing behind: every tween of the
// tracked objects is completed (its end steps run, so the board keeps a whole state) and every tracked
// routine stopped. A sequence that reaches its end marks itself finished and leaves its last tweens running.
struct Moving {
    std::vector<engine::Ref<engine::Object>> objects;
    std::vector<std::pair<engine::Ref<engine::MonoBehaviour>, engine::Coroutine>> routines;
    bool finished = false;

    void Track(engine::Object* object) {
        if (object) objects.emplace_back(object);
    }
    engine::Coroutine Track(engine::MonoBehaviour& host, engine::Coroutine routine) {
        routines.emplace_back(&host, routine);
        return routine;
    }
    void Settle() {
        if (finished) return;
        finished = true;
        for (auto& [host, routine] : routines)
            if (host) host->StopCoroutine(routine);
        for (const engine::Ref<engine::Object>& object : objects)
            if (object) engine::DOTween::Kill(object.Get(), true);
    }
};

// The local player's seat from the session record; none without one. Seats start at 1, so an absent seat
// (-1 or 0) never matches it.
inline std::optional<int> LocalSeat() {
    const SessionDataStore* session = SessionDataStore::Instance();
    if (!session || session->localSeat < 1) return std::nullopt;
    return session->localSeat;
}
inline bool IsLocalSeat(int seat) { return seat >= 1 && LocalSeat() == seat; }

// The player entry under `key`; one error line (`missing`) when the part is absent, no object or unreadable.
inline std::optional<ResultPlayerEntry> ReadEntry(const OnlineGameController& self, const engine::Json& payload,
                                                  std::string_view key, std::string_view missing) {
    if (!engine::HasMember(payload, key) || !payload.at(std::string(key)).is_object()) {
        engine::Log::Error(missing, &self);
        return std::nullopt;
    }
    const engine::Json& part = engine::GetObject(payload, key);
    ResultPlayerEntry entry;
    if (auto read = engine::FromJson(part, entry); !read.ok()) {
        engine::Log::Error(FormatText("{}: {}", {missing, read.ErrorText()}), &self);
        return std::nullopt;
    }
    return entry;
}

}  // namespace mossgrove::sequence_support
