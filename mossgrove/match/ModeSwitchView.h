#pragma once
// The player card: a popup with one player's public profile as the web service returns it (name, level and
// experience bar, statistics, pictures, badge, group role) and the controls that act on that player: the
// friendship buttons of the four relation states, the two group-invite modes, a button that emits an event
// naming the player, and a floating counter panel. Any screen opens it with OpenPopup(player id).
//
//   ModeSwitchView::Instance()->OpenPopup(42);     // placeholder, scale-in, overlay key held, profile request
//   view->ApplyState(texts::kRelationFriends, 42);  // the feed list panel switches the relation
//
// Rules:
//   - Relation requests are fire-and-forget: the card switches its state at once. On the local player's own
//     card the relation panel is hidden and every relation action does nothing.
//   - The profile is outside input: names and texts are shown with rich text off, the picture address goes
//     only through the image cache, and a reply that does not read is one log line (the card keeps what it
//     showed).
//   - One card per scene: the first to wake is the instance, later copies remove themselves. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class RemoteImageCache;
class RemoteImageView;

// One player's public profile, as the profile request returns it.
struct PlayerCardRecord {
    int playerId = 0;
    std::string name;
    int xp = 0;
    int level = 0;
    std::string joinedAt;
    std::string pictureAddress;
    std::string displayKey;
    int badgeKind = 0;
    int stat1 = 0, stat2 = 0, stat3 = 0, stat4 = 0, stat5 = 0, stat6 = 0, stat7 = 0, stat8 = 0, stat9 = 0,
        stat10 = 0, stat11 = 0, stat12 = 0;
    std::string relationState;
    int groupId = 0;
    std::string groupRole;
    std::string secondDate;
    std::string extraText;
    int stat13 = 0, stat14 = 0;
    int counter = 0;
    int pictureStyle = 0;
    int inviteMode = 0;
};
TERN_RECORD(PlayerCardRecord, playerId, name, xp, level, joinedAt, pictureAddress, displayKey, badgeKind, stat1,
            stat2, stat3, stat4, stat5, stat6, stat7, stat8, stat9, stat10, stat11, stat12, relationState,
            groupId, groupRole, secondDate, extraText, stat13, stat14, counter, pictureStyle, inviteMode);

class ModeSwitchView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The view that woke first in the scene, or null.
    static ModeSwitchView* Instance();

    // ---- Opening and closing ----

    void OpenPopup(int playerId);
    void OpenOwnPopup(bool useLocalPlayer);
    void ClosePopup();
    // The profile reply: a readable success fills the card; a known error code shows its toast.
    void OnProfileReply(bool succeeded, const std::string& errorCode, const engine::Json& data);
    void OnProfileError(const std::string& message);
    void FillCard();
    // Experience per day since `joinedAt` (at least one day), rounded half to even; 0 (and one error) when
    // the date does not read.
    int DailyAverage(int xp, std::string_view joinedAt) const;

    // ---- Relation and invite ----

    void ApplyState(std::string_view state, int playerId);
    void SetModeByName(std::string_view mode, int playerId);
    void AcceptRequest(int playerId);
    void WithdrawRequest(int playerId);
    void DeclineRequest(int playerId);
    void SendRequest(int playerId);

    // ---- Small actions ----

    void SendPlayerEvent();
    void ShowGroupScreen();
    void SlideInPanel(bool increment);

    int userId() const { return shownPlayerId; }

    // ---- Scene fields ----

    std::optional<PlayerCardRecord> shownRecord;
    engine::Ref<engine::GameObject> cardRoot;
    std::vector<engine::Ref<RemoteImageView>> pictureViews;
    engine::Ref<RemoteImageCache> imageCache;
    engine::Ref<engine::TextMeshProUGUI> nameLabel, badgeLabel, displayKeyLabel, joinedDateLabel, stat4Label,
        stat1Label, stat2Label, stat3Label, stat12Label, stat11Label, stat9Label, stat10Label, stat8Label,
        statTotalLabel, extraTextLabel, stat13Label, stat14Label, roleLabel, secondDateLabel, groupNoticeLabel,
        prefixedNameLabel, xpLabel, dailyAverageLabel, levelLabel, nextLevelLabel, levelProgressLabel, stat5Label,
        stat6Label, stat7Label, counterLabel;
    engine::Ref<engine::Image> displayKeyImage;
    engine::Ref<engine::Image> levelFill;
    engine::Ref<engine::Graphic> badgeGraphic;
    engine::Ref<engine::Button> sendRequestButton, endFriendshipButton, withdrawRequestButton, acceptRequestButton,
        declineRequestButton, inviteButton;
    engine::Ref<engine::GameObject> ownGroupButton;
    engine::Ref<engine::Button> cancelInviteButton;
    engine::Ref<engine::GameObject> noGroupButton;
    engine::Color badgeColour1{1, 1, 1, 1}, badgeColour3{1, 1, 1, 1}, badgeColour2{1, 1, 1, 1};
    engine::Ref<engine::GameObject> loadingPlaceholder;
    engine::Ref<engine::GameObject> groupInfoPanel;
    engine::Ref<engine::GameObject> groupActionsPanel;
    engine::Ref<engine::GameObject> relationPanel;
    int shownPlayerId = -1;
    engine::Ref<engine::GameObject> floatingPanel;
    engine::Sequence floatingSequence;
    // Shown behind the card while it is open.
    engine::Ref<engine::GameObject> backdrop;

protected:
    void Awake() override;

private:
    void FillGroupArea(const PlayerCardRecord& record);
};

}  // namespace mossgrove
