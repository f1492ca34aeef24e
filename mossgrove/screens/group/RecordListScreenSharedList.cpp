// What the session's home loading does with the own-group reply: the same steps as the screen's own load,
// without the progress view and the sorted member rows. The screen wakes with the scene, before any group is
// known, so the reply also makes the choice of panel its start made on an empty group.
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"

namespace mossgrove {

namespace texts = screens_texts;

void RecordListScreen::StartFirstVisit(std::vector<GroupRecord> groups) {
    StartGroupBrowser(std::move(groups));
}

void RecordListScreen::StartRefreshRoutines(const OwnGroupRecord& group,
                                            std::vector<GroupMessageRecord> messages) {
    StartOwnMemberList(0);
    StartRequestList(group.joinRequests);
    StartFeed(std::move(messages), group.joinRequests);
}

void RecordListScreen::ApplyHomeLoadingReply(const SharedListReply& reply) {
    // A failed reply is a failure: it carries no group to read, and the screen keeps what it shows.
    if (!reply.success || !reply.group.is_object()) {
        engine::Log::Warning(FormatText(texts::kGroupHomeNoGroup, {reply.message}), this);
        ShowRequestError(reply.message);
        return;
    }
    const OwnGroupRecord group = ReadGroupRecord<OwnGroupRecord>(reply.group);
    if (group.id == kNoGroupId) {
        engine::Log::Info(texts::kGroupNone, this);
        StartFirstVisit(ReadGroupList<GroupRecord>(reply.groups));
        ShowNoGroupPanel();
    } else {
        engine::Log::Info(FormatText(texts::kGroupOwnLoaded, {std::to_string(group.id)}), this);
        StartRefreshRoutines(group, ReadGroupList<GroupMessageRecord>(reply.messages));
        FillOwnGroupView(group, ReadGroupList<GroupMemberRecord>(reply.members));
        ShowOwnGroupPanel();
    }
    ShowRequestError(reply.message);
}

}  // namespace mossgrove
