#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "temp_dir.h"
#include "text_ink.h"
#include "xvfb_server.h"

namespace e2e {

// The ink of every text the game shows, learnt in one go on first use, plus
// any other text asked for. The texts are drawn on an X server of the book's
// own, so that their window neither hides the game's nor brings it new frames.
class InkBook {
public:
    const Ink& operator()(Font font, const std::string& text);

private:
    TempDir folder_;
    std::unique_ptr<XvfbServer> server_;
    std::map<std::pair<Font, std::string>, Ink> known_;
};

}  // namespace e2e
