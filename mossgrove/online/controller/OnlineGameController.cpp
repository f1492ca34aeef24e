#include "online/controller/OnlineGameController.h"

#include "core/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "online/CommandRouter.h"
#include "online/SocketManager.h"
#include "ui/images/RemoteImageCache.h"

namespace mossgrove {

OnlineGameController::OnlineGameController() = default;

void OnlineGameController::Reflect(engine::TypeBuilder& type) {
    using C = OnlineGameController;
    MonoBehaviour::Reflect(type);
    // Counters
    type.Field("counterLabels1", &C::counterLabels1)
        .Field("counterLabels2", &C::counterLabels2)
        .Field("counterLabels3", &C::counterLabels3)
        .Field("counterLabels4", &C::counterLabels4)
        .Field("counterLabels5", &C::counterLabels5)
        .Field("counterLabels6", &C::counterLabels6)
        .Field("counterLabels7", &C::counterLabels7)
        .Field("counterLabels8", &C::counterLabels8)
        .Field("counterLabels9", &C::counterLabels9)
        .Field("counterLabels10", &C::counterLabels10)
        .Field("counterLabels11", &C::counterLabels11)
        .Field("counterLabels12", &C::counterLabels12)
        .Field("counterLabels13", &C::counterLabels13)
        .Field("counterLabels14", &C::counterLabels14);
    // Panels
    type.Field("busyPopup", &C::busyPopup)
        .Field("roomPanel", &C::roomPanel)
        .Field("homePanel", &C::homePanel)
        .Field("currentPanel", &C::currentPanel)
        .Field("audio", &C::audio)
        .Field("infoPanel", &C::infoPanel)
        .Field("confirmPanel", &C::confirmPanel)
        .Field("exitPanel", &C::exitPanel)
        .Field("endPanelGroup", &C::endPanelGroup)
        .Field("backdropGraphic", &C::backdropGraphic)
        .Field("panelGroupA", &C::panelGroupA)
        .Field("panelGroupB", &C::panelGroupB)
        .Field("panelGroupC", &C::panelGroupC)
        .Field("resultPanel", &C::resultPanel)
        .Field("avatarImages", &C::avatarImages)
        .Field("urlHosts", &C::urlHosts)
        .Field("panelCue7", &C::panelCue7)
        .Field("panelCue27", &C::panelCue27)
        .Field("panelCue28", &C::panelCue28)
        .Field("panelCue29", &C::panelCue29)
        .Field("panelCue30", &C::panelCue30)
        .Field("panelCue31", &C::panelCue31)
        .Field("panelCue53", &C::panelCue53)
        .Field("panelCue55", &C::panelCue55);
    // Rows
    type.Field("rowParentDefault", &C::rowParentDefault)
        .Field("rowParentSecond", &C::rowParentSecond)
        .Field("rowParentThird", &C::rowParentThird)
        .Field("rowPrefab", &C::rowPrefab)
        .Field("layoutRoot", &C::layoutRoot)
        .Field("imageSource", &C::imageSource);
    // Search and leave
    type.Field("socket", &C::socket).Field("searchIndicator", &C::searchIndicator);
    // Session record
    type.Field("playerSlots", &C::playerSlots);
    // Commands
    type.Field("commandRouter", &C::commandRouter);
    // Room
    type.Field("resultObject", &C::resultObject)
        .Field("boardObject", &C::boardObject)
        .Field("centerAnchor", &C::centerAnchor)
        .Field("groupRoot", &C::groupRoot)
        .Field("rankingListContainer", &C::rankingListContainer)
        .Field("rankingRowPrefab", &C::rankingRowPrefab)
        .Field("rankingHeader", &C::rankingHeader);
    ReflectMatchScreens(type);
}

void OnlineGameController::Start() { Initialize(); }

TERNWICK_COMPONENT(OnlineGameController)

}  // namespace mossgrove
