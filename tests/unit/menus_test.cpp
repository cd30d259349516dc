/*
 * Checks the right-button menus and what each of their choices does to the shell's state.
 * createMenus is checked through the fixture's menu recorder: the game menu is made first, then
 * the options menu, which holds the game menu as a submenu and is the only one attached to a
 * button. The table-driven test starts each choice from the middle of a game against the computer,
 * drawn as pictures. It then checks the screen, mode, resetPending and drawStyle that follow, and
 * that exactly one frame is asked for.
 */
#include <GL/glut.h>

#include "case_name.h"
#include "game_state.h"
#include "menus.h"
#include "shell_fixture.h"

namespace {

using Menus = ShellFixture;

using Entries = std::vector<std::pair<std::string, int>>;

TEST_F(Menus, TheRightButtonOpensTheOptionsWithTheGameMenuInside) {
    createMenus();
    const auto& menus = recordedMenus();
    ASSERT_EQ(menus.size(), 2u);
    // Menu ids follow creation order, so the game menu gets 1 and the options menu 2.
    EXPECT_EQ(gameMenu, 1);
    EXPECT_EQ(optionsMenu, 2);
    EXPECT_EQ(menus[0].callback, onGameMenu);
    EXPECT_EQ(menus[0].entries, (Entries{{"MENU PRINCIPAL", 6},
                                         {"VIDA: JOGADOR X JOGADOR", 10},
                                         {"VIDA: JOGADOR X COMPUTADOR", 20},
                                         {"VIDA: COMPUTADOR X COMPUTADOR", 30},
                                         {"SAIR DO VIDA LUMO", 0}}));
    // A value of -1 means no button; the game menu is reached only from inside the options.
    EXPECT_EQ(menus[0].attachedButton, -1);
    EXPECT_EQ(menus[1].callback, onOptionsMenu);
    EXPECT_EQ(menus[1].entries,
              (Entries{{"Imagens", 7}, {"Desenhos", 8}, {"Novo jogo", 9}, {"VIDA", -1}}));
    EXPECT_EQ(menus[1].subMenus, std::vector<int>{gameMenu});
    EXPECT_EQ(menus[1].attachedButton, GLUT_RIGHT_BUTTON);
}

struct ChoiceCase {
    const char* name;
    void (*menu)(int);
    int value;
    int screen, mode, resetPending, style;
};

// Leaving (0) goes to the farewell screen without asking for a new game. Each mode choice asks for
// one, and so does a style choice. New game (9) sets only resetPending.
const ChoiceCase CHOICES[] = {
    {"game menu, leave", onGameMenu, 0, SCREEN_EXIT, MODE_NONE, 0, STYLE_PICTURES},
    {"game menu, main menu", onGameMenu, 6, SCREEN_MAIN_MENU, MODE_NONE, 1, STYLE_PICTURES},
    {"game menu, two players", onGameMenu, 10, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 1,
     STYLE_PICTURES},
    {"game menu, against the computer", onGameMenu, 20, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 1,
     STYLE_PICTURES},
    {"game menu, computers", onGameMenu, 30, SCREEN_COMPUTERS, MODE_COMPUTERS, 1, STYLE_PICTURES},
    {"options, pictures", onOptionsMenu, 7, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0,
     STYLE_PICTURES},
    {"options, drawings", onOptionsMenu, 8, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0,
     STYLE_DRAWINGS},
    {"options, new game", onOptionsMenu, 9, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 1,
     STYLE_PICTURES},
};

class MenuChoice : public Menus, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MenuChoice, ChangesTheStateAndAsksForAFrame) {
    const ChoiceCase& c = GetParam();
    // In the middle of a game against the computer, drawn as pictures.
    screen = SCREEN_VS_COMPUTER;
    gameMode = MODE_VS_COMPUTER;
    resetPending = 0;
    // Calls the callback as GLUT would with the chosen entry's value.
    c.menu(c.value);
    EXPECT_EQ(screen, c.screen);
    EXPECT_EQ(gameMode, c.mode);
    EXPECT_EQ(resetPending, c.resetPending);
    EXPECT_EQ(drawStyle, c.style);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuChoice, ::testing::ValuesIn(CHOICES),
                         [](const auto& info) { return caseName(info.param.name); });

// Choosing pictures after drawings puts the first style back.
TEST_F(Menus, PicturesComeBackAfterDrawings) {
    onOptionsMenu(8);
    onOptionsMenu(7);
    EXPECT_EQ(drawStyle, STYLE_PICTURES);
}

}  // namespace
