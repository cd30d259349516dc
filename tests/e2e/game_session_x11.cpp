#include <memory>

#include "window_session.h"

namespace e2e {

// The suites written for every platform play here in the game's own window.
std::unique_ptr<GameSession> newGameSession() {
    return std::make_unique<WindowSession>();
}

}  // namespace e2e
