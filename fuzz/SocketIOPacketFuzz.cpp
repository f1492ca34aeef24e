// Text frames as a Socket.IO peer could send them: the open packet's JSON and the message packets.
#include <string>

#include "FuzzSupport.h"
#include "engine/json/Json.h"
#include "net/SocketIOProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::Text(data, size);
    std::string error;
    (void)engine::socketio::ParseOpen(text, error);
    if (auto packet = engine::socketio::ParsePacket(text, error)) {
        (void)engine::Dump(packet->data);
        if (packet->type == engine::socketio::PacketType::ConnectError)
            (void)engine::socketio::ConnectErrorText(packet->data);
    }
    return 0;
}
