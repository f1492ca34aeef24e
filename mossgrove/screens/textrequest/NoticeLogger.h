#pragma once
// Two fixed lines for the log: the session manager writes the second during a full sign-out.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class NoticeLogger : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void LogFirstNotice();
    void LogSecondNotice();
};

}  // namespace mossgrove
