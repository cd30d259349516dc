/*
 * Returns the ink of a font and text, rendering it on the book's own X server, which is started on
 * the first miss.
 */
#include "ink_book.h"

#include "screen_texts.h"

namespace e2e {

const Ink& InkBook::operator()(Font font, const std::string& text) {
    const auto key = std::pair{font, text};
    if (known_.find(key) == known_.end()) {
        std::vector<Text> wanted = {{font, text}};
        // The first miss also renders every text the game shows, so later lookups of those find
        // them already known.
        if (known_.empty()) {
            const std::vector<Text> all = allTexts();
            wanted.insert(wanted.end(), all.begin(), all.end());
        }
        if (!server_) {
            server_ = std::make_unique<XvfbServer>(folder_.path() / "xvfb.log");
        }
        // renderInk gives one ink per wanted text, in the same order.
        const std::vector<Ink> inks = renderInk(server_->displayName(), wanted);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            known_[{wanted[i].font, wanted[i].text}] = inks[i];
        }
    }
    return known_.at(key);
}

}  // namespace e2e
