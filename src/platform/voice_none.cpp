// Where the game was built without speech: a player who asks for it is told
// so, once.
#include "voice.h"

std::unique_ptr<Voice> openVoice(std::string& note) {
    note = "esta versão do jogo não fala";
    return nullptr;
}
