#pragma once
// The kind toggle panel of the lobby, in its least form until the panel applies kinds to its items: it keeps
// the kind the server names and shows itself.
#include <string>

#include "engine/object/Behaviour.h"

namespace mossgrove {

class KindTogglePanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first live copy of the scene; null when there is none.
    static KindTogglePanel* Instance();

    void ApplyKindAndShow(const std::string& kind);
    const std::string& kind() const { return kind_; }

protected:
    void Awake() override;

private:
    std::string kind_;
};

}  // namespace mossgrove
