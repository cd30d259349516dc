#include <GL/glut.h>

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
    EXPECT_EQ(gameMenu, 1);
    EXPECT_EQ(optionsMenu, 2);
    EXPECT_EQ(menus[0].callback, onGameMenu);
    EXPECT_EQ(menus[0].entries, (Entries{{"MENU PRINCIPAL", 6},
                                         {"VIDA: JOGADOR X JOGADOR", 10},
                                         {"VIDA: JOGADOR X COMPUTADOR", 20},
                                         {"VIDA: COMPUTADOR X COMPUTADOR", 30},
                                         {"SAIR DO VIDA LUMO", 0}}));
    EXPECT_EQ(menus[0].attachedButton, -1);
    EXPECT_EQ(menus[1].callback, onOptionsMenu);
    EXPECT_EQ(menus[1].entries,
              (Entries{{"Imagens", 7}, {"Desenhos", 8}, {"Novo jogo", 9}, {"VIDA", -1}}));
    EXPECT_EQ(menus[1].subMenus, std::vector<int>{gameMenu});
    EXPECT_EQ(menus[1].attachedButton, GLUT_RIGHT_BUTTON);
}

struct Choice {
    void (*menu)(int);
    int value;
    int screen, mode, resetPending, style;
};

TEST_F(Menus, EveryChoiceChangesTheStateAndAsksForAFrame) {
    const Choice choices[] = {
        {onGameMenu, 0, SCREEN_EXIT, MODE_NONE, 0, STYLE_PICTURES},
        {onGameMenu, 6, SCREEN_MAIN_MENU, MODE_NONE, 1, STYLE_PICTURES},
        {onGameMenu, 10, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 1, STYLE_PICTURES},
        {onGameMenu, 20, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 1, STYLE_PICTURES},
        {onGameMenu, 30, SCREEN_COMPUTERS, MODE_COMPUTERS, 1, STYLE_PICTURES},
        {onOptionsMenu, 7, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0, STYLE_PICTURES},
        {onOptionsMenu, 8, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0, STYLE_DRAWINGS},
        {onOptionsMenu, 9, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 1, STYLE_PICTURES},
    };
    for (const Choice& c : choices) {
        // In the middle of a game against the computer, drawn as pictures.
        SetUp();
        screen = SCREEN_VS_COMPUTER;
        gameMode = MODE_VS_COMPUTER;
        resetPending = 0;
        c.menu(c.value);
        const std::string name =
            (c.menu == onGameMenu ? "game " : "options ") + std::to_string(c.value);
        EXPECT_EQ(screen, c.screen) << name;
        EXPECT_EQ(gameMode, c.mode) << name;
        EXPECT_EQ(resetPending, c.resetPending) << name;
        EXPECT_EQ(drawStyle, c.style) << name;
        EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1) << name;
    }
}

TEST_F(Menus, PicturesComeBackAfterDrawings) {
    onOptionsMenu(8);
    onOptionsMenu(7);
    EXPECT_EQ(drawStyle, STYLE_PICTURES);
}

}  // namespace
