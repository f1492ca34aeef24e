// The game library's identity, for the player's start-up line.
namespace mossgrove {
const char* LibraryName() { return "Mossgrove"; }
}  // namespace mossgrove
