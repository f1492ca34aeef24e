#pragma once
// A row of the ranking panel's three ranked lists. The panel spawns (or reuses) a row per entry and fills it
// with the entry and its 1-based position:
//
//   row->FillFirst(entry, i + 1);    // a player ranked by count
//   row->FillSecond(entry, i + 1);   // the same, with a trend between an earlier and a later value
//   row->FillThird(entry, i + 1);    // a key (a region) ranked by count
//
// Every fill rewrites what it owns, so a reused row shows only its new entry: a player fill clears
// openButton's code listeners and adds the row's click (it opens the player popup), and only the answer to
// its latest picture request is shown. Names and keys are shown as written (rich text off). Counts use the theme's number format. Main
// thread only.
#include <string>
#include <vector>

#include "api/RankedListsReply.h"
#include "engine/math/Color.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/rows/RowCallbacks.h"

namespace mossgrove {

class RankedEntryRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Click (opens the player popup for the entry), name, count, icon by key, position, picture.
    void FillFirst(const FirstListEntry& entry, int position);
    // As FillFirst, then the trend: a later value above the earlier shows trendSprites[0] tinted
    // greaterColor, below shows trendSprites[1] tinted smallerColor, equal hides the trend image and tints
    // white.
    void FillSecond(const SecondListEntry& entry, int position);
    // Name (the display text of the key, or the default name for an empty key), count, icon, position; no
    // click and no picture (a reused row drops both).
    void FillThird(const ThirdListEntry& entry, int position);

    // Clicks: the player popup for the entry's player.
    void OnFirstClicked(int playerId);
    void OnSecondClicked(int playerId);
    // Picture answers for `name`; nothing shown (one warning with the name) for a missing row, picture image
    // or texture.
    void OnFirstPictureLoaded(const std::string& name, engine::Texture2D* texture);
    void OnSecondPictureLoaded(const std::string& name, engine::Texture2D* texture);

    const RowPictureRequest& pictureRequest() const { return picture_; }
    const RowClickListener& clickListener() const { return click_; }

    engine::Ref<engine::TextMeshProUGUI> positionText;
    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::TextMeshProUGUI> countText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::Graphic> trendGraphic;
    engine::Ref<engine::Image> trendImage;
    engine::Color greaterColor{1, 1, 1, 1};  // a scene file writes "#RRGGBBAA"
    engine::Color smallerColor{1, 1, 1, 1};
    std::vector<engine::Ref<engine::Sprite>> trendSprites;  // [0] greater, [1] smaller
    engine::Ref<engine::Button> openButton;

private:
    // Steps shared by the player lists: name, count, icon, position.
    void FillPlayerTexts(const std::string& name, int count, const std::string& iconKey, int position);
    void ShowTrend(int earlier, int later);
    void RequestPicture(const std::string& name, bool second);
    // The picture answer of either list, once the row may be gone.
    static void ApplyPicture(RankedEntryRow* row, const std::string& name, engine::Texture2D* texture);

    RowPictureRequest picture_;
    RowClickListener click_;
};

}  // namespace mossgrove
