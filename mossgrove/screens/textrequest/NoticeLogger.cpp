/*
 * Writes one of two fixed texts to the log per call, with this component as the context.
 */
#include "screens/textrequest/NoticeLogger.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/textrequest/TextRequestTexts.h"

namespace mossgrove {

void NoticeLogger::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    // Registered by name, so the strings have to change together with the methods if a caller uses
    // them by name.
    type.Method("LogFirstNotice", &NoticeLogger::LogFirstNotice)
        .Method("LogSecondNotice", &NoticeLogger::LogSecondNotice);
}

void NoticeLogger::LogFirstNotice() {
    engine::Log::Info(screens_texts::kFirstNotice, this);
}

void NoticeLogger::LogSecondNotice() {
    engine::Log::Info(screens_texts::kSecondNotice, this);
}

TERNWICK_COMPONENT(NoticeLogger)

}  // namespace mossgrove
