#include <string>
#include <utility>

#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"

namespace mossgrove {

engine::Routine ApiService::PopupRoutine(int quantity, SuccessCallback<QuantityReply> onReply,
                                         ErrorCallback onFailure) {
    return SendJson<QuantityReply>(std::string(api_texts::kPopupPath), PopupBody{quantity},
                                   std::move(onReply), std::move(onFailure));
}

}  // namespace mossgrove
