// Web replies as the service could send them, read into the reply records the game uses most, and written
// back out.
#include "FuzzSupport.h"
#include "api/ApiReplyRecords.h"
#include "core/UserDataRecord.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace {
template <typename Record>
void ReadAndWrite(const engine::Json& reply) {
    Record record;
    engine::JsonReadResult read = engine::FromJson(reply, record);
    (void)read.ErrorText();
    (void)engine::ToJsonText(record);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ParseResult parsed = engine::TryParse(fuzz::Text(data, size));
    ReadAndWrite<mossgrove::PlayerCounters>(parsed.value);
    ReadAndWrite<mossgrove::OwnedItemRecord>(parsed.value);
    ReadAndWrite<mossgrove::CollectionResponse>(parsed.value);
    ReadAndWrite<mossgrove::RegistryListReply>(parsed.value);
    ReadAndWrite<mossgrove::RewardClaimReply>(parsed.value);
    ReadAndWrite<mossgrove::SelectionReply>(parsed.value);
    ReadAndWrite<mossgrove::ListReplyF>(parsed.value);
    mossgrove::StatusReply status;
    (void)engine::FromJsonText(fuzz::Text(data, size), status);
    return 0;
}
