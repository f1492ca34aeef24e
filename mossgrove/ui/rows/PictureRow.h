#pragma once
// A row with a name, a value and a picture.
//
//   row->GetComponent<PictureRow>()->SetData(record);   // PictureValueRecord
//
// The value uses the rows' number text; the name is shown as written (rich text off); only the latest
// picture request is shown. Main thread only.
#include "api/ListRecords.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/rows/RowCallbacks.h"

namespace mossgrove {

class PictureRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Without nameText or valueText: one warning, nothing changes. An empty picture name asks for nothing.
    void SetData(const PictureValueRecord& record);
    void OnPictureLoaded(engine::Texture2D* texture);

    const RowPictureRequest& pictureRequest() const { return picture_; }

    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::TextMeshProUGUI> valueText;

private:
    RowPictureRequest picture_;
};

}  // namespace mossgrove
