#include <string>

#include "engine/json/Json.h"
#include "screens/group/RecordListScreen.h"

namespace mossgrove {

void RecordListScreen::StartFirstVisit(const engine::Json& list) {
    ++steps_.firstVisits;
    steps_.firstVisitList = list;
}

void RecordListScreen::StartRefreshRoutines(const std::string& key, const engine::Json& list) {
    ++steps_.refreshes;
    steps_.refreshKey = key;
    steps_.refreshList = list;
}

void RecordListScreen::FillProfileView(const engine::Json& record, const std::string& text) {
    steps_.profileRecord = record;
    steps_.profileText = text;
}

void RecordListScreen::ShowRequestError(bool success, const std::string& message) {
    steps_.requestError = success ? std::string() : message;
}

}  // namespace mossgrove
