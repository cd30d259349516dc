#include <memory>

#include "browser_session.h"

namespace e2e {

// The suites written for every platform play here in the web page, served as
// a player on the web meets it.
std::unique_ptr<GameSession> newGameSession() {
    return std::make_unique<BrowserSession>();
}

}  // namespace e2e
