#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "icon.h"
#include "polling.h"
#include "window_properties.h"
#include "window_session.h"

namespace e2e {
namespace {

// A CARDINAL as Xlib hands it over, in a long whose upper bits mean nothing.
constexpr unsigned long CARDINAL_BITS = 0xFFFFFFFF;

std::string hostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// The value of one key of the desktop entry the game is installed with.
std::string desktopEntryValue(const std::string& key) {
    std::ifstream entry(VIDA_DESKTOP_ENTRY);
    for (std::string line; std::getline(entry, line);) {
        if (line.compare(0, key.size() + 1, key + "=") == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

struct WindowIcon {
    unsigned long width = 0;
    unsigned long height = 0;
    std::vector<unsigned char> rgba;  // top row first, as paintIcon gives it
};

// _NET_WM_ICON holds each picture as its width, its height and its pixels, one
// CARDINAL each of alpha, red, green, blue from the high byte down. Nothing
// when the sizes do not add up to the whole property.
std::vector<WindowIcon> iconsIn(const std::vector<unsigned long>& items) {
    std::vector<WindowIcon> icons;
    size_t at = 0;
    while (items.size() - at >= 2) {
        WindowIcon icon;
        icon.width = items[at] & CARDINAL_BITS;
        icon.height = items[at + 1] & CARDINAL_BITS;
        at += 2;
        if (icon.height != 0 && icon.width > (items.size() - at) / icon.height) {
            return {};
        }
        for (const size_t end = at + icon.width * icon.height; at < end; ++at) {
            const unsigned long pixel = items[at];
            icon.rgba.insert(
                icon.rgba.end(),
                {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                 static_cast<unsigned char>(pixel), static_cast<unsigned char>(pixel >> 24)});
        }
        icons.push_back(std::move(icon));
    }
    return at == items.size() ? icons : std::vector<WindowIcon>{};
}

// The game names its window just after making it, so the window may be on the
// screen a moment before its names are.
TEST(DesktopIdentity, WindowNamesTheDesktopEntryItsProcessAndMachine) {
    WindowSession game;
    ASSERT_TRUE(game.start());
    std::optional<WindowClass> wmClass;
    std::optional<std::vector<unsigned long>> pid;
    ASSERT_TRUE(pollUntil([&] {
        wmClass = windowClass(game.display(), game.window());
        pid = cardinals(game.display(), game.window(), "_NET_WM_PID");
        return wmClass && pid;
    })) << "WM_CLASS: "
        << (wmClass ? "set" : "missing") << ", _NET_WM_PID: " << (pid ? "set" : "missing");

    EXPECT_EQ(wmClass->instance, "vida-do-lumo");
    // A dock ties a window to the desktop entry whose id is the window's class.
    EXPECT_EQ(wmClass->name, VIDA_APP_ID);
    EXPECT_EQ(wmClass->name, desktopEntryValue("StartupWMClass"));

    ASSERT_EQ(pid->size(), 1u);
    EXPECT_EQ(pid->front() & CARDINAL_BITS, static_cast<unsigned long>(game.pid()));
    EXPECT_EQ(clientMachine(game.display(), game.window()), hostName());
}

TEST(DesktopIdentity, WindowCarriesTheIconInEachShippedSize) {
    WindowSession game;
    ASSERT_TRUE(game.start());
    std::optional<std::vector<unsigned long>> property;
    ASSERT_TRUE(pollUntil([&] {
        property = cardinals(game.display(), game.window(), "_NET_WM_ICON");
        return property.has_value();
    })) << "the window has no _NET_WM_ICON";

    const std::vector<WindowIcon> icons = iconsIn(*property);
    ASSERT_EQ(icons.size(), std::size(ICON_SIDES))
        << "_NET_WM_ICON of " << property->size() << " items";
    // Smallest first, as the icon files are listed.
    for (size_t i = 0; i < icons.size(); ++i) {
        const int32_t side = ICON_SIDES[i];
        SCOPED_TRACE("icon " + std::to_string(side));
        EXPECT_EQ(icons[i].width, static_cast<unsigned long>(side));
        EXPECT_EQ(icons[i].height, static_cast<unsigned long>(side));
        EXPECT_TRUE(icons[i].rgba == paintIcon(side));
    }
}

}  // namespace
}  // namespace e2e
